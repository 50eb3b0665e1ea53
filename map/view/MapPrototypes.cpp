#include "map/view/MapPrototypes.h"

#include "engine/assets/Addressables.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/GameObject.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Transform.h"
#include "display/states/CatalogueLooks.h"
#include "map/cars/CarsDataGroup.h"
#include "map/view/CameraDollyComponent.h"
#include "map/view/MapComponent.h"
#include "map/view/MapControlButtons.h"
#include "map/view/MapWindowComponent.h"
#include "map/view/NorthComponent.h"
#include "ui/UI.h"
#include "ui/animations/TintableImageComponent.h"

#include <boost/describe/class.hpp>

namespace Korvane {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;
using Korvane::Common::UI::Components::Animations::TintableImageComponent;
using Korvane::Common::UI::Components::Inputs::SimpleToggleComponent;

// The map's authored looks: sectors, mini-sectors and the speed trap by state.
struct MapLooks : engine::Asset {
    std::string AssetID;
    std::vector<SectorAssetPtr> SectorAssets;
    std::vector<std::shared_ptr<Display::SegmentAsset>> SegmentAssets;
    std::vector<SpeedTrapAssetPtr> SpeedTrapAssets;
};
BOOST_DESCRIBE_STRUCT(MapLooks, (), (AssetID, SectorAssets, SegmentAssets, SpeedTrapAssets))

void BuildMap(engine::GameObject& object) {
    auto& dolly = engine::GameObject::Create("CameraDolly", &object);
    // Straight down on the ground plane, north (+z) up.
    engine::Transform::Of(dolly).SetLocalEulerAngles({90, 0, 0});
    auto& camera = dolly.AddComponent<engine::Camera>();
    camera.SetCullingMask(engine::LayerMask::GetMask({MapComponent::LAYER_NAME_MAP}));
    camera.SetEnabled(false);
    dolly.AddComponent<CameraDollyComponent>();
    engine::GameObject::Create("Cars", &object).AddComponent<CarsDataGroup>();
    engine::GameObject::Create("SafetyCars", &object).AddComponent<SafetyCarsDataGroup>();
    auto& map = object.AddComponent<MapComponent>();
    if (auto looks = Display::CatalogueLooks::Get<MapLooks>("looks-MapLooks")) {
        map.SectorAssets = looks->SectorAssets;
        map.SegmentAssets = looks->SegmentAssets;
        map.SpeedTrapAssets = looks->SpeedTrapAssets;
    }
}

// A square control over the map: a raised background that flashes on a click and greys out while the
// control cannot be used, and its icon, dimmed then too.
template <class Control> Control& ControlButton(Built& button, const char* icon) {
    const auto& theme = button.theme();
    button.HitBackground("raised");
    auto& click = button.Add<engine::Button>();
    Built picture = button.Child("Icon", Anchor::CentredBox, theme.Size("icon.banner"));
    click.SetTargetGraphic(&picture.Picture(icon));
    auto& control = button.Add<Control>();
    control.texture = &button.Get<engine::Image>();
    control.regularColour = theme.Colour("raised");
    control.clikedColour = theme.Colour("line");
    control.inactiveColour = theme.Colour("surface");
    return control;
}

// An icon whose colour a toggle drives: 0 in `off`, 1 in `on`.
void ToggledIcon(Built& icon, const engine::Color& off, const engine::Color& on) {
    auto& tint = icon.Add<TintableImageComponent>();
    tint.OffColour = off;
    tint.OnColor = on;
    icon.Add<SimpleToggleComponent>().Duration = icon.theme().Size("motion.toggle");
}

engine::GameObject& BuildControls(Built& window) {
    const auto& theme = window.theme();
    const float padding = theme.Size("panel.padding");
    const float size = theme.Size("control.height");
    // Down the right edge, below the race-state banner the page lays over the map.
    Built column = window.Child("Controls", Anchor::RightColumn, size,
                                {.right = padding, .top = theme.Size("bar") + 2 * padding, .bottom = padding});
    column.Column(theme.Size("grid") * 2);

    Built north = column.Cell("North", size, size);
    auto& indicator = ControlButton<NorthComponent>(north, "icon/north");
    auto& arrow = north.Get<engine::Button>().targetGraphic()->gameObject();
    arrow.GetComponent<engine::Image>()->SetColor(theme.Colour("accent"));
    indicator.NorthImage = &engine::RectOf(arrow);

    Built zoomIn = column.Cell("ZoomIn", size, size);
    ControlButton<ZoomButton>(zoomIn, "icon/zoom-in").State = ZoomStateChangedMessage::ZoomState::ZoomIn;
    Built zoomOut = column.Cell("ZoomOut", size, size);
    ControlButton<ZoomButton>(zoomOut, "icon/zoom-out").State = ZoomStateChangedMessage::ZoomState::ZoomOut;

    // Follow: its icon shows 0 (the accent) while the cameras follow the selected cars.
    Built follow = column.Cell("Follow", size, size);
    ControlButton<Display::BackgroundComponentButton>(follow, "icon/follow");
    Built followIcon(follow.Get<engine::Button>().targetGraphic()->gameObject());
    ToggledIcon(followIcon, theme.Colour("accent"), theme.Colour("text.primary"));
    follow.Add<FlyMode>();

    // Manual rotation: its icon in the accent while one-finger drags turn the map.
    Built rotate = column.Cell("Rotate", size, size);
    ControlButton<Display::BackgroundComponentButton>(rotate, "icon/rotate");
    Built rotateIcon(rotate.Get<engine::Button>().targetGraphic()->gameObject());
    ToggledIcon(rotateIcon, theme.Colour("text.primary"), theme.Colour("accent"));
    rotate.Add<ManualRotationTrackingButton>();
    return column.object();
}

} // namespace

void MapPrototypes::Register() {
    engine::Addressables::RegisterJsonType<MapLooks>("MapLooks");
    PrototypeRegistry::Register(CircuitMapScene, [](engine::GameObject& object) { BuildMap(object); });
    PrototypeRegistry::Register(CircuitMap, [](engine::GameObject& object) {
        Built window(object);
        // The window fills whatever holds it.
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        Built image = window.Child("Image", Anchor::Fill);
        image.Add<engine::RawImage>().SetRaycastTarget(true); // the map gestures' view
        image.Add<MapRenderer>();
        auto& controls = BuildControls(window);
        auto& component = window.Add<MapWindowComponent>();
        // Two texture pixels per layout unit: sharp on desktop and phone without the cost of three.
        component.Scale = 2;
        component.Controls = &controls;
        component.ControlsMinimumWidth = window.theme().Size("control.height") + 2 * window.theme().Size("panel.padding");
    });
}

} // namespace Korvane
