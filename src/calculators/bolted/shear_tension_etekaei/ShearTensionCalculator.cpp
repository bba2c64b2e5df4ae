/*
 * Runs a bilingual window that checks a group of bolts under combined tension and two-way shear
 * and draws the critical bolt's interaction diagram. compute() reads the plate and force fields,
 * refuses bad ones, hands the edited bolts to the core spacing and interaction checks, and stores
 * the resistance rows and summary in the shared group result while returning the spacing rows. The
 * critical bolt's stresses wait in the computed_ members until calculated() copies them to the
 * public ones, which the diagram is drawn from. Plotting therefore needs a held calculation, and
 * both the button state and the plot slot test critical_bolt_idx for it.
 */
#include "calculators/bolted/shear_tension_etekaei/ShearTensionCalculator.h"

#include <QComboBox>
#include <QPushButton>
#include <cmath>
#include <stdexcept>

#include "core/bolted/group_spacing.h"
#include "core/bolted/shear_tension.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/chart/chart_view.h"
#include "framework/registry.h"

namespace kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;
using bolted::bolt_group::BoltGroupWindow;
using bolted::bolt_group::ExportVariant;
using bolted::bolt_group::GroupVariant;
using bolted::bolt_group::add_group_texts;
using bolted::bolt_group::group_window_config;

namespace {

constexpr double kAxisEnd = 1.5;  // the interaction diagram's axes run 0 .. 1.5

void add_texts(TextTable& t)
{
    add_group_texts(t);
    t.add("window_title", "Shear-Tension Interaction Analysis", "تحلیل تعامل برش و کشش");
    t.add("fu_label", "Ultimate Tensile Strength of Bolt Steel (MPa):", "مقاومت کششی نهایی فولاد پیچ (MPa):");
    t.add("tu_label", "Tensile Force (kN):", "نیروی کششی (kN):");
    t.add("vx_label", "Shear Force X (kN):", "نیروی برشی X (kN):");
    t.add("vy_label", "Shear Force Y (kN):", "نیروی برشی Y (kN):");
    // compute() picks from these two lists by position: index 1 has to stay "Pretensioned" here
    // and "Corrosive" in the next list, in both languages, or the core checks get the wrong case.
    t.add("connection_types", QStringList{"Bearing", "Pretensioned"}, QStringList{"اتکایی", "پیش\u200cتنیده"});
    t.add("environments", QStringList{"Non-Corrosive", "Corrosive"}, QStringList{"غیرخورنده", "خورنده"});
    t.add("plot_interaction_button", "Plot Interaction", "رسم نمودار تعامل");
    t.add("save_excel_button", "Save to Excel", "ذخیره در اکسل");
    // The column order is that of the cells built in compute(); a column moved or added here has
    // to be moved or added there too, in both languages.
    t.add("table_headers_pn", QStringList{"Bolt", "ΦRnt (kN)", "ΦRnv (kN)", "Tu (kN)", "Vu (kN)", "Status", "Calculation Details"},
          QStringList{"پیچ", "ΦRnt (kN)", "ΦRnv (kN)", "Tu (kN)", "Vu (kN)", "وضعیت", "جزئیات محاسبه"});
    t.add("result_label_text", "Click Calculate to compute bolt resistances and check spacings.",
          "برای محاسبه مقاومت پیچ\u200cها و بررسی فاصله\u200cها، روی محاسبه کلیک کنید.");
    t.add("error_no_data", "Please perform calculations first using the Calculate button!",
          "ابتدا محاسبات را با دکمه محاسبه انجام دهید!");
    t.add("error_fu", "Ultimate tensile strength must be positive!", "مقاومت کششی نهایی باید مثبت باشد!");
    t.add("error_forces", "Tensile and shear forces cannot be negative!", "نیروهای کششی و برشی نمی\u200cتوانند منفی باشند!");
    t.add("error_plot", "Error plotting interaction diagram: {}", "خطا در رسم دیاگرام تعامل: {}");
    t.add("no_resistance", "none (the other ratio is at or above 1.3)", "ندارد (نسبت دیگر 1.3 یا بیشتر است)");
    // The row texts below take their ratio through fill() at the {} mark, so a translation has to
    // keep that mark. The text above has none and stands in the summary in place of a value in kN.
    t.add("no_tension_left", "No tensile resistance left: fuv/(ΦFnv) = {} ≥ 1.3, the bolt fails by its ratio",
          "مقاومت کششی باقی نمانده: fuv/(ΦFnv) = {} ≥ 1.3، پیچ با نسبت خود ناموفق است");
    t.add("no_shear_left", "No shear resistance left: fut/(ΦFnt) = {} ≥ 1.3, the bolt fails by its ratio",
          "مقاومت برشی باقی نمانده: fut/(ΦFnt) = {} ≥ 1.3، پیچ با نسبت خود ناموفق است");
    t.add("chart_title", "Interaction Diagram (Tension vs Shear) for Critical Bolt",
          "دیاگرام تعامل (کشش در مقابل برش) برای پیچ بحرانی");
    t.add("curve_legend", "Interaction Curve", "منحنی تعامل");
    t.add("error_interaction_not_finite", "The bolt stresses overflow: check the diameters and forces.",
          "تنش\u200cهای پیچ از حد عددی فراتر می\u200cروند: قطرها و نیروها را بررسی کنید.");
}

QString shown(double v) { return CalculatorWindow::num(v); }

}  // namespace

