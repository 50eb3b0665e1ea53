/*
 * Checks that an address is http or https with a host, then starts xdg-open on it and returns
 * without waiting for it to finish. True therefore means that the opener started, not that a page
 * was shown.
 */
#include "engine/platform/SystemBrowser.h"

#include "engine/core/Log.h"
#include "engine/core/Uri.h"

#include <spawn.h>
#include <sys/wait.h>
#include <thread>

extern char** environ;

namespace engine {

bool IsWebAddress(const std::string& url) {
    const auto uri = Uri::TryCreate(url);
    return uri && (uri->Scheme() == "http" || uri->Scheme() == "https") && !uri->Host().empty();
}

bool OpenInSystemBrowser(const std::string& url) {
    if (!IsWebAddress(url)) {
        Log::Warning("Not opened in the browser (only http and https pages open): {0}", url);
        return false;
    }
    // posix_spawnp takes pointers to non-const char, hence the local copies; the argument list
    // must end with a null pointer.
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (const int error = posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ); error != 0) {
        Log::Warning("xdg-open cannot start ({0}) for {1}", error, url);
        return false;
    }
    // Reap the opener when it exits, without holding up the frame.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
