#pragma once
// Storey records of the chevron braced-frame designer and the list that holds
// them.
//
// A frame is an ordered list of storeys ("floors"): position 0 is floor 1,
// the lowest storey, and floor n+1 stands directly on floor n. Each storey
// keeps three sections: the brace, the beam at its top and the brace loads.
// Values are numbers (mm, mm², mm³, mm⁴, MPa, kN, kN/m, kN·m); an empty
// optional means "not set / not available". Options are enums.
//
// Every storey the list holds passed the numbers check: h and L_beam of the
// beam and Fy and Ag of the brace finite and above 0, and every number held
// finite. A refused store leaves the list as it was.
#include "core/braced/braced_common.h"
#include "core/compression/flexural_buckling.h"
#include "core/seismic/load_combinations.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace kelvaron::braced {

using Number = std::optional<double>;

struct BraceSection {
    SupportType support = SupportType::PinnedPinned;  // "SupportType"
    SystemType system = SystemType::SCBF;              // "SystemBraceType"
    BraceType brace_type = BraceType::V;               // "BraceType"
    ModifyRole modify_role = ModifyRole::None;         // "modify_brace_role"
    InputType input_type = InputType::Manual;          // "InputType"
    double section_type = 1.25;  // "SectionType": the Ry chosen (1.15, 1.20, 1.25)
    Number Ry;                   // "Ry" written by brace saving; readers take 1.15 when empty
    AngleLeg connection = AngleLeg::LongerLeg;         // "ConnectionType"
    Axis axis = Axis::X;                               // "Axis"

    Number Fy;      // MPa
    Number Ag;      // mm²
    Number Pn;      // kN, nominal compressive strength
    Number Fcre;    // MPa, critical stress with the expected yield stress
    Number K;       // effective-length factor
    Number E;       // MPa
    Number Ix, Iy;  // mm⁴
    Number rx, ry;  // mm
    Number bl, bs;  // mm: angle legs; bl is also the box width and the I depth
    Number t_box;   // mm: angle and box thickness; the I flange width
    Number hw, tw;  // mm
    Number bf, tf;  // mm
    Number h;       // mm, copy of the beam's h
    Number L_beam;  // mm, copy of the beam's L_beam
    Number qu;      // kN/m, copy of the beam's qu
    Number KLr;     // slenderness of the brace

    // Written by brace saving from a section result (store_section_result)
    // and by the per-floor results.
    Number Zx, Zy;                 // mm³
    Number x_c, y_c;               // mm
    Number c_tensile, c_compressive;  // mm (never computed: always empty)
    Number Fe, Fcr;                // MPa
    Number phiPn;                  // kN
    std::optional<compression::BucklingState> state;
    std::optional<CheckStatus> compression_status;
    std::vector<Warning> warnings;
    Number lambda_md, lambda_hd;   // limits of the flange, leg or wall element
    Number h_tw, b_tf, bl_t, bs_t; // width-to-thickness ratios
    Number L;                      // brace length, mm
    Number d;                      // I depth, mm
    Number Nu, Vu, Mb_req, Vcol;   // kN, kN, kN·m, kN
};

struct BeamSection {
    Number h;       // mm, storey (column) height
    Number L_beam;  // mm, span between the columns
    Number Z_b;     // mm³, plastic section modulus of the beam
    Number F_yb;    // MPa, yield stress of the beam
    QuType qu_type = QuType::Direct;  // "quType"
    Number qu;      // kN/m, factored distributed load
    Number qD, qL, qS;  // kN/m
    Number L_brace;     // mm, length of one brace
    LengthMode L_brace_mode = LengthMode::Automatic;
    // Written by brace saving.
    std::optional<SupportType> support;
    Number Nu, Vu, Mb_req, Vcol;
};

struct LoadsSection {
    LoadCombinationMode combination_mode = LoadCombinationMode::ManualInput;  // "LoadCombinationMode"
    SystemTypeMode system_mode = SystemTypeMode::Same;                        // "SystemTypeMode"
    Number Pu_compression;  // kN
    Number Pu_tension;      // kN
    Number D, L_load, S;    // kN
    Number Ex, Ey, Ev;      // kN
    seismic::EarthquakeType earthquake = seismic::EarthquakeType::WithOverstrength;  // "EarthquakeType"
    seismic::LateralSystem system_x = seismic::LateralSystem::SteelBracedFrame;      // "SystemTypeX"
    seismic::LateralSystem system_y = seismic::LateralSystem::SteelBracedFrame;      // "SystemTypeY"
};

struct FloorRecord {
    BraceSection brace;
    BeamSection beam;
    LoadsSection loads;
};

