/*
 * Implements the window that checks channel connectors between a concrete slab and a steel beam.
 * The constructor declares the fields with conditions that show or hide them, and compute copies
 * the inputs into a library structure, calls the strength calculation once and turns inputs and
 * results into rows. The states of the check box and options steer both sides: which boxes are
 * visible and which rows are listed. A field condition and the matching row condition therefore
 * have to change together.
 */
#include "calculators/composite/channel_shear_connector_calculator/channel_shear_ui.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <cmath>

#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "core/composite/channel_connector.h"
#include "calculators/composite/composite_texts.h"
#include "framework/registry.h"
#include "framework/window/guide_picture.h"

namespace kelvaron::calc::composite::channel_shear_connector_calculator::channel_shear_ui {

using namespace kelvaron::ui;
namespace cs = kelvaron::composite;

namespace {

const char* const kPicture = "Shear-Composite.png";

WindowConfig channel_config()
{
    return calc::composite::held_table_config("composite section/ChannelShearConnectorCalculator");
}

// Adds this window's own texts after the shared ones. The words in braces, {path}, {side} and
// {mb}, are replaced by show_guide_image and must stay unchanged in both languages.
void add_texts(TextTable& t)
{
    calc::composite::add_held_table_texts(t);
    t.add("window_title", "Channel Shear Connector Calculator", "محاسبه\u200cگر اتصالات برشی نبشی");
    t.add("show_image_button", "Show Guide Image", "نمایش تصویر راهنما");
    t.add("image_not_found",
          "Guide image not found! Please ensure Shear-Composite.png exists in the Guide-Pic folder next to the "
          "script. Searched path: {path}",
          "تصویر راهنما یافت نشد! لطفاً مطمئن شوید که فایل \u2066Shear-Composite.png\u2069 در پوشه \u2066Guide-Pic\u2069 در کنار فایل "
          "برنامه وجود دارد. مسیر جستجو: {path}");
    t.add("guide_title", "Guide Image", "تصویر راهنما");
    t.add("image_not_shown",
          "The guide image {path} cannot be shown: the file is not a picture, or it is too large to read (more "
          "than {side} pixels a side, or more than {mb} MB once decoded).",
          "تصویر راهنمای {path} نمایش داده نمی‌شود: فایل تصویر نیست یا بزرگ‌تر از آن است که خوانده شود (بیش از "
          "{side} پیکسل در هر ضلع، یا بیش از {mb} مگابایت پس از بازگشایی).");
    // The one refusal a checked input can still meet.
    t.add("error_web_height_not_positive", "The flange thicknesses leave no web: the beam depth d must exceed them.",
          "ضخامت بال\u200cها جایی برای جان نمی\u200cگذارد: عمق تیر d باید از مجموع آن\u200cها بیشتر باشد.");
}

}  // namespace

// The texts come first, then the fields, then build(), and last the connections and the first
// update of what is shown.
ChannelShearCalculator::ChannelShearCalculator() : SlabWidthWindow(channel_config(), "beam_spacing_left")
{
    add_texts(texts);
    // This box decides where the steel area comes from: ticked, it is worked out from the plate
    // sizes; unticked, the typed As is used.
    manual_section = check("manual_section").label("Manual I-Section Input?", "ورودی دستی مقطع I؟");
    declare_width_options();
    // Item 0 is the symmetric shape, and symmetric() tests for that index, so the order of the
    // items matters and not their wording.
    section_type = option("section_type").label("Section Type:", "نوع مقطع:")
                       .items({"Symmetric I-Section", "Asymmetric I-Section"}, {"مقطع I متقارن", "مقطع I نامتقارن"})
                       .visible_when([this] { return plates(); });
    // Every line field reads 0 when empty, and so fails its rule.
    declare_width_fields(EdgeRow::AfterSpacing);
    fc = positive_field("fc", "Concrete f'c (MPa):", "مقاومت فشاری بتن (MPa):");
    fy = positive_field("fy", "Steel Fy (MPa):", "تنش تسلیم فولاد (MPa):");
    // The conditions are stored and evaluated later, which is why they capture this and ask for
    // the state each time instead of keeping a value from construction.
    d = positive_field("d", "Beam Depth d (mm):", "عمق تیر d (mm):", [this] { return plates(); });
    tw = positive_field("tw", "Web Thickness tw (mm):", "ضخامت جان tw (mm):", [this] { return plates(); });
    // One flange width and thickness stand for both flanges of a symmetric section. The four
    // separate flange fields below have the opposite condition, so the two groups are not visible
    // together.
    bf = positive_field("bf", "Flange Width bf (mm):", "عرض بال bf (mm):", [this] { return plates() && symmetric(); });
    tf = positive_field("tf", "Flange Thickness tf (mm):", "ضخامت بال tf (mm):",
                        [this] { return plates() && symmetric(); });
    bft = positive_field("bft", "Top Flange Width bf,t (mm):", "عرض بال بالا bf,t (mm):",
                         [this] { return plates() && !symmetric(); });
    tft = positive_field("tft", "Top Flange Thickness tf,t (mm):", "ضخامت بال بالا tf,t (mm):",
                         [this] { return plates() && !symmetric(); });
    bfb = positive_field("bfb", "Bottom Flange Width bf,b (mm):", "عرض بال پایین bf,b (mm):",
                         [this] { return plates() && !symmetric(); });
    tfb = positive_field("tfb", "Bottom Flange Thickness tf,b (mm):", "ضخامت بال پایین tf,b (mm):",
                         [this] { return plates() && !symmetric(); });
    as = positive_field("as", "Steel Area As (mm²):", "سطح مقطع فولاد As (mm²):", [this] { return !plates(); });
    ts = positive_field("ts", "Slab Thickness ts (mm):", "ضخامت دال ts (mm):");
    tf_ch = positive_field("tf_ch", "Channel Flange Thickness tf_ch (mm):", "ضخامت بال نبشی tf_ch (mm):");
    tw_ch = positive_field("tw_ch", "Channel Web Thickness tw_ch (mm):", "ضخامت جان نبشی tw_ch (mm):");
    la = positive_field("la", "Channel Length La (mm):", "طول نبشی La (mm):");
    // An empty box counts as 0 and goes through the same whole-number test as a typed value; 2.5
    // channels would be refused.
    n = number("n").label("Number of Channels n:", "تعداد نبشی\u200cها n:").empty_means(0.0)
            .accepts([](double v) { return cs::is_whole_count(v); }, "error_msg");
    image_button = add_button("show_image_button");
    // The table and the held rows stay; the box says why.
    refuse("", RefusalShows::BoxOnly);
    build();

    connect(image_button, &QPushButton::clicked, this, [this] { show_guide_image(); });
    // "Clear" leaves every line field at "0".
    connect(clear_button, &QPushButton::clicked, this, [this] { set_all_fields_to_zero(); });
    // The check box carries its caption as well as its label.
    text_by_key(check_box(manual_section), "manual_section_label");
    // The label and the section fields are set once here, so the window opens in a state that
    // matches its options.
    follow_spacing_label();
    update_section_fields();

    calc::composite::fill_most_of_screen(*this);
}

// Two failures have separate messages: a picture that does not exist, and one that exists but
// cannot be opened as a picture.
void ChannelShearCalculator::show_guide_image()
{
    const QString path = picture_path(kPicture);
    if (!QFileInfo::exists(path)) {
        error_box(QString(t("image_not_found")).replace("{path}", embedded(t("image_not_found"), shown_path(path))));
        return;
    }
    // The limits in the message are taken from the constants, so the text follows them if they
    // change.
    if (!open_picture_window(this, path, t("guide_title")))
        error_box(QString(t("image_not_shown")).replace("{path}", embedded(t("image_not_shown"), shown_path(path))).replace("{side}", QString::number(kMaxPictureSide)).replace("{mb}", QString::number(kMaxPictureMegabytes)));
}

// Repeats the inputs beside the results, so that the table can be read without the form. The rows
// follow the order of the calculation: section, slab width, materials, areas, channels, strengths.
std::vector<ResultRow> ChannelShearCalculator::compute(const Inputs& in)
{
    cs::ChannelShearInput c;
    cs::CompositeSlab& s = c.slab;
    s.width = width_input(in);
    s.beam.from_plates = plates();
    // Filled by position: depth, web, the symmetric flange pair, then top and bottom flanges. Both
    // flange groups are passed, and the shape tells which one applies.
    s.beam.plates = {symmetric() ? cs::ISectionShape::Symmetric : cs::ISectionShape::Asymmetric,
                     in[d], in[tw], in[bf], in[tf], in[bft], in[tft], in[bfb], in[tfb]};
    // Passed in either mode; from_plates above tells whether it applies.
    s.beam.As_typed = in[as];
    s.fc = in[fc];
    s.Fy = in[fy];
    s.ts = in[ts];
    c.channel = {in[tf_ch], in[tw_ch], in[la]};
    c.n = in[n];

    // Runs before any row is made, so an exception from it leaves no half-filled table. Flanges
    // that use up the depth are such a case: d = 300 with flanges of 160 and 140 leaves 0 for the
    // web.
    const cs::ChannelShearResult r = cs::channel_shear_strength(c);

    // The row names and option values are English on the screen in both
    // languages; a save writes them in the language of the moment.
    std::vector<ResultRow> rows;
    // Keeps the English and the Persian name of a row together at the place where its value is
    // chosen. It captures rows by reference, so the order of the calls is the order of the table.
    const auto add = [&rows](const QString& en, const QString& fa, const RowValue& value) {
        rows.push_back(calc::composite::english_row(en, fa, value));
    };
    add("Section Input Mode", "حالت ورودی مقطع", plates() ? state_text("Manual I-Section", "ورودی دستی مقطع I") : state_text("Direct As Input", "ورودی مستقیم As"));
    if (plates()) add("Section Type", "نوع مقطع", symmetric() ? state_text("Symmetric I-Section", "مقطع I متقارن") : state_text("Asymmetric I-Section", "مقطع I نامتقارن"));
    add("Effective Width Mode", "حالت عرض مؤثر", automatic() ? state_text("Automatic", "خودکار") : state_text("Manual", "دستی"));
    const cs::SlabWidth& w = r.slab.width;
    // These lengths are listed just when the width was computed from them. An internal beam with
    // equal sides shows span and s1; unequal sides add s2, and an edge beam adds the slab edge
    // distance.
    if (automatic()) {
        add("Span Length (L, mm)", "طول دهانه (L, mm)", quantity(in[span]));
        add("Beam Spacing Left (s1, mm)", "فاصله تیرها (چپ) (s1, mm)", quantity(in[spacing]));
        if (unequal_sides()) add("Beam Spacing Right (s2, mm)", "فاصله تیرها (راست) (s2, mm)", quantity(in[spacing_right]));
        if (!internal()) add("Slab Edge Distance (mm)", "فاصله لبه دال (mm)", quantity(in[edge]));
    }
    // An edge beam shows its slab-edge side; an internal beam both sides
    // unless they are equal by the rule.
    const bool both_sides = internal() && (unequal_sides() || !automatic());
    // Four cases: automatic and internal with unequal sides gives two rows, with equal sides one;
    // typed width and internal gives two; an edge beam gives one in either mode.
    if (both_sides) {
        add("Effective Width Left (be_side1, mm)", "عرض مؤثر سمت چپ (be_side1, mm)", quantity(w.side1));
        add("Effective Width Right (be_side2, mm)", "عرض مؤثر سمت راست (be_side2, mm)", quantity(w.side2));
    } else {
        // side1 stands for both sides of an internal beam with equal spacing, and for the
        // slab-edge side of an edge beam.
        add("Effective Width per Side (be_side, mm)", "عرض مؤثر یک\u200cطرفه (be_side, mm)", quantity(w.side1));
    }
    add("Total Effective Width (be, mm)", "عرض مؤثر کل (be, mm)", quantity(w.be));
    add("Concrete f'c (MPa)", "مقاومت فشاری بتن f'c (MPa)", quantity(in[fc]));
    add("Concrete Ec (MPa)", "مدول الاستیسیته بتن Ec (MPa)", quantity(r.slab.Ec));
    add("Steel Fy (MPa)", "تنش تسلیم فولاد Fy (MPa)", quantity(in[fy]));
    // Read from the result and not from the input box, so the same row serves a typed and a
    // computed area.
    add("Steel Area As (mm²)", "مساحت فولاد As (mm²)", quantity(r.slab.As));
    if (plates()) {
        add("Beam Depth d (mm)", "عمق تیر d (mm)", quantity(in[d]));
        // Appends to the same list, so the plate sizes land between the beam depth and the slab
        // thickness.
        calc::composite::add_plate_rows(
            rows, {symmetric(), in[bf], in[tf], in[bft], in[tft], in[bfb], in[tfb], in[tw]});
    }
    add("Slab Thickness ts (mm)", "ضخامت دال ts (mm)", quantity(in[ts]));
    add("Concrete Area Ac (mm²)", "مساحت بتن Ac (mm²)", quantity(r.slab.demand.Ac));
    add("Channel Flange Thickness tf_ch (mm)", "ضخامت بال ناودانی tf_ch (mm)", quantity(in[tf_ch]));
    add("Channel Web Thickness tw_ch (mm)", "ضخامت جان ناودانی tw_ch (mm)", quantity(in[tw_ch]));
    add("Channel Length La (mm)", "طول ناودانی La (mm)", quantity(in[la]));
    add("Number of Channels n", "تعداد ناودانی\u200cها n", quantity(r.n, 0));
    add("Vu (Concrete Crushing, kN)", "Vu (لهیدگی بتن, kN)", quantity(r.slab.demand.concrete_crushing));
    add("Vu (Steel Yielding, kN)", "Vu (تسلیم فولاد, kN)", quantity(r.slab.demand.steel_yielding));
    // Comes after the two demand values, concrete crushing and steel yielding, that belong to it.
    add("Required Shear Strength Vu (kN)", "مقاومت برشی مورد نیاز Vu (kN)", quantity(r.slab.demand.Vu));
    add("Nominal Shear Strength per Channel Qn (kN)", "مقاومت برشی اسمی هر ناودانی Qn (kN)", quantity(r.Qn));
    add("Total Shear Strength Vn (kN)", "مقاومت برشی کل Vn (kN)", quantity(r.Vn));
    return rows;
}

}  // namespace kelvaron::calc::composite::channel_shear_connector_calculator::channel_shear_ui

// The first argument is the same path that channel_config passes to the shared configuration.
KELVARON_REGISTER_WINDOW("composite section/ChannelShearConnectorCalculator", "channel_shear_ui",
                         "ChannelShearCalculator",
                         kelvaron::calc::composite::channel_shear_connector_calculator::channel_shear_ui::ChannelShearCalculator)
