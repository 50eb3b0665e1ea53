// The application model: the newest model is the instance, and every scene set is announced.
#include "startpages/ApplicationModel.h"

#include <gtest/gtest.h>
#include <vector>

using namespace Korvane;

// The instance follows construction: `second` takes the place of `first`, and destroying it leaves
// null rather than going back to `first`, which is still alive.
TEST(ApplicationModel, NewestModelIsTheInstanceAndEverySetIsAnnounced) {
    ApplicationModel first;
    {
        ApplicationModel second;
        EXPECT_EQ(ApplicationModel::Instance(), &second);
        std::vector<Scene> seen;
        [[maybe_unused]] auto token = second.OnCurrentSceneChanged.AddListener([&](Scene scene) { seen.push_back(scene); });
        second.SetCurrentScene(Scene::Loading);
        // Setting the scene it already has announces again, and the dispatch below announces
        // without a set, hence three equal entries.
        second.SetCurrentScene(Scene::Loading);
        second.DispatchOnCurrentSceneChanged();
        EXPECT_EQ(seen, (std::vector<Scene>{Scene::Loading, Scene::Loading, Scene::Loading}));
    }
    EXPECT_EQ(ApplicationModel::Instance(), nullptr) << "a destroyed model is not left behind as the instance";
}
