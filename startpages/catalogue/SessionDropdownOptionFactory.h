// The catalogue of the development launch screen: six built-in live endpoints, then one replay entry
// per archived session of every season index from the current year back to 2018. The live entries
// whose hub and content are the content host carry, as their session, the live session that host
// describes ("static/SessionInfo.json"). Built once a process
// (or once a Configure) and cached; main thread only.
#pragma once

#include "engine/core/Routine.h"
#include "startpages/catalogue/DevelopmentHosts.h"
#include "startpages/catalogue/SessionDropdownOption.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Korvane {

class SessionDropdownOptionFactory {
public:
    using Options = std::vector<SessionDropdownOption>;
    using LoadedCallback = std::function<void(const Options&)>;

    static constexpr int FirstYear = 2018;

    // Fills the cache (when it is not there yet) and calls back once with it at the end. A routine
    // stopped by its runner never calls back. A load started while another one downloads calls back at
    // once with the list as far as it is filled.
    static engine::Routine LoadSessionOptions(LoadedCallback loaded);

    static SessionDropdownOption DevLive();
    static SessionDropdownOption DevStreamEngine();
    static SessionDropdownOption LocalDevLive();
    static SessionDropdownOption UatLive();
    static SessionDropdownOption ReplayHubLive();
    static SessionDropdownOption LocalLive();

    static std::optional<SessionDropdownOption> GetSessionInfoByOptionText(const std::string& text);

    // The content host every season index and replay folder is resolved against, ending in "/".
    static std::string LiveUrl();
    // Points the catalogue at other hosts and, for tests, another current year; drops the cache.
    static void Configure(DevelopmentHosts hosts, std::optional<int> currentYear = std::nullopt);
};

} // namespace Korvane
