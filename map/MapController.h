// Fills the map model from the active map's announcements.
#pragma once

#include "framework/Framework.h"
#include "framework/attributes/Declare.h"
#include "framework/mvc/Controller.h"
#include "map/MapMessages.h"
#include "map/MapModel.h"

namespace Korvane {

// Both handlers only copy what an announcement carries into the model, and do nothing while no
// model is set.
class MapController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(MapModel),
                      VELLOCH_HANDLERS(HandleActiveMapMessage, HandleActiveMapRenderTextureMessage))

public:
    std::shared_ptr<Korvane::MapModel> MapModel;

    void HandleActiveMapMessage(const ActiveMapMessage& message) {
        if (MapModel) MapModel->SetMap(message.Map);
    }
    void HandleActiveMapRenderTextureMessage(const ActiveMapRenderTextureMessage& message) {
        // There is no null check on the texture: an announcement without one replaces the stored
        // texture with an empty pointer.
        if (MapModel) MapModel->SetRenderTexture(message.RenderTexture);
    }
};

} // namespace Korvane
