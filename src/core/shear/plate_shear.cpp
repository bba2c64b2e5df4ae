/*
 * Reduces three families of plate elements to a shear area, a slenderness and a fixed kv, then
 * sends them through one shared calculation. Each public rule validates its dimensions first, so
 * that a zero thickness is refused by name before it becomes a divisor. ladder_shear then takes
 * Cv2 from the buckling ladder and turns it into a strength. The parse functions supply the
 * section kind that decides how many plates count and how slenderness is measured.
 */
#include "core/shear/plate_shear.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

namespace kelvaron::shear {

namespace {

// Cv2 on `slenderness` with `kv`, then Vn on Aw.
PlateShearResult ladder_shear(double Aw, double slenderness, double kv, double E, double Fy)
{
    PlateShearResult out;
    // Positive inputs can still overflow when multiplied or divided, so both derived values are
    // checked before the ladder uses them.
    out.Aw = require_finite(Aw, Quantity::SectionArea);
    out.slenderness = require_finite(slenderness, Quantity::Slenderness);
    out.kv = kv;
    out.ladder = shear_buckling_ladder(out.slenderness, kv, E, Fy);
    out.Vn = nominal_shear_strength(Fy, out.Aw, out.ladder.cv2);
    return out;
}

}  // namespace

PlateShearResult tee_or_angle_shear(const TeeOrAngleShearInput& in)
{
    require_positive(in.b, "b");
    require_positive(in.t, "t");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    return ladder_shear(in.b * in.t, in.b / in.t, kKvTeeOrAngle, in.E, in.Fy);
}

HollowSectionKind parse_hollow_section_kind(std::string_view english_item)
{
    // The match is exact, including case. Any other spelling selects one web, which halves the
    // shear area.
    return english_item == "HSS or Box" ? HollowSectionKind::HssOrBox : HollowSectionKind::Other;
}

PlateShearResult hollow_section_shear(const HollowShearInput& in)
{
    require_positive(in.h, "h");
    require_positive(in.t, "t");
    if (in.kind == HollowSectionKind::HssOrBox) require_positive(in.tf, "tf");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    // The second web doubles the area but not the slenderness, since each web buckles on its own
    // h/t.
    const double webs = in.kind == HollowSectionKind::HssOrBox ? 2.0 : 1.0;
    return ladder_shear(webs * in.h * in.t, in.h / in.t, kKvHollowOrBox, in.E, in.Fy);
}

WeakAxisSectionKind parse_weak_axis_section_kind(std::string_view english_item)
{
    if (english_item == "I-Shape") return WeakAxisSectionKind::IShape;
    if (english_item == "Tee") return WeakAxisSectionKind::Tee;
    return WeakAxisSectionKind::Channel;
}

PlateShearResult weak_axis_shear(const WeakAxisShearInput& in)
{
    require_positive(in.bf, "bf");
    require_positive(in.tf, "tf");
    require_positive(in.E, "E");
    require_positive(in.Fy, "Fy");
    // A channel flange is supported at one edge along its whole width; the
    // halves of an I or tee flange each stand out from the web.
    const double slenderness =
        in.kind == WeakAxisSectionKind::Channel ? in.bf / in.tf : in.bf / (2.0 * in.tf);
    const double flanges = in.kind == WeakAxisSectionKind::Tee ? 1.0 : 2.0;
    return ladder_shear(flanges * in.bf * in.tf, slenderness, kKvWeakAxis, in.E, in.Fy);
}

}  // namespace kelvaron::shear