// The storey a new designer starts with (`brace_type` is "V" in the free
// designer, the fixed type in the designers with one arrangement):
// brace: pinned, SCBF, Manual input, section type 1.25 (no Ry), longer leg,
// X-axis, Fy 360, Ag 8375, Pn 1802.07, K 1, E 200000, Ix Iy 0, rx ry 68.57,
// bl bs t_box hw tw bf tf 0, h 4200, L_beam 7500, qu 24.7;
// beam: h 4200, L_beam 7500, Z_b 1000, F_yb 360, Direct, qu 24.7, qD qL qS 0,
// L_brace 0, Automatic;
// loads: Manual Input, Same System, Pu_compression 1200, Pu_tension 1000,
// D L S Ex Ey Ev 0, with Ω0, steel braced frame in X and Y.
FloorRecord default_floor(BraceType brace_type = BraceType::V);

// The record "Add Floor" inserts: the default storey without the brace's
// bf, tf, h, L_beam, qu, with Fcre 64.55, KLr 0, the beam's Z_b 0 and
// L_brace the automatic length of h 4200 and L_beam 7500 (5630.50).
FloorRecord new_floor_template(BraceType brace_type = BraceType::V);

// √(h² + (L_beam/2)²) when h and L_beam are finite and above 0, else empty.
std::optional<double> automatic_brace_length(double h, double L_beam);

// The brace lengths of one storey.
struct BraceLength {
    // Length for the slenderness: the typed beam L_brace when the mode is
    // Manual, the typed length is above 0 and the type is "V" or "Invert V";
    // otherwise the automatic length (0 when it cannot be formed). A
    // "Modify Brace" storey always takes the automatic length.
    double L_brace = 0;
    // Geometric length for the force components: the automatic length, or
    // 1.0 mm when it cannot be formed (then `fallback` is set).
    double L_auto = 1.0;
    bool fallback = false;
    bool manual = false;  // the typed length was taken
};
BraceLength brace_length(const FloorRecord& floor);

// Generic access to the numbers of a record by section and key, for tables
// of widgets keyed by the record's names ("Fy", "L_beam", "Pu_tension", ...).
enum class RecordSection { Brace, Beam, Loads };
// The number held under `key`, or nullptr for a key that is not a number of
// that section (option keys such as "BraceType" included).
Number* number_field(FloorRecord& floor, RecordSection section, std::string_view key);
const Number* number_field(const FloorRecord& floor, RecordSection section, std::string_view key);

// The most storeys one designer's list holds: far above any braced frame an
// engineer designs storey by storey, and small enough that every list, table
// and drawing of the designer answers at once.
inline constexpr int kMaxFloors = 200;

// The list of storeys of one designer window.
class DataManager {
public:
    // One default storey, its brace type `default_type` (see default_floor).
    explicit DataManager(BraceType default_type = BraceType::V);

    BraceType default_type() const { return default_type_; }
    const std::vector<FloorRecord>& floors() const { return floors_; }
    std::size_t size() const { return floors_.size(); }
    // The storey at `index`; refuses an index outside the list with RuleError
    // "floor_index_invalid" {index}.
    const FloorRecord& floor(int index) const;

    // Appends one default storey; no check.
    void initialize_default_floor();

    // Each of these checks first and changes nothing when a check fails:
    //  - the index: "insert_index_invalid" {index} outside 0 … size,
    //    "update_index_invalid" / "delete_index_invalid" {index} outside
    //    0 … size − 1;
    //  - the length: "floor_count_above_bound" {kMaxFloors} when the list
    //    would hold more than kMaxFloors storeys;
    //  - then the record (check_record).
    void add_floor(FloorRecord record);
    void insert_floor(int index, FloorRecord record);
    // `count` copies of `record` after the first `index` storeys, in one step:
    // "floor_count_invalid" {count} for a count below 1, then the checks
    // above. The new list is built apart, so a failure (memory included)
    // leaves the list as it was.
    void insert_floors(int index, const FloorRecord& record, int count);
    // How many storeys may still be added.
    int room() const { return kMaxFloors - static_cast<int>(floors_.size()); }
    void update_floor(int index, FloorRecord record);
    // Does not refuse the last storey (the Floors tab does).
    void delete_floor(int index);

    // The numbers check: RuleError "value_not_finite" for any number held
    // that is not finite; "height_or_span_not_positive" {h, L_beam} when the
    // beam's h or L_beam is missing or not above 0; "yield_or_area_not_positive"
    // {Fy, Ag} when the brace's Fy or Ag is missing or not above 0 (a missing
    // value shows as 0).
    static void check_record(const FloorRecord& record);

private:
    BraceType default_type_;
    std::vector<FloorRecord> floors_;
};

}  // namespace kelvaron::braced
