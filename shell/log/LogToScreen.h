// Shows the log on screen: when it starts it takes its object's text and puts every new log line at
// its top. Lines from other threads are shown on the main thread; a destroyed text drops them.
#pragma once

#include "engine/canvas/Text.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace Korvane {

class LogToScreen : public engine::Component {
public:
    engine::Ref<engine::Text> text;

protected:
    void Start() override;
};

} // namespace Korvane
