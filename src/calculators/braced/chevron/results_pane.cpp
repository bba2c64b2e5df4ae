/*
 * Calculates the braced storeys, lists the chosen values in a table or an Excel workbook, and
 * draws the frame with its forces. Results of calculate_all_floors are kept in
 * calculation_results; build_rows joins them with the stored storey records, and both the table
 * and the workbook take their rows from it. Which rows appear depends on selected_floors and
 * selected_parameters, which the filter window fills. The drawing takes another path:
 * cache_floor_dimensions copies the geometry beforehand, and draw_frame combines that copy with
 * the forces last calculated, so changed storeys appear once the cache is rebuilt.
 */
#include "calculators/braced/chevron/results_pane.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <exception>
#include <tuple>
#include <utility>

#include "calculators/braced/chevron/chevron_texts.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_drawing.h"
#include "framework/chart/chart_view.h"
#include "framework/dialogs.h"
#include "framework/window/selector_box.h"
#include "framework/window/table_fit.h"
#include "framework/window/workbook.h"

namespace kelvaron::calc::braced::chevron::results_pane {

namespace {

using kelvaron::braced::ResultParam;

// Wheel zoom of the drawing: each step up widens the view by this factor.
constexpr double kWheelZoomFactor = 1.2;
// Column widths: pixels per character of the longest cell, and the least.
constexpr int kPixelsPerCharacter = 10;
constexpr int kLeastColumnWidth = 100;

using texts::two;

// Headings of the still empty table. There are nine, the same number as the preferred widths
// handed to FittedTable in the constructor, so a new column must be added in both places.
const QStringList kTableColumns{"Floor",  "Parameter",      "Value",           "Criteria",   "Unit",
                                "Status", "Formula Summary", "Formula Values", "Description"};
// Headings set by apply_filter once rows are shown. Their order must match the order of the cells
// built there, since cells are placed by position.
const QStringList kColumnNames{"Floor",  "Parameter", "Value",          "Criteria",   "Unit",
                               "Status", "Formula",   "Formula Values", "Description"};
// Parameters ticked at the start and again each time the filter window opens. The names must be
// spelled as in filter_parameters, because they are matched as text.
const QStringList kDefaultSelected{"modify_brace_role", "qu", "Nu", "Vu", "Mb_req", "Vcol", "L_brace", "L_brace_mode"};
// Parameters whose rows come from the results.
const QStringList kResultParams{"Nu", "Vu", "Mb_req", "Vcol", "qu", "F"};

// None gives an empty status cell, which leaves a row unjudged rather than passed or failed.
QString status_text(kelvaron::braced::RowStatus s)
{
    switch (s) {
    case kelvaron::braced::RowStatus::None: return QString();
    case kelvaron::braced::RowStatus::Ok: return QStringLiteral("OK");
    case kelvaron::braced::RowStatus::Fail: return QStringLiteral("Fail");
    }
    // Reached only by a value outside the three enumerators; it is shown like None.
    return QString();
}

// The three judged cells of a row that comes from a storey record. Empty strings mean that there
// is nothing to check or describe.
struct Metadata {
    QString criteria, status, description;
};

// Criteria, status and description of a record parameter, judged on its
// value and the storey's design forces.
Metadata param_metadata(const QString& p, const std::optional<double>& value, double pu_c, double pu_t)
{
    // A missing value is Fail whatever the comparison says. Without this an absent KLr, read as 0
    // in the next step, would pass the test 0 < 200.
    auto judge = [&](bool ok) { return value ? (ok ? QStringLiteral("OK") : QStringLiteral("Fail")) : QStringLiteral("Fail"); };
    const double v = value.value_or(0.0);
    if (p == "KLr") return {"< 200", judge(v < 200), "Slenderness ratio"};
    if (p == "Pn") return {"> 0", judge(v > 0), "Nominal compressive strength"};
    if (p == "Fe") return {QString(), QString(), "Euler buckling stress"};
    if (p == "Fcr") return {QString(), QString(), "Critical buckling stress"};
    // Compared with the storey's own demand: a phiPn of 850 against a Pu_compression of 900 gives
    // Fail, and 900 against 900 gives OK. build_rows passes 0 for a demand that is not set, so a
    // value of zero or more then passes.
    if (p == "phiPn") return {">= Pu_compression", judge(v >= pu_c), "Design compressive strength"};
    if (p == "phiPn_tension") return {">= Pu_tension", judge(v >= pu_t), "Design tensile strength"};
    if (p == "Fcre") return {"> 0", judge(v > 0), "Expected critical stress for SCBF/OCBF"};
    // For this and the next three forces the status only tells that a value other than zero is
    // there; the capacity named in the criteria is not compared here. Once a storey has results,
    // its rows come from force_row instead.
    if (p == "Mb_req") return {"Check against phiMn", judge(v != 0), "Required moment for beam"};
    if (p == "Vu") return {"Check against phiVn", judge(v != 0), "Required shear force for beam"};
    if (p == "Nu") return {"Check against phiPn", judge(v != 0), "Required axial force for beam"};
    if (p == "Vcol") return {"Check against phiVn_column", judge(v != 0), "Required shear force for column"};
    // Names without a rule, such as Fy or BraceType, keep their value but show no criteria, status
    // or description.
    return {};
}

// An unset, infinite or NaN number becomes an empty text, and build_rows leaves out rows whose
// value is empty.
QString number_text(const kelvaron::braced::Number& v) { return v && std::isfinite(*v) ? two(*v) : QString(); }

// The stored value of a record parameter as shown (numbers with two
// decimals); empty when it has none.
QString record_value(const kelvaron::braced::FloorRecord& f, const QString& category, const QString& p)
{
    // The field lookup below takes a std::string key, while the names in the lists are QStrings.
    const std::string key = p.toStdString();
    // Fields that are texts, enumerations or lists are handled by name first; what remains is
    // looked up as a number, and a name the lookup does not find gives an empty text.
    if (category == "brace") {
        if (p == "BraceType") return texts::text_of(f.brace.brace_type);
        if (p == "modify_brace_role") return texts::text_of(f.brace.modify_role);
        if (p == "SystemBraceType") return texts::text_of(f.brace.system);
        if (p == "state") return f.brace.state ? texts::state_text(*f.brace.state) : QString();
        // The warnings share one cell, parted by semicolons. A brace without warnings gives an
        // empty text and therefore no row.
        if (p == "warnings") {
            QStringList lines;
            for (const kelvaron::braced::Warning& w : f.brace.warnings) lines << texts::warning_text(w);
            return lines.join("; ");
        }
        if (const kelvaron::braced::Number* n = kelvaron::braced::number_field(f, kelvaron::braced::RecordSection::Brace, key))
            return number_text(*n);
        return QString();
    }
    if (category == "beam") {
        if (p == "L_brace_mode") return texts::text_of(f.beam.L_brace_mode);
        if (p == "L_brace") return f.beam.L_brace ? two(*f.beam.L_brace) : QString();
        if (const kelvaron::braced::Number* n = kelvaron::braced::number_field(f, kelvaron::braced::RecordSection::Beam, key))
            return number_text(*n);
        return QString();
    }
    // Any category other than brace and beam is read from the loads section, so a new category
    // needs its own branch above.
    if (const kelvaron::braced::Number* n = kelvaron::braced::number_field(f, kelvaron::braced::RecordSection::Loads, key))
        return number_text(*n);
    return QString();
}

// Must know each name in kResultParams: force_row dereferences the answer without a test, so a
// name added to that list but not here would be undefined behaviour.
std::optional<ResultParam> result_param(const QString& p)
{
    if (p == "Nu") return ResultParam::Nu;
    if (p == "Vu") return ResultParam::Vu;
    if (p == "Mb_req") return ResultParam::Mb_req;
    if (p == "Vcol") return ResultParam::Vcol;
    if (p == "qu") return ResultParam::qu;
    if (p == "F") return ResultParam::F;
    return std::nullopt;
}

// The brace forces of one set of braces in the Nu row: the formula of T and
// C (the case taken under SCBF) and their values; `suffix` marks the storey
// above ("_upper").
struct BraceTerms {
    QString formula, values;
};

// Both the formula and the figures depend on nu_case, so the texts show the compression that
// belongs to the case the axial force was taken from.
BraceTerms brace_terms(const kelvaron::braced::BraceForces& b, kelvaron::braced::BraceForceCase nu_case, const QString& suffix)
{
    // The suffix is put on each symbol, so that T and T_upper stay distinct when both sets of
    // braces stand in one cell.
    const QString T = "T" + suffix, C = "C" + suffix;
    const QString ry = "Ry" + suffix, fy = "Fy" + suffix, ag = "Ag" + suffix;
    BraceTerms t;
    if (b.system == kelvaron::braced::SystemType::OCBF) {
        // An OCBF brace caps its tension at Pu_tension and takes 0.3 of Pn as compression. The arg
        // call with several strings fills the places in one pass, so %5, the suffix, can stand
        // twice.
        t.formula = QStringLiteral("%1 = min(%2 * %3 * %4, Pu_tension%5), %6 = 0.3 * Pn%5")
                        .arg(T, ry, fy, ag, suffix, C);
        t.values = QStringLiteral("%1=%2, %3=%4, %5=%6, Pu_tension%7=%8, Pn%7=%9")
                       .arg(ry, two(b.Ry), fy, two(b.Fy), ag, two(b.Ag), suffix, two(b.Pu_tension), two(b.Pn));
    } else {
        // Chooses between the full expected compression and the reduced one. With the suffix
        // _upper after buckling, the second half reads C_upper = 0.3 * 1.14 * Fcre_upper *
        // Ag_upper (post-buckling).
        const bool post = nu_case == kelvaron::braced::BraceForceCase::PostBuckling;
        t.formula = QStringLiteral("%1 = %2 * %3 * %4, %5 = %6 * Fcre%7 * %4 (%8)")
                        .arg(T, ry, fy, ag, C, post ? QStringLiteral("0.3 * 1.14") : QStringLiteral("1.14"), suffix,
                             post ? QStringLiteral("post-buckling") : QStringLiteral("expected compression"));
        t.values = QStringLiteral("%1=%2, %3=%4, %5=%6, Fcre%7=%8")
                       .arg(ry, two(b.Ry), fy, two(b.Fy), ag, two(b.Ag), suffix, two(b.Fcre));
    }
    // The figure follows the same case as the formula: C_reduced after buckling, otherwise C. This
    // choice is made for both systems.
    const double c = nu_case == kelvaron::braced::BraceForceCase::PostBuckling ? b.C_reduced : b.C;
    // Added for both systems, because the axial force formula needs T, C and the two lengths
    // however T and C were found.
    t.values += QStringLiteral(", %1=%2, %3=%4, L_beam%5=%6, L_brace_auto%5=%7")
                    .arg(T, two(b.T), C, two(c), suffix, two(b.L_beam), two(b.L_brace));
    return t;
}

// The formula and values of the beam's axial force as it was formed: the
// braces that meet at the beam (its storey's own, those of the storey above,
// or both), with the case the force was taken from.
std::pair<QString, QString> axial_force_texts(const kelvaron::braced::BeamForceResult& f)
{
    // A force that was not computed is kept apart from one that is zero for want of braces, which
    // has its own text at the end.
    if (!f.computed) return {QStringLiteral("N/A"), QStringLiteral("N/A")};
    // Half the beam over the brace length turns the brace forces into their horizontal part. With
    // T + C = 1000, L_beam = 6000 and L_brace_auto = 5000 this gives 1000 * 3000 / 5000 = 600.
    const auto term = [](const QString& suffix) {
        return QStringLiteral("(T%1 + C%1) * (L_beam%1/2) / L_brace_auto%1").arg(suffix);
    };
    const QString upper = QStringLiteral("_upper");
    // Must be tested before the single cases, which would otherwise show just one of the two sets.
    // Where both meet, their horizontal parts oppose each other: 600 from the own braces and 400
    // from those above leave |600 - 400| = 200.
    if (f.own && f.above) {
        const BraceTerms own = brace_terms(*f.own, f.Nu_case, QString());
        const BraceTerms above = brace_terms(*f.above, f.Nu_case, upper);
        return {QStringLiteral("Nu = |%1 - %2|; %3; %4").arg(term(QString()), term(upper), own.formula, above.formula),
                own.values + ", " + above.values};
    }
    if (f.own) {
        const BraceTerms own = brace_terms(*f.own, f.Nu_case, QString());
        return {QStringLiteral("Nu = %1; %2").arg(term(QString()), own.formula), own.values};
    }
    if (f.above) {
        const BraceTerms above = brace_terms(*f.above, f.Nu_case, upper);
        return {QStringLiteral("Nu = %1; %2").arg(term(upper), above.formula), above.values};
    }
    // Neither set is present, so the force is zero by definition and there are no figures to list.
    return {QStringLiteral("Nu = 0 (no braces meet at this beam)"), QStringLiteral("N/A")};
}

// The results row of one force of one storey.
OutputRow force_row(const kelvaron::braced::FloorResult& r, const QString& p)
{
    // The value and status come from the stored result; the formula and its figures are only
    // explanatory texts and are not evaluated here. They must be kept in step with the calculation
    // by hand.
    OutputRow row;
    row.parameter = p;
    row.unit = parameter_unit(p);
    // The name must be one that result_param knows. build_rows ensures this by testing
    // kResultParams before it calls.
    const kelvaron::braced::ResultRow& rr = r.row(*result_param(p));
    // N/A is also a signal: build_rows drops a row with this value, so a force without a finite
    // result does not appear in the table or the workbook.
    row.value = rr.value && std::isfinite(*rr.value) ? two(*rr.value) : QStringLiteral("N/A");
    row.status = status_text(rr.status);
    // A missing F is written as 0 in the figures of the moment and the shear.
    const double F = r.forces.F.value_or(0.0), qu = r.qu, Lb = r.L_beam;
    if (p == "qu") {
        row.criteria = ">= 0";
        row.formula = row.formula_values = "N/A";
        row.description = "Distributed load on beam";
    } else if (p == "Mb_req") {
        row.criteria = "Check against phiMn";
        // A point load at midspan plus a uniform load on a simple span. For F = 80 kN, qu = 10
        // kN/m and a span of 6 m: 80 * 6 / 4 + 10 * 36 / 8 = 120 + 45 = 165 kNm.
        row.formula = "Mb_req = F * L_beam / 4 + qu * L_beam^2 / 8";
        row.formula_values = QStringLiteral("F=%1, qu=%2, L_beam=%3").arg(two(F), two(qu), two(Lb));
        row.description = "Required moment for beam";
    } else if (p == "Vu") {
        row.criteria = "Check against phiVn";
        // Each support takes half of both loads. With the same 80 kN, 10 kN/m and 6 m this is 30 +
        // 40 = 70 kN.
        row.formula = "Vu = qu * L_beam / 2 + F / 2";
        row.formula_values = QStringLiteral("qu=%1, L_beam=%2, F=%3").arg(two(qu), two(Lb), two(F));
        row.description = "Required shear force for beam";
    } else if (p == "Nu") {
        row.criteria = "Check against phiPn";
        // The pair is unpacked into both cells at once, since formula and figures depend on the
        // same choice of braces.
        std::tie(row.formula, row.formula_values) = axial_force_texts(r.forces);
        row.description = "Required axial force for beam";
    } else if (p == "Vcol") {
        row.criteria = "Check against phiVn_column";
        // Column shear adds up from the top down: a storey with Vu = 50 below one with Vcol = 120
        // gets 170.
        row.formula = "Vcol_i = Vu_i + Vcol_(i+1)";
        row.formula_values = QStringLiteral("Vu=%1, Vcol_upper=%2").arg(two(r.forces.Vu.value_or(0.0)), two(r.forces.Vcol_upper));
        row.description = "Required shear force for column";
    } else if (p == "F") {
        row.criteria = "Check against design requirements";
        row.formula = "F = (T - C) * h / L_brace_auto";
        row.formula_values = QStringLiteral("T=%1, C=%2, h=%3, L_brace_auto=%4")
                                 .arg(two(r.unbalanced.T), two(r.unbalanced.C), two(r.h), two(r.length.L_auto));
        row.description = "Horizontal force on brace";
    }
    return row;
}

// Formula texts of the strength rows of a storey's results.
void strength_formula(const kelvaron::braced::FloorResult* r, const QString& p, OutputRow& row)
{
    // These texts stay when the storey has no valid compression result, so the cells are not left
    // blank beside a value.
    row.formula = "Formula not defined";
    row.formula_values = "Values not defined";
    // The pointer is null before the first calculation and for a storey without a result; it must
    // be tested before the compression part is read.
    if (!r || !r->compression.valid()) return;
    const kelvaron::braced::BraceBuckling& c = r->compression;
    const double klr = c.KLr.value_or(0.0), fe = c.Fe.value_or(0.0), fcr = c.Fcr.value_or(0.0);
    if (p == "KLr") {
        row.formula = "KL/r";
        // The lengths and the radius come from the result rather than the record, so they are the
        // ones that the shown slenderness was worked out with.
        row.formula_values = QStringLiteral("K=%1, L=%2, r=%3").arg(two(r->K), two(r->length.L_brace), two(c.r));
    } else if (p == "Fe") {
        row.formula = QString::fromUtf8("Fe = \u03C0\u00B2E / (KL/r)\u00B2");
        row.formula_values = QStringLiteral("E=%1, KL/r=%2").arg(two(r->E), two(klr));
    } else if (p == "Fcr") {
        // The buckling state found by the calculation selects the curve; the limit is not tested
        // again here. Elastic with Fe = 100 gives 87.7, while the other branch with Fy = 345 and
        // Fe = 500 gives 0.658^0.69 * 345, about 258.
        if (c.state == compression::BucklingState::Elastic) {
            row.formula = "Fcr = 0.877 * Fe";
            row.formula_values = QStringLiteral("Fe=%1").arg(two(fe));
        } else {
            row.formula = "Fcr = 0.658^(Fy/Fe) * Fy";
            row.formula_values = QStringLiteral("Fy=%1, Fe=%2").arg(two(r->Fy), two(fe));
        }
    } else if (p == "Pn") {
        // The division turns newtons into kilonewtons: 250 MPa on 8000 mm² is 2,000,000 N, shown
        // as 2000 kN.
        row.formula = "Pn = Fcr * Ag / 1000";
        row.formula_values = QStringLiteral("Fcr=%1, Ag=%2").arg(two(fcr), two(r->Ag));
    }
}

}  // namespace

// Sets the order of the tick boxes and of the rows within a storey. The category names are also
// keys of selected_parameters and are tested in record_value. Neither they nor the parameter names
// may contain a slash, because the filter window joins the two with one and splits them again.
const std::vector<std::pair<QString, QStringList>>& filter_parameters()
{
    // Built once on first use, so the returned reference stays valid and callers may loop over it
    // directly.
    static const std::vector<std::pair<QString, QStringList>> lists{
        {"brace",
         {"BraceType", "modify_brace_role", "SystemBraceType", "Fy", "Ag", "Pn", "K", "E", "Ix", "Iy", "rx", "ry", "Zx",
          "Zy", "x_c", "y_c", "c_tensile", "c_compressive", "KLr", "Fe", "Fcr", "state", "phiPn", "phiPn_tension",
          "Fcre", "warnings"}},
        {"beam", {"L_beam", "h", "qu", "Nu", "Vu", "Mb_req", "Vcol", "L_brace", "L_brace_mode"}},
        {"loads", {"Pu_compression", "Pu_tension"}}};
    return lists;
}

QString parameter_unit(const QString& p)
{
    static const QMap<QString, QString> units{
        {"Fy", "MPa"},     {"Ag", "mm²"},     {"Pn", "kN"},      {"E", "MPa"},     {"Ix", "mm⁴"},      {"Iy", "mm⁴"},
        {"rx", "mm"},      {"ry", "mm"},      {"Zx", "mm³"},     {"Zy", "mm³"},    {"x_c", "mm"},      {"y_c", "mm"},
        {"c_tensile", "mm"}, {"c_compressive", "mm"}, {"Fe", "MPa"}, {"Fcr", "MPa"}, {"phiPn", "kN"},
        {"phiPn_tension", "kN"}, {"Fcre", "MPa"}, {"L_beam", "mm"}, {"h", "mm"},   {"qu", "kN/m"},     {"Nu", "kN"},
        {"Vu", "kN"},      {"Mb_req", "kNm"}, {"Pu_compression", "kN"}, {"Pu_tension", "kN"}, {"Vcol", "kN"},
        {"F", "kN"},       {"L_brace", "mm"}};
    // A name without an entry, such as K, KLr or state, gets an empty unit; value() does not add
    // it to the map.
    return units.value(p);
}

// ---------------------------------------------------------------------------

FrameWindow::FrameWindow(QWidget* owner, bool one, int floors, const QString& floor)
    : QWidget(owner, Qt::Window), one_floor(one)
{
    // Closing destroys the window together with its canvas and boxes, so a pointer to any of them
    // must not be used after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setObjectName("frame_window");
    setWindowTitle(one ? "Frame Visualization" : "All Floors Visualization");
    setStyleSheet("QWidget#frame_window { background-color: #F8FAFC; }");
    // 1200 x 900 where the screen has room; on a smaller screen as much of
    // it as the free area holds (under a title bar), centred over the
    // designer, so that Close is always in view.
    const QScreen* screen = owner && owner->screen() ? owner->screen() : this->screen();
    if (screen) {
        // Keeps 16 px in width and 40 px in height for the window's frame and title bar: a free
        // area of 1366 x 728 leaves 1350 x 688.
        const QRect free = screen->availableGeometry().adjusted(0, 0, -16, -40);
        const QRect at = ui::centred_within(QSize(1200, 900), owner ? owner->window()->frameGeometry() : QRect(), free);
        resize(at.size());
        move(at.topLeft());
    } else {
        // Without a known screen there is nothing to fit into, so the full size is taken and the
        // position is left to the window system.
        resize(1200, 900);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* frame = new QFrame(this);
    frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
    frame->setLineWidth(1);
    auto* frame_layout = new QVBoxLayout(frame);
    frame_layout->setContentsMargins(1, 1, 1, 1);
    canvas = new ui::ChartView(frame);
    canvas->setObjectName("frame_canvas");
    frame_layout->addWidget(canvas);
    // The stretch gives the spare height to the drawing and keeps the row of controls at its
    // natural height.
    layout->addWidget(frame, 1);
    auto* controls = new QHBoxLayout;
    controls->addWidget(new QLabel("Select Forces to Display in Chart:", this));
    // The same six names serve as caption, as part of the object name and as key in force_boxes,
    // where open_canvas_window looks them up. A name changed here must be changed there too.
    for (const char* name : {"F", "qu", "Nu", "Vu", "Mb_req", "Vcol"}) {
        auto* box = new QCheckBox(name, this);
        box->setObjectName(QStringLiteral("force_%1_check").arg(name));
        controls->addWidget(box);
        force_boxes[name] = box;
    }
    // Just the one-floor view has a storey selector, so open_canvas_window tests the pointer
    // before it connects to it.
    if (one) {
        controls->addWidget(new QLabel("Select Floor:", this));
        floor_choice = new kelvaron::ui::SelectorBox(this);
        floor_choice->setObjectName("drawing_floor_combo");
        for (int i = 1; i <= floors; ++i) floor_choice->addItem(QString::number(i));
        // A floor that is not in the list gives index -1, which leaves the selector without a
        // choice.
        floor_choice->setCurrentIndex(floor_choice->findText(floor));
        controls->addWidget(floor_choice);
    }
    controls->addStretch(1);
    close_button = new QPushButton("Close", this);
    close_button->setObjectName("close_canvas_button");
    controls->addWidget(close_button);
    layout->addLayout(controls);
    ui::set_backgrounds(*canvas, QColor("#F8FAFC"), true);
    ui::hide_axis_decorations(*canvas);
    ui::set_wheel_zoom_about_pointer(*canvas, kWheelZoomFactor);
}

// The pane and its calculation module work on the same DataManager, so edits made there are seen
// at the next calculation without being copied over. The pane keeps a reference, and the manager
// must outlive it.
VisualizationModule::VisualizationModule(QWidget* parent, kelvaron::braced::DataManager& dm)
    : QWidget(parent), data_manager(dm), calculation_module(dm)
{
    setObjectName("results_pane");
    // Gives each parameter an entry before any filter window was opened, so that build_rows has a
    // selection to work with from the start.
    for (const auto& [category, params] : filter_parameters())
        for (const QString& p : params) selected_parameters[category][p] = kDefaultSelected.contains(p);
    try {
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(5, 5, 5, 5);
        layout->addWidget(new QLabel("Results:", this));
        results_table = new QTableWidget(0, kTableColumns.size(), this);
        results_table->setObjectName("results_table");
        results_table->setHorizontalHeaderLabels(kTableColumns);
        results_table->verticalHeader()->setVisible(false);
        results_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
        results_table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        results_table->setWordWrap(true);
        // These widths where the pane has room; where it has not, the columns
        // share it, the headings and long texts wrapping at their blanks and
        // no number, unit or state cut, so nothing scrolls sideways.
        ui::FittedTable::attach(results_table, {80, 200, 120, 120, 80, 80, 150, 200, 200}, {},
                                {/*padding_from_style=*/true, /*names_break=*/true});
        layout->addWidget(results_table, 1);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto add = [&](const QString& text, const QString& name) {
            auto* b = new QPushButton(text, this);
            b->setObjectName(name);
            buttons->addWidget(b);
            return b;
        };
        QPushButton* output = add("Show Output Table", "show_output_table_button");
        QPushButton* all = add("Show All Floors", "show_all_floors_button");
        QPushButton* frame = add("Show Frame", "show_frame_button");
        save_button = add("Save to Excel", "save_excel_button");
        // There is nothing to save yet; the button is enabled by a finished calculation or an
        // applied filter.
        save_button->setEnabled(false);
        QPushButton* calculate = add("Calculate", "calculate_button");
        layout->addLayout(buttons);
        connect(output, &QPushButton::clicked, this, &VisualizationModule::show_output_table);
        // The flag means one floor: false draws the whole frame, true the storey chosen in the
        // window.
        connect(all, &QPushButton::clicked, this, [this] { open_canvas_window(false); });
        connect(frame, &QPushButton::clicked, this, [this] { open_canvas_window(true); });
        connect(save_button, &QPushButton::clicked, this, &VisualizationModule::save_excel_button_pushed);
        connect(calculate, &QPushButton::clicked, this, &VisualizationModule::calculate_button_pushed);
    } catch (const std::exception& e) {
        error("Error in creating visualization module: " + texts::failure_of(e));
    }
    // Filled at once so that the frame can be drawn from its geometry before anything has been
    // calculated.
    cache_floor_dimensions();
}

void VisualizationModule::error(const QString& text) { ui::show_message(this, ui::BoxKind::Critical, "Error", text); }

// Calculates and then opens the filter window; the table itself is filled when Apply is pressed
// there. If the calculation throws, the assignment does not take place and the earlier results
// stay in use.
void VisualizationModule::calculate_button_pushed()
{
    try {
        calculation_results = calculation_module.calculate_all_floors();
        has_results = true;
        show_output_table();
        save_button->setEnabled(true);
        ui::show_message(this, ui::BoxKind::Information, "Success", "Results loaded successfully!");
        // Takes the geometry afresh, so that drawings made from now on match the storeys as they
        // are after this calculation.
        cache_floor_dimensions();
    } catch (const std::exception& e) {
        error("Error in loading results: " + texts::failure_of(e));
    }
}

void VisualizationModule::show_output_table()
{
    try {
        // Calculated here as well, because this window can be opened by its own button without
        // Calculate having been pressed. Apply then reads these results and does not calculate
        // again.
        calculation_results = calculation_module.calculate_all_floors();
        has_results = true;
        // The former window goes first, so that there is one set of boxes writing to
        // selected_parameters and not two.
        if (filter_window) filter_window->close();
        auto* w = new QWidget(window(), Qt::Window | Qt::Dialog);
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setObjectName("filter_window");
        w->setWindowTitle("Select Parameters to Display");
        // Above the designer (its child window) but not modal: nothing waits
        // for it, and the designer's boxes stand beside it.
        w->resize(400, 600);
        auto* layout = new QVBoxLayout(w);
        layout->addWidget(new QLabel("Select Floors:", w));
        auto* floors = new QListWidget(w);
        floors->setObjectName("floor_list");
        floors->setSelectionMode(QAbstractItemView::MultiSelection);
        // apply_filter takes the storey number from the last word of this text, so the number must
        // stay at the end after a blank.
        for (int i = 1; i <= int(data_manager.size()); ++i) floors->addItem(QStringLiteral("Floor %1").arg(i));
        // Five text lines and 12 px for the borders: with a line spacing of 16 px the list is 92
        // px high.
        floors->setFixedHeight(5 * floors->fontMetrics().lineSpacing() + 12);
        layout->addWidget(floors);
        auto* scroll = new QScrollArea(w);
        scroll->setWidgetResizable(true);
        scroll->setStyleSheet("background-color: #F8FAFC;");
        auto* content = new QWidget(scroll);
        auto* list = new QVBoxLayout(content);
        list->addWidget(new QLabel("Select parameters to display:", content));
        // Keyed by category and parameter with a slash between them, which lets the handlers find
        // both parts again from one string.
        QMap<QString, QCheckBox*> boxes;
        for (const auto& [category, params] : filter_parameters()) {
            auto* heading = new QLabel(category.left(1).toUpper() + category.mid(1), content);
            heading->setStyleSheet("font-family: Arial; font-size: 10pt; font-weight: bold;");
            list->addWidget(heading);
            for (const QString& p : params) {
                auto* box = new QCheckBox(p, content);
                box->setObjectName(category + "_" + p + "_check");
                // The boxes start from the defaults and not from the selection last applied.
                box->setChecked(kDefaultSelected.contains(p));
                box->setContentsMargins(20, 0, 0, 0);
                box->setStyleSheet("margin-left: 20px;");
                list->addWidget(box);
                boxes[category + "/" + p] = box;
            }
        }
        scroll->setWidget(content);
        layout->addWidget(scroll, 1);
        // Rebuilt from the boxes of this window.
        auto keep = [this, boxes] {
            for (auto it = boxes.begin(); it != boxes.end(); ++it) {
                const QStringList parts = it.key().split('/');
                selected_parameters[parts[0]][parts[1]] = it.value()->isChecked();
            }
        };
        // Called once straight away, so the stored selection agrees with the fresh boxes even if
        // none is touched. Opening the window thus puts the parameters back to the defaults.
        keep();
        // Ticks are stored as they are made, so they count for the next Excel file even without
        // Apply; the chosen floors are stored by Apply. Using the window as context ends the
        // connections when it is destroyed.
        for (QCheckBox* box : boxes) connect(box, &QCheckBox::toggled, w, keep);
        auto* buttons = new QHBoxLayout;
        buttons->addStretch(1);
        auto* apply = new QPushButton("Apply", w);
        apply->setObjectName("apply_button");
        auto* none = new QPushButton("Deselect All", w);
        none->setObjectName("deselect_all_button");
        auto* every = new QPushButton("Select All", w);
        every->setObjectName("select_all_button");
        for (QPushButton* b : {apply, none, every}) buttons->addWidget(b);
        layout->addLayout(buttons);
        // Each box that changes emits toggled, so the stored selection follows without further
        // code here.
        connect(every, &QPushButton::clicked, w, [boxes] {
            for (QCheckBox* b : boxes) b->setChecked(true);
        });
        connect(none, &QPushButton::clicked, w, [boxes] {
            for (QCheckBox* b : boxes) b->setChecked(false);
        });
        // The list and the boxes are passed along because they belong to this window and are not
        // members of the pane.
        connect(apply, &QPushButton::clicked, w, [this, floors, boxes] { apply_filter(floors, boxes); });
        filter_window = w;
        w->show();
    } catch (const std::exception& e) {
        error("Error displaying output table: " + texts::failure_of(e));
    }
}

void VisualizationModule::apply_filter(QListWidget* floors, const QMap<QString, QCheckBox*>& boxes)
{
    try {
        // With no floor marked the list stays empty, which build_rows takes as all floors.
        selected_floors.clear();
        // Turns "Floor 3" into "3", the form in which build_rows compares storey numbers.
        for (QListWidgetItem* item : floors->selectedItems()) selected_floors << item->text().split(' ').last();
        for (auto it = boxes.begin(); it != boxes.end(); ++it) {
            const QStringList parts = it.key().split('/');
            selected_parameters[parts[0]][parts[1]] = it.value()->isChecked();
        }
        // clear() removes the headings along with the cells but keeps the row count, hence the
        // reset of the rows and the new headings below.
        results_table->clear();
        results_table->setRowCount(0);
        results_table->setColumnCount(kColumnNames.size());
        results_table->setHorizontalHeaderLabels(kColumnNames);
        for (const OutputRow& r : build_rows()) {
            const int i = results_table->rowCount();
            results_table->insertRow(i);
            // The order must match kColumnNames. The workbook has its own order, with Unit before
            // Criteria.
            const QStringList cells{r.floor,  r.parameter, r.value,          r.criteria,   r.unit,
                                    r.status, r.formula,   r.formula_values, r.description};
            for (int c = 0; c < cells.size(); ++c) {
                auto* item = new QTableWidgetItem(cells[c]);
                item->setTextAlignment(Qt::AlignCenter);
                results_table->setItem(i, c, item);
            }
        }
        // Must come after the rows are in place, since the widths are measured from the cells.
        adjust_column_widths();
        save_button->setEnabled(true);
        // Closed last, because the list and boxes read above belong to it. Deletion on close is
        // deferred by Qt to the event loop, so the click handler that is still running can finish.
        if (filter_window) filter_window->close();
    } catch (const std::exception& e) {
        error("Error displaying output table: " + texts::failure_of(e));
    }
}

// Rows come storey by storey from the lowest number, and within a storey in the order of
// filter_parameters. It reads the stored results and does not calculate, so callers must refresh
// them first if the data may have changed.
std::vector<OutputRow> VisualizationModule::build_rows() const
{
    std::vector<OutputRow> rows;
    const auto& floors = data_manager.floors();
    for (int i = 0; i < int(floors.size()); ++i) {
        const QString number = QString::number(i + 1);
        if (!selected_floors.isEmpty() && !selected_floors.contains(number)) continue;
        const kelvaron::braced::FloorRecord& f = floors[size_t(i)];
        // Results are matched to records by position. The bounds test covers a storey added since
        // the last calculation, which is then shown from its record alone.
        const kelvaron::braced::FloorResult* result =
            has_results && i < int(calculation_results.size()) ? &calculation_results[size_t(i)] : nullptr;
        for (const auto& [category, params] : filter_parameters()) {
            for (const QString& p : params) {
                // value() on a missing category or parameter gives false, so an unknown name is
                // simply not shown.
                if (!selected_parameters.value(category).value(p)) continue;
                OutputRow row;
                // A force with a result shows the calculated value; without one it falls back to
                // what the record holds.
                if (kResultParams.contains(p) && result) {
                    row = force_row(*result, p);
                } else {
                    row.parameter = p;
                    row.unit = parameter_unit(p);
                    row.value = record_value(f, category, p);
                    if (QStringList{"KLr", "Fe", "Fcr", "Pn"}.contains(p)) strength_formula(result, p, row);
                    // The check uses the number as displayed, with two decimals, so the status
                    // agrees with what is read in the row: a KLr of 199.996 shown as 200.00 fails
                    // < 200.
                    const auto value = read_number(row.value.toStdString());
                    const Metadata m = param_metadata(p, value, f.loads.Pu_compression.value_or(0.0),
                                                      f.loads.Pu_tension.value_or(0.0));
                    // An empty value has nothing to judge; without this test it would carry the
                    // Fail that param_metadata gives to missing values.
                    if (!row.value.isEmpty()) {
                        row.criteria = m.criteria;
                        row.status = m.status;
                        row.description = m.description;
                    }
                }
                row.floor = number;
                // Rows without a value are left out here, for both sources: records give an empty
                // text and forces give N/A.
                if (row.value.isEmpty() || row.value == "N/A") continue;
                rows.push_back(row);
            }
        }
    }
    return rows;
}

namespace {
// Each column's width from its content: 10 px per character of its longest
// cell (headings not counted), at least 100 px.
QVector<int> content_widths(const QTableWidget& table)
{
    // A longest cell of 25 characters gives 250 px; one of 6 would give 60 and is raised to 100.
    // An empty table gets 100 px for each column.
    QVector<int> widths;
    for (int c = 0; c < table.columnCount(); ++c) {
        int longest = 0;
        for (int r = 0; r < table.rowCount(); ++r)
            if (const QTableWidgetItem* item = table.item(r, c)) longest = std::max(longest, int(item->text().size()));
        widths << std::max(kLeastColumnWidth, kPixelsPerCharacter * longest);
    }
    return widths;
}
}  // namespace

void VisualizationModule::adjust_column_widths()
{
    try {
        // The content's widths where the pane has room for them; where it has
        // not, the columns share the pane as the table's fitting does.
        ui::FittedTable::set_preferred(results_table, content_widths(*results_table));
    } catch (const std::exception& e) {
        error("Error adjusting column widths: " + texts::failure_of(e));
    }
}

// Writes the current selection of floors and parameters, not a copy of the table on the screen, so
// the two can differ if data or ticks have changed since Apply.
void VisualizationModule::save_excel_button_pushed()
{
    try {
        QString path = ui::get_save_file_name(this, "Save to Excel", QString(), "Excel files (*.xlsx)");
        // An empty path means that the dialog was cancelled; nothing is calculated or reported.
        if (path.isEmpty()) return;
        // The test ignores case: "report" becomes "report.xlsx", while "report.XLSX" is kept as
        // typed.
        if (!path.endsWith(".xlsx", Qt::CaseInsensitive)) path += ".xlsx";
        // Calculated again so that the file reflects the storeys as they are now.
        calculation_results = calculation_module.calculate_all_floors();
        has_results = true;
        ui::Sheet sheet;
        sheet.name = "Sheet1";
        // The row lists below must follow this order, with Unit ahead of Criteria, unlike the
        // table.
        sheet.headers = QStringList{"Floor", "Parameter", "Value", "Unit", "Criteria", "Status", "Formula", "Formula Values",
                         "Description"};
        for (const OutputRow& r : build_rows())
            sheet.rows.push_back(
                {r.floor, r.parameter, r.value, r.unit, r.criteria, r.status, r.formula, r.formula_values, r.description});
        // A failed write is returned as a value and not thrown, so it is reported here and the
        // success message is skipped.
        if (const auto failure = ui::write_workbook(path, {sheet})) {
            error("Error saving to Excel: " + failure->text());
            return;
        }
        ui::show_message(this, ui::BoxKind::Information, "Success", "Results saved to " + path);
    } catch (const std::exception& e) {
        error("Error saving to Excel: " + texts::failure_of(e));
    }
}

// ---- Drawing ----------------------------------------------------------------

void VisualizationModule::cache_floor_dimensions()
{
    try {
        floor_dimensions_cache.clear();
        const auto& floors = data_manager.floors();
        const int n = int(floors.size());
        int i = 0;
        // A while loop, because a pair of storeys is handled in one pass and moves the index on by
        // two.
        while (i < n) {
            const kelvaron::braced::FloorRecord& f = floors[size_t(i)];
            frame_drawing::CachedFloor c;
            c.h = f.beam.h.value_or(0.0);
            c.l_beam = f.beam.L_beam.value_or(0.0);
            c.brace_type = texts::text_of(f.brace.brace_type);
            if (f.brace.brace_type == kelvaron::braced::BraceType::ModifyBrace) {
                c.role = texts::text_of(f.brace.modify_role);
                // Storeys without a role are paired from below: three ModifyBrace storeys in a
                // row, none with a role, become lower, upper, lower. The third has no partner and
                // keeps lower.
                if (c.role->isEmpty()) {
                    c.role = QStringLiteral("lower");
                    if (i + 1 < n && floors[size_t(i + 1)].brace.brace_type == kelvaron::braced::BraceType::ModifyBrace) {
                        // The lower storey is stored before the upper one, so that positions in
                        // the cache still match storey numbers.
                        floor_dimensions_cache.push_back(c);
                        const kelvaron::braced::FloorRecord& g = floors[size_t(i + 1)];
                        frame_drawing::CachedFloor u;
                        u.h = g.beam.h.value_or(0.0);
                        u.l_beam = g.beam.L_beam.value_or(0.0);
                        u.brace_type = texts::text_of(g.brace.brace_type);
                        const QString role = texts::text_of(g.brace.modify_role);
                        // A role set on the upper storey is kept even if it does not complete the
                        // pair; "upper" fills in just where none is given.
                        u.role = role.isEmpty() ? QStringLiteral("upper") : role;
                        floor_dimensions_cache.push_back(u);
                        // Steps over both storeys. The continue is needed, as the common push
                        // below would store the lower one a second time.
                        i += 2;
                        continue;
                    }
                }
            }
            floor_dimensions_cache.push_back(c);
            ++i;
        }
    } catch (const std::exception& e) {
        error("Error caching floor dimensions: " + texts::failure_of(e));
    }
}

void VisualizationModule::open_canvas_window(bool one_floor)
{
    try {
        // One drawing window at a time: the old one is closed before canvas_window is pointed at
        // the new one.
        if (canvas_window) close_canvas_window();
        auto* w = new FrameWindow(window(), one_floor, int(data_manager.size()), drawing_floor);
        canvas_window = w;
        // This array, the names and the targets inside the handler share the index k, so all three
        // must keep the same order.
        const bool* states[] = {&force_display_vars.F,  &force_display_vars.qu,     &force_display_vars.Nu,
                                &force_display_vars.Vu, &force_display_vars.Mb_req, &force_display_vars.Vcol};
        const char* names[] = {"F", "qu", "Nu", "Vu", "Mb_req", "Vcol"};
        for (int k = 0; k < 6; ++k) {
            QCheckBox* box = w->force_boxes[names[k]];
            // Set before the signal is connected, so restoring the earlier choices does not cause
            // a redraw for each box.
            box->setChecked(*states[k]);
            // The index is captured by value because the loop variable is gone when the handler
            // runs. The targets are members of the pane, so the choices outlast the window and are
            // restored in the next one.
            connect(box, &QCheckBox::toggled, this, [this, k](bool on) {
                bool* targets[] = {&force_display_vars.F,  &force_display_vars.qu,     &force_display_vars.Nu,
                                   &force_display_vars.Vu, &force_display_vars.Mb_req, &force_display_vars.Vcol};
                *targets[k] = on;
                draw_frame();
            });
        }
        // activated is emitted for a choice made by the user, not for a change made by code. The
        // floor is kept in drawing_floor, so the next one-floor window opens on it.
        if (w->floor_choice)
            connect(w->floor_choice, qOverload<int>(&QComboBox::activated), this, [this, w] {
                drawing_floor = w->floor_choice->currentText();
                draw_frame();
            });
        connect(w->close_button, &QPushButton::clicked, this, &VisualizationModule::close_canvas_window);
        w->show();
        // The first picture has to be asked for here, since the handlers above redraw only after a
        // change.
        draw_frame();
    } catch (const std::exception& e) {
        error("Error opening canvas window: " + texts::failure_of(e));
    }
}

void VisualizationModule::draw_frame()
{
    // Nothing is drawn without an open window; close_canvas_window clears the pointer for this
    // test.
    if (!canvas_window) return;
    try {
        // Keyed by the index stored in each result and not by its place in the list. Before the
        // first calculation the map stays empty and the geometry is drawn without force values.
        std::map<int, frame_drawing::FloorForces> forces;
        if (has_results) {
            for (const kelvaron::braced::FloorResult& r : calculation_results) {
                frame_drawing::FloorForces f;
                // A force without a value is passed on as 0.
                f.qu = r.row(ResultParam::qu).value.value_or(0.0);
                f.vu = r.row(ResultParam::Vu).value.value_or(0.0);
                f.vcol = r.row(ResultParam::Vcol).value.value_or(0.0);
                f.f = r.row(ResultParam::F).value.value_or(0.0);
                forces[r.index] = f;
            }
        }
        // The flag of the window decides which drawing is made. toInt() gives 0 for a text that is
        // not a number, so an empty choice is passed on as floor 0.
        last_drawing = canvas_window->one_floor
                           ? frame_drawing::draw_one_floor(floor_dimensions_cache, drawing_floor.toInt(), forces,
                                                           force_display_vars)
                           : frame_drawing::draw_all_floors(floor_dimensions_cache, forces, force_display_vars);
        frame_drawing::render(last_drawing, *canvas_window->canvas);
        // A problem found while composing the drawing is returned in it and not thrown; it is
        // reported after rendering, so the canvas is already up to date when the message appears.
        if (!last_drawing.error.isEmpty()) error(last_drawing.error);
    } catch (const std::exception& e) {
        error("Error drawing frame: " + texts::failure_of(e));
    }
}

void VisualizationModule::close_canvas_window()
{
    try {
        if (canvas_window) canvas_window->close();
        // Cleared by hand at once, because the window is deleted later by the event loop and must
        // not be drawn to in the meantime.
        canvas_window = nullptr;
    } catch (const std::exception& e) {
        error("Error closing canvas window: " + texts::failure_of(e));
    }
}

}  // namespace kelvaron::calc::braced::chevron::results_pane
