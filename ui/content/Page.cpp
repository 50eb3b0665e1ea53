/*
 * Connects a page to the data group it finds: the group asks the page for renderer prototypes, and
 * its selection and empty events come back to the page. CollectComponents must run before
 * AddListeners, which skips a missing container.
 */
#include "ui/content/Page.h"

namespace Quillory::Sprigo::UI::Component::Content {

void Page::CollectComponents() {
    NavigatorContent::CollectComponents();
    container = GetComponentInChildren<Data::DataGroup>(true);
    if (Data::DataGroup* group = container.Get())
        group->ItemRendererFunction = [this](const ValueObjectPtr& item) {
            // The virtual call lets a subclass's override choose the prototype.
            return ItemRendererFunction(item);
        };
}

void Page::AddListeners() {
    NavigatorContent::AddListeners();
    if (Data::DataGroup* group = container.Get()) {
        group->OnItemSelected.AddListener(this, &Page::ItemSelected);
        group->OnContainerEmpty.AddListener(this, &Page::DispatchNavigateBack);
    }
}

void Page::RemoveListeners() {
    if (Data::DataGroup* group = container.Get()) {
        group->OnItemSelected.RemoveListener(this, &Page::ItemSelected);
        group->OnContainerEmpty.RemoveListener(this, &Page::DispatchNavigateBack);
    }
    NavigatorContent::RemoveListeners();
}

void Page::OnDisable() {
    NavigatorContent::OnDisable();
    // Clearing removes renderers through the overload that raises no OnContainerEmpty, so
    // disabling does not itself request a step back.
    SetDataSource(nullptr);
}

const Page::DataSource* Page::dataSource() const {
    const Data::DataGroup* group = container.Get();
    return group ? group->dataSource() : nullptr;
}

void Page::SetDataSource(const DataSource* value) {
    if (Data::DataGroup* group = container.Get()) group->SetDataSource(value);
}

} // namespace Quillory::Sprigo::UI::Component::Content
