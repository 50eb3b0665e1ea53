/*
 * Stores what the loading screen shows and raises the matching event after each store, so a
 * listener that reads the model back sees the new value. Setters return the model for chaining.
 */
#include "shell/loading/LoadingViewModel.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Korvane {

namespace {

bool ApproximatelyEqual(float a, float b) {
    // Relative tolerance: around 0.5 it is 0.0000005. The tiny lower bound makes 0 equal 0, which
    // the strict comparison below would otherwise deny.
    const float tolerance = std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)),
                                     8 * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

} // namespace

LoadingViewModel& LoadingViewModel::SetCurrent(Page page) {
    _currentPage = page;
    OnCurrentPageChanged.Invoke(page);
    return *this;
}

LoadingViewModel& LoadingViewModel::SetAssetProgress(float progress) {
    // Compares with the last value raised, so small steps add up until one passes.
    if (ApproximatelyEqual(_assetProgress, progress)) return *this;
    _assetProgress = progress;
    OnProgressChanged.Invoke(progress);
    return *this;
}

LoadingViewModel& LoadingViewModel::SetAssetJob(std::string job) {
    _assetJob = std::move(job);
    // Passes the member, because job has been moved from.
    OnAssetJobChanged.Invoke(_assetJob);
    return *this;
}

LoadingViewModel& LoadingViewModel::SetErrorMessage(std::string message) {
    _errorMessage = std::move(message);
    OnErrorMessageChanged.Invoke(_errorMessage);
    return *this;
}

} // namespace Korvane