// The order of the declarations follows the order wanted in the window, and build() comes after
// all of them. The diameter, thread and orientation fields describe a bolt being edited, while fu,
// tu, vx and vy belong to the connection and are read at Calculate.
ShearTensionCalculator::ShearTensionCalculator()
    : BoltGroupWindow(group_window_config("Connection/Bolt/Shear-Tension-Etekaei"), GroupVariant::ShearTension,
                      ExportVariant::A)
{
    add_texts(texts);
    declare_plate();
    number("fu").starts("400");
    number("tu").starts("50");
    number("vx").starts("20");
    number("vy").starts("20");
    declare_diameter();
    declare_coordinates();
    declare_hole_type();
    declare_strength();
    declare_thread();
    declare_orientation();
    option("connection_type").label("Connection Type:", "نوع اتصال:").items_key("connection_types");
    option("environment").label("Environment Condition:", "وضعیت محیطی:").items_key("environments");
    declare_editor_buttons();
    // window_buttons_changed() uses this pointer without a null test, so the button has to exist
    // before anything can bring about that call.
    plot_interaction_button = add_button("plot_interaction_button");
    build();
    connect(plot_interaction_button, &QPushButton::clicked, this, [this] { plot_interaction_button_pushed(); });
    finish_editor();
}

void ShearTensionCalculator::window_buttons_changed(bool fields_valid)
{
    // Plot Interaction follows the held calculation; a text that is no
    // number in any field blocks it with every other button.
    const bool bad_text = !fields_valid && [this] {
        // An empty field does not count as bad text: clearing "fu" leaves the diagram of the held
        // result available, while letters typed there block it. The last three names are editor
        // fields that compute() does not read, yet unreadable text in them blocks the button as
        // well. The scan is skipped when fields_valid is true.
        for (const char* f : {"width", "height", "thickness", "fu", "tu", "vx", "vy", "bolt_diameter", "x_coord",
                                 "y_coord"})
            if (!field_empty(f) && !number_in(f)) return true;
        return false;
    }();
    plot_interaction_button->setEnabled(critical_bolt_idx.has_value() && !bad_text);
}

