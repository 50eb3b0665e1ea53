/*
 * Checks when a value holder announces a change, and how a mirror follows one element of a list
 * that is itself kept in a holder. A holder stores the new value and raises OnValueChanged only if
 * it differs from the old one, with the meaning of "differs" depending on the type: content for
 * text, identity for objects unless their class defines equality, and a special rule for NaN. The
 * mirror listens to the list holder, reads its index again whenever the list is replaced, and
 * raises under the same rule.
 */
#include "ValueObjectTestTypes.h"
#include "framework/Framework.h"
#include "framework/values/ArrayBindableObject.h"
#include "framework/values/BindableObject.h"
#include "framework/values/TimeEnabledValueObject.h"
#include "framework/values/ValueObject.h"

#include <cmath>
#include <gtest/gtest.h>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Common::Model::VO;

namespace {

constexpr float NaN = std::numeric_limits<float>::quiet_NaN();

// Records every value a holder announces.
template <class T> struct Recorder {
    // The listener keeps a pointer to this recorder and is not removed, so the recorder must stay
    // where it was built and the holder must not raise once it is gone.
    explicit Recorder(BindableObject<T>& holder) {
        holder.OnValueChanged.AddListener([this](const T& v) { seen.push_back(v); });
    }
    std::vector<T> seen;
};

using Cell = value_object_test_types::PlainVO;
using TyreCell = value_object_test_types::NamedVO;

enum class WindDirection { North = 0, East = 1 };

} // namespace

struct FloatChangeCase {
    float held;
    float next;
    bool raises;
};

// A plain == says that NaN differs from itself, which would raise on each repeated NaN; here NaN
// to NaN is no change. There is no tolerance either: 1.5 to 1.50001 raises.
TEST(BindableObjectTests, FloatChangeRulesTreatNaNAsNaNAndSignedZerosAsEqual) {
    const FloatChangeCase cases[] = {
        {0.0f, 0.0f, false}, {0.0f, -0.0f, false}, {-0.0f, 0.0f, false}, {NaN, NaN, false},
        {0.0f, NaN, true},   {NaN, 0.0f, true},    {1.5f, 1.5f, false},  {1.5f, 1.50001f, true},
    };
    for (const auto& c : cases) {
        auto holder = BindableObject<float>::InstanceOf(c.held);
        Recorder<float> recorder(*holder);
        holder->SetValue(c.next);
        EXPECT_EQ(recorder.seen.size(), c.raises ? 1u : 0u) << c.held << " -> " << c.next;
    }
}

TEST(BindableObjectTests, PlainValuesChangeOnlyOnDifferentValue) {
    // Without an argument the holder starts at false, and false still counts as having a value.
    // Setting false again is therefore silent, and only the step to true is recorded.
    auto flag = BindableObject<bool>::InstanceOf();
    Recorder<bool> flags(*flag);
    EXPECT_FALSE(flag->Value());
    EXPECT_TRUE(flag->HasValue());
    flag->SetValue(false);
    flag->SetValue(true);
    flag->SetValue(true);
    EXPECT_EQ(flags.seen, std::vector<bool>{true});
    EXPECT_TRUE(flag->HasValue());

    auto count = BindableObject<std::int32_t>::InstanceOf(4);
    Recorder<std::int32_t> counts(*count);
    // SetValue hands back the holder, so calls can be chained. 4 equals the start value, the first
    // 5 raises and the second does not.
    count->SetValue(4).SetValue(5).SetValue(5);
    EXPECT_EQ(counts.seen, std::vector<std::int32_t>{5});

    // The default is the enumerator with value 0, North, so setting North first raises nothing.
    auto wind = BindableObject<WindDirection>::InstanceOf();
    Recorder<WindDirection> winds(*wind);
    wind->SetValue(WindDirection::North);
    wind->SetValue(WindDirection::East);
    EXPECT_EQ(winds.seen, std::vector<WindDirection>{WindDirection::East});
}

TEST(BindableObjectTests, TextComparesByContentAndEmptyIsNone) {
    auto text = BindableObject<std::string>::InstanceOf(std::string("VER"));
    Recorder<std::string> texts(*text);
    // Built from two pieces so that it is a separate string with the same characters.
    std::string sameCharacters = "VE";
    sameCharacters += "R";
    text->SetValue(sameCharacters);
    EXPECT_TRUE(texts.seen.empty());
    // Emptying the text is a change and is announced as "", yet afterwards HasValue is false,
    // unlike a false flag.
    text->SetValue("");
    EXPECT_EQ(texts.seen, std::vector<std::string>{""});
    EXPECT_FALSE(text->HasValue());
}

// The two plain cells are built alike but are different objects, so going from a to b raises.
// Setting a again, or null twice, does not, which leaves two raises: b and null.
TEST(BindableObjectTests, ObjectsCompareByIdentityUnlessTheirClassDefinesEquality) {
    auto a = std::make_shared<Cell>();
    auto b = std::make_shared<Cell>();
    auto holder = BindableObject<std::shared_ptr<ValueObject>>::InstanceOf(a);
    Recorder<std::shared_ptr<ValueObject>> seen(*holder);
    holder->SetValue(a);
    EXPECT_TRUE(seen.seen.empty());
    holder->SetValue(b);
    holder->SetValue(nullptr);
    holder->SetValue(nullptr);
    ASSERT_EQ(seen.seen.size(), 2u);
    EXPECT_EQ(seen.seen[0], b);
    EXPECT_EQ(seen.seen[1], nullptr);
    EXPECT_FALSE(holder->HasValue());

    // The named type defines equality by name, so a new "SOFT" object is taken as the same value
    // and only "HARD" raises.
    auto soft = BindableObject<std::shared_ptr<ValueObject>>::InstanceOf(std::make_shared<TyreCell>("SOFT"));
    Recorder<std::shared_ptr<ValueObject>> tyres(*soft);
    soft->SetValue(std::make_shared<TyreCell>("SOFT"));
    EXPECT_TRUE(tyres.seen.empty());
    soft->SetValue(std::make_shared<TyreCell>("HARD"));
    EXPECT_EQ(tyres.seen.size(), 1u);
}

