/*
 * Fills in one chest's look and passes taps on it outwards. SetParts comes first: it stores the
 * scene objects and starts listening to the button, and the other methods work on what it stored.
 * A tap travels from the button to OnClicked and on to the subscribers, who decide whether the
 * chest opens and then call ShowPrize and Open. Whether a chest is open is kept in the button
 * itself, while the prize's kind and rope are remembered apart for the field dump.
 */
#include "meta/keychest/UIWidgetChest.h"

#include <array>
#include <string>

#include <nlohmann/json.hpp>

#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"
#include "kit/UIWidgetButtonWrapper.h"

namespace Woolvane {
namespace {

void SetActive(const Engine::Handle<Engine::GameObject>& object, bool active) {
    if (Engine::GameObject* o = object.Get()) o->SetActive(active);
}

void PlaySound(std::string_view key) {
    if (ISoundService* sound = ServiceLocator::TryResolve<ISoundService>()) sound->PlayOneShot(key);
}

}  // namespace

// Ids past the end of the table wrap round, so rope 8 takes entry 8 % 6 = 2, the green, and ropes
// 1 and 7 share a colour. A negative id takes the first entry, because cast to size_t it would
// turn into a huge number.
Engine::Color RopeYarnColor(int32_t ropeId) {
    static constexpr std::array<Engine::Color, 6> Yarns{{{0.93f, 0.42f, 0.45f, 1.f},
                                                          {0.36f, 0.60f, 0.86f, 1.f},
                                                          {0.55f, 0.78f, 0.40f, 1.f},
                                                          {0.72f, 0.50f, 0.86f, 1.f},
                                                          {0.98f, 0.62f, 0.30f, 1.f},
                                                          {0.35f, 0.78f, 0.76f, 1.f}}};
    const size_t index = ropeId < 0 ? 0 : static_cast<size_t>(ropeId) % Yarns.size();
    return Yarns[index];
}

void UIWidgetChest::SetParts(const Parts& parts) {
    _animatorMain = parts.animatorMain;
    _animatorRoot = parts.animatorRoot;
    _rootObject = parts.rootObject;
    _button = parts.button;
    _goShadow = parts.goShadow;
    _textCount = parts.textCount;
    _goTextUnderlay = parts.goTextUnderlay;
    _goIconMoney = parts.goIconMoney;
    _goIconRollback = parts.goIconRollback;
    _iconRope = parts.iconRope;
    // The listener holds a handle instead of a bare this, so a click that comes after the chest is
    // gone does nothing.
    const Engine::Handle<UIWidgetChest> self(this);
    _clickListener = UIWidgetButtonWrapper::ListenOnClick(parts.button, [self] {
        if (self) self->OnClicked();
    });
}

void UIWidgetChest::Show() {
    SetActive(_rootObject, true);
    if (Engine::Animator* animator = _animatorMain.Get()) animator->SetTrigger("begin");
}

void UIWidgetChest::Hide() { SetActive(_rootObject, false); }

void UIWidgetChest::ShowPrize(const PrizeDescription& prize) {
    if (Engine::Text* text = _textCount.Get()) {
        std::string count = "+";
        count += std::to_string(prize.Count());
        text->SetText(std::move(count));
    }
    // The kind comes from the prize's class, and each icon is switched on or off for it, so a
    // second call leaves nothing of the former prize showing.
    const auto* rope = dynamic_cast<const PrizeDescriptionRope*>(&prize);
    const bool isMoney = dynamic_cast<const PrizeDescriptionMoney*>(&prize) != nullptr;
    const bool isRollback = dynamic_cast<const PrizeDescriptionRollback*>(&prize) != nullptr;
    SetActive(_goIconRollback, isRollback);
    SetActive(_goIconMoney, isMoney);
    if (isMoney) PlaySound("CASH_REGISTER");
    if (KeyChestGraphic* icon = _iconRope.Get()) {
        icon->GetGameObject()->SetActive(rope != nullptr);
        if (rope) icon->SetColor(RopeYarnColor(rope->RopeId()));
    }
    SetActive(_goTextUnderlay, rope == nullptr);
    _prizeKind = rope ? "Rope" : isRollback ? "Rollback" : "Money";
    _prizeRopeId = rope ? rope->RopeId() : -1;
}

void UIWidgetChest::Open() {
    SetActive(_goShadow, false);
    if (Engine::Button* button = _button.Get()) button->SetInteractable(false);
    if (Engine::Animator* animator = _animatorRoot.Get()) animator->SetTrigger("open");
    PlaySound("PRIZE_OPEN_BOX");
}

// Without a button the chest counts as closed.
bool UIWidgetChest::IsOpened() const {
    const Engine::Button* button = _button.Get();
    return button && !button->Interactable();
}

void UIWidgetChest::OnClicked() { _eventClicked.Invoke(this); }

void UIWidgetChest::DumpFields(nlohmann::json& fields) const {
    fields["IsOpened"] = IsOpened();
    if (const Engine::Text* text = _textCount.Get()) fields["Count"] = text->GetText();
    if (!_prizeKind.empty()) fields["Prize"] = _prizeKind;
    if (_prizeRopeId >= 0) fields["RopeId"] = _prizeRopeId;
}

}  // namespace Woolvane
