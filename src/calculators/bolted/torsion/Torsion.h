#pragma once
// A bolt group under a torque alone in its plane (10-2-9-3, bolt shear with
// threads in the shear plane, Fn = 0.45 Fu), by the elastic method; the
// resistance rows are held, and saved, as numbers.
#include "calculators/bolted/bolt_group/torsion_group_window.h"

namespace kelvaron::calc::bolted::torsion::torsion {

class Torsion : public bolted::bolt_group::TorsionGroupWindow {
    Q_OBJECT
public:
    Torsion();
};

}  // namespace kelvaron::calc::bolted::torsion::torsion
