// Measures its own rectangle after every frame's updates as its observed size and, in the commit step of
// a frame in which the size changed (and once when it starts), reports it with
// ScreenDimensionsChangedMessage and a density of 0.
#pragma once

#include "ui/component/UIComponent.h"

namespace Korvane {

class ViewportSizeReader : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    float DPI() const { return _dpi; }
    // A different value invalidates the properties.
    void SetDPI(float value);

protected:
    void Start() override;
    void LateUpdate() override { ReadSize(); }
    void CommitProperties() override;

private:
    void ReadSize();

    float _dpi = 0;
};

} // namespace Korvane
