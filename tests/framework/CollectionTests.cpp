/*
 * Checks three collections that replace their whole contents through SetSource and tell listeners
 * about it. BindableCollection first decides by identity and position whether anything changed,
 * then works out additions and deletions by equality and raises one event before the replacement
 * and one after it. BindableObjectCollection treats an unchanged or absent list differently when
 * the caller asks for the difference lists, and ValueObjectCollection compares just the array
 * pointer. In the form with output lists, a throwing listener is logged and does not reach the
 * caller.
 */
#include "UtilsLogCapture.h"
#include "ValueObjectTestTypes.h"
#include "framework/Framework.h"
#include "framework/collections/BindableCollection.h"
#include "framework/collections/BindableObjectCollection.h"
#include "framework/collections/ValueObjectCollection.h"
#include "framework/values/BindableObject.h"
#include "framework/values/ValueObject.h"

#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using namespace Common::Model::Collections;
using namespace Common::Model::VO;

namespace collection_tests {

using Column = value_object_test_types::PlainVO;
// Equal by name: additions and deletions follow equality while the change test follows identity.
using NamedColumn = value_object_test_types::NamedVO;

using Item = std::shared_ptr<ValueObject>;
using Items = std::vector<Item>;

// Records both events of a BindableCollection, with what the collection held at each.
struct Events {
    // Both listeners refer to this recorder, so it must not move and must live through each later
    // raise of the collection.
    explicit Events(BindableCollection<Item>& collection) {
        collection.OnSourceChangedWithChanges.AddListener(
            [&, this](const Items& additions, const Items& deletions) {
                log.push_back("changes");
                // The parameters hide the members of the same name, so the member needs the
                // explicit this.
                this->additions = additions;
                this->deletions = deletions;
                // Taken during the event, this copy shows whether the collection still holds the
                // old contents at that moment.
                heldDuringChanges = collection.Source();
            });
        collection.OnSourceChanged.AddListener([this](const Items& source) {
            log.push_back("source");
            this->source = source;
        });
    }
    std::vector<std::string> log;
    Items additions, deletions, heldDuringChanges, source;
};

} // namespace collection_tests

using namespace collection_tests;

struct CollectionTests : UtilsLogCapture {
    Item a = std::make_shared<Column>("a");
    Item b = std::make_shared<Column>("b");
    Item c = std::make_shared<Column>("c");
};

// Going from a, b to b, a changes both places but adds and removes no object. Both events are
// raised, with empty difference lists, so a listener must not take empty lists to mean that
// nothing happened.
TEST_F(CollectionTests, SameObjectsInSamePlacesRaiseNothingButAReorderRaisesBoth) {
    BindableCollection<Item> columns;
    columns.SetSource(Items{a, b});
    Events events(columns);

    columns.SetSource(Items{a, b});
    EXPECT_TRUE(events.log.empty());

    columns.SetSource(Items{b, a});
    EXPECT_EQ(events.log, (std::vector<std::string>{"changes", "source"}));
    EXPECT_TRUE(events.additions.empty());
    EXPECT_TRUE(events.deletions.empty());
    EXPECT_EQ(events.source, (Items{b, a}));
}

// The changes event comes while the collection still holds a and b, so a listener can look at the
// old contents; the source event comes after the swap and carries b and c.
TEST_F(CollectionTests, ReplacementReportsAdditionsAndDeletionsBeforeTakingEffect) {
    BindableCollection<Item> columns;
    columns.SetSource(Items{a, b});
    Events events(columns);

    columns.SetSource(Items{b, c});
    EXPECT_EQ(events.log, (std::vector<std::string>{"changes", "source"}));
    EXPECT_EQ(events.additions, Items{c});
    EXPECT_EQ(events.deletions, Items{a});
    EXPECT_EQ(events.heldDuringChanges, (Items{a, b}));
    EXPECT_EQ(events.source, (Items{b, c}));
}

