/*
 * Takes span, beam spacing and beam position, has slab_effective_width turn them into slab widths,
 * and lists inputs and widths in millimetres. The constructor declares texts and fields first and
 * then calls build(); compute() later reads the same field handles through Inputs. The visibility
 * conditions and compute() branch on the same internal() test, so the rows follow the fields on
 * view. Row names for inputs are cut from the field labels, so editing a label changes the table
 * too.
 */
#include "calculators/composite/composite_section/composite_beam_ui.h"

#include "core/common/numbers.h"
#include "core/composite/slab.h"
#include "framework/registry.h"

namespace kelvaron::calc::composite::composite_section::composite_beam_ui {

using namespace kelvaron::ui;
namespace cs = kelvaron::composite;

namespace {

WindowConfig width_config()
{
    WindowConfig c;
    c.folder_path = "composite section";
    c.language_items = LanguageItems::PersianEnglish;
    c.flow = Flow::NoExport;
    c.clear_button = true;
    c.refusal_keeps_table = true;
    c.recalculate_on_switch = true;
    c.layout.frame = Frame::TwoPanels;
    c.layout.panel_widths = {100, 433};
    c.layout.scroll_left_panel = true;
    // Narrow buttons, yet wide enough for "پاک کردن" in bold Arial 13.
    c.layout.button_max_width = 110;
    c.layout.column_widths = {300, 100};
    // Equal to the second panel width above, so the two change together; the columns take 300 +
    // 100 = 400 of it.
    c.layout.table_width = 433;
    c.layout.initial_rows = 0;
    return c;
}

// Millimetres as the shortest text that reads back as the same number.
QString mm(double v) { return QString::fromStdString(format_shortest(require_finite(v, Quantity::Length))); }

// Must match the ending of the English and the Persian labels alike; a label that ends otherwise
// keeps its full text in field_row().
const QString kLabelEnding = " (mm):";

}  // namespace

CompositeBeamGUI::CompositeBeamGUI() : CalculatorWindow(width_config())
{
    texts.add("window_title", "Effective Width Calculator for Composite Beam",
              "محاسبه\u200cگر عرض مؤثر تیر مرکب");
    texts.add("language_combo", QStringList{"فارسی", "English"}, QStringList{"فارسی", "English"});
    texts.add("table_headers", QStringList{"Parameter", "Value (mm)"}, QStringList{"پارامتر", "مقدار (mm)"});
    texts.add("error_span", "Span Length must be a positive number!", "طول دهانه باید یک عدد مثبت باشد!");
    texts.add("error_spacing_left", "Beam Spacing Left must be a positive number!",
              "فاصله تیر سمت چپ باید یک عدد مثبت باشد!");
    texts.add("error_spacing_right", "Beam Spacing Right must be a positive number!",
              "فاصله تیر سمت راست باید یک عدد مثبت باشد!");
    texts.add("error_slab_edge", "Slab Edge Distance must be non-negative!",
              "فاصله لبه دال باید یک عدد غیرمنفی باشد!");
    beam_type = option("beam_type").label("Beam Type:", "نوع تیر:")
                    .items({"Internal Beam", "Edge Beam"}, {"تیر داخلی", "تیر لبه\u200cای"});
    span = number("span").label("Span Length (mm):", "طول دهانه (mm):").above_zero("error_span");
    spacing = number("beam_spacing_left").label("Beam Spacing (mm):", "فاصله تیر (mm):").above_zero("error_spacing_left");
    // A tick here counts for an internal beam only: the condition of spacing_right and compute()
    // test internal() again, so a tick that remains after a switch to an edge beam changes
    // nothing.
    unequal = check("unequal_spacing").label("Unequal Spacing on Both Sides?", "فاصله نامساوی در دو طرف؟")
                  .visible_when([this] { return internal(); });
    // An empty right spacing is the beam spacing; an empty edge distance 0.
    spacing_right = number("beam_spacing_right").label("Beam Spacing Right (mm):", "فاصله تیر سمت راست (mm):")
                        .above_zero("error_spacing_right").empty_means(spacing)
                        .visible_when([this] { return internal() && is_checked(unequal); });
    edge = number("slab_edge").label("Slab Edge Distance (mm):", "فاصله لبه دال (mm):")
               .non_negative("error_slab_edge").empty_means(0.0)
               .visible_when([this] { return !internal(); });
    build();
}

// The field argument is the name given to number(), not the member's name: spacing is
// "beam_spacing_left" here. The label is looked up under that name plus "_label", in both
// languages whatever the screen shows.
ResultRow CompositeBeamGUI::field_row(const QString& field, double value) const
{
    const auto name = [&](const QString& lang) {
        QString label = texts.text(lang, field + "_label");
        // "Span Length (mm):" loses its last six characters and becomes "Span Length"; the table
        // header already carries the unit.
        if (label.endsWith(kLabelEnding)) label.chop(kLabelEnding.size());
        return label;
    };
    return row(name("en"), name("fa"), {mm(value)});
}

std::vector<ResultRow> CompositeBeamGUI::compute(const Inputs& in)
{
    cs::SlabWidthInput w;
    w.mode = cs::WidthMode::Automatic;
    w.beam = internal() ? cs::BeamPosition::Internal : cs::BeamPosition::Edge;
    w.edge_rule = cs::EdgeRule::TwoSided;
    w.L = in[span];
    w.s1 = in[spacing];
    const bool unequal_sides = internal() && in[unequal];
    // Left unset for equal spacing. The row code below dereferences it under the same
    // unequal_sides condition, so the two tests must stay alike.
    if (unequal_sides) w.s2 = in[spacing_right];
    if (!internal()) w.edge = in[edge];
    const cs::SlabWidth be = cs::slab_effective_width(w);

    // Two rows open each case and the total closes it: equal spacing gives 4 rows, an edge beam 5,
    // unequal spacing 6.
    std::vector<ResultRow> rows{field_row("span", w.L), field_row("beam_spacing_left", w.s1)};
    const ResultRow total = row("Total Effective Width (be)", "عرض مؤثر کل (be)", {mm(be.be)});
    if (!internal()) {
        rows.push_back(field_row("slab_edge", w.edge));
        rows.push_back(row("Effective Width (be_side)", "عرض مؤثر (be_side)", {mm(be.side1)}));
    } else if (unequal_sides) {
        rows.push_back(field_row("beam_spacing_right", *w.s2));
        rows.push_back(row("Effective Width Left (be_side1)", "عرض مؤثر سمت چپ (be_side1)", {mm(be.side1)}));
        rows.push_back(row("Effective Width Right (be_side2)", "عرض مؤثر سمت راست (be_side2)", {mm(be.side2)}));
    } else {
        // With equal spacing one row stands for both sides, so side1 is enough.
        rows.push_back(row("Effective Width per Side (be_side)", "عرض مؤثر هر طرف (be_side)", {mm(be.side1)}));
    }
    rows.push_back(total);
    return rows;
}

}  // namespace kelvaron::calc::composite::composite_section::composite_beam_ui

KELVARON_REGISTER_WINDOW("composite section", "composite_beam_ui", "CompositeBeamGUI",
                         kelvaron::calc::composite::composite_section::composite_beam_ui::CompositeBeamGUI)
