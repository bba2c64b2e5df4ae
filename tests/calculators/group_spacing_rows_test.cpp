// The spacing rows of the bolt-group windows in the wording of each window.
#include "calculators/bolted/bolt_group/group_spacing_rows.h"

#include <gtest/gtest.h>

#include <ostream>

// GoogleTest finds PrintTo by argument-dependent lookup, so the overload must sit in the namespace
// of the Qt list type. The two macros open and close that namespace when Qt is built with one and
// expand to nothing otherwise. With it a failed list comparison prints its cells joined by bars.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QStringList& l, std::ostream* os) { *os << l.join(" | ").toStdString(); }
QT_END_NAMESPACE

using namespace kelvaron::calc::bolted::bolt_group;
namespace core = kelvaron::bolted;

namespace {

// Two M16 bolts 60 apart on 200 x 80 x 10, the first a short slot along X at
// x = 25 (C = 5): rows centre, net, edge 1, edge 2, max centre, max edge 1, 2.
core::GroupSpacingResult layout()
{
    core::GroupSpacingInput in;
    // Bolt 1 is 25 from the left edge and 40 from the lower and upper ones, so its slot points at
    // the nearest edge and the increment applies. Bolt 2 is 40 from its nearest edge and passes
    // its own 24.
    in.bolts = {{25, 40, 16, core::HoleType::ShortSlotted, core::SlotOrientation::Horizontal},
                {85, 40, 16, core::HoleType::Standard, core::SlotOrientation::Horizontal}};
    in.width = 200;
    in.height = 80;
    in.thickness = 10;
    return core::check_bolt_spacing(in);
}

// Every call needs these hole-type names, but no expected string below contains one.
const QStringList kTypes{"Standard", "Oversized", "Short Slotted", "Long Slotted"};

}  // namespace

TEST(GroupSpacingRows, EachWindowItsWording)
{
    struct Case {
        GroupVariant variant;
        QString centre_requirement, net_condition, edge_condition, max_edge_condition, edge_status;
    };
    // The variants differ in capital letters, in clause and table references, in the "(3db)"
    // suffix and in "Fail" against "Failed", so each string is spelled out in full rather than
    // assembled from shared parts.
    const Case cases[] = {
        {GroupVariant::ShearTension, "≥ 48.00 (3db)",
         "Minimum net distance between bolts: equal to smaller bolt diameter (Clause 10-2-9-3)",
         "Minimum edge distance: 1.5db + C=5 mm (Table 10-2-9-7, 10-2-9-8)",
         "Maximum edge distance (Clause 10-2-9-3): Non-corrosive environment: max 12t or 150 mm (edge), 24t or "
         "300 mm (center-to-center)",
         "Failed"},
        {GroupVariant::SlipCritical, "≥ 48.00 (3db)",
         "Minimum net distance between bolts: Equal to smaller bolt diameter (Clause 10-2-9-3)",
         "Minimum edge distance: 1.5db + C=5 mm (Table 10-2-9-7, 10-2-9-8)",
         "Maximum edge distance (Clause 10-2-9-3): Non-corrosive environment: Max 12t or 150 mm (edge), 24t or "
         "300 mm (center-to-center)",
         "Fail"},
        {GroupVariant::TorsionShear, "≥ 48.00", "Minimum net distance between bolts: equal to smaller bolt diameter",
         "Minimum edge distance: 1.5db + C=5 mm",
         "Maximum edge distance: Non-corrosive environment: max 12t or 150 mm (edge), 24t or 300 mm "
         "(center-to-center)",
         "Failed"},
        {GroupVariant::Torsion, "≥ 48.00",
         "Minimum net distance between bolts: equal to smaller bolt diameter (Clause 10-2-9-3)",
         "Minimum edge distance: 1.5db + C=5 mm (Table 10-2-9-7, 10-2-9-8)",
         "Maximum edge distance (Clause 10-2-9-3): Non-corrosive environment: max 12t or 150 mm (edge), 24t or "
         "300 mm (center-to-center)",
         "Failed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.variant));
        // The layout and language stay the same for each variant, so any difference between the
        // rows comes from the variant's wording alone.
        const auto rows = group_spacing_rows(layout(), c.variant, "en", kTypes);
        // Stops this test before the fixed indices below, the highest being 6, could run past the
        // end.
        ASSERT_EQ(rows.size(), 7u);
        // The cells of a row run: title, status, value, requirement, condition.
        EXPECT_EQ(rows[0][3], c.centre_requirement);
        EXPECT_EQ(rows[1][4], c.net_condition);
        // Bolt 1: e = 25 against 1.5 x 16 + 5 = 29.
        EXPECT_EQ(rows[2], (QStringList{"Minimum Edge Distance (Bolt 1)", c.edge_status, "25.00", "≥ 29.00",
                                        c.edge_condition}));
        EXPECT_EQ(rows[6][4], c.max_edge_condition);
    }
}

TEST(GroupSpacingRows, PersianRowsAndTheWordsOfEachStatus)
{
    // The pair is 60 apart, with a minimum of 3 x 16 = 48 and a maximum of 24 x 2 = 48. The same
    // distance therefore passes row 0 and is excessive in row 4.
    core::GroupSpacingInput in;
    in.bolts = {{30, 30, 16, core::HoleType::Standard, core::SlotOrientation::Horizontal},
                {90, 30, 16, core::HoleType::Standard, core::SlotOrientation::Horizontal}};
    in.width = 400;
    in.height = 400;
    in.thickness = 2;  // 24 t = 48 < 60: excessive
    const auto rows = group_spacing_rows(core::check_bolt_spacing(in), GroupVariant::ShearTension, "fa", kTypes);
    EXPECT_EQ(rows[0][0], QString("فاصله مرکز تا مرکز (پیچ 1 به 2)"));
    EXPECT_EQ(rows[0][1], QString("موفق"));
    EXPECT_EQ(rows[4], (QStringList{"حداکثر فاصله مرکز تا مرکز (پیچ 1 به 2)", "بیش از حد", "60.00", "≤ 48.00",
                                    "حداکثر فاصله مرکز تا مرکز (بند 10-2-9-3): محیط غیرخورنده: حداکثر 12t یا 150 mm "
                                    "(لبه)، 24t یا 300 mm (مرکز تا مرکز)"}));
    EXPECT_EQ(excessive_word("en"), QString("Excessive"));

    // A default input holds no bolts. It gives a single row that carries advice in the condition
    // cell and dashes for the numbers.
    const auto none = group_spacing_rows(core::check_bolt_spacing(core::GroupSpacingInput{}),
                                         GroupVariant::SlipCritical, "en", kTypes);
    ASSERT_EQ(none.size(), 1u);
    EXPECT_EQ(none[0], (QStringList{"No Bolts", "Fail", "-", "-", "Add at least one bolt"}));
}
