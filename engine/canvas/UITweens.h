// Tweens of the UI's animated properties: a rect's anchored position (or one axis of it) and size delta,
// a canvas group's alpha, a graphic's colour and a layout element's minimum and preferred sizes. Each
// reads its start value when it starts and is linked to the component it moves, so it dies with it.
// Main thread only.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

#include <memory>

namespace engine {

class RectTransform;
class CanvasGroup;
class Graphic;
class LayoutElement;

std::shared_ptr<Tween> TweenAnchoredPosition(RectTransform& rect, Vector2 end, float duration);
std::shared_ptr<Tween> TweenAnchoredPositionX(RectTransform& rect, float end, float duration);
std::shared_ptr<Tween> TweenAnchoredPositionY(RectTransform& rect, float end, float duration);
std::shared_ptr<Tween> TweenSizeDelta(RectTransform& rect, Vector2 end, float duration);
std::shared_ptr<Tween> TweenAlpha(CanvasGroup& group, float end, float duration);
std::shared_ptr<Tween> TweenColor(Graphic& graphic, Color end, float duration);
std::shared_ptr<Tween> TweenMinSize(LayoutElement& element, Vector2 end, float duration);
std::shared_ptr<Tween> TweenPreferredSize(LayoutElement& element, Vector2 end, float duration);

} // namespace engine
