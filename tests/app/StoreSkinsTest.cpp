// The shipped store: both stores load cleanly, every manikin item names a manikin configuration
// of the application and every rope item a rope skin, and a skin selected in the store is the
// one the game draws.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/AppConfig.h"
#include "framework/PrefsFixture.h"
#include "framework/Saves.h"
#include "support/LogCapture.h"
#include "ui/store/StoreManager.h"
#include "ui/store/StoreUtility.h"

namespace Woolvane {
namespace {

class StoreSkinsTest : public PrefsFixture {};

TEST_F(StoreSkinsTest, TheShippedItemsNameSkinsTheGameCanShow) {
    LogCapture log;
    std::shared_ptr<const StorePageSettings> items, ropes;
    StoreManager::LoadStores(items, ropes);
    EXPECT_FALSE(log.Has(Engine::LogLevel::Warning, {}));
    const AppConfig config = AppConfig::Load();

    ASSERT_NE(StoreUtility::FindById(*items, "StoreItem0"), nullptr);
    ASSERT_NE(StoreUtility::FindById(*ropes, "StoreRope0"), nullptr);
    std::set<int32_t> manikinSkins, ropeSkins;
    for (const auto& item : items->GetAllItems()) {
        SCOPED_TRACE(item->Id());
        EXPECT_TRUE(manikinSkins.insert(item->intId()).second);
        const ManikinConfig* manikin = config.GetManikinConfig(AppConfig::ToManikinType(item->intId()));
        ASSERT_NE(manikin, nullptr);
        EXPECT_EQ(ToString(manikin->manikinType), ToString(item->GiftType()));  // a Cap item is the Cap manikin
    }
    for (const auto& item : ropes->GetAllItems()) {
        SCOPED_TRACE(item->Id());
        EXPECT_TRUE(ropeSkins.insert(item->intId()).second);
        EXPECT_EQ(std::string(ToString(item->GiftType())), "Rope_" + std::to_string(item->intId()));
    }
    EXPECT_EQ(manikinSkins.size(), config.Manikins().size());
    EXPECT_EQ(ropeSkins.size(), static_cast<size_t>(RopeTypeCount));
}

TEST_F(StoreSkinsTest, TheSelectedManikinSkinIsTheConfigurationTheLevelIsBuiltWith) {
    std::shared_ptr<const StorePageSettings> items, ropes;
    StoreManager::LoadStores(items, ropes);
    const AppConfig config = AppConfig::Load();
    const ItemSettingsPtr skirt = StoreUtility::FindById(*items, "StoreItem5");
    ASSERT_NE(skirt, nullptr);
    StoreUtility::SetLock(*skirt, false);
    ASSERT_TRUE(StoreUtility::TrySelectManikin(*items, skirt->intId()));
    ASSERT_NE(config.GetCurrentManikinConfig(), nullptr);
    EXPECT_EQ(config.GetCurrentManikinConfig()->manikinType, ManikinType::Skirt);
}

}  // namespace
}  // namespace Woolvane
