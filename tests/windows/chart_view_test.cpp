// The chart view's texts kept apart: texts placed on one another are moved
// the least that frees them, again after a zoom, and only when asked.
#include <QTest>

#include <qcustomplot.h>

#include <cmath>
#include <optional>
#include <vector>

#include "framework/chart/chart_drawing.h"
#include "framework/chart/chart_view.h"

using namespace kelvaron;

namespace {

std::vector<QRectF> boxes(QCustomPlot* plot)
{
    std::vector<QRectF> out;
    for (int i = 0; i < plot->itemCount(); ++i)
        if (auto* t = qobject_cast<QCPItemText*>(plot->item(i)))
            out.push_back(QRectF(t->topLeft->pixelPosition(), t->bottomRight->pixelPosition()).normalized());
    return out;
}

// Where keeping apart puts each box, by its definition: in order, the least
// move along y (the upward of two as large) among none and those that put the
// box 2 pixels plus 1 over or under an earlier box (beside it or not), after
// which it comes within 2 pixels of no earlier box beside it.
std::vector<QRectF> kept_apart_by_hand(const std::vector<QRectF>& boxes)
{
    constexpr double gap = 2.0;
    std::vector<QRectF> placed;
    for (const QRectF& box : boxes) {
        const auto free_at = [&](double dy) {
            for (const QRectF& r : placed)
                if (box.left() - gap < r.right() && r.left() < box.right() + gap &&
                    r.top() - box.bottom() - gap < dy && dy < r.bottom() - box.top() + gap)
                    return false;
            return true;
        };
        std::vector<double> moves{0.0};
        for (const QRectF& r : placed) {
            moves.push_back(r.top() - gap - box.bottom() - gap / 2);
            moves.push_back(r.bottom() + gap - box.top() + gap / 2);
        }
        std::optional<double> best;
        for (double m : moves)
            if (free_at(m) && (!best || std::abs(m) < std::abs(*best) || (std::abs(m) == std::abs(*best) && m < *best)))
                best = m;
        placed.push_back(box.translated(0, best.value_or(0.0)));
    }
    return placed;
}

bool any_meet(const std::vector<QRectF>& b)
{
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t j = i + 1; j < b.size(); ++j)
            if (b[i].intersects(b[j])) return true;
    return false;
}

// Whether a text's box stands centred on `p`: its box is whole pixels, so a
// text of an odd width or height in pixels stands half a pixel off.
bool centred_on(const QRectF& box, QPointF p)
{
    return std::abs(box.center().x() - p.x()) <= 0.5 && std::abs(box.center().y() - p.y()) <= 0.5;
}

}  // namespace

class ChartViewTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void texts_kept_apart_move_the_least_and_follow_the_zoom()
    {
        ui::ChartView view;
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.set_x_range(0, 100);
        view.set_y_range(0, 100);
        // Three texts on one point and one well away from them.
        for (const char* t : {"first", "second", "third"}) ui::add_label(view, QPointF(50, 50), t, 10, Qt::AlignCenter);
        ui::add_label(view, QPointF(10, 10), "away", 10, Qt::AlignCenter);
        view.redraw();
        QVERIFY(any_meet(boxes(view.plot)));  // not asked: they stay on one another

        view.set_texts_kept_apart(true);
        view.redraw();
        std::vector<QRectF> b = boxes(view.plot);
        QVERIFY(!any_meet(b));
        // The first and the one away stay where they were put; the other two
        // are moved up and down, each by its own height and the gaps.
        const QPointF centre(view.plot->xAxis->coordToPixel(50), view.plot->yAxis->coordToPixel(50));
        QVERIFY(centred_on(b[0], centre));
        QVERIFY(centred_on(b[3], QPointF(view.plot->xAxis->coordToPixel(10), view.plot->yAxis->coordToPixel(10))));
        QVERIFY(std::abs(b[1].center().x() - centre.x()) <= 0.5);
        QVERIFY(b[1].center().y() < centre.y());
        QVERIFY(b[2].center().y() > centre.y());
        for (int i : {1, 2}) QVERIFY(std::abs(b[i].center().y() - centre.y()) <= b[i].height() + 4);

        // Zoomed far out, the texts come together on screen and are moved apart again.
        view.set_x_range(-4950, 5050);
        view.set_y_range(-4950, 5050);
        view.redraw();
        b = boxes(view.plot);
        QVERIFY(!any_meet(b));
        QVERIFY(centred_on(b[0], QPointF(view.plot->xAxis->coordToPixel(50), view.plot->yAxis->coordToPixel(50))));
    }

    // Hundreds of texts piled in three columns, two of them overlapping, as
    // the drawing of a tall frame at a small scale: each goes where the
    // definition puts it, the piles far taller than the texts.
    void texts_piled_in_columns_go_where_the_least_moves_put_them()
    {
        ui::ChartView view;
        view.resize(600, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        view.set_x_range(0, 100);
        view.set_y_range(0, 100);
        const char* words[] = {"Vcol=-12.50", "F=3.20", "qu = 24.70 kN/m", "Floor 17", "4200.0 mm"};
        const double columns[] = {20, 50, 55};
        for (int i = 0; i < 300; ++i)
            ui::add_label(view, QPointF(columns[i % 3], 40 + (i * 37 % 23) * 0.5), words[i % 5], 8 + i % 3,
                          i % 2 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
        view.redraw();
        const std::vector<QRectF> expected = kept_apart_by_hand(boxes(view.plot));
        view.set_texts_kept_apart(true);
        view.redraw();
        const std::vector<QRectF> b = boxes(view.plot);
        QCOMPARE(b.size(), expected.size());
        for (std::size_t i = 0; i < b.size(); ++i) {
            QVERIFY2(std::abs(b[i].top() - expected[i].top()) < 1e-6 && std::abs(b[i].left() - expected[i].left()) < 1e-6,
                     qPrintable(QString("text %1 at %2, expected %3").arg(i).arg(b[i].top()).arg(expected[i].top())));
        }
        QVERIFY(!any_meet(b));
        // The piles reach far beyond the plot: the search went the whole way.
        double highest = 0, lowest = 0;
        for (const QRectF& r : b) {
            highest = std::min(highest, r.top());
            lowest = std::max(lowest, r.bottom());
        }
        QVERIFY(lowest - highest > 1000);
    }
};

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
