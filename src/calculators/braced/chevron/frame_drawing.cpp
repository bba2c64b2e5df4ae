#include "calculators/braced/chevron/frame_drawing.h"

#include <algorithm>
#include <cmath>

#include "calculators/braced/chevron/chevron_texts.h"
#include "core/common/numbers.h"
#include "framework/chart/chart_drawing.h"
#include "framework/chart/chart_view.h"

namespace kelvaron::calc::braced::chevron::frame_drawing {

namespace {

// Head of an arrow beyond its shaft, as parts of the shaft's length.
constexpr double kHeadLength = 0.2;
constexpr double kHeadWidth = 0.1;
// Arrow lengths as parts of the storey height.
constexpr double kQuArrow = 0.15;
constexpr double kVuArrow = 0.3;
constexpr double kVcolArrow = 0.25;
constexpr double kFArrow = 0.25;
// Least spacing of the qu arrows, mm, and the share of the span otherwise.
constexpr double kQuLeastSpacing = 150.0;
constexpr double kQuSpacingShare = 0.1;
constexpr double kMostArrowedSpan = 1e15;  // mm from the middle: whole numbers exact in a double
// Margins of the views.
constexpr double kAllFloorsXMargin = 0.15;
constexpr double kAllFloorsYMargin = 0.1;
constexpr double kOneFloorMargin = 0.15;
// Room above the top beam for the labels over the load arrows (a down arrow
// of Vu starts 0.3·h above the beam, its label above that).
constexpr double kLabelRoom = 0.4;
// Distance of the column-shear arrows from the columns, mm.
constexpr double kVcolOffset = 50.0;
// Pixels between a label and the arrow it names.
constexpr int kLabelGap = 4;

const QColor kBlack(0, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 128, 0);
const QColor kPurple(128, 0, 128);
const QColor kOrange(255, 165, 0);

using texts::two;

bool inverted(const CachedFloor& f)
{
    return f.brace_type == "Invert V" || (f.brace_type == "Modify Brace" && f.role && *f.role == "lower");
}

void line(Drawing& d, double x0, double y0, double x1, double y1, const QColor& c, double w, bool dashed = false)
{
    d.lines.push_back({{x0, x1}, {y0, y1}, c, w, dashed});
}

// An arrow whose head ends at the base point when it points down, and which
// starts at the base point when it points up.
void arrow_at(Drawing& d, double x, double base_y, Direction dir, double a, const QColor& c)
{
    if (dir == Direction::Up) d.arrows.push_back({x, base_y, dir, a, c});
    else d.arrows.push_back({x, base_y + a, dir, a, c});
}

void draw_frame_of(Drawing& d, const CachedFloor& f, int index, double left, double right, double bottom,
                   double top, QPointF height_at)
{
    line(d, left, bottom, left, top, kBlack, 2);
    line(d, right, bottom, right, top, kBlack, 2);
    line(d, left, top, right, top, kBlue, 3);
    const auto v_shape = [&](const QColor& c, bool dashed) {
        line(d, left, top, 0, bottom, c, 2, dashed);
        line(d, right, top, 0, bottom, c, 2, dashed);
    };
    const auto inverted_shape = [&](const QColor& c, bool dashed) {
        line(d, left, bottom, 0, top, c, 2, dashed);
        line(d, right, bottom, 0, top, c, 2, dashed);
    };
    if (f.brace_type == "Invert V") {
        inverted_shape(kRed, false);
    } else if (f.brace_type == "Modify Brace") {
        const bool has_role = f.role && !f.role->isEmpty();
        if (f.role && *f.role == "upper") v_shape(kGreen, has_role);
        else inverted_shape(kGreen, has_role);
    } else {
        v_shape(kRed, false);
    }
    d.texts.push_back({QPointF(right + 20, top), QStringLiteral("Floor %1").arg(index + 1), 12,
                       Qt::AlignLeft | Qt::AlignBottom});
    // The role stands under the storey's name, clear of the column shear.
    if (f.brace_type == "Modify Brace") {
        const bool has_role = f.role && !f.role->isEmpty();
        d.texts.push_back({QPointF(right + 20, top), "Role: " + (has_role ? *f.role : QStringLiteral("N/A")), 8,
                           Qt::AlignLeft | Qt::AlignTop, 2});
    }
    // A few pixels right of its point, clear of the column-shear arrow 50 mm
    // left of the column at any scale.
    d.texts.push_back({height_at, QString::fromStdString(format_shortest(f.h)) + " mm", 10,
                       Qt::AlignLeft | Qt::AlignVCenter, kLabelGap});
}

Direction sign_direction(double v, bool positive_down)
{
    const bool down = (v > 0) == positive_down;
    return down ? Direction::Down : Direction::Up;
}

void draw_forces(Drawing& d, const CachedFloor& f, int index, const FloorForces& forces,
                 const ForceSwitches& on, double left, double right, double bottom, double top)
{
    const double h = f.h, span = f.l_beam;
    const bool inv = inverted(f);
    if (on.qu && forces.qu && *forces.qu != 0) {
        const double v = *forces.qu;
        const bool positive_down = f.brace_type == "V" || inv;
        const Direction dir = sign_direction(v, positive_down);
        const double a = kQuArrow * h;
        const double s = std::max(kQuLeastSpacing, span * kQuSpacingShare);
        // At whole millimetres from the left end, where whole millimetres
        // still mean something: a span beyond kMostArrowedSpan (or no
        // number) gets its label without the row of arrows, whose positions
        // would leave the range of the counting and never reach the end.
        if (std::isfinite(s) && std::fabs(left) <= kMostArrowedSpan && std::fabs(right) <= kMostArrowedSpan) {
            const long long start = static_cast<long long>(std::trunc(left));
            const long long step = static_cast<long long>(std::trunc(s));
            const long long end = static_cast<long long>(std::trunc(right));
            if (step > 0)
                for (long long x = start; x <= end; x += step) arrow_at(d, double(x), top, dir, a, kPurple);
        }
        const double label_y = dir == Direction::Up ? top + 10 : top + a + 10;
        d.texts.push_back({QPointF(left + 0.25 * span, label_y), "qu = " + two(std::fabs(v)) + " " + kQuUnit, 9,
                           Qt::AlignCenter});
    }
    if (on.Vu && forces.vu && *forces.vu != 0) {
        const double v = *forces.vu;
        const Direction dir = sign_direction(v, true);
        const double a = kVuArrow * h;
        for (double x : {left + 0.15 * span, right - 0.15 * span}) {
            arrow_at(d, x, top, dir, a, kGreen);
            d.texts.push_back({QPointF(x, dir == Direction::Up ? top + 10 : top + a + 10), "Vu=" + two(v), 9,
                               Qt::AlignCenter});
        }
    }
    if (on.Vcol && forces.vcol && *forces.vcol != 0) {
        const double v = *forces.vcol;
        const Direction dir = sign_direction(v, inv);
        const double a = kVcolArrow * h;
        const double mid = (top + bottom) / 2.0;
        for (double x : {left - kVcolOffset, right + kVcolOffset}) {
            if (dir == Direction::Up) d.arrows.push_back({x, mid - a / 2.0, dir, a, kOrange});
            else d.arrows.push_back({x, mid + a / 2.0, dir, a, kOrange});
        }
        // Beyond the arrow heads, so that the left one never meets the
        // height text that starts 20 mm left of the column.
        const double head = kHeadWidth * a / 2.0;
        d.texts.push_back({QPointF(left - kVcolOffset - head, mid), "Vcol=" + two(v), 9,
                           Qt::AlignRight | Qt::AlignVCenter, kLabelGap});
        d.texts.push_back({QPointF(right + kVcolOffset + head, mid), "Vcol=" + two(v), 9,
                           Qt::AlignLeft | Qt::AlignVCenter, kLabelGap});
    }
    if (on.F && forces.f && *forces.f != 0) {
        const double v = *forces.f;
        const bool at_bottom = f.brace_type == "V" || (f.brace_type == "Modify Brace" && f.role && *f.role == "upper");
        if (!(at_bottom && index == 0)) {
            const double base = at_bottom ? bottom : top;
            const Direction dir = sign_direction(v, true);
            const double a = kFArrow * h;
            arrow_at(d, 0, base, dir, a, inv ? kGreen : kBlue);
            // Beside the middle of the shaft, which stands above the base
            // either way: right of it for braces meeting at the storey's top,
            // left for braces meeting at its bottom (the storey above's top
            // braces and this storey's bottom ones share a beam).
            const double head = kHeadWidth * a / 2.0;
            const QPointF at(at_bottom ? -head : head, base + a / 2.0);
            d.texts.push_back({at, "F=" + two(v), 9,
                               (at_bottom ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter, kLabelGap});
        }
    }
}

}  // namespace

Drawing draw_all_floors(const std::vector<CachedFloor>& floors, const std::map<int, FloorForces>& results,
                        const ForceSwitches& switches)
{
    Drawing d;
    double total = 0, widest = 0;
    for (const CachedFloor& f : floors) {
        if (f.h > 0) total += f.h;
        if (f.l_beam > 0) widest = std::max(widest, f.l_beam);
    }
    if (!(total > 0) || !(widest > 0) || !std::isfinite(total) || !std::isfinite(widest)) {
        d.error = QStringLiteral("Invalid floor dimensions. Please check input data.");
        return d;
    }
    double y = 0;
    for (int i = 0; i < int(floors.size()); ++i) {
        const CachedFloor& f = floors[size_t(i)];
        if (!(f.h > 0) || !(f.l_beam > 0)) continue;
        const double left = -f.l_beam / 2, right = f.l_beam / 2, bottom = y, top = y + f.h;
        const double mid = (bottom + top) / 2;
        draw_frame_of(d, f, i, left, right, bottom, top, QPointF(left - 20, mid));
        if (auto it = results.find(i); it != results.end())
            draw_forces(d, f, i, it->second, switches, left, right, bottom, top);
        y = top;
    }
    d.x_from = -widest / 2 - kAllFloorsXMargin * widest;
    d.x_to = widest / 2 + kAllFloorsXMargin * widest;
    d.y_from = -kAllFloorsYMargin * total;
    double top_height = 0;
    for (const CachedFloor& f : floors)
        if (f.h > 0 && f.l_beam > 0) top_height = f.h;
    d.y_to = total + std::max(kAllFloorsYMargin * total, kLabelRoom * top_height);
    return d;
}

Drawing draw_one_floor(const std::vector<CachedFloor>& floors, int floor_number,
                       const std::map<int, FloorForces>& results, const ForceSwitches& switches)
{
    Drawing d;
    const int i = floor_number - 1;
    if (i < 0 || i >= int(floors.size())) {
        d.error = QStringLiteral("Invalid floor index: %1").arg(i + 1);
        return d;
    }
    const CachedFloor& f = floors[size_t(i)];
    if (!(f.h > 0) || !(f.l_beam > 0) || !std::isfinite(f.h) || !std::isfinite(f.l_beam)) {
        d.error = QStringLiteral("Invalid dimensions for Floor %1").arg(i + 1);
        return d;
    }
    const double left = -f.l_beam / 2, right = f.l_beam / 2, top = f.h / 2, bottom = -f.h / 2;
    draw_frame_of(d, f, i, left, right, bottom, top, QPointF(left - 20, 0));
    if (auto it = results.find(i); it != results.end())
        draw_forces(d, f, i, it->second, switches, left, right, bottom, top);
    d.x_from = left - kOneFloorMargin * f.l_beam;
    d.x_to = right + kOneFloorMargin * f.l_beam;
    d.y_from = bottom - kOneFloorMargin * f.h;
    d.y_to = top + kLabelRoom * f.h;
    return d;
}

void render(const Drawing& drawing, ui::ChartView& view)
{
    view.clear();
    for (const Line& l : drawing.lines)
        view.add_path(l.x, l.y, l.color, l.width, l.dashed ? Qt::DashLine : Qt::SolidLine, QString());
    for (const Arrow& a : drawing.arrows)
        ui::add_arrow(view, QPointF(a.x, a.y), QPointF(0, a.direction == Direction::Up ? 1 : -1), a.length,
                      kHeadLength * a.length, kHeadWidth * a.length, a.color);
    for (const Text& t : drawing.texts)
        ui::add_label(view, t.at, t.text, t.points, t.anchor, Qt::black, QStringLiteral("Arial"), t.gap);
    ui::hide_axis_decorations(view);
    view.set_texts_kept_apart(true);
    if (drawing.error.isEmpty()) {
        view.set_x_range(drawing.x_from, drawing.x_to);
        view.set_y_range(drawing.y_from, drawing.y_to);
        view.set_equal_scaling(true);
    }
    view.redraw();
    view.remember_view();
}

}  // namespace kelvaron::calc::braced::chevron::frame_drawing
