// The rotation the touch input last applied, for views that show it.
#pragma once

#include "framework/Framework.h"
#include "framework/components/LocalisedBehaviour.h"

namespace Korvane {

class TouchInputView : public Quillory::Common::Localisation::LocalisedBehaviour {
    VELLOCH_CONFIGURE(Quillory::Common::Localisation::LocalisedBehaviour)

public:
    float RotateAngle = 0;
    void SetData(float value) { RotateAngle = value; }
};

} // namespace Korvane
