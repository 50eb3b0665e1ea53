/*
 * Exercises the ordered Dictionary, the WrappedDictionary that holds derived objects behind base
 * pointers, and the compile-time traits that tell container kinds apart. The dictionary tests
 * change one map step by step, so each expectation depends on the calls before it.
 */
#include "feed/library/Containers.h"

#include <gtest/gtest.h>
#include <memory>
#include <typeinfo>

using namespace StreamLibrary;

namespace {

struct BaseValue {
    // The virtual destructor makes the type polymorphic, which dynamic_cast from BaseValue needs.
    virtual ~BaseValue() = default;
};
struct DerivedValue : BaseValue {
    int extra = 5;
};

} // namespace

TEST(Containers, DictionaryKeepsInsertionOrderThroughReplaceAndRemove) {
    Dictionary<int> map;
    map.Set("b", 1);
    map["a"] = 2;
    map.Set("c", 3);
    map.Set("b", 4); // replaced in place
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(map.Remove("a"));
    EXPECT_FALSE(map.Remove("a"));
    EXPECT_EQ(map.Keys(), (std::vector<std::string>{"b", "c"}));
    EXPECT_EQ(*map.Find("b"), 4);
    EXPECT_EQ(map.Find("zz"), nullptr);
    EXPECT_EQ(map["d"], 0); // inserts a default
    EXPECT_EQ(map.size(), 3u);
    // The map holds b=4, c=3 and d=0 here, so c and d go and the count is 2.
    EXPECT_EQ(map.RemoveIf([](const auto& entry) { return entry.second < 4; }), 2u);
    EXPECT_EQ(map.Keys(), std::vector<std::string>{"b"});
}

TEST(Containers, WrappedDictionaryStoresOnlyTheDerivedClass) {
    WrappedDictionary<BaseValue, DerivedValue> map;
    Dictionary<std::shared_ptr<BaseValue>>& view = map;
    // Indexing a missing key has to create a DerivedValue, not a null pointer or a BaseValue, as
    // the cast through the base view shows.
    map["1"];
    map.Set("2", std::make_shared<DerivedValue>());
    EXPECT_EQ(view.size(), 2u);
    EXPECT_NE(dynamic_cast<DerivedValue*>(view.Find("1")->get()), nullptr);
    EXPECT_EQ(map.FindDerived("2")->extra, 5);
    EXPECT_THROW(map.Set("3", std::make_shared<BaseValue>()), std::bad_cast);
    // The refused value must leave no entry behind, so the class check has to come before the
    // insertion.
    EXPECT_FALSE(map.Contains("3"));
}

TEST(Containers, TraitsTellTheKindsApart) {
    // A topic that derives from Dictionary has to be recognised as one, so the traits can't match
    // the exact template alone.
    struct MapTopic : Dictionary<std::string> {};
    static_assert(IsDictionary<MapTopic> && IsDictionary<WrappedDictionary<BaseValue, DerivedValue>>);
    static_assert(std::is_same_v<DictionaryValue<MapTopic>, std::string>);
    static_assert(IsWrappedDictionary<WrappedDictionary<BaseValue, DerivedValue>> &&
                  !IsWrappedDictionary<MapTopic>);
    static_assert(std::is_same_v<WrappedDerived<WrappedDictionary<BaseValue, DerivedValue>>, DerivedValue>);
    static_assert(IsArray<Array<int>> && !IsArray<std::vector<int>>);
    static_assert(IsList<std::vector<int>> && !IsList<Array<int>>);
    static_assert(IsOptional<std::optional<int>> && IsSharedPtr<std::shared_ptr<int>>);
    static_assert(!IsDescribedClass<BaseValue>);
    Array<int> array(3);
    array.Resize(5);
    EXPECT_EQ(array.size(), 5u);
}
