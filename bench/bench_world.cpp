// The circuit map's frame: a 400x400 render texture with a stroked track (repainted only when the
// camera moves) and 20 moving car markers with labels, on the software renderer.
#include "engine/core/PlayerLoop.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextRenderer.h"
#include "engine/world/Transform.h"

#include <benchmark/benchmark.h>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace engine;

// The scene the benchmarks share, built afresh for each run. The loop member is declared first, so
// it exists before the constructor makes any game object and outlives the other members. Camera
// and cars are plain pointers that this struct does not delete.
struct MapScene {
    PlayerLoop loop;
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(400, 400);
    std::vector<Vector3> track;
    std::vector<Transform*> cars;
    Camera* camera = nullptr;

    explicit MapScene(bool labels) {
        GameObject& cameraObject = GameObject::Create("Map Camera");
        Transform::Of(cameraObject).SetPosition({0, 50, 0});
        Transform::Of(cameraObject).SetEulerAngles({90, 0, 0});
        camera = &cameraObject.AddComponent<Camera>();
        camera->SetOrthographicSize(6);
        camera->SetTargetTexture(RenderTexture::Create(400, 400));
        // Samples a closed curve every 3 degrees. The last point is at 357 degrees, so SetLoop has
        // to join it to the first. Point 30, at 90 degrees, has x 0 and z 3 - 1 = 2.
        for (int i = 0; i < 120; ++i) {
            float a = static_cast<float>(i) * 6.2831853f / 120;
            track.push_back({5 * std::cos(a), 0, 3 * std::sin(a) + std::sin(3 * a)});
        }
        auto& line = GameObject::Create("Track").AddComponent<LineRenderer>();
        line.SetPositions(track);
        line.SetLoop(true);
        line.SetWidthMultiplier(0.3f);
        auto disc = Texture::Create(16, 16);
        for (int y = 0; y < 16; ++y) {
            for (int x = 0; x < 16; ++x) {
                // Distance from the centre, which falls between pixels 7 and 8. Alpha is full
                // below 7 and fades to zero at 8 for a soft rim: pixel (0, 7) is about 7.52 away
                // and gets 123.
                float d = std::hypot(static_cast<float>(x) - 7.5f, static_cast<float>(y) - 7.5f);
                disc->SetPixel(x, y,
                               {230, 40, 40,
                                static_cast<std::uint8_t>(d < 7   ? 255
                                                          : d < 8 ? (8 - d) * 255
                                                                  : 0)});
            }
        }
        disc->Apply();
        for (int i = 0; i < 20; ++i) {
            GameObject& car = GameObject::Create("Car");
            Transform& transform = Transform::Of(car);
            transform.SetEulerAngles({90, 0, 0});
            auto& sprite = car.AddComponent<SpriteRenderer>();
            sprite.SetSprite(Sprite::Create(disc, disc->rect(), {0.5f, 0.5f}, 40));
            sprite.SetSortingOrder(1);
            if (labels) {
                GameObject& label = GameObject::Create("Label", &car);
                Transform::Of(label).SetLocalPosition({0, 0.6f, 0});
                auto& text = label.AddComponent<TextRenderer>();
                text.SetText("C" + std::to_string(i));
                text.SetFontSize(0.35f);
                text.SetSortingOrder(2);
            }
            cars.push_back(&transform);
        }
    }

    // Car i runs 6 points ahead of car i - 1, so 20 cars spread evenly over 120 points. The modulo
    // wraps the lap: at frame 10, car 19 takes point 124 % 120 = 4. The frame must not be
    // negative, as it is cast to an unsigned type.
    void Move(int frame) {
        for (std::size_t i = 0; i < cars.size(); ++i) {
            std::size_t at = (static_cast<std::size_t>(frame) + i * 6) % track.size();
            cars[i]->SetPosition(track[at]);
        }
    }
};

void BM_MapFrameMovingMarkers(benchmark::State& state) {
    // Argument 0 leaves the labels out and 1 adds them, so the two results differ by the cost of
    // the text. Setup stays outside the timed loop.
    MapScene scene(state.range(0) != 0);
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        scene.camera->Render(*scene.device);
    }
}
BENCHMARK(BM_MapFrameMovingMarkers)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Turned, the markers are drawn as textured triangles instead of plain copies.
void BM_MapFrameTurnedCamera(benchmark::State& state) {
    MapScene scene(true);
    Transform::Of(scene.camera->gameObject()).SetEulerAngles({90, 30, 0});
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame++);
        scene.camera->Render(*scene.device);
    }
}
BENCHMARK(BM_MapFrameTurnedCamera)->Unit(benchmark::kMillisecond);

// A pan or zoom repaints the track layer every frame.
void BM_MapFrameWhileZooming(benchmark::State& state) {
    MapScene scene(true);
    int frame = 0;
    for (auto _ : state) {
        scene.Move(frame);
        // The size climbs from 6 to 7.45 over 30 frames, then drops back, so it differs from one
        // frame to the next. The increment sits here because Move above needs the same frame
        // number.
        scene.camera->SetOrthographicSize(6 + static_cast<float>(frame++ % 30) * 0.05f);
        scene.camera->Render(*scene.device);
    }
}
BENCHMARK(BM_MapFrameWhileZooming)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
