// Hour, minute and second pickers (each a drop-down or a text field) read and set as one time span:
// minutes offered 00..59, seconds in steps of five; setting picks the last option not past the part.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/TimeSpan.h"

namespace engine {
class Selectable;
}

namespace Korvane::Common::UI::Components::Common {

class TimePicker : public engine::Component {
public:
    engine::Ref<engine::Selectable> Hour, Minute, Second;

    engine::TimeSpan value() const;
    void SetValue(engine::TimeSpan value);
    bool interactable() const;
    void SetInteractable(bool value);

protected:
    void Start() override;
};

} // namespace Korvane::Common::UI::Components::Common
