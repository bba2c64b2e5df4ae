/*
 * Checks one beam-to-column joint: the user describes its columns, beams and connection, a core
 * rule judges them, and its design-check rows fill a held table. The constructor spreads the
 * fields over three tabs, and the selectors hide the bottom-column and right-beam fields when both
 * sides are the same. compute() reads the line edits themselves rather than the inputs it is
 * handed, so hidden fields take part, and the configuration handlers keep suitable texts in them.
 * compute() also leaves the outcome in ratio_fails_, from which calculated() decides on the
 * warning, while export_sheets() writes the held rows out again.
 */
#include "calculators/seismic/strong_col_weak_beam/WeakBeamStrongColumnGUI.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/registry.h"

namespace kelvaron::calc::seismic::strong_col_weak_beam::weak_beam_strong_column_gui {

namespace core = ::kelvaron::seismic;
using namespace kelvaron::ui;

namespace {

// Positions in the field_tabs list of joint_config(). The fields are placed by these numbers, so
// the list and the constants must change together.
constexpr int kColumnsTab = 0;
constexpr int kBeamsTab = 1;
constexpr int kGeneralTab = 2;

// Names texts only by key: the tab captions and the two save messages must exist under the same
// keys in add_texts().
WindowConfig joint_config()
{
    WindowConfig c;
    c.folder_path = "SeismicChapter/Strong Col-Weak Beam";
    c.language_items = LanguageItems::PersianEnglish;
    c.ending = WindowEnding::ShowMaximized;
    c.flow = Flow::HeldTable;
    c.save_enabling = SaveEnabling::Always;
    // The rows hold finished text in the language of their calculation, so a switch of language
    // has to calculate again to get them translated.
    c.recalculate_on_switch = true;
    c.save.no_result_silent = true;
    c.save.title_en = "Save Excel File";
    c.save.propose_name = false;
    c.save.cancel_silent = true;
    c.save.error_key = "error_save_excel";
    c.save.success_key = "success_save_excel";
    Layout& l = c.layout;
    l.frame = Frame::TwoPanels;
    l.tab_page = false;
    l.spacing = Spacing::Compact;  // the nine-column table needs the margins on a 1366-pixel screen
    l.field_tabs = QStringList{"columns_tab", "beams_tab", "general_tab"};
    l.labels = LabelPlacement::BesideRight;
    l.label_column_width = 200;
    l.field_column_width = 150;
    l.field_max_width = 150;
    l.selector_max_width = 150;
    l.sized_rows = 0;
    l.row_height = 0;
    l.buttons = ButtonPlacement::BelowTable;
    l.button_max_width = 180;  // the Persian save caption needs more than 150
    // Counted in the nine columns of the design-check row, Parameter (0) to Formula with Values
    // (6). Description and Reference are left out, the two whose texts are plain prose or a
    // clause.
    l.fit_columns = {0, 1, 2, 3, 4, 5, 6};
    l.panel_widths = {0, 560};
    l.panel_stretch = {0, 1};
    // One width for each of the nine columns in header order, 1100 pixels together. A column added
    // to the row needs an entry here.
    l.column_widths = {150, 100, 100, 50, 50, 150, 200, 200, 100};
    l.table_width = 0;
    l.initial_rows = 0;
    l.space_below_table = false;
    return c;
}

// The selector lists are read by position, not by text. Position 1 means "same" or "Other" to
// columns_same(), beams_same() and other_connection(), and the section types stand in the order of
// families[] in compute(). Items can be reworded freely, but moving one changes the calculation.
void add_texts(TextTable& t)
{
    t.add("window_title", "Weak Beam-Strong Column Check (SMF)", "بررسی تیر ضعیف - ستون قوی (SMF)");
    t.add("columns_tab", "Columns", "ستون\u200cها");
    t.add("beams_tab", "Beams", "تیرها");
    t.add("general_tab", "General", "عمومی");
    calc::seismic::add_design_check_headers(t, "table_headers");
    t.add("column_config_combo", QStringList{"Different", "Top and Bottom Same"}, QStringList{"متفاوت", "بالا و پایین یکسان"});
    t.add("connection_type_combo", QStringList{"WUF-W", "Other"}, QStringList{"WUF-W", "سایر"});
    t.add("beam_config_combo", QStringList{"Different", "Left and Right Same"}, QStringList{"متفاوت", "چپ و راست یکسان"});
    t.add("section_type_combo", QStringList{"Tubular/Rolled Box", "Other Rolled Sections", "Built-up Plates"},
          QStringList{"لوله\u200cای/جعبه نوردشده", "سایر مقاطع نوردشده", "صفحات ساخته\u200cشده"});
    t.add("error_inputs", "Inputs must be positive numbers!", "ورودی\u200cها باید اعداد مثبت باشند!");
    t.add("error_save_excel", "Error saving Excel file!", "خطا در ذخیره فایل اکسل!");
    t.add("success_save_excel", "Results saved to Excel successfully!", "نتایج با موفقیت در اکسل ذخیره شد!");
    t.add("warning_ratio", "Warning: Weak beam-strong column condition (ΣM_pc^* / ΣM_pb^* > 1.0) is not satisfied!",
          "هشدار: شرط تیر ضعیف - ستون قوی (ΣM_pc^* / ΣM_pb^* > 1.0) برقرار نیست!");
    // The rule's refusals that are no input error.
    t.add("error_beam_moment_sum_not_positive",
          "the sum of beam moments ΣM_pb^* = {} kN·m is not positive (the gravity term cancels the beam "
          "moments), so the ratio has no meaning",
          "جمع گشتاورهای تیرها ΣM_pb^* = {} kN·m مثبت نیست (جمله بار ثقلی گشتاورهای تیرها را خنثی می\u200cکند) و "
          "نسبت معنایی ندارد");
    // compute() forms such keys as "error_" and the rule's code, so a code renamed in the core
    // needs its key renamed here, or the user sees the bare code.
    t.add("error_result_not_finite", "a result is too large to be shown ({}); check the inputs",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود ({})؛ ورودی\u200cها را بررسی کنید");
}

// Keeps num() to finite values. An overflow to plus infinity is greater than 0 and reads "too
// large"; NaN fails the comparison and reads "not a number".
QString value_text(double v)
{
    return std::isfinite(v) ? CalculatorWindow::num(v) : QString(v > 0 ? "too large" : "not a number");
}

}  // namespace

// The texts are added before the fields that use their keys, and the line edits and tabs are
// touched only after build(). The handlers then run once by hand, because no selector has changed
// yet and the hidden fields still hold their starting values.
WeakBeamStrongColumnGUI::WeakBeamStrongColumnGUI() : CalculatorWindow(joint_config())
{
    add_texts(texts);
    // Gives the line fields one common rule: a starting value, and a positive number demanded
    // under the shared text error_inputs.
    auto field = [this](const QString& key, const QString& en, const QString& fa, const QString& start, int tab) {
        return number(key).label(en, fa).starts(start).positive("error_inputs").on_tab(tab);
    };
    // Asked anew at each visibility update, so they capture the window and read the selector's
    // present position instead of storing an answer.
    auto bottom = [this] { return !columns_same(); };
    auto right = [this] { return !beams_same(); };

    z_c_top = field("z_c_top", "Top Column (Z_c, mm³):", "ستون بالا (Z_c، mm³):", "1000000", kColumnsTab);
    z_c_bot = field("z_c_bot", "Bottom Column (Z_c_bot, mm³):", "ستون پایین (Z_c_bot، mm³):", "1000000", kColumnsTab)
                  .visible_when(bottom);
    f_yc_top = field("f_yc_top", "Top Column (F_yc, MPa):", "ستون بالا (F_yc، MPa):", "250", kColumnsTab);
    f_yc_bot = field("f_yc_bot", "Bottom Column (F_yc_bot, MPa):", "ستون پایین (F_yc_bot، MPa):", "250", kColumnsTab)
                   .visible_when(bottom);
    p_r_top = field("p_r_top", "Top Column (P_r_top, kN):", "ستون بالا (P_r_top، kN):", "1000", kColumnsTab);
    p_r_bot = field("p_r_bot", "Bottom Column (P_r_bot, kN):", "ستون پایین (P_r_bot، kN):", "1000", kColumnsTab)
                  .visible_when(bottom);
    a_g_top = field("a_g_top", "Top Column (A_g, mm²):", "ستون بالا (A_g، mm²):", "10000", kColumnsTab);
    a_g_bot = field("a_g_bot", "Bottom Column (A_g_bot, mm²):", "ستون پایین (A_g_bot، mm²):", "10000", kColumnsTab)
                  .visible_when(bottom);
    column_config = option("column_config").label("Column Configuration:", "پیکربندی ستون:")
                        .items_key("column_config_combo").on_tab(kColumnsTab);

    connection_type = option("connection_type").label("Connection Type:", "نوع اتصال:")
                          .items_key("connection_type_combo").on_tab(kBeamsTab);
    z_b_left = field("z_b_left", "Left Beam (Z_b, mm³):", "تیر چپ (Z_b، mm³):", "1000000", kBeamsTab);
    z_b_right = field("z_b_right", "Right Beam (Z_b_right, mm³):", "تیر راست (Z_b_right، mm³):", "1000000", kBeamsTab)
                    .visible_when(right);
    f_yb_left = field("f_yb_left", "Left Beam (F_yb, MPa):", "تیر چپ (F_yb، MPa):", "250", kBeamsTab);
    f_yb_right = field("f_yb_right", "Right Beam (F_yb_right, MPa):", "تیر راست (F_yb_right، MPa):", "250", kBeamsTab)
                     .visible_when(right);
    // Shown for the connection "Other" alone, as WUF-W works with a fixed Cpr. The right beam's
    // field has to meet a second condition, that the beams differ.
    f_ub_left = field("f_ub_left", "Left Beam (F_ub, MPa):", "تیر چپ (F_ub، MPa):", "400", kBeamsTab)
                    .visible_when([this] { return other_connection(); });
    f_ub_right = field("f_ub_right", "Right Beam (F_ub_right, MPa):", "تیر راست (F_ub_right، MPa):", "400", kBeamsTab)
                     .visible_when([this] { return other_connection() && !beams_same(); });
    v_b_left = field("v_b_left", "Left Beam (V_b_left, kN):", "تیر چپ (V_b_left، kN):", "100", kBeamsTab);
    v_b_right = field("v_b_right", "Right Beam (V_b_right, kN):", "تیر راست (V_b_right، kN):", "100", kBeamsTab)
                    .visible_when(right);
    l_left = field("l_left", "Left Beam (L_left, mm):", "تیر چپ (L_left، mm):", "1000", kBeamsTab);
    l_right = field("l_right", "Right Beam (L_right, mm):", "تیر راست (L_right، mm):", "1000", kBeamsTab)
                  .visible_when(right);
    sh1 = field("sh1", "Right Beam Span (Sh1, mm):", "دهانه تیر راست (Sh1، mm):", "5000", kBeamsTab).visible_when(right);
    sh2 = field("sh2", "Left Beam Span (Sh2, mm):", "دهانه تیر چپ (Sh2، mm):", "5000", kBeamsTab);
    qu1 = field("qu1", "Right Beam Load (qu1, kN/m):", "بار تیر راست (qu1، kN/m):", "10", kBeamsTab).visible_when(right);
    qu2 = field("qu2", "Left Beam Load (qu2, kN/m):", "بار تیر چپ (qu2، kN/m):", "10", kBeamsTab);
    beam_config = option("beam_config").label("Beam Configuration:", "پیکربندی تیر:")
                      .items_key("beam_config_combo").on_tab(kBeamsTab);

    section_type = option("section_type").label("Section Type:", "نوع مقطع:")
                       .items_key("section_type_combo").on_tab(kGeneralTab);
    build();
    // The window's own tab look: grey tabs, the selected one green with white text.
    field_tabs->tabBar()->setStyleSheet(
        "QTabBar::tab { background-color: #E2E8F0; color: #111827; padding: 12px 24px; "
        "border-top-left-radius: 8px; border-top-right-radius: 8px; margin-right: 2px; }\n"
        "QTabBar::tab:selected { background-color: #047857; color: #FFFFFF; }");
    // With WUF-W selected, this already turns the starting 400 of both F_ub fields into 0.
    column_config_changed();
    beam_config_changed();
    update_visibility();
    update_calculate_button();
}

// Copies the text as typed, not a number, so an unreadable entry is carried over too and is
// refused later in compute(). Going back to "Different" leaves the copies in place as a start for
// editing.
void WeakBeamStrongColumnGUI::column_config_changed()
{
    if (!columns_same()) return;
    edit(z_c_bot)->setText(edit(z_c_top)->text());
    edit(f_yc_bot)->setText(edit(f_yc_top)->text());
    edit(a_g_bot)->setText(edit(a_g_top)->text());
}

// The connection handler runs last and in both configurations, because it has the final word on
// F_ub: whatever the loop copied there, WUF-W sets it to 0.
void WeakBeamStrongColumnGUI::beam_config_changed()
{
    if (beams_same()) {
        // Each pair is {to, from}, right beam first. For span and load that means sh1 takes sh2
        // and qu1 takes qu2.
        const std::pair<NumberField, NumberField> pairs[] = {{z_b_right, z_b_left}, {f_yb_right, f_yb_left},
                                                             {f_ub_right, f_ub_left}, {v_b_right, v_b_left},
                                                             {l_right, l_left}, {sh1, sh2}, {qu1, qu2}};
        for (const auto& [to, from] : pairs) edit(to)->setText(edit(from)->text());
    }
    connection_type_changed();
}

// The zeros overwrite what was typed; the former stresses are not kept for a later change to
// "Other".
void WeakBeamStrongColumnGUI::connection_type_changed()
{
    if (!other_connection()) {
        // A welded unreinforced flange joint takes Cpr 1.4: no ultimate stress.
        edit(f_ub_left)->setText("0");
        edit(f_ub_right)->setText("0");
    } else if (beams_same()) {
        // The right field is hidden in this case, so it has to follow the left one.
        edit(f_ub_right)->setText(edit(f_ub_left)->text());
    }
}

// The copies come before the base class's handling, so whatever that does with the change meets
// the final field texts. The section type has no handler here and goes straight to the base class.
void WeakBeamStrongColumnGUI::option_changed(const QString& name, int index)
{
    if (name == "column_config") column_config_changed();
    else if (name == "beam_config") beam_config_changed();
    else if (name == "connection_type") connection_type_changed();
    CalculatorWindow::option_changed(name, index);
}

// After the base class come the same four calls, in the same order, that end the constructor. Keep
// the two places in step, or the window behaves differently after a switch than when it opened.
void WeakBeamStrongColumnGUI::change_language(int index)
{
    CalculatorWindow::change_language(index);
    column_config_changed();
    beam_config_changed();
    update_visibility();
    update_calculate_button();
}

// Builds the refusal but does not throw it; the callers in compute() do. A typical row is
// "Parameter" beside "Inputs must be positive numbers!".
Refusal WeakBeamStrongColumnGUI::message_row(const QString& message) const
{
    return Refusal::as_rows({QStringList{tl("table_headers").value(0), message}});
}

void WeakBeamStrongColumnGUI::check_at_calculate(const Inputs&) const
{
    // compute() reads every field and refuses in the message row itself.
}

// Relies on the flag that compute() sets last. A refused calculation throws before that point and
// leaves the flag as it was.
void WeakBeamStrongColumnGUI::calculated()
{
    if (ratio_fails_) warning_box(t("warning_ratio"));
}

// Reads the fields, refuses unreadable text, runs the rule and turns its rows into cells, in that
// order. A refusal leaves by exception, so nothing is returned half filled.
std::vector<ResultRow> WeakBeamStrongColumnGUI::compute(const Inputs&)
{
    // Every line field, shown or hidden; an empty one counts as 0.
    bool readable = true;
    // Does not throw at the first bad text but notes it in readable, so the lists below can be
    // filled in one go. Until that flag is tested, a 0 may stand for unreadable text. A blank
    // field also gives 0 but counts as readable, and the rule judges it.
    auto value = [&](NumberField f) {
        const QString text = edit(f)->text();
        if (text.trimmed().isEmpty()) return 0.0;
        const auto v = read_number(text.toStdString());
        if (!v) readable = false;
        return v.value_or(0.0);
    };
    core::JointInput in;
    // These braces fill the members by position: plastic modulus, yield stress, axial force, area.
    // Swapping two entries still compiles and gives wrong moments.
    in.top = {value(z_c_top), value(f_yc_top), value(p_r_top), value(a_g_top)};
    in.bottom = {value(z_c_bot), value(f_yc_bot), value(p_r_bot), value(a_g_bot)};
    // Index 2 of the span and load belongs to the left beam, 1 to the right.
    in.left = {value(z_b_left), value(f_yb_left), value(f_ub_left), value(v_b_left), value(l_left), value(sh2),
               value(qu2)};
    in.right = {value(z_b_right), value(f_yb_right), value(f_ub_right), value(v_b_right), value(l_right),
                value(sh1), value(qu1)};
    if (!readable) throw message_row(t("error_inputs"));
    in.same_columns = columns_same();
    in.same_beams = beams_same();
    in.connection = other_connection() ? core::BeamConnection::Other : core::BeamConnection::WufW;
    static const core::SectionFamily families[] = {core::SectionFamily::RolledTubularBox,
                                                   core::SectionFamily::OtherRolled, core::SectionFamily::BuiltUp};
    // A position outside the list goes to the nearest family: -1 gives RolledTubularBox and 3
    // gives BuiltUp, so the array is never read out of bounds.
    in.section = families[std::clamp(index(section_type), 0, 2)];

    core::StrongColumnResult r;
    try {
        r = core::check_strong_column_weak_beam(in);
    } catch (const RuleError& e) {
        const QString code = QString::fromStdString(e.code());
        // Codes about a single input share one general text. The beam moment sum is a computed
        // value that valid inputs can drive to zero or below, so it is let through to its own
        // text, which shows the sum.
        if (code.endsWith("_not_positive") && code != "beam_moment_sum_not_positive")
            throw message_row(t("error_inputs"));
        const QString key = "error_" + code;
        // A code without a text in this language is shown as it is, so the user still sees some
        // reason.
        QString reason = texts.has(language, key) ? t(key) : code;
        // Puts in one value per pass, in the order the rule gave them. An infinite result turns
        // "({})" into "(too large)".
        for (double v : e.values()) reason = fill(reason, value_text(v));
        throw message_row(tr2("Error: ", "خطا: ") + reason);
    }

    std::vector<ResultRow> rows;
    for (const core::DesignCheckRow& row : r.rows) {
        const auto texts_of_row = calc::seismic::strong_column_row_texts(row, language);
        // Stops the whole calculation when the rule delivers a key that the texts do not know,
        // instead of showing a table with a row missing.
        if (!texts_of_row) throw CalculationError("no texts for the row " + QString::fromStdString(row.key));
        rows.push_back(plain_row(calc::seismic::design_check_cells(row, *texts_of_row)));
    }
    // Set only when every row has its cells, as design_check_cells() can still throw for a value
    // that is not finite.
    ratio_fails_ = r.status == core::CheckStatus::NotOk;
    return rows;
}

// Exports the cells as they were shown, in the language of their calculation, while the headers
// are the English field keys in both languages. The keys and the cells match by position only.
std::vector<Sheet> WeakBeamStrongColumnGUI::export_sheets() const
{
    Sheet s;
    s.name = config.sheet_name;
    s.headers = calc::seismic::design_check_field_keys();
    for (const ResultRow& r : results_table_data.rows) s.rows.push_back(r.cells);
    return {s};
}

}  // namespace kelvaron::calc::seismic::strong_col_weak_beam::weak_beam_strong_column_gui

// The folder repeats folder_path in joint_config(); change both together.
KELVARON_REGISTER_WINDOW("SeismicChapter/Strong Col-Weak Beam", "WeakBeamStrongColumnGUI", "WeakBeamStrongColumnGUI",
                         kelvaron::calc::seismic::strong_col_weak_beam::weak_beam_strong_column_gui::WeakBeamStrongColumnGUI)
