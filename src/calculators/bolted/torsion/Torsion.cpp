/*
 * Opens the shared bolt-group window as its Torsion variant and registers the class under the same
 * path the constructor passes on.
 */
#include "calculators/bolted/torsion/Torsion.h"

#include "framework/registry.h"

namespace kelvaron::calc::bolted::torsion::torsion {

Torsion::Torsion() : TorsionGroupWindow("Connection/Bolt/Torsion", bolted::bolt_group::GroupVariant::Torsion) {}

}  // namespace kelvaron::calc::bolted::torsion::torsion

KELVARON_REGISTER_WINDOW("Connection/Bolt/Torsion", "Torsion", "Torsion", kelvaron::calc::bolted::torsion::torsion::Torsion)
