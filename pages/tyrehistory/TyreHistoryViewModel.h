// The tyre-history tab's page state, kept by the page while the tab comes and goes: stints per page
// (the grid's tyre-history columns), the most earlier stints of any driver, the pages they need and
// the page shown (0: the most recent stints).
#pragma once

#include "pages/leaderboard/LeaderboardTypes.h"

namespace Korvane {

class TyreHistoryViewModel : public LeaderboardTabViewModel {
public:
    engine::Event<int> OnCurrentHistoryPageChanged;
    engine::Event<int> OnNumberOfHistoryPagesChanged;

    int StintsPerPage() const { return _stintsPerPage; }
    int MaxStintCount() const { return _maxStintCount; }
    int NumberOfHistoryPages() const { return _numberOfHistoryPages; }
    int CurrentHistoryPage() const { return _currentHistoryPage; }
    bool NeedsNextButton() const { return _currentHistoryPage < _numberOfHistoryPages - 1; }
    bool NeedsPreviousButton() const { return _currentHistoryPage > 0; }

    // Each stores, then counts the pages again.
    TyreHistoryViewModel& SetStintsPerPage(int value);
    TyreHistoryViewModel& SetMaxStintCount(int value);
    TyreHistoryViewModel& SetNumberOfHistoryPages(int value);
    // Ignored below 0, for the page shown, and from the page count on.
    TyreHistoryViewModel& SetCurrentHistoryPage(int value);
    void CalculateNumberOfHistoryPages();
    void DispatchOnCurrentHistoryPageChanged() { OnCurrentHistoryPageChanged.Invoke(_currentHistoryPage); }
    void DispatchOnNumberOfHistoryPagesChanged() { OnNumberOfHistoryPagesChanged.Invoke(_numberOfHistoryPages); }

private:
    int _stintsPerPage = 0;
    int _maxStintCount = 0;
    int _numberOfHistoryPages = 0;
    int _currentHistoryPage = 0;
};

} // namespace Korvane
