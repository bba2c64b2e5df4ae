#pragma once
// The three classes of a flexural element by its width-to-thickness ratio
// (table 10-2-2-3).
namespace kelvaron::flexure {

enum class ElementStatus { Compact, NonCompact, Slender };

// Compact up to lambda_p, non-compact up to lambda_r, slender beyond; a ratio
// on a limit belongs to the lower class.
inline ElementStatus classify_element(double ratio, double lambda_p, double lambda_r)
{
    if (ratio <= lambda_p) return ElementStatus::Compact;
    if (ratio <= lambda_r) return ElementStatus::NonCompact;
    return ElementStatus::Slender;
}

// The worse of two classes.
inline ElementStatus worse(ElementStatus a, ElementStatus b) { return a > b ? a : b; }

}  // namespace kelvaron::flexure
