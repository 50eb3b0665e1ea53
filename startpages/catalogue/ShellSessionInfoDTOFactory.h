// Session descriptions of the development launcher: one per built-in live endpoint, each new on every
// call, and the fixed development list that nothing on the launch road reads.
#pragma once

#include "shell/common/ShellSessionInfoDTO.h"
#include "startpages/catalogue/DevelopmentHosts.h"

#include <optional>
#include <string>
#include <vector>

namespace Korvane {

class ShellSessionInfoDTOFactory {
public:
    static ShellSessionInfoDTO DevLive(const DevelopmentHosts& hosts);
    static ShellSessionInfoDTO DevStreamEngine(const DevelopmentHosts& hosts);
    static ShellSessionInfoDTO LocalDevLive(const DevelopmentHosts& hosts);
    static ShellSessionInfoDTO UatLive(const DevelopmentHosts& hosts);
    static ShellSessionInfoDTO ReplayHubLive(const DevelopmentHosts& hosts);
    static ShellSessionInfoDTO LocalLive(const DevelopmentHosts& hosts);

    // The development list: the live rows, a broken hub and a broken content address. Its archived
    // rows named sessions of a public archive that a development build does not reach, so they are
    // left out.
    static std::vector<ShellSessionInfoDTO> Sessions(const DevelopmentHosts& hosts);
    static std::optional<ShellSessionInfoDTO> GetSessionInfoByName(const DevelopmentHosts& hosts,
                                                                   const std::string& name);

    // The championship website's image of a year.
    static std::string YearImageUrl(const DevelopmentHosts& hosts, int year);
};

} // namespace Korvane
