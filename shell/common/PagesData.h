// The page templates (each names the scene of a page layout) and the pages (each with a page type and
// its template), as authored assets and as the value objects start-up builds from them.
#pragma once

#include "engine/core/Event.h"
#include "framework/models/DisposableAbstractModel.h"
#include "framework/values/ValueObject.h"
#include "shell/assets/DataAsset.h"

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <memory>
#include <string>
#include <vector>

namespace Korvane {

// A scene in the addressable content, by the name it is registered under.
struct AssetReferenceScene {
    // Empty by default, which means that no scene has been assigned.
    std::string SceneName;
};
BOOST_DESCRIBE_STRUCT(AssetReferenceScene, (), (SceneName))

enum class PageType : int32_t {
    // Zero and the default of Page and PageVO, so a page authored without a type ends up here.
    UnknownPage = 0,
    DataConnectionPage = 1,
    PracticeSessionPage = 2,
    QualifyingSessionPage = 3,
    RaceSessionPage = 4
};
// A new page type must be added here too, or conversions between its name and value through
// reflection will not know it.
BOOST_DESCRIBE_ENUM(PageType, UnknownPage, DataConnectionPage, PracticeSessionPage, QualifyingSessionPage,
                    RaceSessionPage)

struct Template {
    std::string ID;
    AssetReferenceScene scene;
};
// The described member names must match the fields exactly; the empty first list says that there
// are no base classes.
BOOST_DESCRIBE_STRUCT(Template, (), (ID, scene))

class Templates : public DataAsset {
public:
    std::vector<Template> templates;
    BOOST_DESCRIBE_CLASS(Templates, (DataAsset), (templates), (), ())
};

// The authored form of a page; PageVO is its counterpart at run time and carries the same type and
// template fields.
struct Page {
    std::string ID;
    Korvane::PageType pageType = Korvane::PageType::UnknownPage;
    // Refers to the template by text, not by pointer, so nothing in this struct ensures that such
    // a template exists.
    std::string Template;
};
BOOST_DESCRIBE_STRUCT(Page, (), (ID, pageType, Template))

class Pages : public DataAsset {
public:
    std::vector<Page> pages;
    BOOST_DESCRIBE_CLASS(Pages, (DataAsset), (pages), (), ())
};

// Has no ID field of its own; the ID that GetTemplateById compares comes from the ValueObject
// base.
class TemplateVO : public Quillory::Common::Model::VO::ValueObject {
public:
    AssetReferenceScene Scene;
};

class PageVO : public Quillory::Common::Model::VO::ValueObject {
public:
    Korvane::PageType pageType = Korvane::PageType::UnknownPage;
    std::string Template;
};

// Holds the templates at run time. The list is replaced as a whole, and entries are shared
// pointers, so a template handed out earlier outlives a replacement.
class TemplatesDataModel : public Quillory::Common::Model::DisposableAbstractModel {
public:
    using List = std::vector<std::shared_ptr<TemplateVO>>;
    // Returns a reference to the member, so a caller that needs the old list after the next
    // SetTemplates must copy it.
    const List& Templates() const { return _templates; }
    // Raises OnTemplatesChanged every time.
    void SetTemplates(List templates) {
        // The list is stored before the event is raised, so a listener that calls GetTemplateById
        // already searches the new templates.
        _templates = std::move(templates);
        OnTemplatesChanged.Invoke(_templates);
    }
    std::shared_ptr<TemplateVO> GetTemplateById(const std::string& id) const;

    engine::Event<List> OnTemplatesChanged;

private:
    List _templates;
};

// The counterpart of TemplatesDataModel for pages, with lookup by type and access to the first
// page in addition.
class PagesDataModel : public Quillory::Common::Model::DisposableAbstractModel {
public:
    using List = std::vector<std::shared_ptr<PageVO>>;
    const List& Pages() const { return _pages; }
    // Raises OnPagesChanged on every call, also for an empty or unchanged list, and after the new
    // list is in place.
    void SetPages(List pages) {
        _pages = std::move(pages);
        OnPagesChanged.Invoke(_pages);
    }
    // Counts entries without looking at them, so a list holding just a null pointer still has
    // pages.
    bool HasPages() const { return !_pages.empty(); }
    // The first page in list order, whatever its type. Null for an empty list, where calling front
    // would be undefined, and also when the first entry itself is null.
    std::shared_ptr<PageVO> FirstPage() const { return _pages.empty() ? nullptr : _pages.front(); }
    std::shared_ptr<PageVO> GetPageById(const std::string& id) const;
    std::shared_ptr<PageVO> GetPageByType(PageType type) const;

    engine::Event<List> OnPagesChanged;

private:
    List _pages;
};

} // namespace Korvane
