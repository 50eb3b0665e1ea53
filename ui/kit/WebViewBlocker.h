// Hides the web view on its object while any blocking layer is open. Layers are counted: two opened
// together and one closed keep it hidden; it shows again when the last has closed.
#pragma once

#include "engine/core/Ref.h"
#include "framework/attributes/Declare.h"
#include "framework/components/ManagedBehaviour.h"
#include "ui/kit/BlockerMessage.h"

namespace engine {
class WebView;
}

namespace Korvane::Common::UI::Components::WebViewBlocking {

class WebViewBlocker : public Quillory::Common::Behaviour::ManagedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Behaviour::ManagedBehaviour, VELLOCH_HANDLERS(HandleBlockerMessage))

public:
    void HandleBlockerMessage(const Blocker::Messages::BlockerMessage& message);
    int OpenLayers() const { return openLayers_; }

protected:
    void Awake() override;
    void CollectComponents() override;

private:
    engine::Ref<engine::WebView> webView_;
    int openLayers_ = 0;
};

} // namespace Korvane::Common::UI::Components::WebViewBlocking
