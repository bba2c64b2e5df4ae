/*
 * Selects the TorsionShear variant of the shared bolt-group window, adds no behaviour of its own
 * here, and registers the class under the same path the constructor passes on.
 */
#include "calculators/bolted/torsion_shear/TorsionShear.h"

#include "framework/registry.h"

namespace kelvaron::calc::bolted::torsion_shear::torsion_shear {

TorsionShear::TorsionShear()
    : TorsionGroupWindow("Connection/Bolt/TorsionShear", bolted::bolt_group::GroupVariant::TorsionShear)
{
}

}  // namespace kelvaron::calc::bolted::torsion_shear::torsion_shear

KELVARON_REGISTER_WINDOW("Connection/Bolt/TorsionShear", "TorsionShear", "TorsionShear",
                         kelvaron::calc::bolted::torsion_shear::torsion_shear::TorsionShear)
