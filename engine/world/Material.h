// How a mesh is painted: a main texture (none: plain colour) and a colour, plus named colour
// properties ("_Color" is the main colour; "_TintColor" multiplies it) and the shader's name.
// Shared by renderers; each change bumps `version` so cameras repaint. Main thread only.
#pragma once

#include "engine/core/Color.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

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

    // The colour a mesh is painted in: "_Color" times "_TintColor".
    Color32 paintColor() const;
    std::uint64_t version() const { return version_; }

private:
    std::string shader_;
    std::shared_ptr<Texture> mainTexture_;
    std::map<std::string, Color, std::less<>> colors_;
    std::uint64_t version_ = 1;
};

} // namespace engine
