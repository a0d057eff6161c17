/*
 * Paints the consent window's shapes directly in screen space. Draw takes the layout's screen box
 * and a scale from its transform, and multiplies each fixed measure by that scale so that
 * outlines, corners and offsets keep their proportions. Each shape is built from back to front,
 * later fills covering the middle of earlier ones.
 */
#include "sdk/privacy/PrivacyWindowGraphic.h"

#include <algorithm>
#include <cmath>

#include "engine/Renderer.h"
#include "engine/ui/RectLayout.h"

namespace Tarvix {

bool PrivacyWindowGraphic::Raycast(Engine::Vector2 screenPoint, const Engine::Camera* camera) const {
    return _shape != Shape::Panel && Graphic::Raycast(screenPoint, camera);
}

void PrivacyWindowGraphic::Draw(Engine::Renderer& renderer) const {
    const Engine::RectLayout* rt = GetRectLayout();
    const float alpha = DrawColor().a;
    if (!rt || alpha <= 0.f) return;
    const Engine::Affine2D toScreen = rt->LocalToScreen(CanvasCamera());
    // Screen units per canvas unit, read from the vertical axis and used for both, which relies on
    // a uniform scale. The absolute value keeps lengths positive under a flip.
    const float k = std::abs(toScreen.d);
    const Engine::Rect box = rt->ScreenBox(CanvasCamera());
    // The graphic's own colour gives only opacity: a fill of alpha 0.45 in a graphic faded to 0.5
    // is drawn at 0.225.
    auto tint = [alpha](Engine::Color c) { return c.WithAlpha(c.a * alpha); };
    using P = PrivacyWindowPalette;

    switch (_shape) {
        case Shape::Panel: {
            const float outline = 4.f * k;
            // Half the height is the limit for a round corner: at scale 1 a box 60 high gets 30,
            // one 600 high gets 34.
            const float radius = std::min(box.height * 0.5f, 34.f * k);
            renderer.FillRoundedRect({box.x + 6.f * k, box.y - 8.f * k, box.width, box.height}, radius, tint(P::Shadow));
            // The outline is a larger shape under the panel; adding its width to the radius keeps
            // the two corners concentric.
            renderer.FillRoundedRect({box.x - outline, box.y - outline, box.width + 2 * outline, box.height + 2 * outline},
                                     radius + outline, tint(P::Ink));
            renderer.FillRoundedRect(box, radius, tint(P::Wool));
            // A coral seam round the inside, like a sewn label.
            renderer.StrokeRoundedRect({box.x + 10.f * k, box.y + 10.f * k, box.width - 20.f * k, box.height - 20.f * k},
                                       std::max(radius - 10.f * k, 0.f), 2.f * k, tint(P::Accent.WithAlpha(0.7f)));
            break;
        }
        case Shape::Button: {
            const float lift = 6.f * k;
            const float radius = box.height * 0.5f;
            const float outline = 3.f * k;
            renderer.FillRoundedRect({box.x - outline, box.y - outline, box.width + 2 * outline, box.height + 2 * outline},
                                     radius + outline, tint(P::Ink));
            renderer.FillRoundedRect(box, radius, tint(P::AccentDark));
            // The face leaves the lowest 6 units of the dark pill uncovered, which makes the
            // raised edge: at scale 1 a button 78 high has a face 72 high.
            const Engine::Rect face{box.x, box.y + lift, box.width, box.height - lift};
            renderer.FillRoundedRect(face, face.height * 0.5f, tint(P::Accent));
            // A soft highlight on the upper half of the face.
            renderer.FillRoundedRect({face.x + face.height * 0.4f, face.y + face.height * 0.72f,
                                      face.width - face.height * 0.8f, face.height * 0.16f},
                                     face.height * 0.08f, tint(Engine::Color{1.f, 1.f, 1.f, 0.18f}));
            break;
        }
        case Shape::Chip: {
            const float radius = box.height * 0.5f;
            renderer.FillRoundedRect(box, radius, tint(P::Stitch.WithAlpha(0.45f)));
            renderer.StrokeRoundedRect(box, radius, 2.f * k, tint(P::Stitch));
            break;
        }
    }
}

}  // namespace Tarvix
