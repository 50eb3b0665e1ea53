// How a mesh is painted: a main texture (none: plain colour) sampled at uv * scale + offset and a
// colour, plus named colour properties ("_Color" is the main colour; "_TintColor" multiplies it) and
// the shader's name. Shared by renderers and UI graphics (defaultUI() paints those that name none);
// each change bumps `version` so cameras repaint. Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Shader;
class Texture;

class Material {
public:
    static std::shared_ptr<Material> Create(std::string shader = "Unlit/Color") {
        return std::make_shared<Material>(std::move(shader));
    }
    explicit Material(std::string shader)
        : shader_(std::move(shader)) {}

    const std::shared_ptr<Texture>& mainTexture() const { return mainTexture_; }
    void SetMainTexture(std::shared_ptr<Texture> texture);
    Color color() const { return GetColor("_Color"); }
    void SetColor(Color color) { SetColor("_Color", color); }
    // White for a property never set.
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, Color color);
    bool HasProperty(std::string_view name) const { return colors_.find(name) != colors_.end(); }
    const std::string& shader() const { return shader_; }
    void SetShader(std::string name) { shader_ = std::move(name); }
    void SetShader(const Shader& shader);
    Vector2 mainTextureScale() const { return textureScale_; }
    Vector2 mainTextureOffset() const { return textureOffset_; }
    void SetMainTextureScale(Vector2 scale);
    void SetMainTextureOffset(Vector2 offset);
    // Where a uv of the mesh samples the main texture.
    Vector2 TextureCoordinate(Vector2 uv) const { return Vector2::Scale(uv, textureScale_) + textureOffset_; }

    // The material of UI graphics that name none ("UI/Default", white).
    static const std::shared_ptr<Material>& defaultUI();

    // The colour a mesh is painted in: "_Color" times "_TintColor".
    Color32 paintColor() const;
    std::uint64_t version() const { return version_; }

private:
    std::string shader_;
    std::shared_ptr<Texture> mainTexture_;
    Vector2 textureScale_{1, 1};
    Vector2 textureOffset_;
    std::map<std::string, Color, std::less<>> colors_;
    std::uint64_t version_ = 1;
};

} // namespace engine
