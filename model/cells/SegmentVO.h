// One mini-sector of a sector time, with the feed's status.
#pragma once

#include "engine/core/Event.h"
#include "feed/topics/TimingValueFlags.h"
#include "framework/values/BindableObject.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

class SegmentVO : public ValueObjectOf<SegmentVO> {
public:
    engine::Event<StreamFeeds::TimingValueFlags> OnStateChanged;

    StreamFeeds::TimingValueFlags Status() const { return _status; }
    SegmentVO& SetStatus(StreamFeeds::TimingValueFlags value) {
        Change(_status, value, OnStateChanged);
        return *this;
    }

    // The feed status by exact value: 2049, 2051, 2052 and 2048 keep a meaning, anything else is None.
    static StreamFeeds::TimingValueFlags GetState(StreamFeeds::TimingValueFlags status);

private:
    StreamFeeds::TimingValueFlags _status = StreamFeeds::TimingValueFlags::None;
};

using SegmentVOHolder = Quillory::Common::Model::VO::BindableObject<std::shared_ptr<SegmentVO>>;
using SegmentVOHolderPtr = std::shared_ptr<SegmentVOHolder>;

} // namespace Korvane::Timing
