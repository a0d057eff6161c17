#pragma once
// The keys the game plays sounds by; each key's text is its name.
#include <array>
#include <string_view>

namespace Woolvane {

struct SoundKeys {
    static constexpr std::string_view PUSH_BUTTON = "PUSH_BUTTON";
    static constexpr std::string_view SUBJECT_SELECTION = "SUBJECT_SELECTION";
    static constexpr std::string_view ROPE = "ROPE";
    static constexpr std::string_view COLLECTED_THE_ITEM = "COLLECTED_THE_ITEM";
    static constexpr std::string_view CONFETTI = "CONFETTI";
    static constexpr std::string_view COINS = "COINS";
    static constexpr std::string_view CASH_REGISTER = "CASH_REGISTER";
    static constexpr std::string_view ITEM_LOADING = "ITEM_LOADING";
    static constexpr std::string_view FLIPING = "FLIPING";
    static constexpr std::string_view COMPLETELY_COLLECTED_ITEM = "COMPLETELY_COLLECTED_ITEM";
    static constexpr std::string_view UNLOCKED_THE_ITEM = "UNLOCKED_THE_ITEM";
    static constexpr std::string_view SHOP_ITEMS_SELECT = "SHOP_ITEMS_SELECT";
    static constexpr std::string_view SHOP_ITEMS_ROULETTE = "SHOP_ITEMS_ROULETTE";
    static constexpr std::string_view STORE_PRIZE = "STORE_PRIZE";
    static constexpr std::string_view GIFT_GIVEN = "GIFT_GIVEN";
    static constexpr std::string_view GIFT_OPEN = "GIFT_OPEN";
    static constexpr std::string_view FAIL = "FAIL";
    static constexpr std::string_view SWOOSH = "SWOOSH";
    static constexpr std::string_view KEY_FOUND = "KEY_FOUND";
    static constexpr std::string_view PRIZE_OPEN_PANEL = "PRIZE_OPEN_PANEL";
    static constexpr std::string_view PRIZE_ROTATE_BOX = "PRIZE_ROTATE_BOX";
    static constexpr std::string_view PRIZE_OPEN_BOX = "PRIZE_OPEN_BOX";
    static constexpr std::string_view TIMER = "TIMER";
    static constexpr std::string_view COINS_1 = "COINS_1";
    static constexpr std::string_view COINS_2 = "COINS_2";
    static constexpr std::string_view COINS_3 = "COINS_3";
    static constexpr std::string_view RISE_UP_IN_LEADERBOARD = "RISE_UP_IN_LEADERBOARD";
    static constexpr std::string_view LEADERBOARD_APPLY = "LEADERBOARD_APPLY";

    static constexpr std::array<std::string_view, 28> All{
        PUSH_BUTTON,   SUBJECT_SELECTION, ROPE,        COLLECTED_THE_ITEM, CONFETTI,
        COINS,         CASH_REGISTER,     ITEM_LOADING, FLIPING,           COMPLETELY_COLLECTED_ITEM,
        UNLOCKED_THE_ITEM, SHOP_ITEMS_SELECT, SHOP_ITEMS_ROULETTE, STORE_PRIZE, GIFT_GIVEN,
        GIFT_OPEN,     FAIL,              SWOOSH,      KEY_FOUND,          PRIZE_OPEN_PANEL,
        PRIZE_ROTATE_BOX, PRIZE_OPEN_BOX, TIMER,       COINS_1,            COINS_2,
        COINS_3,       RISE_UP_IN_LEADERBOARD, LEADERBOARD_APPLY,
    };
};

}  // namespace Woolvane
