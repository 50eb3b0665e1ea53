// A development view with shortcuts to a practice, qualifying or race page; each makes the page and
// hands it to GoToPage, which navigates nowhere yet.
#pragma once

#include "framework/components/AbstractView.h"
#include "shell/common/PageKinds.h"

#include <memory>

namespace Korvane {

class TempApplicationView : public Quillory::Common::View::AbstractView {
public:
    void GoToPractice() { GoToPage(std::make_shared<PracticeSessionPageVO>()); }
    void GoToQualifying() { GoToPage(std::make_shared<QualifyingSessionPageVO>()); }
    void GoToRace() { GoToPage(std::make_shared<RaceSessionPageVO>()); }

protected:
    virtual void GoToPage(const std::shared_ptr<PageVO>& page) { (void)page; }
};

} // namespace Korvane