// The checks that can refuse, and both core calls, come before begin_result(), so an exception
// from any of them reaches the caller before this method has written to group_result or to the
// computed_ stresses.
std::vector<ResultRow> ShearTensionCalculator::compute(const Inputs&)
{
    // 1-2. The connection's inputs, refused in the window's order; a refusal
    // leaves the last result in place.
    for (const char* f : {"width", "height", "thickness", "fu", "tu", "vx", "vy"})
        if (!number_in(f)) throw Refusal::box_only(t("error_invalid_input"));
    // The dereferences here and on the next line rely on the loop above, which has refused any of
    // these seven fields that holds no number.
    const double W = *number_in("width"), H = *number_in("height"), thickness = *number_in("thickness");
    const double Fu = *number_in("fu"), Tu = *number_in("tu"), Vx = *number_in("vx"), Vy = *number_in("vy");
    // Written as !(x > 0) so that a NaN is refused along with zero and negative sizes. The forces
    // below may be zero, which leaves pure tension, pure shear or no load.
    if (!(W > 0) || !(H > 0) || !(thickness > 0)) throw Refusal::box_only(t("error_invalid_input"));
    if (!(Fu > 0)) throw Refusal::box_only(t("error_fu"));
    if (Tu < 0 || Vx < 0 || Vy < 0) throw Refusal::box_only(t("error_forces"));
    // The summary indexes strength.bolts with the critical bolt's position, so at least one bolt
    // has to be present from here on.
    if (bolts.empty()) throw Refusal::box_only(t("error_no_bolts"));

    core::GroupSpacingInput s = spacing_input(W, H, thickness);
    s.refuse_oversized = combos["connection_type"]->currentIndex() == 1;
    s.environment =
        combos["environment"]->currentIndex() == 1 ? core::Environment::Corrosive : core::Environment::NonCorrosive;
    const core::GroupSpacingResult spacing = core::check_bolt_spacing(s);

    core::InteractionInput in;
    // The bolts are handed over in editor order, because the rows and the summary name a bolt by
    // its position in the result plus one.
    for (const auto& b : bolts) {
        core::InteractionBolt ib;
        ib.db = b.db;
        ib.hole = bolted::bolt_group::hole_of(b).type;
        ib.slot = b.orientation == 1 ? core::SlotOrientation::Vertical : core::SlotOrientation::Horizontal;
        ib.threads = b.thread == 1 ? core::ThreadStatus::ExcludedFromShearPlane : core::ThreadStatus::InShearPlane;
        // bolt_strengths: "Normal" is an ordinary bolt (Fnv = 0.45 Fu either way).
        ib.bolt_type = b.strength == 1 ? core::BoltType::HighStrength : core::BoltType::Ordinary;
        in.bolts.push_back(ib);
    }
    in.tu = Tu;
    in.vx = Vx;
    in.vy = Vy;
    in.fu = Fu;
    const core::InteractionResult strength = core::check_shear_tension(in);

    // 3. The spacing rows.
    std::vector<ResultRow> rows = begin_result(spacing);
    // A reference to the member, so the rows, summary and critical number written below stay with
    // the window. The returned vector holds just what begin_result() gave for the spacing.
    GroupResult& result = group_result;

    // 4. The resistance rows: a strength of zero or less is no resistance.
    for (std::size_t k = 0; k < strength.bolts.size(); ++k) {
        const core::BoltInteraction& b = strength.bolts[k];
        // Run once for each language. The numbers and the Fnv line are the same both times; the
        // status word and the two "no resistance left" texts follow lang.
        const auto cells = [&](const QString& lang) {
            QStringList details;
            // The nominal shear stress with its factor (and the hole's, where one applies).
            QString fnv_text = "Fnv = " + shown(b.fnv_factor) + " × " + QString::fromStdString(format_plain(Fu));
            // A factor of exactly 1.0 means no reduction for the hole and is left out. With a
            // factor of 0.45 and Fu = 400 the line then reads 0.45 × 400 = 180 MPa; a hole factor
            // would stand as a third term.
            if (b.hole_factor != 1.0) fnv_text += " × " + shown(b.hole_factor);
            details << fnv_text + " = " + shown(b.fnv) + " MPa";
            // The ratios are crossed on purpose: shear uses up the tension resistance and tension
            // uses up the shear resistance. On the sloping line the two ratios add up to 1.3, so a
            // shear ratio of 1.0 leaves 0.3 for tension and one of 1.3 leaves nothing.
            if (!b.has_tension_resistance()) details << fill(texts.text(lang, "no_tension_left"), shown(b.shear_ratio));
            if (!b.has_shear_resistance()) details << fill(texts.text(lang, "no_shear_left"), shown(b.tension_ratio));
            // A dash replaces a strength of zero or less, so the table never shows a negative
            // resistance; the details cell gives the reason.
            return QStringList{QString("Bolt %1").arg(k + 1), b.has_tension_resistance() ? shown(b.phi_rnt) : "-",
                               b.has_shear_resistance() ? shown(b.phi_rnv) : "-", shown(b.tu), shown(b.v),
                               b.passes ? pick(lang, "Passed", "موفق") : pick(lang, "Failed", "ناموفق"),
                               details.join("; ")};
        };
        // "Bolt 1" on the screen in both languages; a Persian sheet names it in Persian.
        const QStringList en = cells("en");
        result.shown.push_back(
            row_in_both(en, cells("fa")).words_english_on_screen(0, en[0], QString("پیچ %1").arg(k + 1)));
    }

    // 5. The critical bolt's summary.
    const QString passed = tr2("Passed", "موفق"), failed = tr2("Failed", "ناموفق");
    // critical is a zero-based index here; the summary and result.critical add one to match the
    // names in the rows.
    const core::BoltInteraction& c = strength.bolts[static_cast<std::size_t>(strength.critical)];
    const QString spacing_status = spacing.failed ? tr2("Inadequate", "ناکافی") : tr2("Adequate", "کافی");
    const QString rnt = c.has_tension_resistance() ? shown(c.phi_rnt) + " kN" : t("no_resistance");
    const QString rnv = c.has_shear_resistance() ? shown(c.phi_rnv) + " kN" : t("no_resistance");
    QStringList summary;
    summary << tr2("Critical Bolt: Bolt %1", "پیچ بحرانی: Bolt %1").arg(strength.critical + 1)
            << tr2("Required Tensile Stress (fut): %1 MPa", "تنش کششی مورد\u200cنیاز (fut): %1 MPa").arg(shown(c.fut))
            << tr2("Required Shear Stress (fuv): %1 MPa", "تنش برشی مورد\u200cنیاز (fuv): %1 MPa").arg(shown(c.fuv))
            << "ΦRnt: " + rnt << "ΦRnv: " + rnv
            << tr2("Ratio fut/(ΦFnt): %1", "نسبت fut/(ΦFnt): %1").arg(shown(c.tension_ratio))
            << tr2("Ratio fuv/(ΦFnv): %1", "نسبت fuv/(ΦFnv): %1").arg(shown(c.shear_ratio))
            << tr2("Total Ratio: %1", "مجموع نسبت\u200cها: %1").arg(shown(c.ratio))
            << tr2("Resistance Status: %1", "وضعیت مقاومت: %1").arg(strength.passes ? passed : failed)
            << tr2("Spacing Status: %1", "وضعیت فاصله\u200cها: %1").arg(spacing_status);
    // The resistance status in this text comes from strength.passes, the verdict of the whole
    // result, whereas the stresses and ratios are those of the critical bolt.
    result.summary = summary.join("\n");
    result.critical = strength.critical + 1;
    // Held back here instead of being written to fut, fuv, fnt and fnv, so that the values behind
    // the diagram change in calculated(), along with the rest of the accepted result.
    computed_fut_ = c.fut;
    computed_fuv_ = c.fuv;
    computed_fnt_ = c.fnt;
    computed_fnv_ = c.fnv;
    return rows;
}

