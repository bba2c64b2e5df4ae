/*
 * Computes the block shear strength of a bolted plate and lists each intermediate value beside the
 * expression it comes from, with the numbers filled in. The fields are tested by inputs_valid()
 * and check_at_calculate(); compute() then reads the diameter list once more, more strictly, and
 * passes everything to core::block_shear_strength. Errors from there are turned into messages in
 * the window's language. The expressions are only text built next to the results, so a change of
 * formula in the core has to be repeated in them.
 */
#include "calculators/bolted/shear_qalebi/BlockShearCalculator.h"

#include <QLineEdit>

#include "core/bolted/block_shear.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/registry.h"

namespace kelvaron::calc::bolted::shear_qalebi::block_shear_gui {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;

namespace {

WindowConfig block_shear_config()
{
    WindowConfig c;
    c.folder_path = "Connection/Bolt/Shear -Qalebi";
    c.language_items = LanguageItems::PersianEnglish;
    c.geometry = QRect(100, 100, 1200, 600);
    c.ending = WindowEnding::ShowNormal;
    c.flow = Flow::HeldTable;
    c.default_file_name = "BlockShearResults.xlsx";
    c.sheet_name = "BlockShearResults";
    c.save.title_en = "Save Results";
    c.save.title_fa = "ذخیره نتایج";
    c.options_reset_on_switch = true;
    c.layout.frame = Frame::ThreePanels;
    // Least widths 350, 350 and a 650-pixel table, rows of 40 pixels, would
    // not fit a 1366 x 768 screen: the inputs scroll, the table fills the
    // rest of the page and the expression column fits its texts.
    c.layout.spacing = Spacing::Compact;
    c.layout.panel_stretch = {0, 0, 1};
    c.layout.scroll_left_panel = true;
    c.layout.fit_left_panel_width = true;
    c.layout.label_column_width = 200;
    c.layout.field_column_width = 120;
    c.layout.field_max_width = 140;
    c.layout.row_height = 34;
    // The eleven inputs take grid rows 0 to 10, which puts the buttons on row 11 and makes twelve
    // rows to size. Another input shifts both numbers.
    c.layout.sized_rows = 12;
    c.layout.buttons = ButtonPlacement::GridRow;
    c.layout.button_row = 11;
    c.layout.picture_frame = QSize(350, 450);
    c.layout.column_widths = {200, 100, 250};
    c.layout.table_width = 0;
    // One row for each entry of param_names, so the empty table already has its final length.
    c.layout.initial_rows = 10;
    c.layout.fit_columns = {2};
    return c;
}

void add_texts(TextTable& t)
{
    t.add("window_title", "Block Shear Strength Calculator", "محاسبه مقاومت برش بلوکی");
    t.add("tab_inputs", "Inputs", "ورودی\u200cها");
    t.add("results_label", "Results:", "نتایج:");
    t.add("table_headers", QStringList{"Parameter", "Value", "Expression"},
          QStringList{"پارامتر", "مقدار", "رابطه"});
    // compute() refers to these names by index 0 to 9, so their order must match its rows in both
    // languages.
    t.add("param_names",
          QStringList{"Gross Shear Area (Agv)", "Net Shear Area (Anv)", "Net Tension Area (Ant)",
                      "Shear Component (kN)", "Tension Component (kN)", "Shear Limit (kN)",
                      "Nominal Strength (Rn, kN)", "Design Strength (\u03a6Rn, kN)", "Applied Force (Tu, kN)",
                      "Status"},
          QStringList{"سطح مقطع ناخالص برشی (Agv)", "سطح مقطع خالص برشی (Anv)", "سطح مقطع خالص کششی (Ant)",
                      "جزء برشی (kN)", "جزء کششی (kN)", "حد برشی (kN)", "مقاومت اسمی (Rn, kN)",
                      "مقاومت طراحی (\u03a6Rn, kN)", "نیروی اعمالی (Tu, kN)", "وضعیت"});
    // The position counts, not the text: compute() takes index 0 as uniform and anything else as
    // non-uniform.
    t.add("ubs_options", QStringList{"Uniform (1.0)", "Non-uniform (0.5)"},
          QStringList{"یکنواخت (1.0)", "غیر یکنواخت (0.5)"});
    t.add("error_invalid_input",
          "Please enter valid numerical inputs. Number of bolts must be positive integers.",
          "لطفاً مقادیر عددی معتبر وارد کنید. تعداد پیچ\u200cها باید عدد صحیح مثبت باشد.");
    t.add("error_diameter_item",
          "Every item of the bolt diameter list must be a number (an empty item between or after "
          "commas is not).",
          "هر مورد فهرست قطر پیچ\u200cها باید عدد باشد (مورد خالی بین یا پس از کاما عدد نیست).");
    // This key and the next are "error_" followed by the core's rule code, which is how compute()
    // finds them. The first place takes the length used up by the holes, the second the length of
    // the plane.
    t.add("error_holes_exceed_shear_plane",
          "The holes do not fit the shear plane's length: (n - 0.5) * D = {} mm is not less than a = {} mm.",
          "سوراخ‌ها در طول صفحه برش جا نمی‌شوند: (n - 0.5) * D = {} mm کمتر از a = {} mm نیست.");
    t.add("error_holes_exceed_tension_plane",
          "The holes do not fit the tension plane's length: the holes across take {} mm, not less than b = {} mm.",
          "سوراخ‌ها در طول صفحه کشش جا نمی‌شوند: سوراخ‌های عرضی {} mm می‌گیرند که کمتر از b = {} mm نیست.");
    t.add("error_not_finite", "The inputs are too large to give a finite strength.",
          "ورودی\u200cها بزرگ\u200cتر از آن\u200cاند که مقاومتی متناهی بدهند.");
    t.add("status_safe", "Safe", "ایمن");
    t.add("status_unsafe", "Unsafe", "ناایمن");
}

// Bolt counts are held as doubles but are whole, so they are written without decimals.
QString n0(double v) { return CalculatorWindow::num(v, 0); }

}  // namespace

BlockShearCalculator::BlockShearCalculator() : CalculatorWindow(block_shear_config())
{
    add_texts(texts);
    // The same test is repeated in check_at_calculate(), so the field's rule and the one at the
    // press cannot drift apart.
    const auto whole_bolts = [](double v) { return core::valid_bolt_count(v); };
    tw = number("tw").label("Plate Thickness (tw, mm):", "ضخامت صفحه (tw, mm):");
    a = number("a").label("Length Parallel to Force (a, mm):", "طول موازی با نیرو (a, mm):");
    b = number("b").label("Length Perpendicular to Force (b, mm):", "طول عمود بر نیرو (b, mm):");
    fy = number("fy").label("Yield Strength (Fy, MPa):", "تنش تسلیم (Fy, MPa):");
    fu = number("fu").label("Ultimate Strength (Fu, MPa):", "تنش نهایی (Fu, MPa):");
    tu = number("tu").label("Applied Shear Force (Tu, kN):", "نیروی برشی اعمالی (Tu, kN):");
    // A list of numbers: the window reads its text itself (never as one number).
    // A list of diameters, read by the window itself.
    d = text_field("d")
            .label("Bolt Diameters (D, mm, comma-separated):", "قطر پیچ\u200cها (D, mm, جدا شده با کاما):")
            .editable();
    n = number("n").label("Num. Bolts Parallel to Force (n):", "تعداد پیچ\u200cها موازی با نیرو (n):")
            .accepts(whole_bolts);
    n_prim = number("n_prim")
                 .label("Num. Bolts Perpendicular to Force (n'):", "تعداد پیچ\u200cها عمود بر نیرو (n'):")
                 .accepts(whole_bolts);
    ubs = option("ubs").label("Stress Distribution (Ubs):", "توزیع تنش (Ubs):").items_key("ubs_options");
    two_planes = check("case")
                     .label("Use Case 2 (Double Shear)", "استفاده از حالت ۲ (برش دوگانه)")
                     .caption_on_box();
    build();
}

// Reads the comma-separated list, giving nothing as soon as one item is no number. With
// skip_blank, "20, ,22" gives 20 and 22; without it the blank item makes the whole list
// unreadable. A trailing comma counts as a blank item, because split() keeps empty parts.
std::optional<std::vector<double>> BlockShearCalculator::diameters(bool skip_blank) const
{
    std::vector<double> out;
    const QString text = edit(d)->text();
    for (const QString& item : text.split(',')) {
        if (skip_blank && item.trimmed().isEmpty()) continue;
        const auto v = read_number(item.toStdString());
        if (!v) return std::nullopt;
        out.push_back(*v);
    }
    return out;
}

bool BlockShearCalculator::inputs_valid(const Inputs& in) const
{
    if (!CalculatorWindow::inputs_valid(in)) return false;
    // Needed because a blank text, with blanks skipped, would yield an empty list and not a
    // failure.
    if (edit(d)->text().trimmed().isEmpty()) return false;
    // Blank items are passed over here; compute() refuses them with a message of their own.
    const auto list = diameters(true);
    if (!list) return false;
    for (double v : *list)
        if (!(v > 0.0)) return false;
    return true;
}

// Adds to the base's test that the six quantities are above 0 and both bolt counts valid. The
// diameters are not covered here; inputs_valid() tests their sign.
void BlockShearCalculator::check_at_calculate(const Inputs& in) const
{
    CalculatorWindow::check_at_calculate(in);
    for (double v : {in[tw], in[a], in[b], in[fy], in[fu], in[tu]}) {
        // The negated form also refuses a NaN.
        if (!(v > 0.0)) throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    }
    if (!core::valid_bolt_count(in[n]) || !core::valid_bolt_count(in[n_prim]))
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
}

std::vector<ResultRow> BlockShearCalculator::compute(const Inputs& in)
{
    // Strict reading: a blank item between or after commas stops the calculation instead of being
    // ignored.
    const auto list = diameters(false);
    if (!list) throw CalculationError(t("error_diameter_item"));

    core::BlockShearInput input;
    input.tw = in[tw];
    input.a = in[a];
    input.b = in[b];
    input.fy = in[fy];
    input.fu = in[fu];
    input.tu = in[tu];
    input.diameters = *list;
    input.n = in[n];
    input.n_across = in[n_prim];
    input.stress = in[ubs] == 0 ? core::TensionStress::Uniform : core::TensionStress::NonUniform;
    input.planes = in[two_planes] ? core::BlockShearPlanes::Two : core::BlockShearPlanes::One;

    core::BlockShearResult r;
    try {
        r = core::block_shear_strength(input);
    } catch (const RuleError& e) {
        // Holes that take the whole shear or tension plane: no block to
        // tear out, said with the lengths that do not fit.
        if (e.code() == "holes_exceed_shear_plane" || e.code() == "holes_exceed_tension_plane") {
            // The two values are placed in order, the inner fill taking the first {} and the outer
            // the next. For n = 3, D = 22 and a = 50 the holes need 2.5 * 22 = 55 mm, which is not
            // less than 50.
            const auto& v = e.values();
            const QString text = fill(fill(t("error_" + QString::fromStdString(e.code())), num(v.at(0))), num(v.at(1)));
            throw Refusal(text, text);
        }
        // Inputs out of range.
        throw Refusal(t("error_invalid_input"), t("error_invalid_input"));
    } catch (const NonFiniteValue&) {
        // Positive inputs can still overflow to a value that is not finite; that gets its own
        // message, since no single field is wrong.
        throw CalculationError(t("error_not_finite"));
    }

    const bool two = input.planes == core::BlockShearPlanes::Two;
    // D is the one diameter the core returns for the whole list, so the expressions show a single
    // number however many were typed.
    const QString TW = num(input.tw), A = num(input.a), B = num(input.b), D = num(r.d);
    const QString e_agv = two ? "2 * " + A + " * " + TW : A + " * " + TW;
    // The shear plane ends at the centre of its last hole, so that hole counts half. With a = 200,
    // n = 3, D = 22 and tw = 10 this is (200 - 2.5 * 22) * 10 = 1450 mm², and two planes double it
    // to 2900.
    const QString net_shear = "(" + A + " - (" + n0(input.n) + " - 0.5) * " + D + ") * " + TW;
    const QString e_anv = two ? "2 * " + net_shear : net_shear;
    QString e_ant;
    // With one shear plane the tension plane also ends at a hole's centre: b = 100, n' = 2, D = 22
    // and tw = 10 give (100 - 1.5 * 22) * 10 = 670 mm².
    if (!two) {
        e_ant = "(" + B + " - (" + n0(input.n_across) + " - 0.5) * " + D + ") * " + TW;
    } else if (input.n_across <= 2.0) {
        // Between two shear planes half a hole is lost at each end, one hole in all. For n' = 2
        // the general form below deducts the same, but for n' = 1 it would deduct nothing.
        e_ant = "(" + B + " - " + D + ") * " + TW;
    } else {
        e_ant = "(" + B + " - (" + n0(input.n_across) + " - 1) * " + D + ") * " + TW;
    }
    // MPa times mm² gives N, hence the division by 1000 to reach kN: 0.6 * 400 * 1450 / 1000 =
    // 348.
    const QString e_shear = "0.6 * " + num(input.fu) + " * " + num(r.anv) + " / 1000";
    const QString e_tension = num(r.ubs) + " * " + num(input.fu) + " * " + num(r.ant) + " / 1000";
    const QString e_yield = "0.6 * " + num(input.fy) + " * " + num(r.agv) + " / 1000";
    // The tension part stands in both sums, so the lesser of shear rupture and shear yield
    // decides. With 348 and 288 kN in shear and 268 kN in tension, Rn is 288 + 268 = 556 kN.
    const QString e_rn = "min((" + e_shear + ") + (" + e_tension + "), (" + e_yield + ") + (" + e_tension + "))";
    const QString e_design = num(core::kPhiBlockShear) + " * " + num(r.rn);

    // The values come from the core's result and only the second text of each row is built here.
    // The applied force has no formula and repeats its number.
    return {row("param_names", 0, {num(r.agv), e_agv}),
            row("param_names", 1, {num(r.anv), e_anv}),
            row("param_names", 2, {num(r.ant), e_ant}),
            row("param_names", 3, {num(r.shear_rupture), e_shear}),
            row("param_names", 4, {num(r.tension_rupture), e_tension}),
            row("param_names", 5, {num(r.shear_yield), e_yield}),
            row("param_names", 6, {num(r.rn), e_rn}),
            row("param_names", 7, {num(r.design), e_design}),
            row("param_names", 8, {num(input.tu), num(input.tu)}),
            row("param_names", 9, {t(r.safe ? "status_safe" : "status_unsafe"), ""})};
}

// Follows the check box itself and not the last result, so it names the picture for the case now
// chosen even before a calculation.
QString BlockShearCalculator::picture_name() const
{
    return is_checked(two_planes) ? "Qalebi2.png" : "Qalebi1.png";
}

}  // namespace kelvaron::calc::bolted::shear_qalebi::block_shear_gui

// The folder text is the same as folder_path in block_shear_config(); change the two together.
KELVARON_REGISTER_WINDOW("Connection/Bolt/Shear -Qalebi", "BlockShearGUI", "BlockShearCalculator",
                         kelvaron::calc::bolted::shear_qalebi::block_shear_gui::BlockShearCalculator)
