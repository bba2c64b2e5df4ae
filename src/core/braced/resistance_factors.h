#pragma once
// Resistance factors of the braced-frame designers (chapter 10-2): one set for
// the chevron and the eccentrically braced frame rules.

namespace kelvaron::braced {

inline constexpr double kPhiCompression = 0.9;  // 10-2-4
inline constexpr double kPhiTension = 0.9;      // 10-2-3, yielding of the gross section
inline constexpr double kPhiFlexure = 0.9;      // 10-2-5

}  // namespace kelvaron::braced
