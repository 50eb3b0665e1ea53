// The page last loaded and its template. A singleton of the application context, without events.
#pragma once

#include "framework/models/AbstractModel.h"
#include "shell/common/PageKinds.h"
#include "shell/common/PagesData.h"

#include <memory>
#include <stack>

namespace Korvane {

class PageModel : public Quillory::Common::Model::AbstractModel {
public:
    std::shared_ptr<PageVO> CurrentPage;
    std::shared_ptr<TemplateVO> CurrentTemplate;
    // Cleared by every page load.
    std::shared_ptr<SectionPageVO> CurrentSection;
    // Nothing fills it yet.
    std::stack<std::shared_ptr<PageVO>> PageHistory;

    bool HasCurrentPage() const { return CurrentPage != nullptr; }
    bool HasCurrentTemplate() const { return CurrentTemplate != nullptr; }

    // Whether the current page is of a kind (or one derived from it); false without a page.
    bool CurrentPageIsHomePage() const { return Is<HomePageVO>(); }
    bool CurrentPageIsSectionPage() const { return Is<SectionPageVO>(); }
    bool CurrentPageIsContentPage() const { return Is<ContentPageVO>(); }
    bool CurrentPageIsPracticeSessionPage() const { return Is<PracticeSessionPageVO>(); }
    bool CurrentPageIsQualifyingSessionPage() const { return Is<QualifyingSessionPageVO>(); }
    bool CurrentPageIsRaceSessionPage() const { return Is<RaceSessionPageVO>(); }

private:
    template <class Kind> bool Is() const { return dynamic_cast<const Kind*>(CurrentPage.get()) != nullptr; }
};

} // namespace Korvane
