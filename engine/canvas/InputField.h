// A single-line text field: selecting it starts editing; typed text replaces the selection at the
// caret; Backspace and Delete erase; the arrows, Home and End move the caret (Shift extends the
// selection, Control+A selects all); Return submits and ends editing, Escape ends editing and restores
// the text it had when editing began. The caret and the selection are drawn over the text component;
// the placeholder shows while the text is empty. Positions count code points.
#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/canvas/Text.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

#include <string>

namespace engine {

class InputField : public Selectable, public IUpdateSelectedHandler, public IPointerClickHandler {
public:
    std::string TypeName() const override { return "engine.InputField"; }

    const std::string& text() const { return text_; }
    void SetText(std::string value) { Set(std::move(value), true); }
    void SetTextWithoutNotify(std::string value) { Set(std::move(value), false); }
    // 0: no limit; counts code points.
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Color caretColor{1, 1, 1, 1};
    Color selectionColor{0.66f, 0.81f, 1, 0.75f};

    bool isFocused() const { return focused_; }
    int caretPosition() const { return caret_; }
    void SetCaretPosition(int position);
    int selectionAnchorPosition() const { return anchor_; }
    void SelectAll();
    void ActivateInputField();
    void DeactivateInputField();

    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;
    Event<std::string> onSubmit;

    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;
    void OnUpdateSelected(BaseEventData& eventData) override;
    void OnPointerClick(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;

    // The caret or selection highlight in canvas units of the text component's rect.
    bool CaretRect(Rect& caret, Rect& selection) const;

protected:
    void Start() override;

private:
    void Set(std::string value, bool notify);
    void Insert(std::string_view typed);
    void EraseSelection();
    bool HasSelection() const { return caret_ != anchor_; }
    int Length() const;
    float CaretX(int position) const;
    void Refresh();

    std::string text_;
    std::string textAtStart_;
    int caret_ = 0;
    int anchor_ = 0;
    bool focused_ = false;
    double focusTime_ = 0;
};

} // namespace engine
