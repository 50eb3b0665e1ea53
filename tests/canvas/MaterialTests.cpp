// Materials on UI graphics: the texture scale and offset pick the part of the material's texture a
// mesh shows, the material's colour multiplies, and shaders are found by name.
#include "CanvasTestSupport.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Texture.h"
#include "engine/world/Material.h"
#include "engine/world/Shader.h"

#include <cmath>

using namespace engine;
using canvas_test::CanvasFixture;

namespace {

// A graphic that draws its rect as a mesh with the material's texture.
struct MeshQuad : Graphic {
    std::string TypeName() const override { return "test.MeshQuad"; }
};

// 4 x 4 pixels in four single-coloured quadrants.
std::shared_ptr<Texture> Quadrants() {
    auto texture = Texture::Create(4, 4);
    texture->SetFilterMode(FilterMode::Point);
    const Color32 colours[2][2] = {{{255, 0, 0, 255}, {0, 255, 0, 255}}, {{0, 0, 255, 255}, {255, 255, 0, 255}}};
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            texture->SetPixel(x, y, colours[y / 2][x / 2]);
    texture->Apply();
    return texture;
}

bool Near(Color32 a, Color32 b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) <= 24;
}

} // namespace

TEST_F(CanvasFixture, AMaterialsTextureScaleAndOffsetPickWhatAUIMeshShows) {
    auto material = Material::Create("UI/Default");
    material->SetMainTexture(Quadrants());
    material->SetMainTextureScale({0.5f, 0.5f});
    auto& quad = Child(root, "Progress", {0.25f, 0}, {0.75f, 1}).gameObject().AddComponent<MeshQuad>();
    quad.SetMaterial(material);
    struct Case {
        Vector2 offset;
        Color materialColour;
        Color32 shown;
    } cases[] = {
        {{0, 0}, Color::white(), {0, 0, 255, 255}},       // bottom-left quadrant
        {{0.5f, 0.5f}, Color::white(), {0, 255, 0, 255}}, // top-right
        {{0, 0.5f}, Color::white(), {255, 0, 0, 255}},    // top-left
        {{0.5f, 0}, {1, 0, 1, 1}, {255, 0, 0, 255}},      // bottom-right (yellow) through a magenta material
    };
    for (const Case& c : cases) {
        material->SetMainTextureOffset(c.offset);
        material->SetColor(c.materialColour);
        Frame();
        EXPECT_TRUE(Near(Pixel(100, 50), c.shown)) << c.offset.x << "," << c.offset.y;
    }
    // Without a material of its own a graphic paints with the default UI material: untextured.
    quad.SetMaterial(nullptr);
    quad.SetColor({0, 1, 1, 1});
    Frame();
    EXPECT_EQ(quad.material(), Material::defaultUI());
    EXPECT_TRUE(Near(Pixel(100, 50), {0, 255, 255, 255}));
}

TEST(Shader, FindsTheShippedShadersByNameOnly) {
    for (const char* name : {"UI/Default", "UI/DefaultAlpha", "Unlit/Color"}) {
        auto shader = Shader::Find(name);
        ASSERT_TRUE(shader) << name;
        EXPECT_EQ(shader->name(), name);
    }
    EXPECT_FALSE(Shader::Find("UI/Missing"));
    EXPECT_FALSE(Shader::Find("ui/default"));
    auto material = Material::Create();
    const auto before = material->version();
    material->SetShader(*Shader::Find("UI/DefaultAlpha"));
    EXPECT_EQ(material->shader(), "UI/DefaultAlpha");
    EXPECT_GT(material->version(), before);
}
