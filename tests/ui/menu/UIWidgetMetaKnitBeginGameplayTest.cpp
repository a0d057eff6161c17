// The knitting screen's play-a-level offer: shown exactly while no ropes are left, following
// every change of them, and its button leaving the mode without the main panel before the level
// begins.
#include <gtest/gtest.h>

#include "engine/GameObject.h"
#include "framework/Saves.h"
#include "ui/MenuFixture.h"
#include "ui/menu/UIWidgetMetaKnitBeginGameplay.h"

namespace Woolvane {
namespace {

class UIWidgetMetaKnitBeginGameplayTest : public Testing::MenuFixture {
protected:
    void Build() {
        auto* root = Engine::GameObject::Create("Offer");
        offer = Engine::GameObject::Create("Content", root);
        widget = root->AddComponent<UIWidgetMetaKnitBeginGameplay>();
        widget->SetContent(offer);
        root->SetActive(false);
        root->SetActive(true);
    }
    Engine::GameObject* offer = nullptr;
    UIWidgetMetaKnitBeginGameplay* widget = nullptr;
};

TEST_F(UIWidgetMetaKnitBeginGameplayTest, TheOfferFollowsTheRopesLeft) {
    Build();
    EXPECT_TRUE(offer->ActiveSelf()) << "no ropes at first";
    Saves::CurrencyRopes().SetValue(1);
    EXPECT_FALSE(offer->ActiveSelf());
    Saves::CurrencyRopes().SetValue(0);
    EXPECT_TRUE(offer->ActiveSelf());

    widget->GetGameObject()->SetActive(false);
    Saves::CurrencyRopes().SetValue(5);
    EXPECT_TRUE(offer->ActiveSelf()) << "not followed while switched off";
    widget->GetGameObject()->SetActive(true);
    EXPECT_FALSE(offer->ActiveSelf()) << "read again when switched on";
}

TEST_F(UIWidgetMetaKnitBeginGameplayTest, PlayLeavesTheModeWithoutTheMainPanelThenBegins) {
    Build();
    widget->OnClicked();
    EXPECT_EQ(knit.calls, std::vector<std::string>{"ExitMode(false)"});
    EXPECT_EQ(flow.beginCalls, 1);
}

}  // namespace
}  // namespace Woolvane
