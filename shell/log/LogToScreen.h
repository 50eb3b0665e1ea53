// Shows the log on screen: when it starts it takes its object's text and puts every new log line at
// its top. Lines from other threads are shown on the main thread; a destroyed text drops them. Only
// the newest MaxLines lines stay, so a long session's log neither grows without bound nor slows the
// text's layout.
#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

#include <cstddef>
#include <string>

namespace Korvane {

class LogToScreen : public engine::Component {
public:
    static constexpr std::size_t MaxLines = 200;

    engine::Ref<engine::Text> text;

    // `line` put first in `shown`, the lines past MaxLines dropped.
    static std::string PutFirst(const std::string& line, const std::string& shown);

protected:
    void Start() override;
};

} // namespace Korvane
