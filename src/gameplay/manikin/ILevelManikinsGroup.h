#pragma once
// Where the running level's manikins stand as a group: the world position of the top centre of
// the group, as the level builder worked it out when it last built the manikins. The level
// builder registers itself under this interface so that the screens can place content above the
// manikins without depending on the application layer.
#include "engine/Math.h"
#include "framework/IService.h"

namespace Woolvane {

class ILevelManikinsGroup : public virtual IService {
public:
    virtual Engine::Vector3 ManikinsGroupTopCenterPosition() const = 0;
};

}  // namespace Woolvane
