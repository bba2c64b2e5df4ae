#pragma once
// Plastic moment and nominal flexural strength of a compact rolled I profile,
// an I built up from plates or a rolled channel bent about its strong axis,
// clause 10-2-5-2: ten result rows, the strength charts against slenderness
// and against unbraced length drawn from the held result, and the export of
// the held values. Rolled sections come from the compiled-in profile tables,
// checked when the window is built.
#include <optional>
#include <string>

#include "core/flexure/lateral_torsional_buckling.h"
#include "core/flexure/profile_tables.h"
#include "framework/window/calculator_window.h"

class QPushButton;

namespace kelvaron::ui {
class ChartWindow;
}

namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_2 {

// The tables the window checks and reads. nullptr: the compiled-in table.
// Tests put broken tables in to drive the failed start-up check.
void use_tables(const kelvaron::flexure::ProfileTable* profile, const kelvaron::flexure::ProfileTable* channel);

// A table that fails the start-up check; what() is the text the launcher
// reports ("Error in profile data: No data found for profile type IPE.").
class TableDataError : public kelvaron::flexure::TableCheckError {
public:
    TableDataError(const kelvaron::flexure::TableCheckError& e, std::string text)
        : kelvaron::flexure::TableCheckError(e), text_(std::move(text)) {}
    const char* what() const noexcept override { return text_.c_str(); }

private:
    std::string text_;
};

// The failure text of a table check (English in both languages).
QString table_failure_text(const kelvaron::flexure::TableCheckError& e);

class PlasticMomentCalcApp : public ui::CalculatorWindow {
    Q_OBJECT
public:
    // Throws TableDataError (after its own box) when a table fails its check.
    PlasticMomentCalcApp();

    ui::OptionField section_type, profile_type, profile_size, axis, channel_type, channel_size;
    ui::NumberField bf, tf, hw, tw, E, Fy, Cb, Lb;
    QPushButton* plot_button = nullptr;

    // The held result with the whole input it was computed from, and the
    // section's name in the charts ("IPE 200.0", "Custom I-Section").
    const std::optional<kelvaron::flexure::LtbResult>& held_ltb() const { return held_; }
    QString held_section_name() const { return held_name_; }

public Q_SLOTS:
    void calculate_pushed() { calculate_button_pushed(); }
    // Mn against Lb/rts and against Lb, each in a chart window of its own,
    // from the held result (never from the fields as they now stand).
    void plot_pushed();
    void change_language(int index) override;
    // The section kind changed: its inputs, its picture, the family lists
    // back to IPE / UPE with their first sizes.
    void update_inputs();
    void update_profile_size_menu();
    void update_channel_size_menu();

protected:
    bool inputs_valid(const ui::Inputs& in) const override;
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
    void option_changed(const QString& name, int index) override;
    void validation_changed(bool valid) override;

private:
    int kind() const;
    void reset_section_lists();
    bool size_chosen(ui::OptionField f) const;
    kelvaron::flexure::LtbSection chosen_section(const ui::Inputs& in, QString& name) const;

    const kelvaron::flexure::ProfileTable* profiles_ = nullptr;
    const kelvaron::flexure::ProfileTable* channels_ = nullptr;
    std::vector<ui::ResultRow> rows_without_lateral_values(const kelvaron::flexure::LtbInput& li, const QString& name);
    std::optional<kelvaron::flexure::LtbResult> held_;
    QString held_name_;
};

}  // namespace kelvaron::calc::flexure::plastic_moment_calc_10_2_5_2
