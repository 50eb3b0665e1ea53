/*
 * Keeps one process-wide list of release functions, filled by Add and run by ReleaseAll on the
 * calling thread, and hands freed memory back to the system on request.
 */
#include "feed/library/ThreadScratch.h"

#include "feed/library/PageMemory.h"

#include <mutex>
#include <vector>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace StreamLibrary {

namespace {

struct Registry {
    std::mutex mutex;
    std::vector<ThreadScratch::Release> releases;
};

Registry& TheRegistry() {
    // Built on first use, so that Add also works from a static initialiser of another source file.
    static Registry registry;
    return registry;
}

} // namespace

bool ThreadScratch::Add(Release release) {
    Registry& registry = TheRegistry();
    std::lock_guard guard(registry.mutex);
    registry.releases.push_back(release);
    return true;
}

void ThreadScratch::ReleaseAll() {
    Registry& registry = TheRegistry();
    std::vector<Release> releases;
    {
        // Copied so that the functions run without the mutex; one that called Add would otherwise
        // deadlock.
        std::lock_guard guard(registry.mutex);
        releases = registry.releases;
    }
    for (Release release : releases)
        release();
}

void ThreadScratch::ReturnFreedMemory() {
    PageCache::ReleaseCached();
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

} // namespace StreamLibrary
