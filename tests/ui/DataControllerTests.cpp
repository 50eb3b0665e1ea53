// Data controllers keep the selected index and item in step over a data source, and a drop-down
// controller mirrors them in its widget; a page hands its list to its data group and goes back when
// the list empties; the module loader loads scenes a frame later and goes back along its history.
#include "engine/canvas/Dropdown.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/scene/SceneManager.h"
#include "framework/Framework.h"
#include "framework/utils/ObjectUtils.h"
#include "tests/support/LogCapture.h"
#include "ui/application/ModuleLoader.h"
#include "ui/component/DropDownController.h"
#include "ui/content/Page.h"

#include <gtest/gtest.h>

namespace {

using namespace Quillory::Sprigo::UI::Component;
using Common::Model::VO::ValueObject;

// The item carries two different texts, Name and ToString with its prefix, so a label shows which
// of the two it was made from.
class Viewport : public ValueObject {
public:
    explicit Viewport(std::string name)
        : Name(std::move(name)) {}
    std::string Name;
    std::string ToString() const override { return "viewport " + Name; }
    // Describes Name as a public member so that it can be looked up by its name at run time. The
    // drop-down test's LabelField depends on this.
    BOOST_DESCRIBE_CLASS(Viewport, (ValueObject), (Name), (), ())
};

struct DataControllerTest : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    // The fourth slot is a placeholder that the constructor fills with the second item.
    std::vector<DataController::Item> items{std::make_shared<Viewport>("Auto"),
                                            std::make_shared<Viewport>("Phone"),
                                            std::make_shared<Viewport>("Tablet"), nullptr};
    DataController::DataSource source;

    DataControllerTest() {
        // Positions 1 and 3 now share one object. Must come before the source is built, as the
        // source takes a copy of the vector.
        items[3] = items[1]; // one item twice
        // The vector is copied but its pointers are shared, so items[i] and the source's entry i
        // are the same object and can be compared by identity.
        source = std::make_shared<const std::vector<DataController::Item>>(items);
        Common::Util::ObjectUtils::Register<Viewport>();
    }
    // Builds the object inside a construction scope that closes on return. The Dropdown goes on
    // before its controller, since the test never assigns controller.Dropdown and expects the
    // controller to have found the widget on its own object.
    template <class T> T& Make() {
        engine::ConstructionScope scope;
        engine::GameObject& object = engine::GameObject::Create("Controller");
        engine::RectOf(object);
        if constexpr (std::is_same_v<T, DropDownController>) object.AddComponent<engine::Dropdown>();
        return object.AddComponent<T>();
    }
};

} // namespace

TEST_F(DataControllerTest, IndexAndItemFollowEachOther) {
    auto& controller = Make<DataController>();
    int sources = 0, indices = 0, selections = 0;
    controller.OnDataSourceChanged.AddListener([&] { ++sources; });
    controller.OnSelectedIndexChanged.AddListener([&] { ++indices; });
    controller.OnSelectedItemChanged.AddListener([&] { ++selections; });
    controller.SetDatasource(source);
    // The same shared pointer again. Equal contents in another vector would count as a new list,
    // as the last case below shows.
    controller.SetDatasource(source);
    EXPECT_EQ(sources, 1) << "the same list raises nothing";

    // Setting the source may have raised these events too, so the counts restart to measure the
    // one index change alone.
    indices = selections = 0;
    controller.SetSelectedIndex(2);
    EXPECT_EQ(controller.SelectedItem(), items[2]);
    EXPECT_EQ(indices, 1);
    EXPECT_EQ(selections, 1);

    // The rows run in sequence on one controller, each starting from the state the row before
    // left, so their order matters. The index goes 2, 1, -1, 5, 0, -1. Asking for 3 ends at 1,
    // because the item found there is looked up again and its first position wins. The row for 5
    // needs the -1 before it: no item is selected before or after, so nothing pulls the index
    // back.
    struct Case {
        const char* what;
        std::function<void()> act;
        int index;
        DataController::Item item;
    } cases[] = {
        {"second position of a repeated item", [&] { controller.SetSelectedIndex(3); }, 1, items[1]},
        {"an item not in the list", [&] { controller.SetSelectedItem(std::make_shared<Viewport>("Other")); },
         -1, nullptr},
        {"an index past the end, from none", [&] { controller.SetSelectedIndex(5); }, 5, nullptr},
        {"an item in the list", [&] { controller.SetSelectedItem(items[0]); }, 0, items[0]},
        {"a new list",
         [&] { controller.SetDatasource(std::make_shared<const std::vector<DataController::Item>>(items)); },
         -1, nullptr},
    };
    for (const auto& c : cases) {
        c.act();
        EXPECT_EQ(controller.SelectedIndex(), c.index) << c.what;
        // Rows without an item check the index alone.
        if (c.item) {
            EXPECT_EQ(controller.SelectedItem(), c.item) << c.what;
        }
    }
}

