// The screen the module draws on: pixel size, density, orientation, safe area, rotation flags and the
// sleep time-out. The host (or a headless run, or a test) sets the device values; the module reads them
// and may set the orientation and the sleep time-out. Main thread only; values return to their defaults
// when a PlayerLoop ends.
#pragma once

#include "engine/core/Rect.h"

#include <optional>
#include <string>
#include <string_view>

namespace engine {

enum class ScreenOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    Landscape = LandscapeLeft,
    LandscapeRight = 4,
    AutoRotation = 5,
};

// The physical orientation the device reports, face up and face down included.
enum class DeviceOrientation {
    Unknown = 0,
    Portrait = 1,
    PortraitUpsideDown = 2,
    LandscapeLeft = 3,
    LandscapeRight = 4,
    FaceUp = 5,
    FaceDown = 6,
};

struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

std::string ToString(ScreenOrientation orientation);
std::string ToString(DeviceOrientation orientation);
// Exact names, letter case included ("Landscape" is LandscapeLeft), or a decimal value; nullopt otherwise.
std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view text);

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // Lower-left origin, pixels.
    static Rect safeArea();

    static ScreenOrientation orientation();
    // A fixed portrait or landscape orientation turns the screen (width and height swap) when it
    // does not match the current shape, as a device does.
    static void SetOrientation(ScreenOrientation orientation);
    static DeviceOrientation deviceOrientation();

    static bool autorotateToPortrait();
    static bool autorotateToPortraitUpsideDown();
    static bool autorotateToLandscapeLeft();
    static bool autorotateToLandscapeRight();
    static void SetAutorotateToPortrait(bool allowed);
    static void SetAutorotateToPortraitUpsideDown(bool allowed);
    static void SetAutorotateToLandscapeLeft(bool allowed);
    static void SetAutorotateToLandscapeRight(bool allowed);

    // Seconds before the screen dims; SleepTimeout::NeverSleep (-1) keeps it on.
    static int sleepTimeout();
    static void SetSleepTimeout(int seconds);

    // Device side (host, headless run, tests).
    // A new size resets the safe area to the whole screen.
    static void SetResolution(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    static void SetDeviceOrientation(DeviceOrientation orientation);
    static void Reset();
};

} // namespace engine
