// The feed service: owns the session's data processor and answers for its epoch.
#pragma once

#include "engine/core/DateTime.h"
#include "feed/processor/OmbrixDataProcessor2.h"
#include "framework/mvc/Service.h"

#include <memory>

namespace StreamFeeds {

class OmbrixService : public Quillory::Velloch::Framework::Service {
public:
    // The UTC instant that playback time 0 stands for; DateTime::MaxValue() without a processor.
    engine::DateTime Epoch() const;

    std::shared_ptr<OmbrixDataProcessor2> Processor;
};

} // namespace StreamFeeds
