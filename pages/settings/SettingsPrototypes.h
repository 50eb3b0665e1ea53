// What the settings screen's prototype builders share: a root that fills its parent, and a
// registration that leaves an already registered name alone.
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane::SettingsPrototypes {

inline void FillParent(engine::GameObject& root) {
    auto& rect = engine::RectOf(root);
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsetMin({0, 0});
    rect.SetOffsetMax({0, 0});
}

template <class Make> void RegisterOnce(const char* name, Make make) {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    if (!PrototypeRegistry::Contains(name)) PrototypeRegistry::Register(name, make);
}

} // namespace Korvane::SettingsPrototypes
