/*
 * Builds the input window for extended end-plate moment connections, passes its values to
 * check_end_plate and turns the returned rows into table cells. The constructor loads the texts,
 * declares the fields tab by tab and then builds the window. Small predicates read the positions
 * of the type, diameter and surface options to decide which fields show, and option_changed resets
 * those that a new choice hides. compute finds the layout of numeric rows in row_texts by key, and
 * a failure becomes a refusal that keeps the earlier table. Much here works by list position, so
 * related lists must keep the same order.
 */
#include "calculators/prequalified/bueep_bseep/EndPlateGui.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "calculators/prequalified/connection_rows.h"
#include "core/bolted/bolt_holes.h"
#include "core/common/rule_error.h"
#include "core/prequalified/end_plate.h"
#include "framework/registry.h"

namespace kelvaron::calc::prequalified::bueep_bseep::endplate_gui {

namespace core = ::kelvaron::prequalified;
namespace bolted = ::kelvaron::bolted;
using namespace kelvaron::ui;
using calc::prequalified::ConnectionRowText;
using calc::prequalified::kDash;

namespace {

// The values are positions in the list of tab keys in end_plate_config, so a tab added or moved
// there has to be added or moved here as well. kStiffener is 5, which is also where tab_notes
// holds its one note.
enum Tab { kBeam, kColumn, kLoads, kEndPlate, kBolts, kStiffener, kGeneral };

// These names are both the items shown in either language and the texts parsed into the core type.
// Their order is fixed too: position 0 has no stiffener, position 2 has eight bolts, and kPictures
// follows the same sequence.
const QStringList kTypes{"BUEEP", "BSEEP-4Bolt", "BSEEP-8Bolt"};
// compute parses these English texts whatever the language of the window, so the Persian items in
// add_texts must stand in the same order. Position 0 is the one that bearing() tests.
const QStringList kSurfaces{"Bearing", "Slip-Critical Class A", "Slip-Critical Class B"};
const QStringList kDiameters{"M16", "M20", "M22", "M24", "M27", "M30", "M36"};
// Has to equal the length of kDiameters, because the custom item is appended to that list. One
// more size would make it 8; left at 7, that new size would be taken for the custom item.
constexpr int kCustomDiameter = 7;  // the item after the seven sizes
const char* const kPictures[] = {"BUEEP.png", "BSEEP_4Bolt.png", "BSEEP_8Bolt.png"};

// The last argument asks for the guide picture, which gives the window three panels instead of
// two.
WindowConfig end_plate_config()
{
    WindowConfig c = calc::prequalified::connection_config(
        "SeismicChapter/pre qualified connection-10-3-7/10-3-7-3 BUEEP-BSEEP",
        {"beam_tab", "column_tab", "loads_tab", "endplate_tab", "bolts_tab", "stiffener_tab", "general_tab"}, true);
    // One entry per tab, in tab order. The sixth is a text key, and the same key finds the note's
    // label in notes later.
    c.layout.tab_notes = QStringList{"", "", "", "", "", "stiffener_default_label", ""};
    return c;
}

// Rows of clause 10-3-7-3 (references as the connection's tables give them).
const std::vector<ConnectionRowText>& row_texts()
{
    // Each entry gives the row key, name key, unit, decimals of the nominal and design values,
    // formula, worked values and reference. A slot such as {1:3} takes operand 1 of the core row
    // with 3 decimals, so slot numbers depend on the operand order set by the core check. With h_w
    // = 400 and t_bf = 20 the beam depth reads 400 mm + 2 * 20 mm = 440 mm. The factor 1000 in the
    // strength rows turns MPa times m^2, which is MN, into kN. t_u and t_u_eight share one name
    // but average two and four bolt row distances.
    static const std::vector<ConnectionRowText> rows{
        {"beam_depth", "param_beam_depth", "mm", 0, kDash, "h_w + 2 * t_bf", "{0:0} mm + 2 * {1:0} mm = {2:0} mm",
         "AISC D2"},
        {"bolt_diameter", "param_bolt_diameter", "mm", 0, kDash, "", "{0:0} mm", ""},
        {"n_b", "param_n_b", "", 0, kDash, "", "{0:0}", ""},
        {"n_b_tension", "param_n_b_tension", "", 0, kDash, "n_b for tension", "{0:0}", ""},
        {"n_b_shear", "param_n_b_shear", "", 0, kDash, "n_b for shear", "{0:0}", ""},
        {"f_u_bolt", "param_f_u_bolt", "MPa", 0, kDash, "", "{0:0} MPa", "AISC J3.2"},
        {"a_nb_shear", "param_a_nb_shear", "m^2", 4, kDash, "n_b_shear * π * (d_bolt^2) / 4",
         "{0:0} * π * ({1:3} m)^2 / 4 = {2:4} m^2", "AISC J3.6"},
        {"a_nb_tension", "param_a_nb_tension", "m^2", 4, kDash, "n_b_tension * π * (d_bolt^2) / 4",
         "{0:0} * π * ({1:3} m)^2 / 4 = {2:4} m^2", "AISC J3.6"},
        {"p_fi", "param_p_fi", "mm", 1, 1, "p_fi ≥ 1.5 * d_bolt", "{0:1} mm ≥ 1.5 * {1:1} mm = {2:1} mm",
         "AISC Table J3.4"},
        {"p_fo", "param_p_fo", "mm", 1, 1, "p_fo ≥ 1.5 * d_bolt", "{0:1} mm ≥ 1.5 * {1:1} mm = {2:1} mm",
         "AISC Table J3.4"},
        {"g", "param_g", "mm", 1, 1, "g ≥ 2.67 * d_bolt", "{0:1} mm ≥ 2.67 * {1:1} mm = {2:1} mm", "AISC J3.3"},
        {"p_b", "param_p_b", "mm", 1, 1, "p_b ≥ 2.67 * d_bolt", "{0:1} mm ≥ 2.67 * {1:1} mm = {2:1} mm", "AISC J3.3"},
        // The moment the bolt rows resist about the compression flange's
        // centre, as a force on all the bolts: M_u over the rows' mean distance.
        {"t_u", "param_t_u", "kN", 2, kDash,
         "M_u / ((h_0 + h_1) / 2), h_0 = d_b - t_bf/2 + p_fo, h_1 = d_b - 3 * t_bf/2 - p_fi",
         "{0} kN·m / (({1:4} m + {2:4} m) / 2) = {3} kN", "AISC J3.6"},
        {"t_u_eight", "param_t_u", "kN", 2, kDash,
         "M_u / ((h_1 + h_2 + h_3 + h_4) / 4), h_1 = d_b - t_bf/2 + p_fo + p_b, h_2 = d_b - t_bf/2 + p_fo, "
         "h_3 = d_b - 3 * t_bf/2 - p_fi, h_4 = h_3 - p_b",
         "{0} kN·m / (({1:4} m + {2:4} m + {3:4} m + {4:4} m) / 4) = {5} kN", "AISC J3.6"},
        {"bolt_tension", "param_bolt_tension", "kN", 2, 2, "Phi_t * F_nt * A_nb_tension",
         "0.9 * {0} MPa * {1:4} m^2 * 1000 = {2} kN", "AISC J3.6"},
        {"f_nt", "param_f_nt", "MPa", 2, kDash, "0.75 * F_u", "0.75 * {0:0} MPa = {1} MPa", "AISC J3.2"},
        {"f_nv", "param_f_nv", "MPa", 2, kDash, "{0} * F_u", "{0} * {1:0} MPa = {2} MPa", "AISC Table J3.2"},
        {"bolt_shear_bearing", "param_bolt_shear_bearing", "kN", 2, 2, "Phi * F_nv * A_nb_shear",
         "0.9 * {0} MPa * {1:4} m^2 * 1000 = {2} kN", "AISC J3.6"},
        {"phi_slip", "param_phi_slip", "", 2, kDash, "", "{0}", "AISC J3.8"},
        {"mu", "param_mu", "", 2, kDash, "", "{0}", "AISC J3.8"},
        {"h_f", "param_h_f", "", 2, kDash, "", "{0}", "AISC J3.8"},
        {"t_b", "param_t_b", "kN", 2, kDash, "", "{0} kN", "AISC Table J3.1"},
        {"du", "param_du", "", 2, kDash, "", "{0}", "AISC J3.8"},
        {"shear_slip", "param_shear_slip", "kN", 2, 2, "n_b_shear * Phi * mu * Du * h_f * T_b * n_s",
         "{0:0} * 0.90 * {1} * 1.13 * {2} * {3} kN * {4:0} = {5} kN", "AISC J3.8"},
    };
    return rows;
}

// Every key used by the tabs, option items, rows and messages of this window is resolved through
// this table. Row names carry the prefix param_, which compute also puts before a row key to find
// the name of an option row.
void add_texts(TextTable& t)
{
    calc::prequalified::add_connection_texts(t);
    t.add("window_title", "End Plate Connection Design", "طراحی اتصال End Plate");
    t.add("beam_tab", "Beam", "تیر");
    t.add("column_tab", "Column", "ستون");
    t.add("loads_tab", "Loads", "بارها");
    t.add("endplate_tab", "End Plate", "صفحه انتهایی");
    t.add("bolts_tab", "Bolts", "پیچ\u200cها");
    t.add("stiffener_tab", "Stiffener", "سخت\u200cکننده");
    t.add("general_tab", "General", "عمومی");
    // compute puts the distance into the {} slot. With h_w = 120, t_bf = 20, p_fi = 40 and p_b =
    // 100, d_b is 160 and the distance is 160 - 30 - 40 - 100 = -10 mm, below the centre of the
    // flange.
    t.add("error_bolt_row_below_compression_flange",
          "The inner bolts must lie above the centre of the compression flange: their distance from it, "
          "d_b - 3 * t_bf/2 - p_fi (less p_b with eight bolts), is {} mm.",
          "پیچ\u200cهای داخلی باید بالاتر از مرکز بال فشاری باشند: فاصله آن\u200cها از این مرکز، "
          "d_b - 3 * t_bf/2 - p_fi (با هشت پیچ منهای p_b)، برابر {} mm است.");
    // Stands on the stiffener tab in place of its fields while the type is BUEEP.
    t.add("stiffener_default_label", "Please select a BSEEP connection type.",
          "لطفاً نوع اتصال BSEEP را انتخاب کنید.");
    // compute reads this option by position: 0 is A325 and anything else is A490.
    t.add("bolt_type_combo", QStringList{"A325/8.8", "A490/10.9"}, QStringList{"A325/8.8", "A490/10.9"});
    // The custom item comes after the seven sizes, at position kCustomDiameter.
    t.add("bolt_diameter_combo", kDiameters + QStringList{"Custom"}, kDiameters + QStringList{"سفارشی"});
    t.add("conn_type_combo", kTypes, kTypes);
    // Only the shown text differs between the languages; the position picks the entry of kSurfaces
    // that is parsed.
    t.add("surface_class_combo", kSurfaces, QStringList{"اتکایی", "اصطکاکی کلاس A", "اصطکاکی کلاس B"});
    // The order is the one thread_status_at expects: in the shear plane first, excluded second.
    t.add("thread_position_combo", QStringList{"Threads in Shear Plane", "Threads Excluded from Shear Plane"},
          QStringList{"رزوه در صفحه برش", "رزوه خارج از صفحه برش"});
    t.add("hole_type_combo", QStringList{"Standard", "Oversized", "Short-Slotted", "Long-Slotted"},
          QStringList{"استاندارد", "بزرگ", "شکاف کوتاه", "شکاف بلند"});
    // The order is the one filler_plates_at expects: none, one, two or more.
    t.add("filler_combo", QStringList{"None", "1 Filler", "2 or more"}, QStringList{"بدون فیلر", "1 فیلر", "2 یا بیشتر"});
    t.add("frame_type_combo", QStringList{"Special Moment Frame", "Ordinary Moment Frame"},
          QStringList{"قاب خمشی ویژه", "قاب خمشی معمولی"});
    t.add("corrosion_combo", QStringList{"No Corrosion", "Corrosion Present"},
          QStringList{"بدون خوردگی", "خوردگی موجود"});
    // Row names.
    t.add("param_beam_depth", "Beam Depth", "عمق تیر");
    t.add("param_bolt_diameter", "Bolt Diameter", "قطر پیچ");
    t.add("param_n_b", "Total Number of Bolts", "تعداد کل پیچ\u200cها");
    t.add("param_n_b_tension", "Number of Bolts (Tension)", "تعداد پیچ\u200cها (کشش)");
    t.add("param_n_b_shear", "Number of Bolts (Shear)", "تعداد پیچ\u200cها (برش)");
    t.add("param_surface_class", "Surface Class", "کلاس سطح");
    t.add("param_thread_position", "Thread Position", "موقعیت رزوه");
    t.add("param_f_u_bolt", "Bolt Ultimate Strength", "مقاومت نهایی پیچ");
    t.add("param_a_nb_shear", "Bolt Shear Area", "سطح مقطع برش پیچ\u200cها");
    t.add("param_a_nb_tension", "Bolt Tension Area", "سطح مقطع کشش پیچ\u200cها");
    t.add("param_p_fi", "Edge Distance (p_fi)", "فاصله لبه داخلی");
    t.add("param_p_fo", "Edge Distance (p_fo)", "فاصله لبه خارجی");
    t.add("param_g", "Bolt Spacing (g)", "فاصله مرکز به مرکز");
    t.add("param_p_b", "Bolt Spacing (p_b)", "فاصله عمودی پیچ\u200cها");
    t.add("param_t_u", "Tension Force", "نیروی کششی");
    t.add("param_bolt_tension", "Bolt Tension", "کشش پیچ");
    t.add("param_f_nt", "Nominal Tensile Stress", "تنش کششی اسمی");
    t.add("param_f_nv", "Nominal Shear Stress", "تنش برشی اسمی");
    t.add("param_bolt_shear_bearing", "Bolt Shear (Bearing)", "برش پیچ (اتکایی)");
    t.add("param_phi_slip", "Phi Factor (Slip-Critical)", "فاکتور Phi (لغزش بحرانی)");
    t.add("param_mu", "Friction Coefficient", "ضریب اصطکاک");
    t.add("param_h_f", "Filler Factor", "فاکتور فیلر");
    t.add("param_t_b", "Pretension Force", "نیروی پیش\u200cتنیدگی");
    t.add("param_du", "Du Factor", "فاکتور Du");
    t.add("param_shear_slip", "Total Shear Strength (Slip-Critical)", "مقاومت برشی کل (لغزش بحرانی)");
}

}  // namespace

// An option is declared before the fields whose visibility depends on it, since their conditions
// read it through its member: bolt_diameter before d_bolt, surface_class before thread_position,
// conn_type before p_b and the stiffener fields.
EndPlateGui::EndPlateGui() : ConnectionWindow(end_plate_config())
{
    // The options below name their item lists by key, so the table is filled before any of them is
    // declared.
    add_texts(texts);
    b_bf = tab_field("b_bf", "Flange Width (b_bf) (mm):", "عرض بال (b_bf) (mm):", kBeam);
    t_bf = tab_field("t_bf", "Flange Thickness (t_bf) (mm):", "ضخامت بال (t_bf) (mm):", kBeam);
    h_w = tab_field("h_w", "Web Height (h_w) (mm):", "ارتفاع جان (h_w) (mm):", kBeam);
    t_w = tab_field("t_w", "Web Thickness (t_w) (mm):", "ضخامت جان (t_w) (mm):", kBeam);
    f_yb = tab_field("f_yb", "Beam Yield Strength (F_yb) (MPa):", "تنش تسلیم تیر (F_yb) (MPa):", kBeam);
    span = tab_field("span", "Span (m):", "دهانه (m):", kBeam);
    d_c = tab_field("d_c", "Column Depth (d_c) (mm):", "عمق ستون (d_c) (mm):", kColumn);
    f_ys = tab_field("f_ys", "Column Yield Strength (F_ys) (MPa):", "تنش تسلیم ستون (F_ys) (MPa):", kColumn);
    m_u = tab_field("m_u", "Required Moment (M_u) (kN·m):", "لنگر موردنیاز (M_u) (kN·m):", kLoads);
    v_u = tab_field("v_u", "Required Shear Force (V_u) (kN):", "نیروی برشی موردنیاز (V_u) (kN):", kLoads);
    b_p = tab_field("b_p", "Plate Width (b_p) (mm):", "عرض صفحه (b_p) (mm):", kEndPlate);
    t_p = tab_field("t_p", "Plate Thickness (t_p) (mm):", "ضخامت صفحه (t_p) (mm):", kEndPlate);
    f_u = tab_field("f_u", "Plate Ultimate Strength (F_u) (MPa):", "مقاومت نهایی صفحه (F_u) (MPa):", kEndPlate);
    bolt_type = option("bolt_type").label("Bolt Type:", "نوع پیچ:").items_key("bolt_type_combo").on_tab(kBolts);
    bolt_diameter =
        option("bolt_diameter").label("Bolt Diameter:", "قطر پیچ:").items_key("bolt_diameter_combo").on_tab(kBolts);
    // Shown for the custom item only. For a listed size compute takes the diameter from kDiameters
    // and does not read this field.
    d_bolt = tab_field("d_bolt", "Custom Diameter (mm):", "قطر سفارشی (mm):", kBolts)
                 .visible_when([this] { return custom_diameter(); });
    conn_type = option("conn_type").label("Connection Type:", "نوع اتصال:").items_key("conn_type_combo").on_tab(kBolts);
    surface_class =
        option("surface_class").label("Surface Class:", "کلاس سطح:").items_key("surface_class_combo").on_tab(kBolts);
    // Offered for bearing only; option_changed puts it back to position 0 when a slip-critical
    // class is chosen.
    thread_position = option("thread_position")
                          .label("Thread Position:", "موقعیت رزوه:")
                          .items_key("thread_position_combo")
                          .visible_when([this] { return bearing(); })
                          .on_tab(kBolts);
    hole_type = option("hole_type").label("Hole Type:", "نوع سوراخ:").items_key("hole_type_combo").on_tab(kBolts);
    n_s = tab_field("n_s", "Number of Slip Planes (n_s):", "تعداد صفحات لغزش (n_s):", kBolts).starts("1");
    filler = option("filler").label("Filler:", "فیلر:").items_key("filler_combo").on_tab(kBolts);
    p_fi =
        tab_field("p_fi", "Distance to Inner Flange Edge (p_fi) (mm):", "فاصله تا لبه داخلی بال (p_fi) (mm):", kBolts);
    p_fo =
        tab_field("p_fo", "Distance to Outer Flange Edge (p_fo) (mm):", "فاصله تا لبه خارجی بال (p_fo) (mm):", kBolts);
    g = tab_field("g", "Gauge (g) (mm):", "فاصله مرکز به مرکز (g) (mm):", kBolts);
    // Takes part only in the eight-bolt layout, which has a second bolt row beyond each inner one.
    p_b = tab_field("p_b", "Bolt Spacing (p_b) (mm):", "فاصله عمودی پیچ\u200cها (p_b) (mm):", kBolts)
              .visible_when([this] { return eight_bolts(); });
    // The four stiffener fields share one tab and one condition, so they appear and disappear
    // together.
    auto stiffener = [this](const QString& name, const QString& en, const QString& fa) {
        return tab_field(name, en, fa, kStiffener).visible_when([this] { return stiffened(); });
    };
    l_st = stiffener("l_st", "Stiffener Length (L_st) (mm):", "طول سخت\u200cکننده (L_st) (mm):");
    h_st = stiffener("h_st", "Stiffener Height (h_st) (mm):", "ارتفاع سخت\u200cکننده (h_st) (mm):");
    t_s = stiffener("t_s", "Stiffener Thickness (t_s) (mm):", "ضخامت سخت\u200cکننده (t_s) (mm):");
    f_ys_stiff = stiffener("f_ys_stiff", "Stiffener Yield Strength (F_ys) (MPa):",
                           "تنش تسلیم سخت\u200cکننده (F_ys) (MPa):");
    frame_type = option("frame_type").label("Frame Type:", "نوع قاب:").items_key("frame_type_combo").on_tab(kGeneral);
    concrete_slab = check("concrete_slab").label("Concrete Slab:", "دال بتنی:").on_tab(kGeneral);
    corrosion = option("corrosion").label("Corrosion:", "خوردگی:").items_key("corrosion_combo").on_tab(kGeneral);
    // The modulus takes part in no check and is not validated.
    e = text_field("e").label("Young’s Modulus (E) (MPa):", "مدول الاستیسیته (E) (MPa):").editable().starts("200000")
            .on_tab(kGeneral);
    // Comes after the last field, because the window is laid out from the fields declared so far.
    build_with_tabs();
    // The starting type is not reported as a change, so the note is set once here; option_changed
    // keeps it in step afterwards.
    notes["stiffener_default_label"]->setVisible(!stiffened());
}

// True for both BSEEP types, whose positions are 1 and 2.
bool EndPlateGui::stiffened() const { return index(conn_type) != 0; }
bool EndPlateGui::eight_bolts() const { return index(conn_type) == 2; }
bool EndPlateGui::custom_diameter() const { return index(bolt_diameter) == kCustomDiameter; }
bool EndPlateGui::bearing() const { return index(surface_class) == 0; }

// The clamp keeps the index inside the three pictures: a position of -1, which a combo box has
// when nothing is selected, gives BUEEP.png.
QString EndPlateGui::picture_name() const { return kPictures[std::clamp(index(conn_type), 0, 2)]; }

// Fields are reset before the base class handles the change, so it meets them already in their new
// state. The quiet resets send no signals of their own, and one choice by the user stays one
// change.
void EndPlateGui::option_changed(const QString& name, int idx)
{
    // A row the option hides is emptied (a slip-critical class puts the
    // threads back in the shear plane).
    if (name == "conn_type") {
        // Going from four to eight bolts keeps the stiffener values, as both types use them; only
        // a return to BUEEP empties them.
        if (!stiffened())
            for (NumberField f : {l_st, h_st, t_s, f_ys_stiff}) empty_quietly(f);
        // Tested apart from the stiffener, because BSEEP-4Bolt keeps the stiffener fields but has
        // no p_b.
        if (!eight_bolts()) empty_quietly(p_b);
        notes["stiffener_default_label"]->setVisible(!stiffened());
    } else if (name == "bolt_diameter" && !custom_diameter()) {
        empty_quietly(d_bolt);
    } else if (name == "surface_class" && !bearing()) {
        // Without the blocker, setting the index would signal a change of thread_position in the
        // middle of handling surface_class. The blocker ends with this branch.
        const QSignalBlocker block(combo(thread_position));
        combo(thread_position)->setCurrentIndex(0);
    }
    CalculatorWindow::option_changed(name, idx);
    // picture_name depends on the type alone, so other options leave the picture as it is.
    if (name == "conn_type") update_guide_image();
}

// Copies the inputs into the core structure, runs the check and lays out its rows. It either
// returns a full table or throws a refusal; rows gathered before a failure are dropped.
std::vector<ResultRow> EndPlateGui::compute(const Inputs& in)
{
    // The option texts are taken as shown, in the current language, for display in the table only.
    // The check itself works from positions.
    const QString surface_text = combo(surface_class)->currentText();
    const QString thread_text = combo(thread_position)->currentText();
    try {
        core::EndPlateInput x;
        x.h_w = in[h_w];
        x.t_bf = in[t_bf];
        x.M_u = in[m_u];
        x.V_u = in[v_u];
        x.grade = in[bolt_type] == 0 ? bolted::BoltGrade::A325 : bolted::BoltGrade::A490;
        x.custom_diameter = in[bolt_diameter] == kCustomDiameter;
        // Position 1 gives "M20", which is parsed into a diameter. A text that cannot be parsed
        // gives 0, and that value goes on to the check.
        x.d = x.custom_diameter ? in[d_bolt]
                                : bolted::parse_bolt_size(kDiameters.value(in[bolt_diameter]).toStdString()).value_or(0);
        // The type and the surface class are parsed from the fixed English lists, not from the
        // combo boxes, so a Persian window gives the core the same input.
        x.type = core::parse_end_plate_type(kTypes.value(in[conn_type]).toStdString());
        x.shear = core::parse_end_plate_shear(kSurfaces.value(in[surface_class]).toStdString());
        x.threads = calc::prequalified::thread_status_at(in[thread_position]);
        x.n_s = in[n_s];
        x.fillers = calc::prequalified::filler_plates_at(in[filler]);
        x.p_fi = in[p_fi];
        x.p_fo = in[p_fo];
        x.g = in[g];
        x.p_b = in[p_b];
        const core::EndPlateResult r = core::check_end_plate(x);

        std::vector<ResultRow> rows;
        for (const auto& cr : r.rows) {
            // These two rows carry a choice, not a number. They have no entry in row_texts, so
            // check_cells would throw for them, and their nine cells are written out here in its
            // column order with the option text in the status and values columns.
            if (cr.key == "surface_class" || cr.key == "thread_position") {
                const QString name = t("param_" + QString::fromStdString(cr.key));
                const QString option = cr.key == "surface_class" ? surface_text : thread_text;
                rows.push_back(plain_row({name, "-", "-", "", option, "", option, name, ""}));
                continue;
            }
            QStringList cells = check_cells(cr, row_texts());
            // Cell 7 repeats the row name; for mu it also names the surface, as in "Friction
            // Coefficient for Slip-Critical Class A".
            if (cr.key == "mu") cells[7] = cells[0] + tr2(" for ", " برای ") + surface_text;
            rows.push_back(plain_row(cells));
        }
        return rows;
    } catch (const RuleError& err) {
        // Stays empty for other rule errors, which makes refuse_keeping_table use the general
        // calculation message.
        QString own;
        // A missing bolt spacing gets the same message as any other field that is not positive.
        if (err.code() == "p_b_not_positive") own = t("error_invalid_input");
        else if (err.code() == "bolt_row_below_compression_flange")
            own = fill(t("error_bolt_row_below_compression_flange"), num(err.values().at(0)));
        // This call always throws, so the function needs no return value on this path.
        calc::prequalified::refuse_keeping_table(*this, err, own);
    } catch (const std::exception& err) {
        // This handler has to follow the one for RuleError, which is itself a std::exception and
        // would otherwise be caught here without its own message. A row key without texts also
        // ends here, as std::out_of_range.
        calc::prequalified::refuse_keeping_table(*this, err, "");
    }
}

}  // namespace kelvaron::calc::prequalified::bueep_bseep::endplate_gui

// The folder path is the one given to connection_config above, written out a second time.
KELVARON_REGISTER_WINDOW("SeismicChapter/pre qualified connection-10-3-7/10-3-7-3 BUEEP-BSEEP", "endplate_gui",
                         "EndPlateGui", kelvaron::calc::prequalified::bueep_bseep::endplate_gui::EndPlateGui)
