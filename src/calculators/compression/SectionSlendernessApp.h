#pragma once
// Width-to-thickness classification of one compression element, table
// 10-2-2-1: lambda against lambda_r, non-slender or slender, as one result row.
#include "core/compression/width_thickness.h"
#include "framework/window/calculator_window.h"

namespace kelvaron::calc::compression::section_slenderness_app {

class SectionSlendernessApp : public ui::CalculatorWindow {
    Q_OBJECT
public:
    SectionSlendernessApp();

    // The element state (1 to 9) and the subsection of State 1 chosen.
    int current_state() const;
    kelvaron::compression::FlangeSubsection current_subsection() const;

protected:
    bool input_visible(const QString& name) const override;
    bool inputs_valid(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;
    QString picture_name() const override { return "GideLine - 2.jpeg"; }
    void option_changed(const QString& name, int index) override;
};

}  // namespace kelvaron::calc::compression::section_slenderness_app
