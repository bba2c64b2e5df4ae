/*
 * Checks the bearing of concrete under a base plate and shows each result with its formula written
 * out in numbers. The plate type steers everything: detached() decides whether x and L are
 * visible, which picture is shown and what compute hands to base_plate_bearing. While the plate is
 * attached to the edge, both distances are held at 0, in the fields as well as in the core input.
 * The core function does the calculation and reports which area rule it used; compute turns that
 * into texts, a status and, where needed, a warning.
 */
#include "calculators/welded/baseplate/BasePlateDesign.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include "core/baseplate/bearing.h"
#include "framework/registry.h"

namespace kelvaron::calc::welded::baseplate::base_plate_design {

namespace core = ::kelvaron::baseplate;
using namespace kelvaron::ui;

namespace {

WindowConfig plate_config()
{
    WindowConfig c;
    c.folder_path = "BasePlate";
    c.language_items = LanguageItems::PersianEnglish;
    c.validate_at_construction = true;
    c.options_reset_on_switch = true;  // the plate types are filled again: the first one
    c.layout.results_tab = true;
    c.layout.panel_widths = {450, 400};  // the results have a tab of their own
    c.layout.selector_fits_content = true;
    c.layout.column_widths = {150, 100, 60, 220, 100};
    c.layout.table_width = 650;
    // One row for each of the five entries of param_names.
    c.layout.initial_rows = 5;
    c.layout.stretch_below_fields = true;
    c.flow = Flow::HeldTable;
    c.default_file_name = "BasePlateDesignResults.xlsx";
    c.sheet_name = "BasePlateResults";
    return c;
}

void add_texts(TextTable& t)
{
    t.add("window_title", "Base Plate Design per MBH10-1401", "طراحی صفحه پایه طبق MBH10-1401");
    t.add("tab_results", "Results", "نتایج");
    // The order is fixed in both languages: detached() takes index 1 as the detached plate.
    t.add("connection_types", QStringList{"Attached to Edge", "Detached from Edge"},
          QStringList{"متصل به لبه", "جدا از لبه"});
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Calculation Description", "Status"},
          QStringList{"پارامتر", "مقدار", "واحد", "توضیحات محاسبات", "وضعیت"});
    t.add("param_names",
          QStringList{"Contact Area A1", "Bearing Area A2", "Nominal Bearing Strength Pp",
                      "Factored Bearing Strength Phi*Pp", "Applied Load Pu"},
          QStringList{"سطح تماس A1", "سطح تحمل بار A2", "مقاومت اسمی تحمل بار Pp",
                      "مقاومت تحمل بار ضریب\u200cدار Phi*Pp", "بار اعمالی Pu"});
    t.add("status_safe", "Safe", "ایمن");
    t.add("status_unsafe", "Unsafe", "غیر ایمن");
    t.add("error_invalid_input", "Please enter valid positive values for B, H, fc, h, and non-negative for Pu.",
          "لطفاً مقادیر مثبت معتبر برای B، H، fc، h و مقدار غیرمنفی برای Pu وارد کنید.");
    t.add("error_invalid_detached", "Please enter valid non-negative values for x and L for Detached Base Plate.",
          "لطفاً مقادیر غیرمنفی معتبر برای x و L برای صفحه پایه جدا از لبه وارد کنید.");
    // compute fills %1 with Pu and %2 with Phi*Pp, both in kN.
    t.add("warning_pu_exceeds", "Warning: Pu (%1 kN) exceeds Phi*Pp (%2 kN).",
          "هشدار: بار Pu (%1 kN) از Phi*Pp (%2 kN) بیشتر است.");
}

// Formats the numbers inside descriptions and the warning; the value column goes through quantity
// instead.
QString two(double v) { return CalculatorWindow::num(v); }

}  // namespace

BasePlateDesign::BasePlateDesign() : CalculatorWindow(plate_config())
{
    add_texts(texts);
    // Two error keys, so that the message names the group at fault: plate, concrete and load, or
    // the distances x and L.
    const QString invalid = "error_invalid_input", detached_key = "error_invalid_detached";
    plate_type = option("plate_type").label("Base Plate Type:", "نوع صفحه پایه:").items_key("connection_types");
    B = number("B").label("Base Plate Width B (mm):", "عرض صفحه پایه B (mm):").positive(invalid);
    H = number("H").label("Base Plate Length H (mm):", "طول صفحه پایه H (mm):").positive(invalid);
    fc = number("fc").label("Concrete Strength fc (MPa):", "مقاومت فشاری بتن fc (MPa):").positive(invalid);
    h = number("h").label("Foundation Thickness h (mm):", "ضخامت پی h (mm):").positive(invalid);
    // Zero is accepted here, unlike in the four fields above.
    Pu = number("Pu").label("Applied Load Pu (kN):", "بار اعمالی Pu (kN):").non_negative(invalid);
    x = number("x")
            .label("Distance x (mm):", "فاصله x (mm):")
            .starts("0")
            .non_negative(detached_key)
            .visible_when([this] { return detached(); });
    L = number("L")
            .label("Distance L (mm):", "فاصله L (mm):")
            .starts("0")
            .non_negative(detached_key)
            .visible_when([this] { return detached(); });
    // The rule's refusals: their texts in the box and the error row.
    refuse("invalid_input", RefusalShows::BoxAndRow);
    refuse("invalid_detached", RefusalShows::BoxAndRow);
    build();
}

