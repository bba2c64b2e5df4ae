/*
 * Builds two separate windows: a scaled drawing of a braced frame from the lengths L, e and H, and
 * a scrolling list of load combinations. sketch_geometry turns the lengths into pixel positions,
 * and FrameSketch calls it again at each paint, so no positions are cached between paints. Lengths
 * that give no geometry leave a blank white area instead of raising an error. Both make functions
 * return a window that they have not shown, and that deletes itself once closed.
 */
#include "calculators/braced/ebf/ebf_sketch.h"

#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "framework/window/calculator_window.h"

namespace kelvaron::calc::braced::ebf::main {

namespace {

constexpr int kAreaWidth = 500;
constexpr int kAreaHeight = 300;
// Across, the two margins and the drawing width fill the area: 50 + 400 + 50 = 500. Down, the
// margin lies under the column feet alone: 250 + 50 = 300, so a frame whose height governs the
// scale has its beam at y = 0.
constexpr double kMargin = 50;
constexpr double kDrawWidth = 400;   // room for L
constexpr double kDrawHeight = 250;  // room for H

// The two-argument form of arg fills %1 and %2 in one pass, so text put in for the name is not
// searched again for placeholders.
QString mm(const char* name, double v) { return QString("%1 = %2 mm").arg(name, ui::CalculatorWindow::num(v)); }

}  // namespace

// One scale serves both directions, so the frame keeps its proportions, and taking the smaller
// quotient makes both lengths fit. For L = 8000, e = 1000, H = 4000 it is min(0.05, 0.0625) =
// 0.05: the beam lies at 250 - 200 = 50, the right column at 50 + 400 = 450, and the brace ends at
// x = 225 and x = 275.
std::optional<SketchGeometry> sketch_geometry(double L, double e, double H)
{
    // NaN compares false with any number, so v <= 0 alone would let it through; isfinite stops it
    // together with the infinities.
    for (double v : {L, e, H})
        if (!std::isfinite(v) || v <= 0) return std::nullopt;
    // e = L is still accepted and puts the brace ends on the column tops. A larger e would put
    // them outside the columns.
    if (e > L) return std::nullopt;
    SketchGeometry g;
    g.scale = std::min(kDrawWidth / L, kDrawHeight / H);
    // Lengths can be positive and still too small to divide by: with L and H both near 1e-310 the
    // two quotients overflow to infinity.
    if (!std::isfinite(g.scale) || g.scale <= 0) return std::nullopt;
    g.ground = kAreaHeight - kMargin;
    g.beam = g.ground - H * g.scale;
    g.left = kMargin;
    g.right = kMargin + L * g.scale;
    g.brace_end_left = QPointF(kMargin + (L - e) / 2 * g.scale, g.beam);
    g.brace_end_right = QPointF(kMargin + (L + e) / 2 * g.scale, g.beam);
    return g;
}

FrameSketch::FrameSketch(double L_, double e_, double H_, QWidget* parent) : QWidget(parent), L(L_), e(e_), H(H_)
{
    setObjectName("ebf_sketch");
    // The geometry is worked out for this exact area and does not look at the widget's size, so
    // the size is fixed instead of following the window.
    setFixedSize(kAreaWidth, kAreaHeight);
}

void FrameSketch::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // The background is filled before the geometry is tested, so refused lengths still leave a
    // clean white area.
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::Antialiasing);
    const std::optional<SketchGeometry> g = sketch_geometry(L, e, H);
    if (!g) return;
    // Cuts the fraction off instead of rounding, so 225.9 becomes 225. The brace dots below
    // convert the same way and so stay on the line ends.
    auto pt = [](double x, double y) { return QPoint(int(x), int(y)); };
    p.setPen(QPen(Qt::black, 3));
    p.drawLine(pt(g->left, g->ground), pt(g->left, g->beam));
    p.drawLine(pt(g->right, g->ground), pt(g->right, g->beam));
    p.drawLine(pt(g->left, g->beam), pt(g->right, g->beam));
    QPen brace(Qt::blue, 2, Qt::DashLine);
    p.setPen(brace);
    p.drawLine(pt(g->left, g->ground), pt(g->brace_end_left.x(), g->brace_end_left.y()));
    p.drawLine(pt(g->right, g->ground), pt(g->brace_end_right.x(), g->brace_end_right.y()));
    p.setPen(Qt::red);
    p.setFont(QFont("Arial", 10));
    // Half way between the columns. drawText takes this point as the left end of the baseline, so
    // the labels start at the middle of the beam and run to the right, L above it and e below.
    const double middle = kMargin + L * g->scale / 2;
    p.drawText(pt(middle, g->beam - 10), mm("L", L));
    p.drawText(pt(middle, g->beam + 20), mm("e", e));
    // The H label is turned a quarter anticlockwise about its own start point and reads upwards,
    // left of the column. Without the restore, the dots drawn afterwards would be moved and turned
    // too.
    p.save();
    p.translate(pt(30, g->ground - H * g->scale / 2));
    p.rotate(-90);
    p.drawText(QPoint(0, 0), mm("H", H));
    p.restore();
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::blue);
    // The offset of 3 is half the 6 pixel size, which centres each dot on its brace end.
    for (const QPointF& end : {g->brace_end_left, g->brace_end_right})
        p.drawEllipse(QRect(int(end.x()) - 3, int(end.y()) - 3, 6, 6));
}

