#pragma once
// The level number of the game screen: the level-number term's text in the current language (a
// format with the placeholder "{0}") filled with the current level's 1-based number, rebuilt
// whenever it is enabled and whenever the language changes.
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetLevelNumber : public Engine::Component, public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    static constexpr const char* LevelNumberTerm = "LEVEL";

    void UpdateView();
    void Handle(const Localization::MessageLanguageChanged& message) override;

    // Scene values.
    void SetLocalizedLevelNumber(std::string term) { _localizedLevelNumber = std::move(term); }
    void SetTextLevelNumber(Engine::Text* text) { _textLevelNumber = text; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _localizedLevelNumber = LevelNumberTerm;
    Engine::Handle<Engine::Text> _textLevelNumber;
};

}  // namespace Woolvane
