// The command line of timing-feed.
#pragma once

#include <ostream>

namespace FeedTool {

// Loads the session folder named by the arguments, prints the JSON asked for on out and problems on
// err; returns the process exit code (0 done, 1 bad input or an unusable archive, 2 bad usage, 3
// printed but a topic file failed part-way).
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

} // namespace FeedTool
