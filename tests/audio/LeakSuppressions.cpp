// The sanitizer build checks for leaks at exit; the media libraries keep their process-wide registries
// and caches alive until then on purpose.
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
