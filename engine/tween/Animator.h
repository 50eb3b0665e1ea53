// An object's animation controller: named integer and bool parameters and triggers that the object's
// views set and that its animation states follow. Listeners hear every change of a value and every
// trigger set; a trigger stays set until a state consumes it. Main thread only.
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

    void SetBool(const std::string& name, bool value) {
        auto [at, added] = bools_.try_emplace(name, value);
        if (!added && at->second == value) return;
        at->second = value;
        OnBoolChanged.Invoke(name, value);
    }
    // False for a parameter never set.
    bool GetBool(const std::string& name) const {
        const auto found = bools_.find(name);
        return found != bools_.end() && found->second;
    }
    void SetTrigger(const std::string& name) {
        triggers_[name] = true;
        OnTriggerSet.Invoke(name);
    }
    // Whether the trigger was set, clearing it.
    bool ConsumeTrigger(const std::string& name) {
        const auto found = triggers_.find(name);
        if (found == triggers_.end() || !found->second) return false;
        found->second = false;
        return true;
    }

    Event<const std::string&, int> OnIntegerChanged;
    Event<const std::string&, bool> OnBoolChanged;
    Event<const std::string&> OnTriggerSet;

private:
    std::map<std::string, int> integers_;
    std::map<std::string, bool> bools_;
    std::map<std::string, bool> triggers_;
};

} // namespace engine
