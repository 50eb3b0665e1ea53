/*
 * Supplies the development catalogue's host addresses from build-time macros, each with a local
 * default that applies when the build does not define it. Build and AllAt pass them through
 * WithSlash, because callers append relative paths such as "static/" directly.
 */
#include "startpages/catalogue/DevelopmentHosts.h"

#ifndef TIMING_DEV_PUBLIC_CONTENT
#define TIMING_DEV_PUBLIC_CONTENT "http://127.0.0.1:8080/"
#endif
#ifndef TIMING_DEV_DEVELOPMENT
#define TIMING_DEV_DEVELOPMENT "http://127.0.0.1:8080/"
#endif
#ifndef TIMING_DEV_STREAM_ENGINE
#define TIMING_DEV_STREAM_ENGINE "http://127.0.0.1:8082/"
#endif
#ifndef TIMING_DEV_LOCAL_FIRST
#define TIMING_DEV_LOCAL_FIRST "http://127.0.0.1:8081/"
#endif
#ifndef TIMING_DEV_LOCAL_SECOND
#define TIMING_DEV_LOCAL_SECOND "http://127.0.0.1:8080/"
#endif
#ifndef TIMING_DEV_WEBSITE
#define TIMING_DEV_WEBSITE "http://127.0.0.1:8080/"
#endif

namespace Korvane {

namespace {
std::string WithSlash(std::string url) {
    // The empty test comes first because back() needs a non-empty string.
    if (url.empty() || url.back() != '/') url += '/';
    return url;
}
} // namespace

DevelopmentHosts DevelopmentHosts::Build() {
    // Initialised by position, so this order must follow the order of the fields in
    // DevelopmentHosts; AllAt likewise needs one value per field.
    return {WithSlash(TIMING_DEV_PUBLIC_CONTENT), WithSlash(TIMING_DEV_DEVELOPMENT),
            WithSlash(TIMING_DEV_STREAM_ENGINE),  WithSlash(TIMING_DEV_LOCAL_FIRST),
            WithSlash(TIMING_DEV_LOCAL_SECOND),   WithSlash(TIMING_DEV_WEBSITE)};
}

DevelopmentHosts DevelopmentHosts::AllAt(const std::string& base) {
    const std::string url = WithSlash(base);
    return {url, url, url, url, url, url};
}

} // namespace Korvane
