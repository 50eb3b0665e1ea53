// Opens a web page in the user's browser with xdg-open. Only http and https addresses go; the address
// is handed to xdg-open as its single argument, never through a shell. Returns false (with a log line)
// for any other address or when xdg-open cannot start. The desktop program installs it as the
// application's URL opener.
#pragma once

#include <string>

namespace engine {

bool OpenInSystemBrowser(const std::string& url);

// True for an absolute http or https address.
bool IsWebAddress(const std::string& url);

} // namespace engine
