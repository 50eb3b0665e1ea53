/*
 * Drives the frames: Step settles the delta time and RunFrame takes it through a fixed order of
 * phases, from time and input to deferred destruction and scene activation. Where the engine has
 * work of its own in a phase, it runs before that phase's hooks. Hooks sit in process-wide lists
 * that outlive a loop, and a Hook handle refers to its entry by id. Only one loop exists at a
 * time; its constructor and destructor both reset the shared runtime state.
 */
#include "engine/core/PlayerLoop.h"

#include "engine/core/CommitQueue.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Time.h"
#include "engine/core/detail/Runtime.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

namespace engine {

namespace {

constexpr int DefaultFrameRate = 30;
// Relies on SceneActivation being the last phase; one added after it would fall outside the count.
constexpr std::size_t PhaseCount = static_cast<std::size_t>(FramePhase::SceneActivation) + 1;
// The extra list behind the phase lists, hence the PhaseCount + 1 in Hooks.
constexpr std::size_t ShutdownList = PhaseCount;

struct HookEntry {
    std::uint64_t id;
    std::function<void()> action;
};

struct Hooks {
    std::array<std::vector<HookEntry>, PhaseCount + 1> lists;
    // Starts at 1 because 0 marks a handle without a hook.
    std::uint64_t nextId = 1;
};

Hooks& AllHooks() {
    static Hooks hooks;
    return hooks;
}

PlayerLoop* current = nullptr;
std::atomic<bool> quitRequested = false;
std::chrono::steady_clock::time_point realOrigin = std::chrono::steady_clock::now();

double RealNow() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - realOrigin).count();
}

void RunHookList(std::vector<HookEntry>& list) {
    // Entries emptied by Hook::Remove are erased here, before any index is in use.
    std::erase_if(list, [](const HookEntry& each) { return !each.action; });
    // Index loop over a count taken first: hooks added meanwhile run from the next frame; removed ones
    // are only emptied here, so indexes stay put.
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count && i < list.size(); ++i) {
        if (!list[i].action) continue;
        // Runs a copy, because the hook may add to this list, which can move the entries, or
        // remove itself, which clears the stored function in mid-call.
        auto action = list[i].action;
        Runtime::Guarded(nullptr, action);
    }
}

} // namespace

void detail::RunHooks(FramePhase phase) {
    RunHookList(AllHooks().lists[static_cast<std::size_t>(phase)]);
}

void detail::RunShutdownHooks() {
    RunHookList(AllHooks().lists[ShutdownList]);
}

double Time::RealtimeSinceStartupAsDouble() {
    return Runtime::realClock ? RealNow() : Runtime::simulatedRealtime;
}

PlayerLoop::PlayerLoop(Mode mode, Clock clock)
    : mode_(mode)
    , clock_(mode == Mode::Test ? Clock::Simulated : clock) {
    // Thrown before any shared state is touched, so the running loop is not disturbed.
    if (current) throw std::logic_error("Only one PlayerLoop may exist at a time");
    Runtime::Reset();
    current = this;
    quitRequested = false;
    realOrigin = std::chrono::steady_clock::now();
    Runtime::realClock = clock_ == Clock::Real;
    MainThread::Record(mode == Mode::Test);
}

// Shutdown hooks run after the runtime reset, while Current() still returns this loop. The thread
// is forgotten last, so its checks cover the whole teardown. The hook lists are not cleared: a
// shutdown hook whose handle is still held runs again when the next loop ends.
PlayerLoop::~PlayerLoop() {
    Runtime::Reset();
    detail::RunShutdownHooks();
    targetFrameRate_ = DefaultFrameRate;
    Time::maximumDeltaTime_ = 1.0 / 3.0;
    Runtime::realClock = false;
    current = nullptr;
    MainThread::Forget();
}

PlayerLoop* PlayerLoop::Current() {
    return current;
}

double PlayerLoop::FrameSeconds() const {
    // A rate of zero or below falls back to the default, which also keeps the division valid.
    const int rate = targetFrameRate_ > 0 ? targetFrameRate_ : DefaultFrameRate;
    return 1.0 / rate;
}

