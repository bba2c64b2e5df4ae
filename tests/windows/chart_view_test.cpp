// The chart view's texts kept apart: texts placed on one another are moved
// the least that frees them, again after a zoom, and only when asked.
#include <QTest>

#include <qcustomplot.h>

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

bool any_meet(const std::vector<QRectF>& b)
{
    for (std::size_t i = 0; i < b.size(); ++i)
        for (std::size_t j = i + 1; j < b.size(); ++j)
            if (b[i].intersects(b[j])) return true;
    return false;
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
        QCOMPARE(b[0].center(), centre);
        QCOMPARE(b[3].center(), QPointF(view.plot->xAxis->coordToPixel(10), view.plot->yAxis->coordToPixel(10)));
        QCOMPARE(b[1].center().x(), centre.x());
        QVERIFY(b[1].center().y() < centre.y());
        QVERIFY(b[2].center().y() > centre.y());
        for (int i : {1, 2}) QVERIFY(std::abs(b[i].center().y() - centre.y()) <= b[i].height() + 4);

        // Zoomed far out, the texts come together on screen and are moved apart again.
        view.set_x_range(-4950, 5050);
        view.set_y_range(-4950, 5050);
        view.redraw();
        b = boxes(view.plot);
        QVERIFY(!any_meet(b));
        QCOMPARE(b[0].center(),
                 QPointF(view.plot->xAxis->coordToPixel(50), view.plot->yAxis->coordToPixel(50)));
    }
};

QTEST_MAIN(ChartViewTest)
#include "chart_view_test.moc"
