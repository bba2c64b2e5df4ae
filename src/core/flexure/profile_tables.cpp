/*
 * Validates steel section tables and reads single rows from them. A family stores named columns,
 * and the position of a size in its "sizes" column is the row index for the others. check_table
 * tests a whole table at once, while profile_row and channel_row look up one size and unpack its
 * values by position. The list from checked_columns drives both jobs, so its order ties the lookup
 * to the row structs.
 */
#include "core/flexure/profile_tables.h"

#include <cmath>
#include <cstddef>

namespace kelvaron::flexure {

const std::vector<double>* ProfileFamily::column(std::string_view wanted) const
{
    // The pointer refers into this family and is null when no column has the name; it must not
    // outlive the family or a change to its columns.
    for (const TableColumn& c : columns)
        if (c.name == wanted) return &c.values;
    return nullptr;
}

const std::vector<double>& ProfileFamily::sizes() const
{
    // A static empty vector gives the reference something lasting to refer to, so a missing
    // "sizes" column reads as a family with no rows.
    static const std::vector<double> kNone;
    const std::vector<double>* s = column("sizes");
    return s ? *s : kNone;
}

const std::vector<std::string>& checked_columns(TableKind kind)
{
    // The order is a contract with profile_row and channel_row, which unpack by index. The two
    // lists differ: Zx comes before Sx here but after it for channels, and a swap would still
    // compile.
    static const std::vector<std::string> kProfile = {"d",  "bf", "tw", "tf", "h", "A",
                                                      "Zx", "Sx", "Iy", "J",  "Cw"};
    static const std::vector<std::string> kChannel = {"d",  "bf", "tw", "tf", "h",  "A",  "Ix",
                                                      "Sx", "Zx", "Iy", "ry", "J", "Cw", "rts"};
    return kind == TableKind::Profile ? kProfile : kChannel;
}

namespace {

// The channel columns that a row may lack.
bool may_be_absent(TableKind kind, const std::string& column)
{
    return kind == TableKind::Channel && (column == "Iy" || column == "ry" || column == "Cw" || column == "rts");
}

}  // namespace

const ProfileTable& check_table(const ProfileTable& table, TableKind kind)
{
    for (const ProfileFamily& family : table) {
        const std::vector<double>& sizes = family.sizes();
        if (sizes.empty()) throw TableCheckError("no_data", kind, family.name, "");
        for (const std::string& name : checked_columns(kind)) {
            const std::vector<double>* values = family.column(name);
            // Equal lengths are required before values are looked at, so one index means the same
            // row in each listed column.
            if (!values || values->size() != sizes.size())
                throw TableCheckError("inconsistent_length", kind, family.name, name);
            // An absent marker passes only in the optional channel columns; elsewhere it is
            // refused like a zero. The error carries the zero-based row index.
            for (std::size_t i = 0; i < values->size(); ++i)
                if (!is_positive((*values)[i]) && !(is_absent((*values)[i]) && may_be_absent(kind, name)))
                    throw TableCheckError("non_positive_value", kind, family.name, name,
                                          {static_cast<double>(i)});
        }
    }
    // Returns the caller's own table, not a copy, so the check can be wrapped around an
    // expression.
    return table;
}

const ProfileFamily* find_family(const ProfileTable& table, std::string_view name)
{
    for (const ProfileFamily& family : table)
        if (family.name == name) return &family;
    return nullptr;
}

namespace {

// The values of row `size` in the columns `names`, in that order.
std::vector<double> row_values(const ProfileTable& table, std::string_view family_name,
                               double size, const std::vector<std::string>& names,
                               const char* unknown_family, const char* invalid_size)
{
    const ProfileFamily* family = find_family(table, family_name);
    if (!family) throw RuleError(unknown_family);
    const std::vector<double>& sizes = family->sizes();
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        // The match is exact, with no rounding or nearest size: 200.5 does not find 200. If a size
        // is listed twice, the first row wins.
        if (sizes[i] != size) continue;
        std::vector<double> out;
        for (const std::string& name : names) {
            const std::vector<double>* column = family->column(name);
            // Guards tables that have not been through check_table: a missing or short column is
            // refused instead of being read past its end.
            if (!column || column->size() <= i) throw RuleError(invalid_size, {size});
            out.push_back((*column)[i]);
        }
        return out;
    }
    throw RuleError(invalid_size, {size});
}

}  // namespace

IProfileRow profile_row(const ProfileTable& table, std::string_view family, double size)
{
    const std::vector<double> v = row_values(table, family, size, checked_columns(TableKind::Profile),
                                             "unknown_profile_family", "invalid_section_size");
    // d bf tw tf h A Zx Sx Iy J Cw
    return IProfileRow{v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], v[9], v[10]};
}

ChannelRow channel_row(const ProfileTable& table, std::string_view family, double size)
{
    // Absent markers are copied into the row unchanged; has_lateral_torsional_values looks for
    // them later.
    const std::vector<double> v = row_values(table, family, size, checked_columns(TableKind::Channel),
                                             "unknown_channel_family", "invalid_channel_size");
    // d bf tw tf h A Ix Sx Zx Iy ry J Cw rts
    return ChannelRow{v[0], v[1], v[2], v[3], v[4],  v[5],  v[6],
                      v[7], v[8], v[9], v[10], v[11], v[12], v[13]};
}

}  // namespace kelvaron::flexure
