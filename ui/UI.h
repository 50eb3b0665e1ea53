#pragma once
// The UI layer in one include: the view base, the builder, the theme, the authored-asset conventions.
//
// A view derives from Component::UIComponent (UILocalisedComponent when it shows texts of a bundle).
// It builds what it shows with Builder::Built, takes every colour, text style and size from the theme
// by role (assets/ui/Theme.json; DESIGN.md lists the roles), binds to its model in AddListeners with
// Bind(bindable, this, &View::Invalidate) (unbound by itself when the view is disabled), and writes its
// texts in CommitProperties, which the frame's commit step runs before layout and drawing: a change to
// the model is drawn in the frame it was made. A prototype other code or authored assets make is
// registered by name (Authoring::PrototypeRegistry). The worked example, compiled as a test in
// tests/ui/WorkedExampleTests.cpp:
//
//     class DriverRowView : public Component::UIComponent {
//     public:
//         void Show(std::shared_ptr<Standing> standing, int position) {
//             standing_ = std::move(standing);
//             position_ = position;
//             AddListeners(); // binds to the new entry
//             Invalidate();
//         }
//     protected:
//         void Awake() override {
//             Built row(gameObject());
//             row.Row(0, {.left = 6, .right = 6}).Size(0, row.theme().Size("grid.row"));
//             background_ = &row.Background("row.even");
//             position_text_ = &row.Cell("Position", row.theme().Size("column.position")).Label("", "cell");
//             driver_ = &row.Cell("Driver", 0, 0, true).Label("", "driver");
//             gap_ = &row.Cell("Gap", row.theme().Size("column.time")).Label("", "cell", engine::TextAnchor::MiddleRight);
//             UIComponent::Awake();
//         }
//         void AddListeners() override {
//             UIComponent::AddListeners();
//             if (!standing_) return;
//             Bind(standing_->Driver, this, &DriverRowView::Invalidate);
//             Bind(standing_->Gap, this, &DriverRowView::Invalidate);
//         }
//         void CommitProperties() override {
//             UIComponent::CommitProperties();
//             if (!standing_) return;
//             background_->SetColor(Look::Theme::Current().Colour(position_ % 2 ? "row.even" : "row.odd"));
//             position_text_->SetText(std::to_string(position_));
//             driver_->SetText(standing_->Driver.Value());
//             gap_->SetText(position_ == 1 ? "LEADER" : engine::Format("+{0:F3}", standing_->Gap.Value()));
//         }
//     private:
//         std::shared_ptr<Standing> standing_;
//         int position_ = 0;
//         engine::Ref<engine::Image> background_;
//         engine::Ref<engine::Text> position_text_, driver_, gap_;
//     };
//
//     PrototypeRegistry::Register("DriverRow.Laps", [](engine::GameObject& row) { row.AddComponent<DriverRowView>(); });
//
//     class StandingsView : public Component::UIComponent {
//     public:
//         void Show(const Standings& standings) {
//             Built view(gameObject());
//             view.Background("background");
//             Built header = view.Child("Header", Anchor::TopBar, view.theme().Size("grid.header")).Row(8, {.left = 12, .right = 12});
//             header.Background("surface");
//             header.Cell("Title", 0, 0, true).Label("STANDINGS", "title");
//             header.Cell("More", 24).Picture("icon/chevron", "text.secondary");
//             Built rows = view.ScrollList("Rows", {.top = view.theme().Size("grid.header"), .bottom = view.theme().Size("bar")}, 1);
//             for (std::size_t i = 0; i < standings.size(); ++i)
//                 rows.Instantiate("DriverRow.Laps").object().GetComponent<DriverRowView>()->Show(standings[i], int(i) + 1);
//             view.Child("Intervals", Anchor::BottomBar, view.theme().Size("bar")).Button("INTERVALS", [this] { ... });
//         }
//     };
//
// Authored assets (JSON in the content catalogue) follow one set of conventions, read by the member
// types of authoring/AuthoredValues.h: sprites by catalogue key ("icon/chevron"), colours by theme role
// ("surface") or "#RRGGBBAA", gradients as stops plus a curve, enums by name ("TopBar"), prototypes by
// registered name ("RowPrototype": "DriverRow.Laps"). A name that resolves to nothing names itself in
// the log. A whole screen can be such an asset (Authoring::ViewAsset, catalogue type "ViewAsset").

#include "framework/components/Bindings.h"
#include "ui/authoring/AuthoredValues.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/authoring/ViewAsset.h"
#include "ui/builder/Anchor.h"
#include "ui/builder/Built.h"
#include "ui/component/IUIComponent.h"
#include "ui/component/UIComponent.h"
#include "ui/component/UIComponentFitter.h"
#include "ui/component/UILocalisedComponent.h"
#include "ui/effects/EffectIn.h"
#include "ui/effects/EffectOut.h"
#include "ui/layouts/ILayout.h"
#include "ui/look/Theme.h"
