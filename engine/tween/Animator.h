// An object's animation controller: named integer parameters that the object's views set and that its
// animation states follow. Listeners hear every change of a value. Main thread only.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"

#include <map>
#include <string>

namespace engine {

class Animator : public Component {
public:
    // Stores a changed value and announces it.
    void SetInteger(const std::string& name, int value) {
        auto [at, added] = integers_.try_emplace(name, value);
        if (!added && at->second == value) return;
        at->second = value;
        OnIntegerChanged.Invoke(name, value);
    }
    // 0 for a parameter never set.
    int GetInteger(const std::string& name) const {
        const auto found = integers_.find(name);
        return found == integers_.end() ? 0 : found->second;
    }

    Event<const std::string&, int> OnIntegerChanged;

private:
    std::map<std::string, int> integers_;
};

} // namespace engine
