#pragma once
// Lacing of a built-up column of two I profiles: single or cross diagonal
// bars, their force, length, slenderness and design compressive strength.
#include "calculators/compression/bast_page80/built_up_parts.h"

namespace kelvaron::calc::compression::bast_page80::diagonal_brace_design {

class DiagonalBraceDesign : public ui::CalculatorWindow {
    Q_OBJECT
public:
    DiagonalBraceDesign();

protected:
    bool inputs_valid(const Inputs& in) const override;
    void check_at_calculate(const Inputs& in) const override;
    std::vector<ResultRow> compute(const Inputs& in) override;
    QString picture_name() const override { return "DoubleISection3.png"; }

private:
    bool single_lacing() const;
};

}  // namespace kelvaron::calc::compression::bast_page80::diagonal_brace_design
