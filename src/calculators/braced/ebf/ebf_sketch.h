#pragma once
// The frame sketch of the eccentrically braced frame designer ("EBF Frame
// Visualization": columns, beam, the two braces and the link between their
// ends, painted on a 500 x 300 area) and its load-combination guide window.
#include <QMainWindow>
#include <QPointF>
#include <QWidget>
#include <optional>

namespace kelvaron::calc::braced::ebf::main {

// The sketch's geometry in pixels, y downwards from the top left corner.
struct SketchGeometry {
    double scale = 0;           // px per mm: min(400/L, 250/H)
    double ground = 250;        // y of the column feet
    double beam = 0;            // y of the beam: 250 − H·scale
    double left = 50;           // x of the left column
    double right = 0;           // x of the right column: 50 + L·scale
    QPointF brace_end_left;     // (50 + (L − e)/2·scale, beam)
    QPointF brace_end_right;    // (50 + (L + e)/2·scale, beam)
};

// The geometry of L, e, H (mm); nothing when a value is not positive and
// finite, e > L, or a point falls outside the area.
std::optional<SketchGeometry> sketch_geometry(double L, double e, double H);

class FrameSketch : public QWidget {
    Q_OBJECT
public:
    FrameSketch(double L, double e, double H, QWidget* parent = nullptr);
    double L, e, H;

protected:
    void paintEvent(QPaintEvent*) override;
};

// The sketch window: a 600 x 400 window "EBF Frame Visualization" at
// (200, 200) holding the 500 x 300 drawing area.
QMainWindow* make_sketch_window(double L, double e, double H, QWidget* owner);

// The guide window "راهنمای ترکیبات بار" with the combinations a1..d4 and
// their symbols.
QMainWindow* make_guide_window(QWidget* owner);

}  // namespace kelvaron::calc::braced::ebf::main
