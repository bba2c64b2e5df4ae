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
    c.layout.initial_rows = 19;
    c.extra_style = weld_look(true, true);
    held_excel_export(c);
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

enum Row {
    RowA, RowB, RowD, RowT, RowL, RowLe, RowPuy, RowTu, RowN, RowTe, RowAw, RowJ, RowFue,
    RowFutx, RowFuty, RowFuvx, RowFuvy, RowTotal, RowAllowable
};

}  // namespace

WeldParallelShearTorsionCalculator::WeldParallelShearTorsionCalculator() : WeldInputsWindow(parallel_config())
{
    add_texts(texts);
    a = number("weld_size").label(kWeldSizeLabel.en, kWeldSizeLabel.fa).starts("0").positive();
    b = number("dim_b").label("Dimension b (mm):", "بعد b (mm):").starts("100").positive();
    d = number("dim_d").label("Dimension d (mm):", "بعد d (mm):").starts("300").positive();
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
    refuse("invalid_fue", RefusalShows::BoxAndRow);
    build();
    connect(edit(a), &QLineEdit::textChanged, this, [this] { validate_weld_size(); });
}

void WeldParallelShearTorsionCalculator::validate_weld_size()
{
    QLineEdit* e = edit(a);
    const QString text = e->text().trimmed();
    const std::optional<double> v = text.isEmpty() ? std::optional<double>(0.0) : read_number(text.toStdString());
    if (v && *v < 0.0) {
        e->setText("0");
        error_box(t("error_invalid_weld_size"));
    }
    update_calculate_button();
}

bool WeldParallelShearTorsionCalculator::inputs_valid(const Inputs& in) const
{
    return first_refused_field(in) == nullptr && !(in[Puy] == 0.0 && in[Tu] == 0.0);
}

void WeldParallelShearTorsionCalculator::check_at_calculate(const Inputs& in) const
{
    // The sizes and loads first, then the typed Fue.
    const bool thickness_ok = in[ignore_thickness] || in[thickness] > 0.0;
    if (!(in[a] > 0.0 && in[b] > 0.0 && in[d] > 0.0 && thickness_ok) || (in[Puy] == 0.0 && in[Tu] == 0.0))
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    if (in[use_custom_fue] && !(in[custom_fue] > 0.0)) throw Refusal(t("error_invalid_fue"), t("error_invalid_fue"));
}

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
    const Words length_status = r.reduction.reduced ? kWarning : kOk;
    const bool ignored = r.plate.ignored;
    const core::StressPoint& c = r.critical;

    std::vector<ResultRow> rows;
    const auto add = [&rows](int i, const RowValue& value, const Said& status, const Said& formula,
                             const Said& values) { rows.push_back(weld_row(i, value, status, formula, values)); };
    add(RowA, quantity_in(r.a, 1, "mm"), size_warned ? kWarning : kOk, kInput, "a = " + one(r.a));
    add(RowB, quantity_in(r.b, 1, "mm"), kOk, kInput, "b = " + one(r.b));
    add(RowD, quantity_in(r.d, 1, "mm"), kOk, kInput, "d = " + one(r.d));
    if (ignored) add(RowT, weld_word(kIgnored), kOk, kInput, kIgnored);
    else add(RowT, quantity_in(r.plate.t, 1, "mm"), kOk, kInput, "t = " + one(r.plate.t));
    add(RowL, quantity_in(r.L, 1, "mm"), length_status, "b", "L = b = " + one(r.b));
    add(RowLe, quantity_in(r.Le, 1, "mm"), length_status, Said(effective_length_formula(), effective_length_formula_fa()),
        effective_length_values(r.reduction));
    add(RowPuy, quantity_in(r.Puy, 1, "kN"), kOk, kInput, "Puy = " + one(r.Puy));
    add(RowTu, quantity_in(r.Tu, 1, "kN-mm"), kOk, kInput, "Tu = " + one(r.Tu));
    add(RowN, quantity(r.n, 0), kOk, Said("Constant (2)", "ثابت (2)"), "n = " + whole(r.n));
    add(RowTe, quantity_in(r.te, 2, "mm"), kOk, "0.707·a", "0.707·" + one(r.a) + " = " + two(r.te));
    add(RowAw, quantity_in(r.Aw, 2, "mm²"), kOk, "n·te·Le",
        whole(r.n) + "·" + two(r.te) + "·" + one(r.Le) + " = " + two(r.Aw));
    add(RowJ, quantity_in(r.J, 2, "mm⁴"), kOk, "te·(b³ + 3·b·d²)/6",
        two(r.te) + "·(" + one(r.b) + "³ + 3·" + one(r.b) + "·" + one(r.d) + "²)/6 = " + two(r.J));
    add(RowFue, quantity_in(r.Fue, 0, "MPa"), kOk, Said("Input or Electrode Strength", "ورودی یا مقاومت الکترود"),
        "Fue = " + whole(r.Fue));
    // The stresses of the line end that governs, at its place (x, y).
    add(RowFutx, quantity_in(c.Futx, 2, "MPa"), kOk, torsion_x_formula(),
        torsion_x_values(c, r.Tu, two(r.J)) + " = " + two(c.Futx));
    add(RowFuty, quantity_in(c.Futy, 2, "MPa"), kOk, torsion_y_formula(),
        torsion_y_values(c, r.Tu, two(r.J)) + " = " + two(c.Futy));
    add(RowFuvx, quantity_in(c.Fuvx, 2, "MPa"), kOk, Said("0 (No horizontal shear)", "0 (بدون برش افقی)"), "Fuvx = 0");
    add(RowFuvy, quantity_in(c.Fuvy, 2, "MPa"), kOk, "Puy·1000/Aw",
        one(r.Puy) + "·1000/" + two(r.Aw) + " = " + two(c.Fuvy));
    // Every line end is evaluated; the most stressed one is reported with its
    // arms. The verdict is the one word of the table that the screen shows in
    // the window's language (the warnings are the other texts).
    const QString formula = "√((Futx + Fuvx)² + (Futy + Fuvy)²)";
    const QString sum = ": √((" + two(c.Futx) + " + " + two(c.Fuvx) + ")² + (" + two(c.Futy) + " + " +
                        two(c.Fuvy) + ")²) = " + two(r.sigma_total);
    ResultRow total = weld_row(RowTotal, quantity_in(r.sigma_total, 2, "MPa"), stress_word(r.status),
                               Said(formula + ", largest at the line ends x = ±b/2, y = ±d/2",
                                    formula + "، بیشینه در انتهای خطوط x = ±b/2، y = ±d/2"),
                               Said("line end " + point_text(c) + sum, "انتهای خط " + point_text(c) + sum));
    // The verdict shows in the language of the calculation until the next one.
    for (auto& [at, w] : total.worded) {
        if (at != 1) continue;
        w.english_on_screen = false;
        w.stays_on_screen = true;
    }
    rows.push_back(total);
    add(RowAllowable, quantity_in(r.allowable, 2, "MPa"), kOk, "φ·0.6·Fue",
        two(r.phi) + "·0.6·" + whole(r.Fue) + " = " + two(r.allowable));
    append_warning_rows(rows, r.warnings, false);
    return rows;
}

}  // namespace kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator

KELVARON_REGISTER_WINDOW("Connection/Welded", "WeldParallelShearTorsionCalculator", "WeldParallelShearTorsionCalculator",
                         kelvaron::calc::welded::connection_welded::weld_parallel_shear_torsion_calculator::
                             WeldParallelShearTorsionCalculator)
