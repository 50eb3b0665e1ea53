// Parts meant for some platforms only: each carries its platform flags, and the manager shows the
// parts of the platform the module runs on (Android) and hides the others when it starts.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstdint>
#include <vector>

namespace Korvane::Common::UI::Components::Common {

enum class Platforms : int32_t { None = 0, Android = 1, iOS = 2, MobileOS = 3, Web = 4 };

class IPlatformEnabledContent {
public:
    virtual ~IPlatformEnabledContent() = default;
    virtual Platforms Platform() const = 0;
};

class PlatformEnabledComponent : public engine::Component, public IPlatformEnabledContent {
public:
    Platforms _platform = Platforms::MobileOS;
    Platforms Platform() const override { return _platform; }
};

class PlatformEnabledComponentManager : public engine::Component {
public:
    std::vector<engine::Ref<PlatformEnabledComponent>> componenents;
    void ManageVisibility();

protected:
    void Start() override;
};

} // namespace Korvane::Common::UI::Components::Common

namespace Korvane::Common::UI::Components::Utils {

// The content is meant for the platform the module runs on.
bool IsCurrentPlatform(const Common::IPlatformEnabledContent& content);

} // namespace Korvane::Common::UI::Components::Utils
