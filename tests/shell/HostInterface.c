/* Drives the module through its C interface as a native host would. Compiled as C99. */
#include "timing/host.h"

#include <stdio.h>
#include <string.h>

/* Doubles as the user data: its address is handed to the module at creation and compared in the
   callback. */
static int failures = 0;
static int initialised = 0;
static int closed = 0;

/* A failed check is reported and counted, and the run goes on. The do-while wrapper makes the
   macro one statement, so it takes a semicolon like a function call. */
#define CHECK(condition)                                                                                       \
    do {                                                                                                       \
        if (!(condition)) {                                                                                    \
            fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition);                     \
            ++failures;                                                                                        \
        }                                                                                                      \
    } while (0)

/* Host calls other than the two counted here are accepted and ignored, but the user data is
   checked for them too. */
static void OnHostCall(void* user_data, const char* method, const char* argument) {
    (void)argument;
    CHECK(user_data == &failures);
    if (strcmp(method, "shellBridgeInitialised") == 0) ++initialised;
    if (strcmp(method, "closeEmbeddedApplication") == 0) ++closed;
}

int main(void) {
    timing_module* module = NULL;
    /* The two refused creations come before the good one, which shows that a refusal does not
       block a later creation. */
    CHECK(timing_create(0, 720, TIMING_CLOCK_SIMULATED, OnHostCall, &failures, &module) == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, OnHostCall, &failures, NULL) == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_create(1280, 720, TIMING_CLOCK_SIMULATED, OnHostCall, &failures, &module) == TIMING_OK);
    CHECK(module != NULL);
    {
        /* A module already exists, so another is refused even with valid arguments. The separate
           variable keeps the first handle intact for the calls below. */
        timing_module* second = NULL;
        CHECK(timing_create(640, 480, TIMING_CLOCK_SIMULATED, OnHostCall, &failures, &second) == TIMING_ERROR_BAD_STATE);
    }

    /* Bad calls are refused and change nothing. */
    CHECK(timing_call(NULL, "SetTargetFPS", "30") == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, NULL, "30") == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, "Explode", "") == TIMING_ERROR_UNKNOWN_METHOD);
    CHECK(timing_call(module, "LaunchReplayMode", "not json") == TIMING_ERROR_INVALID_ARGUMENT);
    /* Well-formed JSON is not enough: a replay launch without CdnBaseUrl is refused. A live launch
       is refused even with one, so it needs more than a replay does. */
    CHECK(timing_call(module, "LaunchReplayMode", "{\"CircuitName\":\"Velmora\"}") == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, "LaunchLiveMode", "{\"CdnBaseUrl\":\"https://cdn.example/\"}") == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, "LaunchLiveMode", NULL) == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, "SetTargetFPS", "fast") == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, "SetScreenOrientation", "Sideways") == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_call(module, "SetSafeAreaInsets", "[1,2]") == TIMING_ERROR_INVALID_ARGUMENT);
    /* A frame must last longer than zero seconds. */
    CHECK(timing_run_frame(module, 0) == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_run_frame(NULL, 0.1) == TIMING_ERROR_INVALID_ARGUMENT);

    /* A launch before start-up completes is held; the module starts up and tells the host once. */
    CHECK(timing_call(module, "LaunchReplayMode",
                      "{\"CdnBaseUrl\":\"https://cdn.example/static/2026/velmora/race\",\"JwtToken\":\"t\"}") == TIMING_OK);
    /* Numbers travel as text, which is why "fast" was refused above and "30" is taken.
       RestartAudio accepts a null argument, while LaunchLiveMode does not. */
    CHECK(timing_call(module, "SetTargetFPS", "30") == TIMING_OK);
    CHECK(timing_call(module, "RestartAudio", NULL) == TIMING_OK);
    /* These are the first frames to run, so start-up and the held launch both fall within these
       three simulated seconds. The earlier refused frames must not have started anything. */
    CHECK(timing_run_for(module, 3.0) == TIMING_OK);
    CHECK(initialised == 1);
    CHECK(closed == 0);

    /* The host's pause and resume. */
    CHECK(timing_set_paused(NULL, 1) == TIMING_ERROR_INVALID_ARGUMENT);
    CHECK(timing_set_paused(module, 1) == TIMING_OK);
    CHECK(timing_set_paused(module, 0) == TIMING_OK);

    CHECK(strcmp(timing_status_name(TIMING_ERROR_UNKNOWN_METHOD), "unknown method") == 0);
    CHECK(timing_destroy(module) == TIMING_OK);
    /* A destroyed module answers with a bad state, unlike a null handle, which is an invalid
       argument. Destroying null is accepted and does nothing that a caller must check for. */
    CHECK(timing_call(module, "SetTargetFPS", "30") == TIMING_ERROR_BAD_STATE);
    CHECK(timing_set_paused(module, 1) == TIMING_ERROR_BAD_STATE);
    CHECK(timing_destroy(NULL) == TIMING_OK);

    if (failures) fprintf(stderr, "%d checks failed\n", failures);
    /* The exit status carries the result to whatever runs the program: 0 when no check failed,
       otherwise 1. */
    return failures ? 1 : 0;
}
