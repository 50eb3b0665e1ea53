// The --report summary: one JSON object of the module's state, for scripts and tests. Each section is
// one function in Report.cpp.
#pragma once

#include <string>

namespace app {

// The summary of the running module (its members are empty before the application scene exists).
std::string BuildReport();
// Writes the summary to file; false (with a log line) when it cannot be written.
bool WriteReport(const std::string& file);

} // namespace app