// The value is stored before the listeners run, and nothing is rolled back if one throws. The
// exception leaves SetValue, the third listener is not reached, and the holder keeps 3.
TEST(BindableObjectTests, ListenersSeeStoredValueAndAFailureStopsTheRaise) {
    auto holder = BindableObject<std::int32_t>::InstanceOf();
    std::vector<std::string> calls;
    holder->OnValueChanged.AddListener([&](std::int32_t v) {
        calls.push_back("first " + std::to_string(v) + " holder " + std::to_string(holder->Value()));
    });
    holder->OnValueChanged.AddListener([&](std::int32_t) { throw std::runtime_error("listener failed"); });
    holder->OnValueChanged.AddListener([&](std::int32_t) { calls.push_back("never"); });
    EXPECT_THROW(holder->SetValue(3), std::runtime_error);
    EXPECT_EQ(calls, std::vector<std::string>{"first 3 holder 3"});
    EXPECT_EQ(holder->Value(), 3);
}

// The untyped holder knows nothing of the content behind its pointer, so a second int that is also
// 1 counts as a change. The three sets give two raises.
TEST(BindableObjectTests, NonGenericHolderComparesByIdentity) {
    auto holder = BindableObject<>::InstanceOf();
    int changes = 0;
    holder->OnValueChanged.AddListener([&](const std::shared_ptr<void>&) { ++changes; });
    auto thing = std::make_shared<int>(1);
    holder->SetValue(thing);
    holder->SetValue(thing);
    holder->SetValue(std::make_shared<int>(1));
    EXPECT_EQ(changes, 2);
}

namespace {

using Segment = value_object_test_types::PlainVO;

using Mirror = ArrayBindableObject<std::shared_ptr<ValueObject>>;

struct ArrayFixture : ::testing::Test {
    std::shared_ptr<ValueObject> values[3] = {std::make_shared<Segment>(), std::make_shared<Segment>(),
                                              std::make_shared<Segment>()};
    std::shared_ptr<Mirror::ListHolder> list = Mirror::ListHolder::InstanceOf();

    // Each item gets a new element holder, so two lists never share holders even when they share
    // values. A mirror must therefore compare the values inside.
    std::shared_ptr<Mirror::List> ListOf(std::initializer_list<std::shared_ptr<ValueObject>> items) {
        auto made = std::make_shared<Mirror::List>();
        for (const auto& item : items)
            made->push_back(Mirror::ElementHolder::InstanceOf(item));
        return made;
    }
};

using ArrayBindableObjectTests = ArrayFixture;

} // namespace

// A negative index has the list size added: with three elements -1 becomes 2 and -3 becomes 0,
// while -4 becomes -1 and is outside. An index outside the list, or a holder without a list, gives
// null and does not throw.
TEST_F(ArrayBindableObjectTests, IndexCountsFromTheEndAndOutsideIsNone) {
    list->SetValue(ListOf({values[0], values[1], values[2]}));
    struct {
        int index;
        std::shared_ptr<ValueObject> expected;
    } cases[] = {{0, values[0]},  {2, values[2]}, {-1, values[2]},
                 {-3, values[0]}, {3, nullptr},   {-4, nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(Mirror(list, c.index).Value(), c.expected) << c.index;

    auto noList = Mirror::ListHolder::InstanceOf();
    EXPECT_EQ(Mirror(noList, 0).Value(), nullptr);
}

TEST_F(ArrayBindableObjectTests, FollowsOnlyReplacementsOfTheWholeList) {
    list->SetValue(ListOf({values[0], values[1]}));
    // With two elements, index -1 means the last one, so the mirror starts at values[1].
    Mirror mirror(list, -1);
    Recorder<std::shared_ptr<ValueObject>> seen(mirror);

    // A change inside an element holder is not followed.
    (*list->Value())[1]->SetValue(values[2]);
    EXPECT_EQ(mirror.Value(), values[1]);

    // A new list is read again; a raise only when the mirrored value differs.
    list->SetValue(ListOf({values[2], values[1]}));
    EXPECT_TRUE(seen.seen.empty());
    list->SetValue(ListOf({values[1], values[0]}));
    list->SetValue(nullptr);
    ASSERT_EQ(seen.seen.size(), 2u);
    EXPECT_EQ(seen.seen[0], values[0]);
    EXPECT_EQ(seen.seen[1], nullptr);
}

// The mirror adds itself to the list holder when built and must take itself off when destroyed.
// Otherwise the last SetValue here would call into an object that no longer exists.
TEST_F(ArrayBindableObjectTests, DestroyedMirrorStopsListening) {
    {
        Mirror mirror(list, 0);
        EXPECT_EQ(list->OnValueChanged.Count(), 1u);
    }
    EXPECT_EQ(list->OnValueChanged.Count(), 0u);
    list->SetValue(ListOf({values[0]}));
}
