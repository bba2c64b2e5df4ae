/*
 * Computes C, Fcr and Tn of a hollow section, with the section selector deciding which fields
 * count and which core function runs. round() reads that selector on each call, so the visibility
 * of L and B, the checks and the choice of function follow one state. At a calculation,
 * check_at_calculate refuses unreadable texts, values that are not positive and walls too thick
 * for the sides; compute then passes the numbers on and returns three rows. When the section or
 * the language changes, the field that drops out is emptied after the base class has done its
 * part.
 */
#include "calculators/torsion/TorsionCalc_Sections.h"

#include <QLineEdit>

#include "calculators/torsion/torsion_texts.h"
#include "core/common/rule_error.h"
#include "core/torsion/hollow_torsion.h"
#include "framework/registry.h"

namespace kelvaron::calc::torsion::sections {

using namespace kelvaron::ui;
namespace core = ::kelvaron::torsion;

namespace {

// Same order as param_names: the placeholder rows and compute both pair name i with unit i, so a
// new result needs an entry in each list.
const QStringList kUnits{"mm³", "MPa", "kN.m"};
const QSize kPictureFrame{350, 250};

WindowConfig sections_config()
{
    WindowConfig c;
    c.folder_path = "Torsion";
    c.language_items = LanguageItems::EnglishFarsi;  // "فارسی", "English", never refilled
    c.flow = Flow::NoExport;
    c.loader = PictureLoader::FittedTextInFrame;
    c.loader_size = kPictureFrame;
    c.layout.picture_frame = kPictureFrame;
    c.layout.picture_frames = 2;
    c.layout.column_widths = {180, 80, 50};
    // The three columns above take 180 + 80 + 50 = 310 of these 350 pixels.
    c.layout.table_width = 350;
    // Inputs, two 350-pixel pictures and the table fit a 1366-pixel screen
    // with the narrow margins; the hidden field takes no room.
    c.layout.spacing = Spacing::Compact;
    c.layout.panel_stretch = {0, 0, 1};
    c.layout.selector_fits_content = true;
    c.layout.compact_row_height = 40;
    // A switch of language puts the section back on "Circular Hollow".
    c.options_reset_on_switch = true;
    c.validate_at_construction = true;
    return c;
}

}  // namespace

TorsionCalcGUI::TorsionCalcGUI() : CalculatorWindow(sections_config())
{
    add_torsion_texts(texts);
    texts.add("window_title", "Torsion Calculator (Section 10-2-7-4 - Sections)",
              "محاسبه پیچش اسمی (بخش 10-2-7-4 - مقاطع)");
    texts.add("param_names",
              QStringList{"Torsion Constant (C)", "Critical Stress (Fcr)", "Nominal Torsion Strength (Tn)"},
              QStringList{"ثابت پیچش (C)", "تنش بحرانی (Fcr)", "مقاومت پیچشی اسمی (Tn)"});
    texts.add("error_invalid_input", "Inputs must be positive numbers!", "ورودی\u200cها باید اعداد مثبت باشند!");
    texts.add("error_thickness_D", "Wall thickness must be less than D/2 or H/2!",
              "ضخامت دیواره باید کمتر از D/2 یا H/2 باشد!");
    texts.add("error_thickness_B", "Wall thickness must be less than B/2!", "ضخامت دیواره باید کمتر از B/2 باشد!");
    texts.add("error_ht_ratio", "h/t ratio must not exceed 200!", "نسبت h/t نباید از 200 بیشتر باشد!");
    // A wall so thick against its sides that the corner term outweighs the
    // hollow gives no torsional constant.
    texts.add("error_torsion_constant", "Torsion constant C must be positive: the wall is too thick for the sides!",
              "ثابت پیچش C باید مثبت باشد: ضخامت دیواره برای ابعاد مقطع زیاد است!");
    texts.add("image_not_found_text", "Image not found or error loading image.",
              "تصویر یافت نشد یا خطا در بارگذاری تصویر.");

    // Neither of these two conditions is tested by inputs_valid or check_at_calculate; the entries
    // tie their names to the texts shown for them.
    refuse("wall_slenderness_above_limit", RefusalShows::BoxAndRow, "error_ht_ratio");
    refuse("torsion_constant_not_positive", RefusalShows::BoxAndRow, "error_torsion_constant");
    build_guarded([this] {
        // Assigned before the fields with visible_when, because their conditions call round(),
        // which reads this handle. The order of the items matters too: round() expects index 0 and
        // compute expects index 1 for the HSS.
        section_type = option("section_type")
                           .label("Section Type:", "نوع مقطع:")
                           .items({"Circular Hollow", "Rectangular HSS", "Box Section"},
                                  {"دایره\u200cای توخالی", "HSS مستطیلی", "مقطع جعبه\u200cای"});
        D_or_H = number("D_or_H")
                     .label("Outer Diameter D or Larger Side H (mm):", "قطر خارجی D یا ضلع بزرگ\u200cتر H (mm):")
                     .positive("error_invalid_input");
        wall = number("t").label(kThicknessLabel.en, kThicknessLabel.fa).positive("error_invalid_input");
        L = number("L")
                .label(kLengthLabel.en, kLengthLabel.fa)
                .positive("error_invalid_input")
                .visible_when([this] { return round(); });
        B = number("B")
                .label("Smaller Side B (mm):", "ضلع کوچک\u200cتر B (mm):")
                .positive("error_invalid_input")
                .visible_when([this] { return !round(); });
        E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive("error_invalid_input");
        Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive("error_invalid_input");
    });
    show_rows(placeholder_rows(tl("param_names"), kUnits));
}

// Depends on the frame alone, so both pictures stay the same whichever section is chosen.
QString TorsionCalcGUI::frame_picture_name(int frame) const { return frame == 0 ? kRoundPicture : kRectPicture; }

bool TorsionCalcGUI::inputs_valid(const Inputs& in) const
{
    // The base check comes first, and B is compared only for the rectangular sections, since for
    // the round one it is hidden and emptied.
    if (!CalculatorWindow::inputs_valid(in)) return false;
    if (!(in[wall] < in[D_or_H] / 2.0)) return false;
    return round() || in[wall] < in[B] / 2.0;
}

void TorsionCalcGUI::check_at_calculate(const Inputs& in) const
{
    // Only the five fields that apply are read; the hidden one is empty and would fail the check
    // for blank text. The readability of all five is settled before any sign or size, so a blank
    // Fy is reported ahead of a negative t.
    const std::vector<NumberField> read =
        round() ? std::vector<NumberField>{D_or_H, wall, L, E, Fy} : std::vector<NumberField>{D_or_H, wall, B, E, Fy};
    // A text that is no number: the English words in both languages.
    for (const NumberField f : read)
        if (!in.readable(f) || edit(f)->text().trimmed().isEmpty())
            throw CalculationError("Please enter valid numeric values!");
    // Written as a negated "greater than" so that NaN is refused along with zero and negative
    // numbers.
    for (const NumberField f : read)
        if (!(in[f] > 0.0)) throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    // The limit itself is refused: with D = 100, t = 50 fails and 49.9 passes. A box with H = 200
    // and B = 80 and a wall of 45 passes here (45 < 100) but fails the next test (45 >= 40).
    if (in[wall] >= in[D_or_H] / 2.0) throw Refusal(t("error_thickness_D"), t("error_thickness_D"));
    if (!round() && in[wall] >= in[B] / 2.0) throw Refusal(t("error_thickness_B"), t("error_thickness_B"));
}

std::vector<ResultRow> TorsionCalcGUI::compute(const Inputs& in)
{
    double C = 0, Fcr = 0, Tn = 0;
    if (round()) {
        const core::RoundTorsionResult r = core::round_hollow_torsion({in[D_or_H], in[wall], in[L], in[E], in[Fy]});
        C = r.C, Fcr = r.Fcr, Tn = r.Tn;
    } else {
        // Index 0 went to the round branch, so 1 is the HSS and the remaining entry, 2, is the
        // box.
        const core::TorsionSection section =
            index(section_type) == 1 ? core::TorsionSection::RectangularHss : core::TorsionSection::Box;
        const core::RectTorsionResult r =
            core::rect_hollow_torsion({section, in[D_or_H], in[B], in[wall], in[E], in[Fy]});
        C = r.C, Fcr = r.Fcr, Tn = r.Tn;
    }
    return {
        result("param_names", 0, quantity(C), QString(kUnits[0])),
        result("param_names", 1, quantity(Fcr), QString(kUnits[1])),
        result("param_names", 2, quantity(Tn), QString(kUnits[2])),
    };
}

void TorsionCalcGUI::clear_hidden_field()
{
    // Picks the field opposite to the visible one, so the selector must already hold the new
    // section when this runs. A field that is already empty is left untouched.
    QLineEdit* hidden = edit(round() ? B : L);
    if (!hidden->text().isEmpty()) hidden->clear();
}

void TorsionCalcGUI::option_changed(const QString& name, int index)
{
    CalculatorWindow::option_changed(name, index);
    clear_hidden_field();
}

void TorsionCalcGUI::change_language(int index)
{
    // The base call has to come first. With "Box Section" chosen, round() would still be false
    // before it, and L would be emptied instead of B.
    CalculatorWindow::change_language(index);
    // Back on "Circular Hollow": L shown, B hidden and emptied.
    clear_hidden_field();
}

}  // namespace kelvaron::calc::torsion::sections

// The torsion menu opens this window by the same three strings, so a change here must be made
// there as well.
KELVARON_REGISTER_WINDOW("Torsion", "TorsionCalc_Sections", "TorsionCalcGUI",
                         kelvaron::calc::torsion::sections::TorsionCalcGUI)
