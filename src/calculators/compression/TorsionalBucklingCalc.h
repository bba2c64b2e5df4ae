#pragma once
// Compressive strength in torsional and flexural-torsional buckling, clause
// 10-2-4-4, of five open shapes built from plates: section properties with
// the shear centre, the elastic buckling stresses Fex, Fey, Fez, the
// governing Fe of the shape's mode, Fcr and Pn in eighteen rows.
#include "core/compression/torsional_buckling.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::compression::torsional_buckling_calc {

class TorsionalBucklingCalc : public ui::CalculatorWindow {
    Q_OBJECT
public:
    TorsionalBucklingCalc();

public Q_SLOTS:
    // The refilling switch with the shape kept and the inputs of the shape
    // shown again before the selector is refilled.
    void language_texts_applied() override;
    // Shows the inputs of the current shape, reloads its picture, re-validates.
    void update_inputs_visibility();

protected:
    bool input_visible(const QString& name) const override;
    bool inputs_valid(const ui::Inputs& in) const override;
    QString rule_suffix(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override;
    void option_changed(const QString& name, int index) override;
    // The Tee's broken rule reports its own message.
    void check_at_calculate(const ui::Inputs& in) const override;

private:
    ::kelvaron::compression::OpenShape shape() const;
    // The invalid-input message of the current shape (the Tee has its own).
    QString invalid_message() const;
};

}  // namespace kelvaron::calc::compression::torsional_buckling_calc
