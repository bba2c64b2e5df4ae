/*
 * Runs the torsion calculation of a bolt group, with or without direct shear, and words its
 * results. The constructor declares texts and input fields for the chosen variant and builds the
 * window. compute() then reads the fields, refuses unusable input, runs the core's spacing and
 * torsion checks on the base's bolt list, returns the spacing rows and leaves the resistance rows
 * and summary in group_result for the base to show. The title lists, the cell order in compute()
 * and the number columns depend on each other and must change together.
 */
#include "calculators/bolted/bolt_group/torsion_group_window.h"

#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <optional>

#include "core/bolted/group_spacing.h"
#include "core/bolted/group_torsion.h"
#include "core/common/numbers.h"
#include "core/common/rule_error.h"

namespace kelvaron::calc::bolted::bolt_group {

namespace core = ::kelvaron::bolted;
using namespace kelvaron::ui;

namespace {

// Values compute() takes for an empty field, which is therefore not an error.
constexpr double kDefaultWidth = 100.0, kDefaultHeight = 80.0, kDefaultThickness = 10.0;
// Equal to the text the torque field starts with. Clearing that field calculates with 1000 kN-mm
// again, not with no torque; a zero has to be typed.
constexpr double kDefaultTorque = 1000.0;  // kN-mm
constexpr double kA325Fu = 830.0, kA490Fu = 1040.0;
// Position in the strength list at which the bolt's own typed Fu applies.
constexpr int kCustomGrade = 2;
// Columns of the resistance rows that Torsion holds as numbers: bolt
// number, tau x, tau y, tau, Fu, phi Rn.
const QVector<int> kTorsionNumberColumns{0, 1, 2, 3, 4, 5};

// The "table_headers_pn" titles fix the columns of the resistance rows: ten with shear, where the
// status is at index 8, and eight without, where it is at index 6. compute() writes its cells by
// these positions.
void add_texts(TextTable& t, bool shear)
{
    add_group_texts(t);
    if (shear) {
        t.add("window_title", "Torsion and Shear Analysis", "تحلیل پیچش و برش");
        t.add("table_headers_pn",
              QStringList{"Bolt", "f_nvx (MPa)", "f_nvy (MPa)", "f_utx (MPa)", "f_uty (MPa)", "f_ut (MPa)", "F_u (kN)",
                          "ΦR_n (kN)", "Status", "Calculation Details"},
              QStringList{"پیچ", "f_nvx (MPa)", "f_nvy (MPa)", "f_utx (MPa)", "f_uty (MPa)", "f_ut (MPa)", "F_u (kN)",
                          "ΦR_n (kN)", "وضعیت", "جزئیات محاسبه"});
        // The minus in f_utx follows from an anticlockwise T: a bolt above the centroid is pushed
        // to the left, against positive x, while one to the right of it is pushed upwards.
        t.add("sign_note",
              "Signs: T anticlockwise positive, Px to the right, Py upwards; f_utx = −T·(y − ȳ)/J, f_uty = +T·(x − x̄)/J.",
              "علامت\u200cها: T پادساعتگرد مثبت، Px به راست، Py به بالا؛ f_utx = −T·(y − ȳ)/J ، f_uty = +T·(x − x̄)/J.");
    } else {
        t.add("window_title", "Torsion Analysis", "تحلیل پیچش");
        t.add("table_headers_pn",
              QStringList{"Bolt", "τx (MPa)", "τy (MPa)", "τ (MPa)", "Fu (kN)", "ΦRn (kN)", "Status",
                          "Calculation Details"},
              QStringList{"پیچ", "τx (MPa)", "τy (MPa)", "τ (MPa)", "Fu (kN)", "ΦRn (kN)", "وضعیت", "جزئیات محاسبه"});
        t.add("sign_note", "Signs: T anticlockwise positive, x to the right, y upwards; τx = −T·(y − ȳ)/J, τy = +T·(x − x̄)/J.",
              "علامت\u200cها: T پادساعتگرد مثبت، x به راست، y به بالا؛ τx = −T·(y − ȳ)/J ، τy = +T·(x − x̄)/J.");
    }
    t.add("save_excel_button", "Save to Excel", "ذخیره در اکسل");
    t.add("result_label_text", "Click Calculate to compute bolt shear stresses and check spacings.",
          "برای محاسبه تنش\u200cهای برشی پیچ\u200cها و بررسی فاصله\u200cها، روی محاسبه کلیک کنید.");
    t.add("error_no_data", "Perform calculations first using the Calculate button!",
          "ابتدا محاسبات را با دکمه محاسبه انجام دهید!");
    t.add("error_polar_moment_zero", "Polar moment of inertia is zero!", "ممان اینرسی قطبی صفر است!");
    t.add("error_torsion_not_finite", "The bolt stresses overflow: check the coordinates, diameters and loads.",
          "تنش\u200cهای پیچ از حد عددی فراتر می\u200cروند: مختصات، قطرها و بارها را بررسی کنید.");
}

QString f2(double v) { return CalculatorWindow::num(v); }
// The full-precision text of a held number (no negative zero).
QString full(double v) { return QString::fromStdString(format_shortest(v + 0.0)); }

}  // namespace

TorsionGroupWindow::TorsionGroupWindow(const QString& folder_path, GroupVariant v)
    : BoltGroupWindow(group_window_config(folder_path), v, ExportVariant::C)
{
    add_texts(texts, with_shear());
    declare_plate();
    number("torque").label("Torsional Moment (kN-mm):", "لنگر پیچشی (kN-mm):").starts("1000");
    // Without shear these two fields do not exist; compute() reads them all the same and gets 0.
    if (with_shear()) {
        number("px").label("Shear Force X (kN):", "نیروی برشی X (kN):").starts("0");
        number("py").label("Shear Force Y (kN):", "نیروی برشی Y (kN):").starts("0");
    }
    number("custom_diameter").label("Custom Diameter (mm):", "قطر دلخواه (mm):").starts("16");
    declare_coordinates();
    declare_bolt_fu();
    option("bolt_diameter").label("Bolt Diameter:", "قطر پیچ:").items_key("bolt_diameters");
    declare_hole_type();
    declare_strength();
    declare_thread();
    declare_orientation();
    declare_editor_buttons();
    // Torsion also holds its rows at full precision, with numbers in these columns. With shear no
    // such rows are made and the sheet takes the texts shown, whose first cell, "Bolt 1", is no
    // number.
    if (!with_shear()) pn_number_columns = kTorsionNumberColumns;
    // Called here and not in the base's constructor, because a virtual call reaches this class's
    // fill_panel() and compute() only once the base part has been constructed.
    build();
    finish_editor();
}

void TorsionGroupWindow::fill_panel(PanelPart part, QVBoxLayout* layout)
{
    // The base goes first, so that its widgets stand above the sign note in the layout.
    BoltGroupWindow::fill_panel(part, layout);
    if (part != PanelPart::BelowResults) return;
    sign_note = new QLabel(t("sign_note"));
    sign_note->setObjectName("sign_note");
    sign_note->setWordWrap(true);
    sign_note->setStyleSheet("color: #374151;");
    text_by_key(sign_note, "sign_note");
    // With stretch 0 the note claims no share of the spare height as long as other items in the
    // layout have a stretch of their own.
    layout->addWidget(sign_note, 0);
}

// A refusal or rule error thrown from here comes before begin_result() empties group_result, so
// the previous result stays whole. The inputs argument is unused: the fields are read through
// read_or().
std::vector<ResultRow> TorsionGroupWindow::compute(const Inputs&)
{
    // 1. The fields, empty ones at their defaults; a text that is no number
    // is refused at once.
    QString unreadable;
    // `unreadable` is shared by all the reads and keeps the first bad field only: with both width
    // and torque unreadable, the box names the width.
    const auto read = [&](const QString& field, double empty) { return read_or(field, empty, unreadable); };
    const double W = read("width", kDefaultWidth), H = read("height", kDefaultHeight);
    const double thickness = read("thickness", kDefaultThickness);
    const double T = read("torque", kDefaultTorque);
    const double Px = read("px", 0.0), Py = read("py", 0.0);
    // Must come before the values are used: an unreadable text reads 0, and a mistyped torque
    // would pass as no torque at all.
    if (!unreadable.isEmpty()) throw Refusal::box_only(fill(t("error_invalid_input"), unreadable));
    // 2. The plate; torque and forces take any value.
    QStringList failing;
    // Written as !(W > 0) so that a NaN fails as well, which W <= 0 would let through. The failing
    // sizes are gathered first: a width of 0 and a thickness of -5 are named in one box.
    if (!(W > 0)) failing << t("width_label");
    if (!(H > 0)) failing << t("height_label");
    if (!(thickness > 0)) failing << t("thickness_label");
    if (!failing.isEmpty()) throw Refusal::box_only(fill(t("error_invalid_input"), failing.join(", ")));
    // 3.
    if (bolts.empty()) throw Refusal::box_only(t("error_no_bolts"));

    // Checked ahead of the torsion, so that the spacing rows exist even when the torque cannot be
    // resolved.
    const core::GroupSpacingResult spacing = core::check_bolt_spacing(spacing_input(W, H, thickness));
    core::GroupTorsionInput in;
    for (const auto& b : bolts) {
        // Strength 0 gives 830 MPa, 2 the Fu typed with the bolt, and any other position 1040 MPa.
        const double fu = b.strength == 0 ? kA325Fu : (b.strength == kCustomGrade ? b.fu : kA490Fu);
        // One entry per record in the same order, which lets the row loop use one index for
        // `bolts`, `in.bolts` and the result's bolts.
        in.bolts.push_back({b.x, b.y, b.db, fu});
    }
    in.torque = T;
    in.px = Px;
    in.py = Py;
    // Threads in the shear plane: the only thread position of these windows
    // (Fnv = 0.45 Fu).
    in.fn_factor = core::nominal_shear_factor(core::BoltType::HighStrength, core::ThreadStatus::InShearPlane);
    std::optional<core::GroupTorsionResult> torsion;  // none: a torque on a group at one point
    try {
        torsion = core::check_group_torsion(in);
    } catch (const RuleError& e) {
        // Only this code is handled here and leaves `torsion` empty; any other rule error goes on
        // to the caller.
        if (e.code() != "polar_moment_zero") throw;
    }

    // 4. The spacing rows, shown and held in every case that got here.
    std::vector<ResultRow> rows = begin_result(spacing);
    // Filled only from here on, since begin_result() has just emptied it.
    GroupResult& result = group_result;
    if (!torsion) {
        // Returned as a refusal text instead of thrown, because a throw would lose the spacing
        // rows. `shown` stays empty and `critical` stays 0, the mark for no resistance rows.
        result.refusal = t("error_polar_moment_zero");
        return rows;
    }
    const core::GroupTorsionResult& r = *torsion;

    // 5. One row per bolt with its calculation.
    const QString phi = f2(core::kPhiGroupShear);
    // Values of the whole group, formatted once for the detail texts of every bolt.
    const QString area = f2(r.area), xc = f2(r.xc), yc = f2(r.yc), j = f2(r.j), torque = f2(T);
    for (std::size_t k = 0; k < r.bolts.size(); ++k) {
        const core::BoltTorsion& b = r.bolts[k];
        const BoltRecord& rec = bolts[k];
        const QString ab = f2(b.ab);
        const QString safe_en = b.safe ? "Safe" : "Unsafe", safe_fa = b.safe ? "ایمن" : "غیرایمن";
        // Fn = factor x Fu, written as the factor and the bolt's Fu.
        const QString fn = QString("%1 × %2").arg(f2(in.fn_factor), QString::fromStdString(format_plain(in.bolts[k].fu)));
        // The 1000 turns kN into N. With T = 1000, y = 50, a centroid at 40 and J = 200000 the
        // text works out to 1000 × 10 × 1000 / 200000 = 50, and the minus put before it below
        // gives f_utx = -50 MPa. A bolt below the centroid has a negative arm, so its stress comes
        // out positive.
        const QString arm_y = QString("(%1 × (%2 - %3)) × 1000 / %4").arg(torque, f2(rec.y), yc, j);
        const QString arm_x = QString("(%1 × (%2 - %3)) × 1000 / %4").arg(torque, f2(rec.x), xc, j);
        QStringList details;
        const QString number = QString::number(k + 1);
        if (with_shear()) {
            // Direct shear is spread over the area of the whole group, while the force and
            // resistance lines use the bolt's own area: 100 MPa on 200 mm² is 100 × 200 / 1000 =
            // 20 kN.
            details << QString("f_nvx = %1 × 1000 / %2 = %3 MPa").arg(f2(Px), area, f2(b.fnvx))
                    << QString("f_nvy = %1 × 1000 / %2 = %3 MPa").arg(f2(Py), area, f2(b.fnvy))
                    << QString("f_utx = -%1 = %2 MPa").arg(arm_y, f2(b.futx))
                    << QString("f_uty = %1 = %2 MPa").arg(arm_x, f2(b.futy))
                    << QString("f_ut = sqrt((%1 + %2)² + (%3 + %4)²) = %5 MPa")
                           .arg(f2(b.futx), f2(b.fnvx), f2(b.futy), f2(b.fnvy), f2(b.fut))
                    << QString("F_u = %1 × %2 / 1000 = %3 kN").arg(f2(b.fut), ab, f2(b.force))
                    << QString("ΦR_n = %1 × %2 × %3 / 1000 = %4 kN").arg(phi, fn, ab, f2(b.phi_rn));
            // "Bolt 1" on the screen in both languages; a Persian sheet names it in Persian.
            const QStringList en{"Bolt " + number, f2(b.fnvx), f2(b.fnvy), f2(b.futx), f2(b.futy),
                                 f2(b.fut), f2(b.force), f2(b.phi_rn), safe_en, details.join("\n")};
            QStringList fa = en;
            // Index 8 is the status column; the calculation details stay the same in both
            // languages.
            fa[8] = safe_fa;
            result.shown.push_back(row_in_both(en, fa).words_english_on_screen(0, en[0], "پیچ " + number));
        } else {
            details << QString("τx = -%1 = %2 MPa").arg(arm_y, f2(b.futx))
                    << QString("τy = %1 = %2 MPa").arg(arm_x, f2(b.futy))
                    << QString("τ = sqrt(%1² + %2²) = %3 MPa").arg(f2(b.futx), f2(b.futy), f2(b.fut))
                    << QString("Fu = %1 × %2 / 1000 = %3 kN").arg(f2(b.fut), ab, f2(b.force))
                    << QString("ΦRn = %1 × %2 × %3 / 1000 = %4 kN").arg(phi, fn, ab, f2(b.phi_rn));
            const QString shown_details = details.join("\n");
            const QStringList en{number, f2(b.futx), f2(b.futy), f2(b.fut), f2(b.force), f2(b.phi_rn), safe_en, shown_details};
            QStringList fa = en;
            // The status is at index 6 here, as this table lacks the two direct shear columns.
            fa[6] = safe_fa;
            result.shown.push_back(row_in_both(en, fa));
            // Held at full precision: the sheet takes numbers.
            const QStringList held{number, full(b.futx), full(b.futy), full(b.fut), full(b.force), full(b.phi_rn)};
            // Same eight columns as the shown row, with the first six as plain numbers; the bolt
            // cell is a bare "1" for that reason.
            QStringList held_en = held, held_fa = held;
            held_en << safe_en << shown_details;
            held_fa << safe_fa << shown_details;
            result.saved.push_back(row_in_both(held_en, held_fa));
        }
    }

    // 6. The critical bolt's summary.
    const core::BoltTorsion& c = r.bolts[static_cast<std::size_t>(r.critical)];
    // The core counts the critical bolt from 0, the user from 1: index 2 reads "Bolt 3".
    const QString n = QString::number(r.critical + 1);
    // The symbols follow the titles of the variant's table, so that the summary can be matched
    // with its columns.
    const QString stress = with_shear() ? "f_ut" : "τ", force = with_shear() ? "F_u" : "Fu";
    const QString resistance = with_shear() ? "ΦR_n" : "ΦRn";
    const QString safe = tr2("Safe", "ایمن"), unsafe = tr2("Unsafe", "غیرایمن");
    // Worded in the calculation's language. The ratio is force over resistance, so 20 kN against
    // 40 kN gives one half. The resistance status comes from the group's flag and the spacing
    // status from the separate spacing check, so one can fail without the other.
    QStringList summary;
    summary << tr2("Critical Bolt: Bolt ", "پیچ بحرانی: Bolt ") + n
            << tr2("Total Shear Stress (%1): %2 MPa", "تنش برشی کل (%1): %2 MPa").arg(stress, f2(c.fut))
            << tr2("Shear Force (%1): %2 kN", "نیروی برشی (%1): %2 kN").arg(force, f2(c.force))
            << tr2("Design Resistance (%1): %2 kN", "مقاومت طراحی (%1): %2 kN").arg(resistance, f2(c.phi_rn))
            << tr2("Ratio %1/%2: %3", "نسبت %1/%2: %3").arg(force, resistance, f2(c.force / c.phi_rn))
            << tr2("Resistance Status: ", "وضعیت مقاومت: ") + (r.safe ? safe : unsafe)
            << tr2("Spacing Status: ", "وضعیت فاصله\u200cها: ") +
                   (spacing.failed ? tr2("Inadequate", "ناکافی") : tr2("Adequate", "کافی"));
    result.summary = summary.join("\n");
    // Stored from 1, since 0 already stands for a calculation without resistance rows.
    result.critical = r.critical + 1;
    return rows;
}

}  // namespace kelvaron::calc::bolted::bolt_group
