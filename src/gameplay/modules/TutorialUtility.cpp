/*
 * Gives the tutorials checked access to the level's manikins and switches input and colliders in
 * bulk. Looking up a manikin throws when it cannot be had, while the bulk calls quietly pass over
 * an input module, level or manikin that is not there.
 */
#include "gameplay/modules/TutorialUtility.h"

#include <stdexcept>
#include <string>

#include "framework/ServiceLocator.h"
#include "gameplay/manikin/ILevelManikins.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/modules/InputModule.h"

namespace Woolvane {

Engine::Handle<Manikin> TutorialUtility::RequireManikin(int32_t index) {
    const auto& manikins = ServiceLocator::Resolve<ILevelManikins>()->Manikins();
    // The sign is tested before the cast, and a listed manikin whose object is gone gives null as
    // well, so both cases end in the throw below.
    Manikin* manikin =
        index >= 0 && static_cast<size_t>(index) < manikins.size() ? manikins[static_cast<size_t>(index)].Get() : nullptr;
    if (!manikin) throw std::out_of_range("Tutorial: the level has no manikin " + std::to_string(index));
    return manikin;
}

void TutorialUtility::EnableAllColliders(bool status) {
    if (const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>())
        for (const Engine::Handle<Manikin>& handle : level->Manikins())
            if (Manikin* manikin = handle.Get()) manikin->EnableCollider(status);
}

void TutorialUtility::RestoreInput() {
    if (InputModule* input = ServiceLocator::TryResolve<InputModule>()) input->EnableInputAll(true);
    if (const ILevelManikins* level = ServiceLocator::TryResolve<ILevelManikins>())
        for (const Engine::Handle<Manikin>& handle : level->Manikins())
            if (Manikin* manikin = handle.Get(); manikin && !manikin->IsInTransfer()) manikin->EnableCollider(true);
}

}  // namespace Woolvane
