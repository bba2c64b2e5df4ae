#pragma once
// Bearing of a column base plate on its concrete foundation, clause
// 10-2-9-8: the areas A1 and A2, the nominal and factored bearing strength
// against the applied load, for a plate at the foundation edge or set back
// from it; the results in a tab of their own and saved to a workbook.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::welded::baseplate::base_plate_design {

class BasePlateDesign : public ui::CalculatorWindow {
    Q_OBJECT
public:
    BasePlateDesign();

    ui::OptionField plate_type;
    ui::NumberField B, H, fc, h, Pu, x, L;

    void update_ui_texts() override;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;
    QString picture_name() const override;

private:
    bool detached() const;
    // A plate at the edge has no distances: x and L hold "0".
    void zero_distances();
};

}  // namespace kelvaron::calc::welded::baseplate::base_plate_design
