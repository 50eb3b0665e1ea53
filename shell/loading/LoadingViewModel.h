// What the loading screen shows: the current page, the progress, the job line and the error line.
#pragma once

#include "engine/core/Event.h"
#include "framework/models/AbstractModel.h"
#include "shell/common/DataConnectionViewModel.h"

#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

namespace Korvane {

class LoadingViewModel : public Quillory::Common::Model::AbstractModel {
public:
    enum class Page : int32_t { None = 0, Loading = 1, Error = 2 };
    BOOST_DESCRIBE_NESTED_ENUM(Page, None, Loading, Error)

    Page CurrentPage() const { return _currentPage; }
    float AssetProgress() const { return _assetProgress; }
    const std::string& AssetJob() const { return _assetJob; }
    const std::string& ErrorMessage() const { return _errorMessage; }

    // Stores and raises every time.
    LoadingViewModel& SetCurrent(Page page);
    // Drops a value approximately equal to the stored one.
    LoadingViewModel& SetAssetProgress(float progress);
    LoadingViewModel& SetAssetJob(std::string job);
    LoadingViewModel& SetErrorMessage(std::string message);

    engine::Event<Page> OnCurrentPageChanged;
    engine::Event<float> OnProgressChanged;
    engine::Event<std::string> OnAssetJobChanged;
    engine::Event<std::string> OnErrorMessageChanged;

private:
    Page _currentPage = Page::None;
    float _assetProgress = 0;
    std::string _assetJob;
    std::string _errorMessage;
};

} // namespace Korvane
