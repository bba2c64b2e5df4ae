#pragma once
// Lateral bracing of an I beam of a seismic moment frame, clause 10-3-8-2-1:
// the brace spacing for the beam's ductility class, the strength and
// stiffness of a point brace, on request the torsional bracing and the
// braces of the plastic-hinge zone, and the least area of the brace member,
// in a five-column table with their formulas, saved to "BraceResults.xlsx".
//
// Two catalogue entries open it: the lateral-bracing folder's window saves
// all five columns, the moment-frame folder's the first three (Parameter,
// Value, Unit) and shows a failure's reason alone in its error row.
#include "core/seismic/lateral_bracing.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::seismic::lb_length::lateral_brace_checker {

enum class BraceCheckerVariant { AllColumns, ThreeColumns };

class LateralBraceWindow : public ui::CalculatorWindow {
    Q_OBJECT
public:
    explicit LateralBraceWindow(BraceCheckerVariant variant);

    ui::OptionField section_type, ductility;
    ui::NumberField bf, tf, bf_top, bf_bot, tf_top, tf_bot, hw, tw, tst, bs, n, E, Fy, L, Cb, K, Fcr;
    ui::CheckField calculate_ktheta, calculate_additional_braces;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "ISection.png"; }
    // The held rows under the current language's names and headers (the
    // first three columns in the moment-frame folder).
    std::vector<ui::Sheet> export_sheets() const override;

private:
    bool equal_flanges() const { return index(section_type) == 0; }
    ::kelvaron::seismic::LateralBraceInput brace_input(const ui::Inputs& in) const;
    // A core refusal or failure in the window's words.
    QString reason(const std::exception& e) const;
    const BraceCheckerVariant variant_;
};

class LateralBraceChecker : public LateralBraceWindow {
    Q_OBJECT
public:
    LateralBraceChecker() : LateralBraceWindow(BraceCheckerVariant::AllColumns) {}
};

}  // namespace kelvaron::calc::seismic::lb_length::lateral_brace_checker
