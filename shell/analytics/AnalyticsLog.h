// An analytics event as the host receives it: a name and an ordered list of key and value texts.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Korvane {

struct AnalyticsParameterDTO {
    std::string key;
    std::string value;
};

class AnalyticsLogDTO {
public:
    static std::shared_ptr<AnalyticsLogDTO> InstanceWith(std::string eventName) {
        auto dto = std::make_shared<AnalyticsLogDTO>();
        dto->eventName = std::move(eventName);
        return dto;
    }
    // Appends; repeated keys are kept.
    AnalyticsLogDTO& AddParameter(std::string key, std::string value) {
        parameters.push_back({std::move(key), std::move(value)});
        return *this;
    }

    std::string eventName;
    std::vector<AnalyticsParameterDTO> parameters;
};

// {"eventName":"...","parameters":[{"key":"...","value":"..."}]} without white space.
std::string AnalyticsLogJson(const AnalyticsLogDTO& log);

} // namespace Korvane
