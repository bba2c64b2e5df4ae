#pragma once
// The nominal moment of a composite beam (10-2-8-3-3): a steel I-section,
// symmetric or with unequal flanges, acting with its slab, the effective
// width computed or typed; plastic for a compact web, elastic otherwise;
// a two-column table in English that is saved as an Excel workbook.
#include "calculators/composite/effective_width_fields.h"

namespace kelvaron::calc::composite::composite_section::composite_section_calculator {

class CompositeSectionCalculator : public calc::composite::SlabWidthWindow {
    Q_OBJECT
public:
    CompositeSectionCalculator();

    ui::OptionField section_type;
    ui::NumberField fc, fy, d, bf, tf, bft, tft, bfb, tfb, tw, ts;

protected:
    std::vector<ui::ResultRow> compute(const ui::Inputs& in) override;

private:
    bool symmetric() const { return index(section_type) == 0; }
};

}  // namespace kelvaron::calc::composite::composite_section::composite_section_calculator
