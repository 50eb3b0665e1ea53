/*
 * Builds a small scene that shows data groups, arrows and a moving car, then drives it by frame
 * number. BuildKitScene registers the prototypes, creates the object tree and stores pointers to
 * the parts that change, along with their items, in the file-wide scene. UpdateKitScene uses those
 * pointers to set data, remove a chip and send the car off, so the build has to come first. The
 * data groups and arrow holders refer to prototypes by name, which ties the strings here to those
 * in RegisterPrototypes.
 */
#include "tools/kit/KitScene.h"

#include "display/arrows/ArrowDirectionComponent.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/canvas/HorizontalOrVerticalLayoutGroup.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/GameObject.h"
#include "framework/Framework.h"
#include "framework/contexts/Context.h"
#include "framework/messages/MessageQueue.h"
#include "framework/values/TimeEnabledValueObject.h"
#include "shell/screen/SafeAreaComponent.h"
#include "shell/screen/ScreenFilledBackgroundComponent.h"
#include "ui/UI.h"
#include "ui/data/HorizontalDataGroup.h"
#include "ui/data/ItemRenderer.h"
#include "ui/data/VerticalDataGroupByTime.h"
#include "ui/effects/MoveIn.h"
#include "ui/effects/arrows/AnimateArrow.h"
#include "ui/effects/arrows/AnimateCar.h"
#include "ui/effects/arrows/Arrow.h"
#include "ui/localisation/LocalisationController.h"
#include "ui/localisation/LocalisationModel.h"

#include <memory>
#include <string>
#include <vector>

