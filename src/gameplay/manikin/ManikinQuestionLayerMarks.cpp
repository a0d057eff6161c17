/*
 * Switches the renderers of a layer's marks together, skipping handles that no longer resolve; one
 * enabled renderer is enough to count as shown.
 */
#include "gameplay/manikin/ManikinQuestionLayerMarks.h"

namespace Woolvane {

void ManikinQuestionLayerMarks::Show(bool status) {
    for (auto& mark : _goMarks) {
        if (Engine::RenderComponent* renderer = mark.Get()) renderer->SetEnabled(status);
    }
}

bool ManikinQuestionLayerMarks::IsShown() const {
    for (const auto& mark : _goMarks) {
        if (const Engine::RenderComponent* renderer = mark.Get(); renderer && renderer->Enabled()) return true;
    }
    return false;
}

}  // namespace Woolvane
