// The host's launch description: what session to show and where its data comes from. Read from a JSON
// object whose keys are the field names, matched without regard to letter case.
#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Korvane {

class ShellSessionInfoDTO {
public:
    bool IsLive = false;
    std::string CircuitUrl;
    std::string CircuitName;
    std::string YearImageUrl;
    std::string JwtToken;
    std::string SignalRUrl;
    std::string SignalRQS;
    std::string CdnBaseUrl;
    std::string OfficialName;

    BOOST_DESCRIBE_CLASS(ShellSessionInfoDTO, (),
                         (IsLive, CircuitUrl, CircuitName, YearImageUrl, JwtToken, SignalRUrl, SignalRQS,
                          CdnBaseUrl, OfficialName),
                         (), ())
};

} // namespace Korvane