void ShearTensionCalculator::calculated()
{
    // The base class finishes its own part first; the four stresses then join it, so the diagram
    // and the shown result belong to the same calculation.
    BoltGroupWindow::calculated();
    fut = computed_fut_;
    fuv = computed_fuv_;
    fnt = computed_fnt_;
    fnv = computed_fnv_;
}

void ShearTensionCalculator::plot_interaction_button_pushed()
{
    // The button is disabled without a result, but this is a public slot and can be called in
    // other ways, so it tests again.
    if (!critical_bolt_idx) {
        error_box(t("error_no_data"));
        return;
    }
    try {
        // Each stress is divided by its design strength, which makes the point comparable with the
        // unit diagram: a fut of half Φ·Fnt gives x = 0.5, and the curve then allows y up to 0.8.
        const double x = fut / (core::kPhiInteraction * fnt), y = fuv / (core::kPhiInteraction * fnv);
        // A nominal stress of zero would give infinity or NaN, which has no place on the axes. The
        // throw goes to the handler below and ends in the error_plot box.
        if (!std::isfinite(x) || !std::isfinite(y)) throw std::domain_error("the point is not a finite number");
        auto* chart = new ChartWindow(t("chart_title"), this);
        ChartView* v = chart->view;
        const QString legend = t("curve_legend");
        // Flat at 1.0 up to x = 0.3, then falling along x + y = 1.3 to (1, 0.3); at x = 0.6 the
        // limit is 0.7. This piece carries the legend and the next one an empty name, so the curve
        // is listed once.
        v->add_curve({0.0, 0.3, 1.0}, {1.0, 1.0, 0.3}, Qt::blue, 2, Qt::SolidLine, legend);
        // Its mirror (1, 0) - (1, 0.3) - (0.3, 1), given in rising x.
        v->add_curve({0.3, 1.0, 1.0}, {1.0, 0.3, 0.0}, Qt::blue, 2, Qt::SolidLine, QString());
        // The stored number is already one-based, so it goes into the label as it stands.
        v->add_point(x, y, Qt::red, 8, QString("Bolt %1").arg(*critical_bolt_idx));
        v->set_axis_labels("f_ut / (Φ F_nt)", "f_uv / (Φ F_nv)");
        v->set_title(t("chart_title"));
        v->set_grid(true);
        v->set_x_range(0, kAxisEnd);
        v->set_y_range(0, kAxisEnd);
        // Called after both ranges are set, so that the view it remembers is the 0 to 1.5 one. A
        // point with a ratio above 1.5 lies outside that range.
        v->remember_view();
        // 5 by 4 inches.
        const int dpi = chart->logicalDpiX() > 0 ? chart->logicalDpiX() : 96;
        // At 96 dots per inch this gives 480 by 424 pixels; the extra 40 goes to the height alone.
        chart->resize(5 * dpi, 4 * dpi + 40);
        chart->show();
    } catch (const std::exception& e) {
        error_box(fill(t("error_plot"), failure_text(e)));
    }
}

}  // namespace kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator

// The path is the same string the constructor passes to group_window_config(); change the two
// together.
KELVARON_REGISTER_WINDOW("Connection/Bolt/Shear-Tension-Etekaei", "ShearTensionCalculator", "ShearTensionCalculator",
                         kelvaron::calc::bolted::shear_tension_etekaei::shear_tension_calculator::ShearTensionCalculator)
