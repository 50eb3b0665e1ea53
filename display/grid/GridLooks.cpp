#include "display/grid/GridLooks.h"

#include "engine/assets/Addressables.h"
#include "engine/core/Log.h"
#include "engine/json/JsonMapping.h"
#include "ui/look/Theme.h"

namespace Korvane::Display {

namespace {

template <class List> std::shared_ptr<List> Load(std::string_view key) {
    try {
        for (const auto& entry : engine::Addressables::Catalog()) {
            if (entry.Key != key) continue;
            auto list = std::make_shared<List>();
            engine::json::FromJson(engine::Addressables::ParseContentFile(engine::Addressables::ContentFile(entry.File)),
                                   *list);
            return list;
        }
        engine::Log::Error("[GridLooks] Load({0}) Error=no such content", key);
    } catch (const std::exception& e) {
        engine::Log::Error("[GridLooks] Load({0}) Error={1}", key, e.what());
    }
    return nullptr;
}

// The state's look, else Default, else Hidden.
template <class List, class Key, class Match>
const typename List::LookType* Choose(const List* list, Key state, Key fallback, Key hidden, Match matches) {
    if (!list) return nullptr;
    for (Key key : {state, fallback, hidden})
        if (auto look = list->Find([&](const auto& each) { return matches(each, key); })) return look.get();
    return nullptr;
}

engine::Color Role(std::string_view role) {
    return Quillory::Sprigo::UI::Look::Theme::Current().Colour(role);
}

} // namespace

const TimeAssets* GridLooks::Time() {
    static const auto list = Load<TimeAssets>("looks-TimeAssets");
    return list.get();
}
const CompareAssets* GridLooks::Compare() {
    static const auto list = Load<CompareAssets>("looks-CompareAssets");
    return list.get();
}
const SpeedAssets* GridLooks::Speed() {
    static const auto list = Load<SpeedAssets>("looks-SpeedAssets");
    return list.get();
}
const CountAssets* GridLooks::Count() {
    static const auto list = Load<CountAssets>("looks-CountAssets");
    return list.get();
}
const DeltaAssets* GridLooks::Delta() {
    static const auto list = Load<DeltaAssets>("looks-DeltaAssets");
    return list.get();
}
const BackgroundAssets* GridLooks::Background() {
    static const auto list = Load<BackgroundAssets>("looks-BackgroundAssets");
    return list.get();
}
const TyreAssets* GridLooks::Tyre() {
    static const auto list = Load<TyreAssets>("looks-TyreAssets");
    return list.get();
}

const SegmentAssets* GridLooks::Segment() {
    static const auto list = Load<SegmentAssets>("looks-SegmentAssets");
    return list.get();
}

CellColours GridLooks::Plain() {
    return {Role("text.primary"), engine::Color(0, 0, 0, 0)};
}

CellColours GridLooks::ColoursOf(const FlashableBehaviourAsset* look) {
    if (!look) return Plain();
    CellColours colours = Plain();
    if (look->TextColour) colours.Text = engine::Color(Evaluate(look->TextColour.get(), 1));
    if (look->BackgroundColour) colours.Background = engine::Color(Evaluate(look->BackgroundColour.get(), 1));
    return colours;
}

CellColours GridLooks::Of(Timing::TimeState state) {
    using Timing::TimeState;
    return ColoursOf(Choose(Time(), state, TimeState::Default, TimeState::Hidden,
                            [](const TimeAsset& look, TimeState key) { return look.TimeState == key; }));
}

CellColours GridLooks::Of(Timing::DataOffsetState state) {
    using Timing::DataOffsetState;
    return ColoursOf(Choose(Compare(), state, DataOffsetState::Unknown, DataOffsetState::Unknown,
                            [](const DataComprareAsset& look, DataOffsetState key) { return look.State == key; }));
}

CellColours GridLooks::Of(Timing::SpeedState state) {
    using Timing::SpeedState;
    return ColoursOf(Choose(Speed(), state, SpeedState::Default, SpeedState::Hidden,
                            [](const SpeedAsset& look, SpeedState key) { return look.State == key; }));
}

CellColours GridLooks::Of(Timing::CountState state) {
    using Timing::CountState;
    return ColoursOf(Choose(Count(), state, CountState::Default, CountState::Hidden,
                            [](const CountAsset& look, CountState key) { return look.TyreState == key; }));
}

CellColours GridLooks::Of(Timing::DeltaState state) {
    using Timing::DeltaState;
    return ColoursOf(Choose(Delta(), state, DeltaState::NoChange, DeltaState::Unknown,
                            [](const DeltaAsset& look, DeltaState key) { return look.State == key; }));
}

CellColours GridLooks::Of(Timing::BackgroundState state, bool even) {
    using Timing::BackgroundState;
    return ColoursOf(Choose(Background(), state, BackgroundState::Default, BackgroundState::Hidden,
                            [even](const BackgroundAsset& look, BackgroundState key) {
                                return look.BackgroundState == key && look.Even == even;
                            }));
}

CellColours GridLooks::Of(StreamFeeds::TimingValueFlags status) {
    using StreamFeeds::TimingValueFlags;
    return ColoursOf(Choose(Segment(), status, TimingValueFlags::None, TimingValueFlags::None,
                            [](const SegmentAsset& look, TimingValueFlags key) { return look.Status == key; }));
}

engine::Color GridLooks::Compound(std::string_view compound) {
    if (compound == "SOFT") return Role("tyre.soft");
    if (compound == "MEDIUM") return Role("tyre.medium");
    if (compound == "HARD") return Role("tyre.hard");
    if (compound == "INTERMEDIATE") return Role("tyre.intermediate");
    if (compound == "WET") return Role("tyre.wet");
    return Role("text.secondary");
}

} // namespace Korvane::Display
