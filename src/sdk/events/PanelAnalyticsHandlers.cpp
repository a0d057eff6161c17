/*
 * Ties the handler classes to their panel ids and sends their button actions. A click operation
 * calls RegisterAction, which asks the subclass for its id and hands both to VeltricsEvents, where
 * the id is turned into a screen name. The lost-challenge handler first looks at the running
 * session to choose its action, and the store handler skips the panel id altogether.
 */
#include "sdk/events/PanelAnalyticsHandlers.h"

#include "framework/GameplaySession.h"
#include "framework/PanelId.h"
#include "framework/ServiceLocator.h"
#include "sdk/events/VeltricsEvents.h"

namespace Woolvane {

// The id is passed on unchecked. NotifyUIAction sends nothing for an id that
// VeltricsEvents::ScreenOf does not list, so a handler for a new panel also needs an entry there.
void PanelAnalyticsHandlerBase::RegisterAction(UIScreensAnalyticsActions action) {
    VeltricsEvents::NotifyUIAction(GetCurrentPanelId(), action);
}

int32_t MainPanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::MainPanel); }
int32_t GamePanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::GamePanel); }
int32_t WinPanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::WinPanel); }
int32_t MetaPanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::MetaKnitPanel); }
int32_t ChallengePanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::ChallengesPanel); }
int32_t WinChallengePanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::ChallengeWinPanel); }
int32_t LoseChallengePanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::ChallengeLosePanel); }
int32_t DailyBonusPanelAnalyticsHandler::GetCurrentPanelId() const { return ToNumber(PanelId::DailyBonusesPanel); }

void LoseChallengePanelAnalyticsHandler::OnNextClicked() {
    GameplaySession* session = ServiceLocator::TryResolve<GameplaySession>();
    // The session may be missing or idle when the button is clicked; without an active one there
    // is no challenge to name.
    if (!session || !session->HasActiveSession()) return;
    const SessionContext* context = session->GetSessionContext();
    // The challenge context is a separate check, because a session context can exist without one;
    // the switch below reads through both.
    if (!context || !context->ChallengeContext) return;
    switch (context->ChallengeContext->ChallengeType) {
        case ChallengeType::Moves: RegisterAction(UIScreensAnalyticsActions::Add_Move); break;
        case ChallengeType::Time: RegisterAction(UIScreensAnalyticsActions::Add_Time); break;
        default: break;
    }
}

// The store's three actions use NotifyUIStoreAction, which fixes the screen to "store" and needs
// no panel id.
void StorePanelAnalyticsHandler::OnItemsClicked() { VeltricsEvents::NotifyUIStoreAction(UIScreensAnalyticsActions::Items); }
void StorePanelAnalyticsHandler::OnRopesClicked() { VeltricsEvents::NotifyUIStoreAction(UIScreensAnalyticsActions::Ropes); }
void StorePanelAnalyticsHandler::OnCloseClicked() { VeltricsEvents::NotifyUIStoreAction(UIScreensAnalyticsActions::Close); }

}  // namespace Woolvane
