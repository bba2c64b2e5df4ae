/*
 * Sets up the frame and the input fields that the reduced beam section windows share. A derived
 * window hands its settings to the constructor and calls declare_beam_fields() for the common
 * inputs. The flange fields depend on unequal(), which reads the section type selector, so that
 * one choice swaps a single flange pair for separate top and bottom fields.
 */
#include "calculators/prequalified/rbs/rbs_window.h"

#include "calculators/prequalified/rbs/rbs_texts.h"
#include "core/prequalified/rbs_design.h"

namespace kelvaron::calc::prequalified::rbs {

using namespace kelvaron::ui;

// Returned by value, so one window can change its copy without touching the other's.
WindowConfig rbs_window_config()
{
    WindowConfig c;
    c.folder_path = "SeismicChapter/pre qualified connection-10-3-7/10-3-7-2-RBS";
    c.language_items = LanguageItems::PersianEnglish;
    c.ending = WindowEnding::ShowNormal;
    c.flow = Flow::HeldTable;
    c.language_items_follow = true;
    Layout& l = c.layout;
    l.frame = Frame::ThreePanels;
    l.spacing = Spacing::Compact;
    l.tab_page = false;
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.selector_fits_content = true;
    l.panel_widths = {0, 300, 400};
    // One entry per panel: only the third has a stretch, so it takes the spare width.
    l.panel_stretch = {0, 0, 1};
    l.row_height = 0;
    l.sized_rows = 0;
    l.compact_row_height = 30;
    l.stretch_below_fields = true;
    l.buttons = ButtonPlacement::Column;
    l.picture_frame = QSize(300, 400);
    l.table_width = 0;
    l.initial_rows = 0;
    return c;
}

RbsBeamWindow::RbsBeamWindow(WindowConfig config) : CalculatorWindow(std::move(config)) {}

FieldBuilder<NumberField> RbsBeamWindow::positive_field(const QString& name) { return number(name).positive({}); }

// The conditions capture this and read the selector each time they run. bf and tf use the opposite
// test to the top and bottom fields, so the two sets never show together.
void RbsBeamWindow::declare_beam_fields()
{
    frame_type = option("frame_type").items_key("frame_type_combo");
    section_type = option("section_type").items_key("section_type_combo");
    c_top_bot_equal =
        option("c_top_bot_equal").items_key("c_top_bot_equal_combo").visible_when([this] { return unequal(); });
    mu = positive_field("mu");
    vu = positive_field("vu");
    bf = positive_field("bf").visible_when([this] { return !unequal(); });
    bf_top = positive_field("bf_top").visible_when([this] { return unequal(); });
    bf_bot = positive_field("bf_bot").visible_when([this] { return unequal(); });
    tf = positive_field("tf").visible_when([this] { return !unequal(); });
    tf_top = positive_field("tf_top").visible_when([this] { return unequal(); });
    tf_bot = positive_field("tf_bot").visible_when([this] { return unequal(); });
    hw = positive_field("hw");
    tw = positive_field("tw");
    fy = positive_field("fy").starts("345");
    e = positive_field("e").starts("200000");
}

bool RbsBeamWindow::unequal() const
{
    // The position is turned into its English item before parsing, so the window's language has no
    // effect. value() gives an empty string for a position outside the list, such as -1.
    return ::kelvaron::prequalified::parse_rbs_flanges(kSectionTypes.value(index(section_type)).toStdString()) ==
           ::kelvaron::prequalified::RbsFlanges::Unequal;
}

}  // namespace kelvaron::calc::prequalified::rbs
