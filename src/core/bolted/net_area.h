#pragma once
// Net area of a bolted plate in tension, clause 10-2-3: the least section
// across the plate, normal to the force, through its bolt holes.
//
//   Ag = t L                      L the plate's dimension normal to the force
//   An = t (L - sum w + sum s^2 / (4 g))
//
// w is the width of each hole the section passes through, measured along the
// section: the standard or oversized size, the slot width of a slot lying
// along the force and the slot length of any other slot (from the hole
// sizes of 10-2-9-3). s is the spacing of two consecutive holes of the
// section along the force, g their spacing across it. A section runs from one
// plate edge to the other and meets its holes in order across the plate;
// two holes at the same position across the force (g = 0) are never
// consecutive.
//
// The least staggered section is found exactly: the least chain of the
// tension plates (tension::least_chain, with the force along its x), so a
// section never passes through a hole it does not deduct. The straight sections through each
// column of holes (all holes at one position along the force) are given as
// well; the critical section is never larger than any of them.
#include "core/bolted/bolt_holes.h"

#include <optional>
#include <vector>

namespace kelvaron::bolted {

struct NetAreaInput {
    std::vector<HoleRecord> holes;
    double thickness = 0.0;  // t, mm
    double width = 0.0;      // along X, mm
    double height = 0.0;     // along Y, mm
    ForceDirection force = ForceDirection::X;  // X or Y; Z is refused
};

struct PathPoint {
    double x = 0.0;
    double y = 0.0;
};

struct NetSection {
    double net_width = 0.0;     // L - sum w + sum s^2/(4g), held at 0 or more, mm
    double area = 0.0;          // net_width t, mm^2
    double deducted = 0.0;      // sum w, mm
    double stagger_term = 0.0;  // sum s^2/(4g), mm
    std::vector<int> holes;     // hole numbers from 1, in order across the plate
    std::vector<PathPoint> path;  // plate coordinates, edge to edge
};

enum class NetSectionKind { Gross, CriticalPath, DirectColumn };

struct NetAreaResult {
    double section_length = 0.0;  // L, mm
    double gross_area = 0.0;      // Ag, mm^2
    std::optional<NetSection> critical;  // empty without holes
    std::vector<NetSection> direct;      // one per column, in order along the force
    NetSectionKind least_kind = NetSectionKind::Gross;
    int least_column = 0;      // for DirectColumn: its place from 1
    double least_area = 0.0;   // mm^2
};

// Width of a hole along a section normal to the force.
double hole_width_across_force(const HoleRecord& hole, ForceDirection force);

// Throws RuleError for a thickness, width or height that is not positive,
// a force along Z ("force_along_z"), a hole with non-finite coordinates or a
// bolt diameter that is not positive; "no_net_section" guards a chain search
// that finds no section (every list of holes has one).
NetAreaResult calculate_net_area(const NetAreaInput& input);

}  // namespace kelvaron::bolted
