#pragma once
// An eccentric bolt group under a torque in its plane with two shear forces
// through the centroid (10-2-9-3, bolt shear with threads in the shear
// plane, Fn = 0.45 Fu), by the elastic method.
#include "calculators/bolted/bolt_group/torsion_group_window.h"

namespace kelvaron::calc::bolted::torsion_shear::torsion_shear {

class TorsionShear : public bolted::bolt_group::TorsionGroupWindow {
    Q_OBJECT
public:
    TorsionShear();
};

}  // namespace kelvaron::calc::bolted::torsion_shear::torsion_shear
