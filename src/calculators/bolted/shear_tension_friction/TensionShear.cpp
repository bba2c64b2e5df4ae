/*
 * Runs a bilingual window that checks a group of pretensioned bolts for slip when tension reduces
 * their clamping. compute() reads the connection's fields with defaults for empty ones, refuses
 * bad input, gets the spacing rows from the shared check, turns the edited bolts into core records
 * and runs the slip check on them. The spacing rows are returned, while the slip rows, the summary
 * and the critical bolt's number go into the shared group result. The editor, its field
 * declarations and the handling of the result come from the base window.
 */
#include "calculators/bolted/shear_tension_friction/TensionShear.h"

#include <cmath>

#include "core/bolted/group_spacing.h"
#include "core/bolted/slip_tension.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"
#include "framework/registry.h"

namespace kelvaron::calc::bolted::shear_tension_friction::tension_shear {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;
using bolted::bolt_group::BoltGroupWindow;
using bolted::bolt_group::ExportVariant;
using bolted::bolt_group::GroupVariant;
using bolted::bolt_group::add_group_texts;
using bolted::bolt_group::group_window_config;

namespace {

// Used by compute() for a field left empty. The forces repeat the starting texts set in the
// constructor (50, 20, 20), so the two places have to be changed together.
constexpr double kDefaultWidth = 100.0, kDefaultHeight = 80.0, kDefaultThickness = 10.0;
constexpr double kDefaultTu = 50.0, kDefaultVx = 20.0, kDefaultVy = 20.0, kDefaultPlanes = 1.0;
constexpr double kMostSlipPlanes = 1e6;

void add_texts(TextTable& t)
{
    add_group_texts(t);
    t.add("window_title", "Slip-Critical Connection Analysis", "تحلیل اتصال لغزش بحرانی");
    t.add("save_excel_button", "Export to Excel", "ذخیره در اکسل");
    // Five columns, in the order of the cells built in compute(); the last one stays empty unless
    // the bolt has separated.
    t.add("table_headers_pn", QStringList{"Bolt", "ΦRnv (kN)", "Vu (kN)", "Status", "Calculation Details"},
          QStringList{"پیچ", "ΦRnv (kN)", "Vu (kN)", "وضعیت", "جزئیات محاسبه"});
    t.add("result_label_text", "Click Calculate to compute bolt resistances and check spacings.",
          "برای محاسبه مقاومت پیچ\u200cها و بررسی فاصله\u200cها، روی محاسبه کلیک کنید.");
    t.add("error_no_data", "Perform calculations using the Calculate button first!",
          "ابتدا محاسبات را با دکمه محاسبه انجام دهید!");
    t.add("separated", "ksc = {} ≤ 0: the tension share reaches Du·Tb, the joint separates and no slip resistance is left",
          "ksc = {} ≤ 0: سهم کشش به Du·Tb می\u200cرسد، اتصال باز می\u200cشود و مقاومت لغزشی باقی نمی\u200cماند");
    t.add("error_slip_not_finite", "The bolt forces overflow: check the diameters and forces.",
          "نیروهای پیچ از حد عددی فراتر می\u200cروند: قطرها و نیروها را بررسی کنید.");
    t.add("error_pretension_not_finite", "The pretension of a bolt overflows: check the custom diameters.",
          "پیش\u200cتنیدگی یک پیچ از حد عددی فراتر می\u200cرود: قطرهای دلخواه را بررسی کنید.");
}

QString shown(double v) { return CalculatorWindow::num(v); }

// Turns an editor record, whose choices are list positions, into the core's enums. The order of
// the option lists is thus part of the meaning: moving an item there changes the strength worked
// out here.
core::SlipBolt slip_bolt(const bolted::bolt_group::BoltRecord& b)
{
    core::SlipBolt s;
    s.db = b.db;
    // Tells the core whether the diameter was picked from the size list or typed as a custom one.
    s.size_from_list = !b.custom_size();
    s.grade = b.strength == 0 ? core::BoltGrade::A325 : core::BoltGrade::A490;
    s.hole = bolted::bolt_group::hole_of(b).type;
    s.slot = b.orientation == 1 ? core::SlotOrientation::Vertical : core::SlotOrientation::Horizontal;
    s.surface = b.surface == 0 ? core::SurfaceClass::A : core::SurfaceClass::B;
    // Position 0 is no filler and 1 is one filler; any other position counts as two or more.
    s.fillers = b.fillers == 0 ? core::FillerPlates::None
                               : (b.fillers == 1 ? core::FillerPlates::One : core::FillerPlates::TwoOrMore);
    // The count comes from the bolt's own record, so bolts in one group can differ. The
    // slip_planes field read in compute() is checked there but does not replace this value.
    s.slip_planes = b.slip_planes;
    return s;
}

}  // namespace

// Texts are added first, then the fields in the order they are to stand, and build() follows the
// last declaration.
TensionShear::TensionShear()
    : BoltGroupWindow(group_window_config("Connection/Bolt/Shear-Tension-Friction"), GroupVariant::SlipCritical,
                      ExportVariant::B)
{
    add_texts(texts);
    declare_plate();
    number("tu").label("Tensile Force (kN):", "نیروی کششی (kN):").starts("50");
    number("vx").label("Shear Force X (kN):", "نیروی برشی X (kN):").starts("20");
    number("vy").label("Shear Force Y (kN):", "نیروی برشی Y (kN):").starts("20");
    declare_coordinates();
    // The custom diameter stands above the size list, then the option lists
    // and the slip planes.
    number("custom_diameter").label("Custom Diameter (mm):", "قطر دلخواه (mm):").starts("16");
    option("bolt_diameter").label("Bolt Diameter:", "قطر پیچ:").items_key("bolt_diameters");
    declare_hole_type();
    declare_strength();
    declare_surface_and_fillers();
    declare_orientation();
    declare_slip_planes();
    declare_editor_buttons();
    build();
    finish_editor();
}

std::vector<ResultRow> TensionShear::compute(const Inputs&)
{
    // 1-2. The connection's fields (empty: their defaults), refused together.
    QString unreadable;
    // Binds the shared unreadable text, so the reads below can report fields that hold no number
    // while still returning a value.
    const auto read = [&](const QString& field, double empty) { return read_or(field, empty, unreadable); };
    const double W = read("width", kDefaultWidth), H = read("height", kDefaultHeight);
    const double thickness = read("thickness", kDefaultThickness);
    const double Tu = read("tu", kDefaultTu), Vx = read("vx", kDefaultVx), Vy = read("vy", kDefaultVy);
    const double planes = read("slip_planes", kDefaultPlanes);
    // Tested after all the reads, so that the range checks below do not judge a value that stands
    // in for unreadable text.
    if (!unreadable.isEmpty()) throw Refusal::box_only(fill(t("error_invalid_input"), unreadable));
    // Failing fields are gathered and named in one box: a width of 0 with a tension of -5 lists
    // both labels, joined by a comma. A force of exactly zero is accepted.
    QStringList failing;
    if (!(W > 0)) failing << t("width_label");
    if (!(H > 0)) failing << t("height_label");
    if (!(thickness > 0)) failing << t("thickness_label");
    if (Tu < 0) failing << t("tu_label");
    if (Vx < 0) failing << t("vx_label");
    if (Vy < 0) failing << t("vy_label");
    // Needs a whole number from 1 to 1e6. 2.5 fails because its floor is 2, a NaN fails because it
    // differs from its own floor, and infinity, which equals its floor, is caught by the upper
    // limit.
    if (planes < 1 || planes != std::floor(planes) || planes > kMostSlipPlanes) failing << t("slip_planes_label");
    if (!failing.isEmpty()) throw Refusal::box_only(fill(t("error_invalid_input"), failing.join(", ")));
    // 3.
    if (bolts.empty()) throw Refusal::box_only(t("error_no_bolts"));

    // 4. The spacing rows, then the slip resistance.
    std::vector<ResultRow> rows = begin_result(core::check_bolt_spacing(spacing_input(W, H, thickness)));
    // A reference to the member: what is written through it stays with the window after compute()
    // returns.
    GroupResult& result = group_result;
    core::SlipTensionInput in;
    // Editor order is kept, since the rows and the summary number the bolts by position.
    for (const auto& b : bolts) in.bolts.push_back(slip_bolt(b));
    in.tu = Tu;
    in.vx = Vx;
    in.vy = Vy;
    const core::SlipTensionResult slip = core::check_slip_tension(in);

    // 5. One row per bolt; a separated bolt has no slip resistance left.
    for (std::size_t k = 0; k < slip.bolts.size(); ++k) {
        // ksc is the share of the slip resistance left by the tension. A tension share of 60
        // against Du·Tb = 100 leaves 0.4; at 100 nothing is left, and the separated text then
        // explains the row.
        const core::BoltSlip& b = slip.bolts[k];
        const auto cells = [&](const QString& lang) {
            return QStringList{pick(lang, "Bolt ", "پیچ ") + QString::number(k + 1), shown(b.phi_rnv), shown(b.vu),
                               b.passes ? pick(lang, "Pass", "موفق") : pick(lang, "Fail", "ناموفق"),
                               b.separated ? fill(texts.text(lang, "separated"), shown(b.ksc)) : QString()};
        };
        result.shown.push_back(row_in_both(cells("en"), cells("fa")));
    }

    // 6. The critical bolt's summary.
    const QString passed = tr2("Pass", "موفق"), failed = tr2("Fail", "ناموفق");
    // The refusal of an empty bolt list above is what makes this index usable.
    const core::BoltSlip& c = slip.bolts[static_cast<std::size_t>(slip.critical)];
    QStringList summary;
    // The ratio is optional in the core's result and shows as N/A when it is absent, so it must
    // not be dereferenced without the test. The resistance status is the verdict of the whole
    // result, not of this bolt alone.
    summary << tr2("Critical Bolt: Bolt ", "پیچ بحرانی: Bolt ") + QString::number(slip.critical + 1)
            << tr2("Required Shear Force (Vu): ", "نیروی برشی مورد\u200cنیاز (Vu): ") + shown(c.vu) + " kN"
            << "ΦRnv: " + shown(c.phi_rnv) + " kN"
            << tr2("Ratio Vu/ΦRnv: ", "نسبت Vu/ΦRnv: ") + (c.ratio ? shown(*c.ratio) : QString("N/A"))
            << "ksc: " + shown(c.ksc)
            << tr2("Resistance Status: ", "وضعیت مقاومت: ") + (slip.passes ? passed : failed)
            << tr2("Spacing Status: ", "وضعیت فاصله\u200cها: ") +
                   (result.spacing_failed ? tr2("Insufficient", "ناکافی") : tr2("Sufficient", "کافی"));
    result.summary = summary.join("\n");
    // Stored one-based, as the bolt is named in the rows: index 0 becomes 1.
    result.critical = slip.critical + 1;
    return rows;
}

}  // namespace kelvaron::calc::bolted::shear_tension_friction::tension_shear

// The path has to match the one given to group_window_config() in the constructor.
KELVARON_REGISTER_WINDOW("Connection/Bolt/Shear-Tension-Friction", "TensionShear", "TensionShear",
                         kelvaron::calc::bolted::shear_tension_friction::tension_shear::TensionShear)
