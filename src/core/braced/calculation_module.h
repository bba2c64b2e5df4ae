#pragma once
// Per-floor results of the chevron braced-frame designer: for every storey,
// from floor 1 up, the brace length, the brace's compressive and tensile
// strength (section_properties.h), the beam and column forces
// (beam_forces.h), the beam's flexural capacity and the unbalanced force of
// the storey's own braces, each judged where a capacity exists.
//
//   L_brace        typed length (Manual, "V"/"Invert V") or √(h² + (L_beam/2)²)
//   KL/r, Fe, Fcr, Pn, φPn, Fcre   brace_strength (an angle: clause 10-2-4-5)
//   φPn_tension = 0.9·Fy·Ag/1000
//   φMn = 0.9·F_yb·Z_b/10⁶ kN·m, and |Mb_req| ≤ φMn
//   F = (T − C)·h/L_auto ("Invert V", lower of a pair),
//       (C − T)·h/L_auto ("V", upper of a pair), with
//       OCBF T = min(Ry·Fy·Ag/1000, Pu_tension), C = 0.3·Pn and
//       SCBF T = Ry·Fy·Ag/1000, C = 1.14·Fcre·Ag/1000,
//   all from the same pass's strengths.
//
// Each pass computes from the storeys' inputs alone, so repeated passes give
// the same results. Each storey's own computed values are written back into
// its record: beam L_brace; brace KLr ("V" and "Invert V" storeys), Fcre, Pn
// and Fcr.
#include "core/braced/beam_forces.h"
#include "core/braced/braced_common.h"
#include "core/braced/floor_record.h"
#include "core/braced/resistance_factors.h"
#include "core/braced/section_properties.h"

#include <optional>
#include <string_view>
#include <vector>

namespace kelvaron::braced {

// The parameter rows of a storey, in their order.
enum class ResultParam {
    L_beam, h, qu, KLr, Fe, Fcr, Pn, Zx, Zy, phiPn, phiPn_tension, Fcre,
    phiMn, Mb_req, Vu, Nu, Vcol, F,
};

// The parameter's name ("L_beam", "KLr", "phiPn_tension", "Mb_req", ...).
std::string_view param_name(ResultParam param);

// The judgement of one row: None where the row has no test.
enum class RowStatus { None, Ok, Fail };

struct ResultRow {
    ResultParam param = ResultParam::L_beam;
    Number value;  // empty: "not available"
    RowStatus status = RowStatus::None;
};

// The tests of the rows:
//   L_beam, h > 0 and qu ≥ 0 (Fail, else no status); KLr < 200; Pn > 0;
//   φPn ≥ Pu_compression; φPn_tension ≥ Pu_tension; Fcre > 0 (each Ok or
//   Fail, and Fail with no value); Mb_req against φMn (Ok or Fail, no status
//   without φMn or Mb_req); F Fail when it could not be formed; Fe, Fcr, Zx,
//   Zy, φMn, Vu, Nu, Vcol no status.

// The unbalanced force of a storey's own braces.
struct UnbalancedForce {
    Number F;        // kN; empty when it cannot be formed
    double T = 0;    // kN
    double C = 0;    // kN
    std::vector<Warning> warnings;  // brace_strength_not_computed, scbf_fcre_not_positive, modify_role_missing
};

struct FloorResult {
    int index = 0;  // 0-based position
    // The storey could not be computed: every row has no value.
    std::optional<Failure> error;

    // Inputs as read from the record (defaults taken).
    BraceType brace_type = BraceType::V;
    ModifyRole modify_role = ModifyRole::None;
    SystemType system = SystemType::SCBF;
    SupportType support = SupportType::PinnedPinned;
    double L_beam = 0, h = 0, qu = 0;  // mm, mm, kN/m
    double K = 1, E = 0, Fy = 0, Ag = 0, Ry = kRyDefault;
    double rx = 0, ry = 0;             // mm
    Number Zx, Zy;                     // mm³, the brace's
    double Pu_compression = 0, Pu_tension = 0;  // kN
    double Z_b = 0, F_yb = 0;          // the beam's, mm³ and MPa
    BraceLength length;

    BraceBuckling compression;
    BraceTension tension;
    BeamForceResult forces;
    Number phiMn;                      // kN·m
    UnbalancedForce unbalanced;

    std::vector<ResultRow> rows;       // in ResultParam order
    // The storey's warnings in order: its inputs, the unbalanced force, the
    // compressive strength, the beam forces, the beam capacity; each warning
    // once. Why a strength is missing is not among them: it is
    // compression.failure (such as "slenderness_above_200" {KL/r}) and
    // tension.failure, which a window lists with the warnings.
    std::vector<Warning> warnings;

    // The row of `param` (every storey has all of them).
    const ResultRow& row(ResultParam param) const;
};

class CalculationModule {
public:
    explicit CalculationModule(DataManager& data_manager) : data_manager_(data_manager) {}

    // Every storey, in list order; one storey's failure leaves the others.
    std::vector<FloorResult> calculate_all_floors();

    // The unbalanced force of one storey record with its brace strength of
    // this pass.
    static UnbalancedForce calculate_F(const FloorRecord& floor, const BraceBuckling& strength);

    struct MaxForces {
        double F = 0;   // largest |F| over the storeys that have one, kN
        double qu = 0;  // largest |qu|, kN/m
    };
    static MaxForces calculate_max_forces(const std::vector<FloorResult>& results);

private:
    DataManager& data_manager_;
};

}  // namespace kelvaron::braced
