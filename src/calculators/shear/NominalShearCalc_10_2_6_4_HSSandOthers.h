#pragma once
// Nominal shear strength of rectangular hollow sections and boxes (two
// webs) and of other sections (one web), clause 10-2-6-4: the shear
// buckling ladder with kv = 5 on h/t in eight rows. The flange thickness
// enters no formula; it is asked for, and must be positive, only for an HSS
// or box, and reads "0" otherwise.
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_4_hss_and_others {

class NominalShearCalcGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    NominalShearCalcGUI();

    ui::OptionField section_type;
    ui::NumberField h, thickness, tf, E, Fy;

public Q_SLOTS:
    void update_ui_texts() override;

protected:
    void option_changed(const QString& name, int index) override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString frame_picture_name(int frame) const override { return frame == 0 ? "BoxGuide.png" : "OtherSections.png"; }

private:
    bool hss_or_box() const { return index(section_type) == 0; }
    // The tf field and its label follow the option; "0" once it is not asked for.
    void update_input_fields();
};

}  // namespace kelvaron::calc::shear::nominal_shear_calc_10_2_6_4_hss_and_others
