// Text in the world (a marker's label): laid out in the object's local x-y plane, its box centred
// on the object's origin, sizes in world units. Laid out at the camera's pixels per unit and drawn
// glyph by glyph from the shared atlas above the vector layer with the sprites.
#pragma once

#include "engine/render/TextQuads.h"
#include "engine/text/TextLayout.h"
#include "engine/world/Renderer.h"

#include <string>

namespace engine {

class TextRenderer : public Renderer {
public:
    std::string TypeName() const override { return "engine.TextRenderer"; }

    const std::string& text() const { return text_; }
    void SetText(std::string text) { text_ = std::move(text); }
    // fontSize and extents in world units; scale is the camera's.
    const TextSettings& settings() const { return settings_; }
    void SetSettings(const TextSettings& settings) { settings_ = settings; }
    void SetFontSize(float size) { settings_.fontSize = size; }
    void SetColor(Color32 color) { settings_.color = color; }
    void SetFontStyle(FontStyle style) { settings_.fontStyle = style; }

    // The box (its size, or the text's at scale 1 when unbounded).
    Bounds bounds() const override;

protected:
    void DrawSprites(DrawList& list, const CameraProjection& projection) const override;

private:
    // The box: the set extents, else the laid-out text's size on that axis.
    Vector2 BoxSize(Vector2 textSize) const;
    Vector2 MeasuredSize() const;

    std::string text_;
    TextSettings settings_;
    // The text's size at scale 1, for bounds, kept while text and settings stay.
    mutable std::string measuredText_;
    mutable TextSettings measuredSettings_;
    mutable Vector2 measuredSize_;
    mutable bool measured_ = false;
    // The glyphs of the layout drawn last.
    mutable std::shared_ptr<const TextLayout> placedLayout_;
    mutable TextQuads quads_;
};

} // namespace engine
