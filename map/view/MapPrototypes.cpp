#include "map/view/MapPrototypes.h"

#include "engine/assets/Addressables.h"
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
#include "map/view/MapWindowComponent.h"
#include "ui/UI.h"

#include <boost/describe/class.hpp>

namespace Korvane {

namespace {

using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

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

} // namespace

void MapPrototypes::Register() {
    engine::Addressables::RegisterJsonType<MapLooks>("MapLooks");
    PrototypeRegistry::Register(CircuitMap, [](engine::GameObject& object) {
        Built window(object);
        // The window fills whatever holds it.
        if (auto* rect = object.GetComponent<engine::RectTransform>()) {
            rect->SetAnchors({0, 0}, {1, 1});
            rect->SetOffsetMin({0, 0});
            rect->SetOffsetMax({0, 0});
        }
        Built image = window.Child("Image", Anchor::Fill);
        image.Add<engine::RawImage>();
        image.Add<MapRenderer>();
        BuildMap(window.Child("Map", Anchor::Fill).object());
        // Two texture pixels per layout unit: sharp on desktop and phone without the cost of three.
        window.Add<MapWindowComponent>().Scale = 2;
    });
}

} // namespace Korvane
