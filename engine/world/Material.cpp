#include "engine/world/Material.h"

namespace engine {

void Material::SetMainTexture(std::shared_ptr<Texture> texture) {
    mainTexture_ = std::move(texture);
    ++version_;
}

Color Material::GetColor(std::string_view name) const {
    auto found = colors_.find(name);
    return found == colors_.end() ? Color::white() : found->second;
}

void Material::SetColor(std::string_view name, Color color) {
    auto found = colors_.find(name);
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
