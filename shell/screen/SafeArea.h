// The host's safe-area insets: margins per screen orientation, the document the host sends, and the
// message that carries one orientation's insets in pixels.
#pragma once

#include "engine/platform/Screen.h"
#include "framework/Framework.h"
#include "framework/messages/Message.h"

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace Korvane {

struct Margins {
    float Right = 0, Top = 0, Left = 0, Bottom = 0;

    Margins() = default;
    Margins(float top, float right, float bottom, float left)
        : Right(right)
        , Top(top)
        , Left(left)
        , Bottom(bottom) {}
    static Margins Zero() { return {}; }
    friend bool operator==(const Margins&, const Margins&) = default;
    friend Margins operator*(const Margins& m, float factor) {
        return {m.Top * factor, m.Right * factor, m.Bottom * factor, m.Left * factor};
    }
};

struct SafeAreaDTO {
    engine::ScreenOrientation ScreenOrientation = engine::ScreenOrientation::Unknown;
    Margins SafeAreaInsets;
};

struct SafeAreaInsets {
    std::optional<std::vector<SafeAreaDTO>> Orientations;
    float PixelsMultiplier = 0;

    // Keys match ignoring case; throws std::invalid_argument on a malformed document.
    static SafeAreaInsets Parse(std::string_view json);
};

// An orientation name ("Portrait", "Landscape" ...) or its decimal value; throws std::invalid_argument.
engine::ScreenOrientation ParseScreenOrientation(std::string_view text);

class SetSafeAreaMessage : public Messaging::MessageOf<SetSafeAreaMessage> {
public:
    auto SetOrientation(engine::ScreenOrientation value) { return Set(Orientation, value); }
    auto SetMargins(Korvane::Margins value) { return Set(this->Margins, value); }

    engine::ScreenOrientation Orientation = engine::ScreenOrientation::Unknown;
    Korvane::Margins Margins;
};

} // namespace Korvane
