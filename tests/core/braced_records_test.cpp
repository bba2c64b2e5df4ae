// Storey records of the chevron designer: the default storey, the storey list
// and its numbers check, brace lengths and the option texts.
#include "core/braced/floor_record.h"

#include "core/common/numbers.h"
#include "rule_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

using namespace kelvaron::braced;
using kelvaron::format_fixed;
using kelvaron::test_support::refusal;

namespace {

// Reduces an optional number to text so that one string comparison covers both the value and its
// absence. A stored 0 reads "0.00" while an empty field reads "absent", and the tests below depend
// on that difference. Values are compared at the two decimals shown, not bit for bit.
std::string shown(const Number& v) { return v ? format_fixed(*v) : "absent"; }

// Only the beam height differs from the default storey, so the height serves as a tag that tells
// records apart once they have been moved about. Tests pass heights other than the default 4200,
// and a negative one to get a record that the numbers check refuses.
FloorRecord storey(double h)
{
    FloorRecord r = default_floor();
    r.beam.h = h;
    return r;
}

}  // namespace

TEST(BracedRecords, DefaultStoreyAndTemplate)
{
    // A list built without arguments already holds one "V" storey, so the size is asserted before
    // floor 0 is read.
    const DataManager dm;
    ASSERT_EQ(dm.size(), 1u);
    const FloorRecord& r = dm.floor(0);
    EXPECT_EQ(r.brace.brace_type, BraceType::V);
    EXPECT_EQ(r.brace.system, SystemType::SCBF);
    EXPECT_EQ(r.brace.input_type, InputType::Manual);
    // The length is stored as 0, not left empty. A stored 0 does not count as a typed length:
    // brace_length then takes the one from the geometry.
    EXPECT_EQ(shown(r.beam.L_brace), "0.00");
    EXPECT_EQ(shown(r.brace.Ag), "8375.00");
    EXPECT_EQ(shown(r.brace.ry), "68.57");
    EXPECT_EQ(shown(r.brace.Ry), "absent");  // the readers take 1.15
    EXPECT_EQ(shown(r.brace.Fcre), "absent");
    EXPECT_EQ(shown(r.beam.Z_b), "1000.00");
    EXPECT_EQ(shown(r.loads.Pu_compression), "1200.00");

    // The template: √(4200² + 3750²) = √31702500 = 5630.50; Fcre 64.55, KLr 0,
    // Z_b 0, no bf/tf/h/L_beam/qu in the brace.
    const FloorRecord t = new_floor_template(BraceType::InvertV);
    EXPECT_EQ(t.brace.brace_type, BraceType::InvertV);
    EXPECT_EQ(shown(t.beam.L_brace), "5630.50");
    EXPECT_EQ(shown(t.brace.Fcre), "64.55");
    EXPECT_EQ(shown(t.brace.KLr), "0.00");
    EXPECT_EQ(shown(t.beam.Z_b), "0.00");
    // An empty field, unlike KLr and Z_b above, which are present and hold 0.
    EXPECT_EQ(shown(t.brace.bf), "absent");
    EXPECT_EQ(shown(t.brace.h), "absent");

    // The designers with one arrangement start with it.
    EXPECT_EQ(DataManager(BraceType::InvertV).floor(0).brace.brace_type, BraceType::InvertV);
}

