// The correction constant table: its cells, the ratios that index it, and the lookup's
// strict thresholds with the last matching cell in table order.
#include "constant_table.h"

#include <gtest/gtest.h>

#include <string>

namespace yagiboom {
namespace {

TEST(ConstantTableTest, HoldsTheCellsInTableOrder) {
    ASSERT_EQ(constant_table.size(), 157u);
    EXPECT_EQ(constant_table.front().a, 0.15);
    EXPECT_EQ(constant_table.front().b, 0.01);
    EXPECT_EQ(constant_table.front().k, 0.362);
    EXPECT_EQ(constant_table.back().a, 0.3);
    EXPECT_EQ(constant_table.back().b, 0.08);
    EXPECT_EQ(constant_table.back().k, 0.63);
    for (std::size_t i = 1; i < constant_table.size(); ++i) {
        const ConstantCell& prev = constant_table[i - 1];
        const ConstantCell& cell = constant_table[i];
        EXPECT_TRUE(prev.b < cell.b || (prev.b == cell.b && prev.a < cell.a)) << "cell " << i;
    }
    // The irregular cells stay as listed: nothing smooths them.
    double k_0_08_0_125 = 0, k_0_06_0_3 = 0, sum = 0;
    for (const ConstantCell& cell : constant_table) {
        sum += cell.k;
        if (cell.b == 0.08 && cell.a == 0.125) {
            k_0_08_0_125 = cell.k;
        }
        if (cell.b == 0.06 && cell.a == 0.3) {
            k_0_06_0_3 = cell.k;
        }
    }
    EXPECT_EQ(k_0_08_0_125, 0.6);
    EXPECT_EQ(k_0_06_0_3, 0.505);
    EXPECT_NEAR(sum, 80.834, 1e-9); // catches a mistyped constant anywhere in the table
}

TEST(ConstantTableTest, RatiosOfThePrecisionDefaults) {
    const Ratios r = compute_ratios("1296.2", "16.2", "3.18");
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.wavelength, 231.28568122203362);
    EXPECT_EQ(r.boom_to_wave, 0.07004324657888374);
    EXPECT_EQ(r.element_to_boom, 0.1962962962962963);
    EXPECT_EQ(correction_constant(r.element_to_boom, r.boom_to_wave), 0.647);
}

TEST(ConstantTableTest, RatioFailuresNameTheirField) {
    const struct {
        const char *f, *boom, *element;
        Status status;
        Input cause;
    } cases[] = {
        {"abc", "16.2", "3.18", Status::type_mismatch, Input::frequency},
        {"0", "16.2", "3.18", Status::division_by_zero, Input::frequency},
        {"1296.2", "", "3.18", Status::type_mismatch, Input::boom_diameter},
        {"1296.2", "0", "3.18", Status::division_by_zero, Input::boom_diameter},
        {"1296.2", "0", "0", Status::overflow, Input::boom_diameter},
        {"1296.2", "16.2", "3.1.8", Status::type_mismatch, Input::element_diameter},
    };
    for (const auto& c : cases) {
        const Ratios r = compute_ratios(c.f, c.boom, c.element);
        EXPECT_EQ(r.status, c.status) << c.f << ' ' << c.boom << ' ' << c.element;
        EXPECT_EQ(r.cause, c.cause) << c.f << ' ' << c.boom << ' ' << c.element;
    }
}

struct LookupCase {
    std::string name;
    double r, b, k;
};

class LookupTest : public testing::TestWithParam<LookupCase> {};

TEST_P(LookupTest, GivesTheConstantOfTheLastMatchingCell) {
    const LookupCase& c = GetParam();
    EXPECT_EQ(correction_constant(c.r, c.b), c.k);
}

INSTANTIATE_TEST_SUITE_P(
    Lookups, LookupTest,
    testing::Values(LookupCase{"RatioOnThresholdDoesNotPass", 3.0 / 20.0, 0.0288, 0},
                    LookupCase{"ColumnThresholdNotPassed", 0.2, 0.2, 0.684},
                    LookupCase{"NextColumn", 0.21, 0.2, 0.683},
                    LookupCase{"NineColumnRow", 0.12, 0.052, 0.565},
                    LookupCase{"NoCellBelowSevenColumnRows", 0.12, 0.03, 0},
                    LookupCase{"ThinElementRow007", 0.06, 0.072, 0.55},
                    LookupCase{"ThinElementRow0075", 0.06, 0.076, 0.562},
                    LookupCase{"ThinElementRow008", 0.06, 0.081, 0.574},
                    LookupCase{"ThickElementUsesLastColumn", 0.5, 0.052, 0.515},
                    LookupCase{"ThinBoomNoCell", 0.2, 0.01, 0},
                    LookupCase{"FirstCell", 0.16, 0.011, 0.362},
                    LookupCase{"NegativeRatios", -0.2, -0.05, 0}),
    [](const testing::TestParamInfo<LookupCase>& info) { return info.param.name; });

} // namespace
} // namespace yagiboom
