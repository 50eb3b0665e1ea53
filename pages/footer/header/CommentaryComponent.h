// The footer's commentary label (the selected stream's name) and its button, which opens the
// settings.
#pragma once

#include "engine/core/Ref.h"
#include "playback/commentary/CommentaryStreamVO.h"
#include "ui/component/UIComponent.h"

namespace engine {
class Button;
class Text;
} // namespace engine

namespace Korvane::Header {

class CommentaryComponent : public Quillory::Sprigo::UI::Component::UIComponent {
    VELLOCH_CONFIGURE(UIComponent, VELLOCH_OPTIONAL(CommentaryViewModel))

public:
    std::shared_ptr<Commentary::CommentaryViewModel> CommentaryViewModel;

protected:
    void CollectComponents() override;
    void AddListeners() override;
    void RemoveListeners() override;
    void CommitProperties() override;

private:
    void HandleSelectedCommentaryChanged(const Commentary::CommentaryStreamVOPtr& stream);
    void HandleButtonClick();
    void ShowName(const Commentary::CommentaryStreamVOPtr& stream);

    engine::Ref<engine::Text> commentaryNameText_;
    engine::Ref<engine::Button> commentaryButton_;
};

} // namespace Korvane::Header
