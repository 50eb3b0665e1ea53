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
//         void Show(std::shared_ptr<Standing> standing) {
//             standing_ = std::move(standing);
//             AddListeners(); // binds to the new entry
//             Invalidate();
//         }
//
//     protected:
//         void Awake() override {
//             const int index = gameObject().GetSiblingIndex();
//             Built row = Built(gameObject()).Row(0, {.left = 6, .right = 6}).Size(0, "grid.row");
//             row.Background(index % 2 ? "row.odd" : "row.even");
//             row.Cell("Position", "column.position").Label(std::to_string(index + 1), "cell");
//             driver_ = &row.Cell("Driver").Flexible().Label("", "driver");
//             gap_ = &row.Cell("Gap", "column.time").Label("", "cell", engine::TextAnchor::MiddleRight);
//             UIComponent::Awake();
//         }
//         void AddListeners() override {
//             UIComponent::AddListeners();
//             if (standing_) Bind(standing_->Gap, this, &DriverRowView::Invalidate);
//         }
//         void CommitProperties() override {
//             UIComponent::CommitProperties();
//             driver_->SetText(standing_ ? standing_->Driver.Value() : "");
//             const bool leader = gameObject().GetSiblingIndex() == 0;
//             gap_->SetText(standing_ && !leader ? engine::Format("+{0:F3}", standing_->Gap.Value()) : "");
//         }
//         std::shared_ptr<Standing> standing_;
//         engine::Ref<engine::Text> driver_, gap_;
//     };
//
//     PrototypeRegistry::Register("DriverRow.Laps", [](engine::GameObject& row) { row.AddComponent<DriverRowView>(); });
//
//     struct StandingsView : Component::UIComponent {
//         void Show(const Standings& standings, std::function<void()> onIntervals) {
//             Built view = Built(gameObject()).Background("background");
//             Built header = view.Child("Header", Anchor::TopBar, "grid.header").Background("surface");
//             header.Child("Title", Anchor::Fill, 0, {.left = 12}).Label("STANDINGS", "title");
//             Built rows = view.ScrollList("Rows", {.top = 40, .bottom = 48}, 1);
//             for (const auto& standing : standings)
//                 rows.Instantiate("DriverRow.Laps").Get<DriverRowView>().Show(standing);
//             view.Child("Intervals", Anchor::BottomBar, "bar").Button("INTERVALS", std::move(onIntervals));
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
#include "ui/effects/MoveOut.h"
#include "ui/effects/MoveToIn.h"
#include "ui/effects/ScaleIn.h"
#include "ui/effects/ScaleOut.h"
#include "ui/effects/UIExtendedFadeIn.h"
#include "ui/effects/UIExtendedFadeOut.h"
#include "ui/effects/UIFadeIn.h"
#include "ui/effects/UIFadeOut.h"
#include "ui/layouts/HorizontalLayout.h"
#include "ui/layouts/ILayout.h"
#include "ui/layouts/UILayoutAdaptor.h"
#include "ui/layouts/VerticalLayout.h"
#include "ui/look/Theme.h"
