// The kinds of page. Pages loaded from the content are plain PageVOs; the kinds serve the page model's
// type tests and the development view's shortcuts.
#pragma once

#include "shell/common/PagesData.h"

#include <memory>
#include <vector>

namespace Korvane {

class ContentPageVO : public PageVO {};

class IndexPageVO : public PageVO {
public:
    std::vector<std::shared_ptr<PageVO>> Pages;
    bool HasPages() const { return !Pages.empty(); }

protected:
    IndexPageVO() = default;
};

class DataConnectionPageVO : public IndexPageVO {};
class HomePageVO : public IndexPageVO {};
class SectionPageVO : public IndexPageVO {};

class SessionPageVO : public PageVO {};
class PracticeSessionPageVO : public SessionPageVO {};
class QualifyingSessionPageVO : public SessionPageVO {};
class RaceSessionPageVO : public SessionPageVO {};

} // namespace Korvane
