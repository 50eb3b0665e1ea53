#include "pages/navigators/Spawn.h"

#include "engine/canvas/RectTransform.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"

#include <stdexcept>

namespace Korvane {

engine::GameObject* Spawn(const std::string& view, const std::string& prototype, engine::GameObject& parent) {
    try {
        if (!Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Contains(prototype))
            throw std::runtime_error("no such prototype");
        auto* object = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(prototype, &parent);
        if (!object) throw std::runtime_error("nothing made");
        auto* rect = object->GetComponent<engine::RectTransform>();
        if (!rect) rect = &object->AddComponent<engine::RectTransform>();
        rect->SetAnchors({0, 0}, {1, 1});
        rect->SetSizeDelta({0, 0});
        rect->SetAnchoredPosition({0, 0});
        return object;
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] Spawn({1}) Error={2}", view, prototype, e.what());
        return nullptr;
    }
}

} // namespace Korvane
