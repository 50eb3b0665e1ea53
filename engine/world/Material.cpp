/*
 * Stores paint properties and raises version_ as they change, which renderers fold into their own
 * version. Scale, offset and named colours ignore a value equal to the current one, while setting
 * a texture here counts as a change each time.
 */
#include "engine/world/Material.h"

#include "engine/world/Shader.h"

namespace engine {

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    mainTexture_ = std::move(texture);
    ++version_;
}

void Material::SetShader(const Shader& shader) {
    shader_ = shader.name();
    ++version_;
}

void Material::SetMainTextureScale(Vector2 scale) {
    if (scale == textureScale_) return;
    textureScale_ = scale;
    ++version_;
}

void Material::SetMainTextureOffset(Vector2 offset) {
    if (offset == textureOffset_) return;
    textureOffset_ = offset;
    ++version_;
}

const std::shared_ptr<Material>& Material::defaultUI() {
    // Built on the first call and then shared, so a change to it shows in every graphic that uses
    // it.
    static const std::shared_ptr<Material> material = Create("UI/Default");
    return material;
}

Color Material::GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color::white() : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
    auto found = colors_.find(name);
    // A first value counts as a change even if it is white, the colour an unset name already reads
    // as.
    if (found == colors_.end())
        colors_.emplace(std::string(name), color);
    else if (found->second == color)
        return;
    else
        found->second = color;
    ++version_;
}

Color32 Material::paintColor() const {
    return Color32(GetColor("_Color") * GetColor("_TintColor"));
}

} // namespace engine
