#include "core/flexure/profile_tables.h"

#include "core/flexure/lateral_torsional_buckling.h"
#include "core/profiles/profile_data.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

using namespace kelvaron::flexure;
using kelvaron::RuleError;

namespace {

ProfileFamily& family_of(ProfileTable& table, const std::string& name)
{
    for (ProfileFamily& f : table)
        if (f.name == name) return f;
    throw std::runtime_error("no family " + name);
}

std::vector<double>& column_of(ProfileTable& table, const std::string& family, const std::string& column)
{
    for (TableColumn& c : family_of(table, family).columns)
        if (c.name == column) return c.values;
    throw std::runtime_error("no column " + column);
}

struct Fault {
    std::string code, family, column;
};

Fault fault_of(const ProfileTable& table, TableKind kind)
{
    try {
        check_table(table, kind);
    } catch (const TableCheckError& e) {
        return {e.code(), e.family(), e.column()};
    }
    return {"passed", "", ""};
}

}  // namespace

TEST(ProfileTables, CompiledTablesPassTheStartUpCheck)
{
    EXPECT_EQ(&check_table(profile_data(), TableKind::Profile), &profile_data());
    EXPECT_EQ(&check_table(channel_data(), TableKind::Channel), &channel_data());
}

TEST(ProfileTables, FamiliesRowsAndColumnsInTableOrder)
{
    struct Case {
        const ProfileTable* table;
        std::vector<std::string> names;
        std::vector<std::size_t> rows;
        std::vector<std::string> columns;
    };
    const Case cases[] = {
        {&profile_data(), {"IPE", "INP", "IPB", "IPBL", "IPBV"}, {18, 20, 24, 23, 24},
         {"sizes", "d", "bf", "tw", "tf", "h", "A", "Zx", "Sx", "Iy", "J", "Cw"}},
        {&channel_data(), {"UPE", "UAP", "UNP"}, {14, 8, 21},
         {"sizes", "d", "bf", "tw", "tf", "h", "A", "Ix", "Sx", "Zx", "Iy", "ry", "J", "Cw", "rts",
          "Lr_ST37", "Lr_ST44", "Lr_ST52"}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(c.table->size(), c.names.size());
        for (std::size_t i = 0; i < c.names.size(); ++i) {
            const ProfileFamily& f = (*c.table)[i];
            SCOPED_TRACE(f.name);
            EXPECT_EQ(f.name, c.names[i]);
            EXPECT_EQ(f.sizes().size(), c.rows[i]);
            std::vector<std::string> names;
            for (const TableColumn& col : f.columns) {
                names.push_back(col.name);
                EXPECT_EQ(col.values.size(), c.rows[i]) << col.name;
            }
            EXPECT_EQ(names, c.columns);
            for (std::size_t k = 1; k < f.sizes().size(); ++k) EXPECT_LT(f.sizes()[k - 1], f.sizes()[k]);
        }
    }
    // IPBL ends at 900; UNP begins at 30 and holds 65; INP has no 380.
    EXPECT_EQ(find_family(profile_data(), "IPBL")->sizes().back(), 900.0);
    const std::vector<double>& unp = find_family(channel_data(), "UNP")->sizes();
    EXPECT_EQ(unp.front(), 30.0);
    EXPECT_NE(std::find(unp.begin(), unp.end(), 65.0), unp.end());
    EXPECT_THROW(profile_row(profile_data(), "INP", 380), RuleError);
}

TEST(ProfileTables, RowsHoldTheirValues)
{
    // d bf tw tf h A Zx Sx Iy J Cw
    struct ICase {
        const char* family;
        double size;
        IProfileRow row;
    };
    const ICase icases[] = {
        {"IPE", 200, {200, 100, 5.6, 8.5, 159, 2850, 221000, 194000, 1420000, 70200, 12990000000}},
        // INP: the torsion constant of the catalogue (135000), not ten times it.
        {"INP", 200, {200, 90, 7.5, 11.3, 159, 3340, 248000, 214000, 1130000, 135000, 10710000000}},
        // IPB 100 = HE 100 B of the catalogue.
        {"IPB", 100, {100, 100, 6, 10, 56, 2600, 104200, 89910, 1673000, 92500, 3380000000}},
        // IPB from 300 on has a 300 mm flange.
        {"IPB", 1000, {1000, 300, 19, 36, 868, 40000, 14855000, 12890000, 162800000, 12600000, 37637000000000}},
        {"IPBL", 300, {290, 300, 8.5, 14, 208, 11300, 1383000, 1260000, 63100000, 856000, 1200000000000}},
        // IPBV 100 = HE 100 M of the catalogue.
        {"IPBV", 100, {120, 106, 12, 20, 56, 5320, 235800, 190400, 3992000, 682100, 9930000000}},
    };
    for (const ICase& c : icases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.size));
        const IProfileRow r = profile_row(profile_data(), c.family, c.size);
        const double got[] = {r.d, r.bf, r.tw, r.tf, r.h, r.A, r.Zx, r.Sx, r.Iy, r.J, r.Cw};
        const double want[] = {c.row.d, c.row.bf, c.row.tw, c.row.tf, c.row.h, c.row.A,
                               c.row.Zx, c.row.Sx, c.row.Iy, c.row.J, c.row.Cw};
        for (int i = 0; i < 11; ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
    }
    // d bf tw tf h A Ix Sx Zx Iy ry J Cw rts
    struct CCase {
        const char* family;
        double size;
        ChannelRow row;
    };
    const CCase ccases[] = {
        {"UPE", 200, {200, 80, 6, 11, 24, 2900, 19090000, 191000, 204000, 1870000, 25.4, 88800, 11570000000, 27.75}},
        {"UAP", 300, {300, 95, 10, 15, 30, 5650, 79170000, 528000, 566000, 4960000, 29.7, 383000, 74130000000, 36.16}},
        {"UNP", 30, {30, 33, 5, 7, 14, 513, 86300, 5750, 8650, 24900, 7.1, 5200, 9260000, 8.45}},
        {"UNP", 60, {60, 30, 6, 6, 12.5, 646, 316000, 10500, 13500, 45100, 8.4, 7800, 25500000, 10.11}},
        // From the catalogue: UNP 400.
        {"UNP", 400, {400, 110, 14, 18, 38, 9150, 203500000, 1020000, 1240000, 8460000, 30.4, 816000, 221000000000, 0}},
    };
    for (const CCase& c : ccases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.size));
        const ChannelRow r = channel_row(channel_data(), c.family, c.size);
        const double got[] = {r.d, r.bf, r.tw, r.tf, r.h, r.A, r.Ix, r.Sx, r.Zx, r.Iy, r.ry, r.J, r.Cw};
        const double want[] = {c.row.d, c.row.bf, c.row.tw, c.row.tf, c.row.h, c.row.A, c.row.Ix,
                               c.row.Sx, c.row.Zx, c.row.Iy, c.row.ry, c.row.J, c.row.Cw};
        for (int i = 0; i < 13; ++i) EXPECT_EQ(got[i], want[i]) << "column " << i;
        if (c.row.rts > 0) {
            EXPECT_EQ(r.rts, c.row.rts);
        }
        EXPECT_GT(r.rts, 0.0);
    }
    // UNP 40 (no catalogue row) keeps its own plates and major-axis values; its
    // torsion constant comes from its dimensions 40 x 35 x 5 x 7, root radius 7, by the
    // plate model of the generator: (2*35*7^3 + 26*5^3)/3 = 9086.67 plus the two
    // fillet terms 2*0.07*(5/7)*D^4, D = 2*(33 - sqrt(2*19*21)) = 9.5022: 815.26, so
    // J = 9902. The model puts Iy and Cw of the tapered UNP flanges 8-17 % too high,
    // so Iy, ry, Cw and rts are absent, never another profile's values (UNP 60's).
    const ChannelRow unp40 = channel_row(channel_data(), "UNP", 40);
    const double own[] = {unp40.d, unp40.bf, unp40.tw, unp40.tf, unp40.A, unp40.Ix, unp40.Sx, unp40.Zx, unp40.J};
    const double want40[] = {40, 35, 5, 7, 614, 168000, 8400, 13400, 9902};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(own[i], want40[i]) << "UNP 40 column " << i;
    for (double absent : {unp40.Iy, unp40.ry, unp40.Cw, unp40.rts}) EXPECT_TRUE(is_absent(absent));
    EXPECT_FALSE(has_lateral_torsional_values(channel_section(unp40)));
    EXPECT_TRUE(has_lateral_torsional_values(channel_section(channel_row(channel_data(), "UNP", 60))));
    // The I families other than IPB, IPBL and IPBV take h from the straight web:
    // IPE 300: 300 - 2*10.7 - 2*15 = 248.6.
    EXPECT_DOUBLE_EQ(profile_row(profile_data(), "IPE", 300).h, 248.6);
    // IPBL and IPBV share IPB's web heights.
    EXPECT_EQ(profile_row(profile_data(), "IPBL", 900).h, 770.0);
    EXPECT_EQ(profile_row(profile_data(), "IPBV", 1000).h, 868.0);
}

