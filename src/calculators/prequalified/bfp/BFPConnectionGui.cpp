/*
 * Sets up a tabbed calculator window for a BFP beam connection and turns its fields into a table
 * of check rows. The constructor adds the texts, declares the fields and then builds the tabs; a
 * change of option clears fields that the new choice hides. For a calculation, inputs_valid
 * screens the plate texts, compute packs the values into a BfpInput, check_bfp does the
 * engineering, and row_texts supplies names, units and formulas for the resulting rows. Options
 * travel as list positions, so the item lists, the index constants and the enum tables in compute
 * must keep one order.
 */
#include "calculators/prequalified/bfp/BFPConnectionGui.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "calculators/prequalified/connection_rows.h"
#include "core/bolted/bolt_holes.h"
#include "core/common/numbers.h"
#include "core/prequalified/bfp.h"
#include "framework/registry.h"

namespace kelvaron::calc::prequalified::bfp::bfp_connection_gui {

namespace core = ::kelvaron::prequalified;
namespace bolted = ::kelvaron::bolted;
using namespace kelvaron::ui;
using calc::prequalified::ConnectionRowText;
using calc::prequalified::kDash;
using calc::prequalified::kExponent;
using calc::prequalified::kLiteral;

namespace {

// Tab numbers for tab_field and on_tab. They follow the order of the tab keys in bfp_config, so
// kBeam = 0 is beam_tab and kGeneral = 5 is general_tab; reordering one without the other puts
// fields on the wrong tab.
enum Tab { kBeam, kLoads, kBolts, kFlangePlate, kShearPlate, kGeneral };
// List positions, counted from 0, that slip() and manual_pretension() compare with. They hold only
// while Slip-Critical stays third in connection_type_combo and Manual first in
// bolt_standard_combo.
constexpr int kSlipCritical = 2;  // of the connection types
constexpr int kManual = 0;        // of the bolt standards

// The path is the same string, zero-width non-joiner included, as in the registration at the end
// of the file; change both together. The tab keys get their captions in add_texts.
WindowConfig bfp_config()
{
    return calc::prequalified::connection_config(
        "SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 \u200cBFP",
        {"beam_tab", "loads_tab", "bolts_tab", "flange_plate_tab", "shear_plate_tab", "general_tab"}, false);
}

// A row starts with its key and the key of its displayed name, then come the unit, two number
// formats, the formula in symbols, the formula with numbers and the clause. A kLiteral format goes
// with a fixed text at the end of the row, such as 1000 for the beam depth. In a placeholder the
// first number picks the value and the part after the colon its format: {2:0} is the third value
// without decimals. Some symbolic formulas hold placeholders too, where a coefficient or limit
// depends on the case.
const std::vector<ConnectionRowText>& row_texts()
{
    const char* const limits = "Mabhas 10-3-7-3-1";
    // Built on the first call and kept, so the returned reference stays valid between
    // calculations. Keys that end in _slip and _bearing, _even and _odd, or _sheared and _rolled
    // are variants of one check: they differ in formula but share a displayed name.
    // num_shear_bolts_none shows a sentence in place of a count.
    static const std::vector<ConnectionRowText> rows{
        {"beam_depth", "param_beam_depth", "mm", 0, kDash, "h_w + 2 * t_bf", "{0:0} mm + 2 * {1:0} mm = {2:0} mm",
         limits},
        {"beam_depth_limit", "param_beam_depth_limit", "mm", 0, kLiteral, "d_b <= 1000", "{0:0} mm <= 1000 mm", limits,
         false, "1000"},
        {"flange_thickness_limit", "param_flange_thickness_limit", "mm", 0, kLiteral, "t_bf <= 30",
         "{0:0} mm <= 30 mm", limits, false, "30"},
        {"span_depth_ratio", "param_span_depth_ratio", "", 2, 0, "Span/d_b >= {1:0}", "{0} >= {1:0}", limits},
        {"plastic_hinge", "param_plastic_hinge", "mm", 0, kDash, "EdgeDistance + ((n/2) - 1) * s_b",
         "{0:0} mm + (({1:0}/2) - 1) * {2:0} mm = {3:0} mm", limits},
        {"protected_zone", "param_protected_zone", "mm", 0, kDash, "Sh + d_b", "{0:0} mm + {1:0} mm = {2:0} mm",
         limits},
        {"weld_distance", "param_weld_distance", "mm", 0, kDash, "min(d_b, 3 * b_bf)",
         "min({0:0} mm, 3 * {1:0} mm) = {2:0} mm", limits},
        {"weld_thickness", "param_weld_thickness", "mm", 0, kDash, "max(0.75 * t_w, 6)",
         "max(0.75 * {0:0} mm, 6 mm) = {1:0} mm", limits},
        {"shear_force", "param_shear_force", "kN", 2, kDash, "M_u / d_b", "{0} kN·m / {1:3} m = {2} kN",
         "Mabhas 10-3-7-4"},
        {"pretension_force", "param_pretension_force", "kN", 2, kDash, "Table 10-2-9-5 or 0.55 * F_u * A_nb",
         "{0} kN", "Mabhas 10-2-9-5"},
        {"friction_coefficient", "param_friction_coefficient", "", 2, kDash, "Class A: 0.3, Class B: 0.5", "{0}",
         "Mabhas 10-2-9-3-3"},
        {"filler_plate_factor", "param_filler_plate_factor", "", 2, kDash, "No/One Filler: 1, Two or More: 0.85",
         "{0}", "Mabhas 10-2-9-3-3"},
        {"tensile_stress", "param_tensile_stress", "MPa", 0, kDash, "0.75 * F_u", "0.75 * {0:0} MPa = {1:0} MPa",
         "Mabhas 10-2-9-3-3"},
        {"shear_stress", "param_shear_stress", "MPa", 0, kDash, "{0} * F_u", "{0} * {1:0} MPa = {2:0} MPa",
         "Mabhas 10-2-9-2"},
        {"bolt_shear_flange_slip", "param_bolt_shear_flange", "kN", 2, 2, "Phi * mu * Du * hf * T_b * n_s * n",
         "1.0 * {0} * {1} * {2} * {3} kN * {4:0} * {5:0} = {6} kN", "Mabhas 10-3-7-4"},
        {"bolt_shear_flange_bearing", "param_bolt_shear_flange", "kN", 2, 2, "Phi * F_nv * A_nb",
         "0.9 * {0:0} MPa * {1:4} m^2 * 1000 = {2} kN", "Mabhas 10-3-7-4"},
        {"shear_plate_thickness", "param_shear_plate_thickness", "mm", 2, kDash, "V_u / (Phi * 0.6 * F_ypv * L_w)",
         "{0} kN / (1.0 * 0.6 * {1:0} MPa * {2:0} mm / 1000) = {3} mm", "Mabhas"},
        {"torsional_shear", "param_torsional_shear", "kN·m", 2, kDash, "V_u * (L_w / 2)",
         "{0} kN * ({1:0} mm / 2) / 1000 = {2} kN·m", "Mabhas"},
        {"num_shear_bolts", "param_num_shear_bolts", "", 0, kDash, "max(2, ceil(sqrt(6 * T_uc / (Phi * R_nv * p))))",
         "max(2, ceil(sqrt(6 * {0} kN·mm / (1.0 * {1} kN * {2:0} mm)))) = {3:0}", "Mabhas"},
        {"num_shear_bolts_none", "param_num_shear_bolts", "", kDash, kDash,
         "max(2, ceil(sqrt(6 * T_uc / (Phi * R_nv * p))))", "R_nv = {1} kN: no bolt count carries {0} kN·mm",
         "Mabhas"},
        {"polar_moment_even", "param_polar_moment", "mm^4", kExponent, kDash,
         "(A_nb * p^2 / 6) * n_count * (2 * n_count + 1) * (2 * n_count - 1)",
         "({0} mm^2 * {1:0}^2 mm^2 / 6) * {2:0} * (2 * {2:0} + 1) * (2 * {2:0} - 1) = {3:e} mm^4", "Mabhas"},
        {"polar_moment_odd", "param_polar_moment", "mm^4", kExponent, kDash,
         "(2 * A_nb * p^2 / 1) * (n_count * (n_count + 1) * (2 * n_count + 1)) / 6",
         "(2 * {0} mm^2 * {1:0}^2 mm^2 / 1) * ({2:0} * ({2:0} + 1) * (2 * {2:0} + 1)) / 6 = {3:e} mm^4", "Mabhas"},
        {"shear_stress_direct", "param_shear_stress_direct", "MPa", 2, kDash, "V_u / (nb_c * A_nb)",
         "{0} kN * 1000 / ({1:0} * {2} mm^2) = {3} MPa", "Mabhas"},
        {"torsional_stress", "param_torsional_stress", "MPa", 2, kDash, "T_uc * Y / J",
         "{0} kN·mm * 1000 * {1:1} mm / {2:e} mm^4 = {3} MPa", "Mabhas"},
        {"resultant_stress", "param_resultant_stress", "MPa", 2, kDash, "sqrt(f_uv^2 + f_ut^2)",
         "sqrt({0}^2 + {1}^2) = {2} MPa", "Mabhas"},
        {"shear_bolt_stress_check", "param_shear_bolt_stress_check", "MPa", 2, 2, "f_ur <= Phi * R_nv / A_nb",
         "{0} MPa <= 1.0 * {1} kN * 1000 / {2} mm^2 = {3} MPa", "Mabhas"},
        {"shear_center_to_center", "param_shear_center_to_center", "mm", 0, 0, "max(3 * d_b, d_b)",
         "max(3 * {0:0} mm, {0:0} mm) = {1:0} mm", "Mabhas 10-2-9-3-2", true},
        {"shear_min_edge_sheared", "param_shear_min_edge_distance", "mm", 0, 1, "2 * d_b + C",
         "2 * {0:0} mm + {1:1} mm = {2:1} mm", "Mabhas 10-2-9-7/8", true},
        {"shear_min_edge_rolled", "param_shear_min_edge_distance", "mm", 0, 1, "1.5 * d_b + C",
         "1.5 * {0:0} mm + {1:1} mm = {2:1} mm", "Mabhas 10-2-9-7/8", true},
        {"shear_max_edge", "param_shear_max_edge_distance", "mm", 0, 1, "min({0:0} * t_c, {2:0})",
         "min({0:0} * {1} mm, {2:0} mm) = {3:1} mm", "Mabhas 10-2-9-3-2", true},
        {"shear_max_center_to_center", "param_shear_max_center_to_center", "mm", 0, 1, "min({0:0} * t_c, {2:0})",
         "min({0:0} * {1} mm, {2:0} mm) = {3:1} mm", "Mabhas 10-2-9-3-2", true},
    };
    return rows;
}

// Options are read back as an index, not as text, so the two languages of a list need the same
// items in the same order. The param_ keys must match the second string of the entries in
// row_texts.
void add_texts(TextTable& t)
{
    calc::prequalified::add_connection_texts(t);
    t.add("window_title", "BFP Connection Design", "طراحی اتصال BFP");
    t.add("beam_tab", "Beam", "تیر");
    t.add("loads_tab", "Loads", "بارها");
    t.add("bolts_tab", "Bolts", "پیچ\u200cها");
    t.add("flange_plate_tab", "Flange Plate", "صفحه فلنج");
    t.add("shear_plate_tab", "Shear Plate", "صفحه برشی");
    t.add("general_tab", "General", "عمومی");
    // Same order as kTypes in compute: 0 Bearing, 1 Pretensioned, 2 SlipCritical.
    const QStringList types{"Bearing", "Pre-tensioned", "Slip-Critical"};
    t.add("connection_type_combo", types, types);
    t.add("bolt_type_combo", QStringList{"Normal", "High-Strength"}, QStringList{"Normal", "High-Strength"});
    t.add("thread_position_combo", QStringList{"Threads in Shear Plane", "Threads Excluded from Shear Plane"},
          QStringList{"رزوه در صفحه برش", "رزوه خارج از صفحه برش"});
    // Same order as kStandards in compute, with Manual first as kManual expects.
    const QStringList standards{"Manual", "A325/8.8", "A490/10.9"};
    t.add("bolt_standard_combo", standards, standards);
    t.add("surface_class_combo", QStringList{"Class A", "Class B"}, QStringList{"Class A", "Class B"});
    t.add("filler_plates_combo", QStringList{"No Filler", "One Filler", "Two or More Fillers"},
          QStringList{"بدون فیلر", "یک فیلر", "دو یا بیشتر"});
    t.add("num_shear_plates_combo", QStringList{"1", "2"}, QStringList{"1", "2"});
    // Same order as kHoles in compute; inserting a hole type here needs the same insertion there.
    const QStringList holes_en{"Standard", "Oversized", "Short-Slotted", "Long-Slotted"};
    const QStringList holes_fa{"استاندارد", "بزرگ", "شکاف کوتاه", "شکاف بلند"};
    const QStringList edges_en{"Sheared (Guillotine)", "Rolled/Flame-Cut"};
    const QStringList edges_fa{"برش\u200cشده (گیوتین)", "نوردشده/برش شعله\u200cای"};
    const QStringList corrosion_en{"Painted/No Corrosion", "Unpainted/Corrosive"};
    const QStringList corrosion_fa{"رنگ\u200cشده/بدون خوردگی", "بدون رنگ/خورنده"};
    // Yields keys such as hole_type_flange_combo and hole_type_shear_combo, which are the names
    // the constructor's list helper forms from the field name plus _combo.
    for (const char* plate : {"flange", "shear"}) {
        const QString p = plate;
        t.add("hole_type_" + p + "_combo", holes_en, holes_fa);
        t.add("edge_type_" + p + "_combo", edges_en, edges_fa);
        t.add("corrosion_status_" + p + "_combo", corrosion_en, corrosion_fa);
    }
    // compute takes index 0 as Special and another index as Intermediate.
    t.add("frame_type_combo", QStringList{"Special Moment Frame", "Intermediate Moment Frame"},
          QStringList{"قاب خمشی ویژه", "قاب خمشی متوسط"});
    // Row names.
    t.add("param_beam_depth", "Beam Depth", "عمق تیر");
    t.add("param_beam_depth_limit", "Beam Depth Limit", "حد عمق تیر");
    t.add("param_flange_thickness_limit", "Flange Thickness Limit", "حد ضخامت بال");
    t.add("param_span_depth_ratio", "Span/Depth Ratio", "نسبت دهانه به عمق");
    // Distance to the last bolt of one line, with n bolts in two lines: an edge distance of 50 mm,
    // n = 8 and s_b = 75 mm give 50 + (8/2 - 1) * 75 = 275 mm. The protected zone adds the beam
    // depth, so a 440 mm beam gives 715 mm.
    t.add("param_plastic_hinge", "Plastic Hinge Location", "محل لولای پلاستیک");
    t.add("param_protected_zone", "Protected Zone", "منطقه محافظت\u200cشده");
    t.add("param_weld_distance", "Weld Distance", "فاصله جوش");
    t.add("param_weld_thickness", "Weld Thickness", "ضخامت جوش");
    // The beam depth is shown in metres with three decimals, so that kN·m divided by m gives kN:
    // 500 kN·m over 0.440 m is 1136.36 kN.
    t.add("param_shear_force", "Shear Force from Moment", "نیروی برشی از لنگر");
    t.add("param_pretension_force", "Pretension Force (Flange)", "نیروی پیش\u200cتنیدگی (فلنج)");
    t.add("param_friction_coefficient", "Friction Coefficient", "ضریب اصطکاک");
    t.add("param_filler_plate_factor", "Filler Plate Factor", "فاکتور صفحه فیلر");
    t.add("param_tensile_stress", "Tensile Stress", "تنش کششی");
    t.add("param_shear_stress", "Shear Stress", "تنش برشی");
    t.add("param_bolt_shear_flange", "Bolt Shear (Flange Plate)", "برش پیچ (صفحه فلنج)");
    // The division by 1000 turns MPa times mm, which is N/mm, into kN/mm. For example 300 kN /
    // (1.0 * 0.6 * 240 MPa * 300 mm / 1000) = 300 / 43.2 = 6.94 mm.
    t.add("param_shear_plate_thickness", "Shear Plate Thickness", "ضخامت صفحه برشی");
    t.add("param_torsional_shear", "Torsional Shear", "برش پیچشی");
    // The torsion row is in kN·m but this formula takes kN·mm, so 30 kN·m appears as 30000. With
    // R_nv = 100 kN and p = 75 mm the root is sqrt(180000 / 7500) = 4.90, rounded up to 5 bolts;
    // the result is never shown below 2 by this formula.
    t.add("param_num_shear_bolts", "Number of Shear Plate Bolts", "تعداد پیچ\u200cهای صفحه برشی");
    // The two variants differ because an even bolt line has no bolt at its centre. With n_count =
    // 2 the even formula gives 2 * 5 * 3 / 6 = 5 times A_nb * p^2, the sum for four bolts at 0.5p
    // and 1.5p either side. The odd one gives 2 * (2 * 3 * 5) / 6 = 10 times, the sum for five
    // bolts at 0, p and 2p.
    t.add("param_polar_moment", "Polar Moment of Inertia", "ممان اینرسی قطبی");
    t.add("param_shear_stress_direct", "Shear Stress (Direct)", "تنش برشی مستقیم");
    // Multiplying kN·mm by 1000 gives N·mm, so the quotient comes out in N/mm^2, which is MPa.
    // With T_uc = 30000 kN·mm, Y = 112.5 mm and J = 8.83e6 mm^4 the stress is about 382 MPa.
    t.add("param_torsional_stress", "Torsional Stress", "تنش پیچشی");
    t.add("param_resultant_stress", "Resultant Stress", "تنش ناشی");
    t.add("param_shear_bolt_stress_check", "Shear Bolt Stress Check", "کنترل تنش پیچ برشی");
    t.add("param_shear_center_to_center", "Shear Min Center-to-Center Distance", "فاصله مرکز به مرکز (برشی)");
    // Shared by the sheared and rolled variants. A 20 mm bolt with C = 0 needs 2 * 20 = 40 mm at a
    // sheared edge and 1.5 * 20 = 30 mm at a rolled one.
    t.add("param_shear_min_edge_distance", "Shear Min Edge Distance", "حداقل فاصله لبه (برشی)");
    t.add("param_shear_max_edge_distance", "Shear Max Edge Distance", "حداکثر فاصله لبه (برشی)");
    t.add("param_shear_max_center_to_center", "Shear Max Center-to-Center Distance",
          "حداکثر فاصله مرکز به مرکز (برشی)");
}

}  // namespace

// Texts go in first, then the fields that refer to them by key, and build_with_tabs() comes last,
// when the declarations are complete. The visibility rules capture this and ask slip() and
// manual_pretension() again whenever they are evaluated, so they follow the current choice instead
// of the one at construction.
BFPConnectionGui::BFPConnectionGui() : ConnectionWindow(bfp_config())
{
    add_texts(texts);
    // Declares a text field, not a number field. Its content is therefore read through
    // plate_value(), with group_readable() as the earlier screen, and not through the Inputs
    // passed to compute.
    auto plate = [this](const QString& name, const QString& en, const QString& fa, int tab) {
        return text_field(name).label(en, fa).editable().on_tab(tab);
    };
    // Derives the items key from the field name, so a new option needs a matching name_combo entry
    // in add_texts. Options with a visibility rule spell out the chain themselves but follow the
    // same key pattern.
    auto list = [this](const QString& name, const QString& en, const QString& fa, int tab) {
        return option(name).label(en, fa).items_key(name + "_combo").on_tab(tab);
    };
    h_w = tab_field("h_w", "Web Height (h_w) (mm):", "ارتفاع جان (h_w) (mm):", kBeam);
    t_w = tab_field("t_w", "Web Thickness (t_w) (mm):", "ضخامت جان (t_w) (mm):", kBeam);
    b_bf = tab_field("b_bf", "Flange Width (b_bf) (mm):", "عرض بال (b_bf) (mm):", kBeam);
    t_bf = tab_field("t_bf", "Flange Thickness (t_bf) (mm):", "ضخامت بال (t_bf) (mm):", kBeam);
    span = tab_field("span", "Span (m):", "دهانه (m):", kBeam);
    m_u = tab_field("m_u", "Required Moment (M_u) (kN·m):", "لنگر موردنیاز (M_u) (kN·m):", kLoads);
    v_u = tab_field("v_u", "Required Shear Force (V_u) (kN):", "نیروی برشی موردنیاز (V_u) (kN):", kLoads);
    connection_type = list("connection_type", "Connection Type:", "نوع اتصال:", kBolts);
    bolt_type = list("bolt_type", "Bolt Type:", "نوع پیچ:", kBolts);
    // Shown for bearing and pre-tensioned connections, the opposite of the surface class, filler
    // and slip plane fields.
    thread_position = option("thread_position")
                          .label("Thread Position:", "موقعیت رزوه:")
                          .items_key("thread_position_combo")
                          .visible_when([this] { return !slip(); })
                          .on_tab(kBolts);
    d_bolt_flange =
        tab_field("d_bolt_flange", "Bolt Diameter (Flange Plate) (mm):", "قطر پیچ (صفحه فلنج) (mm):", kBolts);
    d_bolt_shear = tab_field("d_bolt_shear", "Bolt Diameter (Shear Plate) (mm):", "قطر پیچ (صفحه برشی) (mm):", kBolts);
    f_u = tab_field("f_u", "Bolt Ultimate Strength (F_u) (MPa):", "مقاومت نهایی پیچ (F_u) (MPa):", kBolts);
    bolt_standard = list("bolt_standard", "Bolt Standard:", "استاندارد پیچ:", kBolts);
    // Pretension and slip planes may stay empty (read as 0).
    t_b = tab_field("t_b", "Pretension Force (T_b) (kN):", "نیروی پیش\u200cتنیدگی (T_b) (kN):", kBolts)
              .empty_is_absent()
              .visible_when([this] { return slip() && manual_pretension(); });
    surface_class = option("surface_class")
                        .label("Surface Class:", "کلاس سطح:")
                        .items_key("surface_class_combo")
                        .visible_when([this] { return slip(); })
                        .on_tab(kBolts);
    filler_plates = option("filler_plates")
                        .label("Filler Plates:", "فیلرها:")
                        .items_key("filler_plates_combo")
                        .visible_when([this] { return slip(); })
                        .on_tab(kBolts);
    n_s = tab_field("n_s", "No. of Slip Planes (n_s):", "تعداد صفحات لغزش (n_s):", kBolts)
              .empty_is_absent()
              .visible_when([this] { return slip(); });
    n = tab_field("n", "No. of Bolts (Flange Plate):", "تعداد پیچ\u200cها (صفحه فلنج):", kBolts);
    num_shear_plates = list("num_shear_plates", "No. of Shear Plates:", "تعداد صفحات برشی:", kBolts);
    s_b = tab_field("s_b", "Bolt Spacing (s_b) (mm):", "فاصله پیچ\u200cها (s_b) (mm):", kBolts);
    edge_distance = tab_field("edge_distance", "Edge Distance (mm):", "فاصله لبه (mm):", kBolts);
    b_p = plate("b_p", "Flange Plate Width (b_p) (mm):", "عرض صفحه فلنج (b_p) (mm):", kFlangePlate);
    f_yp = plate("f_yp", "Flange Plate Yield Strength (F_yp) (MPa):", "تنش تسلیم صفحه فلنج (F_yp) (MPa):",
                 kFlangePlate);
    f_up = plate("f_up", "Flange Plate Ultimate Strength (F_up) (MPa):", "مقاومت نهایی صفحه فلنج (F_up) (MPa):",
                 kFlangePlate);
    hole_type_flange = list("hole_type_flange", "Hole Type (Flange):", "نوع سوراخ (فلنج):", kFlangePlate);
    edge_type_flange = list("edge_type_flange", "Edge Type (Flange):", "نوع لبه (فلنج):", kFlangePlate);
    corrosion_status_flange =
        list("corrosion_status_flange", "Corrosion Status (Flange):", "وضعیت خوردگی (فلنج):", kFlangePlate);
    l_w = plate("l_w", "Shear Plate Length (L_w) (mm):", "طول صفحه برشی (L_w) (mm):", kShearPlate);
    l_c = plate("l_c", "Column Length (L_c) (mm):", "طول ستون (L_c) (mm):", kShearPlate);
    f_ypv = plate("f_ypv", "Shear Plate Yield Strength (F_ypv) (MPa):", "تنش تسلیم صفحه برشی (F_ypv) (MPa):",
                  kShearPlate);
    p = plate("p", "Bolt Spacing (p) (mm):", "فاصله پیچ\u200cها (p) (mm):", kShearPlate);
    hole_type_shear = list("hole_type_shear", "Hole Type (Shear):", "نوع سوراخ (برشی):", kShearPlate);
    edge_type_shear = list("edge_type_shear", "Edge Type (Shear):", "نوع لبه (برشی):", kShearPlate);
    corrosion_status_shear =
        list("corrosion_status_shear", "Corrosion Status (Shear):", "وضعیت خوردگی (برشی):", kShearPlate);
    frame_type = list("frame_type", "Frame Type:", "نوع قاب:", kGeneral);
    build_with_tabs();
}

// Reads the combo itself, not an Inputs snapshot, because the visibility rules and option_changed
// need the choice outside a calculation.
bool BFPConnectionGui::slip() const { return index(connection_type) == kSlipCritical; }
bool BFPConnectionGui::manual_pretension() const { return index(bolt_standard) == kManual; }

// Resets what the new choice hides, so a value entered for an earlier choice does not linger
// unseen and enter the check. For example, a T_b typed under Slip-Critical with Manual is emptied
// as soon as the standard becomes A325/8.8 or the connection becomes Bearing.
void BFPConnectionGui::option_changed(const QString& name, int idx)
{
    // The blocker keeps setCurrentIndex from emitting the combo's change signals, so a reset does
    // not set off another round of change handling. It ends with the lambda, after which the combo
    // signals as before.
    auto first_item = [this](OptionField f) {
        const QSignalBlocker block(combo(f));
        combo(f)->setCurrentIndex(0);
    };
    if (name == "connection_type") {
        if (slip()) {
            first_item(thread_position);
        } else {
            first_item(surface_class);
            first_item(filler_plates);
            empty_quietly(n_s);
        }
    }
    // T_b depends on two options, so a change of either one is tested. It survives only when the
    // connection is slip-critical and the standard is Manual; the other combinations empty it.
    if ((name == "connection_type" || name == "bolt_standard") && !(slip() && manual_pretension())) empty_quietly(t_b);
    // The base class is told last, so that it works on fields already reset.
    CalculatorWindow::option_changed(name, idx);
}

// Scans the group in order and stops at the first field that is blank or not positive, accepting
// the group without looking at the rest. Only unreadable text met before such a stop gives false:
// "200", "abc", "400" fails, while a blank first field followed by "abc" passes. In that second
// case plate_value() still throws when compute reaches the "abc".
bool BFPConnectionGui::group_readable(std::initializer_list<TextField> group) const
{
    for (TextField f : group) {
        const QString text = edit(f)->text();
        if (text.trimmed().isEmpty()) return true;
        const auto v = read_number(text.toStdString());
        if (!v) return false;
        // Written as a negated comparison so that a NaN, for which > is false, would stop the scan
        // in the same way as zero or a negative number.
        if (!(*v > 0.0)) return true;
    }
    return true;
}

// The flange and shear plate fields are separate groups, so a blank b_p ends the scan of its own
// group but the shear plate texts are still examined. The base class check comes first and, if it
// fails, the groups are not looked at.
bool BFPConnectionGui::inputs_valid(const Inputs& in) const
{
    return CalculatorWindow::inputs_valid(in) && group_readable({b_p, f_yp, f_up}) &&
           group_readable({l_w, l_c, f_ypv, p});
}

// Blank text counts as 0 and a negative number is returned unchanged; no range is enforced here.
// Unreadable text throws with a message for that field, which leaves compute before check_bfp
// runs.
double BFPConnectionGui::plate_value(TextField f) const
{
    const QString text = edit(f)->text();
    if (text.trimmed().isEmpty()) return 0.0;
    const auto v = read_number(text.toStdString());
    if (!v) throw CalculationError(unreadable_text(f));
    return *v;
}

std::vector<ResultRow> BFPConnectionGui::compute(const Inputs& in)
{
    try {
        // Indexed by combo position, so the entries must stay in the order of the item lists in
        // add_texts.
        static const bolted::ConnectionType kTypes[] = {bolted::ConnectionType::Bearing,
                                                        bolted::ConnectionType::Pretensioned,
                                                        bolted::ConnectionType::SlipCritical};
        static const core::BoltStandard kStandards[] = {core::BoltStandard::Manual, core::BoltStandard::A325,
                                                         core::BoltStandard::A490};
        static const bolted::HoleType kHoles[] = {bolted::HoleType::Standard, bolted::HoleType::Oversized,
                                                  bolted::HoleType::ShortSlotted, bolted::HoleType::LongSlotted};
        core::BfpInput x;
        x.h_w = in[h_w];
        x.t_w = in[t_w];
        x.b_bf = in[b_bf];
        x.t_bf = in[t_bf];
        x.span = in[span];
        x.M_u = in[m_u];
        x.V_u = in[v_u];
        // The clamp keeps the array access within bounds: -1, which Qt uses for a combo without a
        // selection, becomes 0, and an index above 2 becomes 2. The standard and the hole type are
        // guarded in the same way.
        x.connection = kTypes[std::clamp(in[connection_type], 0, 2)];
        // Two-way options need no table or clamp, as the comparison gives a valid value for
        // whatever index arrives.
        x.bolt_type = in[bolt_type] == 1 ? bolted::BoltType::HighStrength : bolted::BoltType::Ordinary;
        x.threads = calc::prequalified::thread_status_at(in[thread_position]);
        x.d_f = in[d_bolt_flange];
        x.d_s = in[d_bolt_shear];
        x.Fu = in[f_u];
        x.standard = kStandards[std::clamp(in[bolt_standard], 0, 2)];
        x.T_b = in[t_b];
        x.surface = in[surface_class] == 0 ? bolted::SurfaceClass::A : bolted::SurfaceClass::B;
        x.fillers = calc::prequalified::filler_plates_at(in[filler_plates]);
        x.n_s = in[n_s];
        x.n = in[n];
        x.s_b = in[s_b];
        x.edge = in[edge_distance];
        x.frame = in[frame_type] == 0 ? ::kelvaron::seismic::FrameType::Special
                                      : ::kelvaron::seismic::FrameType::Intermediate;
        // The flange plate enters no check; its fields are still read.
        for (TextField f : {b_p, f_yp, f_up}) plate_value(f);
        // plate_value is called in a fixed sequence, b_p, f_yp and f_up before these four, so with
        // several unreadable fields the message is about the first of them in that order.
        x.plate.L_w = plate_value(l_w);
        x.plate.L_c = plate_value(l_c);
        x.plate.F_ypv = plate_value(f_ypv);
        x.plate.p = plate_value(p);
        x.plate.hole = kHoles[std::clamp(in[hole_type_shear], 0, 3)];
        x.plate.edge = in[edge_type_shear] == 0 ? bolted::EdgeType::Sheared : bolted::EdgeType::Rolled;
        x.plate.environment =
            in[corrosion_status_shear] == 0 ? bolted::Environment::NonCorrosive : bolted::Environment::Corrosive;
        const core::BfpResult r = core::check_bfp(x);

        std::vector<ResultRow> rows;
        // The table follows the order of r.rows, not that of row_texts(), which supplies just the
        // wording and number formats.
        for (const auto& cr : r.rows) rows.push_back(plain_row(check_cells(cr, row_texts())));
        return rows;
    } catch (const std::exception& err) {
        // Errors from reading the fields and from the check itself share this exit. Nothing is
        // returned after the call, so refuse_keeping_table must leave by throwing; if it came
        // back, control would run off the end of a function that has to return a value.
        calc::prequalified::refuse_keeping_table(*this, err, "");
    }
}

}  // namespace kelvaron::calc::prequalified::bfp::bfp_connection_gui

// Stands outside the namespaces, hence the fully qualified class name.
KELVARON_REGISTER_WINDOW("SeismicChapter/pre qualified connection-10-3-7/10-3-7-4 \u200cBFP", "bfp_connection_gui",
                         "BFPConnectionGui", kelvaron::calc::prequalified::bfp::bfp_connection_gui::BFPConnectionGui)
