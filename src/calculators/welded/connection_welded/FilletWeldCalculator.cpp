/*
 * Declares the fillet weld window, checks its fields and turns one strength calculation into table
 * rows. The constructor adds the texts, declares the fields with their rules and ends with
 * build(). inputs_valid applies the field rules plus one rule about the two lengths, and
 * check_at_calculate throws for what the calculation can't work with. compute copies the fields
 * into a core::FilletWeldInput, leaves the strength itself to core::fillet_weld_strength and
 * formats the result. The check boxes steer the field rules, the checks and compute alike, so a
 * change to what a box switches has to be carried through all three.
 */
#include "calculators/welded/connection_welded/FilletWeldCalculator.h"

#include <QLineEdit>
#include <QPushButton>

#include "calculators/welded/connection_welded/weld_stress_frame.h"
#include "calculators/welded/connection_welded/weld_texts.h"
#include "core/common/rule_error.h"
#include "core/welded/fillet_weld.h"
#include "framework/registry.h"

namespace kelvaron::calc::welded::connection_welded::fillet_weld_calculator {

namespace core = ::kelvaron::welded;
using namespace kelvaron::ui;

namespace {

// Starts from the settings shared by the weld windows and overrides what differs here. The
// language row is off and the start language is fixed, in step with the constructor, which has
// only English texts to offer.
WindowConfig fillet_config()
{
    WindowConfig c = weld_window_config();
    c.start_language = "en";
    c.language_row = false;
    c.geometry = QRect(100, 100, 1000, 500);
    // One width for each of the five table headers. Their sum, 150 + 100 + 100 + 150 + 150 = 650,
    // is the least width in pixels named below.
    c.layout.column_widths = {150, 100, 100, 150, 150};
    // Ten rows match the ten names in kParamNames. compute fills nine of them for equal legs and
    // ten for unequal legs, before its warning rows.
    c.layout.initial_rows = 10;
    // The table takes the rest, at least 650 px: the panel's least width.
    c.extra_style = weld_look(true, false);
    held_excel_export(c);
    return c;
}

const char* const kParamNames[] = {
    "Weld Size (a1)", "Weld Size (a2)", "Longitudinal Weld Length (L)", "Transverse Weld Length (L_trans)",
    "Effective Length (Le_total)", "Plate Thickness (t)", "Number of Weld Lines (n)", "Effective Throat (te)",
    "Fue", "Weld Strength (phi*Rn)"};

// Positions in kParamNames, which the constructor stores under "param_names". compute picks a
// row's name by this number, so both lists must keep one order: RowTe is 7 and picks "Effective
// Throat (te)". A name inserted in one list alone shifts the names of the rows after it.
enum Row { RowA1, RowA2, RowL, RowLtrans, RowLe, RowT, RowN, RowTe, RowFue, RowStrength };


}  // namespace

FilletWeldCalculator::FilletWeldCalculator() : CalculatorWindow(fillet_config())
{
    // English only: both languages of the table hold the English texts.
    auto en = [this](const QString& key, const QString& text) { texts.add(key, text, text); };
    en("window_title", "Fillet Weld Calculator");
    en("tab_inputs", "Inputs");
    en("calculate_button", "Calculate");
    en("save_excel_button", "Export to Excel");
    en("results_label", "Results:");
    QStringList names;
    for (const char* n : kParamNames) names << n;
    texts.add("param_names", names, names);
    const QStringList headers{"Parameter", "Value", "Status", "Formula", "Formula Values"};
    texts.add("table_headers", headers, headers);
    en("error_invalid_input", "Input values must be positive and number of weld lines must be at least 1.");
    en("error_calculation", "Calculation Error: {}");
    en("error_image", "Error loading image: {}");
    en("error_image_not_found", "Image not found at path {}.");
    en("error_export", "Error exporting to Excel: {}");
    en("error_no_results", kNoResultsToExport.en);
    en("export_success", "Table exported successfully to {}");

    a1 = number("weld_size_a1").label("Weld Size (a1, mm):", "Weld Size (a1, mm):").starts("6").positive();
    // The condition captures this and reads asymmetric when it is called, so the check box can be
    // assigned further down. With the box off a2 is not needed, and compute uses a1 for both legs.
    a2 = number("weld_size_a2")
             .label("Weld Size (a2, mm):", "Weld Size (a2, mm):")
             .starts("6")
             .positive()
             .needed_when([this] { return is_checked(asymmetric); });
    // L and L_trans: at least one of them holds a number.
    L = number("weld_length")
            .label("Longitudinal Weld Length (L, mm):", "Longitudinal Weld Length (L, mm):")
            .starts("300")
            .empty_is_absent();
    L_trans = number("trans_weld_length")
                  .label("Transverse Weld Length (L_trans, mm):", "Transverse Weld Length (L_trans, mm):")
                  .starts("200")
                  .empty_is_absent()
                  .enabled_when([this] { return is_checked(transverse); });
    // t is needed also while it is ignored: the window shows it as typed.
    thickness = number("thickness")
            .label(kThicknessLabel.en, kThicknessLabel.en)
            .starts("10")
            .positive()
            .enabled_when([this] { return !is_checked(ignore_thickness); });
    // The electrode and the typed Fue hang on the same box with opposite conditions: ticking
    // use_custom_fue disables this list and makes custom_fue needed.
    electrode = option("electrode")
                    .label(kElectrodeLabel.en, kElectrodeLabel.en)
                    .items(electrode_items(), electrode_items())
                    .enabled_when([this] { return !is_checked(use_custom_fue); });
    custom_fue = number("custom_fue")
                     .label(kCustomFueLabel.en, kCustomFueLabel.en)
                     .starts("430")
                     .positive()
                     .needed_when([this] { return is_checked(use_custom_fue); });
    use_custom_fue = check("use_custom_fue").label(kUseCustomFueLabel.en, kUseCustomFueLabel.en);
    dynamic = check("dynamic").label("Dynamic Loading:", "Dynamic Loading:");
    ignore_thickness = check("ignore_thickness").label(kIgnoreThicknessLabel.en, kIgnoreThicknessLabel.en);
    // n: 1 while the box is off or (for validation) while its field is empty.
    n = number("weld_lines")
            .label("Number of Weld Lines (n):", "Number of Weld Lines (n):")
            .starts("2")
            .accepts([](double v) { return v >= 1.0; })
            .empty_means(1.0)
            .empty_fails_at_calculate()
            .needed_when([this] { return is_checked(multiple_lines); });
    // This box and the transverse one start ticked, so the window opens with n = 2, L = 300 and
    // L_trans = 200 in use, and with equal legs.
    multiple_lines = check("multiple_weld_lines").label("Use Multiple Weld Lines:", "Use Multiple Weld Lines:").checked();
    transverse = check("transverse_weld").label("Transverse Weld:", "Transverse Weld:").checked();
    asymmetric = check("asymmetric_weld").label("Asymmetric Weld Sizes:", "Asymmetric Weld Sizes:");
    refuse("invalid_input", RefusalShows::BoxAndRow);
    build();
}

// Asks less than check_at_calculate. With L empty and L_trans = 200 the length test here passes,
// since one number is enough, but check_at_calculate then throws for the empty L.
bool FilletWeldCalculator::inputs_valid(const Inputs& in) const
{
    return first_refused_field(in) == nullptr && (in.has("weld_length") || in.has("trans_weld_length"));
}

// Uses two kinds of exception: CalculationError for a length field that holds no number, and
// Refusal for numbers that are there but out of range.
void FilletWeldCalculator::check_at_calculate(const Inputs& in) const
{
    // A length the calculation reads must hold a number.
    if (!in.has("weld_length")) throw CalculationError(unreadable_text(L));
    // L_trans is demanded only while its box is ticked, because compute reads it only then.
    if (in[transverse] && !in.has("trans_weld_length"))
        throw CalculationError(unreadable_text(L_trans));
    // The base check comes after the two tests above, so an empty length is reported before
    // anything the base class objects to.
    CalculatorWindow::check_at_calculate(in);
    // No negative length, and some line carries the load (L = 0 with a
    // transverse line is a transverse weld only).
    const double length = in[L], trans = in[transverse] ? in[L_trans] : 0.0;
    // L = 0 with a transverse length of 200 passes. L = 0 with the transverse box off is refused,
    // because trans is then 0 too. L = -5 is refused whatever the transverse length is.
    if (length < 0.0 || trans < 0.0 || (length <= 0.0 && trans <= 0.0))
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

// Depends on check_at_calculate for the lengths: in[L] is read here without asking whether the
// field holds a number. The cells are written from the result r, not from the fields, so the table
// shows the values the calculation reports.
std::vector<ResultRow> FilletWeldCalculator::compute(const Inputs& in)
{
    core::FilletWeldInput w;
    w.a1 = in[a1];
    w.asymmetric = in[asymmetric];
    // With the box off a2 repeats a1, so whatever stands in the a2 field has no effect.
    w.a2 = w.asymmetric ? in[a2] : in[a1];
    w.L = in[L];
    w.transverse = in[transverse];
    w.L_trans = w.transverse ? in[L_trans] : 0.0;
    // With the box off n is 1, even if the field still shows its starting 2.
    w.n = in[multiple_lines] ? in[n] : 1.0;
    w.plate = {in[thickness], in[ignore_thickness]};
    w.dynamic_loading = in[dynamic];
    w.fue = fue_choice(in[use_custom_fue], in[electrode], in[custom_fue]);

    const core::FilletWeldResult r = core::fillet_weld_strength(w);

    using core::WarningKind;
    using core::WarningSubject;
    const auto ok_or_warning = [](bool warned) { return QString(warned ? "Warning" : "OK"); };
    std::vector<ResultRow> rows;
    // The warnings are asked by leg, so a size warning about a1 leaves the status of a2 at "OK",
    // and the other way round.
    rows.push_back(row("param_names", RowA1,
                       {one(r.a1) + " mm", ok_or_warning(core::has_size_warning(r.warnings, WarningSubject::LegA1)),
                        "Input", "a1 = " + one(r.a1)}));
    // Equal legs get no a2 row. The rows below keep their names all the same, since each is named
    // by its enum value and not by its place in the table.
    if (r.asymmetric)
        rows.push_back(row("param_names", RowA2,
                           {one(r.a2) + " mm",
                            ok_or_warning(core::has_size_warning(r.warnings, WarningSubject::LegA2)), "Input",
                            "a2 = " + one(r.a2)}));
    rows.push_back(row("param_names", RowL,
                       {one(r.L) + " mm",
                        ok_or_warning(core::has_warning(r.warnings, WarningKind::TooShort, WarningSubject::Longitudinal)),
                        "Input", "L = " + one(r.L)}));
    rows.push_back(row("param_names", RowLtrans,
                       {one(r.L_trans) + " mm",
                        ok_or_warning(core::has_warning(r.warnings, WarningKind::TooShort, WarningSubject::Transverse)),
                        "Input", "L_trans = " + one(r.L_trans)}));
    // The status comes from the long-weld reduction and not from the list of warnings. The printed
    // sum uses Le_long, so a reduction shows in the first term: 300 and 200 give 500.
    rows.push_back(row("param_names", RowLe,
                       {one(r.Le_total) + " mm", ok_or_warning(r.reduction.reduced), "Le_long + Le_trans",
                        one(r.Le_long) + " + " + one(r.L_trans) + " = " + one(r.Le_total)}));
    rows.push_back(row("param_names", RowT,
                       {one(r.t) + " mm", r.thickness_ignored ? "Ignored" : "OK", "Input", "t = " + one(r.t)}));
    rows.push_back(row("param_names", RowN, {whole(r.n), "OK", "Input", "n = " + whole(r.n)}));
    // For unequal legs the throat is the height of the right triangle over its long side: legs 6
    // and 8 give 48 / 10 = 4.8 mm. Equal legs use 0.707 * a1, so 6 gives 4.242 mm. Only the text
    // is built here; the number shown is r.te.
    const QString throat = r.asymmetric ? "(a1 * a2) / sqrt(a1² + a2²) = (" + one(r.a1) + " * " + one(r.a2) +
                                              ") / sqrt(" + one(r.a1) + "² + " + one(r.a2) + "²)"
                                        : "0.707 * " + one(r.a1);
    rows.push_back(row("param_names", RowTe,
                       {two(r.te) + " mm", "OK", "Asymmetric: (a1 * a2) / sqrt(a1² + a2²) or 0.707 * a1",
                        throat + " = " + two(r.te)}));
    rows.push_back(row("param_names", RowFue,
                       {whole(r.Fue) + " MPa", "OK", "Input or Electrode Strength", "Fue = " + whole(r.Fue)}));
    // MPa times mm² gives newtons, and the division by 1000 turns them into the kN shown.
    rows.push_back(row("param_names", RowStrength,
                       {two(r.phi_Rn) + " kN", "OK", "phi * (0.6 * Fue * Awe) / 1000",
                        two(r.phi) + " * (0.6 * " + whole(r.Fue) + " * " + two(r.Awe) + ") / 1000 = " +
                            two(r.phi_Rn)}));
    // The warnings have no entry in param_names, so plain_row gets all five cells, the name
    // included. ++i runs before the text is made, so the count starts at 1.
    int i = 0;
    for (const auto& warning : r.warnings)
        rows.push_back(plain_row({QString("Warning %1").arg(++i), warning_text(warning, WarningVoice::FilletWeld),
                                  "Warning", "", ""}));
    return rows;
}

}  // namespace kelvaron::calc::welded::connection_welded::fillet_weld_calculator

// The macro stands outside the namespace, so the class has to be named in full.
KELVARON_REGISTER_WINDOW("Connection/Welded", "FilletWeldCalculator", "FilletWeldCalculator",
                         kelvaron::calc::welded::connection_welded::fillet_weld_calculator::FilletWeldCalculator)
