/*
 * Gathers handles to the surviving objects, destroys those still alive one by one, and loads the
 * target scene last. Each destruction has its own guard, so one that throws a standard exception
 * does not stop the rest. From the first destruction on, only local copies are used, not members.
 */
#include "framework/components/DoNotDestroyDestroyer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneManager.h"
#include "framework/components/DoNotDestroy.h"
#include "framework/utils/TypeName.h"

#include <exception>
#include <vector>

namespace Quillory::Common::Controller::Behaviours {

void DoNotDestroyDestroyer::Start() {
    // Kept before destroying: this component's own object may be among the survivors.
    std::string sceneName = GoToSceneName;
    std::string self = ToString();
    // Handles, not pointers: destroying one object also destroys the survivors below it.
    std::vector<engine::Ref<DoNotDestroy>> survivors;
    // When the search throws, the list keeps what was gathered so far, possibly nothing, and the
    // method goes on to the loading.
    try {
        for (DoNotDestroy* survivor : Object::FindObjectsOfType<DoNotDestroy>())
            survivors.emplace_back(survivor);
    } catch (const std::exception& error) {
        engine::Log::Error("[{0}] DestroyType<{1}>() Error: {2}", self,
                           Velloch::Util::TypeName<DoNotDestroy>(), error.what());
    }
    for (const auto& survivor : survivors) {
        DoNotDestroy* live = survivor.Get();
        if (!live) continue;
        // Read before the destruction, since the handler below could no longer ask the object for
        // it.
        std::string text = live->ToString();
        try {
            Object::DestroyImmediate(&live->gameObject());
        } catch (const std::exception& error) {
            engine::Log::Error("[{0}] DestroyInstance({1}) Error: {2}", self, text, error.what());
        }
    }
    engine::SceneManager::LoadScene(sceneName);
}

} // namespace Quillory::Common::Controller::Behaviours
