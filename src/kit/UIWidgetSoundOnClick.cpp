/*
 * Each click asks the derived kind for its key and resolves the sound service anew, so no service
 * pointer is kept.
 */
#include "kit/UIWidgetSoundOnClick.h"

#include "framework/ServiceLocator.h"
#include "framework/services/ISoundService.h"

namespace Woolvane {

void UIWidgetSoundOnClick::OnButtonClick() { ServiceLocator::Resolve<ISoundService>()->PlayOneShot(SoundKey()); }

}  // namespace Woolvane
