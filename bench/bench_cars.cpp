// The car markers' own cost per frame: 20 markers built from the "CarMarker" prototype under a map,
// their rows moving every frame (easing, visibility, ring and label animations, the commit step),
// and the same frame with the map camera rendering them.
#include "engine/core/GameObject.h"
#include "engine/core/PlayerLoop.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/LayerMask.h"
#include "engine/world/Transform.h"
#include "framework/Framework.h"
#include "framework/contexts/Context.h"
#include "map/cars/CarMarkerPrototypes.h"
#include "map/cars/CarsDataGroup.h"
#include "map/view/MapComponent.h"
#include "model/DriverDataModel.h"
#include "model/cells/PositionVO.h"
#include "model/cells/PositionZVO.h"
#include "model/cells/TimeVO.h"
#include "model/rows/DriverDataVO.h"
#include "views/common/SettingsViewModel.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using namespace Korvane;
using namespace Korvane::Timing;

// Feeds 20 car rows through a driver model mapped in a page context and times the frames that
// their movement causes. CarsScene builds the page, map, data group and camera, then hands the
// rows and the selection to the model. After that only Move changes the data, writing into
// position objects shared with the rows before each loop step. With argument 1 the camera also
// renders inside the timed loop, and the picture can be saved afterwards.
class PageContext : public Contexts::Context {
public:
    // Created with the component, so it is there before MapSingletons runs and the scene can fill
    // it through the context.
    std::shared_ptr<DriverDataModel> drivers = std::make_shared<DriverDataModel>();
    Context& MapSingletons() override {
        Context::MapSingletons();
        // Maps the existing instance, so whoever resolves the model from this context gets the
        // object that the scene fills.
        MapSingleton<DriverDataModel, DriverDataModel>(drivers);
        MapSingleton<SettingsViewModel>();
        return *this;
    }
};

struct CarsScene {
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
    std::unique_ptr<engine::RenderDevice> device = engine::RenderDevice::CreateOffscreen(400, 400);
    PageContext* context = nullptr;
    CarsDataGroup* cars = nullptr;
    engine::Camera* camera = nullptr;
    std::vector<PositionZVOPtr> positions;

    CarsScene() {
        // Comes before the data group is told to use "CarMarker" by name further down.
        CarMarkerPrototypes::Register();
        {
            engine::ConstructionScope scope;
            context = &engine::GameObject::Create("Page").AddComponent<PageContext>();
            engine::GameObject& map = engine::GameObject::Create("Map", &context->gameObject());
            engine::Transform::Of(map);
            cars = &engine::GameObject::Create("Cars", &map).AddComponent<CarsDataGroup>();
            map.AddComponent<MapComponent>();
        }
        engine::GameObject& cameraObject = engine::GameObject::Create("Map Camera");
        engine::Transform::Of(cameraObject).SetPosition({0, 5000, 0});
        // Pitched by 90 degrees from a height of 5000 to face the plane y = 0, on which Move
        // places the cars.
        engine::Transform::Of(cameraObject).SetEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<engine::Camera>();
        camera->SetOrthographicSize(4800);
        // The mask has one bit per layer, so the layer's index is shifted into place: index 3
        // would give 8.
        camera->SetCullingMask(1 << engine::LayerMask::NameToLayer("Map"));
        // The same size as the offscreen device, which lets Save copy the picture without scaling.
        camera->SetTargetTexture(engine::RenderTexture::Create(400, 400));
        loop.Step(1.0 / 30);
        cars->SetCarItemRenderer("CarMarker");
        auto rows = std::make_shared<RowList>();
        for (int i = 0; i < 20; ++i) {
            auto row = DriverDataVO::InstanceOf();
            row->SetOrder(i + 1);
            auto position = PositionVO::InstanceOf();
            position->SetDriverLabel("C" + std::to_string(i)).SetTeamColor({200, 40, 40, 255});
            row->SetPosition(position);
            // The same object is kept here and in the row, so Move can shift a car without
            // touching the row list.
            positions.push_back(PositionZVO::InstanceOf());
            positions.back()->SetStatus(PositionStatus::OnTrack);
            row->SetPositionZ(positions.back());
            rows->push_back(CellHolder::InstanceOf(row));
        }
        // One car a lap down, one selected: the picture shows both looks.
        auto gap = std::make_shared<GapVO>();
        gap->SetText("1L");
        // The unchecked cast holds because the loop above put a DriverDataVO in each holder. Index
        // 15 is the car with order 16 and label C15.
        std::static_pointer_cast<DriverDataVO>((*rows)[15]->Value())->SetDriverGapTime(gap);
        context->drivers->SetDriverData2(rows);
        // Selects through the very holder that is in the row list, not through a new one around
        // the same row.
        context->drivers->SetSelectedDrivers(RowList{(*rows)[2]});
        Move(0);
        loop.Step(1.0 / 30);
    }

    void Move(int frame) {
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // Cars sit 0.3 radians apart on an ellipse and advance 0.01 per frame. The 20 cars
            // span 19 * 0.3 = 5.7 radians, less than a full turn, so no two coincide. Car 10 at
            // frame 50 is at 3.5 radians, about x = -7492, z = -1578.
            const float a = static_cast<float>(frame) * 0.01f + static_cast<float>(i) * 0.3f;
            positions[i]->SetPosition(engine::Vector3(8000 * std::cos(a), 0, 4500 * std::sin(a)));
        }
    }

    // With BENCH_FRAMES set to a folder, the map's picture after the run goes there as cars.png.
    void Save() {
        const char* folder = std::getenv("BENCH_FRAMES");
        if (!folder || !*folder) return;
        engine::DrawList list;
        auto& target = *camera->targetTexture();
        list.Copy(target, target.rect(), target.rect());
        device->DrawFrame(list, engine::Color(0.06f, 0.07f, 0.09f, 1));
        device->SavePng(std::string(folder) + "/cars.png");
    }
};

void BM_CarMarkersFrame(benchmark::State& state) {
    CarsScene scene;
    int frame = 0;
    for (auto _ : state) {
        // Incremented first, so the first timed frame already differs from the Move(0) of the
        // setup.
        scene.Move(++frame);
        scene.loop.Step(1.0 / 30);
        // The difference between the results for arguments 1 and 0 is what rendering adds to the
        // frame.
        if (state.range(0)) scene.camera->Render(*scene.device);
    }
    if (state.range(0)) scene.Save();
}
BENCHMARK(BM_CarMarkersFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
