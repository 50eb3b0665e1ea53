// The loading screen's progress record: the quarter reached ("50%"), the seconds since the module
// started and what was loading ("init" or "data").
#pragma once

#include "shell/common/AnalyticsRecords.h"

#include <memory>
#include <string>

namespace Korvane {

class LoadingAnalyticsLog : public InteractionAnalyticsLog {
public:
    static std::shared_ptr<LoadingAnalyticsLog> InstanceWith(std::string screenLoad, float loadingTime,
                                                             std::string loadingAssets) {
        auto log = std::make_shared<LoadingAnalyticsLog>();
        log->ActionType = AnalyticsAction::KorvaneLoading;
        log->screenLoad = std::move(screenLoad);
        log->loadingTime = loadingTime;
        log->loadingAssets = std::move(loadingAssets);
        return log;
    }
    AnalyticsFields OwnFields() const override {
        return {{"screenLoad", screenLoad, {}, {}},
                {"loadingTime", std::to_string(loadingTime), {}, {}},
                {"loadingAssets", loadingAssets, {}, {}}};
    }
    std::string screenLoad;
    float loadingTime = 0;
    std::string loadingAssets;
};

} // namespace Korvane
