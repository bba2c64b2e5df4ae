#pragma once
// The window of a straight fillet weld line (or n lines side by side) under a
// force and a moment, shared by the shear-and-bending and the
// tension-and-bending windows: their inputs differ in names and words, their
// rules only in how the two stresses combine.
#include "calculators/welded/connection_welded/weld_stress_frame.h"
#include "calculators/welded/connection_welded/weld_texts.h"

#include <optional>

class QLabel;

namespace kelvaron::calc::welded::connection_welded {

struct WeldLineWords {
    Words title{"", ""};
    bool tension = false;  // tension and bending: the plain sum; else the vector sum
    Words force_label;     // the force P
    QString force_name;    // its field name
    Words lever_label;     // the distance d or the eccentricity e
    QString lever_name;
    QString lever_default;
    QStringList names_en, names_fa;  // the thirteen row names
    Words invalid_input;
    std::optional<Words> description;  // a line above the inputs
};

class WeldLineWindow : public WeldInputsWindow {
    Q_OBJECT
public:
    ui::NumberField a, L, P, lever, M, n;
    ui::CheckField manual_moment, multiple_lines;


protected:
    WeldLineWindow(const WeldLineWords& words, const StressWindowShape& shape);
    void check_at_calculate(const ui::Inputs& in) const override;
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    const WeldLineWords words_;
    QLabel* description_ = nullptr;
};

}  // namespace kelvaron::calc::welded::connection_welded
