/*
 * Holds the values of a simulated screen: the getters return what is stored, and no display is
 * consulted. They sit in one ScreenState, which Reset, also run by a shutdown hook, replaces with
 * its defaults. Some values are linked: SetOrientation may swap width and height through
 * SetResolution, which in turn resets the safe area, and it can also change the device
 * orientation. A caller that wants a special safe area therefore sets it last.
 */
#include "engine/platform/Screen.h"

#include "engine/core/PlayerLoop.h"

#include <array>
#include <charconv>
#include <utility>

namespace engine {

namespace {

// The defaults have to agree with each other, as nothing checks them: a wide screen, a landscape
// orientation and a safe area covering all of it.
struct ScreenState {
    int width = 1280;
    int height = 720;
    float dpi = 96;
    Rect safeArea{0, 0, 1280, 720};
    ScreenOrientation orientation = ScreenOrientation::LandscapeLeft;
    DeviceOrientation device = DeviceOrientation::LandscapeLeft;
    bool portrait = true;
    bool portraitUpsideDown = true;
    bool landscapeLeft = true;
    bool landscapeRight = true;
    int sleepTimeout = SleepTimeout::SystemSetting;
};

ScreenState& State() {
    static ScreenState state;
    return state;
}

const PlayerLoop::Hook resetAtShutdown = PlayerLoop::AddShutdownHook([] { Screen::Reset(); });

// LandscapeLeft stands before its alias Landscape because ToString takes the first entry with the
// value; parsing accepts both names.
constexpr std::array<std::pair<std::string_view, ScreenOrientation>, 7> OrientationNames{{
    {"Unknown", ScreenOrientation::Unknown},
    {"Portrait", ScreenOrientation::Portrait},
    {"PortraitUpsideDown", ScreenOrientation::PortraitUpsideDown},
    {"LandscapeLeft", ScreenOrientation::LandscapeLeft},
    {"Landscape", ScreenOrientation::LandscapeLeft},
    {"LandscapeRight", ScreenOrientation::LandscapeRight},
    {"AutoRotation", ScreenOrientation::AutoRotation},
}};

bool IsPortrait(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::Portrait || orientation == ScreenOrientation::PortraitUpsideDown;
}

bool IsLandscape(ScreenOrientation orientation) {
    return orientation == ScreenOrientation::LandscapeLeft ||
           orientation == ScreenOrientation::LandscapeRight;
}

} // namespace

std::string ToString(ScreenOrientation orientation) {
    for (auto& [name, value] : OrientationNames) {
        if (value == orientation) return std::string(name);
    }
    return std::to_string(static_cast<int>(orientation));
}

std::string ToString(DeviceOrientation orientation) {
    static constexpr std::array<const char*, 7> names{
        "Unknown", "Portrait", "PortraitUpsideDown", "LandscapeLeft", "LandscapeRight", "FaceUp", "FaceDown"};
    // A negative value becomes a huge index, so one bound check catches both ends and the number
    // is printed instead.
    const auto index = static_cast<std::size_t>(orientation);
    return index < names.size() ? names[index] : std::to_string(static_cast<int>(orientation));
}

std::optional<ScreenOrientation> ParseScreenOrientation(std::string_view text) {
    for (auto& [name, value] : OrientationNames) {
        if (name == text) return value;
    }
    int number = -1;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: 3 is accepted, while 3x, an empty text or a leading space
    // gives nullopt. This reads back the numbers ToString prints for unnamed values, so the result
    // need not be a named orientation.
    if (error == std::errc() && end == text.data() + text.size()) {
        return static_cast<ScreenOrientation>(number);
    }
    return std::nullopt;
}

int Screen::width() {
    return State().width;
}
int Screen::height() {
    return State().height;
}
float Screen::dpi() {
    return State().dpi;
}
Rect Screen::safeArea() {
    return State().safeArea;
}
ScreenOrientation Screen::orientation() {
    return State().orientation;
}
DeviceOrientation Screen::deviceOrientation() {
    return State().device;
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    auto& state = State();
    state.orientation = orientation;
    const bool wide = state.width > state.height;
    const bool tall = state.height > state.width;
    // Swaps the sides just when the shape contradicts the orientation: 1280 by 720 becomes 720 by
    // 1280 for Portrait, and a second Portrait swaps nothing. A square screen keeps its size.
    if ((IsPortrait(orientation) && wide) || (IsLandscape(orientation) && tall)) {
        SetResolution(state.height, state.width);
    }
    if (IsPortrait(orientation) || IsLandscape(orientation)) {
        // Relies on both enums giving the four fixed orientations the same numbers.
        state.device = static_cast<DeviceOrientation>(static_cast<int>(orientation));
    }
}

bool Screen::autorotateToPortrait() {
    return State().portrait;
}
bool Screen::autorotateToPortraitUpsideDown() {
    return State().portraitUpsideDown;
}
bool Screen::autorotateToLandscapeLeft() {
    return State().landscapeLeft;
}
bool Screen::autorotateToLandscapeRight() {
    return State().landscapeRight;
}
// The four autorotate flags are stored independently; SetOrientation does not check them.
void Screen::SetAutorotateToPortrait(bool allowed) {
    State().portrait = allowed;
}
void Screen::SetAutorotateToPortraitUpsideDown(bool allowed) {
    State().portraitUpsideDown = allowed;
}
void Screen::SetAutorotateToLandscapeLeft(bool allowed) {
    State().landscapeLeft = allowed;
}
void Screen::SetAutorotateToLandscapeRight(bool allowed) {
    State().landscapeRight = allowed;
}

int Screen::sleepTimeout() {
    return State().sleepTimeout;
}
void Screen::SetSleepTimeout(int seconds) {
    State().sleepTimeout = seconds;
}

void Screen::SetResolution(int width, int height) {
    auto& state = State();
    state.width = width;
    state.height = height;
    // Replaces an earlier safe area, whose edges belonged to the old size.
    state.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) {
    State().dpi = dpi;
}

void Screen::SetSafeArea(Rect area) {
    State().safeArea = area;
}

// Leaves the screen orientation alone, while a later SetOrientation to a fixed orientation
// overwrites this value.
void Screen::SetDeviceOrientation(DeviceOrientation orientation) {
    State().device = orientation;
}

void Screen::Reset() {
    State() = ScreenState{};
}

} // namespace engine
