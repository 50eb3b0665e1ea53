/*
 * These tests fix the behaviour of the value object bases: storing an order, comparing, raising a
 * time event and creating instances through factories. Small local structs stand in for real value
 * objects, each chosen to reach one path. The setters answer the object they were called on, so
 * several checks compare addresses to rule out a copy. The cell family shows how a factory decides
 * between reusing the object it is offered and making a new one.
 */
#include "framework/Framework.h"
#include "framework/values/TimeEnabledValueObject.h"
#include "framework/values/ValueObject.h"

#include <gtest/gtest.h>
#include <type_traits>
#include <typeinfo>
#include <vector>

using namespace Common::Model::VO;

namespace value_object_tests {

struct Row : ValueObject {};

// The marker is a member the base lacks, so reading it from the setter's result proves that the
// result has the concrete type.
struct ViewportEntry : ValueObjectOf<ViewportEntry> {
    int marker = 7;
};

// Claims the typed order setter of a class it is not.
struct Impostor : ValueObjectOf<ViewportEntry> {};

struct Notification : TimeEnabledValueObject {};

// A cell family: a concrete cell, one derived from it, and an unrelated one.
struct LapCell : ValueObjectOf<LapCell> {};
// The second template argument names the parent, so a FastLapCell is also a LapCell and LapCell's
// factory may hand it back.
struct FastLapCell : ValueObjectOf<FastLapCell, LapCell> {};
struct GapCell : ValueObjectOf<GapCell> {};

} // namespace value_object_tests

using namespace value_object_tests;

TEST(ValueObjectTests, SetOrderStoresWithoutEventAndAnswersTheObject) {
    Row row;
    EXPECT_FLOAT_EQ(row.Order(), 0.0f);
    EXPECT_EQ(&row.SetOrder(3.0f), &row);
    EXPECT_EQ(&row.SetOrder(3.0f), &row);
    EXPECT_FLOAT_EQ(row.Order(), 3.0f);
    // Without an Equals of its own a Row is equal to itself alone, so even a fresh Row does not
    // match.
    EXPECT_FALSE(row.Equals(Row{}));
    EXPECT_TRUE(row.Equals(row));
    EXPECT_EQ(row.ToString(), "value_object_tests.Row");
}

TEST(ValueObjectTests, TypedSetOrderAnswersConcreteClassOrFailsAfterStoring) {
    ViewportEntry entry;
    EXPECT_EQ(entry.SetOrder(2.0f).marker, 7);
    EXPECT_FLOAT_EQ(entry.Order(), 2.0f);

    Impostor impostor;
    // The order is stored before the cast to ViewportEntry fails, so the caller gets an exception
    // and still finds 5 in the object.
    EXPECT_THROW(impostor.SetOrder(5.0f), std::bad_cast);
    EXPECT_FLOAT_EQ(impostor.Order(), 5.0f);
}

TEST(ValueObjectTests, SetTimeRaisesOnlyForAnotherTickCount) {
    Notification note;
    std::vector<engine::DateTime> seen;
    note.OnTimeChanged.AddListener([&](engine::DateTime t) { seen.push_back(t); });

    auto utc = engine::DateTime::FromTicks(638'000'000'000'000'000, engine::DateTimeKind::Utc);
    // Same ticks but another kind: the comparison looks at ticks alone, so the second SetTime
    // raises nothing and one entry is seen.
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

TEST(ValueObjectTests, FactoriesReuseAHeldObjectOfTheirClassAndMakeOneOtherwise) {
    // Held as base pointers, so the factory has to find out the real class at run time.
    const std::shared_ptr<ValueObject> lap = LapCell::InstanceOf(), fast = FastLapCell::InstanceOf(),
                                       gap = GapCell::InstanceOf();
    struct Case {
        const char* held;
        std::shared_ptr<ValueObject> existing;
        std::shared_ptr<ValueObject> lapAnswer; // none: a new LapCell
    } cases[] = {
        {"nothing", nullptr, nullptr},
        {"the same class", lap, lap},
        {"a class derived from it", fast, fast},
        {"another class", gap, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.held);
        const std::shared_ptr<LapCell> answer = LapCell::GetInstance(c.existing);
        ASSERT_NE(answer, nullptr);
        // A null lapAnswer means a fresh object is due. With gap held, the answer must be neither
        // lap nor fast, and its type must be exactly LapCell, not a derived class.
        if (c.lapAnswer)
            EXPECT_EQ(answer, c.lapAnswer);
        else
            EXPECT_TRUE(answer != lap && answer != fast && typeid(*answer) == typeid(LapCell));
    }
    // The derived class's factories hide its base's: they answer the derived class.
    static_assert(std::is_same_v<decltype(FastLapCell::InstanceOf()), std::shared_ptr<FastLapCell>>);
    EXPECT_EQ(typeid(*FastLapCell::GetInstance()), typeid(FastLapCell));
    EXPECT_NE(FastLapCell::InstanceOf(lap), lap) << "a base object is no derived one";
    // The static cast is valid because fast was made by FastLapCell's own factory.
    const std::shared_ptr<FastLapCell> typed = std::static_pointer_cast<FastLapCell>(fast);
    EXPECT_EQ(FastLapCell::InstanceOf(typed), typed);
    EXPECT_NE(LapCell::InstanceOf(nullptr), nullptr);
}
