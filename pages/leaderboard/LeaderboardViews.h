// The leaderboard navigator and its timing tabs. A timing tab hands its grid its configuration, the
// page's rows and the selection; what the tabs show differs only by their grid configurations.
#pragma once

#include "pages/leaderboard/LeaderboardTypes.h"
#include "pages/navigators/AwaitableNavigatorView.h"
#include "pages/navigators/TabView.h"

namespace Korvane {

class LeaderboardNavigatorView : public AwaitableNavigatorView {
    VELLOCH_CONFIGURE(AwaitableNavigatorView, VELLOCH_OPTIONAL(LeaderboardNavigatorViewModel))

public:
    std::shared_ptr<Korvane::LeaderboardNavigatorViewModel> LeaderboardNavigatorViewModel;
    NavigatorViewModel* ViewModel() const override { return LeaderboardNavigatorViewModel.get(); }
};

class LeaderboardTabView : public TabView {
public:
    void ShowData() override;

protected:
    void UpdateDataGrid(Display::DataGrid* grid) override;
    void Populate() override;
    void Populate(Display::DataGrid* grid) override;
};

class LapsView : public LeaderboardTabView {};
class SectorsView : public LeaderboardTabView {};
class BestSectorsView : public LeaderboardTabView {};
class CurrentTyreView : public LeaderboardTabView {};
class SegmentTabView : public LeaderboardTabView {};

// Registers the prototype of a tab: its view over a grid that fills it.
void RegisterTabPrototype(const char* name, void (*addView)(engine::GameObject&));
template <class View> void RegisterTabPrototype(const char* name) {
    RegisterTabPrototype(name, [](engine::GameObject& object) { object.AddComponent<View>(); });
}

// Registers the navigator's and the timing tabs' prototypes ("LeaderboardNavigator", "LapsView", ...).
void RegisterLeaderboardPrototypes();

} // namespace Korvane
