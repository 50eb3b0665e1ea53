// The parts of a drawer that grow and shrink: each commit animates towards its state, Open expanding
// and Close collapsing, and a finished animation runs OnPlayedAnimationAction. The horizontal one
// moves the width of its object's layout element (the drawer panel, always over 1 s); the vertical one
// moves its own size and fades it (the tab bar).
#pragma once

#include "engine/tween/Tween.h"
#include "ui/component/UIComponent.h"
#include "pages/page/PageMessages.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {
class CanvasGroup;
class LayoutElement;
} // namespace engine

namespace Korvane {

class ExpandableComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    float CollapsedWidth = 0, ExpandedWidth = 0, CollapsedHeight = 0, ExpandedHeight = 0;
    float ExpandDuration = 0.5f;
    float CollapseDuration = 0.5f;
    std::function<void()> OnPlayedAnimationAction;
    std::function<void()> BeforePlayingAnimationAction; // kept for the template, not run

    DrawerState State() const { return state_; }
    // Stores and animates again, also to the same state.
    ExpandableComponent& SetDrawerState(DrawerState state);

protected:
    void CommitProperties() override;
    virtual void Expand() = 0;
    virtual void Collapse() = 0;
    void Played() const;
    // Starts a tween, stopping the ones of an earlier commit at the next Restart.
    void Run(std::shared_ptr<engine::Tween> tween);
    void Restart();

private:
    DrawerState state_ = DrawerState::Open;
    std::vector<std::shared_ptr<engine::Tween>> tweens_;
};

class HorizontalExpandableComponent : public ExpandableComponent {
public:
    static constexpr float WidthDuration = 1.0f;
    engine::LayoutElement* Element() const { return element_.Get(); }

protected:
    void CollectComponents() override;
    void Expand() override { MoveWidth(ExpandedWidth); }
    void Collapse() override { MoveWidth(CollapsedWidth); }

private:
    void MoveWidth(float width);
    engine::Ref<engine::LayoutElement> element_;
};

class VerticalExpandableComponent : public ExpandableComponent {
public:
    bool HideCollapsingComplete = false;

protected:
    void CollectComponents() override;
    void Expand() override;
    void Collapse() override;

private:
    // Moves the size to `size` over the duration (the width part is the collapsed height).
    std::shared_ptr<engine::Tween> MoveSize(engine::Vector2 size, float duration);
    engine::Ref<engine::CanvasGroup> group_;
};

} // namespace Korvane
