// The paging messages of the tyre-history tab: the page size from the view, page steps from the
// paging header cells and the header bar, and the page buttons' visibility back to those cells.
#pragma once

#include "framework/Framework.h"
#include "framework/messages/Message.h"

namespace Korvane {

using Messaging::MessageOf;

class UpdateStintsPerTyreHistoryPageMessage : public MessageOf<UpdateStintsPerTyreHistoryPageMessage> {
public:
    auto SetStintsPerPage(int value) { return Set(StintsPerPage, value); }
    int StintsPerPage = 0;
};

class GoToNextTyreHistoryPageMessage : public MessageOf<GoToNextTyreHistoryPageMessage> {};
class GoToPreviousTyreHistoryPageMessage : public MessageOf<GoToPreviousTyreHistoryPageMessage> {};

class GotoTyreHistoryPageRequestMessage : public MessageOf<GotoTyreHistoryPageRequestMessage> {
public:
    static constexpr int PreviousPage = -2;
    static constexpr int NextPage = -1;
    auto SetPageIndex(int value) { return Set(PageIndex, value); }
    // PreviousPage, NextPage, or the page itself (0 or more).
    int PageIndex = 0;
};

template <class Self>
class SetTyreHistoryPageButtonVisibilityMessage : public MessageOf<Self> {
public:
    auto SetIsVisible(bool value) { return this->Set(IsVisible, value); }
    bool IsVisible = false;
};

class SetNextTyreHistoryPageButtonVisibilityMessage
    : public SetTyreHistoryPageButtonVisibilityMessage<SetNextTyreHistoryPageButtonVisibilityMessage> {};
class SetPreviousTyreHistoryPageButtonVisibilityMessage
    : public SetTyreHistoryPageButtonVisibilityMessage<SetPreviousTyreHistoryPageButtonVisibilityMessage> {};

} // namespace Korvane
