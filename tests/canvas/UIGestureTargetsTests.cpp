// The canvas layer as the gesture host's eyes: a touch reaches a gesture only inside its view's rect,
// and objects above the view capture it or let it pass by their tags.
#include "CanvasTestSupport.h"
#include "engine/canvas/Image.h"
#include "engine/input/GestureHost.h"
#include "engine/input/TapGestureRecognizer.h"

#include <string_view>

using namespace engine;
using canvas_test::CanvasFixture;

TEST_F(CanvasFixture, TouchesReachAGestureInsideItsViewUnlessATaggedObjectAboveCapturesThem) {
    auto source = std::make_shared<DrivenTouchSource>();
    auto& host = GameObject::Create("Gestures").AddComponent<GestureHost>();
    host.SetTouchSource(source);
    host.CaptureGestureHandler = [](GameObject& object) -> std::optional<bool> {
        if (object.tag().starts_with("PassThrough")) return false;
        if (object.tag().starts_with("NoPass")) return true;
        return std::nullopt;
    };
    // The map takes the left half of the 200 x 100 screen; two tagged panels lie over it.
    GameObject& map = Child(root, "Map", {0, 0}, {0.5f, 1}).gameObject();
    map.AddComponent<Image>();
    GameObject& blocking = Child(root, "Blocking", {0, 0}, {0.25f, 0.5f}).gameObject();
    blocking.AddComponent<Image>();
    blocking.SetTag("NoPass");
    GameObject& passing = Child(root, "Passing", {0.25f, 0}, {0.5f, 0.5f}).gameObject();
    passing.AddComponent<Image>();
    passing.SetTag("PassThrough");
    auto tap = std::make_shared<TapGestureRecognizer>();
    tap->SetView(&map);
    host.AddGesture(tap);
    int taps = 0;
    tap->StateUpdated.AddListener([&](GestureRecognizer& g) { taps += g.state() == GestureRecognizerState::Ended; });

    struct Case {
        Vector2 at;
        bool mapShown;
        bool reaches;
    } cases[] = {
        {{30, 80}, true, true},   // on the map
        {{30, 20}, true, false},  // on the panel tagged NoPass
        {{70, 20}, true, true},   // on the panel tagged PassThrough
        {{150, 50}, true, false}, // beside the map
        {{30, 80}, false, false}, // the map hidden
    };
    for (const Case& c : cases) {
        map.SetActive(c.mapShown);
        taps = 0;
        source->Down(0, c.at);
        Frame();
        source->Up(0);
        Frame();
        Frame();
        EXPECT_EQ(taps > 0, c.reaches) << c.at.x << "," << c.at.y << " shown " << c.mapShown;
    }
    EXPECT_EQ(GameObject::Create("Untagged").tag(), "Untagged");
}
