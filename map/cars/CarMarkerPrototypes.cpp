/*
 * Builds the object trees of the car markers in code and registers them as named prototypes.
 * BuildMarker puts the row renderer on the root, adds the two ring sprites below it and hands over
 * to BuildLabel for the driver label. The two prototypes share this layout and differ only in the
 * renderer class. CarItemRenderer later finds the ring and label components by type among the
 * root's children, so those types must stay in the tree.
 */
#include "map/cars/CarMarkerPrototypes.h"

#include "engine/core/GameObject.h"
#include "engine/text/Font.h"
#include "engine/world/LayerMask.h"
#include "engine/world/SpriteRenderer.h"
#include "engine/world/TextRenderer.h"
#include "engine/world/Transform.h"
#include "map/cars/CarItemRenderer.h"
#include "map/cars/MarkerSprites.h"
#include "ui/authoring/PrototypeRegistry.h"
#include "ui/look/Theme.h"

namespace Korvane::CarMarkerPrototypes {

namespace {

using Quillory::Sprigo::UI::Look::Theme;

// Map units are the feed's decimetres: a marker is a few metres across so it reads at circuit zoom.
constexpr float LabelScale = 14;
// Label units (the label's base scales by its ValueOn and ValueOff, then by LabelScale).
constexpr float PanelHeight = 80;
constexpr float BarWidth = 10;
constexpr float TlaLeft = 20;
constexpr float LappedLeft = 170;

// Sorting: rings under the label, the label's panel under its texts.
enum Sorting { OuterRing = 10, InnerDisc, PanelBack = 20, PanelBar, PanelText };

// Position and angles are relative to the parent, so a part inherits the scale and turn of
// everything above it.
engine::Transform& Part(engine::GameObject& parent, const char* name, engine::Vector3 position = {},
                        engine::Vector3 angles = {}) {
    engine::GameObject& object = engine::GameObject::Create(name, &parent);
    engine::Transform& transform = engine::Transform::Of(object);
    transform.SetLocalPosition(position);
    transform.SetLocalEulerAngles(angles);
    return transform;
}

engine::SpriteRenderer& Sprite(engine::Transform& at, const std::shared_ptr<engine::Sprite>& sprite,
                               engine::Color colour, int order) {
    auto& renderer = at.gameObject().AddComponent<engine::SpriteRenderer>();
    renderer.SetSprite(sprite);
    renderer.SetColor(colour);
    renderer.SetLayer(engine::LayerMask::NameToLayer("Map"));
    // Parts of a marker lie in nearly the same plane, so this order, not depth, decides which
    // covers which.
    renderer.SetSortingOrder(order);
    return renderer;
}

engine::TextRenderer& Text(engine::Transform& at, float size, float width) {
    auto& text = at.gameObject().AddComponent<engine::TextRenderer>();
    engine::TextSettings settings;
    settings.font = engine::Font::Find(Theme::Current().Font("driver").Family);
    settings.fontSize = size;
    settings.fontStyle = engine::FontStyle::Bold;
    settings.alignment = engine::TextAnchor::MiddleLeft;
    // A text longer than its width runs on instead of wrapping to a second line.
    settings.horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    settings.extents = {width, PanelHeight};
    settings.richText = false;
    text.SetSettings(settings);
    text.SetLayer(engine::LayerMask::NameToLayer("Map"));
    text.SetSortingOrder(PanelText);
    return text;
}

std::vector<TLAAsset> Looks() {
    using Quillory::Sprigo::UI::Authoring::AuthoredColour;
    using Quillory::Sprigo::UI::Component::Navigation::DrawerState;
    // Both drawer states get the same numbers, so opening or closing the drawer does not change
    // the label's size; 56 replaces the struct's default font size of 65.
    const std::vector<TLADrawerStateConfig> sizes{{DrawerState::Open, 0.8f, 0.6f, 56},
                                                  {DrawerState::Close, 0.8f, 0.6f, 56}};
    TLAAsset unselected{false, sizes, {}, AuthoredColour{"raised"}, AuthoredColour{"text.primary"}, true};
    // The selected look swaps light and dark: the text colour fills the panel and the page
    // background colours the text.
    TLAAsset selected{true, sizes, {}, AuthoredColour{"text.primary"}, AuthoredColour{"background"}, true};
    return {unselected, selected};
}

void BuildLabel(engine::GameObject& marker) {
    const Theme& theme = Theme::Current();
    // The quarter turn about x lays the label flat on the map, whose height axis is y.
    engine::Transform& labelAt = Part(marker, "Label", {}, {90, 0, 0});
    labelAt.SetLocalScale({LabelScale, LabelScale, LabelScale});
    auto& label = labelAt.gameObject().AddComponent<MarkerDriverInfo>();
    // Base sits between label and panel so that it can be scaled for selection without disturbing
    // LabelScale above it. The default panel is 150 * 0.6 * 14 = 1260 map units wide when off and
    // 1680 at 0.8.
    engine::Transform& baseAt = Part(labelAt.gameObject(), "Base");
    label.BaseNode = engine::Ref<engine::GameObject>(&baseAt.gameObject());
    label.ValueOn = 0.8f;
    label.ValueOff = 0.6f;
    label.Duration = 0.25f;
    label.defaultPanelWidth = 150;
    label.selectedPanelWidth = 150;
    label.lappedPanelWidth = 250;
    label.TLADefaultPosition = {70, 20, 0};
    label.TLAUnSelectedPosition = {70, 20, 0};
    label.TLASelectedPosition = {80, 25, 0};
    label.KeyLineDefaultColor = theme.Colour("text.secondary");
    label.TLAAssets = Looks();

    engine::Transform& panelAt = Part(baseAt.gameObject(), "Panel");
    auto& panel = panelAt.gameObject().AddComponent<TLAInfoPanelComponent>();
    engine::Transform& backAt = Part(panelAt.gameObject(), "Background");
    // The scale itself sets the panel's size in label units, so children of the background are
    // measured in fractions of it.
    backAt.SetLocalScale({label.defaultPanelWidth, PanelHeight, 1});
    label.Background = engine::Ref<engine::SpriteRenderer>(&Sprite(backAt, MarkerSprites::Panel(), theme.Colour("raised"), PanelBack));
    panel.Stretched = engine::Ref<engine::SpriteRenderer>(label.Background.Get());
    // The key line runs along the panel's foot, so it stretches with it.
    engine::Transform& keyAt = Part(backAt.gameObject(), "KeyLine", {0, -0.5f + 3 / PanelHeight / 2, 0});
    keyAt.SetLocalScale({1, 3 / PanelHeight, 1});
    label.TeamColorKeyLine = engine::Ref<engine::SpriteRenderer>(&Sprite(keyAt, MarkerSprites::Panel(), theme.Colour("line"), PanelBar));
    // The bar hangs from the panel, not from the background, so it keeps its width of 10 when the
    // background stretches.
    engine::Transform& barAt = Part(panelAt.gameObject(), "TeamColor");
    barAt.SetLocalScale({BarWidth, PanelHeight, 1});
    label.TeamColorImage = engine::Ref<engine::SpriteRenderer>(&Sprite(barAt, MarkerSprites::Panel(), theme.Colour("line"), PanelBar));

    const float tlaWidth = LappedLeft - TlaLeft;
    // Parts are placed by their centre: the text spans 20 to 170, so it is 150 wide and centred at
    // 95.
    engine::Transform& tlaAt = Part(panelAt.gameObject(), "Tla", {TlaLeft + tlaWidth / 2, 0, 0});
    label.TxtDriverLabel = engine::Ref<engine::TextRenderer>(&Text(tlaAt, 56, tlaWidth));
    engine::Transform& lappedAt = Part(panelAt.gameObject(), "Lapped");
    auto& lapped = lappedAt.gameObject().AddComponent<LappedInfoComponent>();
    // Centred at 210 and 80 wide, the lapped text fills 170 to 250, which ends at
    // lappedPanelWidth; change these numbers together.
    engine::Transform& lappedTextAt = Part(lapped.gameObject(), "Text", {LappedLeft + 40, 0, 0});
    label.LappedLable = engine::Ref<engine::TextRenderer>(&Text(lappedTextAt, 44, 80));
}

template <class Renderer> void BuildMarker(engine::GameObject& root) {
    engine::Transform::Of(root);
    root.AddComponent<Renderer>();
    const engine::Color white = Quillory::Sprigo::UI::Look::Theme::Current().Colour("text.primary");
    engine::Transform& outerAt = Part(root, "Outer", {}, {90, 0, 0});
    // The alpha given here lasts, because tinting a sprite replaces only its red, green and blue.
    Sprite(outerAt, MarkerSprites::Ring(), engine::Color(white.r, white.g, white.b, 0.55f), OuterRing);
    auto& outer = outerAt.gameObject().AddComponent<MarkerOuter>();
    outer.ValueOn = 700;
    outer.ValueOff = 580;
    outer.BattlingVariation = 90;
    outer.Duration = 0.25f;
    engine::Transform& innerAt = Part(root, "Inner", {}, {90, 0, 0});
    Sprite(innerAt, MarkerSprites::Disc(), white, InnerDisc);
    auto& inner = innerAt.gameObject().AddComponent<MarkerInner>();
    // Both inner values lie below the outer ring's smaller value of 580, so the ring stays the
    // larger of the two whether on or off.
    inner.ValueOn = 460;
    inner.ValueOff = 380;
    inner.BattlingVariation = 60;
    inner.Duration = 0.25f;
    BuildLabel(root);
}

} // namespace

// A map configuration refers to markers by these names, so a rename here has to be made there too.
void Register() {
    using Quillory::Sprigo::UI::Authoring::PrototypeRegistry;
    PrototypeRegistry::Register("CarMarker", &BuildMarker<CarItemRenderer>);
    PrototypeRegistry::Register("SafetyCarMarker", &BuildMarker<SafetyCarItemRenderer>);
}

} // namespace Korvane::CarMarkerPrototypes
