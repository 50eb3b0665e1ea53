/*
 * Registers two prototypes by name, each putting a placeholder component and a centred message on
 * the object it is given. The message holds a localisation key rather than finished text, and
 * looks it up whenever its properties are committed.
 */
#include "pages/PagePlaceholders.h"

#include "pages/navigators/AlphaVisibilityComponent.h"
#include "engine/canvas/Text.h"
#include "ui/UI.h"

namespace Korvane {

namespace {

// A centred message of a localisation key, shown in the current locale.
class PlaceholderMessage : public Quillory::Sprigo::UI::Component::UILocalisedComponent {
public:
    void SetKey(std::string key) {
        key_ = std::move(key);
        Invalidate();
    }

protected:
    void Awake() override {
        // The label is built before the base Awake, so whatever the base sets off from there
        // already finds it.
        Quillory::Sprigo::UI::Builder::Built view(gameObject());
        view.Background("background");
        label_ = &view.Child("Message", Quillory::Sprigo::UI::Builder::Anchor::Fill, 0, {.left = 12, .right = 12})
                      .Label("", "title", engine::TextAnchor::MiddleCenter);
        UILocalisedComponent::Awake();
    }
    void CommitProperties() override {
        UILocalisedComponent::CommitProperties();
        // Without a label the commit writes nothing, but key_ is kept for the next one.
        if (auto* label = label_.Get()) label->SetText(Localise(key_));
    }

private:
    std::string key_;
    engine::Ref<engine::Text> label_;
};

template <class Placeholder> void RegisterPlaceholder(const char* name, const char* key) {
    // The lambda keeps the bare key pointer and reads it when a prototype is built, so key must
    // outlive this call; string literals do.
    Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Register(name, [key](engine::GameObject& object) {
        object.AddComponent<Placeholder>();
        object.AddComponent<PlaceholderMessage>().SetKey(key);
    });
}

} // namespace

void RegisterPagePlaceholders() {
    RegisterPlaceholder<DataNotAvailablePlaceholderView>("DataNotAvailablePlaceholder",
                                                        "Application.Page.DataNotAvailable");
    RegisterPlaceholder<AwaitingSessionPlaceholderControl>("AwaitingSessionPlaceholder",
                                                          "Application.Page.AwaitingSession");
}

} // namespace Korvane
