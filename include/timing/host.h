/*
 * The timing module's C interface for a native host.
 *
 * One module runs in a process at a time. Every function returns a status code; timing_status_name
 * names it. All functions are called from one thread, the host's main thread: the module runs its
 * frames there, and calls into the module made with timing_call are queued and delivered on it between
 * frames (in the next frame run). A text argument is copied before the call returns. What the module
 * hands the host (the method name and argument of a callback) lives only until the callback returns.
 *
 * Re-entrancy: callbacks come from inside timing_run_frame and timing_run_for. From a callback the
 * host may call timing_call (queued as ever) and timing_destroy, which is deferred: the current frame
 * ends, no further callback comes, and the run returns TIMING_OK with the module freed; the handle is
 * dead from the destroy on (every later call on it gives TIMING_ERROR_BAD_STATE). Running frames from
 * a callback (timing_run_frame or timing_run_for inside a run) is refused with TIMING_ERROR_BAD_STATE.
 *
 * Bridge methods (timing_call): "LaunchLiveMode" and "LaunchReplayMode" (the session description as
 * JSON), "SetSafeAreaInsets" (JSON), "SetScreenOrientation" (an orientation name), "SetScreenSleepTimeout"
 * and "SetTargetFPS" (a decimal integer), "RestartAudio" (no argument); for a development run,
 * "ShowDevelopmentLauncher" ({"ContentHost": the catalogue's server, "JwtToken": the token launches
 * from it carry; neither is logged or stored}).
 * Calls to the host (the callback): "shellBridgeInitialised" and "closeEmbeddedApplication" (argument
 * NULL) and "logAnalytics" (the event as JSON).
 */
#ifndef TIMING_HOST_H
#define TIMING_HOST_H

#ifdef __cplusplus
extern "C" {
#endif

typedef struct timing_module timing_module;

typedef enum timing_status {
    TIMING_OK = 0,
    TIMING_ERROR_INVALID_ARGUMENT = -1, /* a null handle or pointer, a size out of range, a bad argument */
    TIMING_ERROR_UNKNOWN_METHOD = -2,   /* no bridge method of that name */
    TIMING_ERROR_BAD_STATE = -3,        /* a second module in the process, a call on a destroyed one, or
                                           frames run from inside a host callback */
    TIMING_ERROR_INTERNAL = -4          /* the module failed; its log says why */
} timing_status;

/* The module's calls to the host; argument is NULL for methods without one. */
typedef void (*timing_host_callback)(void* user_data, const char* method, const char* argument);

typedef enum timing_clock {
    TIMING_CLOCK_REAL = 0,     /* frames follow the wall clock */
    TIMING_CLOCK_SIMULATED = 1 /* each frame lasts exactly the time it is run for (tests, scripts) */
} timing_clock;

/* Creates the module on an off-screen surface of width x height pixels and starts it up. */
timing_status timing_create(int width, int height, timing_clock clock, timing_host_callback callback,
                            void* user_data, timing_module** module);

/* The same in a window of width x height pixels (resizable); its close button asks the module to
 * close, which ends in "closeEmbeddedApplication". TIMING_ERROR_INTERNAL when no window can be opened. */
timing_status timing_create_window(int width, int height, timing_clock clock, timing_host_callback callback,
                                   void* user_data, timing_module** module);

typedef enum timing_orientation {
    TIMING_ORIENTATION_UNCHANGED = 0,
    TIMING_ORIENTATION_PORTRAIT = 1, /* a wide screen turns: its width and height swap */
    TIMING_ORIENTATION_LANDSCAPE = 2 /* a tall screen turns */
} timing_orientation;

/* The device's screen as the host knows it: its density in dots per inch (0 keeps the current one;
 * at most 10000) and the orientation the device is held in. */
timing_status timing_set_screen(timing_module* module, float dpi, timing_orientation orientation);

/* Writes the module's current frame to a PNG file at path. */
timing_status timing_screenshot(timing_module* module, const char* path);

/* Queues a call of a bridge method; argument may be NULL for methods that take none. A launch
 * description that cannot be launched (not JSON, no SignalRUrl for live, no CdnBaseUrl for replay),
 * or a number that is not an integer, is refused with TIMING_ERROR_INVALID_ARGUMENT and changes nothing. */
timing_status timing_call(timing_module* module, const char* method, const char* argument);

/* Tells the module that the host went to the background (paused non-zero) or came back (zero), as
 * the host's own pause and resume callbacks say; the application state follows. */
timing_status timing_set_paused(timing_module* module, int paused);

/* Runs one frame that lasts delta_seconds (0 < delta_seconds <= 10). */
timing_status timing_run_frame(timing_module* module, double delta_seconds);

/* Runs frames at the target frame rate until seconds have passed on the module's clock. */
timing_status timing_run_for(timing_module* module, double seconds);

/* Shuts the module down and frees it; module may be NULL. At once, except from a host callback, where
 * it happens when the running timing_run_frame or timing_run_for returns (see above). */
timing_status timing_destroy(timing_module* module);

const char* timing_status_name(timing_status status);

#ifdef __cplusplus
}
#endif

#endif /* TIMING_HOST_H */
