// Frame clocks, read anywhere on the main thread; set only by the PlayerLoop at the start of a frame.
#pragma once

#include <cstdint>

namespace engine {

class Time {
public:
    // Scaled game time in seconds since start, taken at the start of the current frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    // Scaled duration of the current frame.
    static float deltaTime() { return static_cast<float>(deltaTime_); }
    // Unscaled frame time and duration.
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    static double unscaledTimeAsDouble() { return unscaledTime_; }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    // Real seconds since start; moves within a frame in real-time modes.
    static float realtimeSinceStartup() { return static_cast<float>(RealtimeSinceStartupAsDouble()); }
    static double RealtimeSinceStartupAsDouble();
    // Frames begun since start; the first frame is 1.
    static std::int64_t frameCount() { return frameCount_; }
    static float timeScale() { return static_cast<float>(timeScale_); }
    static void SetTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }
    // Longest frame duration a real-time frame may report (a stall does not jump game time).
    static double maximumDeltaTime() { return maximumDeltaTime_; }
    static void SetMaximumDeltaTime(double seconds) { maximumDeltaTime_ = seconds; }

private:
    friend class PlayerLoop;
    friend class Runtime;
    static inline double time_ = 0;
    static inline double deltaTime_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double unscaledDeltaTime_ = 0;
    static inline std::int64_t frameCount_ = 0;
    static inline double timeScale_ = 1;
    static inline double maximumDeltaTime_ = 1.0 / 3.0;
};

} // namespace engine
