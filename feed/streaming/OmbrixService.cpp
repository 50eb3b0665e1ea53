#include "feed/streaming/OmbrixService.h"

namespace StreamFeeds {

engine::DateTime OmbrixService::Epoch() const {
    return Processor ? Processor->Epoc() : engine::DateTime::MaxValue();
}

} // namespace StreamFeeds
