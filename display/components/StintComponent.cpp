/*
 * Shows a stint as a tyre badge by picking a look for its state and flashing it with the kind's
 * text. A new stint, a followed event, a replaced tyre list or an enabling only marks the badge
 * through Changed; CommitProperties then calls UpdateUI once, however many marks came before.
 * Looks start from the catalogue in Awake and give way to the tyre configuration's lists when
 * AddListeners or its events deliver them. Stint bindings and configuration bindings are held in
 * separate token lists, so a change of stint leaves the configuration ones alone.
 */
#include "display/components/StintComponent.h"

#include "display/states/CatalogueLooks.h"
#include "model/cells/CellStates.h"
#include "shell/assets/SpriteAsset.h"

#include <array>
#include <map>

namespace Korvane::Display {

namespace {

// The side of the badge in a grid cell.
constexpr float BadgeSide = 22;

bool IsSpecialState(const std::string& state) {
    static const std::array<std::string_view, 4> special{Timing::TyreState::NoData, Timing::TyreState::Unknown,
                                                         Timing::TyreState::Hidden, Timing::TyreState::KnockedOut};
    return std::find(special.begin(), special.end(), state) != special.end();
}

// "DEFAULT" is neither special nor a compound: a catalogue look with that state lands in neither
// half, as the state only tells GetCurrentState to look up the stint's own look.
bool IsCompound(const std::string& state) {
    return !IsSpecialState(state) && state != Timing::TyreState::Default;
}

std::shared_ptr<const StintAssets> SplitOf(bool special) {
    auto all = CatalogueLooks::Get<StintAssets>("looks-StintAssets");
    auto part = std::make_shared<StintAssets>();
    // Without catalogue looks the caller gets an empty list rather than null, so lookups simply
    // find nothing.
    if (!all) return part;
    for (const auto& look : all->Assets)
        if (look && (special ? IsSpecialState(look->State) : IsCompound(look->State))) part->Assets.push_back(look);
    return part;
}

// A badge picture by its content path, read once.
std::shared_ptr<engine::Sprite> SpriteAt(const std::string& path) {
    if (path.empty()) return nullptr;
    // The map lives as long as the program and keeps whatever the load returned, null included, so
    // a path is loaded only once.
    static std::map<std::string, std::shared_ptr<engine::Sprite>, std::less<>> sprites;
    if (auto found = sprites.find(path); found != sprites.end()) return found->second;
    return sprites[path] = LoadContentSprite(path);
}

} // namespace

std::shared_ptr<const StintAssets> StintComponent::CatalogueNonStintAssets() {
    static const auto looks = SplitOf(true);
    return looks;
}

std::shared_ptr<const StintAssets> StintComponent::CatalogueTyreAssets() {
    static const auto looks = SplitOf(false);
    return looks;
}

void StintComponent::Awake() {
    if (!NonStintAssets) NonStintAssets = CatalogueNonStintAssets();
    if (!TyreAssets) TyreAssets = CatalogueTyreAssets();
    if (!FlashableComponent) FlashableComponent = &BuildTyreFlashable(gameObject(), BadgeSide);
    UIComponent::Awake();
}

void StintComponent::SetData(Timing::StintVOPtr value) {
    if (value == data_) return;
    // The old tokens go while data_ still holds the old stint, so its events are alive during the
    // unbinding.
    StopFollowing();
    data_ = std::move(value);
    // A disabled badge only stores the stint; AddListeners binds to it on enabling.
    if (isActiveAndEnabled()) Follow();
    Changed();
}

void StintComponent::Follow() {
    if (data_) FollowEvents(*data_);
}

void StintComponent::StopFollowing() {
    for (auto token : tokens_)
        Unbind(token);
    tokens_.clear();
}

void StintComponent::FollowEvents(Timing::StintVO& stint) {
    Follows(stint.OnStateChanged);
    Follows(stint.OnCompoundChanged);
    Follows(stint.OnUsedChanged);
}

void StintComponent::AddListeners() {
    UIComponent::AddListeners();
    // The component's bindings went when it was disabled: follow the stint still bound again.
    tokens_.clear();
    configTokens_.clear();
    Follow();
    if (TyresConfigModel) {
        configTokens_.push_back(Bind(TyresConfigModel->OnStintTyreAssetChanged, this, &StintComponent::TakeTyreConfig));
        configTokens_.push_back(Bind(TyresConfigModel->OnNonStintTyreAssetChanged, this, &StintComponent::TakeTyreConfig));
        // The lists may have been replaced while nothing was listening, so they are taken at once
        // as well as on the events.
        TakeTyreConfig();
    }
    Changed();
}

void StintComponent::RemoveListeners() {
    StopFollowing();
    for (auto token : configTokens_)
        Unbind(token);
    configTokens_.clear();
    UIComponent::RemoveListeners();
}

void StintComponent::TakeTyreConfig() {
    if (!TyresConfigModel) return;
    // A missing list leaves the present looks alone, but an existing empty one yields a non-null
    // result and replaces them.
    if (auto looks = LooksOf(TyresConfigModel->StintTyreAssets().get())) TyreAssets = std::move(looks);
    if (auto looks = LooksOf(TyresConfigModel->NonStintTyreAssets().get())) NonStintAssets = std::move(looks);
    Changed();
}

std::shared_ptr<const StintAssets> StintComponent::LooksOf(const StintTyreBaseAsset* list) {
    if (!list) return nullptr;
    auto looks = std::make_shared<StintAssets>();
    for (const auto& asset : list->Assets) {
        if (!asset) continue;
        auto look = std::make_shared<StintAsset>();
        look->State = asset->State;
        look->IsUsed = asset->IsUsed;
        look->BorderSprite = asset->Border;
        look->IconSprite = asset->Icon;
        look->BackgroundColour = asset->BackgroundColour;
        look->TextColour = asset->TextColour;
        look->OverlayColour = asset->OverlayColour;
        look->TextOverrideKey = asset->TextOverrideKey;
        looks->Assets.push_back(std::move(look));
    }
    return looks;
}

void StintComponent::OnDestroy() {
    StopFollowing();
    data_ = nullptr;
    UIComponent::OnDestroy();
}

void StintComponent::CommitProperties() {
    if (toShow_) {
        // Cleared before showing, so a change raised while showing sets the mark again and is not
        // lost.
        toShow_ = false;
        UpdateUI();
    }
    UIComponent::CommitProperties();
}

// The non-stint list is searched first even for "DEFAULT"; only when it has no match does that
// state go to the virtual GetDefaultStintAsset, where a kind can swap the lookup. A std::exception
// thrown on the way counts as no look.
std::shared_ptr<const StintBaseAsset> StintComponent::GetCurrentState(const std::string& state, bool isUsed) const {
    try {
        if (NonStintAssets && !NonStintAssets->Assets.empty())
            if (auto look = NonStintAssets->Find(
                    [&](const StintAsset& asset) { return asset.State == state && asset.IsUsed == isUsed; }))
                return look;
        if (state == Timing::TyreState::Default) return GetDefaultStintAsset();
    } catch (const std::exception&) {
    }
    return nullptr;
}

std::shared_ptr<const StintBaseAsset> StintComponent::GetDefaultStintAsset() const {
    if (!TyreAssets || !data_) return nullptr;
    return TyreAssets->Find(
        [&](const StintAsset& asset) { return asset.State == data_->Compound() && asset.IsUsed == data_->Used(); });
}

void StintComponent::UpdateUI() {
    auto look = data_ ? GetCurrentState(data_->State(), data_->Used())
                      : GetCurrentState(std::string(Timing::TyreState::NoData), false);
    // The used flag must match too: a "HIDDEN" stint with used true finds nothing if the list
    // holds only the unused look, and this retry then takes "UNKNOWN" with used false.
    if (!look) look = GetCurrentState(std::string(Timing::TyreState::Unknown), false);
    auto* flashable = FlashableComponent.Get();
    if (!look || !flashable) return;
    // A sprite carried by the look wins; otherwise its content path is loaded, and an empty path
    // gives none.
    flashable->Flash(GetText(*look), look->TextColour, look->BackgroundColour, look->OverlayColour, look->TextOverrideKey,
                     look->BorderSprite ? look->BorderSprite : SpriteAt(look->Border),
                     look->IconSprite ? look->IconSprite : SpriteAt(look->Icon));
}

std::string StintOnlyStintComponent::GetText(const StintBaseAsset&) const {
    return Data() ? Data()->StintLength() : std::string("0");
}

void StintOnlyStintComponent::FollowEvents(Timing::StintVO& stint) {
    StintComponent::FollowEvents(stint);
    Follows(stint.OnStintLengthChanged);
}

std::string StintTotalStintComponent::GetText(const StintBaseAsset&) const {
    return Data() ? Data()->TyreTotal() : std::string();
}

void StintTotalStintComponent::FollowEvents(Timing::StintVO& stint) {
    StintComponent::FollowEvents(stint);
    Follows(stint.OnStintLengthChanged);
}

std::string StartLapsStintComponent::GetText(const StintBaseAsset&) const {
    return Data() ? Data()->TyreStart() : std::string();
}

void StartLapsStintComponent::FollowEvents(Timing::StintVO& stint) {
    StintComponent::FollowEvents(stint);
    Follows(stint.OnTyreStartChanged);
}

void BestTimeStintComponent::Awake() {
    if (!RecordAssets) RecordAssets = CatalogueLooks::Get<BestStintAssets>("looks-BestStintAssets");
    StintComponent::Awake();
}

std::string BestTimeStintComponent::GetText(const StintBaseAsset&) const {
    return Data() ? Data()->LapTimeBest() : std::string();
}

// Reached through GetCurrentState for a "DEFAULT" stint; the record status alone selects the look,
// so compound and used flag play no part. Null here sends UpdateUI on to the "UNKNOWN" look.
std::shared_ptr<const StintBaseAsset> BestTimeStintComponent::GetDefaultStintAsset() const {
    if (!RecordAssets || !Data()) return nullptr;
    auto status = Data()->Status();
    // Personal and overall best at once counts as the overall best.
    if (static_cast<int>(status) == 3) status = StreamFeeds::RecordStatus::OverallBest;
    return RecordAssets->Find([&](const BestStintAsset& asset) { return asset.RecordStatus == status; });
}

void BestTimeStintComponent::FollowEvents(Timing::StintVO& stint) {
    StintComponent::FollowEvents(stint);
    Follows(stint.OnLapTimeBestChanged);
    Follows(stint.OnRecordStatusChanged);
}

} // namespace Korvane::Display
