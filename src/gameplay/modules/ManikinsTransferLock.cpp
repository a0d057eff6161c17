/*
 * Raises a transfer count on both manikins when the lock is made and lowers it again on the first
 * release.
 */
#include "gameplay/modules/ManikinsTransferLock.h"

#include "gameplay/manikin/Manikin.h"

namespace Woolvane {

ManikinsTransferLock::ManikinsTransferLock(Manikin& fromManikin, Manikin& toManikin)
    : _fromManikin(&fromManikin), _toManikin(&toManikin) {
    ++fromManikin._transfersInProgress;
    ++toManikin._transfersInProgress;
}

void ManikinsTransferLock::Release() {
    if (_released) return;
    _released = true;
    // Testing for a positive count keeps it from ever going negative.
    for (const Engine::Handle<Manikin>& handle : {_fromManikin, _toManikin})
        if (Manikin* manikin = handle.Get(); manikin && manikin->_transfersInProgress > 0) --manikin->_transfersInProgress;
}

}  // namespace Woolvane
