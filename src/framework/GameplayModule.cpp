/*
 * Binds a module to the given session, replacing any earlier one.
 */
#include "framework/GameplayModule.h"

#include "framework/GameplaySession.h"

namespace Woolvane {

void GameplayModule::Inject(GameplaySession* gameplaySession) { _gameplaySession = gameplaySession; }

}  // namespace Woolvane
