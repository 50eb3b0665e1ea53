/*
 * Makes a row object from a registered prototype and hands its Row component the data, filters and
 * configuration it needs. A standard exception on the way is logged and turned into a null result,
 * so a caller must check what it gets.
 */
#include "display/grid/RowConfiguration.h"

#include "display/grid/Row.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ui/authoring/PrototypeRegistry.h"

namespace Korvane::Display {

Row* RowConfiguration::GetRowInstance(const std::shared_ptr<DataGridConfiguration>& configuration,
                                      const Timing::CellHolderPtr& data, engine::GameObject& parent,
                                      const std::shared_ptr<FilterContext>& filters) const {
    // Declared outside the try block so that the handler can still reach a half-made object.
    engine::GameObject* made = nullptr;
    try {
        made = Quillory::Sprigo::UI::Authoring::PrototypeRegistry::Instantiate(RowPrototype, &parent);
        if (!made) return nullptr;
        auto* row = made->GetComponent<Row>();
        if (!row) throw std::runtime_error("the prototype " + RowPrototype + " has no row");
        row->SetData(data);
        if (!row->ColumnFilterContext) row->ColumnFilterContext = filters;
        row->SetConfiguration(configuration);
        return row;
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] GetRowInstance() Error={1}", RowPrototype, e.what());
        // Switched off and detached before Destroy, so the failed row neither shows nor stays
        // among the parent's children, whenever the destruction takes effect.
        if (made) {
            made->SetActive(false);
            made->SetParent(nullptr);
            engine::Object::Destroy(made);
        }
        return nullptr;
    }
}

} // namespace Korvane::Display
