// The frame clock, a root object and tinted looks the display cell tests share.
#pragma once

#include "display/components/FlashableBuilder.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"
#include "ui/builder/Built.h"
#include "ui/flashable/GradientAnimation.h"

#include <gtest/gtest.h>

namespace displaytests {

using Korvane::Common::UI::Components::Animations::GradientAnimation;
using Korvane::Display::FlashableComponent;

// StepFor(0.5) covers half a second in about 15 of these frames.
inline constexpr double Frame = 1.0 / 30;

// Text and overlay keep one colour, while the background runs from that colour to fully
// transparent. Look can be a type that has these three gradient fields.
template <class Look> std::shared_ptr<Look> Tinted(engine::Color32 colour) {
    auto look = std::make_shared<Look>();
    look->TextColour = GradientAnimation::Constant(colour);
    look->BackgroundColour = GradientAnimation::Between(colour, {0, 0, 0, 0});
    look->OverlayColour = GradientAnimation::Constant(colour);
    return look;
}

inline const engine::Color32 White{242, 243, 245, 255}, Green{46, 204, 113, 255}, Purple{177, 56, 221, 255};

struct DisplayCells : ::testing::Test {
    engine::PlayerLoop loop;
    testsupport::LogCapture log;
    engine::GameObject& root = engine::GameObject::Create("Cells");

    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            loop.Step(Frame);
    }
    // The end is taken from the clock before the first frame, so the wait is relative to now and
    // can overshoot by up to a frame. Zero or a negative time runs no frame.
    void StepFor(double seconds) {
        const double end = engine::Time::timeAsDouble() + seconds;
        while (engine::Time::timeAsDouble() < end)
            loop.Step(Frame);
    }
    // The object is already active when the component is added, so the test sets the component's
    // fields only afterwards, before the next Step.
    template <class C> C& Make(const std::string& name) {
        Quillory::Sprigo::UI::Builder::Built cell =
            Quillory::Sprigo::UI::Builder::Built(root).Child(name, Quillory::Sprigo::UI::Builder::Anchor::Fill);
        return cell.Add<C>();
    }
    // On an inactive object, for fields to set before the component is enabled; activate it after.
    template <class C> C& MakeInactive(const std::string& name) {
        Quillory::Sprigo::UI::Builder::Built cell =
            Quillory::Sprigo::UI::Builder::Built(root).Child(name, Quillory::Sprigo::UI::Builder::Anchor::Fill);
        cell.object().SetActive(false);
        return cell.Add<C>();
    }
    // This is the colour at this moment. Let a running flash finish with StepFor before comparing
    // it with a look's end colour.
    static engine::Color TextColour(const FlashableComponent& flashable) { return flashable.Label->color(); }
};

} // namespace displaytests
