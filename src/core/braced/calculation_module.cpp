// Per-floor results of the chevron braced-frame designer.
#include "core/braced/calculation_module.h"

#include "core/common/units.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvaron::braced {

namespace {

// Computes the results of every storey and stores the brace values back into the records.
// calculate_all_floors first gathers lengths, strengths and storey values for the whole frame and
// has the beam forces formed from them, then completes one storey at a time: capacities, warnings,
// table rows and finally the record update. A RuleError inside that second loop is kept in the
// storey's own result, and the others go on. calculate_max_forces reads the finished results
// afterwards and needs nothing from the records.
constexpr ResultParam kParams[] = {
    ResultParam::L_beam, ResultParam::h,      ResultParam::qu,   ResultParam::KLr,
    ResultParam::Fe,     ResultParam::Fcr,    ResultParam::Pn,   ResultParam::Zx,
    ResultParam::Zy,     ResultParam::phiPn,  ResultParam::phiPn_tension, ResultParam::Fcre,
    ResultParam::phiMn,  ResultParam::Mb_req, ResultParam::Vu,   ResultParam::Nu,
    ResultParam::Vcol,   ResultParam::F,
};

// False for the storeys of a "Modify Brace" pair, which therefore get no brace length warning from
// input_warnings and keep the KLr already in their record.
bool plain_chevron(BraceType t) { return t == BraceType::V || t == BraceType::InvertV; }

// Warnings are equal when both kind and numbers agree. A height of 0 reported by the input checks
// and again by the beam forces appears once, while the same kind with other numbers is kept.
void add_once(std::vector<Warning>& to, const Warning& w)
{
    if (std::find(to.begin(), to.end(), w) == to.end()) to.push_back(w);
}

void add_all_once(std::vector<Warning>& to, const std::vector<Warning>& from)
{
    for (const Warning& w : from) add_once(to, w);
}

// An absent value fails, just as zero, a negative number or NaN does.
RowStatus positive_test(const Number& v) { return v && *v > 0 ? RowStatus::Ok : RowStatus::Fail; }

RowStatus at_least(const Number& v, double demand) { return v && *v >= demand ? RowStatus::Ok : RowStatus::Fail; }

// Rows without values, for a storey that could not be computed.
std::vector<ResultRow> empty_rows()
{
    std::vector<ResultRow> rows;
    for (ResultParam p : kParams) rows.push_back({p, std::nullopt, RowStatus::None});
    return rows;
}

// Rows are added in the order of kParams, which empty_rows uses for a failed storey. Keep the two
// in step, or the table would change its order when a storey fails.
std::vector<ResultRow> result_rows(const FloorResult& r)
{
    std::vector<ResultRow> rows;
    const auto add = [&rows](ResultParam p, Number v, RowStatus s) { rows.push_back({p, v, s}); };
    const BraceBuckling& c = r.compression;
    add(ResultParam::L_beam, r.L_beam, r.L_beam > 0 ? RowStatus::None : RowStatus::Fail);
    add(ResultParam::h, r.h, r.h > 0 ? RowStatus::None : RowStatus::Fail);
    add(ResultParam::qu, r.qu, r.qu >= 0 ? RowStatus::None : RowStatus::Fail);
    // An invalid buckling result shows no slenderness at all and fails the row, even if a number
    // was left in it. The limit itself does not pass, as the comparison is strict.
    const Number klr = c.valid() ? c.KLr : Number{};
    add(ResultParam::KLr, klr, klr && *klr < compression::kMaxSlenderness ? RowStatus::Ok : RowStatus::Fail);
    add(ResultParam::Fe, c.Fe, RowStatus::None);
    add(ResultParam::Fcr, c.Fcr, RowStatus::None);
    add(ResultParam::Pn, c.Pn, positive_test(c.Pn));
    add(ResultParam::Zx, r.Zx, RowStatus::None);
    add(ResultParam::Zy, r.Zy, RowStatus::None);
    add(ResultParam::phiPn, c.phiPn, at_least(c.phiPn, r.Pu_compression));
    add(ResultParam::phiPn_tension, r.tension.phiPn_tension, at_least(r.tension.phiPn_tension, r.Pu_tension));
    add(ResultParam::Fcre, c.Fcre, positive_test(c.Fcre));
    add(ResultParam::phiMn, r.phiMn, RowStatus::None);
    // The moment is judged only when both capacity and demand exist; otherwise the row stays
    // neutral instead of failing.
    RowStatus moment = RowStatus::None;
    if (r.phiMn && r.forces.Mb_req) {
        // An upward F can make the moment negative, so its size is compared. With F = -100, L = 8
        // and qu = 10, Mb_req is -200 + 80 = -120, and phiMn has to reach 120.
        moment = std::abs(*r.forces.Mb_req) <= *r.phiMn ? RowStatus::Ok : RowStatus::Fail;
    }
    add(ResultParam::Mb_req, r.forces.Mb_req, moment);
    add(ResultParam::Vu, r.forces.Vu, RowStatus::None);
    add(ResultParam::Nu, r.forces.Nu, RowStatus::None);
    add(ResultParam::Vcol, r.forces.Vcol, RowStatus::None);
    // This row takes F from calculate_F, the storey's own braces alone. It can differ from
    // forces.F, which includes the braces of the storey above and the SCBF case taken.
    add(ResultParam::F, r.unbalanced.F, r.unbalanced.F ? RowStatus::None : RowStatus::Fail);
    return rows;
}

// The warnings of the storey's inputs.
std::vector<Warning> input_warnings(const FloorResult& r)
{
    std::vector<Warning> w;
    // Written as a negation so that NaN is reported too; a plain "<= 0" would let it through.
    if (!(r.h > 0)) w.push_back({WarningKind::height_not_positive, {r.h}});
    if (!(r.L_beam > 0)) w.push_back({WarningKind::beam_span_not_positive, {r.L_beam}});
    if (plain_chevron(r.brace_type) && !(r.length.L_brace > 0)) {
        w.push_back({r.length.manual ? WarningKind::manual_brace_length_not_positive
                                     : WarningKind::automatic_brace_length_not_positive,
                     {r.length.L_brace}});
    }
    if (r.length.fallback) w.push_back({WarningKind::brace_length_fallback, {r.length.L_auto}});
    if (!(r.rx > 0) || !(r.ry > 0)) w.push_back({WarningKind::radius_not_positive, {r.rx, r.ry}});
    if (!(r.Fy > 0)) w.push_back({WarningKind::yield_stress_not_positive, {r.Fy}});
    if (!(r.Ag > 0)) w.push_back({WarningKind::area_not_positive, {r.Ag}});
    return w;
}

}  // namespace

