// The leaderboard's view models and controllers: one navigator model, and a rows model and
// controller per timing tab. The tab views read the row model directly; the controllers only keep
// their tab's rows when given them.
#pragma once

#include "framework/Framework.h"
#include "framework/mvc/Controller.h"
#include "pages/navigators/NavigatorViewModel.h"
#include "pages/navigators/TabViewModel.h"

namespace Korvane {

class LeaderboardNavigatorViewModel : public NavigatorViewModel {};
class LeaderboardNavigatorViewController : public Framework::Controller {};

class LeaderboardTabViewModel : public TabViewModel {};
class LapsViewModel : public LeaderboardTabViewModel {};
class SectorsViewModel : public LeaderboardTabViewModel {};
class BestSectorsViewModel : public LeaderboardTabViewModel {};
class CurrentTyreViewModel : public LeaderboardTabViewModel {};

template <class Model> class LeaderboardTabController : public Framework::Controller {
    VELLOCH_CONFIGURE(Framework::Controller, VELLOCH_INJECT(ViewModel))

public:
    std::shared_ptr<Model> ViewModel;
    void SetDriverData(TabViewModel::Rows rows) {
        if (ViewModel) ViewModel->SetDriverData(std::move(rows));
    }
};

class LapsController : public LeaderboardTabController<LapsViewModel> {};
class SectorsController : public LeaderboardTabController<SectorsViewModel> {};
class BestSectorsController : public LeaderboardTabController<BestSectorsViewModel> {};
class CurrentTyreController : public LeaderboardTabController<CurrentTyreViewModel> {};

} // namespace Korvane
