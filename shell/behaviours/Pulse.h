// A frame-by-frame sprite animation for an image: when it starts it loads the sheet named by texture
// (every image under "Sprites/<texture>/" of the content, in name order), then shows the next frame
// every rendered frame, sizing its rect to the sprite (world size x 100). Idle without frames.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class Pulse : public engine::Component {
public:
    std::string texture; // the sprite sheet's name
    std::vector<std::shared_ptr<engine::Sprite>> frames;
    std::int32_t currentFrame = 0;

    // The sheet's frames; empty (logged) when the sheet's name leaves the content or has no images.
    static std::vector<std::shared_ptr<engine::Sprite>> LoadSheet(const std::string& name);
    // Registers a prototype of that name: a centred image in the theme's colour role playing the sheet.
    static void RegisterPrototype(std::string name, std::string sheet, std::string colourRole);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::Image> image;
};

} // namespace Korvane
