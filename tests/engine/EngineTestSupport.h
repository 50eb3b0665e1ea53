// Shared pieces of the engine tests: a test-mode loop with captured log lines, and a probe component
// that records its life-cycle hooks.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"
#include "engine/core/Time.h"
#include "tests/support/LogCapture.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace enginetest {

using Events = std::vector<std::string>;

// Gives each test its own loop and log. The events and the log are declared before the loop, so
// they are destroyed after it and can still take what is written while the loop goes down.
class EngineTest : public ::testing::Test {
protected:
    // The default step is a thirtieth of a second, so Frames(30) moves the loop on by about one
    // second.
    void Frames(int count, double seconds = 1.0 / 30) {
        for (int i = 0; i < count; ++i)
            loop.Step(seconds);
    }
    bool Logged(engine::LogType type, const std::string& part) const {
        for (auto& line : logs) {
            if (line.type == type && line.text.find(part) != std::string::npos) return true;
        }
        return false;
    }

    Events events;
    testsupport::LogCapture log;
    // An alias into the capture, so it has to be declared after log.
    std::vector<testsupport::LogCapture::Line>& logs = log.lines;
    engine::PlayerLoop loop{engine::PlayerLoop::Mode::Test};
};

// Records "<label>.<Hook>" for every hook; optional actions run inside Awake/Start/Update.
class Probe : public engine::Component {
public:
    // The probe keeps only a pointer to the sink, so the sink must outlive it, including its
    // OnDestroy.
    explicit Probe(Events& sink, std::string label = "P")
        : events(&sink)
        , label(std::move(label)) {}

    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate, onDestroy;
    int setting = 0;
    // Stays -1 until Awake has run. A 0 afterwards means Awake came before the test assigned
    // setting; the assigned value means it came later.
    int settingSeenInAwake = -1;

protected:
    void Awake() override {
        settingSeenInAwake = setting;
        // The hook is recorded before its action runs, so events the action causes come after it
        // in the list.
        Record("Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { Record("OnEnable"); }
    void Start() override {
        Record("Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        Record("Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        Record("LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override { Record("OnDisable"); }
    void OnDestroy() override {
        Record("OnDestroy");
        if (onDestroy) onDestroy(*this);
    }
    void OnApplicationPause(bool paused) override { Record(paused ? "Pause(true)" : "Pause(false)"); }
    void OnTransformParentChanged() override { Record("ParentChanged"); }

private:
    void Record(const char* hook) { events->push_back(label + "." + hook); }
    Events* events;
    std::string label;
};

// A component with nothing of its own, for lookups.
class Marker : public engine::Component {};
// A second distinct type, so that a lookup by type has something to pass over.
class OtherMarker : public engine::Component {};

} // namespace enginetest
