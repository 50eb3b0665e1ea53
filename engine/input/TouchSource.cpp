#include "engine/input/TouchSource.h"

#include <algorithm>
#include <set>

namespace engine {

void DrivenTouchSource::Down(int fingerId, Vector2 position) {
    pending_.push_back({fingerId, position, TouchPhase::Began});
}

void DrivenTouchSource::Move(int fingerId, Vector2 position) {
    pending_.push_back({fingerId, position, TouchPhase::Moved});
}

void DrivenTouchSource::Up(int fingerId) {
    pending_.push_back({fingerId, {}, TouchPhase::Ended});
}

void DrivenTouchSource::Cancel(int fingerId) {
    pending_.push_back({fingerId, {}, TouchPhase::Canceled});
}

void DrivenTouchSource::Scale(float multiplier, Vector2 pointer) {
    // Steps between two polls combine: 1.5 and then 2 reach the frame as 3.
    scale_ *= multiplier;
    pointer_ = pointer;
}

void DrivenTouchSource::Rotate(float radians, Vector2 pointer) {
    rotation_ += radians;
    pointer_ = pointer;
}

void DrivenTouchSource::Poll(TouchFrame& frame) {
    frame.touches.clear();
    std::set<int> changed;
    std::vector<Touch> lifted;
    // A second change of a finger ends the loop and stays queued with everything behind it, which
    // keeps the order: Down and Up for finger 1 give Began now and Ended on the next Poll.
    while (!pending_.empty() && !changed.contains(pending_.front().fingerId)) {
        const Change change = pending_.front();
        pending_.pop_front();
        const bool known = down_.contains(change.fingerId);
        if (change.phase == TouchPhase::Began ? known : !known) continue; // out of order: ignored
        changed.insert(change.fingerId);
        if (change.phase == TouchPhase::Ended || change.phase == TouchPhase::Canceled) {
            // Up and Cancel carry no position, so the last known one is reported; it must be read
            // before the erase.
            lifted.push_back({change.fingerId, down_[change.fingerId], change.phase});
            down_.erase(change.fingerId);
        } else {
            down_[change.fingerId] = change.position;
            frame.touches.push_back({change.fingerId, change.position, change.phase});
        }
    }
    for (auto& [id, position] : down_) {
        if (!changed.contains(id)) frame.touches.push_back({id, position, TouchPhase::Stationary});
    }
    frame.touches.insert(frame.touches.end(), lifted.begin(), lifted.end());
    std::stable_sort(frame.touches.begin(), frame.touches.end(),
                     [](const Touch& a, const Touch& b) { return a.fingerId < b.fingerId; });
    // Reading also resets both to neutral, so a step is reported in one frame only.
    frame.scaleMultiplier = std::exchange(scale_, 1.0f);
    frame.rotationRadians = std::exchange(rotation_, 0.0f);
    frame.pointer = pointer_;
}

} // namespace engine
