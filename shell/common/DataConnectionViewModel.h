// What the data-connection page shows while a session connects: the page state, the progress of the
// connection (0 to 1), its status and error texts and the total size of the session's download. The
// application maps one (the launch writes it) and the page's context its own.
#pragma once

#include "engine/core/Event.h"
#include "framework/models/AbstractModel.h"

#include <cstdint>
#include <string>

namespace Korvane {

class DataConnectionViewModel : public Quillory::Common::Model::AbstractModel {
public:
    enum class Page : int32_t { None = 0, Loading = 1, Error = 2 };

    Page CurrentPage() const { return _currentPage; }
    float AssetProgress() const { return _assetProgress; }
    const std::string& AssetJob() const { return _assetJob; }
    const std::string& ErrorMessage() const { return _errorMessage; }
    int32_t TotalDownloadSize = 0;

    // Store and announce, also an unchanged value.
    void SetCurrent(Page page) {
        _currentPage = page;
        DispatchOnCurrentPageChanged();
    }
    void SetAssetProgress(float progress) {
        _assetProgress = progress;
        DispatchOnAssetProgressChanged();
    }
    void SetAssetJob(std::string job) {
        _assetJob = std::move(job);
        DispatchOnAssetJobChanged();
    }
    void SetErrorMessage(std::string message) {
        _errorMessage = std::move(message);
        DispatchOnErrorMessageChanged();
    }
    void SetTotalDownloadSize(int32_t bytes) {
        if (Change(TotalDownloadSize, bytes)) DispatchTotalDownloadSizeChanged();
    }

    void DispatchOnCurrentPageChanged() { OnCurrentPageChanged.Invoke(_currentPage); }
    void DispatchOnAssetProgressChanged() { OnAssetProgressChanged.Invoke(_assetProgress); }
    void DispatchOnAssetJobChanged() { OnAssetJobChanged.Invoke(_assetJob); }
    void DispatchOnErrorMessageChanged() { OnErrorMessageChanged.Invoke(_errorMessage); }
    void DispatchTotalDownloadSizeChanged() { TotalDownloadSizeChanged.Invoke(TotalDownloadSize); }

    engine::Event<Page> OnCurrentPageChanged;
    engine::Event<float> OnAssetProgressChanged;
    engine::Event<const std::string&> OnAssetJobChanged;
    engine::Event<const std::string&> OnErrorMessageChanged;
    engine::Event<int32_t> TotalDownloadSizeChanged;

private:
    Page _currentPage = Page::None;
    float _assetProgress = 0;
    std::string _assetJob;
    std::string _errorMessage;
};

} // namespace Korvane
