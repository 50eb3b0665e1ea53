// Feeds observed sizes: after every frame's layout (the post-layout phase) it has each UI component on
// its own object measure its rect. A changed size invalidates the component and re-lays its parent out
// in a further commit round of the same frame. Main thread only.
#pragma once

#include "engine/core/Ref.h"
#include "framework/components/StructuredBehaviour.h"

#include <vector>

namespace Quillory::Sprigo::UI::Component {

class UIComponent;

class UIComponentFitter : public Common::Behaviour::StructuredBehaviour {
public:
    std::vector<engine::Ref<UIComponent>> uiComponents;

    // Every enabled fitter measures its components now (the post-layout phase calls it).
    static void FitAll();

protected:
    void CollectComponents() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Fit();
};

} // namespace Quillory::Sprigo::UI::Component
