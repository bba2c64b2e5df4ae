/*
 * Runs the window for two parallel welds under shear and torsion, in English and Persian. The
 * constructor fills the text table and declares the fields, with plate thickness and electrode
 * declared through WeldInputsWindow. An edit of the weld size passes through validate_weld_size,
 * which also refreshes the Calculate button. inputs_valid and check_at_calculate both demand
 * positive sizes and a load that isn't zero, the first as a yes or no and the second as a thrown
 * message. compute passes the values to core::parallel_lines_shear_torsion and writes 19 fixed
 * rows, then one for each warning.
 */
#include "calculators/welded/connection_welded/WeldParallelShearTorsionCalculator.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/welded/connection_welded/weld_stress_frame.h"
#include "calculators/welded/connection_welded/weld_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/welded/parallel_lines.h"
#include "framework/registry.h"

namespace kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator {

namespace core = ::kelvaron::welded;
using namespace kelvaron::ui;

namespace {

WindowConfig parallel_config()
{
    WindowConfig c = weld_window_config();
    bilingual_with_reset(c);
    c.geometry = QRect(100, 100, 1200, 600);
    c.layout.column_widths = {150, 140, 100, 150, 150};  // J needs 140 px
    // One row for each of the 19 entries in param_names. Warning rows come on top of these.
    c.layout.initial_rows = 19;
    c.extra_style = weld_look(true, true);
    held_excel_export(c);
    // Set after held_excel_export, so this title stands whatever that helper puts into c.save.
    c.save.title_fa = "ذخیره فایل اکسل";
    return c;
}

void add_texts(TextTable& t)
{
    t.add("window_title", "Weld Parallel Shear and Torsion Stress Calculator",
          "محاسبه تنش برشی و پیچشی جوش\u200cهای موازی");
    t.add("tab_inputs", "Inputs", "ورودی\u200cها");
    t.add("calculate_button", kCalculate.en, kCalculate.fa);
    t.add("clear_button", "Reset", "پاک کردن");
    t.add("save_excel_button", "Export to Excel", "خروجی به اکسل");
    t.add("results_label", kResults.en, kResults.fa);
    t.add("table_headers", QStringList{"Parameter", "Value", "Status", "Formula", "Formula Values"},
          QStringList{"پارامتر", "مقدار", "وضعیت", "فرمول", "مقادیر فرمول"});
    // The English and Persian lists pair up by position, and the enum Row below counts through
    // both. A new name goes into both lists and the enum at the same place.
    t.add("param_names",
          QStringList{"Weld Size (a)", "Dimension b", "Dimension d", "Plate Thickness (t)", "Weld Length (L)",
                      "Effective Length (Le)", "Shear Force X (Puy)", "Torsion Moment (Tu)",
                      "Number of Weld Lines (n)", "Effective Throat (te)", "Weld Area (Aw)",
                      "Polar Moment of Inertia (J)", "Electrode Strength (Fue)", "Torsional Stress X (Futx)",
                      "Torsional Stress Y (Futy)", "Shear Stress X (Fuvx)", "Shear Stress Y (Fuvy)",
                      "Total Stress (σ_total)", "Allowable Stress"},
          QStringList{"اندازه جوش (a)", "بعد b", "بعد d", "ضخامت ورق (t)", "طول جوش (L)", "طول موثر (Le)",
                      "نیروی برشی X (Puy)", "گشتاور پیچشی (Tu)", "تعداد خطوط جوش (n)", "ضخامت موثر گلو (te)",
                      "سطح جوش (Aw)", "ممان اینرسی قطبی (J)", "مقاومت الکترود (Fue)", "تنش پیچشی X (Futx)",
                      "تنش پیچشی Y (Futy)", "تنش برشی X (Fuvx)", "تنش برشی Y (Fuvy)", "تنش کل (σ_total)",
                      "تنش مجاز"});
    t.add("error_invalid_weld_size", kNegativeWeldSize.en, kNegativeWeldSize.fa);
    t.add("error_invalid_input",
          "Input values must be valid: weld size, dimensions b and d must be positive, and at least one of shear "
          "force or torsion moment must be non-zero.",
          "مقادیر ورودی باید معتبر باشند: اندازه جوش، ابعاد b و d باید مثبت باشند، و حداقل یکی از نیروی برشی یا "
          "گشتاور پیچشی باید غیرصفر باشد.");
    t.add("error_invalid_fue", kInvalidFue.en, kInvalidFue.fa);
    t.add("error_export", "Error exporting to Excel: {}", "خطا در خروجی به اکسل: {}");
    t.add("error_no_results", kNoResultsToExport.en, kNoResultsToExport.fa);
    t.add("export_success", "Table exported successfully to {}", "جدول با موفقیت به {} خروجی شد");
}

// Positions in param_names: RowJ is 11 and picks "Polar Moment of Inertia (J)" in either language.
enum Row {
    RowA, RowB, RowD, RowT, RowL, RowLe, RowPuy, RowTu, RowN, RowTe, RowAw, RowJ, RowFue,
    RowFutx, RowFuty, RowFuvx, RowFuvy, RowTotal, RowAllowable
};

}  // namespace

WeldParallelShearTorsionCalculator::WeldParallelShearTorsionCalculator() : WeldInputsWindow(parallel_config())
{
    add_texts(texts);
    // The starting 0 fails positive(), so the inputs don't count as valid until a weld size is
    // typed.
    a = number("weld_size").label(kWeldSizeLabel.en, kWeldSizeLabel.fa).starts("0").positive();
    b = number("dim_b").label("Dimension b (mm):", "بعد b (mm):").starts("100").positive();
    d = number("dim_d").label("Dimension d (mm):", "بعد d (mm):").starts("300").positive();
    // The base class owns thickness and ignore_thickness, which the check and compute read below.
    // declare_electrode does the same for electrode, use_custom_fue and custom_fue.
    declare_plate_thickness();
    // An empty load counts as 0 while validating; the calculation reads a number.
    Puy = number("shear_force")
              .label("Shear Force X (Puy, kN):", "نیروی برشی X (Puy, kN):")
              .starts("100")
              .empty_means(0.0)
              .empty_fails_at_calculate();
    Tu = number("torsion_moment")
             .label("Torsion Moment (Tu, kN-mm):", "گشتاور پیچشی (Tu, kN-mm):")
             .starts("20000")
             .empty_means(0.0)
             .empty_fails_at_calculate();
    declare_electrode();
    refuse("invalid_input", RefusalShows::BoxAndRow);
    // A bad Fue has a message of its own, apart from the one for sizes and loads;
    // check_at_calculate throws the two separately.
    refuse("invalid_fue", RefusalShows::BoxAndRow);
    build();
    // Connected after build(), once the fields are declared and the window is put together.
    // Passing this as the context object ends the connection when the window is destroyed.
    connect(edit(a), &QLineEdit::textChanged, this, [this] { validate_weld_size(); });
}

// Reacts only to a readable negative number. An empty field counts as 0, and text that gives no
// number stays as typed, so the user can go on typing.
void WeldParallelShearTorsionCalculator::validate_weld_size()
{
    QLineEdit* e = edit(a);
    const QString text = e->text().trimmed();
    const std::optional<double> v = text.isEmpty() ? std::optional<double>(0.0) : read_number(text.toStdString());
    if (v && *v < 0.0) {
        // setText emits textChanged at once, so this slot runs again inside the call. It then
        // reads 0, skips this branch and returns, which ends the recursion after one round. The
        // field already shows "0" when the message comes up.
        e->setText("0");
        error_box(t("error_invalid_weld_size"));
    }
    // Reached on each path, since a change of the weld size in either direction can make the
    // inputs valid or invalid.
    update_calculate_button();
}

// One load is enough: Puy empty with Tu = 20000 passes, while 0 for both fails. The loads are only
// compared with 0, so a negative shear or torsion counts as a load.
bool WeldParallelShearTorsionCalculator::inputs_valid(const Inputs& in) const
{
    return first_refused_field(in) == nullptr && !(in[Puy] == 0.0 && in[Tu] == 0.0);
}

void WeldParallelShearTorsionCalculator::check_at_calculate(const Inputs& in) const
{
    // The sizes and loads first, then the typed Fue.
    const bool thickness_ok = in[ignore_thickness] || in[thickness] > 0.0;
    // Written as "not greater than zero" and not as "at most zero", so a value that is not a
    // number is refused as well. An ignored thickness isn't tested at all.
    if (!(in[a] > 0.0 && in[b] > 0.0 && in[d] > 0.0 && thickness_ok) || (in[Puy] == 0.0 && in[Tu] == 0.0))
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    // The typed Fue matters only while its box is ticked; otherwise a leftover 0 in that field
    // stops nothing.
    if (in[use_custom_fue] && !(in[custom_fue] > 0.0)) throw Refusal(t("error_invalid_fue"), t("error_invalid_fue"));
}

// Fills the input, calls the core once and formats its result. The formula texts repeat the core's
// arithmetic for the reader only, so a change to a formula there needs the matching text changed
// here.
std::vector<ResultRow> WeldParallelShearTorsionCalculator::compute(const Inputs& in)
{
    core::ParallelLinesInput p;
    p.a = in[a];
    p.b = in[b];
    p.d = in[d];
    p.plate = {in[thickness], in[ignore_thickness]};
    p.Puy = in[Puy];
    p.Tu = in[Tu];
    p.fue = fue_choice(in[use_custom_fue], in[electrode], in[custom_fue]);

    const core::ParallelLinesResult r = core::parallel_lines_shear_torsion(p);

    const bool size_warned = core::has_size_warning(r.warnings);
    // One status serves both the L and the Le row: a reduction marks the full length and the
    // shortened one together.
    const QString length_status = r.reduction.reduced ? "Warning" : "OK";
    const bool ignored = r.plate.ignored;
    const core::StressPoint& c = r.critical;
    const bool fa = language == "fa";
    // The verdict is the one status word chosen by language here; "OK", "Warning" and "Ignored"
    // are passed in English.
    const QString verdict = r.status == core::StressStatus::Safe ? (fa ? "ایمن" : "Safe") : (fa ? "ناایمن" : "Unsafe");

    std::vector<ResultRow> rows;
    // The index only picks the name. The order of the calls sets the order of the table.
    auto add = [&rows](int i, const QString& value, const QString& status, const QString& formula,
                       const QString& values) { rows.push_back(row("param_names", i, {value, status, formula, values})); };
    add(RowA, one(r.a) + " mm", size_warned ? "Warning" : "OK", "Input", "a = " + one(r.a));
    add(RowB, one(r.b) + " mm", "OK", "Input", "b = " + one(r.b));
    add(RowD, one(r.d) + " mm", "OK", "Input", "d = " + one(r.d));
    add(RowT, ignored ? "Ignored" : one(r.plate.t) + " mm", "OK", "Input", ignored ? "Ignored" : "t = " + one(r.plate.t));
    // Each line is b long and the two lie d apart, so the length in this row is b and not the sum
    // of both.
    add(RowL, one(r.L) + " mm", length_status, "b", "L = b = " + one(r.b));
    add(RowLe, one(r.Le) + " mm", length_status, effective_length_formula(), effective_length_values(r.reduction));
    add(RowPuy, one(r.Puy) + " kN", "OK", "Input", "Puy = " + one(r.Puy));
    add(RowTu, one(r.Tu) + " kN-mm", "OK", "Input", "Tu = " + one(r.Tu));
    add(RowN, whole(r.n), "OK", "Constant (2)", "n = " + whole(r.n));
    add(RowTe, two(r.te) + " mm", "OK", "0.707·a", "0.707·" + one(r.a) + " = " + two(r.te));
    // n counts both lines: a = 6 gives te = 4.242, and with Le = 100 the area is 2·4.242·100 =
    // 848.4 mm². A long-weld reduction enters here through Le, while the formula printed for J
    // uses the full b.
    add(RowAw, two(r.Aw) + " mm²", "OK", "n·te·Le",
        whole(r.n) + "·" + two(r.te) + "·" + one(r.Le) + " = " + two(r.Aw));
    // Two lines along x at y = ±d/2: their own length gives te·b³/6 and their distance from the
    // centroid te·b·d²/2. For b = 100, d = 300 and te = 4.242 that is 4.242·(1000000 + 27000000)/6
    // = 19796000 mm⁴.
    add(RowJ, two(r.J) + " mm⁴", "OK", "te·(b³ + 3·b·d²)/6",
        two(r.te) + "·(" + one(r.b) + "³ + 3·" + one(r.b) + "·" + one(r.d) + "²)/6 = " + two(r.J));
    add(RowFue, whole(r.Fue) + " MPa", "OK", "Input or Electrode Strength", "Fue = " + whole(r.Fue));
    // The stresses of the line end that governs, at its place (x, y).
    add(RowFutx, two(c.Futx) + " MPa", "OK", torsion_x_formula(),
        torsion_x_values(c, r.Tu, two(r.J)) + " = " + two(c.Futx));
    add(RowFuty, two(c.Futy) + " MPa", "OK", torsion_y_formula(),
        torsion_y_values(c, r.Tu, two(r.J)) + " = " + two(c.Futy));
    // The only force is Puy, which acts along y, so the x part of the direct shear is a fixed
    // zero. The row stays so that the terms of the total can be followed.
    add(RowFuvx, two(c.Fuvx) + " MPa", "OK", "0 (No horizontal shear)", "Fuvx = 0");
    // The factor 1000 turns kN into N: 100 kN on 848.4 mm² gives 117.87 MPa.
    add(RowFuvy, two(c.Fuvy) + " MPa", "OK", "Puy·1000/Aw",
        one(r.Puy) + "·1000/" + two(r.Aw) + " = " + two(c.Fuvy));
    // Every line end is evaluated; the most stressed one is reported with its arms.
    add(RowTotal, two(r.sigma_total) + " MPa", verdict,
        "√((Futx + Fuvx)² + (Futy + Fuvy)²), largest at the line ends x = ±b/2, y = ±d/2",
        "line end " + point_text(c) + ": √((" + two(c.Futx) + " + " + two(c.Fuvx) + ")² + (" +
            two(c.Futy) + " + " + two(c.Fuvy) + ")²) = " + two(r.sigma_total));
    // This is the limit the total stress is judged against. The verdict itself comes from r.status
    // and isn't worked out again from the rounded cells.
    add(RowAllowable, two(r.allowable) + " MPa", "OK", "φ·0.6·Fue",
        two(r.phi) + "·0.6·" + whole(r.Fue) + " = " + two(r.allowable));
    // The language goes along, so the warning text follows the window while the label "Warning 1"
    // stays English.
    int i = 0;
    for (const auto& w : r.warnings)
        rows.push_back(plain_row({QString("Warning %1").arg(++i), warning_text(w, WarningVoice::WeldGroup, language),
                                  "Warning", "", ""}));
    return rows;
}

}  // namespace kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator

KELVARON_REGISTER_WINDOW("Connection/Welded", "WeldParallelShearTorsionCalculator", "WeldParallelShearTorsionCalculator",
                         kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator::
                             WeldParallelShearTorsionCalculator)
