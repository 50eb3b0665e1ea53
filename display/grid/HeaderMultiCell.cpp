/*
 * Adds a chevron to a clickable header and, on a click, advances the parent multi-column to its
 * next child and then sends an analytics record naming the page and the child now shown. Changing
 * the index rebuilds the column's cells, so the handler copies the services and the bundle name
 * into locals before that step.
 */
#include "display/grid/HeaderMultiCell.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Framework.h"
#include "framework/messages/IMessageExtensions.h"
#include "shell/common/AnalyticsRecords.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "ui/builder/Built.h"
#include "ui/look/Theme.h"

#include <boost/describe/enum_to_string.hpp>

namespace Korvane::Display {

using Messaging::SendUsing;
using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void HeaderMultiCell::Awake() {
    ClickableHeaderCell::Awake();
    Built root(gameObject());
    // Three quarters of the theme's cell icon size; the same value sets the chevron's width and
    // the space the text gives up.
    const float icon = root.theme().Size("icon.cell") * 0.75f;
    auto& mark = root.Child("Switch", Anchor::RightColumn, icon, {.right = 1}).Picture("icon/chevron", "text.secondary");
    mark.SetPreserveAspect(true);
    // The chevron ignores pointer hits, so that a tap on it counts for the header beneath.
    mark.SetRaycastTarget(false);
    // The text ends where the chevron begins.
    if (auto* text = Label()) engine::RectOf(text->gameObject()).SetOffsetMax({-(icon + 1), 0});
}

void HeaderMultiCell::HandleSimpleButtonOnClick() {
    try {
        // The click rebuilds this column's cells, this one among them: take what the record needs first.
        MultiColumnConfiguration* parent = ParentConfiguration();
        auto pageModel = SessionPageViewModel;
        auto localisation = Label() ? Label()->LocalisationController : nullptr;
        const std::string bundle = Label() ? Label()->ResourceBundle() : std::string(HeaderLabel::BUNDLE_NAME);
        auto dispatcher = Dispatcher;
        // A header that was not built by a multi-column has nothing to switch and sends no record.
        if (!parent) return;

        // No wrapping is needed here, since GetIndex does it on reading: with three children,
        // index 2 becomes 3, which reads back as 0.
        parent->SetIndex(parent->GetIndex() + 1);

        // Read after the move, so the record names the child the user switched to, not the one
        // clicked away.
        const ColumnConfiguration* shown = parent->CurrentColumn();
        const std::string name = shown && localisation ? localisation->LocaliseString(shown->GetColumnNameKey(), bundle)
                                                       : std::string();
        const std::string page = pageModel ? boost::describe::enum_to_string(pageModel->GetAnalyticsPage(), "") : "";
        const std::string text = engine::Format("{0} | {1}", page, name);
        if (text.empty()) return;
        // Without a page model the record carries value-initialised page fields and an empty page
        // name.
        const auto pageType = pageModel ? pageModel->GetAnalyticsPageType() : AnalyticsPageType{};
        const auto analyticsPage = pageModel ? pageModel->GetAnalyticsPage() : AnalyticsPage{};
        SendUsing(LogAnalyticsMessage::InstanceOf()->SetLog(ColumnHeaderSelectionLog::InstanceWith(text, pageType, analyticsPage)),
                  dispatcher);
    } catch (const std::exception& e) {
        engine::Log::Error("[{0}] HandleSimpleButtonOnClick() Error={1}", ToString(), e.what());
    }
}

} // namespace Korvane::Display