TEST_F(CollectionTests, DifferencesFollowEqualityWhileChangeFollowsIdentity) {
    Item first = std::make_shared<NamedColumn>("gap");
    Item equalCopy = std::make_shared<NamedColumn>("gap");
    Item other = std::make_shared<NamedColumn>("interval");
    BindableCollection<Item> columns;
    columns.SetSource(Items{first, other});
    Events events(columns);

    // The copy is another object in the same place, so this counts as a change, but it has the
    // same name, so nothing is added or deleted.
    columns.SetSource(Items{equalCopy, other});
    EXPECT_EQ(events.log, (std::vector<std::string>{"changes", "source"}));
    EXPECT_TRUE(events.additions.empty());
    EXPECT_TRUE(events.deletions.empty());

    Items deletions, existing, additions;
    // The collection now holds the copy and "interval", and the new list names "interval" twice.
    // The copy is deleted, "interval" is reported once as existing, and its second mention is not
    // an addition.
    columns.SetSource(Items{other, other}, deletions, existing, additions);
    EXPECT_EQ(deletions, Items{equalCopy});
    EXPECT_EQ(existing, Items{other});
    EXPECT_EQ(additions, Items{});
}

// The contents go from a to b, a, then b, c, then c, then c, a and at last c alone, without a
// single event. Code that needs listeners to hear of a change must use SetSource.
TEST_F(CollectionTests, ListOperationsChangeContentsSilentlyAndSourceIsACopy) {
    BindableCollection<Item> columns;
    Events events(columns);
    columns.Add(a);
    columns.Insert(0, b);
    columns[1] = c;
    EXPECT_TRUE(columns.Remove(b));
    EXPECT_FALSE(columns.Remove(b));
    columns.Add(a);
    columns.RemoveAt(1);
    EXPECT_TRUE(events.log.empty());
    EXPECT_EQ(columns.Count(), 1);
    EXPECT_EQ(columns.IndexOf(c), 0);
    EXPECT_THROW(columns.RemoveAt(5), std::out_of_range);

    auto copy = columns.Source();
    copy.push_back(a);
    EXPECT_EQ(columns.Count(), 1);

    // A later replacement compares against the silently changed contents.
    columns.SetSource(Items{c});
    EXPECT_TRUE(events.log.empty());
    columns.SetSource(Items{a});
    EXPECT_EQ(events.deletions, Items{c});
}

TEST_F(CollectionTests, BindableCollectionOutFormComputesListsEvenWithoutChange) {
    BindableCollection<Item> columns;
    columns.SetSource(Items{a, b});
    // The lists start with a leftover item to show that the call clears them before filling them.
    // Nothing changes here, yet the items in place are still reported as existing.
    Items deletions{c}, existing, additions{c};
    columns.SetSource(Items{a, b}, deletions, existing, additions);
    EXPECT_TRUE(deletions.empty());
    EXPECT_EQ(existing, (Items{a, b}));
    EXPECT_TRUE(additions.empty());
}

// An absent list is treated as an empty one, so both items are reported as deleted.
TEST_F(CollectionTests, AbsentListEmptiesAndReportsEverythingDeleted) {
    BindableCollection<Item> columns;
    columns.SetSource(Items{a, b});
    Events events(columns);
    columns.SetSource(std::nullopt);
    EXPECT_EQ(events.deletions, (Items{a, b}));
    EXPECT_TRUE(events.additions.empty());
    EXPECT_EQ(columns.Count(), 0);
}