QMainWindow* make_sketch_window(double L, double e, double H, QWidget* owner)
{
    // Qt::Window makes this a window of its own although it has a parent. A non-null owner still
    // deletes it if the window is open when the owner goes.
    auto* w = new QMainWindow(owner, Qt::Window);
    w->setObjectName("ebf_window");
    // The object is destroyed on closing, so a caller that keeps the returned pointer must not use
    // it after that.
    w->setAttribute(Qt::WA_DeleteOnClose);
    w->setWindowTitle("EBF Frame Visualization");
    w->setGeometry(200, 200, 600, 400);
    auto* central = new QWidget(w);
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new FrameSketch(L, e, H, central));
    w->setCentralWidget(central);
    return w;
}

QMainWindow* make_guide_window(QWidget* owner)
{
    // Each set with X primary (Ω₀·1.0Ex, Ω₀·0.3Ey) and then with Y primary
    // (Ω₀·0.3Ex, Ω₀·1.0Ey): a1..a16, b1..b16, c1..c8, d1..d8.
    static const char* const kLines[][2] = {
        {"a1", "1.2D + L + Ω₀·1.0Ex + Ω₀·0.3Ey + Ev + 0.2S"}, {"a2", "1.2D + L + Ω₀·1.0Ex - Ω₀·0.3Ey + Ev + 0.2S"},
        {"a3", "1.2D + L - Ω₀·1.0Ex + Ω₀·0.3Ey + Ev + 0.2S"}, {"a4", "1.2D + L - Ω₀·1.0Ex - Ω₀·0.3Ey + Ev + 0.2S"},
        {"a5", "1.2D + L + Ω₀·1.0Ex + Ω₀·0.3Ey - Ev + 0.2S"}, {"a6", "1.2D + L + Ω₀·1.0Ex - Ω₀·0.3Ey - Ev + 0.2S"},
        {"a7", "1.2D + L - Ω₀·1.0Ex + Ω₀·0.3Ey - Ev + 0.2S"}, {"a8", "1.2D + L - Ω₀·1.0Ex - Ω₀·0.3Ey - Ev + 0.2S"},
        {"a9", "1.2D + L + Ω₀·0.3Ex + Ω₀·1.0Ey + Ev + 0.2S"}, {"a10", "1.2D + L + Ω₀·0.3Ex - Ω₀·1.0Ey + Ev + 0.2S"},
        {"a11", "1.2D + L - Ω₀·0.3Ex + Ω₀·1.0Ey + Ev + 0.2S"}, {"a12", "1.2D + L - Ω₀·0.3Ex - Ω₀·1.0Ey + Ev + 0.2S"},
        {"a13", "1.2D + L + Ω₀·0.3Ex + Ω₀·1.0Ey - Ev + 0.2S"}, {"a14", "1.2D + L + Ω₀·0.3Ex - Ω₀·1.0Ey - Ev + 0.2S"},
        {"a15", "1.2D + L - Ω₀·0.3Ex + Ω₀·1.0Ey - Ev + 0.2S"}, {"a16", "1.2D + L - Ω₀·0.3Ex - Ω₀·1.0Ey - Ev + 0.2S"},
        {"b1", "0.9D + Ω₀·1.0Ex + Ω₀·0.3Ey + Ev"}, {"b2", "0.9D + Ω₀·1.0Ex - Ω₀·0.3Ey + Ev"},
        {"b3", "0.9D - Ω₀·1.0Ex + Ω₀·0.3Ey + Ev"}, {"b4", "0.9D - Ω₀·1.0Ex - Ω₀·0.3Ey + Ev"},
        {"b5", "0.9D + Ω₀·1.0Ex + Ω₀·0.3Ey - Ev"}, {"b6", "0.9D + Ω₀·1.0Ex - Ω₀·0.3Ey - Ev"},
        {"b7", "0.9D - Ω₀·1.0Ex + Ω₀·0.3Ey - Ev"}, {"b8", "0.9D - Ω₀·1.0Ex - Ω₀·0.3Ey - Ev"},
        {"b9", "0.9D + Ω₀·0.3Ex + Ω₀·1.0Ey + Ev"}, {"b10", "0.9D + Ω₀·0.3Ex - Ω₀·1.0Ey + Ev"},
        {"b11", "0.9D - Ω₀·0.3Ex + Ω₀·1.0Ey + Ev"}, {"b12", "0.9D - Ω₀·0.3Ex - Ω₀·1.0Ey + Ev"},
        {"b13", "0.9D + Ω₀·0.3Ex + Ω₀·1.0Ey - Ev"}, {"b14", "0.9D + Ω₀·0.3Ex - Ω₀·1.0Ey - Ev"},
        {"b15", "0.9D - Ω₀·0.3Ex + Ω₀·1.0Ey - Ev"}, {"b16", "0.9D - Ω₀·0.3Ex - Ω₀·1.0Ey - Ev"},
        {"c1", "1.41D + 0.5L + Ω₀·1.0Ex + Ω₀·0.3Ey + 0.2S"}, {"c2", "1.41D + 0.5L + Ω₀·1.0Ex - Ω₀·0.3Ey + 0.2S"},
        {"c3", "1.41D + 0.5L - Ω₀·1.0Ex + Ω₀·0.3Ey + 0.2S"}, {"c4", "1.41D + 0.5L - Ω₀·1.0Ex - Ω₀·0.3Ey + 0.2S"},
        {"c5", "1.41D + 0.5L + Ω₀·0.3Ex + Ω₀·1.0Ey + 0.2S"}, {"c6", "1.41D + 0.5L + Ω₀·0.3Ex - Ω₀·1.0Ey + 0.2S"},
        {"c7", "1.41D + 0.5L - Ω₀·0.3Ex + Ω₀·1.0Ey + 0.2S"}, {"c8", "1.41D + 0.5L - Ω₀·0.3Ex - Ω₀·1.0Ey + 0.2S"},
        {"d1", "0.69D + Ω₀·1.0Ex + Ω₀·0.3Ey"}, {"d2", "0.69D + Ω₀·1.0Ex - Ω₀·0.3Ey"},
        {"d3", "0.69D - Ω₀·1.0Ex + Ω₀·0.3Ey"}, {"d4", "0.69D - Ω₀·1.0Ex - Ω₀·0.3Ey"},
        {"d5", "0.69D + Ω₀·0.3Ex + Ω₀·1.0Ey"}, {"d6", "0.69D + Ω₀·0.3Ex - Ω₀·1.0Ey"},
        {"d7", "0.69D - Ω₀·0.3Ex + Ω₀·1.0Ey"}, {"d8", "0.69D - Ω₀·0.3Ex - Ω₀·1.0Ey"},
    };
    static const char* const kSymbols[][2] = {
        {"D", "بار مرده"},
        {"L", "بار زنده"},
        {"S", "بار برف"},
        {"Ex", "بار زلزله در جهت X"},
        {"Ey", "بار زلزله در جهت Y"},
        {"Ev", "بار زلزله قائم"},
        {"Ω₀", "ضریب افزایش مقاومت (2، 2.5 یا 3 بسته به نوع سیستم)"},
    };
    auto* w = new QMainWindow(owner, Qt::Window);
    w->setObjectName("guide_window");
    w->setAttribute(Qt::WA_DeleteOnClose);
    const QString title = QString::fromUtf8("راهنمای ترکیبات بار");
    w->setWindowTitle(title);
    w->setGeometry(100, 100, 600, 600);
    auto* scroll = new QScrollArea(w);
    // Lets the content widget follow the width of the viewport instead of staying at its own size
    // hint.
    scroll->setWidgetResizable(true);
    // Created without a parent, because scroll->setWidget takes ownership of it further down.
    auto* content = new QWidget;
    auto* layout = new QVBoxLayout(content);
    // Appends one label under the previous one, so the order of the calls is the order on the
    // screen. The indent is a left margin in pixels.
    auto add = [&](const QString& text, int size, bool bold, int indent) {
        auto* label = new QLabel(text, content);
        QFont f("Arial", size);
        f.setBold(bold);
        label->setFont(f);
        label->setContentsMargins(indent, 0, 0, 0);
        layout->addWidget(label);
    };
    add(title, 14, true, 0);
    add(QString::fromUtf8("با مولفه قائم:"), 12, false, 0);
    // The split follows the table order: the a and b sets fill indices 0 to 31 (16 + 16) and
    // contain Ev, while c and d fill 32 to 47 (8 + 8) and do not. Adding or moving a combination
    // means changing these bounds as well.
    for (int i = 0; i < 32; ++i) add(QString::fromUtf8(kLines[i][0]) + ": " + QString::fromUtf8(kLines[i][1]), 11, false, 10);
    add(QString::fromUtf8("بدون مولفه قائم:"), 12, false, 0);
    for (int i = 32; i < 48; ++i) add(QString::fromUtf8(kLines[i][0]) + ": " + QString::fromUtf8(kLines[i][1]), 11, false, 10);
    add(QString::fromUtf8("توضیحات:"), 12, false, 0);
    for (const auto& s : kSymbols) add(QString::fromUtf8(s[0]) + ": " + QString::fromUtf8(s[1]), 11, false, 10);
    // Takes up spare height below the last label, so the lines stay together at the top.
    layout->addStretch();
    // Called after the layout has been filled, since a scroll area needs its widget's layout in
    // place before it takes the widget.
    scroll->setWidget(content);
    w->setCentralWidget(scroll);
    return w;
}

}  // namespace kelvaron::calc::braced::ebf::main
