// A view that shows the text of its resource key in its bundle. The label is blank from the moment the
// view is enabled until the end of that frame, and blank while it is disabled; each validation (a new
// key, a locale change) writes the current locale's text. The concrete views say which label.
#pragma once

#include "engine/core/Color.h"
#include "ui/component/UILocalisedComponent.h"

#include <string>

namespace Quillory::Sprigo::Localisation::UI::Component::Display {

class LocalisedContent : public Sprigo::UI::Component::UILocalisedComponent {
    VELLOCH_CONFIGURE(UILocalisedComponent)

public:
    const std::string& ResourceKey() const { return resourceKey_; }
    // A different key schedules one validation.
    void SetResourceKey(std::string value);
    // The key's text in the current locale; empty without a localisation controller.
    virtual std::string LocalisedLabelText() const;
    // Writes the text now.
    void UpdateLabelText() { SetText(LocalisedLabelText()); }

    virtual void SetText(const std::string& value) = 0;
    virtual void SetLabelColor(engine::Color32 color) = 0;
    // 0 normal, 1 bold, 2 italic, 3 bold and italic.
    virtual void SetLabelStyle(int style) = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CommitProperties() override;

    std::string resourceKey_;
};

} // namespace Quillory::Sprigo::Localisation::UI::Component::Display
