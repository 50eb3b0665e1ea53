// The sanitizer build checks for leaks at exit; the media libraries (GStreamer, GLib, SDL) keep their
// process-wide registries and caches alive until then on purpose. Include this in exactly one file of a
// test program that starts them.
#pragma once

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libgstreamer-1.0\n"
           "leak:libglib-2.0\n"
           "leak:libgobject-2.0\n"
           "leak:libgio-2.0\n"
           "leak:libSDL2\n"
           "leak:libSDL2_mixer\n"
           "leak:libpulse\n"
           "leak:libasound\n"
           "leak:libdbus\n";
}