namespace kit {

namespace {

using namespace Quillory::Sprigo::UI;
using Builder::Anchor;
using Builder::Built;
using Component::Data::AlignOrder;
using Component::Data::DataGroup;
using Component::Data::HorizontalDataGroup;
using Component::Data::VerticalDataGroupByTime;
using Component::Data::ItemRenderers::ItemRenderer;
using Component::Data::ItemRenderers::ValueObjectPtr;

// Adds the message queue, screen model and localisation classes to what the base context maps.
class KitContext : public Contexts::Context {
protected:
    Context& MapSingletons() override {
        Context::MapSingletons();
        using namespace Quillory::Sprigo::Localisation;
        MapSingleton<Messaging::MessageQueue>();
        MapSingleton<Korvane::ScreenModel>();
        MapSingleton<LocalisationModel>();
        // The model and the controller are each mapped under their class and under their
        // interface, so code can ask for either.
        MapSingleton<Common::Localisation::ILocalisationModel, LocalisationModel>();
        MapSingleton<LocalisationController>();
        MapSingleton<Common::Localisation::ILocalisationController, LocalisationController>();
        return *this;
    }
};

// An item at a fixed date and hour where only the minute and the order vary: minute 5 means 10:05.
struct Entry : Common::Model::VO::TimeEnabledValueObject {
    Entry(std::string id, int minute, float order) {
        ID = std::move(id);
        Time(engine::DateTime(2026, 3, 1, 10, minute, 0));
        SetOrder(order);
    }
};

// A renderer showing its item's ID.
class Chip : public ItemRenderer {
public:
    // Set by the prototype that creates the renderer, pointing at the text of a child object.
    engine::Ref<engine::Text> label;

protected:
    void PopulateUI() override {
        // Does nothing until both the label and an item are there, so it may run before the
        // renderer is fully set up.
        if (label && Data()) label->SetText(Data()->ID);
    }
};

// The pointers are plain references into the object tree and are null until BuildKitScene has run;
// the item lists share ownership of their items.
struct Scene {
    HorizontalDataGroup* chips = nullptr;
    VerticalDataGroupByTime* feed = nullptr;
    Effects::ArrowEffects::AnimateCar* car = nullptr;
    Effects::MoveOut* carOut = nullptr;
    Korvane::Display::ArrowDirectionComponent* trend = nullptr;
    std::vector<ValueObjectPtr> chipItems, feedItems;
};

Scene scene;

// Each prototype is a function that fills a new object when its name is asked for. A changed name
// must also change where it is used: in the renderer functions of the groups or in ArrowHolder.
void RegisterPrototypes() {
    Authoring::PrototypeRegistry::Register("Kit.Chip", [](engine::GameObject& object) {
        Built chip = Built(object).Size(72, 36).Background("accent");
        auto& renderer = chip.Add<Chip>();
        renderer.label = &chip.Child("Label", Anchor::Fill, 0, {.left = 8}).Label("", "button");
        // The preferred width repeats the 72 of Size above; the two have to be changed together.
        // The gap below does the same with 8.
        renderer.SetPreferredWidth(72);
    });
    Authoring::PrototypeRegistry::Register("Kit.Gap", [](engine::GameObject& object) {
        Built(object).Size(8, 36).Background("line");
        object.AddComponent<Component::Data::ItemRenderers::SeparatorItemRenderer>().SetPreferredWidth(8);
    });
    Authoring::PrototypeRegistry::Register("Kit.Line", [](engine::GameObject& object) {
        engine::RectOf(object).SetSizeDelta({0, 32}); // the vertical group adds up its rows' heights
        Built line = Built(object).Size(0, 32).Background("row.even");
        auto& renderer = line.Add<Chip>();
        renderer.label = &line.Child("Label", Anchor::Fill, 0, {.left = 8}).Label("", "cell");
    });
    Authoring::PrototypeRegistry::Register("Kit.Arrow", [](engine::GameObject& object) {
        Built arrow(object);
        arrow.Picture("icon/chevron", "timing.gained");
        object.AddComponent<engine::CanvasGroup>();
        // Keeps the move from starting by itself.
        object.AddComponent<Effects::MoveToIn>().PlayImmadiately = false;
        object.AddComponent<Effects::ArrowEffects::Arrow>();
    });
}

// Makes a column 150 wide holding an arrow animation. The scope lasts until the return, so the
// prototype name and the fade time are both assigned while it is active.
Effects::ArrowEffects::AnimateArrow& ArrowHolder(Built& parent, const char* name, float left) {
    engine::ConstructionScope scope; // the template is named before the strips are made
    Built holder = parent.Child(name, Anchor::LeftColumn, 150, {.left = left});
    auto& arrows = holder.Add<Effects::ArrowEffects::AnimateArrow>();
    arrows.arrow = "Kit.Arrow";
    arrows.fadeInDuration = 0.25f;
    return arrows;
}

} // namespace

// Lays out the page from top to bottom under one root that carries the context and the canvas.
// Meant to run once: another call would append a second set of items to the scene's lists.
void BuildKitScene(float density) {
    RegisterPrototypes();
    auto& root = engine::GameObject::Create("Kit");
    root.AddComponent<KitContext>();
    root.AddComponent<engine::Canvas>();
    auto& scaler = root.AddComponent<engine::CanvasScaler>();
    scaler.uiScaleMode = engine::CanvasScaler::ScaleMode::ConstantPixelSize;
    // 160 is the density at which one unit is one pixel: 320 gives a factor of 2. Zero or a
    // negative density falls back to 1.
    scaler.scaleFactor = density > 0 ? density / 160.0f : 1.0f;

    Built safe = Built(root).Child("SafeArea", Anchor::Fill);
    safe.Add<Korvane::SafeAreaComponent>();
    Built page = safe.Child("Page", Anchor::Fill, 0, Builder::Margins::All(16));
    page.Child("Background", Anchor::Fill).Background("surface").Add<Quillory::Sprigo::UI::Component::Navigation::ScreenFilledBackgroundComponent>();

    // The horizontal group sizes its own width, so it stands at the left of its row.
    Built chips = page.Child("ChipRow", Anchor::TopBar, 36, {.left = 16, .top = 16}).Child("Chips", Anchor::LeftColumn, 0);
    chips.Row(0);
    scene.chips = &chips.Add<HorizontalDataGroup>();
    scene.chips->ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Kit.Chip"); };
    // Only a middle position gets the gap prototype; the others get an empty name.
    scene.chips->SeparatorItemRendererFunction = [](DataGroup::Position pos, const ValueObjectPtr&) {
        return std::string(pos == DataGroup::Position::Middle ? "Kit.Gap" : "");
    };

    // The bars are placed by hand. The chips end at 16 + 36 = 52, this bar runs from 72 to 112,
    // the car from 128 to 176, and the feed starts at 192, so a changed height means moving
    // everything beneath it.
    Built trend = page.Child("Trend", Anchor::TopBar, 40, {.left = 16, .top = 72});
    scene.trend = &trend.Add<Korvane::Display::ArrowDirectionComponent>();
    ArrowHolder(trend, "Faster", 0);
    // The first holder is 150 wide, so 166 leaves a space of 16 between the two.
    ArrowHolder(trend, "Slower", 166);

    Built car = page.Child("Car", Anchor::TopBar, 48, {.left = 16, .top = 128});
    Built carImage = car.Child("Image", Anchor::LeftColumn, 48);
    carImage.Picture("icon/safety-car", "flag.safetyCar");
    auto& slideIn = carImage.Add<Effects::MoveIn>();
    // Keeps the car where the layout puts it, which is the position read later as the start of its
    // slide.
    slideIn.PlayImmadiately = false;
    // Kept in the scene because its end points can only be set once the layout has placed the car.
    scene.carOut = &carImage.Add<Effects::MoveOut>();
    scene.carOut->Duration = 1.0f;
    scene.car = &carImage.Add<Effects::ArrowEffects::AnimateCar>();

    // The vertical group sizes its own height, so it hangs from the top.
    Built feed = page.Child("Feed", Anchor::TopBar, 0, {.left = 16, .right = 16, .top = 192});
    feed.Column(2);
    feed.Get<engine::VerticalLayoutGroup>().SetChildControlHeight(false); // rows keep their height
    scene.feed = &feed.Add<VerticalDataGroupByTime>();
    scene.feed->ItemRendererFunction = [](const ValueObjectPtr&) { return std::string("Kit.Line"); };

    // The chips share minute 0 and differ in their order, 0 to 4, with the labels CHIP 1 to CHIP
    // 5.
    for (int i = 0; i < 5; ++i)
        scene.chipItems.push_back(std::make_shared<Entry>("CHIP " + std::to_string(i + 1), 0, static_cast<float>(i)));
    // The minutes are not in rising order and all items have order 0, so time alone tells them
    // apart in the feed. The label puts the minute after "10:0", which reads correctly only for a
    // single digit.
    const int minutes[] = {0, 5, 1, 3};
    for (int minute : minutes)
        scene.feedItems.push_back(std::make_shared<Entry>("10:0" + std::to_string(minute) + " notification", minute, 0));
}

// Call it with a frame number that rises by one. Each step tests for one exact number, so a
// skipped number skips its step and a repeated one runs it again.
void UpdateKitScene(int frame) {
    if (frame == 2) {
        scene.chips->SetDataSource(scene.chipItems);
        scene.feed->SetDataSource(scene.feedItems);
        scene.trend->SetOffsetState(Korvane::Timing::DataOffsetState::Faster);
    }
    if (frame == 20) {
        // Works on a copy, so the scene keeps all five items. The copy shares the same item
        // objects, and index 2 is CHIP 3.
        auto without = scene.chipItems;
        without.erase(without.begin() + 2); // its renderer and separator leave, the others stay
        scene.chips->SetDataSource(without);
    }
    if (frame == 30) {
        // The slide starts where the layout put the car.
        const engine::Vector3 at = scene.carOut->gameObject().GetComponent<engine::RectTransform>()->localPosition();
        scene.carOut->StartPosition = at;
        // Only x changes, so the car travels 160 units to the right over the one second set in
        // BuildKitScene.
        scene.carOut->EndPosition = {at.x + 160, at.y, at.z};
        // Comes after both positions are set, since it starts the movement that uses them.
        scene.car->SetAnimateOut(true);
    }
}

} // namespace kit
