/*
 * Judges one compression element as slender or non-slender by setting its width-to-thickness ratio
 * against a limit, and shows the verdict as a single table row. The constructor adds the texts,
 * then two selectors and eight number inputs, and finishes with build(). The selected state and
 * subsection decide which inputs are shown, which rule the dimensions must meet and which
 * classification runs, so each of those steps reads them from the selectors at the moment it needs
 * them. An element with two walls yields seven cells instead of four and brings its own headers.
 */
#include "calculators/compression/SectionSlendernessApp.h"

#include <QComboBox>
#include <algorithm>

#include "framework/registry.h"

namespace kelvaron::calc::compression::section_slenderness_app {

using namespace kelvaron::ui;
namespace cc = kelvaron::compression;

namespace {

WindowConfig slenderness_config()
{
    WindowConfig c;
    c.folder_path = "Compression";
    c.geometry = QRect();  // none: the window opens maximised
    c.minimum_size = QSize(1280, 720);
    c.ending = WindowEnding::MaximizeByTimer;
    c.layout.tab_page = false;
    c.layout.scroll_left_panel = true;
    c.layout.table_look_scroll_bars = true;
    c.layout.compact_row_height = 40;
    c.layout.selector_look = SelectorLook::WhiteWithList;
    c.validate_at_construction = true;
    c.layout.picture_frame = QSize(400, 300);
    c.loader = PictureLoader::Silent;
    // Four widths for the plain row, 500 in sum; a row of seven columns comes to 200 + 6 × 100 =
    // 800.
    c.layout.column_widths = {200, 100, 100, 100};
    c.layout.table_width = 0;  // the table takes the width of its panel: a row of seven columns needs 800
    c.layout.initial_rows = 1;
    c.flow = Flow::NoExport;
    // A failure empties the table; both selectors return to their first item
    // at a language switch.
    c.error_row = ErrorRow::Blank;
    c.options_reset_on_switch = true;
    // The three panels stretch 1 : 1 : 2; the label column is 180 wide.
    c.layout.panel_widths = {};
    c.layout.panel_stretch = {1, 1, 2};
    c.layout.label_column_width = 180;
    c.layout.stretch_below_fields = true;
    return c;
}

void add_texts(TextTable& t)
{
    // Position 0 must stay the non-slender word and position 1 the slender one, since compute
    // picks by the slender flag.
    t.add("slenderness_states", QStringList{"Non-Slender", "Slender"}, QStringList{"غیرلاغر", "لاغر"});
    t.add("window_title", "Section Slenderness Check", "بررسی لاغری مقاطع فشاری");
    t.add("section_type_label", "Section Type:", "نوع مقطع:");
    QStringList states_en, states_fa;
    // Numbered from 1 to agree with current_state(), so the selector's item 0 reads "State 1".
    for (int i = 1; i <= cc::kElementStateCount; ++i) {
        states_en << QString("State %1").arg(i);
        states_fa << QString("حالت %1").arg(i);
    }
    t.add("section_types", states_en, states_fa);
    t.add("subsection_label", "Subsection:", "زیرمجموعه مقطع:");
    // The order is fixed by FlangeSubsection: current_subsection() casts the selector index
    // straight to that enum.
    t.add("subsections", QStringList{"I-Shape", "Tee", "Channel", "Double Angle"},
          QStringList{"I شکل", "سپری", "ناودانی", "جفت نبشی"});
    t.add("E_label", "Modulus of Elasticity (E, MPa):", "مدول الاستیسیته (E, MPa):");
    t.add("Fy_label", "Yield Stress (Fy, MPa):", "تنش تسلیم (Fy, MPa):");
    t.add("bf_label", "Flange or Leg Width (bf, mm):", "عرض بال یا ساق (bf, mm):");
    t.add("tw_label", "Web Thickness (tw, mm):", "ضخامت جان (tw, mm):");
    t.add("tf_label", "Flange/Wall Thickness (t, mm):", "ضخامت بال/دیواره (t, mm):");
    t.add("H_label", "Web Height or H (mm):", "ارتفاع جان یا H (mm):");
    t.add("B_label", "Section Width (B, mm):", "عرض مقطع (B, mm):");
    t.add("D_label", "Outer Diameter (D, mm):", "قطر خارجی (D, mm):");
    t.add("table_headers", QStringList{"Section Type", "λ", "λr", "Status"},
          QStringList{"نوع مقطع", "λ", "λr", "وضعیت"});
    // The seven headers follow the order of the seven cells that compute builds for an element
    // with two walls.
    t.add("table_headers_special",
          QStringList{"Section Type", "λ (H)", "λ (B)", "λr", "Status (H)", "Status (B)",
                      "Overall Status"},
          QStringList{"نوع مقطع", "λ (H)", "λ (B)", "λr", "وضعیت (H)", "وضعیت (B)", "وضعیت کلی"});
    t.add("error_invalid_input", "Please enter valid positive values for inputs.",
          "لطفاً مقادیر معتبر و مثبت برای ورودی\u200cها وارد کنید.");
}

// Gathers the six dimensions for both the check and the classification. Values of hidden inputs
// travel along too, so the state and subsection have to be passed beside them. The input "tf"
// fills the field t because it serves as flange or wall thickness.
cc::ElementDimensions dimensions(const Inputs& in)
{
    cc::ElementDimensions d;
    d.bf = in["bf"];
    d.tw = in["tw"];
    d.t = in["tf"];
    d.H = in["H"];
    d.B = in["B"];
    d.D = in["D"];
    return d;
}

}  // namespace

SectionSlendernessApp::SectionSlendernessApp() : CalculatorWindow(slenderness_config())
{
    add_texts(texts);
    add_option("section_type", "section_types");
    add_option("subsection", "subsections");
    // A text that is no number is refused with the same words as a value
    // that breaks the rule of the element (inputs_valid).
    const auto any_number = [](double) { return true; };
    // The field rule lets each number through, negative ones included; whether a value fits
    // depends on the chosen state and is decided in inputs_valid.
    number("E").starts("200000").accepts(any_number, "error_invalid_input");
    number("Fy").starts("240").accepts(any_number, "error_invalid_input");
    for (const char* name : {"bf", "tw", "tf", "H", "B", "D"}) number(name).accepts(any_number, "error_invalid_input");
    // A row of seven texts (an element with two walls) under its seven headers.
    headers_by_width(7, "table_headers_special");
    build();
}

// Turns the zero-based selector index into a state counted from 1. A selector that does not exist
// yet counts as its first item, and the clamp does the same for an index of -1 (nothing selected):
// -1 becomes 0 and gives state 1.
int SectionSlendernessApp::current_state() const
{
    const auto it = combos.constFind("section_type");
    const int index = it == combos.cend() ? 0 : it.value()->currentIndex();
    return std::clamp(index, 0, cc::kElementStateCount - 1) + 1;
}

// Clamped to the four subsections before the cast, so an empty selection falls back to the first
// one.
cc::FlangeSubsection SectionSlendernessApp::current_subsection() const
{
    const auto it = combos.constFind("subsection");
    const int index = it == combos.cend() ? 0 : it.value()->currentIndex();
    return static_cast<cc::FlangeSubsection>(std::clamp(index, 0, 3));
}

bool SectionSlendernessApp::input_visible(const QString& name) const
{
    if (name == "section_type" || name == "E" || name == "Fy") return true;
    if (name == "subsection") return current_state() == 1;
    const std::string key = name.toStdString();
    // The core names the dimensions the element needs, so the visible fields and the
    // classification draw on the same state and subsection.
    const auto needed = cc::element_inputs(current_state(), current_subsection());
    return std::find(needed.begin(), needed.end(), key) != needed.end();
}

bool SectionSlendernessApp::inputs_valid(const Inputs& in) const
{
    return cc::element_dimensions_valid(current_state(), current_subsection(), in["E"], in["Fy"],
                                        dimensions(in));
}

std::vector<ResultRow> SectionSlendernessApp::compute(const Inputs& in)
{
    const auto c = cc::classify_compression_element(current_state(), current_subsection(),
                                                    in["E"], in["Fy"], dimensions(in));
    auto status = [this](bool slender) { return texts.item(language, "slenderness_states", slender ? 1 : 0); };
    const QString section = combos["section_type"]->currentText();
    // Both ratios are present for an element with two walls. Each wall is then judged against the
    // one shared limit and gets its own status, followed by the overall one.
    if (c.lambda_h && c.lambda_b) {
        return {plain_row({section, num(*c.lambda_h), num(*c.lambda_b), num(c.lambda_r),
                           status(c.slender_h), status(c.slender_b), status(c.slender)})};
    }
    return {plain_row({section, num(c.lambda), num(c.lambda_r), status(c.slender)})};
}

void SectionSlendernessApp::option_changed(const QString& name, int index)
{
    if (name == "subsection") {
        // Only tw depends on the subsection; the picture stays.
        update_visibility();
        // The subsection changes the rule the dimensions must meet, so the button has to be judged
        // again although no number was edited.
        update_calculate_button();
        return;
    }
    CalculatorWindow::option_changed(name, index);
}

}  // namespace kelvaron::calc::compression::section_slenderness_app

// Stands outside the namespace, hence the class name in full.
KELVARON_REGISTER_WINDOW("Compression", "SectionSlendernessApp", "SectionSlendernessApp",
                         kelvaron::calc::compression::section_slenderness_app::SectionSlendernessApp)
