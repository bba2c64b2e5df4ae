#pragma once
// Nominal flexural strength of an I section (flanges may differ) or a channel
// bent about its minor axis, clause 10-2-5-6: yielding and flange local
// buckling, the smaller governing.
#include "core/flexure/minor_axis.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_6_iand_channel {

class NominalMomentCalc : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalMomentCalc();

    ui::OptionField section_type;
    ui::NumberField bf_top, tf_top, bf_bot, tf_bot, hw, tw, E, Fy;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
    void option_changed(const QString& name, int index) override;

private:
    bool is_channel() const { return index(section_type) == 1; }
    ui::RowValue state_value(kelvaron::flexure::MinorAxisState s, kelvaron::flexure::ElementStatus flange) const;
};

}  // namespace kelvaron::calc::flexure::mp_moment::nominal_moment_calc_10_2_5_6_iand_channel
