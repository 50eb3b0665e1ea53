// A map camera drawing world layers into a render texture: lines, meshes and moving sprites.
#include "engine/core/PlayerLoop.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/RenderTexture.h"
#include "engine/world/Camera.h"
#include "engine/world/LineRenderer.h"
#include "engine/world/Mesh.h"
#include "engine/world/MeshRenderer.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextRenderer.h"
#include "engine/world/Transform.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Color32 Black{0, 0, 0, 255};
constexpr Color32 Red{255, 0, 0, 255};

// A 100x100 target over 10x10 world units seen from above: 10 pixels a unit, the origin at
// pixel (50, 50), world +x to the right and +z up.
struct CameraRenderTest : ::testing::Test {
    PlayerLoop loop;
    std::unique_ptr<RenderDevice> device = RenderDevice::CreateOffscreen(32, 32);
    int map = LayerMask::NameToLayer("Map");
    Camera* camera = nullptr;

    void SetUp() override {
        GameObject& object = GameObject::Create("Map Camera");
        Transform& transform = Transform::Of(object);
        transform.SetPosition({0, 20, 0});
        transform.SetEulerAngles({90, 0, 0});
        camera = &object.AddComponent<Camera>();
        camera->SetOrthographicSize(5);
        camera->SetCullingMask(1 << map);
        camera->SetBackgroundColor(Color::black());
        camera->SetTargetTexture(RenderTexture::Create(100, 100));
    }

    Color32 Pixel(int x, int y) const { return camera->targetTexture()->GetPixel(x, y); }