bool BasePlateDesign::detached() const { return index(plate_type) == 1; }

QString BasePlateDesign::picture_name() const { return detached() ? "BasePlate02.png" : "BasePlate01.png"; }

// Puts x and L back to their starting text. The blocker keeps the line edit from signalling the
// change, so its listeners do not react to a value the user did not type. A field without a line
// edit is skipped.
void BasePlateDesign::zero_distances()
{
    for (NumberField f : {x, L}) {
        QLineEdit* e = edit(f);
        if (!e) continue;
        const QSignalBlocker block(e);
        e->setText("0");
    }
}

void BasePlateDesign::option_changed(const QString& name, int i)
{
    // Done before the base class handles the change, so that its handling already finds both
    // distances at 0. Nothing is reset on the way to the detached plate.
    if (!detached()) zero_distances();
    CalculatorWindow::option_changed(name, i);
}

void BasePlateDesign::update_ui_texts()
{
    // The base call comes first because it refills the selector; detached() asked earlier would
    // still answer for the old choice.
    CalculatorWindow::update_ui_texts();
    // The refilled selector shows the first plate type again.
    if (!detached()) zero_distances();
}

std::vector<ResultRow> BasePlateDesign::compute(const Inputs& in)
{
    core::BasePlateInput p;
    p.type = detached() ? core::PlateType::DetachedFromEdge : core::PlateType::AttachedToEdge;
    p.B = in[B];
    p.H = in[H];
    p.fc = in[fc];
    p.h = in[h];
    p.Pu = in[Pu];
    // A hidden distance is passed as 0 whatever its field holds.
    p.x = detached() ? in[x] : 0.0;
    p.L = detached() ? in[L] : 0.0;
    const core::BasePlateResult r = core::base_plate_bearing(p);

    QString A2_text;
    // There is no default case: a new BearingAreaRule needs its own text here, or the description
    // of A2 stays empty.
    switch (r.rule) {
    case core::BearingAreaRule::PlateArea: A2_text = "A2 = A1 = " + two(r.A1); break;
    // For B = 400, H = 500, x = 150, L = 200 and h = 300, m = min(150, 200, 600) = 150, and the
    // text describes (400 + 300) * (500 + 300) = 560000 mm².
    case core::BearingAreaRule::FullSpread:
    case core::BearingAreaRule::EdgeLimited:
        // The plate grown by m = min(x, L, 2h) on every side, inside the concrete.
        A2_text = "(" + two(r.B) + " + 2 * " + two(r.spread) + ") * (" + two(r.H) + " + 2 * " + two(r.spread) +
                  ") (m = min(" + two(r.x) + ", " + two(r.L) + ", 2 * " + two(r.h) + "))";
        break;
    }
    // Kept as a key and not as a word, because the last row needs the word in both languages.
    const QString status = r.status == core::BearingStatus::Safe ? "status_safe" : "status_unsafe";
    // A warning only: the rows below are still returned when the load exceeds the strength.
    if (r.exceeds)
        message(1, "Design Warnings", "هشدارهای طراحی",
                t("warning_pu_exceeds").arg(two(r.Pu), two(r.phi_Pp / 1000.0)));
    // MPa times mm² gives N, hence the division by 1000 for the kN values, while the descriptions
    // quote Pp in N. In the formula for Pp the second term governs once sqrt(A2 / A1) exceeds 1.7
    // / 0.85 = 2, that is, when A2 is more than four times A1. With A1 = 200000 and A2 = 560000
    // the root is about 1.67, so the first term governs.
    return {
        result("param_names", 0, quantity(r.A1), "mm²", {two(r.B) + " * " + two(r.H), ""}),
        result("param_names", 1, quantity(r.A2), "mm²", {A2_text, ""}),
        result("param_names", 2, quantity(r.Pp / 1000.0), "kN",
               {"min(0.85 * " + two(r.fc) + " * " + two(r.A1) + " * sqrt(" + two(r.A2) + " / " + two(r.A1) +
                    "), 1.7 * " + two(r.fc) + " * " + two(r.A1) + ")",
                ""}),
        result("param_names", 3, quantity(r.phi_Pp / 1000.0), "kN", {two(r.phi) + " * " + two(r.Pp), ""}),
        result("param_names", 4, quantity(r.Pu), "kN", {"Pu = " + two(r.Pu) + " kN", ""})
            .words_stay_on_screen(3, texts.text("en", status), texts.text("fa", status)),
    };
}

}  // namespace kelvaron::calc::welded::baseplate::base_plate_design

KELVARON_REGISTER_WINDOW("BasePlate", "BasePlateDesign", "BasePlateDesign",
                         kelvaron::calc::welded::baseplate::base_plate_design::BasePlateDesign)
