#pragma once
// One row of a design-check table (the strong-column/weak-beam check and the
// prequalified connection checks): the numbers behind the nine columns
// Parameter, Nominal, Design, Unit, Status, Formula, Formula with Values,
// Description and Reference.
//
// The row holds numbers and codes only. `key` is the row's stable code
// (such as "M_pr_left"): a window takes the parameter name, formula,
// description and clause reference of the row from its text table under
// that key and writes `operands` into its "formula with values" pattern.
#include <optional>
#include <string>
#include <vector>

namespace kelvaron::seismic {

enum class CheckStatus { Ok, NotOk };

// The unit of the Nominal and Design columns.
enum class CheckUnit { None, Kilonewton, KilonewtonMetre, Megapascal, Millimetre };

struct DesignCheckRow {
    std::string key;
    double nominal = 0;
    // The design value (nominal times its resistance factor) or the limit the
    // row is judged against; empty when the row has neither.
    std::optional<double> design;
    CheckUnit unit = CheckUnit::None;
    // Empty for a row that only reports a value.
    std::optional<CheckStatus> status;
    // The numbers of the formula with values, in the order the row documents.
    std::vector<double> operands;
};

// Ok when `passes`, else NotOk.
inline CheckStatus check_status(bool passes) { return passes ? CheckStatus::Ok : CheckStatus::NotOk; }

}  // namespace kelvaron::seismic
