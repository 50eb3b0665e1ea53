// The view state every page's root view shows besides its content: an overlay and a background
// texture, each announced when another object is set.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/mvc/ViewModel.h"

#include <memory>

namespace engine {
class Texture;
}

namespace Korvane {

class PageViewModel : public Framework::ViewModel {
public:
    using TexturePtr = std::shared_ptr<engine::Texture>;

    engine::Event<const TexturePtr&> OnOverlayChanged;
    engine::Event<const TexturePtr&> OnBackgroundChanged;

    const TexturePtr& Overlay() const { return _overlay; }
    const TexturePtr& Background() const { return _background; }
    PageViewModel& SetOverlay(TexturePtr texture) { return Store(_overlay, std::move(texture), OnOverlayChanged); }
    PageViewModel& SetBackground(TexturePtr texture) {
        return Store(_background, std::move(texture), OnBackgroundChanged);
    }
    void DispatchOnOverlayCahnged() { OnOverlayChanged.Invoke(_overlay); }
    void DispatchOnBackgroundCahnged() { OnBackgroundChanged.Invoke(_background); }

private:
    PageViewModel& Store(TexturePtr& field, TexturePtr texture, engine::Event<const TexturePtr&>& changed) {
        Change(field, std::move(texture), changed);
        return *this;
    }

    TexturePtr _overlay;
    TexturePtr _background;
};

} // namespace Korvane
