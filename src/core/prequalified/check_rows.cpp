/*
 * Builds the rows of the connection checks and holds the comparison rules they share. The public
 * row methods all pass through one private add, which tests the numbers before storing, so a
 * refused row leaves the list as it was.
 */
#include "core/prequalified/check_rows.h"

#include <cmath>
#include <stdexcept>

#include "core/common/rule_error.h"

namespace kelvaron::prequalified {

namespace {

// Relative allowance of the limit comparisons (rounding of the last bits).
constexpr double kLimitTolerance = 1e-12;

}  // namespace

double finite_result(double value) { return require_finite_result(value, "result_not_finite"); }

// The allowance scales with the limit: 1e-9 at 1000 and none at zero. A NaN value compares false
// and so fails.
bool at_most(double value, double limit) { return value <= limit + kLimitTolerance * std::fabs(limit); }

bool at_least(double value, double limit) { return value >= limit - kLimitTolerance * std::fabs(limit); }

void CheckRows::add(seismic::DesignCheckRow row)
{
    finite_result(row.nominal);
    if (row.design) finite_result(*row.design);
    for (double v : row.operands) finite_result(v);
    rows_.push_back(std::move(row));
}

void CheckRows::quantity(std::string key, double nominal, seismic::CheckUnit unit, std::vector<double> operands)
{
    add({std::move(key), nominal, std::nullopt, unit, std::nullopt, std::move(operands)});
}

void CheckRows::check(std::string key, double nominal, double design, seismic::CheckUnit unit, bool passes,
                      std::vector<double> operands)
{
    // The caller decides `passes`, since the demand is often neither of the two numbers shown.
    add({std::move(key), nominal, design, unit, seismic::check_status(passes), std::move(operands)});
}

void CheckRows::failed(std::string key, seismic::CheckUnit unit, std::vector<double> operands)
{
    // The zero is a placeholder that satisfies the finite test in add.
    add({std::move(key), 0.0, std::nullopt, unit, seismic::CheckStatus::NotOk, std::move(operands)});
}

void CheckRows::option(std::string key)
{
    add({std::move(key), 0.0, std::nullopt, seismic::CheckUnit::None, std::nullopt, {}});
}

const seismic::DesignCheckRow& find_row(const std::vector<seismic::DesignCheckRow>& rows, const std::string& key)
{
    // With repeated keys the earliest row is returned.
    for (const auto& r : rows)
        if (r.key == key) return r;
    throw std::out_of_range("no row " + key);
}

}  // namespace kelvaron::prequalified
