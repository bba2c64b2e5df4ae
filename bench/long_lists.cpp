// The windows whose lists the user grows, at their bounds, as a user drives
// them (each answer well under half a second):
// - the chevron designer with braced::kMaxFloors storeys: "Show All Floors"
//   (the drawing of every storey, painted) after a calculation;
// - the tension-path window with kMaxPlateHoles holes in staggered columns:
//   "Calculate An" (the columns, the genetic search, the exact least chain,
//   the tables and the drawing), and adding the last hole;
// - the shear-tension bolt group with kMaxBoltsInGroup bolts: adding the last
//   bolt (the list and the drawing), its rules alone, and "Calculate" (the
//   rules and the tables; the tables' fill is the results table's own
//   benchmark's to hold).
// Every message box fails the benchmark it appeared in.
#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "calculators/braced/chevron/designer_window.h"
#include "calculators/braced/chevron/input_pane.h"
#include "calculators/braced/chevron/results_pane.h"
#include "core/bolted/group_spacing.h"
#include "core/bolted/shear_tension.h"
#include "core/braced/floor_record.h"
#include "core/common/count_bounds.h"
#include "framework/dialogs.h"
#include "framework/program_folder.h"
#include "framework/registry.h"

#include "window_bench.h"

using namespace kelvaron;

