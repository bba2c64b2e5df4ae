/*
 * Declares the slab width fields, keeps their form in step with the options and turns the entries
 * into the input of the width rule. A derived window declares its fields, calls build(), then
 * follow_spacing_label(). The visibility rules and the label read the options through automatic(),
 * internal() and unequal_sides() each time they are evaluated, so width_input() follows the same
 * choices as the form.
 */
#include "calculators/composite/effective_width_fields.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <utility>

namespace kelvaron::calc::composite {

using namespace kelvaron::ui;
namespace cs = kelvaron::composite;

SlabWidthWindow::SlabWidthWindow(WindowConfig config, QString left_spacing)
    : CalculatorWindow(std::move(config)), left_spacing_(std::move(left_spacing))
{
}

// The lambda picks the key again at each refresh. With "s1" as the field name it gives "s1_label"
// for equal sides and the shared unequal label otherwise.
void SlabWidthWindow::follow_spacing_label()
{
    text_by_state(labels[left_spacing_],
                  [this] { return t(unequal_sides() ? "spacing_left_unequal_label" : left_spacing_ + "_label"); });
    show_state_texts();
}

void SlabWidthWindow::update_section_fields()
{
    update_visibility();
    show_state_texts();
    update_calculate_button();
}

void SlabWidthWindow::set_all_fields_to_zero()
{
    for (QLineEdit* e : entries) {
        // Blocking the signals keeps each setText() from starting its own refresh halfway through
        // the reset; the one call after the loop does it for the whole form. Options and check
        // boxes keep their state.
        const QSignalBlocker block(e);
        e->setText("0");
    }
    update_section_fields();
}

cs::SlabWidthInput SlabWidthWindow::width_input(const Inputs& in) const
{
    cs::SlabWidthInput w;
    w.mode = automatic() ? cs::WidthMode::Automatic : cs::WidthMode::Typed;
    w.beam = internal() ? cs::BeamPosition::Internal : cs::BeamPosition::Edge;
    w.edge_rule = cs::EdgeRule::TwoSided;
    w.L = in[span];
    w.s1 = in[spacing];
    // For equal sides s2 is left as SlabWidthInput initialises it, so a value still standing in
    // the right spacing field is not passed on.
    if (unequal_sides()) w.s2 = in[spacing_right];
    w.edge = in[edge];
    w.be_typed = in[be_manual];
    return w;
}

NumberField SlabWidthWindow::positive_field(const QString& name, const QString& en, const QString& fa,
                                            std::function<bool()> shown)
{
    // An empty field reads 0 and so fails the same test as a typed 0; 0.5 passes.
    auto b = number(name).label(en, fa).empty_means(0.0).accepts([](double v) { return v > 0.0; }, "error_msg");
    // An empty function means that no visibility rule is set.
    if (shown) b.visible_when(std::move(shown));
    return b;
}

void SlabWidthWindow::declare_width_options()
{
    // The order of the items is fixed by the predicates: internal() and automatic() test for index
    // 0, so the first item must stay the internal beam here and the automatic mode below.
    beam_type = option("beam_type").label("Beam Type:", "نوع تیر:")
                    .items({"Internal Beam", "Edge Beam"}, {"تیر داخلی", "تیر کناری"});
    be_mode = option("be_mode").label("Effective Width Mode:", "حالت عرض مؤثر:")
                  .items({"Automatic", "Manual"}, {"خودکار", "دستی"});
}

void SlabWidthWindow::declare_width_fields(EdgeRow edge_row)
{
    be_manual = positive_field("be_manual", "Effective Width (mm):", "عرض مؤثر (mm):", [this] { return !automatic(); });
    span = positive_field("span", "Span Length (mm):", "طول دهانه (mm):", [this] { return automatic(); });
    spacing = positive_field("beam_spacing_left", "Beam Spacing (mm):", "فاصله تیرها (mm):",
                             [this] { return automatic(); });
    // Kept as a lambda because the place of the declaration depends on edge_row; one of the two
    // calls below runs, so the field is declared once.
    const auto declare_edge = [this] {
        edge = number("slab_edge").label("Slab Edge Distance (mm):", "فاصله لبه دال (mm):").empty_means(0.0)
                   .non_negative("error_msg").visible_when([this] { return automatic() && !internal(); });
    };
    if (edge_row == EdgeRow::AfterSpacing) declare_edge();
    unequal = check("unequal_spacing").label("Unequal Spacing on Both Sides?", "فاصله غیرمساوی در دو طرف؟")
                  .visible_when([this] { return automatic() && internal(); });
    spacing_right = positive_field("beam_spacing_right", "Beam Spacing Right (mm):", "فاصله تیرها سمت راست (mm):",
                                   [this] { return unequal_sides(); });
    if (edge_row == EdgeRow::Last) declare_edge();
}

}  // namespace kelvaron::calc::composite
