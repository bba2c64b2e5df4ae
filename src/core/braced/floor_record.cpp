// Storey records and the storey list.
#include "core/braced/floor_record.h"

#include "core/common/units.h"

#include <cmath>
#include <string>
#include <utility>

namespace kelvaron::braced {

namespace {

// Height and span feed both the beam and the brace's copies of them, so the two sections of a
// default storey start out equal.
constexpr double kDefaultHeight = 4200.0;
constexpr double kDefaultSpan = 7500.0;
constexpr double kDefaultFy = 360.0;
constexpr double kDefaultAg = 8375.0;
constexpr double kDefaultPn = 1802.07;
constexpr double kDefaultRadius = 68.57;
constexpr double kDefaultQu = 24.7;
constexpr double kDefaultZb = 1000.0;
constexpr double kTemplateFcre = 64.55;
constexpr double kDefaultPuCompression = 1200.0;
constexpr double kDefaultPuTension = 1000.0;
// The geometric length taken where the automatic one cannot be formed.
constexpr double kFallbackBraceLength = 1.0;

// Each row ties a key to a pointer to member, so one loop can reach the same field in whichever
// record it is given.
struct BraceNumber {
    std::string_view key;
    Number BraceSection::*member;
};
struct BeamNumber {
    std::string_view key;
    Number BeamSection::*member;
};
struct LoadsNumber {
    std::string_view key;
    Number LoadsSection::*member;
};

// This table and the two below drive both the lookup by key and the finiteness check. A Number
// added to a section without a row here would be unreachable through number_field and would be
// stored without being checked.
const BraceNumber kBraceNumbers[] = {
    {"Ry", &BraceSection::Ry},       {"Fy", &BraceSection::Fy},
    {"Ag", &BraceSection::Ag},       {"Pn", &BraceSection::Pn},
    {"Fcre", &BraceSection::Fcre},   {"K", &BraceSection::K},
    {"E", &BraceSection::E},         {"Ix", &BraceSection::Ix},
    {"Iy", &BraceSection::Iy},       {"rx", &BraceSection::rx},
    {"ry", &BraceSection::ry},       {"bl", &BraceSection::bl},
    {"bs", &BraceSection::bs},       {"t_box", &BraceSection::t_box},
    {"hw", &BraceSection::hw},       {"tw", &BraceSection::tw},
    {"bf", &BraceSection::bf},       {"tf", &BraceSection::tf},
    {"h", &BraceSection::h},         {"L_beam", &BraceSection::L_beam},
    {"qu", &BraceSection::qu},       {"KLr", &BraceSection::KLr},
    {"Zx", &BraceSection::Zx},       {"Zy", &BraceSection::Zy},
    {"x_c", &BraceSection::x_c},     {"y_c", &BraceSection::y_c},
    {"c_tensile", &BraceSection::c_tensile}, {"c_compressive", &BraceSection::c_compressive},
    {"Fe", &BraceSection::Fe},       {"Fcr", &BraceSection::Fcr},
    {"phiPn", &BraceSection::phiPn}, {"lambda_md", &BraceSection::lambda_md},
    {"lambda_hd", &BraceSection::lambda_hd}, {"h_tw", &BraceSection::h_tw},
    {"b_tf", &BraceSection::b_tf},   {"bl_t", &BraceSection::bl_t},
    {"bs_t", &BraceSection::bs_t},   {"L", &BraceSection::L},
    {"d", &BraceSection::d},         {"Nu", &BraceSection::Nu},
    {"Vu", &BraceSection::Vu},       {"Mb_req", &BraceSection::Mb_req},
    {"Vcol", &BraceSection::Vcol},
};

// Keys such as "h", "L_beam", "qu" and "Nu" also occur in the brace table and name separate values
// there, which is why a lookup needs the section as well as the key.
const BeamNumber kBeamNumbers[] = {
    {"h", &BeamSection::h},           {"L_beam", &BeamSection::L_beam},
    {"Z_b", &BeamSection::Z_b},       {"F_yb", &BeamSection::F_yb},
    {"qu", &BeamSection::qu},         {"qD", &BeamSection::qD},
    {"qL", &BeamSection::qL},         {"qS", &BeamSection::qS},
    {"L_brace", &BeamSection::L_brace}, {"Nu", &BeamSection::Nu},
    {"Vu", &BeamSection::Vu},         {"Mb_req", &BeamSection::Mb_req},
    {"Vcol", &BeamSection::Vcol},
};

const LoadsNumber kLoadsNumbers[] = {
    {"Pu_compression", &LoadsSection::Pu_compression}, {"Pu_tension", &LoadsSection::Pu_tension},
    {"D", &LoadsSection::D},   {"L_load", &LoadsSection::L_load}, {"S", &LoadsSection::S},
    {"Ex", &LoadsSection::Ex}, {"Ey", &LoadsSection::Ey},         {"Ev", &LoadsSection::Ev},
};

// An unset number passes, since empty is a legitimate state; the few values a storey cannot do
// without are tested in check_record.
bool finite_or_empty(const Number& n) { return !n.has_value() || std::isfinite(*n); }

bool all_finite(const FloorRecord& r)
{
    for (const auto& f : kBraceNumbers) {
        if (!finite_or_empty(r.brace.*f.member)) return false;
    }
    for (const auto& f : kBeamNumbers) {
        if (!finite_or_empty(r.beam.*f.member)) return false;
    }
    for (const auto& f : kLoadsNumbers) {
        if (!finite_or_empty(r.loads.*f.member)) return false;
    }
    // section_type is a plain double rather than a Number, so no table row can cover it and it is
    // tested by itself.
    return std::isfinite(r.brace.section_type);
}

// The caller sets the upper end through count. With 3 storeys, an update passes 3 and accepts 0 to
// 2, while an insertion passes 4 and also accepts 3, the position after the last storey.
void require_index(int index, std::size_t count, const char* code)
{
    if (index < 0 || static_cast<std::size_t>(index) >= count) {
        throw RuleError(code, {static_cast<double>(index)});
    }
}

// The sum is formed in long long so that a very large requested count cannot overflow before the
// comparison. With 198 storeys held, adding 2 reaches 200 and passes; adding 3 is refused.
void require_room(std::size_t size, long long added)
{
    if (static_cast<long long>(size) + added > kMaxFloors)
        throw RuleError("floor_count_above_bound", {static_cast<double>(kMaxFloors)});
}

}  // namespace

// Numbers not assigned here stay empty, among them Ry, Fcre and KLr; the options keep the initial
// values of their structs, apart from the brace type.
FloorRecord default_floor(BraceType brace_type)
{
    FloorRecord r;
    BraceSection& b = r.brace;
    b.brace_type = brace_type;
    b.Fy = kDefaultFy;
    b.Ag = kDefaultAg;
    b.Pn = kDefaultPn;
    b.K = 1.0;
    b.E = units::kSteelE;
    b.Ix = 0.0;
    b.Iy = 0.0;
    b.rx = kDefaultRadius;
    b.ry = kDefaultRadius;
    b.bl = b.bs = b.t_box = b.hw = b.tw = b.bf = b.tf = 0.0;
    b.h = kDefaultHeight;
    b.L_beam = kDefaultSpan;
    b.qu = kDefaultQu;

    BeamSection& m = r.beam;
    m.h = kDefaultHeight;
    m.L_beam = kDefaultSpan;
    m.Z_b = kDefaultZb;
    m.F_yb = kDefaultFy;
    m.qu = kDefaultQu;
    m.qD = m.qL = m.qS = 0.0;
    m.L_brace = 0.0;

    LoadsSection& l = r.loads;
    l.Pu_compression = kDefaultPuCompression;
    l.Pu_tension = kDefaultPuTension;
    l.D = l.L_load = l.S = l.Ex = l.Ey = l.Ev = 0.0;
    return r;
}

// Only the brace's copies of h and L_beam are cleared. The beam's own values and the brace's Fy
// and Ag remain, so the template still passes check_record when it is inserted.
FloorRecord new_floor_template(BraceType brace_type)
{
    FloorRecord r = default_floor(brace_type);
    r.brace.bf.reset();
    r.brace.tf.reset();
    r.brace.h.reset();
    r.brace.L_beam.reset();
    r.brace.qu.reset();
    r.brace.Fcre = kTemplateFcre;
    r.brace.KLr = 0.0;
    r.beam.Z_b = 0.0;
    r.beam.L_brace = automatic_brace_length(kDefaultHeight, kDefaultSpan);
    return r;
}

// Each brace spans the storey height and half the beam: h = 3000 and L_beam = 8000 give
// hypot(3000, 4000) = 5000.
std::optional<double> automatic_brace_length(double h, double L_beam)
{
    if (!is_positive(h) || !is_positive(L_beam)) return std::nullopt;
    const double length = std::hypot(h, L_beam / 2);
    // Finite but enormous inputs can still overflow to infinity, which is reported as no length.
    if (!std::isfinite(length)) return std::nullopt;
    return length;
}

// The two lengths are settled separately, so a typed length never changes the geometric one. For a
// V storey in Manual mode with 5000 typed, h = 3000 and L_beam = 8000, L_brace and L_auto are both
// 5000; typing 5200 moves only L_brace. If h is missing, L_brace is still 5200, but L_auto becomes
// 1 and fallback is set.
BraceLength brace_length(const FloorRecord& floor)
{
    BraceLength out;
    // A missing height or span becomes 0, which automatic_brace_length turns into an empty result.
    const auto automatic = automatic_brace_length(floor.beam.h.value_or(0.0), floor.beam.L_beam.value_or(0.0));
    const double typed = floor.beam.L_brace.value_or(0.0);
    const bool plain = floor.brace.brace_type == BraceType::V || floor.brace.brace_type == BraceType::InvertV;
    if (floor.beam.L_brace_mode == LengthMode::Manual && plain && is_positive(typed)) {
        out.L_brace = typed;
        out.manual = true;
    } else {
        out.L_brace = automatic.value_or(0.0);
    }
    if (automatic) {
        out.L_auto = *automatic;
    } else {
        out.L_auto = kFallbackBraceLength;
        out.fallback = true;
    }
    return out;
}

// The pointer leads into the caller's record and lasts only as long as that record does. Writing
// through it runs no check; the numbers are tested when the record is stored in the list.
Number* number_field(FloorRecord& floor, RecordSection section, std::string_view key)
{
    switch (section) {
    case RecordSection::Brace:
        for (const auto& f : kBraceNumbers) {
            if (f.key == key) return &(floor.brace.*f.member);
        }
        break;
    case RecordSection::Beam:
        for (const auto& f : kBeamNumbers) {
            if (f.key == key) return &(floor.beam.*f.member);
        }
        break;
    case RecordSection::Loads:
        for (const auto& f : kLoadsNumbers) {
            if (f.key == key) return &(floor.loads.*f.member);
        }
        break;
    }
    return nullptr;
}

const Number* number_field(const FloorRecord& floor, RecordSection section, std::string_view key)
{
    // Casting const away lets both overloads share one search. That search only forms an address
    // and writes nothing, and the result is const again on return.
    return number_field(const_cast<FloorRecord&>(floor), section, key);
}

DataManager::DataManager(BraceType default_type) : default_type_(default_type)
{
    initialize_default_floor();
}

// The reference points into the vector, so adding, inserting or deleting storeys can invalidate
// it; copy the record if it must outlive such a change.
const FloorRecord& DataManager::floor(int index) const
{
    require_index(index, floors_.size(), "floor_index_invalid");
    return floors_[static_cast<std::size_t>(index)];
}

void DataManager::initialize_default_floor()
{
    floors_.push_back(default_floor(default_type_));
}

void DataManager::add_floor(FloorRecord record)
{
    require_room(floors_.size(), 1);
    check_record(record);
    floors_.push_back(std::move(record));
}

void DataManager::insert_floor(int index, FloorRecord record)
{
    // One more than the size is passed so that an index equal to the size appends.
    require_index(index, floors_.size() + 1, "insert_index_invalid");
    require_room(floors_.size(), 1);
    check_record(record);
    floors_.insert(floors_.begin() + index, std::move(record));
}

// The list stays untouched until the final swap, which keeps the iterator valid and allows record
// to refer to a storey of this same list. Inserting X twice at index 1 into A, B gives A, X, X, B.
void DataManager::insert_floors(int index, const FloorRecord& record, int count)
{
    // Refusing counts below 1 first also keeps the later conversion to an unsigned size from
    // turning a negative count into a huge one.
    if (count < 1) throw RuleError("floor_count_invalid", {static_cast<double>(count)});
    require_index(index, floors_.size() + 1, "insert_index_invalid");
    require_room(floors_.size(), count);
    check_record(record);
    std::vector<FloorRecord> next;
    next.reserve(floors_.size() + static_cast<std::size_t>(count));
    const auto at = floors_.begin() + index;
    next.insert(next.end(), floors_.begin(), at);
    next.insert(next.end(), static_cast<std::size_t>(count), record);
    next.insert(next.end(), at, floors_.end());
    floors_.swap(next);
}

void DataManager::update_floor(int index, FloorRecord record)
{
    require_index(index, floors_.size(), "update_index_invalid");
    check_record(record);
    floors_[static_cast<std::size_t>(index)] = std::move(record);
}

void DataManager::delete_floor(int index)
{
    require_index(index, floors_.size(), "delete_index_invalid");
    // Storeys above the deleted one move down by one position, so indexes held for them must be
    // adjusted.
    floors_.erase(floors_.begin() + index);
}

void DataManager::check_record(const FloorRecord& record)
{
    // Finiteness comes first, so the comparisons below see only finite numbers and infinity cannot
    // pass as a positive height or area.
    if (!all_finite(record)) throw RuleError("value_not_finite");
    const double h = record.beam.h.value_or(0.0);
    const double L_beam = record.beam.L_beam.value_or(0.0);
    // A missing value is treated as 0 and refused: an empty h with L_beam = 7500 throws with the
    // values 0 and 7500.
    if (!(h > 0) || !(L_beam > 0)) throw RuleError("height_or_span_not_positive", {h, L_beam});
    const double Fy = record.brace.Fy.value_or(0.0);
    const double Ag = record.brace.Ag.value_or(0.0);
    if (!(Fy > 0) || !(Ag > 0)) throw RuleError("yield_or_area_not_positive", {Fy, Ag});
}

}  // namespace kelvaron::braced
