// Buffers a thread keeps from one call to the next (parsers, inflate and decode buffers), each kind
// registered with the function that releases the calling thread's own. A worker of the pool releases
// them when it goes idle, so that the buffers of a load do not stay with the pool's threads.
//
// Threads: Add and ReleaseAll may be called from any thread; ReleaseAll touches only the caller's.
#pragma once

namespace StreamLibrary {

class ThreadScratch {
public:
    using Release = void (*)();
    // Registers a kind of buffer; answers true, so that it can initialise a static.
    static bool Add(Release release);
    // Releases the calling thread's buffers of every kind.
    static void ReleaseAll();
    // Hands memory freed after a load back to the system, which the C library would otherwise keep
    // in the arenas of the threads that used it.
    static void ReturnFreedMemory();
};

} // namespace StreamLibrary
