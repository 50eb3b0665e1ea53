/*
 * Loads images through the texture cache by two paths that fail differently. A catalogue entry of
 * type "Sprite" throws when its file gives no sprite. LoadContentSprite, which the JSON converter
 * uses for sprite members, turns an exception into a warning and a null sprite, so one bad path
 * does not by itself stop the rest of the asset from being read.
 */
#include "shell/assets/SpriteAsset.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/render/TextureCache.h"

#include <stdexcept>

namespace Korvane {

void SpriteAsset::Register() {
    engine::Addressables::RegisterType("Sprite", [](const std::filesystem::path& file) {
        auto asset = std::make_shared<SpriteAsset>();
        asset->Sprite = engine::TextureCache::LoadSprite(file.string());
        if (!asset->Sprite) throw std::runtime_error("not an image: " + file.string());
        return std::static_pointer_cast<engine::Asset>(asset);
    });
}

std::shared_ptr<engine::Sprite> LoadContentSprite(const std::string& file) {
    try {
        // ContentFile is called inside the try as well, so a path it throws on also ends as a null
        // sprite.
        return engine::TextureCache::LoadSprite(engine::Addressables::ContentFile(file).string());
    } catch (const std::exception& e) {
        engine::Log::Warning("Sprite {0} refused: {1}", file, e.what());
        return nullptr;
    }
}

} // namespace Korvane

void engine::json::JsonConverter<std::shared_ptr<engine::Sprite>>::Read(
    const boost::json::value& json, std::shared_ptr<engine::Sprite>& target) {
    if (json.is_null()) {
        target = nullptr;
        return;
    }
    if (!json.is_string()) mapping_detail::Mismatch("a sprite's content path", json);
    const auto& file = json.get_string();
    target = file.empty() ? nullptr : Korvane::LoadContentSprite(std::string(file));
}
