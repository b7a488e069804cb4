// The precision correction: worked examples, the range verdict, the reactance, and the
// partial result that a failure leaves for the window to apply.
#include "precision_correction.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace yagiboom {
namespace {

PrecisionInputs inputs(std::string_view f, std::string_view boom, std::string_view element,
                       const std::vector<std::string_view>& lengths = {}) {
    PrecisionInputs in{f, boom, element, {}};
    in.lengths.fill("0");
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        in.lengths[i] = lengths[i];
    }
    return in;
}

TEST(PrecisionCorrectionTest, WindowDefaults) {
    const PrecisionResult r = precision_correction(inputs("1296.2", "16.2", "3.18"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.constant, 0.647);
    EXPECT_EQ(r.lengths_written, element_count);
    for (const std::string& text : r.lengths) {
        EXPECT_EQ(text, "0");
    }
    EXPECT_TRUE(r.range_reached);
    EXPECT_FALSE(r.out_of_range);
    EXPECT_TRUE(r.reactance_reached);
    EXPECT_EQ(r.reactance, "-2.205792");
}

struct ElementCase {
    std::string name;
    std::string f, boom, element, length, corrected;
    double constant;
    bool out_of_range;
};

class ElementTest : public testing::TestWithParam<ElementCase> {};

TEST_P(ElementTest, CorrectsTheLengthAndJudgesTheRange) {
    const ElementCase& c = GetParam();
    const PrecisionResult r = precision_correction(inputs(c.f, c.boom, c.element, {c.length}));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lengths[0], c.corrected);
    EXPECT_EQ(r.constant, c.constant);
    EXPECT_EQ(r.out_of_range, c.out_of_range);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, ElementTest,
    testing::Values(
        ElementCase{"Defaults100", "1296.2", "16.2", "3.18", "100", "110.79", 0.647, false},
        ElementCase{"Defaults105_5", "1296.2", "16.2", "3.18", "105.5", "116.883", 0.647, false},
        ElementCase{"Defaults350", "1296.2", "16.2", "3.18", "350", "387.765", 0.647, false},
        ElementCase{"RatioOnThresholdNoCellNoFlag", "432", "20", "3", "300", "300", 0, false},
        ElementCase{"TwoMetresThinBoom", "144", "25", "6", "1000", "1010.007", 0.35, false},
        ElementCase{"ThinElementFlagged", "1296.2", "16.2", "0.5", "100", "100", 0, true},
        ElementCase{"ThickBoomFlaggedButCorrected", "1296.2", "25", "4", "100", "117.501", 0.68,
                    true},
        ElementCase{"ThickElementFlaggedButCorrected", "1296.2", "16.2", "6", "100", "109.923",
                    0.595, true},
        ElementCase{"NegativeLengthCorrectedAlike", "1296.2", "16.2", "3.18", "-100", "-110.79",
                    0.647, false},
        ElementCase{"BoomJustBelowTheEdgeNotFlagged", "1296.2", "19", "4", "100", "113.359", 0.683,
                    false}),
    [](const testing::TestParamInfo<ElementCase>& info) { return info.param.name; });

TEST(PrecisionCorrectionTest, ReactanceUsesTheDiametersOnly) {
    const PrecisionResult r = precision_correction(inputs("432", "20", "3"));
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.reactance, "-1.7982");
    EXPECT_EQ(precision_correction(inputs("1", "20", "3")).reactance, r.reactance);
}

TEST(PrecisionCorrectionTest, FailureInARowKeepsTheRowsBefore) {
    const PrecisionResult r = precision_correction(
        inputs("1296.2", "16.2", "3.18", {"100", "105.5", "350", "1", "abc", "7"}));
    EXPECT_EQ(r.status, Status::type_mismatch);
    EXPECT_EQ(r.cause, Input::element_length);
    EXPECT_EQ(r.element, 4);
    EXPECT_EQ(r.lengths_written, 4);
    EXPECT_EQ(r.lengths[0], "110.79");
    EXPECT_EQ(r.lengths[2], "387.765");
    EXPECT_FALSE(r.range_reached);
    EXPECT_FALSE(r.reactance_reached);
}

TEST(PrecisionCorrectionTest, EmptyLastRowFailsAfterThirteenRows) {
    PrecisionInputs in = inputs("1296.2", "16.2", "3.18");
    in.lengths[13] = "";
    const PrecisionResult r = precision_correction(in);
    EXPECT_EQ(r.status, Status::type_mismatch);
    EXPECT_EQ(r.element, 13);
    EXPECT_EQ(r.lengths_written, 13);
}

TEST(PrecisionCorrectionTest, RatioFailureWritesNothing) {
    const PrecisionResult r = precision_correction(inputs("0", "16.2", "3.18", {"100"}));
    EXPECT_EQ(r.status, Status::division_by_zero);
    EXPECT_EQ(r.cause, Input::frequency);
    EXPECT_EQ(r.lengths_written, 0);
    EXPECT_FALSE(r.range_reached);
    EXPECT_FALSE(r.reactance_reached);
}

TEST(PrecisionCorrectionTest, OverflowingRowAndReactanceAreFailures) {
    const PrecisionResult row =
        precision_correction(inputs("1296.2", "16.2", "3.18", {"100", "1.7E308"}));
    EXPECT_EQ(row.status, Status::overflow);
    EXPECT_EQ(row.element, 1);
    EXPECT_EQ(row.lengths_written, 1);

    // Absurd diameters: every row and the range verdict are produced, then the
    // reactance leaves the double range.
    const PrecisionResult reactance = precision_correction(inputs("1E-300", "1.7E308", "-1.7E308"));
    EXPECT_EQ(reactance.status, Status::overflow);
    EXPECT_EQ(reactance.lengths_written, element_count);
    EXPECT_TRUE(reactance.range_reached);
    EXPECT_TRUE(reactance.out_of_range);
    EXPECT_FALSE(reactance.reactance_reached);
}

TEST(PrecisionCorrectionTest, CommaLocale) {
    const NumberFormat comma{",", "."};
    const PrecisionResult r =
        precision_correction(inputs("1296,2", "16,2", "3,18", {"105,5"}), comma);
    ASSERT_TRUE(r.ok());
    EXPECT_EQ(r.lengths[0], "116,883");
    EXPECT_EQ(r.reactance, "-2,205792");
}

} // namespace
} // namespace yagiboom
