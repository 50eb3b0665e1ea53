/*
 * Holds the page arithmetic: a new page size or largest stint count leads to a recount, which may
 * also move the current page.
 */
#include "pages/tyrehistory/TyreHistoryViewModel.h"

#include "framework/values/Equality.h"

namespace Korvane {

TyreHistoryViewModel& TyreHistoryViewModel::SetStintsPerPage(int value) {
    _stintsPerPage = value;
    CalculateNumberOfHistoryPages();
    return *this;
}

TyreHistoryViewModel& TyreHistoryViewModel::SetMaxStintCount(int value) {
    _maxStintCount = value;
    CalculateNumberOfHistoryPages();
    return *this;
}

TyreHistoryViewModel& TyreHistoryViewModel::SetNumberOfHistoryPages(int value) {
    Change(_numberOfHistoryPages, value, OnNumberOfHistoryPagesChanged);
    return *this;
}

TyreHistoryViewModel& TyreHistoryViewModel::SetCurrentHistoryPage(int value) {
    if (value < 0 || value >= _numberOfHistoryPages) return *this;
    Change(_currentHistoryPage, value, OnCurrentHistoryPageChanged);
    return *this;
}

void TyreHistoryViewModel::CalculateNumberOfHistoryPages() {
    // A size of 0 cannot be divided by, so the former page count stays.
    if (_stintsPerPage <= 0) return;
    // Rounds up: nine stints at four per page give (4 + 9 - 1) / 4 = 3. No stints give 3 / 4 = 0,
    // raised to one empty page below.
    int pages = (_stintsPerPage + _maxStintCount - 1) / _stintsPerPage;
    if (pages == 0) pages = 1;
    // The page shown moves to the last one before the count shrinks under it.
    if (_currentHistoryPage >= pages) Change(_currentHistoryPage, pages - 1, OnCurrentHistoryPageChanged);
    SetNumberOfHistoryPages(pages);
}

} // namespace Korvane
