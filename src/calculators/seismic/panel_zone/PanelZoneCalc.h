#pragma once
// Shear strength of the panel zone of a moment-frame joint, clause
// 10-2-9-10-6: the required shear from the beam moments less the column
// shear against the nominal strength by frame class, inelastic option and
// load ratio, and the least panel-zone thickness. Runs only by itself (no
// catalogue entry).
#include <vector>

#include "framework/window/calculator_window.h"

namespace kelvaron::calc::seismic::panel_zone::panel_zone_calc {

class PanelZoneCalc : public ui::CalculatorWindow {
    Q_OBJECT
public:
    PanelZoneCalc();

    ui::OptionField frame_type;
    ui::CheckField inelastic;
    ui::NumberField Fy, dc, tw, Ag, bcf, tcf, db1, db2, Mr1, Mr2, Vr, Pr, Prc, Mrby, Zcx, dz, wz;

protected:
    // The window's own re-checks of the shown fields, in its words.
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    // The line above the table names the Rn formula chosen.
    void calculated() override;
    // The held rows under the current language's names and headers.
    std::vector<ui::Sheet> export_sheets() const override;

private:
    bool special() const { return index(frame_type) == 2; }
    // The number fields read and checked under the current options, in their order.
    std::vector<ui::NumberField> shown_fields() const;
    QString formula_;  // the Rn formula of the last calculation, in symbols
};

}  // namespace kelvaron::calc::seismic::panel_zone::panel_zone_calc
