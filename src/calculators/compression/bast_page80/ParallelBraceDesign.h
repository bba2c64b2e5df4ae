#pragma once
// Batten plates of a built-up column of two I profiles: the shear and moment
// of one plate against its design bending and shear strength, with warnings
// on slenderness and spacing.
#include "calculators/compression/bast_page80/built_up_parts.h"

namespace kelvaron::calc::compression::bast_page80::parallel_brace_design {

class ParallelBraceDesign : public ui::CalculatorWindow {
    Q_OBJECT
public:
    ParallelBraceDesign();

protected:
    bool inputs_valid(const Inputs& in) const override;
    void check_at_calculate(const Inputs& in) const override;
    std::vector<ResultRow> compute(const Inputs& in) override;
    QString picture_name() const override { return "DoubleISection.png"; }
};

}  // namespace kelvaron::calc::compression::bast_page80::parallel_brace_design
