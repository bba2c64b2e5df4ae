/*
 * Works out the seismic demands of a beam for three frame classes and three sources of the plastic
 * moment, and shows each quantity with its formula in English or Persian. The indexes of the mode
 * and frame selectors steer which fields are visible, and the frame index also picks the guide
 * picture. On calculation, check_at_calculate screens the texts, then compute fills the core input
 * and pairs each returned row with its texts by key. The finished rows are held, and export_sheets
 * builds the Excel sheet from them in the current language without calculating again.
 */
#include "calculators/seismic/moment_frame10_3_3/SeismicBeamCalculator.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

#include "calculators/seismic/seismic_texts.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/registry.h"
#include "framework/window/guide_picture.h"

namespace kelvaron::calc::seismic::moment_frame10_3_3::seismic_beam_calculator {

namespace core = ::kelvaron::seismic;
using namespace kelvaron::ui;
using calc::seismic::fill_operands;

namespace {

// The loader, the picture frame and update_guide_image() share this size, and the third panel is
// 40 wider than the picture. Change it here so that they stay in step.
constexpr int kPictureWidth = 500;
constexpr int kPictureHeight = 300;
// The held row's cell after the five shown ones: the value at full precision.
constexpr int kFullValueCell = 5;

WindowConfig beam_config()
{
    WindowConfig c;
    c.folder_path = "SeismicChapter/Moment Frame10-3-3";
    c.language_items = LanguageItems::PersianEnglish;
    c.geometry = QRect(100, 100, 1200, 700);
    c.background = "#F8FAFC";
    c.ending = WindowEnding::NotShown;
    c.options_reset_on_switch = true;
    c.flow = Flow::HeldTable;
    c.clear_button = true;
    // Saving is enabled even before the first calculation, so a press without results needs an
    // answer: the no_result settings below point to the no_results_error text.
    c.save_enabling = SaveEnabling::Always;
    c.refusal_keeps_table = true;
    c.default_file_name = "SeismicBeamResults.xlsx";
    c.save.no_result_critical = true;
    c.save.no_result_key = "no_results_error";
    c.save.title_en = "Save Results As";
    c.save.propose_name = true;
    c.save.cancel_title_en = "Warning";
    c.save.cancel_title_fa = "هشدار";
    c.save.cancel_warning = true;
    c.save.cancel_key = "export_cancel";
    c.save.error_key = "export_error";
    c.save.success_key = "export_success";
    c.loader = PictureLoader::Resampled;
    c.loader_size = QSize(kPictureWidth, kPictureHeight);
    Layout& l = c.layout;
    l.frame = Frame::ThreePanels;
    l.results_before_picture = true;
    l.spacing = Spacing::Compact;  // the room of the margins goes to the results
    l.tab_page = false;
    l.scroll_left_panel = true;
    l.fit_left_panel_width = true;
    l.fit_columns = {1, 2, 4};  // the values, units and formulas with values
    l.panel_widths = {0, 280, kPictureWidth + 40};
    l.panel_stretch = {0, 1, 0};  // the results take the room the picture does not need
    l.labels = LabelPlacement::Above;
    l.label_column_width = 0;
    l.field_column_width = 0;
    l.row_height = 0;
    l.vertical_spacing = 6;
    l.buttons = ButtonPlacement::RowBelow;
    l.stretch_below_fields = true;
    l.field_max_width = 150;
    l.selector_max_width = 300;
    l.picture_frame = QSize(kPictureWidth, kPictureHeight);
    // One width for each entry of table_headers. A held row has a sixth cell, at kFullValueCell,
    // which has no header and no width here.
    l.column_widths = {150, 100, 100, 200, 250};
    l.table_width = 0;
    l.initial_rows = 0;
    return c;
}

// The reason_ keys are put together at run time: compute() joins "reason_" and the code of the
// rule error, so searching for a whole key does not lead to its use. A code without a text here
// leaves the user with the general input error alone.
void add_texts(TextTable& t)
{
    t.add("window_title", "Seismic Beam Calculations - Standard 10 (1401)",
          "محاسبات لرزه\u200cای تیر - استاندارد 10 (1401)");
    t.add("save_excel_button", "Export to Excel", "خروجی به اکسل");
    t.add("table_headers", QStringList{"Parameter", "Value", "Unit", "Method", "Symbolic Relation"},
          QStringList{"پارامتر", "مقدار", "واحد", "روش", "رابطه نمادین"});
    t.add("input_error", "Please enter all inputs as positive values.",
          "لطفاً تمام ورودی\u200cها را به\u200cصورت مثبت وارد کنید.");
    t.add("image_error", "Guide image ({}) not found!", "تصویر راهنما ({}) یافت نشد!");
    t.add("cpr_warning", "For WUF-W connections, Cpr should be 1.4.", "برای اتصالات WUF-W، مقدار Cpr باید 1.4 باشد.");
    t.add("no_results_error", "Please perform calculations first!", "لطفاً ابتدا محاسبات را انجام دهید!");
    t.add("export_cancel", "Export cancelled by user.", "خروجی توسط کاربر لغو شد.");
    t.add("export_success", "Results successfully exported to {}.", "نتایج با موفقیت به {} صادر شد.");
    t.add("export_error", "Error exporting to Excel: {}", "خطا در خروجی به اکسل: {}");
    // The order is tied to mode(): 0 shows the typed moments, 1 the symmetric section fields and 2
    // the asymmetric ones. Moving an entry means changing the visibility conditions in the
    // constructor as well.
    t.add("calc_mode_items", QStringList{"User Input (Mp Direct)", "I-Section Symmetric", "I-Section Asymmetric"},
          QStringList{"ورودی مستقیم (Mp)", "مقطع I متقارن", "مقطع I نامتقارن"});
    calc::seismic::add_frame_type_items(t, "frame_type_items");
    calc::seismic::add_section_type_items(t, "section_type_items");

    // Why the rule refused, under the input error (the rule's codes).
    t.add("reason_invalid_section_dimensions", "The section dimensions and Fy must all be greater than zero.",
          "ابعاد مقطع و Fy همگی باید بزرگ\u200cتر از صفر باشند.");
    t.add("reason_invalid_plastic_axis",
          "The plastic neutral axis could not be found. Check the section dimensions.",
          "محور خنثی پلاستیک یافت نشد. ابعاد مقطع را بررسی کنید.");
    t.add("reason_invalid_zx", "The plastic section modulus Zx is not a positive number. Check the section dimensions.",
          "مدول مقطع پلاستیک Zx عدد مثبتی نیست. ابعاد مقطع را بررسی کنید.");
    t.add("reason_invalid_mp1", "Mp1 must be a valid number.", "Mp1 باید یک عدد معتبر باشد.");
    t.add("reason_invalid_mp2", "Mp2 must be a valid number.", "Mp2 باید یک عدد معتبر باشد.");
    t.add("reason_invalid_mp", "Mp must be a valid number.", "Mp باید یک عدد معتبر باشد.");
    t.add("reason_lcf_not_positive", "The full beam length Lcf must be greater than zero.",
          "طول کامل تیر Lcf باید بزرگ\u200cتر از صفر باشد.");
    t.add("reason_lh_not_positive", "The beam length Lh must be greater than zero.",
          "طول تیر Lh باید بزرگ\u200cتر از صفر باشد.");
    t.add("reason_sh_negative", "The plastic hinge distance Sh must not be negative.",
          "فاصله لولای پلاستیک Sh نباید منفی باشد.");
    t.add("reason_qu_not_finite", "The distributed load qu is not a finite number.",
          "بار گسترده qu عدد محدودی نیست.");
    t.add("reason_fy_not_positive", "The yield stress Fy must be greater than zero.",
          "تنش تسلیم Fy باید بزرگ\u200cتر از صفر باشد.");
    t.add("reason_fu_not_positive", "The ultimate stress Fu must be greater than zero.",
          "تنش نهایی Fu باید بزرگ\u200cتر از صفر باشد.");
    t.add("reason_cpr_not_finite", "Cpr must be a finite number.", "Cpr باید یک عدد محدود باشد.");
    t.add("reason_result_not_finite", "A result is too large to be shown. Check the inputs.",
          "یک نتیجه بزرگ\u200cتر از آن است که نمایش داده شود. ورودی\u200cها را بررسی کنید.");
}

// The texts of one result row of the beam demands.
struct RowText {
    // Has to equal the key of a row from the core. A key without an entry here makes compute()
    // throw, except "ry", whose texts compute() writes itself.
    const char* key;
    const char* param;
    const char* param_fa;
    const char* unit;
    const char* method;   // nullptr: the plastic moment's source
    // The shear patterns carry unit factors that the method texts leave out: a moment in kN·m over
    // a length in mm is multiplied by 1000, and a load in kN/m times a length in mm by 0.001, so
    // both parts come out in kN.
    const char* pattern;  // operands as {i}; "{src}" the source word
};

// Operands are numbered by position, and one may appear more than once. In zx_symmetric, the
// operands 200, 10, 320, 8, 300 and 800000 read as 200 * 10 * (320 - 10) + 8 * 300^2 / 4 = 800000,
// with {1} used twice. Reordering the operands in the core therefore changes the meaning of the
// text here without any error.
const RowText kRows[] = {
    {"zx_symmetric", "Plastic Section Modulus (Zx)", "مدول مقطع پلاستیک (Zx)", "mm³", "bf*tf*(h-tf) + tw*hw^2/4",
     "Zx = {0} * {1} * ({2} - {1})+{3} * {4}^2 / 4 = {5}"},
    {"zx_unequal", "Plastic Section Modulus (Zx)", "مدول مقطع پلاستیک (Zx)", "mm³", "Asymmetric I-Section calculation",
     "Zx = {0} (calculated per asymmetric section)"},
    {"mp_section", "Plastic Moment (Mp)", "لنگر پلاستیک (Mp)", "kN·m", "Fy*Zx/1000000", "Mp = {0} * {1} / 1000000 = {2}"},
    {"qu_manual", "Ultimate Distributed Load (qu)", "بار گسترده نهایی (qu)", "kN/m", "Manual input", "qu = {0} (manual input)"},
    {"qu_combined", "Ultimate Distributed Load (qu)", "بار گسترده نهایی (qu)", "kN/m", "1.2*DLoad + 1.0*LLoad + 0.2*SLoad",
     "qu = 1.2 * {0} + 1.0 * {1} + 0.2 * {2} = {3}"},
    {"mp1", "Plastic Moment at Connection (Mp1)", "لنگر پلاستیک در محل اتصال (Mp1)", "kN·m", nullptr, "Mp1 = {0} ({src})"},
    {"vecl_ordinary", "Earthquake Shear (VECL)", "برش زلزله (VECL)", "kN", "2*1.1*Ry*Mp1/Lcf",
     "VECL = 2 * 1.1 * {0} * {1} * 1000 / {2} = {3}"},
    {"mr_ordinary", "Expected Moment (Mr)", "لنگر مورد انتظار (Mr)", "kN·m", "1.1*Ry*Mp1", "Mr = 1.1 * {0} * {1} = {2}"},
    {"vr", "Expected Shear Resistance (Vr)", "مقاومت برشی مورد انتظار (Vr)", "kN", "(qu*Lcf)/2 + 2*Mr/Lcf",
     "Vr = ({0} * {1} * 0.001)/2 + 2 * {2} * 1000 / {1} = {3}"},
    {"cpr_manual", "Plastic Moment Amplification Factor (Cpr)", "ضریب تشدید لنگر پلاستیک (Cpr)", "Dimensionless", "Manual input",
     "Cpr = {0} (manual input)"},
    {"cpr_computed", "Plastic Moment Amplification Factor (Cpr)", "ضریب تشدید لنگر پلاستیک (Cpr)", "Dimensionless",
     "(Fy + Fu)/(2*Fy), constrained between 1.1 and 1.2", "Cpr = max(1.1, min(1.2, ({0} + {1})/(2 * {0}))) = {2}"},
    {"mp2", "Plastic Moment at Hinge (Mp2)", "لنگر پلاستیک در محل مفصل (Mp2)", "kN·m", nullptr, "Mp2 = {0} ({src})"},
    {"mp", "Plastic Moment (Mp)", "لنگر پلاستیک (Mp)", "kN·m", nullptr, "Mp = {0} ({src})"},
    {"mpb", "Base Plastic Moment (Mpb)", "لنگر پلاستیک پایه (Mpb)", "kN·m", "Mp2", "Mpb = {0}"},
    {"mpr_intermediate", "Amplified Plastic Moment (Mpr)", "لنگر پلاستیک تشدیدیافته (Mpr)", "kN·m", "Cpr*Ry*Mpb", "Mpr = {0} * {1} * {2} = {3}"},
    {"vecl_intermediate", "Earthquake Shear (VECL)", "برش زلزله (VECL)", "kN", "2*1.1*Ry*Mp2/Lh",
     "VECL = 2 * 1.1 * {0} * {1} * 1000 / {2} = {3}"},
    {"vpr", "Expected Shear Resistance (Vpr)", "مقاومت برشی مورد انتظار (Vpr)", "kN", "(qu*Lh)/2 + 2*Mpr/Lh + qu*Sh",
     "Vpr = ({0} * {1} * 0.001)/2 + 2 * {2} * 1000 / {1} + {0} * {3} * 0.001 = {4}"},
    {"mr_intermediate", "Expected Moment (Mr)", "لنگر مورد انتظار (Mr)", "kN·m", "Cpr*Ry*Mp + Vpr*Sh + (qu*Sh^2)/2",
     "Mr = {0} * {1} * {2} + {3} * {4} * 0.001 + ({5} * ({4} * 0.001)^2)/2 = {6}"},
    {"mpr_special", "Amplified Plastic Moment (Mpr)", "لنگر پلاستیک تشدیدیافته (Mpr)", "kN·m", "1.1*Ry*Mpb", "Mpr = 1.1 * {0} * {1} = {2}"},
    {"mhr", "Special Expected Moment (Mhr)", "لنگر مورد انتظار ویژه (Mhr)", "kN·m", "1.1*Ry*Mp", "Mhr = 1.1 * {0} * {1} = {2}"},
    {"vecl_special", "Earthquake Shear (VECL)", "برش زلزله (VECL)", "kN", "2*Mpr/Lh", "VECL = 2 * {0} * 1000 / {1} = {2}"},
    {"vhr", "Special Expected Shear Resistance (Vhr)", "مقاومت برشی مورد انتظار ویژه (Vhr)", "kN", "(qu*Lh)/2 + 2*Mhr/Lh + qu*Sh",
     "Vhr = ({0} * {1} * 0.001)/2 + 2 * {2} * 1000 / {1} + {0} * {3} * 0.001 = {4}"},
    {"mr_special", "Expected Moment (Mr)", "لنگر مورد انتظار (Mr)", "kN·m", "1.1*Ry*Mp", "Mr = 1.1 * {0} * {1} = {2}"},
};

// The window's words of a row (units, methods, notes, the section family)
// in `language`, from either language; formulas and symbols stay as they
// are. The export takes the language of the moment from the held cells.
QString words_in(const QString& language, QString text, const TextTable& texts)
{
    // The order matters because the replacements run one after another on the same text. From
    // Persian to English, the phrase in parentheses has to be tried before the bare one: otherwise
    // the inner words would match first and give "(Manual input)" instead of "(manual input)".
    // From English this cannot happen, since the match is case-sensitive.
    static const std::pair<const char*, const char*> words[] = {
        {"(calculated per asymmetric section)", "(محاسبه\u200cشده برای مقطع نامتقارن)"},
        {"Asymmetric I-Section calculation", "محاسبه مقطع I نامتقارن"},
        {", constrained between 1.1 and 1.2", "، محدود به بازه 1.1 تا 1.2"},
        {"Based on section type", "بر اساس نوع مقطع"},
        {"(manual input)", "(ورودی دستی)"},
        {"Manual input", "ورودی دستی"},
        {"User input", "ورودی کاربر"},
        {"Dimensionless", "بدون بعد"},
        {"(input)", "(ورودی)"},
        {"(calculated)", "(محاسبه\u200cشده)"},
    };
    // Any language other than "en" is treated as Persian. A text already in the wanted language
    // passes through unchanged, as the phrases searched for are those of the other language, so
    // calling this again on held cells does no harm.
    const bool persian = language != "en";
    for (const auto& [en, fa] : words) {
        const QString from = QString::fromUtf8(persian ? en : fa), to = QString::fromUtf8(persian ? fa : en);
        text.replace(from, to);
    }
    // The section family in parentheses after Ry.
    const QStringList en = texts.list("en", "section_type_items"), fa = texts.list("fa", "section_type_items");
    for (int i = 0; i < en.size() && i < fa.size(); ++i) {
        // The name is what stands before " (Ry=", or the whole item if that mark is absent: "Name
        // (Ry=1.2)" becomes "(Name)". Searching with the parentheses keeps a name from matching
        // inside a longer one, and it works because compute() writes the name in parentheses after
        // the Ry value.
        const QString e = "(" + en[i].section(" (Ry=", 0, 0) + ")", f = "(" + fa[i].section(" (Ry=", 0, 0) + ")";
        text.replace(persian ? e : f, persian ? f : e);
    }
    return text;
}

// A row name of either language in `language`.
QString row_name_in(const QString& language, const QString& name);

// Gives nullptr for an unknown key, which the caller has to handle. The comparison is by content,
// as one side is a std::string.
const RowText* row_text(const std::string& key)
{
    for (const RowText& r : kRows)
        if (key == r.key) return &r;
    return nullptr;
}

QString shortest(double v) { return QString::fromStdString(format_shortest(v)); }

// Ry has no entry in kRows, so its two names stand here, shared by compute() and row_name_in().
const char* const kRyName = "Yield Strength Amplification Factor (Ry)";
const char* const kRyNameFa = "ضریب افزایش تنش تسلیم (Ry)";

// Several keys share a name, such as the three VECL rows, and the first match is good enough
// because their Persian names agree too. Rows given the same English name must keep the same
// Persian one. A name found nowhere is returned as it is.
QString row_name_in(const QString& language, const QString& name)
{
    const bool persian = language != "en";
    if (name == kRyName || name == QString::fromUtf8(kRyNameFa)) return persian ? QString::fromUtf8(kRyNameFa) : kRyName;
    for (const RowText& r : kRows)
        if (name == r.param || name == QString::fromUtf8(r.param_fa))
            return persian ? QString::fromUtf8(r.param_fa) : QString(r.param);
    return name;
}

// The console line of a refusal: the rule's code and its numbers.
QString refusal_reason(const RuleError& e)
{
    QStringList values;
    // Values that are not finite are put in words, so num() receives finite numbers alone. An
    // error without values gives just its code.
    for (double v : e.values()) values << (std::isfinite(v) ? CalculatorWindow::num(v) : QString("not finite"));
    return QString::fromStdString(e.code()) + (values.isEmpty() ? QString() : ": " + values.join(", "));
}

}  // namespace

SeismicBeamCalculatorGUI::SeismicBeamCalculatorGUI() : CalculatorWindow(beam_config())
{
    add_texts(texts);
    // These conditions run again whenever visibility is worked out, long after the constructor has
    // returned. The rules below that combine them therefore capture with [=] and hold copies;
    // capturing by reference would leave them pointing at dead local variables.
    auto typed = [this] { return mode() == 0; };
    auto symmetric = [this] { return mode() == 1; };
    auto unequal = [this] { return mode() == 2; };
    auto ordinary = [this] { return frame() == 0; };
    auto hinged = [this] { return frame() == 1 || frame() == 2; };
    auto intermediate = [this] { return frame() == 1; };

    calc_mode = option("calc_mode").label("Calculation Mode:", "حالت محاسبه:").items_key("calc_mode_items");
    frame_type = option("frame_type").label("Frame Type:", "نوع قاب:").items_key("frame_type_items");
    section_type = option("section_type").label("Section Type:", "نوع مقطع:").items_key("section_type_items");
    auto edit_field = [this](const QString& name, const QString& en, const QString& fa, std::function<bool()> shown) {
        // The 0 is a starting text, not a usable default: positive() asks for a value above it, so
        // a field in use has to be filled in before calculating.
        return number(name).label(en, fa).starts("0").positive("input_error").visible_when(std::move(shown));
    };
    bf = edit_field("bf", "Flange Width (bf, mm):", "عرض بال (bf، mm):", symmetric);
    tf = edit_field("tf", "Flange Thickness (tf, mm):", "ضخامت بال (tf، mm):", symmetric);
    hw = edit_field("hw", "Web Height (hw, mm):", "ارتفاع جان (hw، mm):", symmetric);
    tw = edit_field("tw", "Web Thickness (tw, mm):", "ضخامت جان (tw، mm):", symmetric);
    bf_top = edit_field("bf_top", "Top Flange Width (bf_top, mm):", "عرض بال بالا (bf_top، mm):", unequal);
    bf_bot = edit_field("bf_bot", "Bottom Flange Width (bf_bot, mm):", "عرض بال پایین (bf_bot، mm):", unequal);
    tf_top = edit_field("tf_top", "Top Flange Thickness (tf_top, mm):", "ضخامت بال بالا (tf_top، mm):", unequal);
    tf_bot = edit_field("tf_bot", "Bottom Flange Thickness (tf_bot, mm):", "ضخامت بال پایین (tf_bot، mm):", unequal);
    hw_asym = edit_field("hw_asym", "Web Height (hw, mm):", "ارتفاع جان (hw، mm):", unequal);
    tw_asym = edit_field("tw_asym", "Web Thickness (tw, mm):", "ضخامت جان (tw، mm):", unequal);
    fy_i_section = edit_field("fy_i_section", "Yield Stress (Fy, MPa):", "تنش تسلیم (Fy، MPa):",
                              [this] { return mode() == 1 || mode() == 2; });
    mp1 = edit_field("mp1", "Plastic Moment at Connection (Mp1, kN·m):", "گشتاور پلاستیک در اتصال (Mp1، kN·m):",
                     [=] { return typed() && ordinary(); });
    mp2 = edit_field("mp2", "Plastic Moment at Hinge (Mp2, kN·m):", "گشتاور پلاستیک در لولا (Mp2، kN·m):",
                     [=] { return typed() && hinged(); });
    mp = edit_field("mp", "Plastic Moment (Mp, kN·m):", "گشتاور پلاستیک (Mp، kN·m):",
                    [=] { return typed() && hinged(); });
    // This yield stress serves the computed Cpr, whereas fy_i_section gives the plastic moment of
    // a section. With an intermediate frame, a section mode and Cpr not typed, both are shown, and
    // neither is copied to the other.
    fy = edit_field("fy", "Yield Stress (Fy, MPa):", "تنش تسلیم (Fy، MPa):",
                    [=] { return intermediate() && !is_checked(cpr_manual); });
    fu = edit_field("fu", "Ultimate Stress (Fu, MPa):", "تنش نهایی (Fu، MPa):",
                    [=] { return intermediate() && !is_checked(cpr_manual); });
    cpr = edit_field("cpr", "Plastic Moment Amplification Factor (Cpr):", "ضریب تقویت گشتاور پلاستیک (Cpr):",
                     [=] { return intermediate() && is_checked(cpr_manual); });
    lcf = edit_field("lcf", "Full Beam Length (Lcf, mm):", "طول کامل تیر (Lcf، mm):", ordinary);
    lh = edit_field("lh", "Beam Length (Lh, mm):", "طول تیر (Lh، mm):", hinged);
    sh = edit_field("sh", "Plastic Hinge Distance (Sh, mm):", "فاصله لولای پلاستیک (Sh، mm):", hinged);
    qu = edit_field("qu", "Ultimate Distributed Load (qu, kN/m):", "بار گسترده نهایی (qu، kN/m):",
                    [this] { return is_checked(qu_manual); });
    d_load = edit_field("d_load", "Dead Load (D_Load, kN/m):", "بار مرده (D_Load، kN/m):",
                        [this] { return !is_checked(qu_manual); });
    l_load = edit_field("l_load", "Live Load (L_Load, kN/m):", "بار زنده (L_Load، kN/m):",
                        [this] { return !is_checked(qu_manual); });
    s_load = edit_field("s_load", "Snow Load (S, kN/m):", "بار برف (S، kN/m):",
                        [this] { return !is_checked(qu_manual); });
    // The visibility rules above already refer to these two check boxes. They read the members
    // when they run, not when they are written, so assigning them here is early enough as long as
    // no rule runs before this point.
    cpr_manual = check("cpr_manual").label("Manually Enter Cpr", "ورود دستی Cpr").caption_on_box().visible_when(intermediate);
    qu_manual = check("qu_manual").label("Manually Enter qu", "ورود دستی qu").caption_on_box();
    build();
    {
        // The section family starts at the other rolled sections (Ry 1.2).
        const QSignalBlocker block(combo(section_type));
        // The blocker lasts until the closing brace, so the combo box takes this start value
        // without sending a change signal. It has to come after build(), which provides the
        // widget.
        combo(section_type)->setCurrentIndex(1);
    }
    connect(edit(cpr), &QLineEdit::textChanged, this, [this] { cpr_field_changed(); });
    update_calculate_button();
}

// Both clear_fields() and check_at_calculate() walk this list. A number field added to the window
// but not here would be left out of the reset and of the check for unreadable text.
std::vector<NumberField> SeismicBeamCalculatorGUI::all_fields() const
{
    return {bf, tf, hw, tw, bf_top, bf_bot, tf_top, tf_bot, hw_asym, tw_asym, fy_i_section, mp1, mp2, mp,
            fy, fu, cpr, lcf, lh, sh, qu, d_load, l_load, s_load};
}

void SeismicBeamCalculatorGUI::option_changed(const QString& name, int)
{
    // The section family changes no field; the check boxes change fields
    // but not the picture, which follows the frame class.
    if (name == "section_type") return;
    // Visibility comes first because a selector or check box has just changed which fields apply;
    // the button is updated last, on the new state.
    update_visibility();
    if (name == "calc_mode" || name == "frame_type") update_guide_image();
    update_calculate_button();
}

void SeismicBeamCalculatorGUI::cpr_field_changed()
{
    // The reminder appears while typing, on each change of the text, and does not stop a
    // calculation. It is limited to the case in which the typed Cpr is in use.
    if (is_checked(cpr_manual) && frame() == 1) warning_box(t("cpr_warning"));
}

QString SeismicBeamCalculatorGUI::picture_name() const
{
    static const QStringList pictures{"OMF.png", "IMF.png", "SMF.png"};
    // An index outside the list, such as the -1 of a combo box with nothing selected, falls back
    // to the first picture.
    return pictures.value(frame(), pictures.first());
}

void SeismicBeamCalculatorGUI::update_guide_image()
{
    if (!guide_image) return;
    const QString path = picture_path(picture_name());
    // A missing file is told apart from one that cannot be decoded: here the message names the
    // path, while the failure further down is known from the loader's status.
    if (!QFileInfo(path).isFile()) {
        guide_image->clear();
        error_box(fill(t("image_error"), embedded(t("image_error"), shown_path(path))));
        return;
    }
    // The loader gets empty texts and a callback that ignores its argument, so this function
    // reports a failure itself, in one box.
    GuidePictureTexts quiet;
    const PictureStatus status = show_guide_picture(guide_image, path, PictureLoader::Resampled,
                                                    QSize(kPictureWidth, kPictureHeight), quiet, [](const QString&) {});
    if (status != PictureStatus::Loaded) {
        guide_image->clear();
        guide_image->show();
        // The same text in both languages.
        error_box("خطا در لود تصویر: Invalid image file");
    }
}

void SeismicBeamCalculatorGUI::clear_fields()
{
    // The selectors are left alone, so the mode, frame class and section family stay as chosen
    // while the numbers and check boxes are reset.
    for (NumberField f : all_fields()) edit(f)->setText("0");
    check_box(cpr_manual)->setChecked(false);
    check_box(qu_manual)->setChecked(false);
    results_table->setRowCount(0);
    // The held result has to go together with the table rows: export_sheets() reads the held data,
    // not the widget, and would otherwise still export the cleared results.
    results_table_data = HeldResult{};
    update_visibility();
    update_guide_image();
    update_calculate_button();
}

void SeismicBeamCalculatorGUI::check_at_calculate(const Inputs& in) const
{
    // Every edit, shown or hidden, must read as a number (empty reads as 0).
    for (NumberField f : all_fields()) {
        const QString text = edit(f)->text();
        // A text such as "abc" left in bf is refused even when the moment is typed directly and bf
        // is hidden, while a text of spaces alone passes. The box gives the general input error;
        // the offending text goes to the log.
        if (!text.trimmed().isEmpty() && !read_number(text.toStdString())) {
            qWarning().noquote() << "ValueError in calculate_button_pushed: could not convert" << text << "to a number";
            throw Refusal::box_only(t("input_error"));
        }
    }
    // The rules declared with the fields are left to the base class and run after every text has
    // proved readable.
    CalculatorWindow::check_at_calculate(in);
}

std::vector<ResultRow> SeismicBeamCalculatorGUI::compute(const Inputs& in)
{
    // The mode is named from the English list whatever language is shown, because the core parses
    // this text. Rewording an English item therefore also changes what the parser receives.
    const QString mode_name = texts.item("en", "calc_mode_items", mode());
    const QString frame_name = calc::seismic::frame_type_name(frame());
    const QString section_name = calc::seismic::section_type_name(index(section_type));

    core::BeamDemandInput b;
    b.source = core::parse_plastic_moment_source(mode_name.toStdString());
    b.frame = core::parse_frame_type(frame_name.toStdString());
    b.section = core::parse_section_family(section_name.toStdString());
    // The values of all modes are handed over, hidden fields included; source, frame and the two
    // manual flags tell the core which of them apply. The braced lists here and below are filled
    // by position, so their order has to match the core structures.
    b.symmetric = {in[bf], in[tf], in[hw], in[tw]};
    b.unequal.bf_top = in[bf_top];
    b.unequal.tf_top = in[tf_top];
    b.unequal.bf_bot = in[bf_bot];
    b.unequal.tf_bot = in[tf_bot];
    b.unequal.hw = in[hw_asym];
    b.unequal.tw = in[tw_asym];
    b.Fy_section = in[fy_i_section];
    b.typed = {in[mp1], in[mp2], in[mp]};
    b.cpr = {in[cpr_manual], in[cpr], in[fy], in[fu]};
    b.Lcf = in[lcf];
    b.Lh = in[lh];
    b.Sh = in[sh];
    b.qu = {in[qu_manual], in[qu], in[d_load], in[l_load], in[s_load]};

    core::BeamDemandResult r;
    try {
        r = core::calculate_seismic(b);
    } catch (const RuleError& e) {
        qWarning().noquote() << "ValueError in calculate_button_pushed:" << refusal_reason(e);
        const QString key = "reason_" + QString::fromStdString(e.code());
        // The code invalid_zx, for example, looks up reason_invalid_zx and puts that text on a
        // second line. A code without a text in the current language adds nothing, so the general
        // message still appears.
        const QString reason = texts.has(language, key) ? "\n" + t(key) : QString();
        throw Refusal::box_only(t("input_error") + reason);
    }

    // Settles the wording of the plastic moment rows: a typed moment gives the method "User input"
    // and a relation ending in "(input)", a section gives "Fy*Zx/1000000" and "(calculated)".
    const bool typed_moment = b.source == core::PlasticMomentSource::Typed;
    std::vector<ResultRow> rows;
    for (const core::DemandRow& d : r.rows) {
        QString param, unit, method, symbolic;
        if (d.key == "ry") {
            param = tr2(kRyName, kRyNameFa);
            unit = "Dimensionless";
            method = "Based on section type";
            symbolic = "Ry = " + num(d.value) + " (" + section_name + ")";
        } else if (const RowText* rt = row_text(d.key)) {
            param = tr2(rt->param, rt->param_fa);
            unit = rt->unit;
            method = rt->method ? QString(rt->method) : (typed_moment ? QString("User input") : QString("Fy*Zx/1000000"));
            // The source word goes in first, so that fill_operands() meets numbered slots alone.
            symbolic = fill_operands(QString(rt->pattern).replace("{src}", typed_moment ? "input" : "calculated"),
                                     d.operands);
        } else {
            throw CalculationError(QString("no texts for the row %1").arg(QString::fromStdString(d.key)));
        }
        // The cells follow table_headers, and the sixth holds the value at full precision for the
        // export. Unit, method and relation are composed in English and translated here at the
        // end, which is why words_in() has to know each phrase used above.
        rows.push_back(plain_row({param, num(d.value), words_in(language, unit, texts),
                                  words_in(language, method, texts), words_in(language, symbolic, texts),
                                  shortest(d.value)}));
    }
    return rows;
}

std::vector<Sheet> SeismicBeamCalculatorGUI::export_sheets() const
{
    Sheet s;
    s.name = config.sheet_name;
    s.headers = tl("table_headers");
    // Columns count from 0 in the exported sheet, so this marks Value, the second one, as numeric.
    s.number_columns = {1};
    for (const ResultRow& r : results_table_data.rows) {
        const QStringList& c = r.cells;
        // The value comes from the full-precision cell, not from the rounded one on screen. The
        // other cells are translated again because the language may have changed since the
        // calculation. value() gives an empty string for a missing cell, so a short row cannot
        // read out of range.
        s.rows.push_back({row_name_in(language, c.value(0)), c.value(kFullValueCell), words_in(language, c.value(2), texts),
                          words_in(language, c.value(3), texts), words_in(language, c.value(4), texts)});
    }
    return {s};
}

}  // namespace kelvaron::calc::seismic::moment_frame10_3_3::seismic_beam_calculator

// The folder is the same string as folder_path in beam_config(); keep the two equal when moving
// the window.
KELVARON_REGISTER_WINDOW("SeismicChapter/Moment Frame10-3-3", "SeismicBeamCalculator", "SeismicBeamCalculatorGUI",
                         kelvaron::calc::seismic::moment_frame10_3_3::seismic_beam_calculator::SeismicBeamCalculatorGUI)
