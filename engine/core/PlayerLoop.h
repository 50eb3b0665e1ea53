// Runs frames. One frame, in order:
//   Time             clocks advance; frameCount += 1
//   Input            host calls and input (hooks)
//   Completions      MainThread::Post actions, then hooks (HTTP, hub client, audio)
//   Start            Start of components enabled since the last start phase (also those enabled by a Start)
//   Update           Update of started, active and enabled components, in the order they were enabled
//   Routines         due timed invocations, then routines whose wait is over (next frame, seconds,
//                    conditions)
//   LateUpdate       LateUpdate of started components
//   Tweens           hooks
//   Commit           pending validations (CommitQueue), then hooks
//   Layout           hooks (the canvases lay out)
//   PostLayout       hooks (views read the sizes laid out); while validations are pending again, the
//                    frame goes back to Commit, up to CommitQueue::MaxRoundsPerFrame rounds
//   Render           hooks
//   EndOfFrame       routines waiting for the end of the frame, then hooks
//   Destroy          objects given to Object::Destroy during the frame
//   SceneActivation  hooks (the scene manager loads and activates scenes here)
// A component enabled during Update or later is started in the next frame. Hooks of a phase run after
// its built-in work, in the order they were added; a failing hook is logged and the frame goes on.
//
// Modes: window and headless run on real time paced to the target frame rate (a window is not opened yet);
// headless may run on simulated time (each frame 1 / target frame rate); in tests, Step(dt) drives frames.
// One PlayerLoop exists at a time. Constructing one starts from an empty world (objects made before are
// destroyed); destroying it destroys every object, resets the clocks and runs the shutdown hooks. Main
// thread.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

namespace engine {

enum class FramePhase {
    Time,
    Input,
    Completions,
    Start,
    Update,
    Routines,
    LateUpdate,
    Tweens,
    Commit,
    Layout,
    PostLayout,
    Render,
    EndOfFrame,
    Destroy,
    SceneActivation,
};

class PlayerLoop {
public:
    enum class Mode { Window, Headless, Test };
    enum class Clock { Real, Simulated };

    explicit PlayerLoop(Mode mode = Mode::Test, Clock clock = Clock::Simulated);
    ~PlayerLoop();
    PlayerLoop(const PlayerLoop&) = delete;
    PlayerLoop& operator=(const PlayerLoop&) = delete;
    static PlayerLoop* Current();

    Mode mode() const { return mode_; }
    Clock clock() const { return clock_; }

    // One frame lasting deltaSeconds (unscaled): game time moves by deltaSeconds * timeScale, and on a
    // simulated clock real time by deltaSeconds too.
    void Step(double deltaSeconds);
    // One frame on the loop's clock: measured real time, or 1 / target frame rate when simulated.
    void Step();
    // Simulated clock only: real time moves without a frame (a slow frame, a stall).
    void AdvanceRealtime(double seconds);

    struct Limits {
        std::optional<std::int64_t> frames;
        std::optional<double> seconds; // real seconds, or game seconds on a simulated clock
    };
    // Steps until a limit is reached or Quit is called, pacing real-time frames to the target frame
    // rate. Returns the number of frames run.
    std::int64_t Run(Limits limits);
    // Any thread: the running Run returns after the current frame.
    static void Quit();

    // Frames per second the paced modes aim at; 0 or less means the default of 30.
    static int targetFrameRate() { return targetFrameRate_; }
    static void SetTargetFrameRate(int framesPerSecond) { targetFrameRate_ = framesPerSecond; }

    static bool inFrame();
    static FramePhase currentPhase();

    // Adds an action to a phase; it runs every frame while the returned Hook lives.
    class [[nodiscard]] Hook {
    public:
        Hook() = default;
        Hook(Hook&& other) noexcept;
        Hook& operator=(Hook&& other) noexcept;
        ~Hook();
        void Remove();
        explicit operator bool() const { return id_ != 0; }

    private:
        friend class PlayerLoop;
        explicit Hook(std::uint64_t id)
            : id_(id) {}
        std::uint64_t id_ = 0;
    };
    static Hook AddHook(FramePhase phase, std::function<void()> action);
    // Runs when a PlayerLoop is destroyed, after every object is gone (subsystems drop per-run state).
    static Hook AddShutdownHook(std::function<void()> action);

    // Calls OnApplicationPause(paused) on every active and enabled component, now.
    static void SendApplicationPause(bool paused);

private:
    void RunFrame(double deltaSeconds);
    double FrameSeconds() const;

    Mode mode_;
    Clock clock_;
    double realtimeAtLastFrame_ = 0;
    static inline int targetFrameRate_ = 30;
};

} // namespace engine
