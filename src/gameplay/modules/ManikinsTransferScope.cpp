/*
 * Takes a transfer's shared scene state in the constructor and returns it in Close, which the
 * destructor runs if the routine never got there. Weak handles let objects destroyed meanwhile be
 * skipped.
 */
#include "gameplay/modules/ManikinsTransferScope.h"

#include <exception>
#include <string>

#include "engine/Collider.h"
#include "engine/Log.h"
#include "gameplay/manikin/Manikin.h"
#include "gameplay/modules/ManikinsInteractionModule.h"
#include "gameplay/modules/RopeDescriptor.h"

namespace Woolvane {
namespace {

void SwitchColliders(Manikin* a, Manikin* b, bool enabled) {
    for (Manikin* manikin : {a, b})
        if (Engine::Collider* collider = manikin ? manikin->GetCollider() : nullptr) collider->SetEnabled(enabled);
}

}  // namespace

ManikinsTransferScope::ManikinsTransferScope(ManikinsInteractionModule& module, Manikin& from, Manikin& to,
                                             RopeDescriptor* rope, bool ropeSound)
    : _module(&module), _from(&from), _to(&to), _rope(rope), _ropeSound(ropeSound) {
    SwitchColliders(&from, &to, false);
    ManikinsInteractionModule::EnableUIInput(false);
    if (_ropeSound) ManikinsInteractionModule::PlayRopeLoop(true);
}

ManikinsTransferScope::~ManikinsTransferScope() {
    if (_closed) return;
    // An exception leaving a destructor would end the program, so it is logged instead.
    try {
        Close();
    } catch (const std::exception& e) {
        Engine::Log::Error(std::string("A transfer that ended early could not hand back its manikins: ") + e.what());
    } catch (...) {
        Engine::Log::Error("A transfer that ended early could not hand back its manikins");
    }
}

void ManikinsTransferScope::DestroyRope() {
    if (RopeDescriptor* rope = _rope.Get()) rope->DestroyRope();
    // With the handle cleared, the later call from Close does nothing.
    _rope = {};
}

void ManikinsTransferScope::Close() {
    if (_closed) return;
    // Set first, so the destructor does not repeat a Close that threw.
    _closed = true;
    // Must precede the rope check below, or this transfer's own rope would count. With two in
    // flight, the first Close leaves the buttons off and the second turns them on.
    DestroyRope();
    ManikinsInteractionModule* module = _module.Get();
    if (!module) return;
    if (!module->IgnoreEnableCollidersOnTransitionEnded()) SwitchColliders(_from.Get(), _to.Get(), true);
    if (!module->HasRopeTransitionsInProgress()) ManikinsInteractionModule::EnableUIInput(true);
    if (_ropeSound) ManikinsInteractionModule::PlayRopeLoop(false);
}

}  // namespace Woolvane
