/*
 * Turns a prototype name into an object under a parent, and a standard exception on the way into a
 * log entry and a null, so callers test the result.
 */
#include "pages/navigators/Spawn.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"

#include <stdexcept>

namespace Korvane {

engine::GameObject* Spawn(const std::string& view, const std::string& prototype, engine::GameObject& parent) {
    try {
        // Both checks throw so that they end in the same handler as an exception from the
        // prototype's own builder.
        if (!Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Contains(prototype))
            throw std::runtime_error("no such prototype");
        auto* object = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(prototype, &parent);
        if (!object) throw std::runtime_error("nothing made");
        FillParent(*object);
        return object;
    } catch (const std::exception& e) {
        SpawnFailed(view, prototype, e.what());
        return nullptr;
    }
}

void FillParent(engine::GameObject& object) {
    auto& rect = engine::RectOf(object);
    // With the anchors on the parent's corners and no extra size, the rectangle follows the
    // parent: 400 by 300 inside 400 by 300, also after a resize.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
}

void SpawnFailed(const std::string& view, const std::string& prototype, const std::string& failure) {
    engine::Log::Error("[{0}] Spawn({1}) Error={2}", view, prototype, failure);
}

} // namespace Korvane
