// An anti-aliased polyline stroked with cairo: its points (in world space, or in the object's local
// space), open or closed into a loop, a width in world units, a colour, and round or mitred joins.
#pragma once

#include "engine/core/Color.h"
#include "engine/world/Renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    std::string TypeName() const override { return "engine.LineRenderer"; }

    const std::vector<Vector3>& positions() const { return positions_; }
    void SetPositions(std::vector<Vector3> positions);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { Change(loop_, loop); }
    float widthMultiplier() const { return width_; }
    void SetWidthMultiplier(float width) { Change(width_, width); }
    Color color() const { return color_; }
    void SetColor(Color color);
    bool useWorldSpace() const { return useWorldSpace_; }
    void SetUseWorldSpace(bool world) { Change(useWorldSpace_, world); }
    // Round joins and caps (the default), or mitred joins and flat caps.
    bool roundJoins() const { return roundJoins_; }
    void SetRoundJoins(bool round) { Change(roundJoins_, round); }
    // Stroked in dashes twice the line's width long, with gaps as long.
    bool dashed() const { return dashed_; }
    void SetDashed(bool dashed) { Change(dashed_, dashed); }

    Bounds bounds() const override;

protected:
    bool drawsVectors() const override { return true; }
    void DrawVectors(cairo_t* cairo, const CameraProjection& projection) const override;
    std::uint64_t vectorVersion() const override { return version_; }

private:
    template <class T> void Change(T& field, T value) {
        if (field == value) return;
        field = value;
        ++version_;
    }
    Matrix4x4 ToWorld() const;

    std::vector<Vector3> positions_;
    bool loop_ = false;
    float width_ = 1;
    Color color_ = Color::white();
    bool useWorldSpace_ = true;
    bool roundJoins_ = true;
    bool dashed_ = false;
    std::uint64_t version_ = 1;
};

} // namespace engine
