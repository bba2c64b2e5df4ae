#pragma once
// Nominal flexural strength of a doubly symmetric I built from two equal
// flange plates and a web plate, clause 10-2-5-3: lateral-torsional buckling
// and flange local buckling in twelve result rows, and both strengths
// against the unbraced length in a chart window.
#include "core/flexure/custom_i.h"
#include "framework/window/calculator_window.h"

class QPushButton;

namespace kelvaron::ui {
class ChartWindow;
}

namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_3_custom_i {

class PlasticMomentCalcCustomI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    PlasticMomentCalcCustomI();

    ui::NumberField bf, tf, hw, tw, E, Fy, Lb, Cb;
    QPushButton* plot_button = nullptr;

public Q_SLOTS:
    // Mn_LT every 100 mm from 0 to at least 2 Lr with the constant Mn_LB, from
    // the fields as they now stand. Returns the chart window, or nullptr.
    ui::ChartWindow* plot_button_pushed();

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISection.png"; }

private:
    kelvaron::flexure::CustomIInput input_of(const ui::Inputs& in) const;
};

}  // namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_3_custom_i
