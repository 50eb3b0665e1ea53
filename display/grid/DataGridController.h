// Keeps the data grid model's active configuration from ActiveDataGridMessage.
#pragma once

#include "display/grid/DataGridMessages.h"
#include "display/grid/DataGridModel.h"
#include "framework/Framework.h"

namespace Korvane::Display {

class DataGridController : public Framework::Controller {
    VELLOCH_CONFIGURE(Controller, VELLOCH_INJECT(DataGridModel),
                      VELLOCH_HANDLERS(HandleActiveDataGridMessage))

public:
    // The type is qualified because the member has the same name. The handler dereferences it
    // directly, so injection must come before the first message.
    std::shared_ptr<Display::DataGridModel> DataGridModel;

    void HandleActiveDataGridMessage(const ActiveDataGridMessage& message) {
        // Replaces the previous configuration; a message carrying none clears it.
        DataGridModel->SetActiveDataGridConfiguration(message.Configuration);
    }
};

} // namespace Korvane::Display
