#include "calculators/flexure/PlasticMomentCalc_10_2_5_2.h"

#include <QComboBox>
#include <QDebug>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <algorithm>

#include "calculators/flexure/flexure_texts.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_view.h"
#include "framework/chart/line_chart.h"
#include "framework/registry.h"

namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_2 {

using namespace kelvaron::ui;
namespace fx = kelvaron::flexure;

namespace {

// Null means the built-in table. The pointers are not owned and are read while a window is being
// constructed, so a later change does not reach a window already open.
const fx::ProfileTable* g_profile_override = nullptr;
const fx::ProfileTable* g_channel_override = nullptr;

// The values are positions in the section_types list, so the list and this enum must change
// together. BuiltUpI is the kind whose four plate sizes are typed.
enum Kind { RolledI = 0, BuiltUpI = 1, Channel = 2 };

WindowConfig plastic_config()
{
    WindowConfig c = picture_section_config(Flow::HeldValues);
    c.validate_at_construction = true;
    c.empty_reads_zero_at_calculate = false;
    c.options_reset_on_switch = true;
    // A failure empties the cells; the ten rows stay.
    c.error_row = ErrorRow::EmptiedCells;
    // The save dialog proposes no name; a cancelled one says nothing.
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    // Rows of the hidden section panels take no room.
    c.layout.compact_row_height = 30;
    return c;
}

void add_texts(TextTable& t)
{
    add_moment_texts(t);
    t.add("window_title", "Plastic Moment Calculator - 10_2_5_2", "محاسبه لنگر خمشی - 10_2_5_2");
    // The order must match Kind: kind() turns the list position straight into one of its values.
    t.add("section_types", QStringList{"I-Section (Standard)", "Rolled I-Section with Plate", "Channel (Standard)"},
          QStringList{"مقطع اشتال - I شکل", "مقاطع نورد شده I با ورق", "ناودانی - اشتال"});
    // Entry 0 is a prompt, not a family, which is why the code tests for an index above 0. The
    // family names must stay the same in both languages and match the table, because the displayed
    // text is the lookup key.
    t.add("profile_types", QStringList{"Select", "IPE", "INP", "IPB", "IPBL", "IPBV"},
          QStringList{"انتخاب کنید", "IPE", "INP", "IPB", "IPBL", "IPBV"});
    t.add("axis_types", QStringList{"X-Axis (Zx)"}, QStringList{"محور X (Zx)"});
    // There is no prompt entry here, so index 0 is already a real family, UPE. These texts serve
    // as lookup keys as well.
    t.add("channel_types", QStringList{"UPE", "UAP", "UNP"}, QStringList{"UPE", "UAP", "UNP"});
    t.add("profile_size_placeholder", "Select profile type first", "ابتدا نوع مقطع را انتخاب کنید");
    t.add("channel_size_placeholder", "Select channel type first", "ابتدا نوع ناودانی را انتخاب کنید");
    t.add("plot_button", "Plot Graphs", "ترسیم نمودار");
    // Both row builders, compute and rows_without_lateral_values, supply ten entries in exactly
    // this order.
    t.add("param_names",
          QStringList{"Flange Status", "Web Status", "Unbraced Length (Lb)", "Plastic Length (Lp)",
                      "Critical Length (Lr)", "Plastic Modulus (Zx)", "Elastic Modulus (Sx)", "Plastic Moment (Mp)",
                      "Nominal Moment (Mn)", "Limit State"},
          QStringList{"وضعیت بال", "وضعیت جان", "طول مهارنشده (Lb)", "طول پلاستیک (Lp)", "طول بحرانی (Lr)",
                      "مدول پلاستیک (Zx)", "مدول الاستیک (Sx)", "لنگر پلاستیک (Mp)", "لنگر خمشی اسمی (Mn)",
                      "حالت حدی"});
    t.add("error_no_results", "Please perform calculations first.", "لطفاً ابتدا محاسبات را انجام دهید.");
    t.add("success_save", "Results saved to {}.", "نتایج در {} ذخیره شد.");
    t.add("error_plot", "Error in plotting: {}", "خطا در رسم نمودار: {}");
    t.add("error_data", "Data Error: {}", "خطا در داده\u200cها: {}");
    t.add("no_lateral_values", "— (the profile table gives no Iy, Cw for this profile)",
          "— (جدول نیم\u200cرخ\u200cها Iy و Cw این نیم\u200cرخ را ندارد)");
    // The first placeholder takes the flange class and the second the web class, through two
    // nested fill calls.
    t.add("error_not_compact", "This program cannot be used because the section is not compact. Flange: {}, Web: {}.",
          "این برنامه نمی\u200cتواند استفاده شود زیرا مقطع فشرده نیست. بال: {}، جان: {}.");
    t.add("error_zero_division", "Division by zero error: Sx, h0, ry, rts, or c values are invalid.",
          "خطای تقسیم بر صفر: مقادیر Sx، h0، ry، rts یا c نامعتبر هستند.");
    // The refusals of the size lists are English in both languages.
    const QString select_size = "Please select a valid section type and size.";
    const QString select_channel = "Please select a valid channel size.";
    t.add("error_select_section", select_size, select_size);
    t.add("error_select_channel", select_channel, select_channel);
    t.add("error_unknown_profile_family", select_size, select_size);
    t.add("error_unknown_channel_family", select_channel, select_channel);
    t.add("error_invalid_section_size", "Invalid section size.", "Invalid section size.");
    t.add("error_invalid_channel_size", "Invalid channel size.", "Invalid channel size.");
    add_rule_refusal_texts(t);
    // Chart texts.
    t.add("chart_lambda_axis", "Slenderness Parameter (λ = Lb / rts)", "پارامتر لاغری (λ = Lb / rts)");
    t.add("chart_lb_axis", "Unbraced Length (Lb) [mm]", "طول مهارنشده (Lb) [mm]");
    t.add("chart_mn_axis", "Nominal Flexural Strength (Mn) [kN.m]", "مقاومت خمشی اسمی (Mn) [kN.m]");
    t.add("chart_lambda_title", "Tri-Linear Plot of Mn vs λ for ", "نمودار سه\u200cخطی Mn در برابر λ برای ");
    t.add("chart_lb_title", "Tri-Linear Plot of Mn vs Lb for ", "نمودار سه\u200cخطی Mn در برابر Lb برای ");
}

// A size as the size list shows it: "80", "65"; a size with decimals keeps them.
QString size_text(double size)
{
    // A size of 80.0 becomes "80", while 137.5 goes to format_shortest. The text is more than a
    // label: chosen_section parses it back into the number that selects the table row, so it must
    // not lose digits.
    if (size == std::floor(size)) return QString::fromStdString(format_fixed(size, 0));
    return QString::fromStdString(format_shortest(size));
}

}  // namespace

// Has to run before the window is constructed to have an effect; passing null for either table
// goes back to the built-in one.
void use_tables(const fx::ProfileTable* profile, const fx::ProfileTable* channel)
{
    g_profile_override = profile;
    g_channel_override = channel;
}

// Builds the English message for a table that failed the start-up check. Channel data with the
// code "no_data" and the family UPE gives "Error in channel data: No data found for channel type
// UPE." A code other than the two tested falls through to the zero-or-negative wording.
QString table_failure_text(const fx::TableCheckError& e)
{
    const bool profile = e.kind() == fx::TableKind::Profile;
    const QString family = QString::fromStdString(e.family());
    const QString column = QString::fromStdString(e.column());
    QString text;
    if (e.code() == "no_data") {
        text = (profile ? "No data found for profile type " : "No data found for channel type ") + family + ".";
    } else if (e.code() == "inconsistent_length") {
        text = "Inconsistent data length for " + column + (profile ? " in profile type " : " in channel_type ") +
               family + ".";
    } else {
        text = "Invalid zero or negative value for " + column +
               (profile ? " in profile type " : " in channel type ") + family + ".";
    }
    return (profile ? "Error in profile data: " : "Error in channel data: ") + text;
}

PlasticMomentCalcApp::PlasticMomentCalcApp() : CalculatorWindow(plastic_config())
{
    // Comes first because the failure box below already needs the error_data text.
    add_texts(texts);
    // The start-up check: a failed table ends the opening, after its box.
    try {
        profiles_ = &fx::check_table(g_profile_override ? *g_profile_override : fx::profile_data(),
                                     fx::TableKind::Profile);
        channels_ = &fx::check_table(g_channel_override ? *g_channel_override : fx::channel_data(),
                                     fx::TableKind::Channel);
    } catch (const fx::TableCheckError& e) {
        const QString text = table_failure_text(e);
        error_box(fill(t("error_data"), text));
        // Thrown out of the constructor, so no window object comes into being; the caller receives
        // the table error together with its message.
        throw TableDataError(e, text.toStdString());
    }

    section_type = option("section_type").label("Section Type:", "نوع مقطع:").items_key("section_types");
    // The three conditions ask kind() each time they are called, so visibility follows the current
    // section type, not the one at construction.
    auto rolled = [this] { return kind() == RolledI; };
    auto plates = [this] { return kind() == BuiltUpI; };
    auto channel = [this] { return kind() == Channel; };
    profile_type = option("profile_type").label("Profile Type:", "نوع پروفیل:").items_key("profile_types")
                       .visible_when(rolled);
    profile_size = option("profile_size").label("Profile Size:", "اندازه پروفیل:").visible_when(rolled);
    axis = option("axis").label("Axis:", "محور:").items_key("axis_types").visible_when(rolled);
    bf = number("bf").label("Flange Width (bf) [mm]:", "عرض بال (bf) [mm]:").positive("error_invalid_input")
             .visible_when(plates);
    tf = number("tf").label("Flange Thickness (tf) [mm]:", "ضخامت بال (tf) [mm]:").positive("error_invalid_input")
             .visible_when(plates);
    hw = number("hw").label("Web Height (h) [mm]:", "ارتفاع جان (h) [mm]:").positive("error_invalid_input")
             .visible_when(plates);
    tw = number("tw").label("Web Thickness (tw) [mm]:", "ضخامت جان (tw) [mm]:").positive("error_invalid_input")
             .visible_when(plates);
    channel_type = option("channel_type").label("Channel Type:", "نوع ناودانی:").items_key("channel_types")
                       .visible_when(channel);
    channel_size = option("channel_size").label("Channel Size:", "اندازه ناودانی:").visible_when(channel);
    E = number("E").label("Young's Modulus (E) [MPa]:", "مدول الاستیسیته (E) [MPa]:").starts("200000")
            .positive("error_invalid_input");
    Fy = number("Fy").label("Yield Stress (Fy) [MPa]:", "تنش تسلیم (Fy) [MPa]:").starts("235")
             .positive("error_invalid_input");
    Cb = number("Cb").label("Bending Coefficient (Cb):", "ضریب خمشی (Cb):").starts("1.0")
             .positive("error_invalid_input");
    // Zero is allowed here, unlike in the other number fields: it stands for a beam without any
    // unbraced length, where Mn can reach Mp.
    Lb = number("Lb").label("Unbraced Length (Lb) [mm]:", "طول مهارنشده (Lb) [mm]:").starts("0")
             .non_negative("error_invalid_input");
    // Created before build and the first validation, because validation_changed uses plot_button
    // without a null check.
    plot_button = add_button("plot_button");
    connect(plot_button, &QPushButton::clicked, this, [this] { plot_pushed(); });
    build();
    // The two size lists were declared without an items_key, so they get their entries here from
    // the checked tables; the button state is worked out last, from the filled lists.
    reset_section_lists();
    update_calculate_button();
}

// A combo box without a selection reports -1, which the clamp turns into RolledI, so the switches
// on kind() see only the three known values.
int PlasticMomentCalcApp::kind() const { return std::clamp(index(section_type), 0, 2); }

QString PlasticMomentCalcApp::picture_name() const
{
    return kind() == Channel ? "Channel.png" : "ISection.png";
}

// A change of type refills the lists that depend on it, and those paths end in
// update_calculate_button themselves. The size and axis selectors have nothing below them and need
// only the new button state.
void PlasticMomentCalcApp::option_changed(const QString& name, int)
{
    if (name == "section_type") update_inputs();
    else if (name == "profile_type") update_profile_size_menu();
    else if (name == "channel_type") update_channel_size_menu();
    else update_calculate_button();
}

// The button update stays last because validity depends on the refilled size list. It is also
// needed in its own right: the built-up branch of reset_section_lists does not update the button.
void PlasticMomentCalcApp::update_inputs()
{
    update_visibility();
    update_guide_image();
    reset_section_lists();
    update_calculate_button();
}

// Puts the lists of the current kind back to their starting choice. Signals of the type selector
// are blocked and the refill is called directly, so it runs exactly once, even when the index was
// already the starting one and no change signal would come.
void PlasticMomentCalcApp::reset_section_lists()
{
    switch (kind()) {
    case RolledI: {
        const QSignalBlocker block(combo(profile_type));
        // Index 1 is IPE; index 0 would select the prompt and leave the size list disabled.
        combo(profile_type)->setCurrentIndex(1);
        update_profile_size_menu();
        break;
    }
    case Channel: {
        const QSignalBlocker block(combo(channel_type));
        combo(channel_type)->setCurrentIndex(0);
        update_channel_size_menu();
        break;
    }
    // The built-up section takes no size from a table, so the profile list is reduced to its
    // disabled placeholder; inputs_valid does not look at it for this kind.
    default: {
        QComboBox* sizes = combo(profile_size);
        const QSignalBlocker block(sizes);
        sizes->clear();
        sizes->addItem(t("profile_size_placeholder"));
        sizes->setEnabled(false);
        break;
    }
    }
}

// Looks up the family by its displayed name and lists its sizes in table order. The prompt entry,
// an unknown family and a family without sizes all end in the disabled placeholder, which
// size_chosen reads as no choice.
void PlasticMomentCalcApp::update_profile_size_menu()
{
    QComboBox* sizes = combo(profile_size);
    {
        // Clearing and adding items move the current index; without the block, option_changed
        // could validate a half-filled list. The inner scope lifts the block before the single
        // button update below.
        const QSignalBlocker block(sizes);
        sizes->clear();
        const fx::ProfileFamily* family =
            index(profile_type) > 0 ? fx::find_family(*profiles_, combo(profile_type)->currentText().toStdString())
                                    : nullptr;
        if (family && !family->sizes().empty()) {
            for (double s : family->sizes()) sizes->addItem(size_text(s));
            sizes->setEnabled(true);
            sizes->setCurrentIndex(0);
        } else {
            sizes->addItem(t("profile_size_placeholder"));
            sizes->setEnabled(false);
        }
    }
    update_calculate_button();
}

void PlasticMomentCalcApp::update_channel_size_menu()
{
    QComboBox* sizes = combo(channel_size);
    {
        const QSignalBlocker block(sizes);
        sizes->clear();
        // No index test is needed as for the profiles, since the channel list has no prompt entry;
        // an unknown name gives a null family and the placeholder.
        const fx::ProfileFamily* family = fx::find_family(*channels_, combo(channel_type)->currentText().toStdString());
        if (family && !family->sizes().empty()) {
            // Sorts a copy, so the shared table keeps its own order; the smallest size comes first
            // and is the one preselected.
            std::vector<double> sorted = family->sizes();
            std::sort(sorted.begin(), sorted.end());
            for (double s : sorted) sizes->addItem(size_text(s));
            sizes->setEnabled(true);
            sizes->setCurrentIndex(0);
        } else {
            sizes->addItem(t("channel_size_placeholder"));
            sizes->setEnabled(false);
        }
    }
    update_calculate_button();
}

void PlasticMomentCalcApp::change_language(int i)
{
    // Index 1 is English and any other index Persian. The language is set before the texts are
    // refreshed, as they are looked up by it.
    language = i == 1 ? "en" : "fa";
    // The lists come back in the new language on their first items; the
    // rolled I then starts from IPE and the channel from UPE.
    update_ui_texts();
    update_inputs();
    {
        // After the switch the section type is back on rolled I, so update_inputs has reset only
        // the profile lists. The channel lists need their own reset, or they would not match when
        // the channel is chosen next.
        const QSignalBlocker block(combo(channel_type));
        combo(channel_type)->setCurrentIndex(0);
    }
    update_channel_size_menu();
}

// True only for an enabled list whose text parses as a number. The placeholder fails on both
// counts, and a missing combo box counts as no choice.
bool PlasticMomentCalcApp::size_chosen(OptionField f) const
{
    const QComboBox* c = combo(f);
    return c && c->isEnabled() && read_number(c->currentText().toStdString()).has_value();
}

bool PlasticMomentCalcApp::inputs_valid(const Inputs& in) const
{
    if (!CalculatorWindow::inputs_valid(in)) return false;
    switch (kind()) {
    case RolledI: return index(profile_type) > 0 && size_chosen(profile_size);
    case Channel: return size_chosen(channel_size);
    default: return true;
    }
}

// Asks the same list questions as inputs_valid but answers with a message for the kind concerned.
// chosen_section depends on this check, because it dereferences the parsed size without testing
// it.
void PlasticMomentCalcApp::check_at_calculate(const Inputs& in) const
{
    CalculatorWindow::check_at_calculate(in);
    if (kind() == RolledI && (index(profile_type) == 0 || !size_chosen(profile_size)))
        throw CalculationError(t("error_select_section"));
    if (kind() == Channel && !size_chosen(channel_size)) throw CalculationError(t("error_select_channel"));
}

// Returns the section of the current kind and writes its display name into name, which later ends
// the chart titles. The name keeps one decimal, so size 200 of IPE reads "IPE 200.0". The size
// text must be a number when this is called.
fx::LtbSection PlasticMomentCalcApp::chosen_section(const Inputs& in, QString& name) const
{
    switch (kind()) {
    case RolledI: {
        const QString family = combo(profile_type)->currentText();
        const double size = *read_number(combo(profile_size)->currentText().toStdString());
        name = family + " " + QString::fromStdString(format_fixed(size, 1));
        return fx::rolled_i_section(fx::profile_row(*profiles_, family.toStdString(), size));
    }
    case Channel: {
        const QString family = combo(channel_type)->currentText();
        const double size = *read_number(combo(channel_size)->currentText().toStdString());
        name = family + " " + QString::fromStdString(format_fixed(size, 1));
        return fx::channel_section(fx::channel_row(*channels_, family.toStdString(), size));
    }
    // The plate sizes go in by position: flange width, flange thickness, web height, web
    // thickness.
    default: name = "Custom I-Section"; return fx::built_up_i_section({in[bf], in[tf], in[hw], in[tw]});
    }
}

std::vector<ResultRow> PlasticMomentCalcApp::compute(const Inputs& in)
{
    QString name;
    fx::LtbInput li;
    li.section = chosen_section(in, name);
    li.E = in[E];
    li.Fy = in[Fy];
    li.Cb = in[Cb];
    li.Lb = in[Lb];
    // Must come before calculate_ltb: some table rows lack the minor-axis and warping values from
    // which Lp and Lr are found.
    if (!fx::has_lateral_torsional_values(li.section)) return rows_without_lateral_values(li, name);
    fx::LtbResult r;
    try {
        r = fx::calculate_ltb(li);
    } catch (const fx::NotCompactError& e) {
        const auto& c = e.compactness();
        // The core error carries only the two classes, so it is turned into a message in the
        // current language. The inner fill takes the flange placeholder, the outer one the web
        // placeholder that remains.
        throw CalculationError(
            fill(fill(t("error_not_compact"), element_status_word(c.flange, language)), element_status_word(c.web, language)));
    }
    std::vector<ResultRow> rows = param_rows({{element_status_value(r.compactness.flange), ""},
                                              {element_status_value(r.compactness.web), ""},
                                              {quantity(r.input.Lb), "mm"},
                                              {quantity(r.Lp), "mm"},
                                              {quantity(r.Lr), "mm"},
                                              {quantity(li.section.Zx), "mm³"},
                                              {quantity(li.section.Sx), "mm³"},
                                              {quantity(r.Mp), "kN.m"},
                                              {quantity(r.Mn), "kN.m"},
                                              {limit_state_value(r.state), ""}});
    // Reached only on success. After an exception held_ still has the former result, which is why
    // the plot also asks results_table_data.held before using it.
    held_ = r;
    held_name_ = name;
    return rows;
}

// A table row without its minor-axis and warping values: the classes, Mp and,
// at Lb = 0 (within any Lp), Mn = Mp; Lp, Lr and Mn beyond Lb = 0 show a dash.
std::vector<ResultRow> PlasticMomentCalcApp::rows_without_lateral_values(const fx::LtbInput& li, const QString& name)
{
    const fx::LtbSection& s = li.section;
    const fx::Compactness c =
        fx::check_compactness({s.bf, s.tf, s.h, s.tw, li.E, li.Fy, s.kind == fx::SectionKind::Channel});
    // This path bypasses calculate_ltb and its compactness refusal, so the same refusal has to be
    // raised here.
    if (!c.compact)
        throw CalculationError(
            fill(fill(t("error_not_compact"), element_status_word(c.flange, language)), element_status_word(c.web, language)));
    const double Mp = fx::plastic_moment(li.Fy, s.Zx);
    // The comparison with zero is exact on purpose of the rule below: Lb = 0 gives Mn = Mp with
    // yielding, while even Lb = 1 mm gives a dash and the explaining text, because there is no Lp
    // to compare it with.
    const bool braced = li.Lb == 0.0;
    const RowValue dash = not_applicable(QStringLiteral("\u2014"), QStringLiteral("\u2014"));
    std::vector<ResultRow> rows = param_rows(
        {{element_status_value(c.flange), ""},
         {element_status_value(c.web), ""},
         {quantity(li.Lb), "mm"},
         {dash, "mm"},
         {dash, "mm"},
         {quantity(s.Zx), "mm³"},
         {quantity(s.Sx), "mm³"},
         {quantity(Mp), "kN.m"},
         {braced ? quantity(Mp) : dash, "kN.m"},
         {braced ? limit_state_value(fx::LimitState::Yielding)
                 : state_text(texts.text("en", "no_lateral_values"), texts.text("fa", "no_lateral_values")),
          ""}});
    held_.reset();  // nothing to chart
    held_name_ = name;
    return rows;
}

void PlasticMomentCalcApp::validation_changed(bool)
{
    // Save to Excel is always enabled and answers for itself; Plot Graphs
    // follows the held result alone.
    if (save_button) save_button->setEnabled(true);
    // The two conditions differ: held tells that the table has a result, held_ that this result
    // has a curve. Rows without lateral values meet only the first, so the button stays off for
    // them.
    plot_button->setEnabled(results_table_data.held && held_.has_value());
}

// Draws two charts of the held result, one over λ and one over Lb. A failure while drawing shows a
// box and leaves held_ as it was.
void PlasticMomentCalcApp::plot_pushed()
{
    if (!results_table_data.held || !held_) {
        warning_box(t("error_no_results"));
        return;
    }
    try {
        const fx::LtbResult& r = *held_;
        const fx::LtbCurve curve = fx::ltb_curve(r, 200);
        // The inelastic and elastic branches may not meet at Lr. The mismatch is only logged, with
        // both moments, and the charts are still drawn.
        if (curve.adjusted_point) {
            qWarning().noquote() << "Warning: Discontinuity detected at Lb = Lr for " + held_name_ +
                                        ". Inelastic Mn = " + num(curve.inelastic_at_Lr) +
                                        " kN.m, Elastic Mn = " + num(curve.elastic_at_Lr) + " kN.m";
        }
        LineChart::Curve lambda_curve, length_curve;
        // Both charts share the Mn values and differ only in the horizontal quantity, so each
        // point feeds both curves.
        for (const fx::CurvePoint& p : curve.points) {
            lambda_curve.x << p.lambda;
            lambda_curve.y << p.Mn;
            length_curve.x << p.Lb;
            length_curve.y << p.Mn;
        }
        lambda_curve.legend = length_curve.legend = "M_n";
        LineChart by_lambda, by_length;
        by_lambda.axis_y = by_length.axis_y = t("chart_mn_axis");
        by_lambda.size_inches = by_length.size_inches = QSizeF(10, 6);
        by_lambda.title = t("chart_lambda_title") + held_name_;
        by_lambda.axis_x = t("chart_lambda_axis");
        by_lambda.curves = {lambda_curve};
        // The limits are divided by rts to match the axis λ = Lb / rts: with Lp = 1800 mm and rts
        // = 45 mm the λ_p line stands at 40.
        by_lambda.lines = {{r.Lp / r.rts, Qt::red, "λ_p"}, {r.Lr / r.rts, Qt::darkGreen, "λ_r"}};
        by_length.title = t("chart_lb_title") + held_name_;
        by_length.axis_x = t("chart_lb_axis");
        by_length.curves = {length_curve};
        // Lengths need no conversion here, and this chart also marks the unbraced length used in
        // the calculation.
        by_length.lines = {{r.Lp, Qt::red, "L_p"}, {r.Lr, Qt::darkGreen, "L_r"}, {r.input.Lb, Qt::blue, "L_b"}};
        show_line_chart(by_lambda, this);
        show_line_chart(by_length, this);
    } catch (const std::exception& e) {
        error_box(fill(t("error_plot"), failure_text(e)));
    }
}

}  // namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_2

KELVARON_REGISTER_WINDOW("Mp-Moment/10-2-5", "PlasticMomentCalc_10_2_5_2", "PlasticMomentCalcApp",
                         kelvaron::calc::flexure::plastic_moment_calc_10_2_5_2::PlasticMomentCalcApp)
