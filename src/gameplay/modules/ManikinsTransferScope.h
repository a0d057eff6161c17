#pragma once
// What one transfer holds while its rope animates: both manikins' colliders off, the screen's
// buttons held back (IUIWidgetInput), its rope in flight under the rope container and, for the
// shader pipeline, the rope's looping sound. Close hands them back in this order: the rope goes,
// the colliders come back on (unless the tap tutorial keeps them off), the buttons come back once
// no rope is left in flight, the sound stops. A transfer that ends any other way, stopped with
// the session or failing on its way, hands them back when its routine's frame goes, so nothing
// can leave the buttons blocked, a manikin that cannot be picked or a rope counted in flight (a
// level is solved only once none is). With the module gone (the scene being torn down) only the
// rope is seen to. Main thread only.
#include "engine/Object.h"

namespace Woolvane {

class Manikin;
class ManikinsInteractionModule;
class RopeDescriptor;

class ManikinsTransferScope {
public:
    ManikinsTransferScope(ManikinsInteractionModule& module, Manikin& from, Manikin& to, RopeDescriptor* rope,
                          bool ropeSound);
    ~ManikinsTransferScope();
    ManikinsTransferScope(const ManikinsTransferScope&) = delete;
    ManikinsTransferScope& operator=(const ManikinsTransferScope&) = delete;

    // The rope leaves the container now (also done by Close).
    void DestroyRope();
    // Hands everything back; once.
    void Close();
    bool IsClosed() const { return _closed; }

private:
    Engine::Handle<ManikinsInteractionModule> _module;
    Engine::Handle<Manikin> _from;
    Engine::Handle<Manikin> _to;
    Engine::Handle<RopeDescriptor> _rope;
    bool _ropeSound = false;
    bool _closed = false;
};

}  // namespace Woolvane