TEST(ProfileTables, LookUpRefusesUnknownSizesAndFamilies)
{
    struct Case {
        bool channel;
        const char* family;
        double size;
        const char* code;
    };
    const Case cases[] = {
        {false, "IPE", 210, "invalid_section_size"},
        {false, "IPE", 79.9, "invalid_section_size"},
        {false, "UPE", 200, "unknown_profile_family"},
        {false, "Select", 200, "unknown_profile_family"},
        {true, "UAP", 220, "invalid_channel_size"},
        {true, "IPE", 200, "unknown_channel_family"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.family) + " " + std::to_string(c.size));
        try {
            if (c.channel)
                channel_row(channel_data(), c.family, c.size);
            else
                profile_row(profile_data(), c.family, c.size);
            ADD_FAILURE() << "no refusal";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
}

TEST(ProfileTables, CheckStopsAtTheFirstFaultInTableOrder)
{
    struct Case {
        const char* what;
        TableKind kind;
        void (*damage)(ProfileTable&);
        Fault want;
    };
    const Case cases[] = {
        {"empty IPE sizes", TableKind::Profile,
         [](ProfileTable& t) { column_of(t, "IPE", "sizes").clear(); }, {"no_data", "IPE", ""}},
        {"UPE rts one short", TableKind::Channel,
         [](ProfileTable& t) { column_of(t, "UPE", "rts").pop_back(); },
         {"inconsistent_length", "UPE", "rts"}},
        {"UPE rts one long", TableKind::Channel,
         [](ProfileTable& t) { column_of(t, "UPE", "rts").push_back(1.0); },
         {"inconsistent_length", "UPE", "rts"}},
        {"a shortened Lr column is not checked", TableKind::Channel,
         [](ProfileTable& t) { column_of(t, "UPE", "Lr_ST37").pop_back(); }, {"passed", "", ""}},
        {"zero Cw in IPBV", TableKind::Profile,
         [](ProfileTable& t) { column_of(t, "IPBV", "Cw")[3] = 0.0; },
         {"non_positive_value", "IPBV", "Cw"}},
        {"negative d in UNP", TableKind::Channel,
         [](ProfileTable& t) { column_of(t, "UNP", "d")[0] = -30.0; }, {"non_positive_value", "UNP", "d"}},
        // Only Iy, ry, Cw and rts of a channel may be absent.
        {"absent J in UNP", TableKind::Channel,
         [](ProfileTable& t) { column_of(t, "UNP", "J")[0] = kAbsent; }, {"non_positive_value", "UNP", "J"}},
        {"absent Iy in IPE", TableKind::Profile,
         [](ProfileTable& t) { column_of(t, "IPE", "Iy")[0] = kAbsent; }, {"non_positive_value", "IPE", "Iy"}},
        // Length before values, earlier column before later, earlier family first.
        {"short J and zero d in IPE", TableKind::Profile,
         [](ProfileTable& t) {
             column_of(t, "IPE", "J").pop_back();
             column_of(t, "IPE", "d")[5] = 0.0;
             column_of(t, "INP", "sizes").clear();
         },
         {"non_positive_value", "IPE", "d"}},
        {"INP fault after a sound IPE", TableKind::Profile,
         [](ProfileTable& t) {
             column_of(t, "INP", "h").pop_back();
             column_of(t, "IPB", "sizes").clear();
         },
         {"inconsistent_length", "INP", "h"}},
        {"a missing column", TableKind::Profile,
         [](ProfileTable& t) { family_of(t, "IPE").columns.pop_back(); },
         {"inconsistent_length", "IPE", "Cw"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProfileTable table = c.kind == TableKind::Profile ? profile_data() : channel_data();
        c.damage(table);
        const Fault got = fault_of(table, c.kind);
        EXPECT_EQ(got.code, c.want.code);
        EXPECT_EQ(got.family, c.want.family);
        EXPECT_EQ(got.column, c.want.column);
    }
    // The row of a bad value comes with it.
    ProfileTable table = profile_data();
    column_of(table, "IPBV", "Cw")[3] = 0.0;
    try {
        check_table(table, TableKind::Profile);
        ADD_FAILURE();
    } catch (const TableCheckError& e) {
        EXPECT_EQ(e.kind(), TableKind::Profile);
        EXPECT_EQ(e.values(), std::vector<double>{3.0});
    }
}

TEST(ProfileTables, EveryRowIsACompactSectionWithAFiniteStrength)
{
    // Every row of both tables goes through the rule at Fy 235 (the default of
    // the calculator), including IPB 800 to 1000 with their 300 mm flanges, and
    // its strength never rises with the unbraced length. A row without its
    // minor-axis values (UNP 40) is refused by the rule, not given a number.
    for (bool channel : {false, true}) {
        for (const ProfileFamily& f : channel ? channel_data() : profile_data()) {
            for (double size : f.sizes()) {
                SCOPED_TRACE(f.name + " " + std::to_string(size));
                LtbInput in;
                in.section = channel ? channel_section(channel_row(channel_data(), f.name, size))
                                     : rolled_i_section(profile_row(profile_data(), f.name, size));
                in.E = 200000.0;
                in.Fy = 235.0;
                in.Cb = 1.0;
                in.Lb = 6000.0;
                if (!has_lateral_torsional_values(in.section)) {
                    EXPECT_EQ(f.name + " " + std::to_string(static_cast<int>(size)), "UNP 40");
                    EXPECT_THROW(calculate_ltb(in), RuleError);
                    continue;
                }
                const LtbResult r = calculate_ltb(in);
                EXPECT_GT(r.Lr, r.Lp);
                EXPECT_LE(r.Mn, r.Mp);
                double previous = r.Mp;
                for (const CurvePoint& p : ltb_curve(r, 50).points) {
                    EXPECT_LE(p.Mn, previous + 1e-9);
                    previous = p.Mn;
                }
            }
        }
    }
}

TEST(ProfileTables, OneSetOfValuesWithTheStahlDataFiles)
{
    // Every cell of the compiled-in tables that the Stahl data files also hold
    // has the same value there, but for the few fixed cells listed here.
    namespace fs = std::filesystem;
    const fs::path stahl = fs::path(KELVARON_TEST_FIXTURES) / ".." / ".." / "assets" / "program" / "Stahl";
    const std::vector<kelvaron::profiles::Row> i_rows = kelvaron::profiles::read_profile_data(stahl);
    const std::vector<kelvaron::profiles::Row> c_rows = kelvaron::profiles::read_channel_data(stahl);
    // Index of each column among the 33 values of a Stahl line.
    const std::vector<std::pair<std::string, int>> i_fields = {
        {"d", 0}, {"bf", 1}, {"tw", 2}, {"tf", 3}, {"A", 6}, {"Zx", 10}, {"Sx", 9}, {"Iy", 12},
        {"J", 17}, {"Cw", 18}};
    const std::vector<std::pair<std::string, int>> c_fields = {
        {"d", 0},  {"bf", 1}, {"tw", 2}, {"tf", 3}, {"A", 6},  {"Ix", 8},  {"Sx", 9},
        {"Zx", 10}, {"Iy", 12}, {"ry", 15}, {"J", 17}, {"Cw", 18}, {"rts", 19}};
    const std::set<std::string> fixed = {
        "IPE 200 A", "IPE 200 Zx", "IPE 200 Sx", "IPE 200 Iy", "IPE 200 J", "IPE 200 Cw",
        "INP 200 Zx", "INP 200 Iy", "INP 200 Cw", "IPB 1000 Zx", "IPB 1000 J", "IPB 1000 Cw",
        "IPBL 300 A", "IPBL 300 J", "UPE 200 Ix", "UPE 200 Zx", "UPE 200 J", "UPE 200 Cw",
        "UPE 200 rts",
        // UAP 300 of the compiled-in table is a fixed row of other plates
        // (95 x 10 x 15 against the listed 100 x 9.5 x 16); UAP 80 to 250
        // are derived from the same dimensions in both and agree.
        "UAP 300 bf", "UAP 300 tw", "UAP 300 tf", "UAP 300 A", "UAP 300 Ix", "UAP 300 Sx",
        "UAP 300 Zx", "UAP 300 Iy", "UAP 300 ry", "UAP 300 J", "UAP 300 Cw", "UAP 300 rts"};
    std::set<std::string> differing;
    int compared_rows = 0;
    for (bool channel : {false, true}) {
        const ProfileTable& table = channel ? channel_data() : profile_data();
        const auto& rows = channel ? c_rows : i_rows;
        for (const ProfileFamily& f : table) {
            for (std::size_t i = 0; i < f.sizes().size(); ++i) {
                const std::string size = std::to_string(static_cast<int>(f.sizes()[i]));
                const kelvaron::profiles::Row* row = kelvaron::profiles::find_row(rows, f.name, size);
                if (!row) continue;  // UNP 30, 40, 60, INP 380 and IPBL 1000 differ by design
                ++compared_rows;
                const auto values = kelvaron::profiles::row_values(*row);
                for (const auto& [name, index] : channel ? c_fields : i_fields) {
                    if ((*f.column(name))[i] != values[static_cast<std::size_t>(index)])
                        differing.insert(f.name + " " + size + " " + name);
                }
            }
        }
    }
    EXPECT_EQ(compared_rows, 18 + 20 + 24 + 23 + 24 + 14 + 8 + 18);
    EXPECT_EQ(differing, fixed);
}
