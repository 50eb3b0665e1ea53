/*
 * Edits one line of UTF-8 text with a caret and an anchor, both counted in code points; the
 * selection is whatever lies between them. Key, typing and setter changes all end in Set, which
 * applies the limit, replaces the text, pulls both positions into range, refreshes the display and
 * then notifies. An edit runs from ActivateInputField to DeactivateInputField, and keys are
 * ignored outside it. Drawing is left to a child object of the text component, which asks
 * CaretRect each time what to show.
 */
#include "engine/canvas/InputField.h"

#include "engine/canvas/EventSystem.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Byte offset of a code point index in UTF-8 (clamped to the end).
std::size_t ByteOffset(const std::string& text, int index) {
    std::size_t at = 0;
    for (int i = 0; i < index && at < text.size(); ++i) {
        // Steps over one lead byte, then over its continuation bytes (10xxxxxx). In "aéb", index 2
        // gives 1 for "a" plus 2 for "é", so offset 3.
        ++at;
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80)
            ++at;
    }
    return at;
}

// Counts the bytes that are not continuation bytes, so the three bytes of "aé" give 2. It has to
// agree with ByteOffset on what one position is.
int CodePoints(std::string_view text) {
    return static_cast<int>(std::count_if(
        text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Control characters (line breaks, tabs) do not belong in a single line.
std::string Printable(std::string_view typed) {
    std::string kept;
    for (char c : typed) {
        // The cast keeps bytes of 0x80 and above, which would be negative in a signed char and
        // fail the test, so multi-byte characters stay whole.
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) kept.push_back(c);
    }
    return kept;
}

// Draws the caret and the selection of the input field above it.
class CaretGraphic : public Graphic {
public:
    InputField* field = nullptr;
    void Draw(GraphicDrawContext& context) override {
        Rect caret, selection;
        if (!field || !field->CaretRect(caret, selection)) return;
        // CaretRect fills at most one of the two rects; the other keeps width 0 and is not drawn.
        if (selection.width > 0)
            context.list.Fill(context.ToPixels(selection), context.Tint(field->selectionColor));
        if (caret.width > 0) context.list.Fill(context.ToPixels(caret), context.Tint(field->caretColor));
    }
    bool Raycast(Vector2) const override { return false; }
};

} // namespace

void InputField::Start() {
    if (!textComponent) return;
    GameObject& object = GameObject::Create("Caret", &textComponent->gameObject());
    RectTransform& rect = RectOf(object);
    // Stretched over the text's rect with no extra size and the same pivot, this object shares the
    // text's local coordinates, so the rects from CaretRect can be drawn as they are.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    rect.SetPivot(textComponent->rectTransform().pivot());
    object.AddComponent<CaretGraphic>().field = this;
    Refresh();
}

int InputField::Length() const {
    return CodePoints(text_);
}

void InputField::Set(std::string value, bool notify) {
    // Cuts on a code point boundary: with a limit of 3, "aébc" is resized to 4 bytes, "aéb". This
    // comes before the comparison, so a value that is cut back to the current text counts as no
    // change.
    if (characterLimit > 0 && CodePoints(value) > characterLimit)
        value.resize(ByteOffset(value, characterLimit));
    if (value == text_) return;
    text_ = std::move(value);
    // Clamped against the new text, so text_ has to be assigned first: Insert has already moved
    // the caret to 3 when "ab" becomes "abc", and the old length would pull it back to 2.
    caret_ = std::min(caret_, Length());
    anchor_ = std::min(anchor_, Length());
    Refresh();
    // Notifies last, so listeners find the text, the caret and the display already in step.
    if (notify) onValueChanged.Invoke(text_);
}

void InputField::Refresh() {
    if (textComponent) textComponent->SetText(text_);
    if (placeholder) placeholder->SetEnabled(text_.empty());
}

void InputField::SetCaretPosition(int position) {
    // Moving both ends together drops any selection.
    caret_ = anchor_ = std::clamp(position, 0, Length());
    // Restarts the blink, so the caret is visible right after it moves.
    focusTime_ = Time::unscaledTimeAsDouble();
}

void InputField::SelectAll() {
    anchor_ = 0;
    caret_ = Length();
}

void InputField::ActivateInputField() {
    // A repeated call during an edit must not get past here, or textAtStart_ would lose the text
    // that Escape restores.
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    textAtStart_ = text_;
    SelectAll();
    focusTime_ = Time::unscaledTimeAsDouble();
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    // Cleared before the event, so a listener that ends the edit again returns at once and
    // onEndEdit is raised once per edit.
    focused_ = false;
    anchor_ = caret_;
    onEndEdit.Invoke(text_);
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    DeactivateInputField();
    Selectable::OnDeselect(eventData);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    // Read before the base call: if that call selects the field, OnSelect starts the edit and
    // focused_ no longer tells whether this press began it.
    const bool wasFocused = focused_;
    Selectable::OnPointerDown(eventData);
    // A press on a field still selected after its edit ended starts a new edit.
    if (!wasFocused) {
        ActivateInputField();
        return;
    }
    if (!textComponent) return;
    // A press inside a focused field puts the caret at the nearest character edge.
    const CanvasMapping m = textComponent->rectTransform().mapping();
    const float x = m.Unapply(eventData.position).x;
    int best = 0;
    for (int i = 0; i <= Length(); ++i) {
        // With edges at 0, 10 and 20, a press at 14 picks index 1 (distance 4 against 6). On a tie
        // the strict comparison keeps the earlier edge.
        if (std::fabs(CaretX(i) - x) < std::fabs(CaretX(best) - x)) best = i;
    }
    SetCaretPosition(best);
}

void InputField::OnPointerClick(PointerEventData&) {}

void InputField::EraseSelection() {
    // The caret may lie on either side of the anchor. In "héllo" with caret 4 and anchor 1, bytes
    // 1 to 5 are erased, leaving "ho" with the caret at 1.
    const int from = std::min(caret_, anchor_), to = std::max(caret_, anchor_);
    const std::size_t a = ByteOffset(text_, from), b = ByteOffset(text_, to);
    std::string value = text_;
    value.erase(a, b - a);
    caret_ = anchor_ = from;
    Set(std::move(value), true);
}

void InputField::Insert(std::string_view typed) {
    std::string kept = Printable(typed);
    if (kept.empty()) return;
    // Erasing comes before the room is measured, so replaced text frees space: with a limit of 5
    // and "ll" selected in "hello", 3 characters remain and 2 more fit.
    if (HasSelection()) EraseSelection();
    if (characterLimit > 0) {
        const int room = characterLimit - Length();
        if (room <= 0) return;
        if (CodePoints(kept) > room) kept.resize(ByteOffset(kept, room));
    }
    std::string value = text_;
    value.insert(ByteOffset(value, caret_), kept);
    caret_ = anchor_ = caret_ + CodePoints(kept);
    Set(std::move(value), true);
}

void InputField::OnUpdateSelected(BaseEventData& eventData) {
    // Leaves the event unused, so a field that is selected but not being edited does not hold back
    // submit or cancel.
    if (!focused_) return;
    EventSystem* system = EventSystem::current();
    if (!system) return;
    const BaseInput& in = system->input();
    const bool shift = in.GetKey(KeyCode::LeftShift);
    // Without Shift the anchor follows the caret and the selection collapses; with Shift it stays
    // and the selection grows or shrinks.
    auto move = [&](int to) {
        caret_ = std::clamp(to, 0, Length());
        if (!shift) anchor_ = caret_;
        focusTime_ = Time::unscaledTimeAsDouble();
    };
    if (in.GetKey(KeyCode::LeftControl) && in.GetKeyDown(KeyCode::A)) {
        SelectAll();
    } else if (in.GetKeyDown(KeyCode::Backspace)) {
        // With nothing selected, selects the one character before the caret so that both cases
        // share EraseSelection. At position 0 nothing gets selected and nothing is erased.
        if (!HasSelection() && caret_ > 0) anchor_ = caret_ - 1;
        if (HasSelection()) EraseSelection();
    } else if (in.GetKeyDown(KeyCode::Delete)) {
        if (!HasSelection() && caret_ < Length()) anchor_ = caret_ + 1;
        if (HasSelection()) EraseSelection();
    } else if (in.GetKeyDown(KeyCode::LeftArrow)) {
        move(caret_ - 1);
    } else if (in.GetKeyDown(KeyCode::RightArrow)) {
        move(caret_ + 1);
    } else if (in.GetKeyDown(KeyCode::Home)) {
        move(0);
    } else if (in.GetKeyDown(KeyCode::End)) {
        move(Length());
    } else if (in.GetKeyDown(KeyCode::Return)) {
        // Copied first, because an onEndEdit listener may change the text before onSubmit is
        // raised.
        const std::string submitted = text_;
        DeactivateInputField();
        onSubmit.Invoke(submitted);
    } else if (in.GetKeyDown(KeyCode::Escape)) {
        // Restored before the edit ends, so onEndEdit receives the old text.
        Set(textAtStart_, true);
        DeactivateInputField();
    } else if (!in.GetKey(KeyCode::LeftControl)) {
        // Reached only without left Control, so key combinations with it type nothing.
        Insert(in.inputString());
    }
    // Keys the field took do not also submit or cancel through the event system.
    eventData.Use();
}

float InputField::CaretX(int position) const {
    if (!textComponent) return 0;
    const auto layout = textComponent->layout();
    const auto& characters = layout->characters();
    const Rect box = textComponent->rectTransform().rect();
    float x = layout->lines().empty() ? 0 : layout->lines().front().x;
    // A position after a character sits on that character's right edge; position 0 uses the left
    // edge of the first one, and empty text uses the start of its line.
    if (position > 0 && position <= static_cast<int>(characters.size())) {
        const Rect r = characters[position - 1].rect;
        x = r.xMax();
    } else if (position == 0 && !characters.empty()) {
        x = characters.front().rect.x;
    }
    return box.xMin() + x;
}

bool InputField::CaretRect(Rect& caret, Rect& selection) const {
    caret = selection = {};
    if (!focused_ || !textComponent) return false;
    const Rect box = textComponent->rectTransform().rect();
    // The height is 1.2 times the font size, but no more than the box, and is centred: a 40 high
    // box with font size 20 gives 24, starting 8 above yMin.
    const float height = std::min(box.height, textComponent->fontSize() * 1.2f);
    const float y = box.yMin() + (box.height - height) / 2;
    if (HasSelection()) {
        const float a = CaretX(std::min(caret_, anchor_)), b = CaretX(std::max(caret_, anchor_));
        selection = {a, y, b - a, height};
        return true;
    }
    // Blinks: on for half a second, off for half.
    const double since = Time::unscaledTimeAsDouble() - focusTime_;
    // In the dark half the caret rect stays empty while the result is still true.
    if (std::fmod(since, 1.0) < 0.5) caret = {CaretX(caret_), y, 1.5f, height};
    return true;
}

} // namespace engine
