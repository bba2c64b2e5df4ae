/*
 * Runs the window for a C-shaped weld group under shear in two directions and torsion. The
 * constructor sets up the texts and fields, and two check boxes decide whether the Y shear and a
 * typed eccentricity take part. Those boxes are consulted again in the checks and in compute,
 * where a switched-off value becomes 0 before it reaches core::c_group_shear_torsion. compute then
 * writes 21 fixed rows, numbered 0 to 20 in the order of param_names, followed by the warnings.
 */
#include "calculators/welded/connection_welded/WeldShearTorsionStressCalculator.h"

#include <QLineEdit>

#include "calculators/welded/connection_welded/weld_stress_frame.h"
#include "calculators/welded/connection_welded/weld_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/welded/c_group.h"
#include "framework/registry.h"

namespace kelvaron::calc::welded::connection_welded::weld_shear_torsion_stress_calculator {

namespace core = ::kelvaron::welded;
using namespace kelvaron::ui;

namespace {

// The shared texts come first and take the Persian word for the reset button. They are needed
// here: validate_weld_size shows "error_invalid_weld_size", which this function doesn't add
// itself.
void add_texts(TextTable& t)
{
    add_weld_stress_texts(t, "ریست");
    t.add("window_title", "Weld Shear and Torsion Stress Calculator", "محاسبه تنش برشی و پیچشی جوش");
    // 21 names in each language. compute addresses them by bare numbers, such as 13 for J and 19
    // for the total stress, so inserting a name means renumbering the rows after it.
    t.add("param_names",
          QStringList{"Weld Size (a)", "Dimension b", "Dimension d", "Plate Thickness (t)", "Weld Length (L)",
                      "Effective Length (Le)", "Shear Force X (Pux)", "Shear Force Y (Puy)", "Torsion Moment (Tu)",
                      "Eccentricity (e)", "Number of Weld Lines (n)", "Effective Throat (te)", "Weld Area (Aw)",
                      "Polar Moment of Inertia (J)", "Electrode Strength (Fue)", "Torsional Stress X (Futx)",
                      "Torsional Stress Y (Futy)", "Shear Stress X (Fuvx)", "Shear Stress Y (Fuvy)",
                      "Total Stress (σ_total)", "Allowable Stress"},
          QStringList{"اندازه جوش (a)", "بعد b", "بعد d", "ضخامت ورق (t)", "طول جوش (L)", "طول موثر (Le)",
                      "نیروی برشی X (Pux)", "نیروی برشی Y (Puy)", "ممان پیچشی (Tu)", "خروج از مرکز (e)",
                      "تعداد خطوط جوش (n)", "ضخامت موثر گلو (te)", "سطح جوش (Aw)", "ممان اینرسی قطبی (J)",
                      "مقاومت الکترود (Fue)", "تنش پیچشی X (Futx)", "تنش پیچشی Y (Futy)", "تنش برشی X (Fuvx)",
                      "تنش برشی Y (Fuvy)", "تنش کل (σ_total)", "تنش مجاز"});
    t.add("error_invalid_input",
          "Input values must be valid: weld size, dimensions b and d, and number of weld lines must be positive; "
          "plate thickness (if not ignored) must be positive; at least one of shear forces or torsion moment must "
          "be non-zero; eccentricity (if manual) cannot be negative.",
          "مقادیر ورودی باید معتبر باشند: اندازه جوش، ابعاد b و d، و تعداد خطوط جوش باید مثبت باشند؛ ضخامت ورق "
          "(در صورت عدم نادیده گرفتن) باید مثبت باشد؛ حداقل یکی از نیروها یا ممان پیچشی باید غیرصفر باشد؛ خروج "
          "از مرکز (در صورت استفاده دستی) نمی\u200cتواند منفی باشد.");
    t.add("error_image", "Error loading image: {}", "خطا در بارگذاری تصویر: {}");
    t.add("error_image_not_found", "Image not found at path {}.", "تصویر در مسیر {} یافت نشد.");
}

}  // namespace

WeldShearTorsionStressCalculator::WeldShearTorsionStressCalculator()
    : WeldInputsWindow(weld_stress_config(StressWindowShape{true, 21, {150, 140, 110, 200, 200}}))
{
    add_texts(texts);
    a = number("weld_size").label(kWeldSizeLabel.en, kWeldSizeLabel.fa).starts("0").positive();
    b = number("dim_b").label("Dimension b (mm):", "بعد b (mm):").starts("100").positive();
    d = number("dim_d").label("Dimension d (mm):", "بعد d (mm):").starts("300").positive();
    declare_plate_thickness();
    Pux = number("shear_force_x").label("Shear Force X (Pux, kN):", "نیروی برشی X (Pux, kN):").starts("100");
    // An empty Y shear counts as 0 while validating; the calculation reads a number.
    Puy = number("shear_force_y")
              .label("Shear Force Y (Puy, kN):", "نیروی برشی Y (Puy, kN):")
              .starts("0")
              .empty_means(0.0)
              .empty_fails_at_calculate()
              .needed_when([this] { return is_checked(use_Puy); });
    // Puy above is needed only while this box is ticked. Its condition reads the box through this
    // when it is called, so the box may be assigned after the field.
    use_Puy = check("shear_force_y_use").label("Use Shear Force Y:", "استفاده از نیروی برشی Y:");
    Tu = number("torsion").label("Torsion Moment (Tu, kN-mm):", "ممان پیچشی (Tu, kN-mm):").starts("20000");
    // Zero is allowed, unlike for the sizes, because a typed eccentricity may put the centroid on
    // the web line.
    e = number("eccentricity")
            .label("Eccentricity (e, mm):", "خروج از مرکز (e, mm):")
            .starts("0")
            .non_negative()
            .needed_when([this] { return is_checked(manual_e); });
    manual_e = check("manual_eccentricity").label("Use Manual Eccentricity:", "استفاده از خروج از مرکز دستی:");
    declare_electrode();
    refuse("invalid_input", RefusalShows::BoxAndRow);
    build();
    // Follows build(), as the line edit of a declared field is wanted here.
    connect(edit(a), &QLineEdit::textChanged, this, [this] { validate_weld_size(); });
}

// Acts only when the text reads as a negative number; text without a readable value is left alone.
void WeldShearTorsionStressCalculator::validate_weld_size()
{
    QLineEdit* field = edit(a);
    const std::optional<double> v = read_number(field->text().trimmed().toStdString());
    if (v && *v < 0.0) {
        // This triggers textChanged and so a nested run of this slot, which finds 0 and goes
        // straight to the button update. The message follows once the field is corrected.
        field->setText("0");
        message(1, "Error", "خطا", t("error_invalid_weld_size"));
    }
    update_calculate_button();
}

// A Puy left in its field doesn't count while its box is off: Puy = 50 with Pux = 0 and Tu = 0 is
// then no load, and the inputs are not valid.
bool WeldShearTorsionStressCalculator::inputs_valid(const Inputs& in) const
{
    const double y = in[use_Puy] ? in[Puy] : 0.0;
    return first_refused_field(in) == nullptr && !(in[Pux] == 0.0 && y == 0.0 && in[Tu] == 0.0);
}

void WeldShearTorsionStressCalculator::check_at_calculate(const Inputs& in) const
{
    const double y = in[use_Puy] ? in[Puy] : 0.0;
    // The order inside each bracket matters: e is read only in manual mode, the thickness only if
    // it isn't ignored and the typed Fue only if its box is ticked. A field that isn't in use
    // therefore can't cause a refusal here. All limits share one message.
    const bool ok = in[a] > 0.0 && in[b] > 0.0 && in[d] > 0.0 && (in[ignore_thickness] || in[thickness] > 0.0) &&
                    !(in[Pux] == 0.0 && y == 0.0 && in[Tu] == 0.0) && (!in[manual_e] || in[e] >= 0.0) &&
                    (!in[use_custom_fue] || in[custom_fue] > 0.0);
    if (!ok) throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

std::vector<ResultRow> WeldShearTorsionStressCalculator::compute(const Inputs& in)
{
    core::CGroupInput g;
    g.a = in[a];
    g.b = in[b];
    g.d = in[d];
    g.plate = {in[thickness], in[ignore_thickness]};
    g.Pux = in[Pux];
    g.use_Puy = in[use_Puy];
    // With the box off the force is 0 whatever the field holds, the same rule as in both checks.
    g.Puy = g.use_Puy ? in[Puy] : 0.0;
    g.Tu = in[Tu];
    g.manual_eccentricity = in[manual_e];
    // Without the manual box this 0 is only a filler. The flag tells the core to work out the
    // eccentricity, and r.e brings it back for row 9.
    g.e = g.manual_eccentricity ? in[e] : 0.0;
    g.fue = fue_choice(in[use_custom_fue], in[electrode], in[custom_fue]);
    const core::CGroupResult r = core::c_group_shear_torsion(g);

    const bool length_warned = r.reduction.reduced;
    // These values recur in many formula cells. Formatting them once keeps the same digits in each
    // cell.
    const QString B = one(r.b), D = one(r.d), te = two(r.te), Aw = two(r.Aw), J = two(r.J);
    const core::StressPoint& c = r.critical;
    std::vector<ResultRow> rows;
    auto add = [&rows](int i, const QStringList& cells) { rows.push_back(row("param_names", i, cells)); };
    add(0, {one(r.a) + " mm", core::has_size_warning(r.warnings) ? "Warning" : "OK", "Input", one(r.a)});
    add(1, {B + " mm", "OK", "Input", B});
    add(2, {D + " mm", "OK", "Input", D});
    rows.push_back(thickness_row(3, r.plate));
    // Two flanges of length b and a web of length d: b = 100 and d = 300 give 500 mm. A reduction
    // marks this row and the next one.
    add(4, {one(r.L) + " mm", length_warned ? "Warning" : "OK", "2b + d", "2·" + B + " + " + D});
    add(5, {one(r.Le) + " mm", length_warned ? "Warning" : "OK", stress_length_formula(r.reduction), one(r.Le)});
    add(6, {one(r.Pux) + " kN", "OK", "Input", one(r.Pux)});
    // The row stays with "N/A" when the Y shear is off, so the table keeps its 21 fixed rows. Row
    // 18 does the same for the stress.
    if (r.use_Puy) add(7, {one(r.Puy) + " kN", "OK", "Input", one(r.Puy)});
    else add(7, {one(r.Puy) + " kN", "N/A", "N/A", "0"});
    add(8, {one(r.Tu) + " kN-mm", "OK", "Input", one(r.Tu)});
    // The calculated value is the distance of the centroid from the web: 100²/(2·100 + 300) = 20
    // mm. The flange tips then lie at x = 80 and the web corners at x = -20.
    if (r.manual_eccentricity) add(9, {two(r.e) + " mm", "Manual", "Input", two(r.e)});
    else add(9, {two(r.e) + " mm", "Calculated", "b²/(2b + d)", B + "²/(2·" + B + " + " + D + ")"});
    // One C group: its area goes with its polar moment.
    add(10, {whole(r.n), "OK", "Fixed (1 group)", whole(r.n)});
    rows.push_back(throat_row(11, r.a, r.te));
    // With te = 4.242, one group and an unreduced Le of 500 mm the area is 2121 mm².
    add(12, {Aw + " mm²", "OK", "n·te·Le", whole(r.n) + "·" + te + "·" + one(r.Le)});
    // For b = 100 and d = 300 the bracket is 500³/12 - 10000·160000/500 = 10416667 - 3200000 =
    // 7216667 mm³. Times te = 4.242 this gives about 30613100 mm⁴.
    add(13, {J + " mm⁴", "OK", "te·((2b + d)³/12 - (b²·(b + d)²)/(2b + d))",
             te + "·((2·" + B + " + " + D + ")³/12 - (" + B + "²·(" + B + " + " + D + ")²)/(2·" + B + " + " + D + "))"});
    rows.push_back(fue_row(14, r.Fue));
    // The stresses of the point that governs, at its place (x, y).
    add(15, {two(c.Futx) + " MPa", "OK", torsion_x_formula(), torsion_x_values(c, r.Tu, J)});
    add(16, {two(c.Futy) + " MPa", "OK", torsion_y_formula(), torsion_y_values(c, r.Tu, J)});
    // Direct shear is spread evenly over the whole area, so it comes from r and not from the
    // governing point: 100 kN on 2121 mm² gives 47.15 MPa.
    add(17, {two(r.Fuvx) + " MPa", "OK", "Pux·1000/Aw", one(r.Pux) + "·1000/" + Aw});
    if (r.use_Puy) add(18, {two(r.Fuvy) + " MPa", "OK", "Puy·1000/Aw", one(r.Puy) + "·1000/" + Aw});
    else add(18, {two(r.Fuvy) + " MPa", "N/A", "N/A", "0"});
    // Every flange tip and web corner is evaluated; the most stressed one is reported.
    const QString where = r.critical_kind == core::CGroupPoint::FlangeTip ? "flange tip" : "web corner";
    // The torsion and shear parts are added by direction before squaring, so parts of opposite
    // sign offset each other. Sums of 30 and 40 MPa give 50 MPa. The values cell names the
    // governing point and its place, as the four candidates differ in their arms.
    add(19, {two(r.sigma_total) + " MPa", stress_word(r.status),
             "√((Futx + Fuvx)² + (Fuvy + Futy)²), largest at the flange tips (b - e, ±d/2) and web corners "
             "(-e, ±d/2)",
             where + " " + point_text(c) + ": √((" + two(c.Futx) + " + " + two(c.Fuvx) +
                 ")² + (" + two(c.Fuvy) + " + " + two(c.Futy) + ")²)"});
    rows.push_back(allowable_row(20, r.phi, r.Fue, r.allowable));
    // Comes last, so the warnings stand below the 21 fixed rows.
    append_warning_rows(rows, r.warnings);
    return rows;
}

}  // namespace kelvaron::calc::welded::connection_welded::weld_shear_torsion_stress_calculator

KELVARON_REGISTER_WINDOW("Connection/Welded", "WeldShearTorsionStressCalculator", "WeldShearTorsionStressCalculator",
                         kelvaron::calc::welded::connection_welded::weld_shear_torsion_stress_calculator::
                             WeldShearTorsionStressCalculator)