// The given delta is used as it is, without the maximumDeltaTime cap of the parameterless Step. On
// the real clock it moves frame time only, not the realtime value.
void PlayerLoop::Step(double deltaSeconds) {
    if (clock_ == Clock::Simulated) Runtime::simulatedRealtime += deltaSeconds;
    RunFrame(deltaSeconds);
}

void PlayerLoop::Step() {
    if (clock_ == Clock::Simulated) {
        Step(FrameSeconds());
        return;
    }
    const double now = RealNow();
    // The first frame has no predecessor to measure from, so it takes the nominal length, 1/30 s
    // at the default rate.
    const double elapsed = Time::frameCount() == 0 ? FrameSeconds() : now - realtimeAtLastFrame_;
    realtimeAtLastFrame_ = now;
    // After a stall of 2 s with a maximum of 1/3 s, the frame advances time by 1/3 s only.
    RunFrame(std::min(elapsed, Time::maximumDeltaTime()));
}

void PlayerLoop::AdvanceRealtime(double seconds) {
    if (clock_ == Clock::Simulated) Runtime::simulatedRealtime += seconds;
}

void PlayerLoop::RunFrame(double deltaSeconds) {
    if (Runtime::inFrame) throw std::logic_error("PlayerLoop::Step called from inside a frame");
    // Returns its argument, so that a phase with nothing but hooks can be entered and run in one
    // expression.
    auto phase = [](FramePhase each) {
        Runtime::phase = each;
        return each;
    };
    {
        Runtime::Busy busy;
        Runtime::inFrame = true;
        phase(FramePhase::Time);
        Time::unscaledDeltaTime_ = deltaSeconds;
        Time::unscaledTime_ += deltaSeconds;
        // Scaled and unscaled time part here: a delta of 0.02 at scale 0.5 adds 0.01 to time_ and
        // 0.02 to unscaledTime_.
        Time::deltaTime_ = deltaSeconds * Time::timeScale_;
        Time::time_ += Time::deltaTime_;
        ++Time::frameCount_;
        detail::RunHooks(FramePhase::Time);

        detail::RunHooks(phase(FramePhase::Input));

        phase(FramePhase::Completions);
        MainThread::RunPending();
        detail::RunHooks(FramePhase::Completions);

        phase(FramePhase::Start);
        Runtime::RunStarts();
        detail::RunHooks(FramePhase::Start);

        phase(FramePhase::Update);
        Runtime::RunUpdates();
        detail::RunHooks(FramePhase::Update);

        phase(FramePhase::Routines);
        Runtime::RunInvocations();
        detail::ResumeDueRoutines();
        detail::RunHooks(FramePhase::Routines);

        phase(FramePhase::LateUpdate);
        Runtime::RunLateUpdates();
        detail::RunHooks(FramePhase::LateUpdate);

        detail::RunHooks(phase(FramePhase::Tweens));
        // Layout hooks may queue new commits, so commit and layout repeat until nothing is pending
        // or the round limit is reached. The first round goes on to layout even when nothing was
        // committed. At the limit the frame moves on to Render with the rest still pending.
        for (int round = 0; round < CommitQueue::MaxRoundsPerFrame; ++round) {
            phase(FramePhase::Commit);
            const bool committed = CommitQueue::RunPending();
            detail::RunHooks(FramePhase::Commit);
            if (round > 0 && !committed) break; // the layout is settled
            detail::RunHooks(phase(FramePhase::Layout));
            detail::RunHooks(phase(FramePhase::PostLayout));
            if (!CommitQueue::HasPending()) break;
        }
        detail::RunHooks(phase(FramePhase::Render));

        phase(FramePhase::EndOfFrame);
        detail::ResumeEndOfFrameRoutines();
        detail::RunHooks(FramePhase::EndOfFrame);

        // Comes after Render and EndOfFrame, so objects passed to Destroy earlier in the frame are
        // still there in those phases.
        phase(FramePhase::Destroy);
        Runtime::RunDeferredDestroys();
        detail::RunHooks(FramePhase::Destroy);

        detail::RunHooks(phase(FramePhase::SceneActivation));
        Runtime::inFrame = false;
    }
    Runtime::CollectGarbage();
}

