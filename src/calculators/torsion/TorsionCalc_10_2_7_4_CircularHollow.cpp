#include "calculators/torsion/TorsionCalc_10_2_7_4_CircularHollow.h"

#include <QLineEdit>

#include "calculators/torsion/torsion_texts.h"
#include "core/torsion/hollow_torsion.h"
#include "framework/registry.h"

namespace kelvaron::calc::torsion::circular_hollow {

using namespace kelvaron::ui;
namespace core = ::kelvaron::torsion;

namespace {

const QStringList kUnits{"mm³", "MPa"};

WindowConfig circular_config()
{
    WindowConfig c;
    c.folder_path = "Torsion";
    c.language_items = LanguageItems::EnglishFarsi;
    // The selector lists the current language first and is refilled at a switch.
    c.language_switch = LanguageSwitch::Refilling;
    c.flow = Flow::NoExport;
    // Both pictures whatever the inputs, stretched into fixed frames; a
    // missing or unreadable file: a box, and that frame hidden.
    c.loader = PictureLoader::Reporting;
    c.layout.picture_frame = QSize(350, 225);
    c.layout.picture_frames = 2;
    c.layout.column_widths = {180, 80, 50};
    c.layout.table_width = 650;
    // Inputs, pictures and a 650-pixel table fit a 1366-pixel screen.
    c.layout.spacing = Spacing::Compact;
    return c;
}

}  // namespace

TorsionCalcGUI::TorsionCalcGUI() : CalculatorWindow(circular_config())
{
    add_torsion_texts(texts);
    texts.add("window_title", "Torsion Calculator (Section 10-2-7-4 - Circular Hollow)",
              "محاسبه پیچش اسمی (بخش 10-2-7-4 - مقطع دایره\u200cای توخالی)");
    texts.add("param_names", QStringList{"Torsion Constant (C)", "Critical Stress (Fcr)"},
              QStringList{"ثابت پیچش (C)", "تنش بحرانی (Fcr)"});
    texts.add("error_invalid_input", "All inputs must be positive numbers!", "ورودی\u200cها باید اعداد مثبت باشند!");
    texts.add("error_thickness_D", "Wall thickness must be less than D/2!", "ضخامت دیواره باید کمتر از D/2 باشد!");
    texts.add("error_value", "Please enter valid numeric values!", "لطفاً مقادیر عددی معتبر وارد کنید!");
    // A picture that cannot be read: the same words in both languages.
    texts.add("error_image", "Error loading image: {}", "خطا در بارگذاری تصویر: {}");
    texts.add("error_image_not_found", "Image not found at path {}.", "تصویر در مسیر {} یافت نشد.");

    D = number("D").label("Outer Diameter D (mm):", "قطر خارجی D (mm):").positive("error_invalid_input");
    wall = number("t").label(kThicknessLabel.en, kThicknessLabel.fa).positive("error_invalid_input");
    L = number("L").label(kLengthLabel.en, kLengthLabel.fa).positive("error_invalid_input");
    E = number("E").label(kELabel.en, kELabel.fa).starts(kDefaultE).positive("error_invalid_input");
    Fy = number("Fy").label(kFyLabel.en, kFyLabel.fa).starts(kDefaultFy).positive("error_invalid_input");
    build();
    show_placeholder_rows();
}

QString TorsionCalcGUI::frame_picture_name(int frame) const { return frame == 0 ? kRoundPicture : kRectPicture; }

bool TorsionCalcGUI::inputs_valid(const Inputs& in) const
{
    return CalculatorWindow::inputs_valid(in) && in[wall] < in[D] / 2.0;
}

void TorsionCalcGUI::check_at_calculate(const Inputs& in) const
{
    for (const NumberField f : {D, wall, L, E, Fy})
        if (!in.readable(f) || edit(f)->text().trimmed().isEmpty()) throw Refusal(t("error_value"), t("error_value"));
    for (const NumberField f : {D, wall, L, E, Fy})
        if (!(in[f] > 0.0)) throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    if (in[wall] >= in[D] / 2.0) throw Refusal(t("error_thickness_D"), t("error_thickness_D"));
}

std::vector<ResultRow> TorsionCalcGUI::compute(const Inputs& in)
{
    core::RoundTorsionResult r;
    try {
        r = core::round_hollow_torsion({in[D], in[wall], in[L], in[E], in[Fy]});
    } catch (const std::exception&) {
        // Any other failure is reported as a value that is not a number.
        throw Refusal(t("error_value"), t("error_value"));
    }
    return {
        result("param_names", 0, quantity(r.C), QString(kUnits[0])),
        result("param_names", 1, quantity(r.Fcr), QString(kUnits[1])),
    };
}

void TorsionCalcGUI::language_texts_applied()
{
    // A switch shows the placeholder rows of the new language and loads the
    // pictures again.
    results_table_data = HeldResult{};
    show_placeholder_rows();
    update_guide_image();
}

void TorsionCalcGUI::show_placeholder_rows() { show_rows(placeholder_rows(tl("param_names"), kUnits)); }

}  // namespace kelvaron::calc::torsion::circular_hollow

KELVARON_REGISTER_WINDOW("Torsion", "TorsionCalc_10_2_7_4_CircularHollow", "TorsionCalcGUI",
                         kelvaron::calc::torsion::circular_hollow::TorsionCalcGUI)
