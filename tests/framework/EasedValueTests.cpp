/*
 * Exercises a value that eases a current number towards a target. Setting a value raises the
 * target event at once, but the current number moves only when Interpolate is called, unless there
 * was no number to start from, in which case it snaps. The fixture records both events in order,
 * on a fresh value for each test.
 */
#include "framework/Framework.h"
#include "framework/values/LerpValue.h"

#include <cmath>
#include <gtest/gtest.h>
#include <vector>

using Common::Model::LerpValue;

namespace {

struct EasedValueTests : ::testing::Test {
    void SetUp() override {
        value->OnCurrentValueChanged.AddListener([this](float v) { current.push_back(v); });
        value->OnTargetValueChanged.AddListener([this](float v) { target.push_back(v); });
    }
    std::shared_ptr<LerpValue> value = LerpValue::InstanceOf();
    std::vector<float> current, target;
};

} // namespace

TEST_F(EasedValueTests, FirstValueSnapsThenCurrentHalvesTheGap) {
    EXPECT_TRUE(std::isnan(value->Value()));
    EXPECT_FLOAT_EQ(value->Interpolation(), 0.5f);

    value->SetValue(10.0f);
    EXPECT_EQ(target, std::vector<float>{10.0f});
    EXPECT_EQ(current, std::vector<float>{10.0f});
    EXPECT_FLOAT_EQ(value->Value(), 10.0f);

    value->SetValue(20.0f);
    EXPECT_EQ(target, (std::vector<float>{10.0f, 20.0f}));
    EXPECT_EQ(current.size(), 1u);
    EXPECT_FLOAT_EQ(value->Value(), 10.0f);

    // Each step covers half of the remaining gap: from 10 towards 20 gives 15, then half of the
    // remaining 5 gives 17.5.
    value->Interpolate(0.5f).Interpolate(0.5f);
    EXPECT_EQ(current, (std::vector<float>{10.0f, 15.0f, 17.5f}));
}

TEST_F(EasedValueTests, InterpolateClampsItsFactor) {
    value->SetValue(10.0f).SetValue(20.0f);
    current.clear();
    // The factor is limited to 0 here, so the current number stays at 10 and no event is raised.
    // The factor of 2 below is limited to 1 and lands on 20 instead of overshooting to 30.
    value->Interpolate(-1.0f);
    EXPECT_TRUE(current.empty());
    value->Interpolate(2.0f);
    EXPECT_FLOAT_EQ(value->CurrentValue(), 20.0f);
    EXPECT_EQ(current.size(), 1u);
}

TEST_F(EasedValueTests, WithoutNumbersEveryStepRaisesNaN) {
    // Current and target are both still NaN. Unlike a step that leaves a real number unchanged,
    // these steps each raise the event.
    value->Interpolate(0.5f).Interpolate(0.5f);
    ASSERT_EQ(current.size(), 2u);
    EXPECT_TRUE(std::isnan(current[0]) && std::isnan(current[1]));
}

TEST_F(EasedValueTests, NaNTargetMakesTheNextValueSnap) {
    value->SetValue(10.0f);
    // The target takes NaN and raises its event, while the current number stays at 10. The
    // following 30 then applies to both without Interpolate.
    value->SetValue(std::nanf(""));
    EXPECT_EQ(target.size(), 2u);
    EXPECT_FLOAT_EQ(value->Value(), 10.0f);
    value->SetValue(30.0f);
    EXPECT_FLOAT_EQ(value->CurrentValue(), 30.0f);
    EXPECT_FLOAT_EQ(value->TargetValue(), 30.0f);

    // The factor is kept for the owner and changes nothing by itself.
    value->SetInterpolation(0.25f);
    EXPECT_FLOAT_EQ(value->Interpolation(), 0.25f);
}
