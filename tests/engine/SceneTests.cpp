/*
 * Steps scene loading frame by frame and checks which scene is active, what was destroyed and in
 * which order component callbacks ran. SetUp registers two scenes by name, each built by a
 * callback that makes a root with a context probe and a child with a view probe. The probes append
 * their callbacks to the fixture's shared events list, which the tests compare. A load request
 * takes effect when Frames advances the engine, so tests step frames between asking for a scene
 * and checking it.
 */
#include "EngineTestSupport.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"

using namespace engine;
using namespace enginetest;
using ::testing::ElementsAre;

namespace {

class SceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The registry is static and outlives a single test, so it is emptied before the two
        // scenes are added.
        SceneManager::ClearRegistry();
        for (const char* name : {"Loading", "Error"}) {
            // The builder runs later, during the load. It copies the name pointer, which refers to
            // a string literal and so stays valid after the loop, and it keeps the fixture pointer
            // to reach events.
            SceneManager::RegisterScene(name, [this, name](Scene& scene) {
                EXPECT_EQ(scene.name(), name);
                auto& root = GameObject::Create(std::string(name) + "Root");
                auto& context = root.AddComponent<Probe>(events, std::string(name) + "Context");
                // Assigned after AddComponent returns, yet the first test expects Awake to see 1.
                // Awake therefore has to wait until the builder has finished.
                context.setting = 1;
                GameObject::Create("View", &root).AddComponent<Probe>(events, std::string(name) + "View");
            });
        }
    }
    void TearDown() override {
        // The registered builders hold a pointer to this fixture, so they are dropped before it is
        // destroyed.
        SceneManager::ClearRegistry();
        EngineTest::TearDown();
    }
};

TEST_F(SceneTest, LoadSceneReplacesTheSceneInTheActivationPhaseAndWakesContextsFirst) {
    SceneManager::LoadScene("Loading");
    // LoadScene has merely queued the change here; the swap happens inside the next frame.
    EXPECT_NE(SceneManager::GetActiveScene().name(), "Loading");
    Frames(1);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    EXPECT_THAT(events, ElementsAre("LoadingContext.Awake", "LoadingContext.OnEnable", "LoadingView.Awake",
                                    "LoadingView.OnEnable"));
    EXPECT_EQ(Object::FindObjectOfType<Probe>()->settingSeenInAwake, 1);
    Frames(1);
    // The loading frame produced exactly four events, so index 4 is the first one of the following
    // frame. Start thus runs one frame after Awake and OnEnable.
    EXPECT_EQ(events[4], "LoadingContext.Start");
}

TEST_F(SceneTest, HeldAsynchronousLoadReportsNinetyPercentUntilActivationIsAllowed) {
    SceneManager::LoadScene("Loading");
    Frames(1);
    // The Ref tests false once its object is destroyed, which lets the test tell when the old
    // scene goes away.
    Ref<GameObject> oldRoot(GameObject::Find("LoadingRoot"));
    auto load = SceneManager::LoadSceneAsync("Error");
    ASSERT_TRUE(load);
    load->allowSceneActivation = false;
    EXPECT_EQ(load->progress(), 0.0f);
    // More frames than the load needs, to show that progress stops at 0.9 and the old scene stays
    // alive for as long as activation is held back.
    Frames(5);
    EXPECT_FLOAT_EQ(load->progress(), 0.9f);
    EXPECT_FALSE(load->isDone());
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Loading");
    EXPECT_TRUE(oldRoot);

    load->allowSceneActivation = true;
    Frames(1);
    EXPECT_TRUE(load->isDone());
    EXPECT_FLOAT_EQ(load->progress(), 1.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Error");
    EXPECT_FALSE(oldRoot);
    EXPECT_NE(GameObject::Find("ErrorRoot"), nullptr);
}

TEST_F(SceneTest, RoutineWaitingOnALoadResumesOnceTheNewSceneIsActive) {
    auto& keeper = GameObject::Create("Keeper");
    auto& runner = keeper.AddComponent<Marker>();
    // The routine runs on this object's component, so the object has to survive the load that the
    // routine itself starts.
    keeper.DontDestroyOnLoad();
    std::string seen;
    // The lambda captures nothing and takes the output by reference. The coroutine resumes during
    // later frames, so the referenced string must outlive them.
    auto body = [](std::string& out) -> Routine {
        auto load = SceneManager::LoadSceneAsync("Error");
        load->allowSceneActivation = false;
        while (load->progress() < 0.9f)
            co_await NextFrame();
        load->allowSceneActivation = true;
        // Awaiting the operation resumes after activation, so the name read next is that of the
        // new scene.
        co_await load;
        out = SceneManager::GetActiveScene().name();
    };
    runner.StartRoutine(body(seen));
    Frames(4);
    EXPECT_EQ(seen, "Error");
}

TEST_F(SceneTest, SurvivingObjectOutlivesASingleModeLoad) {
    SceneManager::LoadScene("Loading");
    Frames(1);
    auto& root = GameObject::Create("ApplicationContext");
    auto& context = root.AddComponent<Probe>(events, "Root");
    GameObject::Create("Bridge", &root).DontDestroyOnLoad(); // a child keeps its whole tree alive
    Ref<Probe> contextRef(context);
    // Drops the callbacks of the first load and of the new context, leaving just what the second
    // load causes.
    events.clear();

    SceneManager::LoadScene("Error");
    Frames(1);
    EXPECT_TRUE(contextRef);
    EXPECT_EQ(&root.scene(), &Scene::DontDestroyOnLoadScene());
    EXPECT_EQ(GameObject::Find("LoadingRoot"), nullptr);
    // Start and Update calls depend on how frames fall and are not the subject here, so they are
    // removed before the order is compared.
    std::erase_if(events, [](const std::string& event) {
        return event.find("Update") != std::string::npos || event.find("Start") != std::string::npos;
    });
    // Both probes are disabled before either is destroyed, and the old scene is gone before the
    // new one wakes. The surviving Root probe must add nothing.
    EXPECT_THAT(events, ElementsAre("LoadingContext.OnDisable", "LoadingView.OnDisable",
                                    "LoadingContext.OnDestroy", "LoadingView.OnDestroy", "ErrorContext.Awake",
                                    "ErrorContext.OnEnable", "ErrorView.Awake", "ErrorView.OnEnable"));
}

TEST_F(SceneTest, UnknownSceneIsRefusedWithAnErrorLine) {
    EXPECT_EQ(SceneManager::LoadSceneAsync("Outro"), nullptr);
    EXPECT_TRUE(Logged(LogType::Error, "Outro"));
}

} // namespace