std::string_view param_name(ResultParam param)
{
    switch (param) {
    case ResultParam::L_beam: return "L_beam";
    case ResultParam::h: return "h";
    case ResultParam::qu: return "qu";
    case ResultParam::KLr: return "KLr";
    case ResultParam::Fe: return "Fe";
    case ResultParam::Fcr: return "Fcr";
    case ResultParam::Pn: return "Pn";
    case ResultParam::Zx: return "Zx";
    case ResultParam::Zy: return "Zy";
    case ResultParam::phiPn: return "phiPn";
    case ResultParam::phiPn_tension: return "phiPn_tension";
    case ResultParam::Fcre: return "Fcre";
    case ResultParam::phiMn: return "phiMn";
    case ResultParam::Mb_req: return "Mb_req";
    case ResultParam::Vu: return "Vu";
    case ResultParam::Nu: return "Nu";
    case ResultParam::Vcol: return "Vcol";
    case ResultParam::F: return "F";
    }
    return "";
}

// Searches the rows in order and returns a reference into them, so it holds only while rows is
// left unchanged. A result whose rows were never filled throws for any parameter.
const ResultRow& FloorResult::row(ResultParam param) const
{
    for (const ResultRow& r : rows) {
        if (r.param == param) return r;
    }
    throw RuleError("result_row_missing", {static_cast<double>(param)});
}

