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

class LeaderboardTabView : public ConfiguredGridTabView {
public:
    void ShowData() override;

protected:
    void UpdateDataGrid(Display::DataGrid* grid) override;
};

class LapsView : public LeaderboardTabView {};
class SectorsView : public LeaderboardTabView {};
class BestSectorsView : public LeaderboardTabView {};
class CurrentTyreView : public LeaderboardTabView {};
class SegmentTabView : public LeaderboardTabView {};

// Registers the navigator's and the timing tabs' prototypes ("LeaderboardNavigator", "LapsView", ...).
void RegisterLeaderboardPrototypes();

} // namespace Korvane
