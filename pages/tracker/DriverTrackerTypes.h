// The driver tracker's view models and controllers: the navigator's model keeps the drawer's state
// while the navigator is rebuilt; the tab models and controllers keep their tab's rows when given them
// (the tab views read the row model directly).
#pragma once

#include "display/panels/BattleModeStateChangeMessage.h"
#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "pages/navigators/NavigatorViewModel.h"
#include "pages/navigators/TabViewModel.h"
#include "pages/page/PageMessages.h"

namespace Korvane {

class DriverTrackerNavigatorViewModel : public NavigatorViewModel {
public:
    Korvane::DrawerState DrawerState() const { return _drawerState; }
    void SetDrawerState(Korvane::DrawerState value) { _drawerState = value; }

private:
    Korvane::DrawerState _drawerState = Korvane::DrawerState::Open;
};
class DriverTrackerNavigatorController : public Framework::Controller {};

} // namespace Korvane

namespace Korvane {

class TrackerTabViewModel : public TabViewModel {};
class DriverTrackerTabViewModel : public TabViewModel {};
// The battle-mode state; every set announces, also the same state again.
class DriverTrackerBattleModeViewModel : public TabViewModel {
public:
    engine::Event<Display::BattleModeState> OnBattleModeStateChanged;
    Display::BattleModeState State() const { return _state; }
    DriverTrackerBattleModeViewModel& SetState(Display::BattleModeState value) {
        _state = value;
        OnBattleModeStateChanged.Invoke(_state);
        return *this;
    }

private:
    Display::BattleModeState _state = Display::BattleModeState::Default;
};
class TelemetryTabViewModel : public DriverTrackerBattleModeViewModel {};
class DriverTrackerCompareTabViewModel : public DriverTrackerBattleModeViewModel {};
class TelemetryTabBattleModeViewModel : public TelemetryTabViewModel {};

class DriverTrackerTabController : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_INJECT(ViewModel))

public:
    std::shared_ptr<TelemetryTabViewModel> ViewModel;
    void SetDriverData(TabViewModel::Rows rows) {
        if (ViewModel) ViewModel->SetDriverData(std::move(rows));
    }
};
class TrackerTabController : public DriverTrackerTabController {};
class TelemetryTabController : public DriverTrackerTabController {};

} // namespace Korvane
