/*
 * Turns the key presses of a frame into edits at the end of a string and reports them through two
 * events. Update edits a copy and hands it to Assign, as the two text setters do, so storing,
 * showing and the change event happen in one place. Text from callers goes through Filter first,
 * while typed keys are checked one by one. Focus is a flag kept in step with the EventSystem's
 * selection: activating selects the object, and a deselect or a disable ends the edit.
 */
#include "engine/ui/InputField.h"

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace Engine {
namespace {

struct KeyChar {
    const char* key;
    char ch;
};

// Keys that type a character, by their names in Input.
constexpr KeyChar kTyped[] = {
    {"0", '0'}, {"1", '1'}, {"2", '2'}, {"3", '3'}, {"4", '4'}, {"5", '5'}, {"6", '6'}, {"7", '7'}, {"8", '8'},
    {"9", '9'}, {"Keypad 0", '0'}, {"Keypad 1", '1'}, {"Keypad 2", '2'}, {"Keypad 3", '3'}, {"Keypad 4", '4'},
    {"Keypad 5", '5'}, {"Keypad 6", '6'}, {"Keypad 7", '7'}, {"Keypad 8", '8'}, {"Keypad 9", '9'},
    {"-", '-'}, {"Keypad -", '-'}, {".", '.'}, {"Keypad .", '.'}, {"Space", ' '},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Continuation bytes have the form 10xxxxxx, so they go first and the lead byte after them: of the
// bytes 61 C3 A9, A9 and C3 are removed and 61 stays. An empty string stays empty.
void PopCharacter(std::string& s) {
    // Drop one whole UTF-8 character.
    while (!s.empty() && (static_cast<unsigned char>(s.back()) & 0xC0) == 0x80) s.pop_back();
    if (!s.empty()) s.pop_back();
}

}  // namespace

// text is what stands before ch, so a minus passes only in first place and a point only once. A
// lone "-" or "." passes too, so accepted text need not parse as a number.
bool InputField::Accepts(ContentType type, std::string_view text, char ch) {
    switch (type) {
        case ContentType::Standard: return ch != '\n' && ch != '\r';
        case ContentType::IntegerNumber: return IsDigit(ch) || (ch == '-' && text.empty());
        case ContentType::DecimalNumber:
            return IsDigit(ch) || (ch == '-' && text.empty()) || (ch == '.' && text.find('.') == std::string_view::npos);
    }
    return false;
}

std::string InputField::Filter(std::string_view text) const {
    std::string out;
    int count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        bool continuation = (static_cast<unsigned char>(ch) & 0xC0) == 0x80;
        // Only bytes that begin a character count towards the limit. With a limit of 1, a two-byte
        // character keeps its second byte, and the loop stops at the next character.
        if (!continuation && _characterLimit > 0 && count >= _characterLimit) break;
        if (continuation) {
            if (_contentType == ContentType::Standard && !out.empty()) out.push_back(ch);
            continue;
        }
        // Checked against what was kept, not against the input: as an integer "x-5" becomes "-5",
        // because out is still empty when the minus comes.
        if (!Accepts(_contentType, out, ch)) continue;
        out.push_back(ch);
        ++count;
    }
    return out;
}

void InputField::Assign(std::string text, bool notify) {
    // Equal text ends here, so setting the same value again raises no event.
    if (text == _text) return;
    _text = std::move(text);
    ShowText();
    if (notify) _onValueChanged.Invoke(_text);
}

void InputField::SetText(std::string_view text) { Assign(Filter(text), true); }
void InputField::SetTextWithoutNotify(std::string_view text) { Assign(Filter(text), false); }

void InputField::SetContentType(ContentType type) {
    _contentType = type;
    // Filters the present text by the new type: "1.5" turned into an integer becomes "15", and the
    // change event follows.
    SetText(_text);
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit < 0 ? 0 : limit;
    SetText(_text);
}

void InputField::SetTextComponent(Text* text) {
    _textComponent = text;
    ShowText();
}

void InputField::SetPlaceholder(Graphic* g) {
    _placeholder = g;
    ShowText();
}

void InputField::ShowText() const {
    if (Text* t = _textComponent.Get()) t->SetText(_text);
    if (Graphic* p = _placeholder.Get()) p->SetEnabled(_text.empty());
}

void InputField::ActivateInputField() {
    if (_focused || !IsInteractable()) return;
    _focused = true;
    EventSystem::SetSelected(GetGameObject());
}

void InputField::DeactivateInputField() {
    if (!_focused) return;
    // Cleared before the selection is dropped and the event is raised, so a nested call from
    // either returns at once and the edit ends once.
    _focused = false;
    // When another object has been selected meanwhile, that selection is left alone.
    if (EventSystem::CurrentSelected() == GetGameObject()) EventSystem::SetSelected(nullptr);
    _onEndEdit.Invoke(_text);
}

void InputField::Update() {
    if (!_focused) return;
    if (!IsInteractable()) {
        DeactivateInputField();
        return;
    }
    // Collecting in a copy gives one change event for a frame with several keys. They are added in
    // table order, not in the order pressed.
    std::string edited = _text;
    for (const KeyChar& k : kTyped)
        if (Input::GetKeyDown(k.key) && Accepts(_contentType, edited, k.ch) &&
            (_characterLimit == 0 || static_cast<int>(edited.size()) < _characterLimit))
            edited.push_back(k.ch);
    if (_contentType == ContentType::Standard)
        for (char c = 'A'; c <= 'Z'; ++c)
            if (Input::GetKeyDown(std::string_view(&c, 1)) &&
                (_characterLimit == 0 || static_cast<int>(edited.size()) < _characterLimit))
                edited.push_back(static_cast<char>(c - 'A' + 'a'));
    // Runs after the typed keys, so it removes a character added in this same frame.
    if (Input::GetKeyDown("Backspace")) PopCharacter(edited);
    Assign(std::move(edited), true);
    // Comes after Assign, so the end event carries this frame's keys.
    if (Input::GetKeyDown("Return") || Input::GetKeyDown("Keypad Enter")) DeactivateInputField();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    DeactivateInputField();
}

void InputField::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button == 0) ActivateInputField();
}

void InputField::OnDeselect(PointerEventData&) { DeactivateInputField(); }

void InputField::DumpFields(nlohmann::json& fields) const {
    Selectable::DumpFields(fields);
    fields["text"] = _text;
    fields["contentType"] = ToString(_contentType);
    fields["isFocused"] = _focused;
}

}  // namespace Engine
