// Holds the application configuration from start-up step 1 on.
#pragma once

#include "engine/core/Event.h"
#include "framework/Framework.h"
#include "framework/models/AbstractModel.h"
#include "framework/services/resource/ILocalDataPath.h"
#include "shell/common/ApplicationConfigData.h"

#include <memory>
#include <string>

namespace Korvane {

class ApplicationConfigModel : public Quillory::Common::Model::AbstractModel,
                               public Framework::Services::Resource::ILocalDataPath {
public:
    const std::shared_ptr<ApplicationConfigData>& Data() const { return _data; }
    // Raises OnDataChanged every time.
    void SetData(std::shared_ptr<ApplicationConfigData> data) {
        _data = std::move(data);
        OnDataChanged.Invoke(_data);
    }
    // dataPath with every occurrence of the base address removed; unchanged without one.
    std::string GetLocalPath(const std::string& dataPath) const override;

    engine::Event<std::shared_ptr<ApplicationConfigData>> OnDataChanged;

private:
    std::shared_ptr<ApplicationConfigData> _data;
};

} // namespace Korvane
