#include "framework/resources.h"

#include <QtGlobal>

// Outside any namespace, as the resource initialiser asks.
static void init_kelvaron_assets() { Q_INIT_RESOURCE(kelvaron_assets); }

namespace kelvaron {

void ensure_resources()
{
    static const bool done = (init_kelvaron_assets(), true);
    (void)done;
}

}  // namespace kelvaron
