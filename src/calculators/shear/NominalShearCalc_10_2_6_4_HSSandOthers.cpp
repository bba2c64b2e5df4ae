/*
 * Computes the shear strength of box-like and other sections through hollow_section_shear() and
 * the shared plate_shear_rows() layout. Most of the code keeps the flange thickness in step with
 * the section option: choosing an option or switching the language runs update_input_fields(),
 * which sets the label and resets the value. All of these decisions rest on hss_or_box(), which is
 * true for the first item of the list, so the order of the items matters.
 */
#include "calculators/shear/NominalShearCalc_10_2_6_4_HSSandOthers.h"

#include <QLabel>
#include <QLineEdit>

#include "calculators/shear/shear_texts.h"
#include "core/shear/plate_shear.h"
#include "framework/registry.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_4_hss_and_others {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

namespace {

WindowConfig hss_config()
{
    WindowConfig c = nominal_shear_config(2, ResultColumns::Three, {200, 100, 50}, 0);
    // A language switch puts the section back on "HSS or Box".
    c.options_reset_on_switch = true;
    return c;
}

}  // namespace

NominalShearCalcGUI::NominalShearCalcGUI() : CalculatorWindow(hss_config())
{
    add_family_texts(texts,
                     {"Nominal Shear Calculation (Section 10-2-6-4 - HSS, Box, and Other Sections)",
                      "محاسبه برش اسمی (بخش 10-2-6-4 - مقاطع HSS، جعبه و سایر)"},
                     ResultColumns::Three,
                     {kShearAreaRow, {"Slenderness (h/t)", "لاغری (h/t)"}, kKvRow, kCompactLimitRow,
                      kNonCompactLimitRow, kCv2Row, kVnRow, kStateRow});
    build_guarded([this] {
        // The English items are also what compute() gives to the parser, so rewording one changes
        // the parser's input as well as the screen.
        section_type = option("section_type")
                           .label(kSectionTypeLabel.en, kSectionTypeLabel.fa)
                           .items({"HSS or Box", "Other Sections"}, {"HSS یا جعبه", "سایر مقاطع"});
        h = number("h").label("Web Height (h) (mm):", "ارتفاع جان (h) (mm):").positive();
        thickness = number("t").label("Web Thickness (t) (mm):", "ضخامت جان (t) (mm):").positive();
        // The starting "0" does not pass positive(), so an HSS or box needs a typed value. Both
        // conditions use the same test, so a disabled field is not demanded.
        tf = number("tf")
                 .label(kFlangeThicknessLabel.en, kFlangeThicknessLabel.fa)
                 .starts("0")
                 .positive()
                 .enabled_when([this] { return hss_or_box(); })
                 .needed_when([this] { return hss_or_box(); });
        E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive();
        Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive();
    });
}

void NominalShearCalcGUI::update_input_fields()
{
    QLineEdit* field = edit(tf);
    // This test has to come before the label is touched, because labels["tf"] is dereferenced
    // without a check.
    if (!field) return;
    labels["tf"]->setEnabled(hss_or_box());
    // The typed value is not kept: with tf = 10, going to "Other Sections" and back leaves "0",
    // and the thickness must be typed again.
    if (!hss_or_box()) field->setText("0");
}

void NominalShearCalcGUI::option_changed(const QString& name, int index)
{
    // Runs before the base class handles the change, so that handling meets tf already in its new
    // state.
    update_input_fields();
    CalculatorWindow::option_changed(name, index);
}

void NominalShearCalcGUI::update_ui_texts()
{
    CalculatorWindow::update_ui_texts();
    // Refilling the list leaves it for a moment with no choice, which clears
    // tf to "0"; the refilled list is back on "HSS or Box", so tf is asked
    // for again and reads "0".
    if (QLineEdit* field = edit(tf)) field->setText("0");
    // Runs once the list has its choice back, so the label follows the final index and not the
    // empty moment during the refill.
    update_input_fields();
}

std::vector<ResultRow> NominalShearCalcGUI::compute(const Inputs& in)
{
    const core::HollowSectionKind kind =
        core::parse_hollow_section_kind(english_item(texts, "section_type_items", in[section_type]));
    return plate_shear_rows(core::hollow_section_shear({kind, in[h], in[thickness], in[tf], in[E], in[Fy]}));
}

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_4_hss_and_others

KELVARON_REGISTER_WINDOW("Shear", "NominalShearCalc_10_2_6_4_HSSandOthers", "NominalShearCalcGUI",
                         kelvaron::calc::shear::nominal_shear_calc_10_2_6_4_hss_and_others::NominalShearCalcGUI)
