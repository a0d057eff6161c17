/*
 * Builds the coin counter and keeps its text in step with the saved balance. Both the first value
 * and later changes go through Show; the subscription lives only from OnEnable to OnDisable.
 */
#include "ui/store/CurrencyGoldUpdater.h"

#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/ui/RectLayout.h"
#include "framework/Saves.h"
#include "framework/UIStyle.h"
#include "kit/UIKnitParts.h"

namespace Woolvane {
namespace {

constexpr Engine::Color CoinYarn{0.98f, 0.78f, 0.28f, 1.f};

}  // namespace

CurrencyGoldUpdater* CurrencyGoldUpdater::Build(Engine::GameObject* parent, Engine::Vector2 anchor,
                                                Engine::Vector2 offset) {
    using namespace UIKnitParts;
    Engine::RectLayout* rect = At(parent, ObjectName, anchor, offset, Size);
    Engine::GameObject* pill = rect->GetGameObject();
    Patch(pill, UIStyle::Wool, 3, 0.5f);
    // With Size 150 by 54 the coin is a 60 by 60 square offset 27 from the left edge, so it is 6
    // taller than the pill.
    Engine::RectLayout* coinRect = Place(pill, "Coin", {0.f, 0.5f}, {Size.y * 0.5f, 0}, {Size.y + 6, Size.y + 6});
    // The coin as the win screens knit it: a round patch of gold yarn.
    Patch(coinRect->GetGameObject(), CoinYarn, 3, 0.5f);
    // The label is 54 + 12 = 66 narrower than the pill, 84 in all, and shifted 27 to the right to
    // leave room for the coin.
    Engine::Text* text = Label(Rect(pill, "Text", {0, 0}, {1, 1}, {0.5f, 0.5f}, {Size.y * 0.5f, 2}, {-Size.y - 12, 0}),
                               "0", 30, UIStyle::Ink, true);
    auto* counter = pill->AddComponent<CurrencyGoldUpdater>();
    counter->SetParts(text, coinRect->GetGameObject());
    return counter;
}

void CurrencyGoldUpdater::SetParts(Engine::Text* textValue, Engine::GameObject* coin) {
    text = textValue;
    coinPosition = coin;
    // Given its parts while it stands: the balance at once, as an enabling shows it.
    if (IsActiveAndEnabled()) Show(Saves::HardCurrency().Value());
}

void CurrencyGoldUpdater::Show(int32_t coins) {
    // An enabling ahead of SetParts finds no text here and shows nothing; SetParts then fills it
    // in.
    if (Engine::Text* t = text.Get()) t->SetText(std::to_string(coins));
}

void CurrencyGoldUpdater::OnEnable() {
    // Changes made while disabled were not followed, so the balance is read afresh before
    // subscribing.
    Show(Saves::HardCurrency().Value());
    Engine::Handle<CurrencyGoldUpdater> self(this);
    _subscription = Saves::HardCurrency().OnChanged().Subscribe([self](int32_t value) {
        if (CurrencyGoldUpdater* counter = self.Get()) counter->Show(value);
    });
}

void CurrencyGoldUpdater::OnDisable() { _subscription.Reset(); }

void CurrencyGoldUpdater::DumpFields(nlohmann::json& fields) const {
    const Engine::Text* t = text.Get();
    fields["text"] = t ? t->GetText() : "";
}

}  // namespace Woolvane
