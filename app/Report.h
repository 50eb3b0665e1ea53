// The --report summary: one JSON object of the module's state, for scripts and tests. Each section is
// one function in Report.cpp.
#pragma once

#include <boost/json/object.hpp>
#include <string>

namespace app {

// The state of the running module (its members are empty before the application scene exists).
boost::json::object BuildReport();
// Writes the report to file, indented for reading; false (with a log line) when it cannot be written.
bool WriteReport(const boost::json::object& report, const std::string& file);
// A few lines for the console: the session loaded, where its clock is, what the stores hold.
std::string ReportSummary(const boost::json::object& report);

} // namespace app