    // The box around pixels brighter than `level` in green (text is white, markers red).
    Rect BrightBox(int level = 128) const {
        int left = 100, top = 100, right = -1, bottom = -1;
        for (int y = 0; y < 100; ++y) {
            for (int x = 0; x < 100; ++x) {
                if (Pixel(x, y).g <= level) continue;
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
        }
        return right < 0 ? Rect() : Rect::MinMaxRect(left, top, right + 1, bottom + 1);
    }

    // A flat red marker one unit across, on the ground.
    SpriteRenderer& Marker(const char* name, Vector3 position, int layer) {
        static std::shared_ptr<Texture> red = [] {
            auto texture = Texture::Create(8, 8);
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    texture->SetPixel(x, y, Red);
            texture->Apply();
            return texture;
        }();
        GameObject& object = GameObject::Create(name);
        Transform& transform = Transform::Of(object);
        transform.SetPosition(position);
        transform.SetEulerAngles({90, 0, 0});
        auto& sprite = object.AddComponent<SpriteRenderer>();
        sprite.SetSprite(Sprite::Create(red, red->rect(), {0.5f, 0.5f}, 8));
        sprite.SetLayer(layer);
        sprite.SetSortingOrder(10);
        return sprite;
    }
};

TEST_F(CameraRenderTest, DrawsAnAntiAliasedClosedLineAndMovingSprites) {
    // A diamond track, closed: its last side runs from (0, 0, -4) back to (-4, 0, 0).
    auto& line = GameObject::Create("Track").AddComponent<LineRenderer>();
    line.SetPositions({{-4, 0, 0}, {0, 0, 4}, {4, 0, 0}, {0, 0, -4}});
    line.SetLoop(true);
    line.SetWidthMultiplier(0.6f);
    line.SetLayer(map);
    SpriteRenderer& car = Marker("Car 1", {0, 0, 0}, map);
    SpriteRenderer& hidden = Marker("Other layer", {0, 0, 2}, 0);

    camera->Render(*device);
    // The closing side passes pixel (30, 70) (world (-2, 0, -2)); the open one would not.
    EXPECT_EQ(Pixel(30, 70), Color32(255, 255, 255, 255));
    EXPECT_EQ(Pixel(70, 30), Color32(255, 255, 255, 255));
    EXPECT_EQ(Pixel(50, 50), Red);
    EXPECT_EQ(Pixel(50, 30), Black); // the other layer's marker is culled
    EXPECT_EQ(Pixel(5, 5), Black);
    // Anti-aliased: across the diagonal's edge the grey steps through levels between black and white.
    int partial = 0;
    for (int x = 20; x < 40; ++x) {
        Color32 c = Pixel(x, 70);
        if (c.r > 20 && c.r < 235) ++partial;
    }
    EXPECT_GE(partial, 2);
    EXPECT_TRUE(car.isVisible());

    // The car moves; the next render shows it at its new place only.
    Transform::Of(car.gameObject()).SetPosition({2, 0, 0});
    camera->Render(*device);
    EXPECT_EQ(Pixel(70, 50), Red);
    EXPECT_EQ(Pixel(50, 50), Black);
    EXPECT_EQ(Pixel(30, 70), Color32(255, 255, 255, 255));

    // Off the view it is not visible; switched off it is not drawn.
    Transform::Of(car.gameObject()).SetPosition({40, 0, 0});
    camera->Render(*device);
    EXPECT_FALSE(car.isVisible());
    Transform::Of(car.gameObject()).SetPosition({0, 0, 0});
    car.SetEnabled(false);
    camera->Render(*device);
    EXPECT_EQ(Pixel(50, 50), Black);
    (void)hidden;
}

TEST_F(CameraRenderTest, TurningTheCameraTurnsTheMap) {
    auto& line = GameObject::Create("Straight").AddComponent<LineRenderer>();
    line.SetPositions({{0, 0, 0}, {4, 0, 0}});
    line.SetWidthMultiplier(0.6f);
    line.SetLayer(map);
    camera->Render(*device);
    EXPECT_EQ(Pixel(70, 50), Color32(255, 255, 255, 255));
    // A quarter turn about the vertical: world +x now points up the view.
    Transform::Of(camera->gameObject()).SetEulerAngles({90, 90, 0});
    camera->Render(*device);
    EXPECT_EQ(Pixel(70, 50), Black);
    EXPECT_EQ(Pixel(50, 30), Color32(255, 255, 255, 255));
}

TEST_F(CameraRenderTest, MeshesPaintInTheirMaterialsColour) {
    auto mesh = Mesh::Create();
    mesh->SetVertices({{1, 0, 1}, {3, 0, 1}, {3, 0, 3}, {1, 0, 3}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    GameObject& sector = GameObject::Create("Sector");
    sector.AddComponent<MeshFilter>().SetMesh(mesh);
    auto& renderer = sector.AddComponent<MeshRenderer>();
    renderer.SetLayer(map);
    auto material = Material::Create("Unlit/Transparent");
    material->SetColor(Color(0, 1, 0, 1));
    renderer.SetMaterial(material);

    camera->Render(*device);
    EXPECT_EQ(Pixel(70, 30), Color32(0, 255, 0, 255)); // world (2, 0, 2)
    EXPECT_EQ(Pixel(30, 30), Black);
    EXPECT_NEAR(renderer.bounds().center.x, 2, 1e-4f);

    material->SetColor("_TintColor", Color(1, 0, 1, 1));
    camera->Render(*device);
    EXPECT_EQ(Pixel(70, 30), Black); // green times magenta
    // No data: transparent, nothing drawn.
    material->SetColor("_TintColor", Color::white());
    material->SetColor(Color::clear());
    camera->Render(*device);
    EXPECT_EQ(Pixel(70, 30), Black);

    // Vertex colours blend across the quad.
    material->SetColor(Color::white());
    mesh->SetColors({Red, Red, {0, 0, 255, 255}, {0, 0, 255, 255}});
    camera->Render(*device);
    Color32 lower = Pixel(70, 38), upper = Pixel(70, 22);
    EXPECT_GT(lower.r, lower.b);
    EXPECT_GT(upper.b, upper.r);
}

TEST_F(CameraRenderTest, TexturedMeshesMapTheirUv) {
    // Left texel red, right texel blue; the quad's uv runs 0..1 across world x 1..3.
    auto texture = Texture::Create(2, 1);
    texture->SetPixel(0, 0, Red);
    texture->SetPixel(1, 0, {0, 0, 255, 255});
    texture->Apply();
    auto mesh = Mesh::Create();
    mesh->SetVertices({{1, 0, 1}, {3, 0, 1}, {3, 0, 3}, {1, 0, 3}});
    mesh->SetUV({{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    mesh->SetTriangles({0, 2, 1, 0, 3, 2});
    GameObject& object = GameObject::Create("Textured");
    object.AddComponent<MeshFilter>().SetMesh(mesh);
    auto& renderer = object.AddComponent<MeshRenderer>();
    renderer.SetLayer(map);
    auto material = Material::Create();
    material->SetMainTexture(texture);
    renderer.SetMaterial(material);

    camera->Render(*device);
    Color32 left = Pixel(62, 30), right = Pixel(78, 30);
    EXPECT_GT(left.r, 200);
    EXPECT_LT(left.b, 60);
    EXPECT_GT(right.b, 200);
    EXPECT_LT(right.r, 60);
    // The colour tints the texture.
    material->SetColor(Color(0, 0, 1, 1));
    camera->Render(*device);
    EXPECT_LT(Pixel(62, 30).r, 10);
    EXPECT_GT(Pixel(78, 30).b, 200);
}

TEST_F(CameraRenderTest, LabelsUnderAMarkerMoveWithItAndTurnWithTheCamera) {
    SpriteRenderer& car = Marker("Car 1", {0, 0, 0}, map);
    GameObject& labelObject = GameObject::Create("Label", &car.gameObject());
    Transform& label = Transform::Of(labelObject);
    label.SetLocalPosition({0, 2, 0}); // the marker's local y is the world's +z: above it on the map
    auto& text = labelObject.AddComponent<TextRenderer>();
    text.SetText("VER");
    text.SetFontSize(1.6f);
    text.SetLayer(map);
    text.SetSortingOrder(20);

    camera->Render(*device);
    Rect box = BrightBox();
    ASSERT_GT(box.width, 10);
    EXPECT_NEAR(box.center().x, 50, 2);
    EXPECT_NEAR(box.center().y, 30, 3);
    EXPECT_GT(box.width, box.height); // upright text reads across

    Transform::Of(car.gameObject()).SetPosition({2, 0, -1});
    camera->Render(*device);
    Rect moved = BrightBox();
    EXPECT_NEAR(moved.center().x, box.center().x + 20, 1);
    EXPECT_NEAR(moved.center().y, box.center().y + 10, 1);

    // The camera turns a quarter; the label turns with it and still reads across.
    Transform::Of(camera->gameObject()).SetEulerAngles({90, 90, 0});
    label.SetRotation(Transform::Of(camera->gameObject()).rotation());
    camera->Render(*device);
    Rect turned = BrightBox();
    EXPECT_GT(turned.width, turned.height);
}

TEST_F(CameraRenderTest, WithoutATargetNothingIsDrawn) {
    auto target = camera->targetTexture();
    camera->SetTargetTexture(nullptr);
    Marker("Car", {0, 0, 0}, map);
    camera->Render(*device);
    EXPECT_EQ(target->drawCount(), 0u);
    camera->SetTargetTexture(target);
    Camera::RenderAll(*device);
    EXPECT_EQ(Pixel(50, 50), Red);
}

TEST_F(CameraRenderTest, TheMainCameraIsTheFirstEnabledOneTaggedSo) {
    EXPECT_EQ(Camera::main(), nullptr) << "the map camera is not tagged";
    GameObject& first = GameObject::Create("Main Camera");
    auto& tagged = first.AddComponent<Camera>();
    first.SetTag("MainCamera");
    GameObject& second = GameObject::Create("Other Camera");
    auto& other = second.AddComponent<Camera>();
    second.SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), &tagged);
    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::main(), &other);
    second.SetActive(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

} // namespace
} // namespace engine
