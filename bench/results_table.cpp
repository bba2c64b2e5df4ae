// The results table of a window with many rows: the bolt-group Torsion window
// with 100 bolts (a 10 x 10 grid of M20 bolts at 60 mm on a 660 x 660 plate),
// whose spacing table holds every pair of bolts, timed from the click on
// Calculate until both tables have painted. The user waits for this; it must
// stay well under half a second.
//
// Every message box goes through the dialog seam and fails the benchmark; the
// exit code is 1 when any benchmark failed.
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "calculators/bolted/bolt_group/bolt_group_window.h"
#include "framework/dialogs.h"
#include "framework/launcher/theme.h"
#include "framework/program_folder.h"
#include "framework/registry.h"

#include "window_bench.h"

using namespace kelvaron;
using kelvaron::calc::bolted::bolt_group::BoltGroupWindow;
using kelvaron::calc::bolted::bolt_group::BoltRecord;

namespace {

using bench::any_failed;
using bench::boxes;
using bench::fail;

// Notes the paint events a widget's viewport receives.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* w) : widget_(w) { w->installEventFilter(this); }
    ~PaintWatch() override { widget_->removeEventFilter(this); }
    PaintWatch(const PaintWatch&) = delete;
    PaintWatch& operator=(const PaintWatch&) = delete;
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::Paint) painted = true;
        return false;
    }

private:
    QWidget* widget_;
};

// A square grid of `side` x `side` M20 bolts, 60 mm apart, 30 mm from the edges.
std::vector<BoltRecord> bolt_grid(int side)
{
    std::vector<BoltRecord> bolts;
    for (int i = 0; i < side; ++i)
        for (int j = 0; j < side; ++j) {
            BoltRecord b;
            b.x = 30.0 + 60.0 * i;
            b.y = 30.0 + 60.0 * j;
            b.size = QStringLiteral("M20");
            b.db = 20.0;
            b.fu = 830.0;
            bolts.push_back(b);
        }
    return bolts;
}

void calculate_with_bolts(benchmark::State& state, const UnitKey& key, int side)
{
    boxes.clear();
    std::unique_ptr<QMainWindow> window(create_window(key));
    auto* group = dynamic_cast<BoltGroupWindow*>(window.get());
    if (!group) {
        fail(state, "no bolt-group window");
        return;
    }
    const QString plate = QString::number(60 * side);
    for (const char* field : {"width_edit", "height_edit"})
        if (auto* e = group->findChild<QLineEdit*>(QLatin1String(field))) e->setText(plate);
    group->bolts = bolt_grid(side);
    group->update_bolt_list();
    group->update_buttons();
    auto* calculate = group->findChild<QPushButton*>(QStringLiteral("calculate_button"));
    auto* pn_table = group->findChild<QTableWidget*>(QStringLiteral("pn_table"));
    if (!calculate || !pn_table || !calculate->isEnabled()) {
        fail(state, "Calculate is not enabled");
        return;
    }
    QApplication::processEvents();
    for (auto _ : state) {
        PaintWatch spacing(group->results_table->viewport()), resistance(pn_table->viewport());
        const auto start = std::chrono::steady_clock::now();
        calculate->click();
        QElapsedTimer t;
        t.start();
        while (!(spacing.painted && resistance.painted) && t.elapsed() < 60000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        if (!boxes.empty()) {
            fail(state, "a message box was shown: " + boxes.front().text.toStdString());
            return;
        }
        if (!(spacing.painted && resistance.painted)) {
            fail(state, "the tables did not paint");
            return;
        }
    }
    state.counters["rows"] = group->results_table->rowCount() + pn_table->rowCount();
}

}  // namespace

static void BM_TorsionTable(benchmark::State& state)
{
    calculate_with_bolts(state, UnitKey{"Connection/Bolt/Torsion", "Torsion", "Torsion"}, int(state.range(0)));
}
// 10 x 10 bolts: 10,275 rows.
BENCHMARK(BM_TorsionTable)->Arg(4)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime();

static void BM_TorsionShearTable(benchmark::State& state)
{
    calculate_with_bolts(state, UnitKey{"Connection/Bolt/TorsionShear", "TorsionShear", "TorsionShear"},
                         int(state.range(0)));
}
BENCHMARK(BM_TorsionShearTable)->Arg(10)->Unit(benchmark::kMillisecond)->UseManualTime();

int main(int argc, char** argv)
{
    return kelvaron::bench::run_window_benchmarks(argc, argv, [](QApplication& app) {
        register_application_fonts();
        apply_theme(app, Theme::Dark);
    });
}