std::int64_t PlayerLoop::Run(Limits limits) {
    using SteadyClock = std::chrono::steady_clock;
    // On the simulated clock the limit counts unscaled frame time, so a run of 1 s at 30 frames a
    // second takes 30 steps and does not sleep.
    const double startSeconds = clock_ == Clock::Real ? RealNow() : Time::unscaledTimeAsDouble();
    std::int64_t frames = 0;
    auto nextFrame = SteadyClock::now();
    // Looked at between frames, so a quit lets the current frame finish. Only the constructor
    // clears the flag: a Run after Quit on the same loop returns 0.
    while (!quitRequested) {
        if (limits.frames && frames >= *limits.frames) break;
        const double elapsed =
            (clock_ == Clock::Real ? RealNow() : Time::unscaledTimeAsDouble()) - startSeconds;
        // The tolerance absorbs rounding: thirty steps of 1/30 may add up to slightly less than 1
        // and would otherwise cost an extra frame.
        if (limits.seconds && elapsed + 1e-9 >= *limits.seconds) break;
        Step();
        ++frames;
        if (clock_ == Clock::Real) {
            // Counts on from the last deadline, not from now, so a late wake-up shortens the next
            // sleep and the average rate holds.
            nextFrame += std::chrono::duration_cast<SteadyClock::duration>(
                std::chrono::duration<double>(FrameSeconds()));
            const auto now = SteadyClock::now();
            if (nextFrame < now) {
                // A frame that overran drops its debt. Otherwise a long stall would be followed by
                // a burst of frames without sleep.
                nextFrame = now;
            } else {
                std::this_thread::sleep_until(nextFrame);
            }
        }
    }
    return frames;
}

void PlayerLoop::Quit() {
    quitRequested = true;
}

bool PlayerLoop::inFrame() {
    return Runtime::inFrame;
}

FramePhase PlayerLoop::currentPhase() {
    return Runtime::phase;
}

void PlayerLoop::SendApplicationPause(bool paused) {
    Runtime::BroadcastPause(paused);
}

// ---- hooks

PlayerLoop::Hook PlayerLoop::AddHook(FramePhase phase, std::function<void()> action) {
    auto& hooks = AllHooks();
    const std::uint64_t id = hooks.nextId++;
    hooks.lists[static_cast<std::size_t>(phase)].push_back({id, std::move(action)});
    return Hook(id);
}

PlayerLoop::Hook PlayerLoop::AddShutdownHook(std::function<void()> action) {
    auto& hooks = AllHooks();
    const std::uint64_t id = hooks.nextId++;
    hooks.lists[ShutdownList].push_back({id, std::move(action)});
    return Hook(id);
}

// The source is left with id 0, so its destructor does not remove the hook that moved here.
PlayerLoop::Hook::Hook(Hook&& other) noexcept
    : id_(std::exchange(other.id_, 0)) {}

PlayerLoop::Hook& PlayerLoop::Hook::operator=(Hook&& other) noexcept {
    if (this != &other) {
        // The hook held so far is removed first, or its entry would stay active with no handle to
        // reach it.
        Remove();
        id_ = std::exchange(other.id_, 0);
    }
    return *this;
}

PlayerLoop::Hook::~Hook() {
    Remove();
}

void PlayerLoop::Hook::Remove() {
    if (id_ == 0) return;
    for (auto& list : AllHooks().lists) {
        auto found =
            std::find_if(list.begin(), list.end(), [this](const HookEntry& each) { return each.id == id_; });
        if (found != list.end()) {
            // Emptied, not erased: this may be called from a hook while RunHookList walks the same
            // list by index. The next run of the list drops the entry.
            found->action = nullptr;
            found->id = 0;
            break;
        }
    }
    id_ = 0;
}

} // namespace engine
