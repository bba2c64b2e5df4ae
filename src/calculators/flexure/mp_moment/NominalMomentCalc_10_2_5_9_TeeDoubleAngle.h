#pragma once
// Nominal flexural strength of a tee or a double angle bent in its plane of
// symmetry, the stem in tension or in compression, clause 10-2-5-9: yielding,
// flange local buckling, stem local buckling and lateral-torsional buckling,
// each row with its formula and the formula with the numbers filled in.
#include <QHash>

#include "core/flexure/tee_double_angle.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle {

// The expression with each symbol of `values` replaced by its value in two
// decimals; numbers written in the expression (2, 12, 1e6) stay.
QString fill_symbols(const QString& expression, const QHash<QString, double>& values);

class NominalMomentCalcTeeDoubleAngle : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalMomentCalcTeeDoubleAngle();

    ui::OptionField section_type, stem;
    ui::NumberField bf, tf, d, tw, s, Lb, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return is_tee() ? "Tee.png" : "DubleAngle.jpg"; }

private:
    bool is_tee() const { return index(section_type) == 0; }
};

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_9_tee_double_angle
