#pragma once
// A text of the screen interface that follows the language: beside an Engine::Text it writes the
// term's translation (as a "{0}" format with its parameters, when it has any) into that text
// when enabled, when its term or parameters change and on every MessageLanguageChanged while
// enabled. This is how a widget's label follows a language switch.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Engine {
class Text;
}

namespace Woolvane {

class LocalizedText : public Engine::Cloneable<LocalizedText>,
                      public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    LocalizedText() = default;
    LocalizedText(const LocalizedText& other)
        : Cloneable(other), _term(other._term), _parameters(other._parameters) {}

    const std::string& Term() const { return _term; }
    void SetTerm(std::string term, std::vector<std::string> parameters = {});
    void SetParameters(std::vector<std::string> parameters);
    // Writes the current translation into the text beside it.
    void UpdateText() const;

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Localization::MessageLanguageChanged& message) override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    std::string _term;
    std::vector<std::string> _parameters;
};

}  // namespace Woolvane
