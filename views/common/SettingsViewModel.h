// The settings of a session page. So far only the viewport size the user fixed: the display-name key of
// a viewport, empty or none for the automatic choice.
#pragma once

#include "engine/core/Event.h"
#include "framework/mvc/Model.h"

#include <optional>
#include <string>

namespace Korvane {

class SettingsViewModel : public Quillory::Velloch::Framework::Model {
public:
    const std::optional<std::string>& ViewportSize() const { return _viewportSize; }
    // Stores a changed value (none differs from "") and raises OnViewportSizeChanged.
    SettingsViewModel& SetViewportSize(std::optional<std::string> value) {
        if (Change(_viewportSize, std::move(value))) OnViewportSizeChanged.Invoke(_viewportSize.value_or(""));
        return *this;
    }

    engine::Event<const std::string&> OnViewportSizeChanged;

private:
    std::optional<std::string> _viewportSize;
};

} // namespace Korvane
