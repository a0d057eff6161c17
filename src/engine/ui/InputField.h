#pragma once
// A text field the player types into (the developer panel's number fields). A click while interactable
// focuses it; while focused, keys pressed this frame (Input::GetKeyDown) edit the end of the text:
// digits, "-", ".", the keypad's digits, "Backspace"; "Return" or "Keypad Enter" ends the edit, and so
// does a press elsewhere. Characters the content type refuses are dropped, also from SetText.
// The text is shown through the text component (the placeholder graphic while the text is empty).
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"
#include "engine/Object.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace Engine {

class Graphic;
class Text;

enum class ContentType { Standard, IntegerNumber, DecimalNumber };
// ToString gives a content type's name ("IntegerNumber"), "?" for a number that names none.

class InputField : public Cloneable<InputField, Selectable>, public IPointerClickHandler, public IDeselectHandler {
public:
    void Update() override;
    void OnDisable() override;

    const std::string& GetText() const { return _text; }
    // Filtered by the content type and the character limit; OnValueChanged when it changed.
    void SetText(std::string_view text);
    void SetTextWithoutNotify(std::string_view text);
    ContentType GetContentType() const { return _contentType; }
    void SetContentType(ContentType type);
    // Most characters kept (0: no limit).
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);

    Text* TextComponent() const { return _textComponent.Get(); }
    void SetTextComponent(Text* text);
    Graphic* Placeholder() const { return _placeholder.Get(); }
    void SetPlaceholder(Graphic* g);

    bool IsFocused() const { return _focused; }
    void ActivateInputField();
    // Ends the edit: OnEndEdit with the text when it was focused.
    void DeactivateInputField();

    UIEvent<const std::string&>& OnValueChanged() { return _onValueChanged; }
    UIEvent<const std::string&>& OnEndEdit() { return _onEndEdit; }

    void OnPointerClick(PointerEventData& eventData) override;
    void OnDeselect(PointerEventData& eventData) override;
    void DumpFields(nlohmann::json& fields) const override;

    // Whether ch may follow text under the content type.
    static bool Accepts(ContentType type, std::string_view text, char ch);

private:
    std::string Filter(std::string_view text) const;
    void Assign(std::string text, bool notify);
    void ShowText() const;

    std::string _text;
    ContentType _contentType = ContentType::Standard;
    int _characterLimit = 0;
    Handle<Text> _textComponent;
    Handle<Graphic> _placeholder;
    bool _focused = false;
    UIEvent<const std::string&> _onValueChanged;
    UIEvent<const std::string&> _onEndEdit;
};

}  // namespace Engine

template <>
struct Engine::EnumNames<Engine::ContentType> {
    using ContentType = Engine::ContentType;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<ContentType, const char*> rows[] = {
        {ContentType::Standard, "Standard"}, {ContentType::IntegerNumber, "IntegerNumber"},
        {ContentType::DecimalNumber, "DecimalNumber"},
    };
};
