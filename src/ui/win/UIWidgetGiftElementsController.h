/*
 * Declares the controller that gives the gift block its look. The owner hands over the scene
 * parts, terms, settings and button curve, then drives it with SetState as the show goes on. Those
 * first setters only store values, so nothing on screen changes until something is next written.
 * The raw pointers in Parts are kept as handles and looked up at each use, so an element that was
 * not given is passed over.
 */
#pragma once
// The gift block's header, buttons, percentage and message: SetState puts them in the look of a
// block kind (WinType) and its step (GiftElementsState), with the green header strip for the
// object kinds and the pink one for the gift boxes. Texts are localisation terms, remembered so
// that a language change writes them again. The undo-steps message is a format with "{0}" for
// the number of undo steps won. The decline button and the message show after their delays
// (routines tagged "SkipAd" and "GiftMessage"), the percentage hides after its own ("Percents").
#include <cstdint>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"
#include "ui/win/UIGiftData.h"

namespace Woolvane {

// Not every kind has a look for each step: GiftWithAd has only Mid of its own, and its End is
// shown as that of Gift. For ObjectFillingComplete, SkipContinue is End with the skip button in
// place of Continue.
enum class GiftElementsState : int32_t { Start = 0, Mid = 1, End = 2, SkipContinue = 3 };

class UIWidgetGiftElementsController : public Engine::Component,
                                       public IMessageHandler<Localization::MessageLanguageChanged> {
public:
    enum class GiftStripColor : int32_t { Green = 0, Pink = 1 };
    // GetItAd and OpenAd use the separate with-ad button. Empty and Skip blank both labels, and
    // Skip is the one value that shows the skip button.
    enum class ButtonState : int32_t { Empty = 0, GetIt = 1, GetItAd = 2, Open = 3, OpenAd = 4, Continue = 5, Skip = 6 };
    // None hides the message at once; the others write their text now and show it after the delay.
    enum class GiftMessageState : int32_t { None = 0, Skins = 1, Money = 2, Steps = 3 };

    // A delayed change must be started and stopped under the same tag, or hiding its element would
    // not cancel it.
    static constexpr const char* TagSkipAd = "SkipAd";
    static constexpr const char* TagPercents = "Percents";
    static constexpr const char* TagGiftMessage = "GiftMessage";
    static constexpr float ButtonShowSeconds = 0.4f;

    // The delays and amounts of the game settings the block shows.
    struct Settings {
        // The zero defaults here and below mean a wait of zero seconds until SetSettings gives
        // other delays.
        float SkipAdDelay = 0.f;
        float HidePercentsDelay = 0.f;
        float GiftMessageDelay = 0.8f;
        // This amount and the next are only put into the message. The controller grants nothing,
        // so they have to match what the player is given.
        int32_t MoneyInGift = 35;
        int32_t RollbacksBonus = 5;
    };

    struct Parts {
        Engine::GameObject* percents = nullptr;
        Engine::GameObject* headerStripGreen = nullptr;
        Engine::GameObject* headerStripPink = nullptr;
        Engine::Text* textHeader = nullptr;
        Engine::Button* mainButton = nullptr;
        Engine::Text* textButton = nullptr;
        Engine::Button* mainButtonWithAd = nullptr;
        Engine::Text* textButtonWithAd = nullptr;
        // The decline button. It is a plain object because it is switched on and off directly,
        // without the tween the other buttons use.
        Engine::GameObject* additionalButton = nullptr;
        Engine::Button* skipButton = nullptr;
        Engine::GameObject* giftDescriptionObj = nullptr;
        Engine::Text* giftDescriptionText = nullptr;
        Engine::GameObject* moneyIcon = nullptr;
    };
    // The terms shown.
    struct Terms {
        // These defaults are lookup keys; a key without a translation appears on screen as
        // written.
        std::string _localizedVictory = "VICTORY";
        std::string _localizedItemUnlocked = "ITEM_UNLOCKED";
        std::string _localizedSurpriseBox = "SURPRISE_BOX";
        std::string _localizedNewRopes = "NEW_ROPES";
        std::string _localizedBoost = "BOOST";
        std::string _localizedContinue = "CONTINUE";
        std::string _localizedGetIt = "GET_IT";
        std::string _localizedOpen = "OPEN";
        std::string _localizedNewRope = "NEW_ROPE";
        std::string _localizedStepsBackParam = "STEPS_BACK";
    };

    void SetParts(const Parts& parts);
    void SetTerms(Terms terms) { _terms = std::move(terms); }
    void SetSettings(Settings settings) { _settings = settings; }
    void SetButtonCurve(Engine::AnimationCurve curve) { _buttonCurve = std::move(curve); }
    const Settings& GetSettings() const { return _settings; }

    // option is read only at the End of a gift box. Its default 0 means a rope, so a box that gave
    // coins must pass 1 and one that gave undo steps 2.
    void SetState(WinType screenType, GiftElementsState state, int32_t option = 0);

    void SetGiftStripColor(GiftStripColor color);
    void SetTextHeader(const std::string& term);
    void SetMainButton(ButtonState state);
    void HideLoseItButton();
    void ShowLoseItButtonWithDelay();
    void ShowPercents();
    void HidePercentsInstant();
    void HidePercentsWithDelay();
    void SetGiftMessage(GiftMessageState state);
    void ShowGiftMessageWithDelay();
    void HideGiftMessage();
    void SetTextButton(const std::string& term);
    void SetTextButtonWithAd(const std::string& term);
    void SetTextGiftDescription(const std::string& term);
    void SetMainButtonActive(bool status, float duration);
    void SetMainButtonWithAdActive(bool status, float duration);
    void SetSkipButtonActive(bool status);
    void CancelAndResetProcesses();
    void OnChangedLanguage();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Handle(const Localization::MessageLanguageChanged& message) override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    static std::string Translate(const std::string& term);
    void ShowButton(const Engine::Handle<Engine::Button>& button, bool status, float duration);
    std::string DescriptionText(const std::string& term) const;

    Engine::Handle<Engine::GameObject> _percents;
    Engine::Handle<Engine::GameObject> _headerStripGreen;
    Engine::Handle<Engine::GameObject> _headerStripPink;
    Engine::Handle<Engine::Text> _textHeader;
    Engine::Handle<Engine::Button> _mainButton;
    Engine::Handle<Engine::Text> _textButton;
    Engine::Handle<Engine::Button> _mainButtonWithAd;
    Engine::Handle<Engine::Text> _textButtonWithAd;
    Engine::Handle<Engine::GameObject> _additionalButton;
    Engine::Handle<Engine::Button> _skipButton;
    Engine::Handle<Engine::GameObject> _giftDescriptionObj;
    Engine::Handle<Engine::Text> _giftDescriptionText;
    Engine::Handle<Engine::GameObject> _moneyIcon;
    Terms _terms;
    Settings _settings;
    // A straight line for the button tweens, used until SetButtonCurve replaces it.
    Engine::AnimationCurve _buttonCurve = Engine::AnimationCurve::Linear(0, 0, 1, 1);

    // What each text was last set from, kept even when its text element is missing. The
    // description may hold finished text such as "+35" in place of a term.
    std::string _currentLocalizedStringHeader;
    std::string _currentLocalizedStringButton;
    std::string _currentLocalizedStringButtonWithAd;
    std::string _currentLocalizedStringGiftDescription;
};

}  // namespace Woolvane
