// A navigator content that shows a list through the data group on its object or below, and raises
// back, previous and next requests for whoever hosts it. A list that empties itself sends the page
// back; disabling the page clears its list. Subclasses choose each item's renderer prototype.
#pragma once

#include "engine/core/Ref.h"
#include "ui/content/NavigatorContent.h"
#include "ui/data/DataGroup.h"

#include <string>
#include <vector>

namespace Quillory::Sprigo::UI::Component::Content {

class Page : public NavigatorContent {
    VELLOCH_CONFIGURE(NavigatorContent)

public:
    using ItemRenderer = Data::DataGroup::ItemRenderer;
    using ValueObjectPtr = Data::DataGroup::ValueObjectPtr;
    using DataSource = Data::DataGroup::DataSource;

    engine::Event<> OnNavigateBack;
    engine::Event<> OnNavigatePrevious;
    engine::Event<> OnNavigateNext;
    // The renderer prototypes (registered names) subclasses pick from.
    std::vector<std::string> itemRenderers;
    engine::Ref<Data::DataGroup> container;

    // The container's data source; none without a container.
    const DataSource* dataSource() const;
    void SetDataSource(const DataSource* value);
    virtual void updateDataProvider(const DataSource* value) { SetDataSource(value); }
    // The renderer prototype of an item; none (empty) here.
    virtual std::string ItemRendererFunction(const ValueObjectPtr& item) {
        (void)item;
        return "";
    }
    virtual void ItemSelected(ItemRenderer* itemRenderer) { (void)itemRenderer; }
    void HandleOnItemRendererTapped(ItemRenderer* renderer) { ItemSelected(renderer); }

    void DispatchNavigateBack() { OnNavigateBack.Invoke(); }
    void DispatchNavigatePrevious() { OnNavigatePrevious.Invoke(); }
    void DispatchNavigateNext() { OnNavigateNext.Invoke(); }

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void OnDisable() override;
};

} // namespace Quillory::Sprigo::UI::Component::Content
