#pragma once
// The frame drawing of the chevron designer: one storey, or every storey
// stacked from the ground up, to scale in millimetres: the two columns, the
// beam and the braces of each storey's arrangement, and, once results exist,
// arrows for the beam's distributed load qu, the beam shear Vu, the column
// shear Vcol and the unbalanced brace force F.
//
// Every arrow carries its value. The labels stand where they cannot meet at
// any storey height: the column shears beyond their arrows' heads, the
// unbalanced force beside its arrow (on the right for braces meeting at the
// storey's top, on the left for braces meeting at its bottom, so the two sets
// of a beam never share a side), the role under the storey's name; the view
// keeps the texts apart besides (ChartView::set_texts_kept_apart).
//
// The drawing is first described (lines, arrows, texts and the ranges to
// show), then put on a chart view; the description is what the tests read.
#include <QColor>
#include <QPointF>
#include <QString>
#include <QVector>

#include <map>
#include <optional>
#include <vector>

namespace kelvaron::ui {
class ChartView;
}

namespace kelvaron::calc::braced::chevron::frame_drawing {

// One storey as the drawing sees it (the cache of floor dimensions).
struct CachedFloor {
    double h = 0;       // storey height, mm
    double l_beam = 0;  // beam span, mm
    QString brace_type = QStringLiteral("V");  // "V", "Invert V", "Modify Brace"
    std::optional<QString> role;  // "lower", "upper", empty; none for "V" and "Invert V"
};

// The results rows of one storey that the drawing uses: present when the
// results hold the row (its value read as a number, 0 when it is none).
struct FloorForces {
    std::optional<double> qu, vu, vcol, f;
};

// The force check boxes, in their order, with their starting states.
struct ForceSwitches {
    bool F = true;
    bool qu = true;
    bool Nu = false;
    bool Vu = true;
    bool Mb_req = false;
    bool Vcol = true;
};

struct Line {
    QVector<double> x, y;
    QColor color;
    double width = 1;
    bool dashed = false;
};

enum class Direction { Up, Down };

struct Arrow {
    double x = 0, y = 0;  // where the shaft starts
    Direction direction = Direction::Up;
    double length = 0;    // shaft; the head adds 0.2·length beyond it
    QColor color;
};

struct Text {
    QPointF at;
    QString text;
    int points = 10;
    Qt::Alignment anchor = Qt::AlignCenter;
    int gap = 0;  // pixels between `at` and the text, on the sides `anchor` names
};

struct Drawing {
    std::vector<Line> lines;
    std::vector<Arrow> arrows;
    std::vector<Text> texts;
    double x_from = 0, x_to = 0, y_from = 0, y_to = 0;
    // Empty, or the message shown in place of the drawing.
    QString error;
};

// The unit of qu in the label "qu = {value} kN/m".
inline const QString kQuUnit = QStringLiteral("kN/m");

// Every storey stacked (floor 1 at the bottom).
Drawing draw_all_floors(const std::vector<CachedFloor>& floors, const std::map<int, FloorForces>& results,
                        const ForceSwitches& switches);
// Storey `floor_number` (from 1) alone, centred on the origin.
Drawing draw_one_floor(const std::vector<CachedFloor>& floors, int floor_number,
                       const std::map<int, FloorForces>& results, const ForceSwitches& switches);

// Puts a drawing on the view: clears it, draws, sets the ranges at equal
// scale with no ticks, labels or grid, and repaints.
void render(const Drawing& drawing, ui::ChartView& view);

}  // namespace kelvaron::calc::braced::chevron::frame_drawing
