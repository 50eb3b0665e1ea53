// How a label lays out its text: font, size, style, colour, alignment in its box, wrapping,
// overflow, line spacing, rich text and auto-size. A plain value: equal settings give equal layouts,
// which is what the layout cache keys on (colour left out).
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Vector.h"
#include "engine/text/Font.h"

#include <cstddef>
#include <memory>

namespace engine {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

// Wrap breaks lines at the box width (between words, or inside a word longer than a line);
// Overflow keeps each line whole.
enum class HorizontalWrapMode { Wrap, Overflow };
// Truncate drops lines that do not fit the box height (the first line always shows); Overflow
// keeps them all.
enum class VerticalWrapMode { Truncate, Overflow };

struct TextSettings {
    // nullptr draws with Font::Default().
    std::shared_ptr<Font> font;
    // In layout units; pixels are units times `scale`.
    float fontSize = 14;
    FontStyle fontStyle = FontStyle::Normal;
    // The colour of text outside <color> tags, alpha included (the layout's characters and glyphs
    // carry it; labels draw cached layouts in their own colour instead).
    Color32 color{255, 255, 255, 255};
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    // When text is cut (a line too long without wrapping, or lines dropped by truncation) the last
    // visible line ends in "…".
    bool ellipsis = false;
    // Multiplies the font's line height.
    float lineSpacing = 1;
    // Reads <b>, <i>, <color>, <size>, <br> and <link> tags; otherwise the text shows as written.
    bool richText = true;
    // Auto-size: the largest whole size between the limits at which the text fits the box.
    bool resizeTextForBestFit = false;
    float resizeTextMinSize = 10;
    float resizeTextMaxSize = 40;
    // The box in units; 0 on an axis means unbounded (no wrapping, no truncation on it).
    Vector2 extents;
    // Pixels per unit (the canvas scale factor): glyphs rasterise at fontSize * scale pixels.
    float scale = 1;

    friend bool operator==(const TextSettings& a, const TextSettings& b);
};

std::size_t HashValue(const TextSettings& settings);

} // namespace engine
