/*
 * Looks up templates and pages by scanning the lists in order. The first match wins when an ID or
 * type occurs twice, null entries are skipped, and a null result means not found.
 */
#include "shell/common/PagesData.h"

namespace Korvane {

std::shared_ptr<TemplateVO> TemplatesDataModel::GetTemplateById(const std::string& id) const {
    // Without this check an empty ID would match the first entry whose own ID was left empty.
    if (id.empty()) return nullptr;
    for (const auto& entry : _templates)
        if (entry && entry->ID == id) return entry;
    return nullptr;
}

std::shared_ptr<PageVO> PagesDataModel::GetPageById(const std::string& id) const {
    if (id.empty()) return nullptr;
    for (const auto& page : _pages)
        if (page && page->ID == id) return page;
    return nullptr;
}

// UnknownPage gets no special treatment: asking for it returns the first page whose type was left
// at its default.
std::shared_ptr<PageVO> PagesDataModel::GetPageByType(PageType type) const {
    for (const auto& page : _pages)
        if (page && page->pageType == type) return page;
    return nullptr;
}

} // namespace Korvane
