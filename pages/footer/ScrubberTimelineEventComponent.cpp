/*
 * Builds and paints a single timeline marker. The registered prototype puts a layout element, the
 * marker and an image on one object and hands the image to the marker. Setting a different config
 * only invalidates; the commit that follows resolves the config's sprite and colour and writes
 * them to the image.
 */
#include "pages/footer/ScrubberTimelineEventComponent.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/LayoutElement.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/kit/SimpleButtonComponent.h"
#include "ui/look/Theme.h"

namespace Korvane {

using Common::UI::Components::Inputs::SimpleButtonComponent;

void ScrubberTimelineEventComponent::RegisterPrototype() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    if (PrototypeRegistry::Contains(Prototype)) return;
    PrototypeRegistry::Register(Prototype, [](engine::GameObject& object) {
        object.AddComponent<engine::LayoutElement>();
        auto& marker = object.AddComponent<ScrubberTimelineEventComponent>();
        auto& image = object.AddComponent<engine::Image>();
        image.SetRaycastTarget(false);
        marker.sprite = &image;
    });
}

void ScrubberTimelineEventComponent::SetConfig(std::shared_ptr<Display::TimelineAsset> config) {
    if (!Change(_config, std::move(config))) return;
    Invalidate();
}

void ScrubberTimelineEventComponent::CollectComponents() {
    UIComponent::CollectComponents();
    button = gameObject().GetComponent<SimpleButtonComponent>();
}

void ScrubberTimelineEventComponent::CommitProperties() {
    UIComponent::CommitProperties();
    auto* image = sprite.Get();
    // With no config the image is left as it was, so setting a null config does not blank the
    // marker.
    if (!_config || !image) return;
    // An empty sprite entry sets null, which drops the picture of an earlier config.
    image->SetSprite(_config->Sprite.empty() ? nullptr : _config->Sprite.Resolve());
    image->SetColor(_config->BackgroundColor.Resolve(Quillory::Sprigo::UI::Look::Theme::Current()));
}

} // namespace Korvane
