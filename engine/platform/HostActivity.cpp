/*
 * Passes calls between the module and its host in both directions. Outgoing calls are recorded and
 * run at once on the caller's thread. Incoming messages are queued by SendMessage and handed out
 * by Deliver, which looks up the receiver by object name. Only the inbox is guarded by a lock; the
 * handler, the call record and the receivers are used without one and belong to the main thread.
 */
#include "engine/platform/HostActivity.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerLoop.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

struct Message {
    std::string objectName;
    std::string method;
    std::string argument;
};

struct HostState {
    HostActivity::Handler handler;
    std::vector<HostCall> calls;
    std::map<std::string, HostActivity::Receiver, std::less<>> receivers;
    std::mutex inboxLock;
    std::vector<Message> inbox;
};

HostState& State() {
    static HostState state;
    return state;
}

void Deliver() {
    auto& state = State();
    std::vector<Message> batch;
    {
        // Held just for the swap: a receiver may call SendMessage, which takes this non-recursive
        // lock, and its message then waits for the next batch.
        std::lock_guard guard(state.inboxLock);
        batch.swap(state.inbox);
    }
    for (auto& message : batch) {
        auto found = state.receivers.find(message.objectName);
        if (found == state.receivers.end()) {
            Log::Warning("Host message {0}.{1} has no receiver", message.objectName, message.method);
            continue;
        }
        // Copied so that a receiver may unregister or replace itself while it runs.
        auto receiver = found->second;
        // A standard exception ends just its own message; the rest of the batch has already left
        // the inbox and would otherwise be lost.
        try {
            receiver(message.method, message.argument);
        } catch (const std::exception& e) {
            Log::LogException(e);
        }
    }
}

const PlayerLoop::Hook delivery = PlayerLoop::AddHook(FramePhase::Input, Deliver);
const PlayerLoop::Hook resetAtShutdown = PlayerLoop::AddShutdownHook([] { HostActivity::Reset(); });

std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (auto& argument : arguments) {
        if (!text.empty()) text += ", ";
        text += argument;
    }
    return text;
}

} // namespace

void HostActivity::Call(std::string_view method, std::vector<std::string> arguments) {
    auto& state = State();
    state.calls.push_back({std::string(method), std::move(arguments)});
    const HostCall& call = state.calls.back();
    if (state.handler) {
        auto handler = state.handler;
        // The handler gets its own copy, since a nested Call may grow the record and move its
        // entries.
        handler(HostCall(call));
    } else {
        Log::Info("Host call {0}({1})", call.method, Joined(call.arguments));
    }
}

HostActivity::Handler HostActivity::SetHandler(Handler handler) {
    return std::exchange(State().handler, std::move(handler));
}

const std::vector<HostCall>& HostActivity::calls() {
    return State().calls;
}

void HostActivity::SendMessage(std::string objectName, std::string method, std::string argument) {
    auto& state = State();
    std::lock_guard guard(state.inboxLock);
    state.inbox.push_back({std::move(objectName), std::move(method), std::move(argument)});
}

void HostActivity::Register(std::string objectName, Receiver receiver) {
    State().receivers[std::move(objectName)] = std::move(receiver);
}

void HostActivity::Unregister(std::string_view objectName) {
    auto& receivers = State().receivers;
    if (auto found = receivers.find(objectName); found != receivers.end()) receivers.erase(found);
}

void HostActivity::Reset() {
    auto& state = State();
    state.handler = nullptr;
    state.calls.clear();
    state.receivers.clear();
    // Locked because other threads may be posting at this moment; messages still waiting are
    // dropped.
    std::lock_guard guard(state.inboxLock);
    state.inbox.clear();
}

} // namespace engine
