#pragma once
// Block shear rupture of a bolted plate (10-2-9-4-3): one or two shear
// planes and one tension plane, the bolt diameters typed as a list whose
// mean is deducted per hole; the areas, the three strength parts, Rn and
// phi Rn against the applied force, each with its expression filled in.
#include <optional>
#include <vector>

#include "framework/window/calculator_window.h"

namespace kelvaron::calc::bolted::shear_qalebi::block_shear_gui {

class BlockShearCalculator : public ui::CalculatorWindow {
    Q_OBJECT
public:
    BlockShearCalculator();

    ui::NumberField tw, a, b, fy, fu, tu, n, n_prim;
    ui::TextField d;
    ui::OptionField ubs;
    ui::CheckField two_planes;

    // The diameters typed in D, or nothing when an item is not a number
    // (`skip_blank`: blank items are left out, as the live check does).
    std::optional<std::vector<double>> diameters(bool skip_blank) const;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
};

}  // namespace kelvaron::calc::bolted::shear_qalebi::block_shear_gui
