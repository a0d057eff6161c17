/*
 * Turns recorded moves and the two undo counters into compact JSON text and back. Reading fills
 * local values first, checks every entry against the level's manikin count and the stack height,
 * and touches the session context only once the whole text has passed. The checks throw an asset
 * error, which TryRead turns into false and a message.
 */
#include "app/StepRollbackStateJson.h"

#include <nlohmann/json.hpp>

#include "engine/Assets.h"
#include "gameplay/rules/Rules.h"

namespace Woolvane {
namespace {

// Given to the asset helpers where they otherwise take a path, because this text does not come
// from an asset file.
constexpr std::string_view Source = "undo state";

// A layer range of one manikin: both ends inside the stack, bottom not above top.
void CheckRange(int32_t bottom, int32_t top, const std::string& field) {
    const auto inside = [](int32_t layer) { return layer >= 0 && layer < Rules::ManikinLayersCount; };
    if (!inside(bottom) || !inside(top))
        throw Engine::AssetError(Source, field + ": layer outside 0.." + std::to_string(Rules::ManikinLayersCount - 1));
    // Equal ends are accepted and mean a single layer, such as bottom 2 and top 2.
    if (bottom > top)
        throw Engine::AssetError(Source, field + ": bottom " + std::to_string(bottom) + " above top " +
                                             std::to_string(top));
}

void CheckManikin(int32_t index, size_t manikinsCount, const std::string& field) {
    // The sign is tested before the cast to an unsigned type. With 5 manikins, index 4 passes and
    // 5 is refused; with none, every index is refused.
    if (index < 0 || static_cast<size_t>(index) >= manikinsCount)
        throw Engine::AssetError(Source, field + ": manikin " + std::to_string(index) + " is not one of the level's " +
                                             std::to_string(manikinsCount));
}

}  // namespace

std::string StepRollbackStateJson::WriteMoves(const std::vector<const MoveRecord*>& moves, int32_t usedRollbacksCount,
                                              int32_t rewardedRollbackClicks) {
    // The ordered variant keeps keys in insertion order, whereas the plain JSON type would sort
    // them by name.
    nlohmann::ordered_json stack = nlohmann::ordered_json::array();
    for (const MoveRecord* move : moves) {
        // Null records are left out, so the array can be shorter than the stack passed in.
        if (!move) continue;
        nlohmann::ordered_json entry;
        move->ToJson(entry);
        stack.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    json["TransitionStack"] = std::move(stack);
    json["UsedRollbacksCount"] = usedRollbacksCount;
    json["RewardedRollbackClicks"] = rewardedRollbackClicks;
    return json.dump();
}

bool StepRollbackStateJson::TryRead(std::string_view text, size_t manikinsCount, SessionContext& into,
                                    std::string& error) {
    using Engine::Assets;
    try {
        const nlohmann::json json = Assets::ParseJson(text, Source);
        const nlohmann::json& list = Assets::RequireArray(json, "TransitionStack", Source);
        // An empty TransitionStack is valid: the loop does not run and the context later receives
        // an empty stack.
        std::vector<std::shared_ptr<MoveRecord>> stack;
        for (size_t i = 0; i < list.size(); ++i) {
            // Gives a failed check its position, for example "TransitionStack[2].ToManikinIndex:
            // manikin 9 is not one of the level's 6".
            const std::string where = "TransitionStack[" + std::to_string(i) + "]";
            const nlohmann::json& entry = Assets::AsObject(list[i], where, Source);
            auto move = std::make_shared<MoveRecord>();
            const auto field = [&](std::string_view name) {
                return Assets::Require<int32_t>(entry, name, Source);
            };
            move->FromManikinIndex = field("FromManikinIndex");
            move->ToManikinIndex = field("ToManikinIndex");
            move->FromBottomIndex = field("FromBottomIndex");
            move->FromTopIndex = field("FromTopIndex");
            move->ToBottomIndex = field("ToBottomIndex");
            move->ToTopIndex = field("ToTopIndex");
            move->ToColorId = field("ToColorId");
            move->IsRollback = Assets::Require<bool>(entry, "IsRollback", Source);
            CheckManikin(move->FromManikinIndex, manikinsCount, where + ".FromManikinIndex");
            CheckManikin(move->ToManikinIndex, manikinsCount, where + ".ToManikinIndex");
            CheckRange(move->FromBottomIndex, move->FromTopIndex, where + " (from)");
            CheckRange(move->ToBottomIndex, move->ToTopIndex, where + " (to)");
            stack.push_back(std::move(move));
        }
        const int32_t used = Assets::Require<int32_t>(json, "UsedRollbacksCount", Source);
        const int32_t rewarded = Assets::Require<int32_t>(json, "RewardedRollbackClicks", Source);
        // The context is written only from here on, after both counters have been read, so a
        // missing counter cannot leave new moves beside old counts.
        into.ManikinTransitionStack = std::move(stack);
        into.UsedRollbacksCount = used;
        into.RewardedRollbackClicks = rewarded;
        return true;
    } catch (const Engine::AssetError& e) {
        // Only asset errors become a false result; an exception of another kind passes through to
        // the caller.
        error = e.what();
        return false;
    }
}

}  // namespace Woolvane
