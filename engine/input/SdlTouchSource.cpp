/*
 * Translates SDL events, one at a time, into the calls of the driven source: down, move, up,
 * rotate and scale. Positions are first converted to pixels with a bottom-left origin. Mouse
 * events that SDL derives from touches are dropped, because the same finger also arrives as a
 * finger event and would otherwise count twice.
 */
#include "engine/input/SdlTouchSource.h"

#include "engine/platform/Screen.h"

#include <SDL.h>
#include <cmath>

namespace engine {

namespace {

// SDL's window pixels have a top-left origin.
Vector2 ScreenPoint(float x, float y) {
    // With a screen height of 1080, an SDL y of 100 becomes 980.
    return {x, static_cast<float>(Screen::height()) - y};
}

// Finger coordinates come normalised to 0..1.
Vector2 FingerPoint(const SDL_TouchFingerEvent& finger) {
    return ScreenPoint(finger.x * static_cast<float>(Screen::width()),
                       finger.y * static_cast<float>(Screen::height()));
}

int FingerId(const SDL_TouchFingerEvent& finger) {
    // Keeps the low 30 bits, so the result fits an int and is not negative. It can therefore not
    // collide with MouseFingerId, which is -1.
    return static_cast<int>(finger.fingerId & 0x3fffffff);
}

} // namespace

void SdlTouchSource::HandleEvent(const SDL_Event& event) {
    switch (event.type) {
    case SDL_FINGERDOWN:
        Down(FingerId(event.tfinger), FingerPoint(event.tfinger));
        break;
    case SDL_FINGERMOTION:
        Move(FingerId(event.tfinger), FingerPoint(event.tfinger));
        break;
    case SDL_FINGERUP:
        Up(FingerId(event.tfinger));
        break;
    case SDL_MOUSEBUTTONDOWN:
        if (event.button.which == SDL_TOUCH_MOUSEID) break; // the finger events carry it
        if (event.button.button == SDL_BUTTON_LEFT)
            Down(MouseFingerId,
                 ScreenPoint(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
        break;
    case SDL_MOUSEBUTTONUP:
        // The same filter as for the press, so a release derived from a touch cannot lift the
        // mouse's finger.
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
            Up(MouseFingerId);
        break;
    case SDL_MOUSEMOTION: {
        if (event.motion.which == SDL_TOUCH_MOUSEID) break;
        const Vector2 point =
            ScreenPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
        // The state is a mask of held buttons, so one motion with both held moves the finger and
        // rotates.
        if (event.motion.state & SDL_BUTTON_LMASK) Move(MouseFingerId, point);
        if (event.motion.state & SDL_BUTTON_RMASK)
            Rotate(static_cast<float>(event.motion.xrel) * RadiansPerPixel, point);
        break;
    }
    case SDL_MOUSEWHEEL: {
        // A purely horizontal wheel movement has y 0 and would scale by 1, which changes nothing.
        if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) break;
        int x = 0, y = 0;
        // Asks SDL for the pointer position at the time of handling, to use as the point for the
        // scaling.
        SDL_GetMouseState(&x, &y);
        // Three steps in one event scale by 1.1 cubed, 1.331; negative steps shrink.
        Scale(std::pow(WheelStepScale, static_cast<float>(event.wheel.y)),
              ScreenPoint(static_cast<float>(x), static_cast<float>(y)));
        break;
    }
    default:
        break;
    }
}

} // namespace engine