// Forms the vertical force of one storey's own braces, under SCBF with the full expected
// compression and not the post-buckling one. It reads only its arguments. Each early return leaves
// F empty, which later fails the F row.
UnbalancedForce CalculationModule::calculate_F(const FloorRecord& floor, const BraceBuckling& strength)
{
    UnbalancedForce u;
    const BraceSection& b = floor.brace;
    const BraceLength length = brace_length(floor);
    if (b.brace_type == BraceType::ModifyBrace && b.modify_role == ModifyRole::None) {
        u.warnings.push_back({WarningKind::modify_role_missing, {}});
        return u;
    }
    // The division below would otherwise use the fallback length of 1 mm and give a meaningless
    // force.
    if (length.fallback) return u;  // no storey height or span: the input warnings say so
    const double Ry = b.Ry.value_or(kRyDefault);
    const double Fy = b.Fy.value_or(0.0);
    const double Ag = b.Ag.value_or(0.0);
    const double expected = expected_tensile_force(Ry, Fy, Ag);
    if (b.system == SystemType::OCBF) {
        if (!strength.Pn || !(*strength.Pn > 0)) {
            u.warnings.push_back({WarningKind::brace_strength_not_computed, {}});
            return u;
        }
        u.T = std::min(expected, floor.loads.Pu_tension.value_or(0.0));
        u.C = kOcbfCompressionFactor * *strength.Pn;
    } else {
        if (!strength.Fcre || !(*strength.Fcre > 0)) {
            u.warnings.push_back({WarningKind::scbf_fcre_not_positive, {strength.Fcre.value_or(0.0)}});
            return u;
        }
        u.T = expected;
        u.C = kExpectedCompressionFactor * *strength.Fcre * Ag / units::kNewtonsPerKilonewton;
    }
    const bool at_top = b.brace_type == BraceType::InvertV || b.modify_role == ModifyRole::Lower;
    // Braces meeting at the top pull the beam down by their tension, those meeting at the bottom
    // act the other way. With T = 500, C = 100, h = 3000 and L_auto = 5000, F is 240 for "Invert
    // V" and -240 for "V".
    const double unbalanced = at_top ? u.T - u.C : u.C - u.T;
    // Uses the geometric length even when a length was typed, because h / L_auto is the slope of
    // the brace; the typed length affects only the strength.
    const double F = unbalanced * floor.beam.h.value_or(0.0) / length.L_auto;
    if (std::isfinite(F)) u.F = F;
    return u;
}

