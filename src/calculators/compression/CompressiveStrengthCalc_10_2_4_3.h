#pragma once
// Compressive strength in flexural buckling, clause 10-2-4-3, of a member of
// one of nine section shapes about a chosen buckling axis, with the column
// curve Fcr(KL/r) of its material drawn in a chart window.
#include "core/compression/compression_shapes.h"
#include "core/compression/flexural_buckling.h"
#include "framework/window/calculator_window.h"

class QPushButton;

namespace kelvaron::calc::compression::compressive_strength_calc_10_2_4_3 {

class CompressiveStrengthCalc : public ui::CalculatorWindow {
    Q_OBJECT
public:
    CompressiveStrengthCalc();

    QPushButton* plot_button = nullptr;

    // The shape chosen in the section-type selector.
    kelvaron::compression::CompressionShape current_shape() const;

public Q_SLOTS:
    // Opens a chart window of the column curve with the member's point.
    void plot_fcr_vs_klr();

protected:
    bool input_visible(const QString& name) const override;
    bool inputs_valid(const ui::Inputs& in) const override;
    QString rule_suffix(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
    void option_changed(const QString& name, int index) override;

private:
    struct Strength {
        kelvaron::compression::SectionProperties section;
        kelvaron::compression::CompressiveStrength strength;
    };
    // Section properties and strength for the current options; throws the
    // slenderness failure for KL/r above 200.
    Strength evaluate(const ui::Inputs& in) const;
};

}  // namespace kelvaron::calc::compression::compressive_strength_calc_10_2_4_3
