#include "framework/values/TimeEnabledValueObject.h"
#include "framework/values/ValueObject.h"

#include <gtest/gtest.h>
#include <typeinfo>
#include <vector>

using namespace Quillory::Common::Model::VO;

namespace value_object_tests {

struct Row : ValueObject {};

struct ViewportEntry : ValueObjectOf<ViewportEntry> {
    int marker = 7;
};

// Claims the typed order setter of a class it is not.
struct Impostor : ValueObjectOf<ViewportEntry> {};

struct Notification : TimeEnabledValueObject {};

} // namespace value_object_tests

using namespace value_object_tests;

TEST(ValueObjectTests, SetOrderStoresWithoutEventAndAnswersTheObject) {
    Row row;
    EXPECT_FLOAT_EQ(row.Order(), 0.0f);
    EXPECT_EQ(&row.SetOrder(3.0f), &row);
    EXPECT_EQ(&row.SetOrder(3.0f), &row);
    EXPECT_FLOAT_EQ(row.Order(), 3.0f);
    EXPECT_FALSE(row.Equals(Row{}));
    EXPECT_TRUE(row.Equals(row));
    EXPECT_EQ(row.ToString(), "value_object_tests.Row");
}

TEST(ValueObjectTests, TypedSetOrderAnswersConcreteClassOrFailsAfterStoring) {
    ViewportEntry entry;
    EXPECT_EQ(entry.SetOrder(2.0f).marker, 7);
    EXPECT_FLOAT_EQ(entry.Order(), 2.0f);

    Impostor impostor;
    EXPECT_THROW(impostor.SetOrder(5.0f), std::bad_cast);
    EXPECT_FLOAT_EQ(impostor.Order(), 5.0f);
}

TEST(ValueObjectTests, SetTimeRaisesOnlyForAnotherTickCount) {
    Notification note;
    std::vector<engine::DateTime> seen;
    note.OnTimeChanged.AddListener([&](engine::DateTime t) { seen.push_back(t); });

    auto utc = engine::DateTime::FromTicks(638'000'000'000'000'000, engine::DateTimeKind::Utc);
    auto sameTicksLocal = engine::DateTime::FromTicks(utc.Ticks(), engine::DateTimeKind::Local);
    note.SetTime(utc);
    note.SetTime(sameTicksLocal);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].Ticks(), utc.Ticks());

    // The property setter is silent.
    note.Time(engine::DateTime::FromTicks(5));
    EXPECT_EQ(note.Time().Ticks(), 5);
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_EQ(&note.SetTime(engine::DateTime{}), &note);
}
