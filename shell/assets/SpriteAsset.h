// Sprites of the content folder: catalogue entries of the type "Sprite" (a PNG, JPEG or SVG file), and
// sprite members of authored JSON assets, written as the image's path in the content folder.
#pragma once

#include "engine/assets/Asset.h"
#include "engine/json/JsonMapping.h"
#include "engine/render/Sprite.h"

#include <memory>

namespace Korvane {

class SpriteAsset : public engine::Asset {
public:
    std::shared_ptr<engine::Sprite> Sprite;

    // Registers the "Sprite" catalogue type.
    static void Register();
};

// The image at a content path as a sprite; nullptr (logged) when it does not load.
std::shared_ptr<engine::Sprite> LoadContentSprite(const std::string& file);

} // namespace Korvane

// A sprite member reads its image's content path; null or "" is no sprite. It writes null: a sprite
// keeps no path.
template <> struct engine::json::JsonConverter<std::shared_ptr<engine::Sprite>> {
    static void Read(const boost::json::value& json, std::shared_ptr<engine::Sprite>& target);
    static boost::json::value Write(const std::shared_ptr<engine::Sprite>&) { return nullptr; }
};
