#pragma once
// The records of the lateral bracing of a moment-frame beam (clause
// 10-3-8-2-1) as the lateral brace checker shows them: one per quantity, in
// order, with its unit, its formula in symbols and the formula with the
// numbers put in. The numbers come from core/seismic/lateral_bracing.h.
#include <QString>
#include <optional>
#include <vector>

#include "core/seismic/lateral_bracing.h"

namespace kelvaron::calc::seismic::lb_length::brace_calculations {

// Quantities by their number in the checker's row names (1 to 16).
enum Quantity {
    GrossArea = 1,
    FlangeDistance,
    PlasticModulus,
    NominalMoment,
    RequiredMoment,
    BraceSpacing,
    BraceForce,
    BraceStiffness,
    BraceMoment,
    TorsionalParameter,
    SectionTorsionalParameter,
    TorsionalStiffness,
    HingeBraceStrength,
    HingeBraceMoment,
    MinimumBraceArea,
    CriticalStress,
};

struct BraceRecord {
    int quantity = 0;             // Quantity
    std::optional<double> value;  // none: the torsional stiffness has no value
    QString unit;
    QString method;
    QString symbolic;
};

// The records of a calculation: rows 1 to 9, 15 and 16 always; 10 to 12
// with torsional bracing; 13 and 14 with the plastic-hinge zone.
std::vector<BraceRecord> brace_records(const ::kelvaron::seismic::LateralBraceInput& input,
                                       const ::kelvaron::seismic::LateralBraceResult& result);

}  // namespace kelvaron::calc::seismic::lb_length::brace_calculations
