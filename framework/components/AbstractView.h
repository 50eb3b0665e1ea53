// The localised base of views (host bridge, application views, page views): after its creation it
// fixes the allowed screen orientations (ConfigureScreenRotation, empty in the base), and in every
// frame in which the back key (Escape, which the Android back button sends) was released it calls
// GoBack (empty in the base). Main thread only.
#pragma once

#include "framework/components/LocalisedBehaviour.h"

#include <functional>

namespace Quillory::Common::View {

class AbstractView : public Localisation::LocalisedBehaviour {
public:
    // Answers whether the back key was released in the current frame; installed by the input layer
    // (none installed: never).
    using BackKeySource = std::function<bool()>;
    // Returns the source it replaces.
    static BackKeySource SetBackKeySource(BackKeySource source);

protected:
    AbstractView() = default;

    void Awake() override;
    void Update() override;

    virtual void ConfigureScreenRotation() {}
    virtual void GoBack() {}
};

} // namespace Quillory::Common::View
