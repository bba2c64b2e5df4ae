#include "calculators/bolted/torsion/Torsion.h"

#include "framework/registry.h"

namespace kelvaron::calc::torsion::torsion {

Torsion::Torsion() : TorsionGroupWindow("Connection/Bolt/Torsion", bolted::bolt_group::GroupVariant::Torsion) {}

}  // namespace kelvaron::calc::torsion::torsion

KELVARON_REGISTER_WINDOW("Connection/Bolt/Torsion", "Torsion", "Torsion", kelvaron::calc::torsion::torsion::Torsion)
