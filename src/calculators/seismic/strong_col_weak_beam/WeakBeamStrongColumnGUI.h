#pragma once
// Strong column / weak beam at one joint of a special moment frame, clause
// 10-3-3-3: the plastic moments of the columns above and below, reduced for
// their axial stress, against the peak moments of the beams left and right
// with their shear and gravity terms. Fourteen design-check rows ending in
// the ratio with "OK" or "NG", a warning when it fails, the rows to a
// workbook under the rows' field keys.
#include "core/seismic/strong_column_weak_beam.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::seismic::strong_col_weak_beam::weak_beam_strong_column_gui {

class WeakBeamStrongColumnGUI : public ui::CalculatorWindow {
    Q_OBJECT
public:
    WeakBeamStrongColumnGUI();

    ui::NumberField z_c_top, z_c_bot, f_yc_top, f_yc_bot, p_r_top, p_r_bot, a_g_top, a_g_bot;
    ui::OptionField column_config, connection_type, beam_config, section_type;
    ui::NumberField z_b_left, z_b_right, f_yb_left, f_yb_right, f_ub_left, f_ub_right, v_b_left, v_b_right;
    ui::NumberField l_left, l_right, sh1, sh2, qu1, qu2;

public Q_SLOTS:
    // The texts, then the configuration handlers copy the shared values again.
    void change_language(int index) override;

protected:
    void option_changed(const QString& name, int index) override;
    void check_at_calculate(const ui::Inputs&) const override;
    // Every line field, shown or hidden (an empty one counts as 0), through
    // the rule; a field or rule refused: the message row, the held result stays.
    std::vector<ui::ResultRow> compute(const ui::Inputs&) override;
    // A ratio that fails: the warning box.
    void calculated() override;
    // The held rows under the field keys of the design-check row.
    std::vector<ui::Sheet> export_sheets() const override;

private:
    bool columns_same() const { return index(column_config) == 1; }
    bool beams_same() const { return index(beam_config) == 1; }
    bool other_connection() const { return index(connection_type) == 1; }
    void column_config_changed();
    void beam_config_changed();
    void connection_type_changed();
    // The one-row table: the first header and `message`; the held result stays.
    ui::Refusal message_row(const QString& message) const;
    bool ratio_fails_ = false;  // the last calculation's ratio is not OK
};

}  // namespace kelvaron::calc::seismic::strong_col_weak_beam::weak_beam_strong_column_gui