TEST(BracedRecords, InsertUpdateDeleteByPosition)
{
    // Heights from floor 0 upwards after each step: 4200; 3000, 4200; 3000, 4200, 3500; 3000,
    // 4200, 3500, 3600; 3000, 3100, 3500, 3600; and after the delete 3100, 3500, 3600.
    DataManager dm;
    // Inserting at 0 makes the new record floor 1 and the old storey floor 2.
    dm.insert_floor(0, storey(3000));
    ASSERT_EQ(dm.size(), 2u);
    EXPECT_EQ(*dm.floor(0).beam.h, 3000);
    EXPECT_EQ(*dm.floor(1).beam.h, 4200);
    dm.insert_floor(2, storey(3500));  // at the end: 0 … size is allowed
    EXPECT_EQ(*dm.floor(2).beam.h, 3500);
    dm.add_floor(storey(3600));
    EXPECT_EQ(*dm.floor(3).beam.h, 3600);
    dm.update_floor(1, storey(3100));
    EXPECT_EQ(*dm.floor(1).beam.h, 3100);
    // Later storeys move down one place, so the 3100 record goes from index 1 to 0. An index kept
    // from before a delete points at another storey.
    dm.delete_floor(0);
    EXPECT_EQ(dm.size(), 3u);
    EXPECT_EQ(*dm.floor(0).beam.h, 3100);

    // Each operation runs on a fresh list of one storey. Reading, updating and deleting accept
    // only index 0 there, while inserting also accepts 1, the end; so 1 and 2 are the first
    // positions refused.
    struct Case {
        const char* what;
        std::function<void(DataManager&)> op;
        const char* code;
    };
    const Case cases[] = {
        {"insert past the end", [](DataManager& d) { d.insert_floor(2, storey(3000)); }, "insert_index_invalid"},
        {"insert before 0", [](DataManager& d) { d.insert_floor(-1, storey(3000)); }, "insert_index_invalid"},
        {"update at size", [](DataManager& d) { d.update_floor(1, storey(3000)); }, "update_index_invalid"},
        {"delete at size", [](DataManager& d) { d.delete_floor(1); }, "delete_index_invalid"},
        {"read at size", [](DataManager& d) { (void)d.floor(1); }, "floor_index_invalid"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager one;
        // The refusal is compared by its code, and the size afterwards shows that the refused call
        // neither added nor removed a storey.
        EXPECT_EQ(refusal([&] { c.op(one); }), c.code);
        EXPECT_EQ(one.size(), 1u);
    }
    // Deleting the only storey is the Floors tab's to refuse, not the list's.
    DataManager one;
    // The list may become empty. The results tests rely on this when they drop the default storey
    // before adding their own.
    one.delete_floor(0);
    EXPECT_EQ(one.size(), 0u);
}

TEST(BracedRecords, CopiesGoInAllAtOnceUpToTheBound)
{
    // Two copies of a 3000 mm storey after the first: 4200, 3000, 3000.
    DataManager dm;
    // The arguments are the position, the record and the number of copies. The copies go in as one
    // block, so the storey already at index 0 stays there.
    dm.insert_floors(1, storey(3000), 2);
    ASSERT_EQ(dm.size(), 3u);
    EXPECT_EQ(*dm.floor(0).beam.h, 4200);
    EXPECT_EQ(*dm.floor(1).beam.h, 3000);
    EXPECT_EQ(*dm.floor(2).beam.h, 3000);
    // The room left is the bound less the storeys held, here 1 + 2 = 3.
    EXPECT_EQ(dm.room(), kMaxFloors - 3);

    // One storey and kMaxFloors − 1 copies fill the list; one more is refused
    // by every way in, and the list stays whole.
    struct Case {
        const char* what;
        int held;  // storeys before the operation
        std::function<void(DataManager&)> op;
        const char* code;  // nullptr: accepted
    };
    // The bound applies to storeys held plus copies: with one held, kMaxFloors − 1 copies just fit
    // and kMaxFloors do not. For the largest int, adding the one storey held would overflow an
    // int, so the check must refuse it without forming that sum. Each refused case breaks a single
    // rule, so its code does not depend on the order of the checks.
    const Case cases[] = {
        {"copies to the bound", 1, [](DataManager& d) { d.insert_floors(0, storey(3000), kMaxFloors - 1); }, nullptr},
        {"copies one past it", 1, [](DataManager& d) { d.insert_floors(0, storey(3000), kMaxFloors); },
         "floor_count_above_bound"},
        {"the largest int", 1, [](DataManager& d) { d.insert_floors(1, storey(3000), 2147483647); },
         "floor_count_above_bound"},
        {"no copies", 1, [](DataManager& d) { d.insert_floors(0, storey(3000), 0); }, "floor_count_invalid"},
        {"a record refused", 1,
         [](DataManager& d) { d.insert_floors(0, storey(-1), 2); }, "height_or_span_not_positive"},
        {"a place refused", 1, [](DataManager& d) { d.insert_floors(2, storey(3000), 2); }, "insert_index_invalid"},
        {"insert into a full list", kMaxFloors, [](DataManager& d) { d.insert_floor(0, storey(3000)); },
         "floor_count_above_bound"},
        {"add to a full list", kMaxFloors, [](DataManager& d) { d.add_floor(storey(3000)); }, "floor_count_above_bound"},
        {"add the last one", kMaxFloors - 1, [](DataManager& d) { d.add_floor(storey(3000)); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager d;
        // The default storey already counts as one, hence held − 1 copies. With held at 1 the call
        // is skipped, because a count of 0 is itself refused. Inserting at 1 keeps the 4200 storey
        // at floor 0, where the refused cases look for it.
        if (c.held > 1) d.insert_floors(1, storey(3100), c.held - 1);
        ASSERT_EQ(int(d.size()), c.held);
        if (c.code) {
            // An insert carried out in part would show here as a larger size or as another height
            // at floor 0.
            EXPECT_EQ(refusal([&] { c.op(d); }), c.code);
            EXPECT_EQ(int(d.size()), c.held);
            EXPECT_EQ(*d.floor(0).beam.h, 4200);
        } else {
            c.op(d);
            // Both accepted cases end exactly at the bound: 1 + (kMaxFloors − 1) and (kMaxFloors −
            // 1) + 1.
            EXPECT_EQ(int(d.size()), kMaxFloors);
        }
    }
}

TEST(BracedRecords, NumbersCheckRefusesAndKeepsTheStoredRecord)
{
    // NaN makes every ordered comparison false, so a test such as "h <= 0" alone would let it
    // through, and positive infinity passes it too. The "h NaN" and "Ag NaN" cases therefore
    // expect the code for a value that is not finite, not the one for a value that is not
    // positive.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        std::function<void(FloorRecord&)> change;
        const char* code;
    };
    const Case cases[] = {
        {"h 0", [](FloorRecord& r) { r.beam.h = 0.0; }, "height_or_span_not_positive"},
        {"h missing", [](FloorRecord& r) { r.beam.h.reset(); }, "height_or_span_not_positive"},
        {"L_beam negative", [](FloorRecord& r) { r.beam.L_beam = -1.0; }, "height_or_span_not_positive"},
        {"Fy 0", [](FloorRecord& r) { r.brace.Fy = 0.0; }, "yield_or_area_not_positive"},
        {"Ag missing", [](FloorRecord& r) { r.brace.Ag.reset(); }, "yield_or_area_not_positive"},
        // Not a number and infinity are refused wherever they stand.
        {"Ag NaN", [nan](FloorRecord& r) { r.brace.Ag = nan; }, "value_not_finite"},
        {"h NaN", [nan](FloorRecord& r) { r.beam.h = nan; }, "value_not_finite"},
        {"qu infinite", [inf](FloorRecord& r) { r.beam.qu = inf; }, "value_not_finite"},
        {"Pu_tension NaN", [nan](FloorRecord& r) { r.loads.Pu_tension = nan; }, "value_not_finite"},
        {"Vcol NaN", [nan](FloorRecord& r) { r.brace.Vcol = nan; }, "value_not_finite"},
        // Just above 0 passes.
        {"h 0.001", [](FloorRecord& r) { r.beam.h = 0.001; }, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DataManager dm;
        // A copy, so the change reaches the list only if update_floor accepts it.
        FloorRecord r = dm.floor(0);
        c.change(r);
        EXPECT_EQ(refusal([&] { dm.update_floor(0, r); }), c.code);
        // Adding must apply the same check as updating. It gets a list of its own so that dm still
        // holds just the storey examined below.
        EXPECT_EQ(refusal([&] { DataManager d; d.add_floor(r); }), c.code);
        // The accepted case has replaced the stored height with 0.001, so the comparison with the
        // old values holds only for refusals.
        if (std::string(c.code) != "none") {
            EXPECT_EQ(*dm.floor(0).beam.h, 4200);  // unchanged
            EXPECT_EQ(*dm.floor(0).brace.Ag, 8375);
        }
    }
}

TEST(BracedRecords, BraceLengths)
{
    // Automatic: √(4200² + 3750²) = 5630.50.
    struct Case {
        const char* what;
        BraceType type;
        LengthMode mode;
        double typed;
        double h;
        const char* L_brace;
        // The length from the geometry, height and half the span (7500/2 = 3750). It is reported
        // in manual mode too, beside the length actually used.
        const char* L_auto;
        bool fallback;
    };
    const Case cases[] = {
        {"automatic V", BraceType::V, LengthMode::Automatic, 4000, 4200, "5630.50", "5630.50", false},
        {"manual V takes the typed length", BraceType::V, LengthMode::Manual, 4000, 4200, "4000.00", "5630.50", false},
        {"manual Invert V", BraceType::InvertV, LengthMode::Manual, 4000, 4200, "4000.00", "5630.50", false},
        {"manual 0 takes the automatic", BraceType::V, LengthMode::Manual, 0, 4200, "5630.50", "5630.50", false},
        {"Modify Brace always automatic", BraceType::ModifyBrace, LengthMode::Manual, 4000, 4200, "5630.50",
         "5630.50", false},
        // h 0: no automatic length; the geometric one falls back to 1.0 mm.
        {"no height", BraceType::V, LengthMode::Automatic, 4000, 0, "0.00", "1.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FloorRecord r = default_floor(c.type);
        r.beam.L_brace_mode = c.mode;
        r.beam.L_brace = c.typed;
        // The height goes straight into the record, past the list's numbers check, which would
        // refuse 0. brace_length has to cope with it by itself.
        r.beam.h = c.h;
        const BraceLength l = brace_length(r);
        EXPECT_EQ(format_fixed(l.L_brace), c.L_brace);
        EXPECT_EQ(format_fixed(l.L_auto), c.L_auto);
        EXPECT_EQ(l.fallback, c.fallback);
    }
}

TEST(BracedRecords, NumberFieldsByKey)
{
    FloorRecord r = default_floor();
    // The result points at the field inside the record, so writing through it changes the record.
    // It is null for a key the section does not have as a number, hence the assertion before the
    // first dereference.
    ASSERT_NE(number_field(r, RecordSection::Brace, "Fy"), nullptr);
    EXPECT_EQ(*number_field(r, RecordSection::Brace, "Fy"), 360.0);
    *number_field(r, RecordSection::Beam, "L_brace") = 5000.0;
    EXPECT_EQ(*r.beam.L_brace, 5000.0);
    *number_field(r, RecordSection::Loads, "Pu_tension") = 900.0;
    EXPECT_EQ(*r.loads.Pu_tension, 900.0);
    // The brace's h is the copy, the beam's h the one the rules read.
    EXPECT_EQ(number_field(r, RecordSection::Brace, "h"), &r.brace.h);
    // Addresses are compared, not values: two fields called h could hold equal numbers and hide a
    // mix-up between the sections.
    EXPECT_EQ(number_field(r, RecordSection::Beam, "h"), &r.beam.h);
    // The brace type is a choice and not a number, and Fy belongs to the brace and not the loads,
    // so both lookups give null.
    EXPECT_EQ(number_field(r, RecordSection::Brace, "BraceType"), nullptr);
    EXPECT_EQ(number_field(r, RecordSection::Loads, "Fy"), nullptr);
}

TEST(BracedRecords, OptionTexts)
{
    EXPECT_EQ(parse_support_type("Fixed-Fixed"), SupportType::FixedFixed);
    EXPECT_EQ(parse_system_type("OCBF"), SystemType::OCBF);
    // An unknown text gives no value instead of a default, so the caller has to handle the empty
    // result.
    EXPECT_EQ(parse_system_type("EBF"), std::nullopt);
    // Letter case and surrounding spaces do not matter for the brace type.
    EXPECT_EQ(parse_brace_type(" invert v "), BraceType::InvertV);
    EXPECT_EQ(parse_brace_type("MODIFY BRACE"), BraceType::ModifyBrace);
    EXPECT_EQ(parse_brace_type("X"), std::nullopt);
    EXPECT_EQ(parse_modify_role(""), ModifyRole::None);
    EXPECT_EQ(parse_modify_role("upper"), ModifyRole::Upper);
    EXPECT_EQ(parse_input_type("Box-HSS"), InputType::BoxHSS);
    EXPECT_EQ(parse_angle_leg("Shorter Leg - Flat Truss"), AngleLeg::ShorterLeg);
    EXPECT_EQ(parse_axis("Y-Axis"), Axis::Y);
    EXPECT_EQ(parse_length_mode("Manual"), LengthMode::Manual);
    EXPECT_EQ(parse_load_combination_mode("With Vertical Component"), LoadCombinationMode::WithVertical);
    EXPECT_EQ(parse_system_type_mode("Different Systems"), SystemTypeMode::Different);
    EXPECT_EQ(parse_qu_type("Indirect"), QuType::Indirect);
    // Section type: the three texts exactly; "1.2" and others take 1.15.
    EXPECT_EQ(parse_section_type_ry("1.15"), 1.15);
    EXPECT_EQ(parse_section_type_ry("1.20"), 1.20);
    EXPECT_EQ(parse_section_type_ry("1.25"), 1.25);
    // The text is matched, not its numeric value: "1.2" equals 1.20 as a number but still ends up
    // as 1.15.
    EXPECT_EQ(parse_section_type_ry("1.2"), 1.15);
    EXPECT_EQ(warning_code(WarningKind::modify_pair_formed), "modify_pair_formed");
}
