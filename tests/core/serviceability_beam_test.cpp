#include "core/serviceability/beam_deflection.h"

#include "core/common/numbers.h"
#include "core/common/rule_error.h"

#include <gtest/gtest.h>

using namespace kelvaron::serviceability;
using kelvaron::format_fixed;
using kelvaron::RuleError;

namespace {

// The windows' defaults: E 200000, I 1e8, L 5000, P 10000, q 1, D 5000.
BeamServiceInput defaults(Support s, LoadType l, Usage u = Usage::ResidentialOffice)
{
    return {s, l, u, 200000, 1e8, 5000, 10000, 1, 5000};
}

}  // namespace

TEST(BeamServiceability, EveryCaseOfSupportAndLoad)
{
    struct Case {
        BeamServiceInput in;
        const char *dmax, *dmax_allow, *dis, *dis_allow, *f;
        DeflectionStatus smax, sis;
        FrequencyStatus sf;
    };
    using D = DeflectionStatus;
    using F = FrequencyStatus;
    // E·I = 2e13, L³ = 1.25e11, L⁴ = 6.25e14.
    const Case cases[] = {
        // Simply supported point: 10000·1.25e11/(48·2e13) = 1.302; 7500·... =
        // 0.977; L/360 = 13.89, L/240 = 20.83; f = 0.18·√(9810/0.9766) = 18.04.
        {defaults(Support::SimplySupported, LoadType::Point), "1.30", "13.89", "0.98", "20.83", "18.04", D::Satisfactory,
         D::Satisfactory, F::Satisfactory},
        // Fixed point: /192: 0.326 and 0.244; f = 0.18·√(9810/0.2441) = 36.08.
        {defaults(Support::FixedEnds, LoadType::Point), "0.33", "13.89", "0.24", "20.83", "36.08", D::Satisfactory,
         D::Satisfactory, F::Satisfactory},
        // Cantilever point: /3: 20.83 against L/180 = 27.78, δis = 7500·1.25e11
        // /6e13 = 15.625 (shown "15.62") against L/120 = 41.67; f = 0.18·√(627.84)
        // = 4.51 < 5.
        {defaults(Support::Cantilever, LoadType::Point), "20.83", "27.78", "15.62", "41.67", "4.51", D::Satisfactory,
         D::Satisfactory, F::BelowMinimum},
        // Simply supported distributed, the dead-load text 5000 read as N/mm:
        // 5·1·6.25e14/(384·2e13) = 0.407; 5000.25·0.4069 = 2034.61 > 20.83;
        // f = 0.18·√(9810/2034.61) = 0.40.
        {defaults(Support::SimplySupported, LoadType::Distributed), "0.41", "13.89", "2034.61", "20.83", "0.40",
         D::Satisfactory, D::Exceeds, F::BelowMinimum},
        // Fixed distributed: /384: 0.0814 and 406.92; f = 0.18·√(9810/406.92) = 0.88.
        {defaults(Support::FixedEnds, LoadType::Distributed), "0.08", "13.89", "406.92", "20.83", "0.88",
         D::Satisfactory, D::Exceeds, F::BelowMinimum},
        // Cantilever distributed: /8: 3.906 and 19532.23; f = 0.13.
        {defaults(Support::Cantilever, LoadType::Distributed), "3.91", "27.78", "19532.23", "41.67", "0.13",
         D::Satisfactory, D::Exceeds, F::BelowMinimum},
        // Exactly at the allowances: L 360, I 486, E 200000, P 100, D 125:
        // 100·46656000/(48·200000·486) = 1.00 = L/360; (125 + 25)/100 = 1.50 = L/240;
        // f = 0.18·√(9810/1.5) = 14.56 (14.50 at 1.5125, 14.62 at 1.4875).
        {{Support::SimplySupported, LoadType::Point, Usage::Parking, 200000, 486, 360, 100, 0, 125}, "1.00", "1.00",
         "1.50", "1.50", "14.56", D::Satisfactory, D::Satisfactory, F::Satisfactory},
        // A hair above: P 101 gives 1.01, D 126 gives (126 + 25.25)/100 = 1.5125.
        {{Support::SimplySupported, LoadType::Point, Usage::Parking, 200000, 486, 360, 101, 0, 126}, "1.01", "1.00",
         "1.51", "1.50", "14.50", D::Exceeds, D::Exceeds, F::Satisfactory},
        // Just below: P 99 gives 0.99, D 124 gives 1.4875.
        {{Support::SimplySupported, LoadType::Point, Usage::Parking, 200000, 486, 360, 99, 0, 124}, "0.99", "1.00",
         "1.49", "1.50", "14.62", D::Satisfactory, D::Satisfactory, F::Satisfactory},
        // Cantilever at L/180: 12.5·46656000/(3·200000·486) = 2.00; dead load 0
        // accepted: δis = 3.125·0.16 = 0.50 against L/120 = 3.00.
        {{Support::Cantilever, LoadType::Point, Usage::SportsWorkshop, 200000, 486, 360, 12.5, 0, 0}, "2.00", "2.00",
         "0.50", "3.00", "25.21", D::Satisfactory, D::Satisfactory, F::Satisfactory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.dmax) + " " + c.dis);
        const BeamServiceResult r = check_beam_serviceability(c.in);
        EXPECT_EQ(format_fixed(r.delta_max), c.dmax);
        EXPECT_EQ(format_fixed(r.delta_max_allow), c.dmax_allow);
        EXPECT_EQ(format_fixed(r.delta_is), c.dis);
        EXPECT_EQ(format_fixed(r.delta_is_allow), c.dis_allow);
        EXPECT_EQ(format_fixed(r.f), c.f);
        EXPECT_EQ(r.delta_max_status, c.smax);
        EXPECT_EQ(r.delta_is_status, c.sis);
        EXPECT_EQ(r.f_status, c.sf);
    }
}

