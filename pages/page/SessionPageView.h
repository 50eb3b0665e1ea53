// The session page's root view: keeps the page's top navigation bar and the page view model's
// navigation index in step both ways, and tells its session-type-dependent contents whether the
// session is live.
#pragma once

#include "model/SessionModel.h"
#include "ui/navigation/NavBar.h"
#include "pages/page/PageView.h"
#include "views/common/SessionPageViewModel.h"

#include <vector>

namespace Korvane {

// A part of a page that differs between live and replay.
class ISessionTypeDependentContent {
public:
    virtual ~ISessionTypeDependentContent() = default;
    virtual bool IsLiveSession() const = 0;
    virtual void SetIsLiveSession(bool live) = 0;
};

class SessionPageView : public PageView {
    VELLOCH_CONFIGURE(PageView, VELLOCH_OPTIONAL(ViewModel, SessionModel))

public:
    engine::Ref<Quillory::Sprigo::UI::Component::Navigation::NavBar> NavBar;
    std::shared_ptr<SessionPageViewModel> ViewModel;
    std::shared_ptr<Korvane::SessionModel> SessionModel;

    const std::vector<ISessionTypeDependentContent*>& SessionTypeDependentContents() const { return contents_; }

    void UpdateNavBarSelectedIndex(int index);
    void UpdateViewModelNavigationSelectedIndex(int index);
    void GetSessionTypeContent();
    void ShowSessionTypeDependentContent();

protected:
    void Awake() override;
    void Start() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    std::vector<ISessionTypeDependentContent*> contents_;
};

} // namespace Korvane
