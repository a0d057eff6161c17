#pragma once
// The simplest manikin view: one plain segment per layer and no knot elements, so it cannot
// take part in a transfer.
#include <vector>

#include "engine/Object.h"
#include "engine/RenderComponent.h"
#include "gameplay/manikin/Manikin.h"

namespace Woolvane {

class ManikinCubes : public Manikin {
public:
    void SetSegments(std::vector<Engine::Handle<Engine::RenderComponent>> segments) { _segments = std::move(segments); }
    const std::vector<Engine::Handle<Engine::RenderComponent>>& Segments() const { return _segments; }

    void DumpFields(nlohmann::json& fields) const override;

protected:
    void DoSetupView() override;

private:
    std::vector<Engine::Handle<Engine::RenderComponent>> _segments;
};

}  // namespace Woolvane
