// The parts of a spawned circuit: sectors and mini-sectors (segments) that paint their lines from the
// map's looks with a short flash when their state changes, the speed trap, corner labels that turn
// with the map, the pan area and the start point.
#pragma once

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector.h"
#include "map/MapEnums.h"
#include "map/MapLookAssets.h"
#include "map/MapMessages.h"
#include "model/Forward.h"
#include "model/cells/CellStates.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <vector>

namespace engine {
class LineRenderer;
class Texture;
class Transform;
} // namespace engine

namespace Korvane::Common::UI::Components::Animations {
class GradientAnimation;
}

namespace Korvane {

class MapComponent;
using MapValuePtr = std::shared_ptr<Quillory::Common::Model::VO::ValueObject>;

class CircuitPart : public Quillory::Sprigo::UI::Component::UIComponent {
    // Registers this part with the configuration chain of its base; the derived parts name
    // CircuitPart or HighlightablePart in the same place.
    VELLOCH_CONFIGURE(Quillory::Sprigo::UI::Component::UIComponent)
};

// A part that paints its lines: the first paint is at once, later ones flash over Duration.
class HighlightablePart : public CircuitPart {
    VELLOCH_CONFIGURE(CircuitPart)

public:
    using Gradient = Korvane::Common::UI::Components::Animations::GradientAnimation;

    float Duration = 0.33f;
    int Flashes() const { return flashes; }
    void Flash(std::shared_ptr<Gradient> foreground, std::shared_ptr<Gradient> background,
               std::shared_ptr<Gradient> overlay);
    const std::vector<engine::Ref<engine::LineRenderer>>& Renderers() const { return renderers; }

protected:
    void CollectComponents() override;
    void CommitProperties() override;
    // Does nothing by itself, so a part without a data object, such as SpeedTrap, can leave it
    // alone. Replace calls it after storing a new value.
    virtual void UpdateUI() {}
    virtual void UpdateUI(engine::LineRenderer& renderer, engine::Color32 colour);
    void Paint(const std::shared_ptr<Gradient>& overlay, float progress);
    MapComponent* Map() const;
    // Another value: listen to it instead of the old one and repaint.
    template <class V> void Replace(V& field, V value) {
        // For shared pointers this compares addresses, so handing in the same object again changes
        // no listeners and paints nothing, even if its contents have changed.
        if (value == field) return;
        // Must run while the field still holds the old value, since the listeners to remove belong
        // to that object; AddListeners then reads the new one.
        RemoveListeners();
        field = std::move(value);
        AddListeners();
        UpdateUI();
    }

private:
    // The gradient is taken by value so that the routine keeps its own share of it while it runs.
    engine::Routine FlashRoutine(std::shared_ptr<Gradient> overlay, float duration);

    engine::Ref<MapComponent> mapComponent;
    std::vector<engine::Ref<engine::LineRenderer>> renderers;
    int flashes = 0;
};

class Sector : public HighlightablePart {
    VELLOCH_CONFIGURE(HighlightablePart)

public:
    // BuildSectors sets this to the outline's number minus one, so sector 3 is stored as the value
    // 2.
    Timing::SectorType SectorType = Timing::SectorType::Sector1;
    const MapValuePtr& Data() const { return data; }
    Sector& SetData(MapValuePtr value);
    bool Dashed() const { return texture != nullptr; }
    static SectorState StateOf(Timing::TimeState state);

    void UpdateUI() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;
    void UpdateUI(engine::LineRenderer& renderer, engine::Color32 colour) override;

private:
    MapValuePtr data;
    std::shared_ptr<engine::Texture> texture;
};

class Segment : public HighlightablePart {
    VELLOCH_CONFIGURE(HighlightablePart)

public:
    Timing::SectorType SectorType = Timing::SectorType::Sector1;
    // Numbers may repeat from one sector to the next, so a mini-sector is identified by SectorType
    // and this number together.
    int SegmentNumber = 0;
    const std::shared_ptr<Timing::SegmentVO>& Data() const { return data; }
    Segment& SetData(std::shared_ptr<Timing::SegmentVO> value);

    // Declaring this name hides the base's two-argument UpdateUI inside Segment; a direct call to
    // that one needs the HighlightablePart qualifier.
    void UpdateUI() override;

protected:
    void AddListeners() override;
    void RemoveListeners() override;

private:
    std::shared_ptr<Timing::SegmentVO> data;
};

class SpeedTrap : public HighlightablePart {
    VELLOCH_CONFIGURE(HighlightablePart)

public:
    SpeedTrapState State() const { return state; }
    void SetState(SpeedTrapState value);
    const SpeedTrapAssetPtr& Asset() const { return asset; }
    void SetAsset(SpeedTrapAssetPtr value);

protected:
    void CommitProperties() override;

private:
    // MapComponent::GetSpeedTrapState never returns Unknown, so the first state it supplies
    // differs from this start value.
    SpeedTrapState state = SpeedTrapState::Unknown;
    SpeedTrapAssetPtr asset;
};

class CornerLabel : public CircuitPart {
    VELLOCH_CONFIGURE(CircuitPart, VELLOCH_HANDLERS(HandleCameraRotation))

public:
    // BuildMarks replaces this with 90 degrees about x, which lays the text flat on the ground.
    engine::Vector3 defaultRotation{0, 180, 0};
    engine::Vector3 TargetRotation() const { return targetRotation; }
    void SetData(engine::Vector3 rotation);

private:
    void HandleCameraRotation(const CameraRotationMessage& message);
    engine::Vector3 targetRotation{0, 180, 0};
};

class Outer : public CircuitPart {
    VELLOCH_CONFIGURE(CircuitPart)

public:
    // Limits of panning in map units, with y standing for the map's z. SpawnCircuit copies it
    // once, so a later change does not reach the map until another spawn.
    engine::Rect Rect{};

protected:
    void CollectComponents() override;
};

// Holds no data; what matters is the position of its object, which BuildMarks takes from the
// outline.
class StartPoint : public engine::Component {
public:
    engine::Transform* Transform() const;
};

} // namespace Korvane
