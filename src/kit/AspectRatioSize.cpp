/*
 * Polls the image each frame and sets the fitter's ratio only when the sprite's name differs from
 * the last one measured.
 */
#include "kit/AspectRatioSize.h"

#include "engine/GameObject.h"
#include "engine/ui/RatioFitter.h"
#include "engine/ui/UIImage.h"

namespace Woolvane {

void AspectRatioSize::Update() {
    Engine::UIImage* image = _bestAwardContent.Get();
    if (!image || !image->GetSprite()) return;
    const Engine::Sprite& sprite = *image->GetSprite();
    // _measured lets a first sprite with an empty name through, since _spriteLast starts out empty
    // too.
    if (_measured && sprite.name == _spriteLast) return;
    if (auto* fitter = image->GetGameObject()->GetComponent<Engine::RatioFitter>())
        if (sprite.Height() > 0) fitter->SetAspectRatio(sprite.Width() / sprite.Height());
    _spriteLast = sprite.name;
    _measured = true;
}

}  // namespace Woolvane
