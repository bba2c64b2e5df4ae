#pragma once
// The bolted extended end-plate moment connection, clause 10-3-7-3: BUEEP
// and the stiffened BSEEP with four or eight bolts, on seven tabs of inputs,
// with the guide picture of the type and the bolt check table.
#include "calculators/prequalified/connection_rows.h"

namespace kelvaron::calc::prequalified::bueep_bseep::endplate_gui {

class EndPlateGui : public calc::prequalified::ConnectionWindow {
    Q_OBJECT
public:
    EndPlateGui();

    ui::NumberField b_bf, t_bf, h_w, t_w, f_yb, span, d_c, f_ys, m_u, v_u, b_p, t_p, f_u, d_bolt, n_s, p_fi, p_fo,
        g, p_b, l_st, h_st, t_s, f_ys_stiff;
    ui::OptionField bolt_type, bolt_diameter, conn_type, surface_class, thread_position, hole_type, filler,
        frame_type, corrosion;
    ui::CheckField concrete_slab;
    ui::TextField e;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
    void option_changed(const QString& name, int index) override;

private:
    bool stiffened() const;
    bool eight_bolts() const;
    bool custom_diameter() const;
    bool bearing() const;
};

}  // namespace kelvaron::calc::prequalified::bueep_bseep::endplate_gui
