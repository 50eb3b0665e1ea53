// The command line of timing-sessiongen.
#pragma once

namespace SessionGen {

// Parses the arguments, generates, prints a summary; returns the process exit code.
int RunCommandLine(int argc, const char* const* argv);

} // namespace SessionGen
