// The row background: plain, in the qualifying danger zone or knocked out, with the row's position so
// the display can alternate odd and even rows.
#pragma once

#include "engine/core/Event.h"
#include "model/cells/CellStates.h"
#include "model/cells/CellSupport.h"

namespace Korvane::Timing {

class BackgroundVO : public ValueObjectOf<BackgroundVO> {
public:
    engine::Event<BackgroundState> OnBackgroundStateChanged;
    engine::Event<int> OnPositionLabelChanged;
    engine::Event<int> OnPositionChangeChanged;
    engine::Event<bool> OnDangerZoneChanged;
    engine::Event<bool> OnKnockedOutChanged;

    BackgroundState GetBackgroundState() const { return _backgroundState; }
    int PositionLabel() const { return _positionLabel; }
    int PositionChange() const { return _positionChange; }
    bool DangerZone() const { return _dangerZone; }
    bool KnockedOut() const { return _knockedOut; }

    BackgroundVO& SetBackgroundState(BackgroundState value) {
        Change(_backgroundState, value, OnBackgroundStateChanged);
        return *this;
    }
    BackgroundVO& SetDangerZone(bool value) {
        Change(_dangerZone, value, OnDangerZoneChanged);
        return *this;
    }
    BackgroundVO& SetKnockedOut(bool value) {
        Change(_knockedOut, value, OnKnockedOutChanged);
        return *this;
    }
    // The change (stored label minus the new one) first, then the label.
    BackgroundVO& SetPositionLabel(int value) {
        const int change = _positionLabel - value;
        Change(_positionChange, change, OnPositionChangeChanged);
        Change(_positionLabel, value, OnPositionLabelChanged);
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
