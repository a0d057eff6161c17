/*
 * Draws a whole amount at each showing, writes it on the label and adds that same amount to
 * HardCurrency on opening, with no rounding to tens.
 */
#include "ui/store/PrizeItemDiamonds.h"

#include "engine/Random.h"
#include "engine/ui/Text.h"
#include "framework/PrefsTransaction.h"
#include "framework/Saves.h"

namespace Woolvane {

const std::string& PrizeItemDiamonds::IdText() {
    static const std::string id = "Diamond";
    return id;
}

int32_t PrizeItemDiamonds::Draw(Engine::Vector2 range) {
    return Engine::Random::Range(static_cast<int>(range.x), static_cast<int>(range.y));
}

void PrizeItemDiamonds::Show() {
    _cost = Draw(_rangeHammer);
    if (Engine::Text* text = _text.Get()) text->SetText(std::to_string(_cost));
    BasePrizeItem::Show();
}

void PrizeItemDiamonds::UnlockWitoutApplay() {
    // A suitcase that is no longer locked pays nothing.
    if (!IsLocked()) return;
    PrefsTransaction::Run([&] { Saves::HardCurrency().Add(_cost); });
    Open();
}

}  // namespace Woolvane
