#pragma once
// Rolled-profile tables of the plastic moment rule (clause 10-2-5-2): the I
// families IPE, INP, IPB (HE B), IPBL (HE A), IPBV (HE M) and the channel
// families UPE, UAP, UNP, compiled into the program.
//
// A family is a set of parallel columns keyed by name; row i of a family is
// element i of every column. Units: mm, mm2, mm3, mm4, mm6.
//   I columns:       sizes d bf tw tf h A Zx Sx Iy J Cw
//   channel columns: sizes d bf tw tf h A Ix Sx Zx Iy ry J Cw rts
//                    Lr_ST37 Lr_ST44 Lr_ST52
// h is the web height of the ratio h/tw (for the I families the straight
// part of the web between the root fillets). Lr_ST37/44/52 are the limiting
// unbraced lengths for Fy = 240, 300 and 360 MPa, for reference only.
// A value the sources do not give is kAbsent (NaN): only Iy, ry, Cw, rts and
// the Lr columns of a channel may be absent (UNP 40, whose flanges are
// tapered: see tools/profiles/README.md); windows show it as a dash.
//
// The data (profile_tables_data.cpp) is written by
// tools/profiles/make_profile_data.py from the same catalogue table as the
// profile data files of the folder "Stahl".
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/rule_error.h"

namespace kelvaron::flexure {

inline constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();
inline bool is_absent(double value) { return std::isnan(value); }

struct TableColumn {
    std::string name;
    std::vector<double> values;
};

struct ProfileFamily {
    std::string name;
    std::vector<TableColumn> columns;  // "sizes" first

    // The column named `name`, or nullptr.
    const std::vector<double>* column(std::string_view name) const;
    // The "sizes" column (empty when it is missing).
    const std::vector<double>& sizes() const;
};

// Families in table order.
using ProfileTable = std::vector<ProfileFamily>;

// The compiled-in tables: IPE, INP, IPB, IPBL, IPBV and UPE, UAP, UNP.
const ProfileTable& profile_data();
const ProfileTable& channel_data();

enum class TableKind { Profile, Channel };

// The columns the table check goes through, in its order (the Lr columns of
// the channel table are not checked).
const std::vector<std::string>& checked_columns(TableKind kind);

// A table that fails its check. code(): "no_data" (a family without sizes),
// "inconsistent_length" (a column not as long as "sizes", or missing),
// "non_positive_value" (a value of zero or less, or not finite, other than an
// absent value where a column may lack one);
// values() holds the row index for "non_positive_value".
class TableCheckError : public RuleError {
public:
    TableCheckError(std::string code, TableKind kind, std::string family, std::string column,
                    std::vector<double> values = {})
        : RuleError(std::move(code), std::move(values)),
          kind_(kind),
          family_(std::move(family)),
          column_(std::move(column)) {}
    TableKind kind() const { return kind_; }
    const std::string& family() const { return family_; }
    const std::string& column() const { return column_; }  // empty for "no_data"

private:
    TableKind kind_;
    std::string family_;
    std::string column_;
};

// The start-up check: families in table order, stopping at the first fault;
// for each family first "sizes", then every checked column, its length
// before its values. Throws TableCheckError; returns the table when it passes.
const ProfileTable& check_table(const ProfileTable& table, TableKind kind);

// One row of an I family.
struct IProfileRow {
    double d, bf, tw, tf, h, A, Zx, Sx, Iy, J, Cw;
};

// One row of a channel family.
struct ChannelRow {
    double d, bf, tw, tf, h, A, Ix, Sx, Zx, Iy, ry, J, Cw, rts;
};

// The family named `family` (the list item text, the same in every
// language), or nullptr.
const ProfileFamily* find_family(const ProfileTable& table, std::string_view family);

// The first row whose size equals `size`. Refuses with "invalid_section_size"
// / "invalid_channel_size" (values: the size) when the family has no such
// row, and with "unknown_profile_family" / "unknown_channel_family" when there
// is no such family.
IProfileRow profile_row(const ProfileTable& table, std::string_view family, double size);
ChannelRow channel_row(const ProfileTable& table, std::string_view family, double size);

}  // namespace kelvaron::flexure
