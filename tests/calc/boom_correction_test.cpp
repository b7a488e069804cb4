// The boom correction: worked examples in both units and both shapes, the range limit,
// and the failures with the input they are traced to.
#include "boom_correction.h"

#include <gtest/gtest.h>

#include <string>

namespace yagiboom {
namespace {

constexpr auto in = BoomUnit::inches;
constexpr auto mm = BoomUnit::millimetres;

struct BoomCase {
    std::string name;
    BoomUnit unit;
    std::string frequency;
    std::string diameter;
    BoomShape shape;
    std::string text;
};

class BoomCorrectionTest : public testing::TestWithParam<BoomCase> {};

TEST_P(BoomCorrectionTest, GivesTheElementAdjustment) {
    const BoomCase& c = GetParam();
    const BoomResult r = boom_correction(c.unit, c.frequency, c.diameter, c.shape);
    ASSERT_TRUE(r.ok()) << status_name(r.status);
    EXPECT_EQ(r.text, c.text);
}

INSTANTIATE_TEST_SUITE_P(
    WorkedExamples, BoomCorrectionTest,
    testing::Values(
        BoomCase{"DefaultsInchesNoShape", in, "146.00", ".75", BoomShape::none, "0.08"},
        BoomCase{"DefaultsInchesRound", in, "146.00", ".75", BoomShape::round, "0.08"},
        BoomCase{"DefaultsInchesSquare", in, "146.00", ".75", BoomShape::square, "0.096"},
        BoomCase{"DefaultsMmRound", mm, "146.00", "20", BoomShape::round, "2.235"},
        BoomCase{"DefaultsMmSquare", mm, "146.00", "20", BoomShape::square, "2.682"},
        BoomCase{"LimitInchesTakesLowRange", in, "984", "0.66", BoomShape::round, "0.229"},
        BoomCase{"LimitInchesSquare", in, "984", "0.66", BoomShape::square, "0.2748"},
        BoomCase{"LimitMmTakesLowRange", mm, "300", "55", BoomShape::round, "19.058"},
        BoomCase{"LimitMmSquare", mm, "300", "55", BoomShape::square, "22.8696"},
        BoomCase{"JustAboveLimitMm", mm, "300", "55.001", BoomShape::round, "16.366"},
        BoomCase{"HalfInchAt1296", in, "1296", "0.5", BoomShape::round, "0.173"},
        BoomCase{"InchAt1296Shortens", in, "1296", "1", BoomShape::round, "-0.082"},
        BoomCase{"InchAndQuarterAt1296", in, "1296", "1.25", BoomShape::round, "-0.658"},
        BoomCase{"InchAndQuarterSquare", in, "1296", "1.25", BoomShape::square, "-0.7896"},
        BoomCase{"OneInchInMmAt1296", mm, "1296", "25.4", BoomShape::round, "-2.082"},
        BoomCase{"ZeroDiameter", mm, "146", "0", BoomShape::square, "0"}),
    [](const testing::TestParamInfo<BoomCase>& info) { return info.param.name; });

TEST(BoomCorrectionTest, ReadsAndWritesTheRegionalDecimalSeparator) {
    const NumberFormat comma{",", "."};
    EXPECT_EQ(boom_correction(in, "146,00", ",75", BoomShape::square, comma).text, "0,096");
    EXPECT_EQ(boom_correction(mm, "146,00", "20", BoomShape::square, comma).text, "2,682");
}

struct FailureCase {
    std::string name;
    BoomUnit unit;
    std::string frequency;
    std::string diameter;
    Status status;
    Input cause;
};

class BoomFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(BoomFailureTest, FailsWithTheCause) {
    const FailureCase& c = GetParam();
    const BoomResult r = boom_correction(c.unit, c.frequency, c.diameter, BoomShape::round);
    EXPECT_EQ(r.status, c.status);
    EXPECT_EQ(r.cause, c.cause);
    EXPECT_TRUE(r.text.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Failures, BoomFailureTest,
    testing::Values(
        FailureCase{"FrequencyWithUnit", in, "146 MHz", ".75", Status::type_mismatch,
                    Input::frequency},
        FailureCase{"FrequencyConvertedFirst", mm, "", "abc", Status::type_mismatch,
                    Input::frequency},
        FailureCase{"EmptyDiameter", mm, "146", "", Status::type_mismatch, Input::boom_diameter},
        FailureCase{"ZeroFrequencyBeforeBadDiameter", in, "0", "x", Status::division_by_zero,
                    Input::frequency},
        FailureCase{"ZeroFrequencyMm", mm, "0", "20", Status::division_by_zero, Input::frequency},
        FailureCase{"TinyFrequencyOverflowsWavelength", in, "1E-306", ".75", Status::overflow,
                    Input::frequency},
        FailureCase{"HugeDiameterOverflowsSquare", mm, "146", "1E200", Status::overflow,
                    Input::none},
        FailureCase{"DiameterBeyondRange", mm, "146", "1E999", Status::overflow,
                    Input::boom_diameter}),
    [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
} // namespace yagiboom
