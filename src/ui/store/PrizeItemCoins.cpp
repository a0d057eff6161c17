/*
 * Draws the amount at each showing and pays that same amount into SoftCurrency on opening, so Show
 * has to run before the unlock; until then _cost is 0.
 */
#include "ui/store/PrizeItemCoins.h"

#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"

namespace Woolvane {

const std::string& PrizeItemCoins::IdText() {
    static const std::string id = "Coin";
    return id;
}

int32_t PrizeItemCoins::Draw(Engine::Vector2 range) {
    // Integer division drops the last digit: a draw of 287 gives 280.
    return Engine::Random::Range(static_cast<int>(range.x), static_cast<int>(range.y)) / 10 * 10;
}

void PrizeItemCoins::Show() {
    _cost = Draw(_rangeCoin);
    if (Engine::Text* text = _text.Get()) text->SetText(std::to_string(_cost));
    BasePrizeItem::Show();
}

void PrizeItemCoins::UnlockWitoutApplay() {
    if (!IsLocked()) return;
    PrefsTransaction::Run([&] { Saves::SoftCurrency().Add(_cost); });
    Open();
}

}  // namespace Woolvane
