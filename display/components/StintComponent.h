// A stint as a tyre badge: the look of the stint's state text from the non-stint looks ("NODATA",
// "UNKNOWN", "HIDDEN", "KNOCKEDOUT"), and for a real stint ("DEFAULT") the look of its compound and
// used flag; without a look "UNKNOWN" is tried, then the badge keeps its last look. The kinds differ
// only in the text beside the badge and the stint events they follow.
#pragma once

#include "display/DisplayAssetTypes.h"
#include "display/components/TyreFlashableComponent.h"
#include "model/cells/StintVO.h"
#include "shell/resources/tyres/TyresConfigModel.h"
#include "ui/component/UIComponent.h"

#include <memory>
#include <string>
#include <vector>

namespace Korvane::Display {

class StintComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(TyresConfigModel))

public:
    engine::Ref<TyreFlashableComponent> FlashableComponent;
    // The looks of the special states and of the compounds: the tyre configuration's lists when it
    // has them (each replaced list is taken again), else the catalogue's stint looks unless set.
    std::shared_ptr<const StintAssets> NonStintAssets;
    std::shared_ptr<const StintAssets> TyreAssets;
    std::shared_ptr<Korvane::TyresConfigModel> TyresConfigModel;

    const Timing::StintVOPtr& Data() const { return data_; }
    // Another stint: the listeners move to it and the badge shows it at the end of the frame.
    void SetData(Timing::StintVOPtr value);
    // Shows the bound stint at once.
    void UpdateUI();

    // The first non-stint look of that state and used flag; for "DEFAULT" without one, the stint's own.
    std::shared_ptr<const StintBaseAsset> GetCurrentState(const std::string& state, bool isUsed) const;
    // The text beside the badge for the look found.
    virtual std::string GetText(const StintBaseAsset& look) const = 0;

    // The catalogue's stint looks split into the special states and the compounds.
    static std::shared_ptr<const StintAssets> CatalogueNonStintAssets();
    static std::shared_ptr<const StintAssets> CatalogueTyreAssets();
    // A list of the tyre configuration as the component's looks; none for none.
    static std::shared_ptr<const StintAssets> LooksOf(const StintTyreBaseAsset* list);

protected:
    void Awake() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;
    void OnDestroy() override;
    // The look of a real stint: its compound and used flag.
    virtual std::shared_ptr<const StintBaseAsset> GetDefaultStintAsset() const;
    // Listens to the stint events that change what the badge shows (the state, compound and used flag
    // here; a kind adds the event of its text).
    virtual void FollowEvents(Timing::StintVO& stint);
    template <class Event> void Follows(Event& event) { tokens_.push_back(Bind(event, this, &StintComponent::Changed)); }

private:
    // Only a new stint, a change of it or an enabling is shown: another revalidation (the start's, a
    // frame after a badge woken in the commit phase) would flash an unchanged badge.
    void Changed() {
        toShow_ = true;
        Invalidate();
    }
    void Follow();
    void StopFollowing();
    // The tyre configuration's current lists, for those it has.
    void TakeTyreConfig();

    Timing::StintVOPtr data_;
    std::vector<Quillory::Common::Behaviour::BindingToken> tokens_;
    std::vector<Quillory::Common::Behaviour::BindingToken> configTokens_;
    bool toShow_ = true;
};

// The stint's length; "0" without a stint.
class StintOnlyStintComponent : public StintComponent {
public:
    std::string GetText(const StintBaseAsset&) const override;

protected:
    void FollowEvents(Timing::StintVO& stint) override;
};
class TyreCompoundWithStintStintComponent : public StintOnlyStintComponent {};
class TyreCompoundShortWithStintStintComponent : public StintOnlyStintComponent {};

// The laps on the set.
class StintTotalStintComponent : public StintComponent {
public:
    std::string GetText(const StintBaseAsset&) const override;

protected:
    void FollowEvents(Timing::StintVO& stint) override;
};

// The lap the set was fitted.
class StartLapsStintComponent : public StintComponent {
public:
    std::string GetText(const StintBaseAsset&) const override;

protected:
    void FollowEvents(Timing::StintVO& stint) override;
};

// The badge alone.
class TyreCompoundStintComponent : public StintComponent {
public:
    std::string GetText(const StintBaseAsset&) const override { return {}; }
};
class TyreCompoundShortStintComponent : public TyreCompoundStintComponent {};

// The stint's best lap, a real stint's badge coloured by its record rather than its compound.
class BestTimeStintComponent : public StintComponent {
public:
    std::shared_ptr<const BestStintAssets> RecordAssets;

    std::string GetText(const StintBaseAsset&) const override;

protected:
    void Awake() override;
    std::shared_ptr<const StintBaseAsset> GetDefaultStintAsset() const override;
    void FollowEvents(Timing::StintVO& stint) override;
};

} // namespace Korvane::Display
