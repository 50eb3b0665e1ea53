// The row background: plain, in the qualifying danger zone or knocked out, with the row's position so
// the display can alternate odd and even rows.
#pragma once

#include "engine/core/Event.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

class BackgroundVO : public ValueObject {
public:
    engine::Event<BackgroundState> OnBackgroundStateChanged;
    engine::Event<int> OnPositionLabelChanged;
    engine::Event<int> OnPositionChangeChanged;
    engine::Event<bool> OnDangerZoneChanged;
    engine::Event<bool> OnKnockedOutChanged;

    static std::shared_ptr<BackgroundVO> InstanceOf() { return std::make_shared<BackgroundVO>(); }
    static std::shared_ptr<BackgroundVO> GetInstance() { return InstanceOf(); }
    static std::shared_ptr<BackgroundVO> GetInstance(const std::shared_ptr<BackgroundVO>& existing) {
        return existing ? existing : InstanceOf();
    }

    BackgroundState GetBackgroundState() const { return _backgroundState; }
    int PositionLabel() const { return _positionLabel; }
    int PositionChange() const { return _positionChange; }
    bool DangerZone() const { return _dangerZone; }
    bool KnockedOut() const { return _knockedOut; }

    BackgroundVO& SetBackgroundState(BackgroundState value) {
        if (cell_detail::Store(_backgroundState, value)) OnBackgroundStateChanged.Invoke(value);
        return *this;
    }
    BackgroundVO& SetDangerZone(bool value) {
        if (cell_detail::Store(_dangerZone, value)) OnDangerZoneChanged.Invoke(value);
        return *this;
    }
    BackgroundVO& SetKnockedOut(bool value) {
        if (cell_detail::Store(_knockedOut, value)) OnKnockedOutChanged.Invoke(value);
        return *this;
    }
    // The change (stored label minus the new one) first, then the label.
    BackgroundVO& SetPositionLabel(int value) {
        const int change = _positionLabel - value;
        if (cell_detail::Store(_positionChange, change)) OnPositionChangeChanged.Invoke(change);
        if (cell_detail::Store(_positionLabel, value)) OnPositionLabelChanged.Invoke(value);
        return *this;
    }

    // KO before DangerZone; Default otherwise, also without a cell.
    static BackgroundState GetState(const BackgroundVO* position) {
        if (position && position->_knockedOut) return BackgroundState::KO;
        if (position && position->_dangerZone) return BackgroundState::DangerZone;
        return BackgroundState::Default;
    }

private:
    BackgroundState _backgroundState = BackgroundState::Unknown;
    int _positionLabel = 0;
    int _positionChange = 0;
    bool _dangerZone = false;
    bool _knockedOut = false;
};

using BackgroundVOPtr = std::shared_ptr<BackgroundVO>;

} // namespace Korvane::Timing
