#pragma once
// The question-mark sprites of one manikin layer; shown while the layer is hidden.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RenderComponent.h"
#include "gameplay/manikin/IManikinQuestionLayerMarks.h"

namespace Woolvane {

class ManikinQuestionLayerMarks : public Engine::Component, public IManikinQuestionLayerMarks {
public:
    const std::vector<Engine::Handle<Engine::RenderComponent>>& GoMarks() const { return _goMarks; }
    void SetGoMarks(std::vector<Engine::Handle<Engine::RenderComponent>> marks) { _goMarks = std::move(marks); }

    // Switches every mark's renderer (their objects, and the effects under them, stay on).
    void Show(bool status) override;
    bool IsShown() const;

private:
    std::vector<Engine::Handle<Engine::RenderComponent>> _goMarks;
};

}  // namespace Woolvane