TEST_F(CollectionTests, FailingListenerInOutFormIsLoggedAndGivesEmptyLists) {
    BindableCollection<Item> columns;
    columns.OnSourceChanged.AddListener([](const Items&) { throw std::runtime_error("row view gone"); });
    Items deletions, existing, additions;
    columns.SetSource(Items{a}, deletions, existing, additions);
    // The item was new, but after a failure the lists come back empty. A caller cannot read them
    // as proof that nothing was added.
    EXPECT_TRUE(additions.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_EQ(log.lines[0].type, engine::LogType::Error);
    EXPECT_NE(log.lines[0].text.find("] SetSource() Error=row view gone"), std::string::npos)
        << log.lines[0].text;
    // A backward search limited to position 0 finds the text only at the very start, so this tests
    // the beginning of the line.
    EXPECT_EQ(log.lines[0].text.rfind("[Quillory.Common.Model.Collections.BindableCollection<", 0), 0u)
        << log.lines[0].text;
}

namespace {

using Holder = BindableObject<std::shared_ptr<ValueObject>>;
using HolderCollection = BindableObjectCollection<Holder>;
using Holders = std::vector<std::shared_ptr<Holder>>;

} // namespace

TEST_F(CollectionTests, HolderCollectionHandsBackListsOnlyForARealChange) {
    auto rowA = Holder::InstanceOf(a), rowB = Holder::InstanceOf(b), rowC = Holder::InstanceOf(c);
    HolderCollection rows;
    int raised = 0;
    rows.OnSourceChanged.AddListener([&](const Holders&) { ++raised; });
    rows.SetSource(Holders{rowA, rowB});
    ASSERT_EQ(raised, 1);

    // Unlike BindableCollection, this form leaves the lists empty when nothing changed: rowA and
    // rowB both stay, yet neither is reported as existing.
    Holders deletions, existing, additions;
    rows.SetSource(Holders{rowA, rowB}, deletions, existing, additions);
    EXPECT_TRUE(existing.empty());
    EXPECT_EQ(raised, 1);

    // Only rowB is in both lists, so it is the one existing row, and the change raises the event a
    // second time.
    rows.SetSource(Holders{rowB, rowC}, deletions, existing, additions);
    EXPECT_EQ(deletions, Holders{rowA});
    EXPECT_EQ(existing, Holders{rowB});
    EXPECT_EQ(additions, Holders{rowC});
    EXPECT_EQ(raised, 2);

    // An absent list leaves the contents alone.
    rows.SetSource(std::nullopt, deletions, existing, additions);
    EXPECT_TRUE(deletions.empty() && existing.empty() && additions.empty());
    EXPECT_EQ(rows.Source(), (Holders{rowB, rowC}));
    EXPECT_EQ(raised, 2);

    // The plain form empties on an absent list.
    rows.SetSource(std::nullopt);
    EXPECT_EQ(rows.Count(), 0);
    EXPECT_EQ(raised, 3);
}

// The log line of this collection also carries the source it was given, so a failure can be traced
// to its input.
TEST_F(CollectionTests, HolderCollectionLogsFailureWithBothLists) {
    auto row = Holder::InstanceOf(a);
    HolderCollection rows;
    rows.OnSourceChanged.AddListener([](const Holders&) { throw std::runtime_error("boom"); });
    Holders deletions, existing, additions;
    rows.SetSource(Holders{row}, deletions, existing, additions);
    EXPECT_TRUE(additions.empty());
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_NE(log.lines[0].text.find("] SetSource() Source="), std::string::npos) << log.lines[0].text;
    EXPECT_NE(log.lines[0].text.find("Error=boom"), std::string::npos) << log.lines[0].text;
}

// Only the pointer is compared, not what the array holds. Before the first set the source is null.
TEST_F(CollectionTests, ValueObjectCollectionComparesArraysByIdentity) {
    using Weather = ValueObjectCollection<Column>;
    Weather records;
    EXPECT_EQ(records.Source(), nullptr);
    std::vector<std::shared_ptr<Weather::Array>> seen;
    records.OnSourceChanged.AddListener(
        [&](const std::shared_ptr<Weather::Array>& array) { seen.push_back(array); });

    auto array = std::make_shared<Weather::Array>(Weather::Array{std::make_shared<Column>()});
    records.SetSource(array);
    // The array grows in place, but setting the same pointer again is no change, so listeners are
    // not told of the new element.
    array->push_back(std::make_shared<Column>());
    records.SetSource(array);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(records.Source(), array);

    // A copy with equal elements is another array, so it raises. To announce a changed array, a
    // caller must pass a new one.
    records.SetSource(std::make_shared<Weather::Array>(*array));
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_NE(records.Source(), array);
}
