/*
 * Plays a folder of images as an animation on the object's own Image. RegisterPrototype stores a
 * recipe that later adds the Image and this component to an object, Start fetches the sibling
 * components and loads the frames, and Update steps through them. The sheet's name travels from
 * the recipe through texture to LoadSheet, so texture must be set before Start runs.
 */
#include "shell/behaviours/Pulse.h"

#include "engine/assets/Addressables.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "shell/assets/SpriteAsset.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace Korvane {

std::vector<std::shared_ptr<engine::Sprite>> Pulse::LoadSheet(const std::string& name) {
    namespace fs = std::filesystem;
    std::vector<std::shared_ptr<engine::Sprite>> sheet;
    if (name.empty()) return sheet;
    const std::string folder = "Sprites/" + name;
    std::vector<std::string> files;
    try {
        std::error_code error;
        // With the error code given, a folder that cannot be opened yields an empty range instead
        // of an exception, so a missing sheet simply has no frames.
        for (const auto& entry : fs::directory_iterator(engine::Addressables::ContentFile(folder), error))
            if (entry.is_regular_file()) files.push_back(folder + "/" + entry.path().filename().string());
    } catch (const std::exception& e) {
        engine::Log::Warning("Pulse: sprite sheet {0} refused: {1}", name, e.what());
        return sheet;
    }
    // Directory order is unspecified, so the names are sorted. The order is by character: "10.png"
    // comes before "2.png", so numbered frames need leading zeros.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        if (auto sprite = LoadContentSprite(file)) sheet.push_back(std::move(sprite));
    return sheet;
}

void Pulse::RegisterPrototype(std::string name, std::string sheet, std::string colourRole) {
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(
        std::move(name), [sheet = std::move(sheet), colourRole = std::move(colourRole)](engine::GameObject& root) {
            auto& rect = engine::RectOf(root);
            rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
            auto& image = root.AddComponent<engine::Image>();
            // The colour is looked up when an object is built, not at registration, so it comes
            // from the theme current at that moment.
            image.SetColor(Quillory::Sprigo::UI::Look::Theme::Current().Colour(colourRole));
            image.SetPreserveAspect(true);
            image.SetRaycastTarget(false);
            root.AddComponent<Pulse>().texture = sheet;
        });
}

void Pulse::Start() {
    rectTransform = engine::Ref<engine::RectTransform>(GetComponent<engine::RectTransform>());
    image = engine::Ref<engine::Image>(GetComponent<engine::Image>());
    frames = LoadSheet(texture);
}

void Pulse::Update() {
    // The empty check also protects the remainder below from a division by zero.
    if (!image || frames.empty()) return;
    // The index moves before the sprite is shown: from 0, three frames appear as 1, 2, 0, and a
    // single frame stays at 0.
    currentFrame = (currentFrame + 1) % static_cast<std::int32_t>(frames.size());
    const auto& sprite = frames[static_cast<std::size_t>(currentFrame)];
    if (!sprite) return;
    image->SetSprite(sprite);
    if (rectTransform) rectTransform->SetSizeDelta(sprite->worldSize() * 100.0f);
}

} // namespace Korvane