TEST_F(DataControllerTest, ADropDownShowsTheItemsAndMirrorsTheSelection) {
    auto& controller = Make<DropDownController>();
    // Set before the source, because the option texts are taken from this member when the list
    // arrives.
    controller.LabelField = "Name";
    controller.SetDatasource(source);
    engine::Dropdown& dropdown = *controller.Dropdown;
    std::vector<std::string> texts;
    for (const auto& option : dropdown.options())
        texts.push_back(option.text);
    // The repeated item gets an option for each of its positions, so option index and item index
    // stay equal.
    EXPECT_EQ(texts, (std::vector<std::string>{"Auto", "Phone", "Tablet", "Phone"}));
    // Changes the label lookup without rebuilding the options, so the label is asked for directly.
    controller.LabelField = "Missing";
    EXPECT_EQ(controller.GetItemLabel(items[0]), "viewport Auto")
        << "without the member, the item's own text";

    // Both directions are tried: first the widget drives the controller, then the controller
    // drives the widget.
    dropdown.SetValue(2);
    EXPECT_EQ(controller.SelectedIndex(), 2);
    EXPECT_EQ(controller.SelectedItem(), items[2]);
    controller.SetSelectedItem(items[0]);
    EXPECT_EQ(dropdown.value(), 0);
}

TEST_F(DataControllerTest, APageHandsItsListToItsGroupAndGoesBackWhenItEmpties) {
    // Declared outside the block so that they outlive the construction scope, which has to close
    // before the page is used.
    engine::GameObject* object = nullptr;
    Content::Page* page = nullptr;
    {
        engine::ConstructionScope scope;
        object = &engine::GameObject::Create("Page");
        engine::RectOf(*object);
        // The group exists before the page component is added. The page's container is never
        // assigned here, so the page has to find this child itself.
        engine::GameObject& list = engine::GameObject::Create("List", object);
        engine::RectOf(list);
        list.AddComponent<Data::DataGroup>();
        page = &object->AddComponent<Content::Page>();
    }
    // An assertion that ends the test, as the lines below go through the container.
    ASSERT_TRUE(page->container);
    int backs = 0;
    page->OnNavigateBack.AddListener([&] { ++backs; });
    Content::Page::DataSource rows{std::make_shared<Viewport>("Auto")};
    page->SetDataSource(&rows);
    ASSERT_NE(page->dataSource(), nullptr);
    EXPECT_EQ(page->dataSource()->size(), 1u);
    // The event is raised by hand while the list still holds a row, so this tests the page's
    // answer to the event and not when the group raises it.
    page->container->OnContainerEmpty.Invoke();
    EXPECT_EQ(backs, 1);
    object->SetActive(false);
    // Either no list or an empty one counts as cleared.
    EXPECT_TRUE(!page->dataSource() || page->dataSource()->empty()) << "disabling clears the list";
}

TEST_F(DataControllerTest, TheModuleLoaderLoadsAFrameLaterAndGoesBack) {
    std::vector<std::string> built;
    // Each builder notes its scene's name when the scene is really built. The name is captured by
    // value since the loop variable changes, while the list is captured by reference and so must
    // outlive the registrations, which are cleared at the end of the test.
    for (const char* name : {"Application", "Loading"})
        engine::SceneManager::RegisterScene(name, [&built, name](engine::Scene&) { built.push_back(name); });
    engine::SceneManager::LoadScene("Application");
    // Scene loads take effect in a frame, so this step makes Application the active scene, the one
    // the loader will later go back to.
    loop.Step(1.0 / 30);
    engine::GameObject& object = engine::GameObject::Create("Loader");
    // Without this the loader would be destroyed along with the scene it leaves, and GoBack would
    // have nothing to run on.
    object.DontDestroyOnLoad();
    auto& loader = object.AddComponent<Application::ModuleLoader>();
    EXPECT_EQ(Application::ModuleLoader::Instance(), &loader);

    loader.GoTo("");
    loader.GoTo("Loading");
    EXPECT_EQ(built, (std::vector<std::string>{"Application"})) << "not at once: in the next frame";
    loop.Step(1.0 / 30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Loading");
    // Ends the test on a wrong size, because top() on an empty stack is undefined.
    ASSERT_EQ(loader.History.size(), 1u);
    EXPECT_EQ(loader.History.top(), "Application");

    // Going back takes Application off the history and does not add Loading to it, so the history
    // is empty afterwards.
    loader.GoBack();
    loop.Step(1.0 / 30);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().name(), "Application");
    EXPECT_TRUE(loader.History.empty());
    loader.GoBack(); // nothing left
    engine::SceneManager::ClearRegistry();
}
