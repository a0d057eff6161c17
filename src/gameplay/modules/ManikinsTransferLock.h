#pragma once
// Marks the two manikins of one transfer as in a transfer (Manikin::IsInTransfer) for as long as
// the transfer's animation runs: from PerformTransition until the pipeline releases it, just
// before GpMessageManikinTransitionEnded, or until the routine that holds it is stopped or
// destroyed (the session's end, a destroyed manikin). Releasing is done once, however often it
// is asked; a manikin destroyed meanwhile is skipped. Shared by the copies of a transfer's data.
#include "engine/Object.h"

namespace Woolvane {

class Manikin;

class ManikinsTransferLock {
public:
    ManikinsTransferLock(Manikin& fromManikin, Manikin& toManikin);
    ~ManikinsTransferLock() { Release(); }
    ManikinsTransferLock(const ManikinsTransferLock&) = delete;
    ManikinsTransferLock& operator=(const ManikinsTransferLock&) = delete;

    void Release();
    bool IsReleased() const { return _released; }

private:
    Engine::Handle<Manikin> _fromManikin;
    Engine::Handle<Manikin> _toManikin;
    bool _released = false;
};

}  // namespace Woolvane
