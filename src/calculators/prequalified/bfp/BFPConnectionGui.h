#pragma once
// The bolted flange plate (BFP) moment connection, clause 10-3-7-4, on six
// tabs of inputs, with the beam limits, the flange-plate bolts and, when the
// shear plate is given, its eccentric bolt line in one check table.
#include "calculators/prequalified/connection_rows.h"

namespace kelvaron::calc::prequalified::bfp::bfp_connection_gui {

class BFPConnectionGui : public calc::prequalified::ConnectionWindow {
    Q_OBJECT
public:
    BFPConnectionGui();

    ui::NumberField h_w, t_w, b_bf, t_bf, span, m_u, v_u, d_bolt_flange, d_bolt_shear, f_u, t_b, n_s, n, s_b,
        edge_distance;
    // The plate groups may stand empty or in part; they are read by the window.
    ui::TextField b_p, f_yp, f_up, l_w, l_c, f_ypv, p;
    ui::OptionField connection_type, bolt_type, thread_position, bolt_standard, surface_class, filler_plates,
        num_shear_plates, hole_type_flange, edge_type_flange, corrosion_status_flange, hole_type_shear,
        edge_type_shear, corrosion_status_shear, frame_type;

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    void option_changed(const QString& name, int index) override;

private:
    bool slip() const;
    bool manual_pretension() const;
    // A plate group: fields in order up to the first empty or not positive
    // one; a text that is no number met on the way is refused.
    bool group_readable(std::initializer_list<ui::TextField> group) const;
    double plate_value(ui::TextField f) const;
};

}  // namespace kelvaron::calc::prequalified::bfp::bfp_connection_gui
