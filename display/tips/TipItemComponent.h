// The rotating tip of the loading page: the collection's tips in an order shuffled at each commit,
// one shown at a time for TipElementDisplayDuration seconds, round and round. An empty collection
// shows nothing.
#pragma once

#include "display/tips/TipItemRenderer.h"

#include <cstdint>
#include <optional>

namespace Korvane::Display {

class TipItemComponent : public Quillory::Sprigo::UI::Component::UIComponent {
public:
    std::shared_ptr<const LoadingScreenHintCollectionAsset> LoadedAssetBundleModel;
    float TipElementDisplayDuration = 10;
    // The shuffle's seed; the clock when not set.
    std::optional<std::uint32_t> Seed;
    // Gives a new tip renderer what the page shares with it (localisation).
    std::function<void(TipItemRenderer&)> ConfigureTip;

    int TipsIndex() const { return tipsIndex_; }
    void SetTipsIndex(int value);
    const std::vector<StateDescriptorPtr>& Tips() const { return tips_; }
    TipItemRenderer* Shown() const { return shown_.Get(); }

protected:
    void CommitProperties() override;

private:
    void Shuffle();
    void ShowTip();
    engine::Routine Rotate();

    int tipsIndex_ = 0;
    std::vector<StateDescriptorPtr> tips_;
    engine::RoutineHandle rotation_;
    engine::Ref<TipItemRenderer> shown_;
    std::uint32_t shuffles_ = 0;
};

} // namespace Korvane::Display
