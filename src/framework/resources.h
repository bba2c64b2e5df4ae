#pragma once

namespace kelvaron {

// Makes the fonts and icons compiled into the framework library available
// under ":/kelvaron/". A static library's resources are only there once this
// has run; it is cheap to call again.
void ensure_resources();

}  // namespace kelvaron