namespace {

using bench::any_failed;
using bench::boxes;
using bench::fail;

bool box_shown(benchmark::State& state)
{
    if (boxes.empty()) return false;
    any_failed = true;
    const std::string why = "a message box was shown: " + boxes.front().text.toStdString();
    state.SkipWithError(why.c_str());
    boxes.clear();
    return true;
}

void type_into(QWidget* w, const char* name, const QString& text)
{
    if (auto* e = w->findChild<QLineEdit*>(name)) e->setText(text);
}

void click(QWidget* w, const char* name)
{
    if (auto* b = w->findChild<QPushButton*>(name)) b->click();
}

void select_last(QWidget* w, const char* list_name)
{
    if (auto* list = w->findChild<QListWidget*>(list_name)) {
        list->setCurrentRow(list->count() - 1);
        list->item(list->count() - 1)->setSelected(true);
    }
}

void settle() { QCoreApplication::processEvents(); }

std::unique_ptr<QMainWindow> open(const UnitKey& key)
{
    std::unique_ptr<QMainWindow> w(create_window(key));
    w->show();
    settle();
    return w;
}

void BM_ShowAllFloorsAtTheStoreyBound(benchmark::State& state)
{
    boxes.clear();
    auto owner = open({"SeismicChapter/Brace/CBF", "main", "ChevronBraceApp"});
    auto* w = static_cast<calc::braced::chevron::DesignerWindow*>(owner.get());
    w->data_manager.insert_floors(1, w->data_manager.floor(0), braced::kMaxFloors - 1);
    w->input_module->floor_manager->list_changed(1);
    click(w, "calculate_button");
    boxes.clear();  // the calculation's own success box
    for (auto _ : state) {
        click(w, "show_all_floors_button");
        if (w->visualization_module->canvas_window) w->visualization_module->canvas_window->repaint();
        settle();
    }
    w->visualization_module->close_canvas_window();
    box_shown(state);
}

// Holes in rows of five, 70 mm apart, every other column half a gauge lower.
void fill_tension_plate(QWidget* w, int count)
{
    constexpr int kRows = 5;
    const int columns = (count + kRows - 1) / kRows;
    type_into(w, "plate_width_edit", QString::number(80 + 70 * columns));
    type_into(w, "plate_height_edit", QString::number(80 + 70 * kRows));
    type_into(w, "hole_diameter_edit", "22");
    for (int i = 0; i < count; ++i) {
        const int column = i / kRows, row = i % kRows;
        type_into(w, "x_coord_edit", QString::number(40 + 70 * column));
        type_into(w, "y_coord_edit", QString::number(40 + 70 * row + (column % 2 ? 35 : 0)));
        click(w, "add_hole_button");
    }
}

const UnitKey kTensionPath{"Tension", "SteelTensionPathAnalysis_GA", "SteelTensionPathAnalysis_GA"};

void BM_TensionPathAtTheHoleBound(benchmark::State& state)
{
    boxes.clear();
    auto w = open(kTensionPath);
    fill_tension_plate(w.get(), kMaxPlateHoles);
    for (auto _ : state) {
        click(w.get(), "calculate_button");
        settle();
    }
    box_shown(state);
}

void BM_TensionPathAddTheLastHole(benchmark::State& state)
{
    boxes.clear();
    auto w = open(kTensionPath);
    fill_tension_plate(w.get(), kMaxPlateHoles - 1);
    for (auto _ : state) {
        type_into(w.get(), "x_coord_edit", "10");
        type_into(w.get(), "y_coord_edit", "10");
        click(w.get(), "add_hole_button");
        settle();
        state.PauseTiming();
        select_last(w.get(), "hole_list");
        click(w.get(), "delete_hole_button");
        state.ResumeTiming();
    }
    box_shown(state);
}

const UnitKey kShearTension{"Connection/Bolt/Shear-Tension-Etekaei", "ShearTensionCalculator",
                            "ShearTensionCalculator"};

// A square grid of bolts 80 mm apart on a plate wide enough for them.
void fill_bolt_group(QWidget* w, int count)
{
    type_into(w, "width_edit", "1000");
    type_into(w, "height_edit", "1000");
    for (int i = 0; i < count; ++i) {
        type_into(w, "x_coord_edit", QString::number(60 + 80 * (i % 10)));
        type_into(w, "y_coord_edit", QString::number(60 + 80 * (i / 10)));
        click(w, "add_bolt_button");
    }
}

void BM_BoltGroupAddTheLastBolt(benchmark::State& state)
{
    boxes.clear();
    auto w = open(kShearTension);
    fill_bolt_group(w.get(), kMaxBoltsInGroup - 1);
    for (auto _ : state) {
        type_into(w.get(), "x_coord_edit", "900");
        type_into(w.get(), "y_coord_edit", "900");
        click(w.get(), "add_bolt_button");
        settle();
        state.PauseTiming();
        select_last(w.get(), "bolt_list");
        click(w.get(), "delete_bolt_button");
        state.ResumeTiming();
    }
    box_shown(state);
}

// The rules alone behind that Calculate: the spacing of every pair of bolts
// and the shear-tension interaction of every bolt.
void BM_BoltGroupRulesAtTheBoltBound(benchmark::State& state)
{
    bolted::GroupSpacingInput spacing;
    spacing.width = spacing.height = 1000.0;
    spacing.thickness = 10.0;
    bolted::InteractionInput strength;
    strength.tu = strength.vx = strength.vy = 50.0;
    strength.fu = 400.0;
    for (int i = 0; i < kMaxBoltsInGroup; ++i) {
        spacing.bolts.push_back({60.0 + 80 * (i % 10), 60.0 + 80 * (i / 10), 16.0});
        strength.bolts.push_back({16.0});
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(bolted::check_bolt_spacing(spacing));
        benchmark::DoNotOptimize(bolted::check_shear_tension(strength));
    }
}

void BM_BoltGroupCalculateAtTheBoltBound(benchmark::State& state)
{
    boxes.clear();
    auto w = open(kShearTension);
    fill_bolt_group(w.get(), kMaxBoltsInGroup);
    for (auto _ : state) {
        click(w.get(), "calculate_button");
        settle();
    }
    box_shown(state);
}

}  // namespace

BENCHMARK(BM_ShowAllFloorsAtTheStoreyBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TensionPathAtTheHoleBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TensionPathAddTheLastHole)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoltGroupAddTheLastBolt)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoltGroupRulesAtTheBoltBound)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoltGroupCalculateAtTheBoltBound)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return kelvaron::bench::run_window_benchmarks(argc, argv); }
