#pragma once
// The row builder of the bolted prequalified connection checks (extended end
// plates, bolted flange plates): each check appends its rows in order, as
// numbers and codes only (see core/seismic/design_check_row.h). Every number
// of a row is checked finite here, so a row that reaches a window can always
// be shown.
#include <initializer_list>
#include <string>
#include <vector>

#include "core/seismic/design_check_row.h"

namespace kelvaron::prequalified {

class CheckRows {
public:
    // A quantity: a nominal value, no design value, no status.
    void quantity(std::string key, double nominal, seismic::CheckUnit unit, std::vector<double> operands = {});
    // A check of `nominal` against `design` (a design strength or a limit);
    // `passes` gives Ok, else NotOk.
    void check(std::string key, double nominal, double design, seismic::CheckUnit unit, bool passes,
               std::vector<double> operands = {});
    // A check with no value to show (the quantity could not be formed):
    // nominal 0, no design, status NotOk.
    void failed(std::string key, seismic::CheckUnit unit, std::vector<double> operands = {});
    // A row that only names an option (status and values are the window's).
    void option(std::string key);

    const std::vector<seismic::DesignCheckRow>& rows() const { return rows_; }
    std::vector<seismic::DesignCheckRow> take() { return std::move(rows_); }

private:
    void add(seismic::DesignCheckRow row);
    std::vector<seismic::DesignCheckRow> rows_;
};

// Throws RuleError "result_not_finite" {value} unless `value` is finite;
// returns it.
double finite_result(double value);

// True when `value` is at most `limit` / at least `limit`, forgiving the
// last bits of rounding, so a value that equals its limit on paper passes.
bool at_most(double value, double limit);
bool at_least(double value, double limit);

// The row of `key`; throws std::out_of_range when there is none.
const seismic::DesignCheckRow& find_row(const std::vector<seismic::DesignCheckRow>& rows, const std::string& key);

}  // namespace kelvaron::prequalified
