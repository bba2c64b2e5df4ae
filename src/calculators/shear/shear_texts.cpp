/*
 * Holds what the nominal shear windows have in common: labels and row names in two languages, the
 * window configuration, the text table and the builders of result rows. A window takes its
 * configuration from nominal_shear_config(), fills its texts with add_family_texts() and later
 * builds rows that refer to those texts by key and index. The texts therefore have to be in the
 * table before rows are made, and the order of the names given must be the order of the rows.
 */
#include "calculators/shear/shear_texts.h"

namespace kelvaron::calc::shear {

using namespace kelvaron::ui;
namespace core = ::kelvaron::shear;

const Words kSectionTypeLabel{"Section Type:", "نوع مقطع:"};
const Words kDepthLabel{"Depth (d) (mm):", "عمق (d) (mm):"};
const Words kWebThicknessLabel{"Web Thickness (tw) (mm):", "ضخامت جان (tw) (mm):"};
const Words kFlangeThicknessLabel{"Flange Thickness (tf) (mm):", "ضخامت بال (tf) (mm):"};
const Words kStiffenerSpacingLabel{"Stiffener Spacing (a) (mm):", "فاصله سخت\u200cکننده (a) (mm):"};
const Words kELabel{"Modulus of Elasticity (E) (MPa):", "مدول الاستیسیته (E) (MPa):"};
const Words kFyLabel{"Yield Strength (Fy) (MPa):", "تنش تسلیم (Fy) (MPa):"};

// These names are shared, so an edit shows in each window that uses them. The weak-axis window
// writes its two limit names itself, as λp and λr, and does not follow a change made here.
const Words kShearAreaRow{"Shear Area (Aw)", "سطح برشی (Aw)"};
const Words kWebSlendernessRow{"Web Slenderness (h/tw)", "لاغری جان (h/tw)"};
const Words kKvRow{"Shear Buckling Coefficient (kv)", "ضریب کمانش برشی (kv)"};
const Words kCompactLimitRow{"Compact Limit (λ_p)", "حد فشردگی (λ_p)"};
const Words kNonCompactLimitRow{"Non-Compact Limit (λ_r)", "حد غیرفشردگی (λ_r)"};
const Words kCv2Row{"Shear Strength Coefficient (Cv2)", "ضریب مقاومت برشی (Cv2)"};
const Words kVnRow{"Nominal Shear Strength (Vn)", "مقاومت برشی اسمی (Vn)"};
const Words kStateRow{"State", "وضعیت"};

namespace {

// The picture frames of the shear windows: 350 x 250, the picture fitted
// into them with its aspect ratio kept.
const QSize kPictureFrame{350, 250};

}  // namespace

// Returned by value, so a window can adjust its own copy before handing it to the base class. The
// number of column widths has to fit the column choice: three for Three, five for Five.
WindowConfig nominal_shear_config(int frames, ResultColumns columns, const QVector<int>& column_widths,
                                  int table_width)
{
    WindowConfig c;
    c.folder_path = "Shear";
    c.language_items = LanguageItems::EnglishFarsi;  // "فارسی", "English", never refilled
    c.flow = Flow::NoExport;
    c.validate_at_construction = true;
    c.refusal_without_box = true;
    // The zero-based index of the "Value" column, so that an error stands where the number would:
    // fourth of five headers, or second of three.
    c.error_value_column = columns == ResultColumns::Five ? 3 : 1;
    c.loader = PictureLoader::FittedTextInFrame;
    c.loader_size = kPictureFrame;
    // Frame and loader share one size, so the fitted picture fills no more than its frame.
    c.layout.picture_frame = kPictureFrame;
    c.layout.picture_frames = frames;
    // Inputs, pictures, results with the narrow margins, so that the three
    // panels with 350-pixel pictures fit a 1366 x 768 screen under the
    // launcher's bar; the results panel takes whatever is left over.
    c.layout.spacing = Spacing::Compact;
    c.layout.panel_stretch = {0, 0, 1};
    // Selectors as wide as their items, in either language.
    c.layout.selector_fits_content = true;
    c.layout.column_widths = column_widths;
    c.layout.table_width = table_width;
    return c;
}

// The column choice is given here and again to nominal_shear_config(); the two must agree, or the
// headers do not match the widths and the error column.
void add_family_texts(TextTable& texts, const Words& title, ResultColumns columns, const QList<Words>& row_names)
{
    texts.add("window_title", title.en, title.fa);
    if (columns == ResultColumns::Five)
        texts.add("table_headers", QStringList{"Parameter", "Formula", "Calculation", "Value", "Unit"},
                  QStringList{"پارامتر", "فرمول", "محاسبه", "مقدار", "واحد"});
    else
        texts.add("table_headers", QStringList{"Parameter", "Value", "Unit"}, QStringList{"پارامتر", "مقدار", "واحد"});
    // The pairs are split into two parallel lists, so one index names the same row in either
    // language.
    QStringList en, fa;
    for (const Words& w : row_names) {
        en << w.en;
        fa << w.fa;
    }
    texts.add("param_names", en, fa);
    texts.add("error_invalid_input", "Inputs must be positive numbers!", "ورودی\u200cها باید اعداد مثبت باشند!");
    texts.add("image_not_found_text", "Image not found or error loading image.",
              "تصویر یافت نشد یا خطا در بارگذاری تصویر.");
    // Core refusals that reach the window as failures (box and error row).
    texts.add("error_web_height_zero", "Division by zero: the web height h = d - 2*tf is zero (d = {}, tf = {}).",
              "تقسیم بر صفر: ارتفاع جان h = d - 2*tf برابر صفر است (d = {}، tf = {}).");
    // Each {} takes a number, so both languages need the same count of them in the same order: one
    // here, two in the a/h text.
    texts.add("error_strength_not_positive", "The nominal shear strength is not a positive number (Vn = {}).",
              "مقاومت برشی اسمی عدد مثبتی نیست (Vn = {}).");
    texts.add("error_a_over_h_not_finite", "The panel aspect ratio a/h is too large to compute (a = {}, h = {}).",
              "نسبت a/h بزرگ\u200cتر از آن است که محاسبه شود (a = {}، h = {}).");
}

// The switch has no default, which lets a compiler warn when a new state is not handled; a value
// outside the three gives empty words.
Words ladder_state(core::ShearBucklingState state)
{
    switch (state) {
    case core::ShearBucklingState::YieldingCompact: return {"Yielding (Compact)", "تسلیم (فشرده)"};
    case core::ShearBucklingState::BucklingNonCompact: return {"Buckling (Non-Compact)", "کمانش (غیرفشرده)"};
    case core::ShearBucklingState::BucklingSlender: return {"Buckling (Slender)", "کمانش (لاغر)"};
    }
    return {};
}

// The index is a parameter because the state closes tables of different length: 7 after the plate
// rows, 10 in the tension-field window.
ResultRow state_row(int index, const Words& state)
{
    return result("param_names", index, stays_on_screen(state_text(state.en, state.fa)), "");
}

// Expects "param_names" to hold eight names in exactly this order; a window with another order
// would show right numbers under wrong names.
std::vector<ResultRow> plate_shear_rows(const core::PlateShearResult& r)
{
    const Words state = ladder_state(r.ladder.state);
    return {
        result("param_names", 0, quantity(r.Aw), "mm²"),
        result("param_names", 1, quantity(r.slenderness), ""),
        result("param_names", 2, quantity(r.kv), ""),
        result("param_names", 3, quantity(r.ladder.limits.lambda_p), ""),
        result("param_names", 4, quantity(r.ladder.limits.lambda_r), ""),
        result("param_names", 5, quantity(r.ladder.cv2), ""),
        result("param_names", 6, quantity(r.Vn), "kN"),
        state_row(7, state),
    };
}

// Reads the "en" list whatever language is on screen, so the core parsers deal with one set of
// words. The key is the option's name with "_items" added: index 1 of "weld_type_items" gives
// "Submerged Arc".
std::string english_item(const TextTable& texts, const QString& items_key, int index)
{
    return texts.item("en", items_key, index).toStdString();
}

}  // namespace kelvaron::calc::shear
