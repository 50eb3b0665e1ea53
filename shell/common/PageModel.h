// The page last loaded and its template. A singleton of the application context, without events.
#pragma once

#include "framework/models/AbstractModel.h"
#include "shell/common/PagesData.h"

#include <memory>

namespace Korvane {

class PageModel : public Quillory::Common::Model::AbstractModel {
public:
    std::shared_ptr<PageVO> CurrentPage;
    std::shared_ptr<TemplateVO> CurrentTemplate;

    bool HasCurrentPage() const { return CurrentPage != nullptr; }
    bool HasCurrentTemplate() const { return CurrentTemplate != nullptr; }
};

} // namespace Korvane
