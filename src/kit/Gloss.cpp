/*
 * Copies the image's material once, then feeds the three public values into the copy each frame.
 */
#include "kit/Gloss.h"

#include "engine/GameObject.h"
#include "engine/ui/Graphic.h"

namespace Woolvane {

void Gloss::Start() {
    if (!targetImage) targetImage = GetGameObject()->GetComponent<Engine::Graphic>();
    Engine::Graphic* image = targetImage.Get();
    if (!image) return;
    // Writing to the original would change the other graphics that share it.
    mat = std::make_shared<Engine::Material>(*image->GetMaterial());
    image->SetMaterial(mat);
}

void Gloss::Update() {
    // Stays null when Start found no graphic.
    if (!mat) return;
    mat->SetFloat(MoveProperty, move);
    mat->SetFloat(BrightnessProperty, brightness);
    mat->SetFloat(MultProperty, mult);
}

}  // namespace Woolvane
