// Runs a command line and returns what it printed (standard error included), with a marker line when
// it did not exit with 0.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

inline std::string Shell(const std::string& command) {
    std::string output;
    if (FILE* pipe = popen((command + " 2>&1").c_str(), "r")) {
        char buffer[512];
        while (std::fgets(buffer, sizeof buffer, pipe))
            output += buffer;
        if (pclose(pipe) != 0) output += "\n(exit status not zero)";
    }
    return output;
}

} // namespace testsupport
