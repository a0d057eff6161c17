#pragma once
// What each won main level gives on the win panel, by level number L (levels won so far, skipped
// ones not counted): the kind of gift block (object filling in a cycle of ObjectCompletionSteps
// levels after the first object, with a gift box on the ObjectGiftStep-th level of each cycle
// and the complete and gift levels asking for a video from WinFirstLevelWithAds on), the bar's
// fill before and after L, what a gift box holds, the pictures, and the leaderboard win panel's
// record.
//
// A gift box gives the scripted FirstGifts first (one per box opened, "GiftShownCount"), then
// undo steps or a random locked rope. A rope that could not be granted (every rope owned, or the
// scripted one owned already) becomes undo steps, so the box never announces a rope it does not
// give.
//
// A component loaded by the application object: Load registers it under its own type and under
// IGiftManager, UnLoad unregisters both. Main thread only.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "engine/ui/Sprite.h"
#include "framework/ILoadableAppService.h"
#include "framework/IUnLoadableAppService.h"
#include "framework/services/IGiftManager.h"
#include "ui/win/UIGiftData.h"
#include "ui/store/GiftType.h"

namespace Woolvane {

struct GiftEntry {
    GiftType type = GiftType::None;
    Engine::SpritePtr Sprite;
};

class GiftManager : public Engine::Component,
                    public IGiftManager,
                    public ILoadableAppService,
                    public IUnLoadableAppService {
public:
    // The game settings this reads (F, S, G and W of the rules above, and the undo-steps chances).
    struct Settings {
        int32_t FirstObjectCompletionLevel = 3;
        int32_t ObjectCompletionSteps = 5;
        int32_t ObjectGiftStep = 2;
        int32_t WinFirstLevelWithAds = 8;
        float RollbacksBonusDefaultChance = 0.2f;
        float RollbacksBonusIncreasedChance = 0.8f;
    };

    std::vector<GiftType> FirstGifts;
    std::vector<GiftType> FirstGiftsPrepared;
    Engine::SpritePtr defaultSprite;
    std::vector<GiftEntry> pictures;
    std::vector<GiftEntry> additionalPictures;

    void SetSettings(Settings settings) { _settings = settings; }
    const Settings& GetSettings() const { return _settings; }

    void Load() override;
    void UnLoad() override;

    std::shared_ptr<IDataProvider> CreateUIGiftData(int32_t levelNumber) override;
    std::shared_ptr<UIWinLeaderboardData> CreateUIWinLeaderboardData(int32_t levelNumber) override;

    WinType GetWinType(int32_t level) const;
    GiftType GetGiftType(int32_t level);
    float GetStartFill(int32_t level) const;
    float GetEndFill(int32_t level) const;
    Engine::SpritePtr GetMainSprite(GiftType type) const;
    Engine::SpritePtr GetAdditionalSprite(GiftType type) const;
    GiftType GetGiftFromGiftBox();
    static PrizeMultiplierType GetPrizeMultiplierType(int32_t level);
    static void GiftShown();

private:
    void PrepareFirstGifts();
    // The rope as the box's prize when the store can grant it, else undo steps.
    static GiftType GrantableRopeOrRollbacks(GiftType rope);

    Settings _settings;
};

}  // namespace Woolvane