std::vector<FloorResult> CalculationModule::calculate_all_floors()
{
    const std::size_t n = data_manager_.size();
    std::vector<BraceLength> lengths;
    std::vector<BraceBuckling> strengths;
    std::vector<StoreyBraces> storeys;
    // The three lists are filled in step, so position i means the same storey in each. All of this
    // is done before the first record is updated, so no storey is computed from values written
    // during this run.
    for (const FloorRecord& floor : data_manager_.floors()) {
        lengths.push_back(brace_length(floor));
        strengths.push_back(brace_strength(floor, lengths.back().L_brace));
        storeys.push_back(storey_braces(floor, strengths.back()));
    }
    const std::vector<BeamForceResult> forces = calculate_frame_beam_forces(storeys);

    std::vector<FloorResult> results;
    for (std::size_t i = 0; i < n; ++i) {
        const FloorRecord& floor = data_manager_.floors()[i];
        FloorResult r;
        r.index = static_cast<int>(i);
        try {
            const BraceSection& b = floor.brace;
            r.brace_type = b.brace_type;
            r.modify_role = b.modify_role;
            r.system = b.system;
            r.support = b.support;
            r.L_beam = floor.beam.L_beam.value_or(0.0);
            r.h = floor.beam.h.value_or(0.0);
            r.qu = floor.beam.qu.value_or(0.0);
            r.K = b.K.value_or(1.0);
            r.E = b.E.value_or(units::kSteelE);
            r.Fy = b.Fy.value_or(0.0);
            r.Ag = b.Ag.value_or(0.0);
            r.Ry = b.Ry.value_or(kRyDefault);
            r.rx = b.rx.value_or(0.0);
            r.ry = b.ry.value_or(0.0);
            r.Zx = b.Zx;
            r.Zy = b.Zy;
            r.Pu_compression = floor.loads.Pu_compression.value_or(0.0);
            r.Pu_tension = floor.loads.Pu_tension.value_or(0.0);
            r.Z_b = floor.beam.Z_b.value_or(0.0);
            r.F_yb = floor.beam.F_yb.value_or(0.0);
            r.length = lengths[i];
            r.compression = strengths[i];
            r.forces = forces[i];
            r.unbalanced = calculate_F(floor, r.compression);
            r.tension = calculate_tensile_strength({r.Ag, r.Fy, r.Pu_tension});
            if (is_positive(r.Z_b) && is_positive(r.F_yb)) {
                // Stress times section modulus comes out in N·mm and is converted to the kN·m of
                // Mb_req, with which result_rows compares it. An overflow leaves phiMn empty and
                // leads to the capacity warning below.
                const double phiMn = units::kNm_from_Nmm(kPhiFlexure * r.F_yb * r.Z_b);
                if (std::isfinite(phiMn)) r.phiMn = phiMn;
            }

            add_all_once(r.warnings, input_warnings(r));
            add_all_once(r.warnings, r.unbalanced.warnings);
            add_all_once(r.warnings, r.compression.warnings);
            add_all_once(r.warnings, r.forces.warnings);
            if (!r.phiMn) add_once(r.warnings, {WarningKind::beam_capacity_not_computed, {r.Z_b, r.F_yb}});
            // Has to follow all the assignments above, since result_rows reads the capacities,
            // forces and demands from r.
            r.rows = result_rows(r);

            // The changes are made on a copy and handed over in one call, so the stored record is
            // not touched while the results are still being formed.
            FloorRecord updated = floor;
            updated.beam.L_brace = r.length.L_brace > 0 ? r.length.L_brace : 0.0;
            if (plain_chevron(b.brace_type)) updated.brace.KLr = r.compression.valid() ? r.compression.KLr : Number{};
            // Empty values are written as well, so a strength that can no longer be computed does
            // not leave an old number in the record.
            updated.brace.Fcre = r.compression.Fcre;
            updated.brace.Pn = r.compression.Pn;
            updated.brace.Fcr = r.compression.Fcr;
            data_manager_.update_floor(r.index, std::move(updated));
        } catch (const RuleError& e) {
            r.error = Failure::from(e);
            // Replaces rows that may already have been filled, as update_floor comes after them.
            // The result is still added to the list, so its position keeps matching the storey.
            r.rows = empty_rows();
        }
        results.push_back(std::move(r));
    }
    return results;
}

// Takes the largest size regardless of sign: forces of -240 and 180 give 240. Values that are not
// finite are left out, because one infinity would hide all the others. A storey with an error adds
// no F, but its qu still counts.
CalculationModule::MaxForces CalculationModule::calculate_max_forces(const std::vector<FloorResult>& results)
{
    MaxForces m;
    for (const FloorResult& r : results) {
        const Number F = r.error ? Number{} : r.unbalanced.F;
        if (F && std::isfinite(*F) && *F != 0) m.F = std::max(m.F, std::abs(*F));
        if (std::isfinite(r.qu)) m.qu = std::max(m.qu, std::abs(r.qu));
    }
    return m;
}

}  // namespace kelvaron::braced
