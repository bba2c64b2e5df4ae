#pragma once
// Design compressive strength of two identical I profiles acting together as
// one section (clause 10-2-4-6), with the column curve of clause 10-2-4-3 and
// a chart of the critical stress against slenderness.
#include "calculators/compression/bast_page80/built_up_parts.h"

namespace kelvaron::ui {
class ChartWindow;
}

namespace kelvaron::calc::compression::composite_section_i::composite_double_i_compression {

using ui::Inputs;
using ui::ResultRow;

class CompositeDoubleICompression : public ui::CalculatorWindow {
    Q_OBJECT
public:
    CompositeDoubleICompression();

    QPushButton* plot_button = nullptr;

public Q_SLOTS:
    // Draws Fcr against λ_max with the member's point in a window of its own.
    // Returns the chart window, or nullptr after a refusal or failure.
    ui::ChartWindow* plot_fcr_vs_lambda();

protected:
    bool inputs_valid(const Inputs& in) const override;
    void check_at_calculate(const Inputs& in) const override;
    std::vector<ResultRow> compute(const Inputs& in) override;
    QString picture_name() const override { return "DoubleISection.png"; }
};

}  // namespace kelvaron::calc::compression::composite_section_i::composite_double_i_compression
