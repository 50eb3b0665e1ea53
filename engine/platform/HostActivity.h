// Stand-in for the native host's activity. Outgoing: the module calls host methods by name
// ("shellBridgeInitialised", "logAnalytics", ...); an installed handler (the C host interface) carries
// them, else they are logged. Every call is recorded. A handler's failure propagates to the caller.
// Incoming: the host addresses a module object by name with a method and one text argument, from any
// thread; calls are delivered on the main thread in the input phase of the next frame, in order.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct HostCall {
    std::string method;
    std::vector<std::string> arguments;
};

class HostActivity {
public:
    using Handler = std::function<void(const HostCall& call)>;
    using Receiver = std::function<void(const std::string& method, const std::string& argument)>;

    // Module to host; main thread.
    static void Call(std::string_view method, std::vector<std::string> arguments = {});
    // Returns the handler it replaces; an empty handler restores logging.
    static Handler SetHandler(Handler handler);
    static const std::vector<HostCall>& calls();

    // Host to module; any thread.
    static void SendMessage(std::string objectName, std::string method, std::string argument = {});
    // Main thread. One receiver per object name; registering again replaces it.
    static void Register(std::string objectName, Receiver receiver);
    static void Unregister(std::string_view objectName);

    static void Reset();
};

} // namespace engine
