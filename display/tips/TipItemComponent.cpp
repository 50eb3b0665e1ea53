/*
 * Keeps a shuffled list of the collection's tips and shows the one at the current index. Each
 * commit reshuffles, starts the rotation if none is held and redraws; the rotation then moves the
 * index, and a changed index redraws. A tip on show has its own renderer, which is destroyed
 * before the next is built.
 */
#include "display/tips/TipItemComponent.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "ui/builder/Built.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace Korvane::Display {

using Quillory::Sprigo::UI::Builder::Anchor;
using Quillory::Sprigo::UI::Builder::Built;

void TipItemComponent::CommitProperties() {
    UIComponent::CommitProperties();
    Shuffle();
    // The held handle keeps later commits from starting a second rotation; the running one reads
    // tips_ afresh at each step and so takes up a reshuffled list.
    if (!rotation_ && !tips_.empty()) rotation_ = StartRoutine(Rotate());
    // Called directly because SetTipsIndex does nothing for an unchanged index, though the shuffle
    // may have put another tip there.
    ShowTip();
}

void TipItemComponent::Shuffle() {
    tips_.clear();
    if (!LoadedAssetBundleModel) return;
    for (const auto& tip : LoadedAssetBundleModel->Tips)
        if (tip) tips_.push_back(tip);
    // A set seed grows by one with each shuffle: 5 is used as 5, then 6, so a run can be repeated
    // while its shuffles get different seeds.
    const auto seed = Seed ? *Seed + shuffles_++
                           : static_cast<std::uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    std::mt19937 random(seed);
    std::vector<std::pair<std::uint32_t, StateDescriptorPtr>> keyed;
    for (const auto& tip : tips_)
        keyed.emplace_back(random(), tip);
    // Equal random keys keep the collection's order, so a seed fully determines the result.
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (std::size_t i = 0; i < keyed.size(); ++i)
        tips_[i] = keyed[i].second;
}

void TipItemComponent::SetTipsIndex(int value) {
    if (!Change(tipsIndex_, value)) return;
    ShowTip();
}

void TipItemComponent::ShowTip() {
    if (auto* old = shown_.Get()) engine::Object::DestroyImmediate(&old->gameObject());
    shown_ = {};
    if (tipsIndex_ < 0 || tipsIndex_ >= static_cast<int>(tips_.size())) return;
    Built object = Built(gameObject()).Child("Tip", Anchor::Fill);
    auto& tip = object.Add<TipItemRenderer>();
    tip.Build();
    if (ConfigureTip) ConfigureTip(tip);
    tip.SetData(tips_[tipsIndex_]);
    shown_ = &tip;
}

engine::Routine TipItemComponent::Rotate() {
    int index = 0;
    while (true) {
        // With three tips the index runs 0, 1, 2 and then 0 again; a list that has become shorter
        // also wraps here.
        if (index >= static_cast<int>(tips_.size())) index = 0;
        SetTipsIndex(index);
        co_await engine::WaitForSeconds(TipElementDisplayDuration);
        ++index;
    }
}

} // namespace Korvane::Display
