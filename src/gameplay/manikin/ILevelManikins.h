#pragma once
// The live manikins of the running level, in manikin-index order (the extra manikin last); one
// destroyed from outside reads as absent. The level builder registers itself under this
// interface so that gameplay code can reach its list without depending on the application layer.
#include <vector>

#include "engine/Object.h"
#include "framework/IService.h"

namespace Woolvane {

class Manikin;

class ILevelManikins : public virtual IService {
public:
    virtual const std::vector<Engine::Handle<Manikin>>& Manikins() const = 0;
};

}  // namespace Woolvane