TEST(BeamServiceability, MinimumFrequencyOfEveryUsageAndItsStatus)
{
    const double expected[] = {5, 4, 4, 8.5, 9.5, 4};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(minimum_frequency(usage_at(i)), expected[i]) << i;
    EXPECT_EQ(usage_at(99), Usage::Parking);
    EXPECT_EQ(support_at(2), Support::Cantilever);
    EXPECT_EQ(load_type_at(1), LoadType::Distributed);
    // Equal to the minimum is met; only strictly below is not.
    EXPECT_EQ(frequency_status(4.0, 4.0), FrequencyStatus::Satisfactory);
    EXPECT_EQ(frequency_status(3.999, 4.0), FrequencyStatus::BelowMinimum);
    EXPECT_EQ(frequency_status(4.001, 4.0), FrequencyStatus::Satisfactory);
    EXPECT_EQ(deflection_status(1.0, 1.0), DeflectionStatus::Satisfactory);
    // Usage 8.5 Hz: the defaults' 18.04 Hz meets it; the cantilever's 4.51 not.
    EXPECT_EQ(check_beam_serviceability(defaults(Support::SimplySupported, LoadType::Point, Usage::AssemblyMovable))
                  .f_status,
              FrequencyStatus::Satisfactory);
    EXPECT_EQ(check_beam_serviceability(defaults(Support::Cantilever, LoadType::Point, Usage::CommercialRetail))
                  .f_status,
              FrequencyStatus::Satisfactory);  // 4.51 >= 4
}

TEST(BeamServiceability, Refusals)
{
    struct Case {
        BeamServiceInput in;
        const char* code;
    };
    BeamServiceInput no_e = defaults(Support::SimplySupported, LoadType::Point);
    no_e.E = 0;
    BeamServiceInput no_l = no_e;
    no_l.E = 200000;
    no_l.L = -5;
    BeamServiceInput no_p = no_l;
    no_p.L = 5000;
    no_p.P = 0;
    BeamServiceInput no_q = defaults(Support::SimplySupported, LoadType::Distributed);
    no_q.q = -1;
    // D = −0.25·P: δis = 0; D below it: negative.
    BeamServiceInput zero_rel = defaults(Support::Cantilever, LoadType::Point);
    zero_rel.D = -2500;
    BeamServiceInput neg_rel = zero_rel;
    neg_rel.D = -3000;
    const Case cases[] = {
        {no_e, "section_not_positive"},
        {no_l, "section_not_positive"},
        {no_p, "point_load_not_positive"},
        {no_q, "distributed_load_not_positive"},
        {zero_rel, "relative_deflection_not_positive"},
        {neg_rel, "relative_deflection_not_positive"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        try {
            check_beam_serviceability(c.in);
            ADD_FAILURE() << "not refused";
        } catch (const RuleError& e) {
            EXPECT_EQ(e.code(), c.code);
        }
    }
    // With a point load an empty (0) distributed load is not read, and the reverse.
    BeamServiceInput point_only = defaults(Support::SimplySupported, LoadType::Point);
    point_only.q = 0;
    EXPECT_NO_THROW(check_beam_serviceability(point_only));
    // An overflow is no number to show.
    BeamServiceInput huge = defaults(Support::Cantilever, LoadType::Distributed);
    huge.L = 1e100;
    EXPECT_ANY_THROW(check_beam_serviceability(huge));
}
