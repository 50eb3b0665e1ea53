// Scrolls the tab strip it sits on to the leaderboard's selected tab when it starts, over half a
// second.
#pragma once

#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"

#include <memory>

namespace engine {
class ScrollRect;
class Tween;
} // namespace engine

namespace Korvane {
class LeaderboardNavigatorView;
}

namespace Korvane::Header {

class ScrollViewComponent : public Quillory::Common::Behaviour::StructuredBehaviour {
public:
    static constexpr float Duration = 0.5f;

    // The horizontal position for a selected tab among so many: index / count, 0 without tabs.
    static float TargetPosition(int selectedIndex, std::size_t tabCount);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::shared_ptr<engine::Tween> tween_;
};

} // namespace Korvane::Header
