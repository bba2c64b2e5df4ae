#pragma once
// Section properties and modified slenderness of a built-up column of two I
// profiles joined by intermittent connectors (bearing bolts, or welds and
// pretensioned bolts).
#include "calculators/compression/bast_page80/built_up_parts.h"

namespace kelvaron::calc::compression::bast_page80::composite_double_i_braced_compression {

class CompositeDoubleIBracedCompression : public ui::CalculatorWindow {
    Q_OBJECT
public:
    CompositeDoubleIBracedCompression();

protected:
    bool inputs_valid(const Inputs& in) const override;
    std::vector<ResultRow> compute(const Inputs& in) override;
    QString picture_name() const override { return "DoubleISection2.png"; }
};

}  // namespace kelvaron::calc::compression::bast_page80::composite_double_i_braced_compression
