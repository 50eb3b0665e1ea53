// Renders a character set into the glyph atlas ahead of use, for every font, size (0 to 50; 0 is the
// font's default) and style listed, so the first frame that shows them does not pay for it.
#pragma once

#include "engine/core/Component.h"
#include "engine/text/Font.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

class FontPrecache : public engine::Component {
public:
    static constexpr float DefaultSize = 14;

    std::vector<std::shared_ptr<engine::Font>> Fonts;
    std::vector<int> fontSizes;
    std::vector<engine::FontStyle> fontStyles;
    std::string Charset = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789,.;:-+";

    // Each request made, in order (tests read it).
    struct Request {
        const engine::Font* font;
        int size;
        engine::FontStyle style;
    };
    const std::vector<Request>& Requests() const { return requests_; }

protected:
    void Start() override;

private:
    std::vector<Request> requests_;
};

} // namespace Korvane
