/*
 * Builds the extra manikin's unlock buttons in code, as trees of knitted patches, glyphs and
 * labels: one for opening all slots at once, and one per layer with a bar variant. Each builder
 * makes an inactive root, adds its components, then builds a free face and an advertisement face
 * under one shared press area. The finished parts are handed to two components on the root, the
 * widget and the advertisement availability, and only then is the root switched on. The public
 * methods wrap the builders as factories, so nothing is built until a factory is called with a
 * parent.
 */
#include "gameplay/extramanikin/ExtraManikinWidgetTemplates.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/Material.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIImage.h"
#include "framework/UIStyle.h"
#include "gameplay/extramanikin/UIWidgetAdsAvailabilityExtraManikin.h"
#include "gameplay/extramanikin/UIWidgetAdsAvailabilityExtraManikinByLayers.h"
#include "gameplay/extramanikin/UIWidgetExtraManikin.h"
#include "kit/UIKnitParts.h"
#include "kit/KnitGlyphGraphic.h"
#include "kit/KnitPatchGraphic.h"

namespace Woolvane {
namespace {

using Engine::Color;
using Engine::GameObject;
using Engine::RectLayout;
using Engine::Vector2;

const Color FreeYarn = UIStyle::GreenYarn;
const Color AdsYarn = UIStyle::VideoYarn;
const Color BadgeYarn{0.89f, 0.29f, 0.35f};
const Color Cream{1.f, 0.98f, 0.93f};
// Given with Cream to the full button's availability component as its label colours; the per-layer
// button shows availability through its material instead.
const Color Faded{0.86f, 0.84f, 0.8f};

// The button's size at the smallest and the largest view of the level.
const ScaleByOrthoSize MinScale{4.f, 0.0042f};
// The scale grows more slowly than the view: from size 4 to 10 the view grows 2.5 times and the
// scale about 1.5 times. On screen the button thus shrinks to about 61% of its size in the closest
// view.
const ScaleByOrthoSize MaxScale{10.f, 0.0064f};

// Positions in this file are offsets from the parent's centre, so {0, 0} with the full size covers
// the whole button.
RectLayout* Place(GameObject* parent, const std::string& name, Vector2 position, Vector2 size) {
    return UIKnitParts::Place(parent, name, {0.5f, 0.5f}, position, size);
}

GameObject* Stretch(GameObject* parent, const std::string& name) {
    return UIKnitParts::Stretch(parent, name)->GetGameObject();
}

KnitPatchGraphic* Patch(GameObject* parent, const std::string& name, Vector2 position, Vector2 size, Color yarn,
                        int rows, const std::shared_ptr<Engine::Material>& material = nullptr) {
    auto* patch = UIKnitParts::Patch(Place(parent, name, position, size)->GetGameObject(), yarn, rows);
    // A null material leaves the patch with the one it was made with; the same holds for Glyph.
    if (material) patch->SetMaterial(material);
    return patch;
}

KnitGlyphGraphic* Glyph(GameObject* parent, const std::string& name, KnitGlyph glyph, Vector2 position, float size,
                        Color accent, const std::shared_ptr<Engine::Material>& material = nullptr) {
    auto* graphic = UIKnitParts::Glyph(Place(parent, name, position, {size, size}), glyph, Cream, accent);
    if (material) graphic->SetMaterial(material);
    return graphic;
}

// The labels keep their size: they are short and fit their boxes.
Engine::Text* Label(GameObject* parent, const std::string& name, const std::string& text, Vector2 position,
                    Vector2 box, int size) {
    auto* label = UIKnitParts::Label(Place(parent, name, position, box), text, size, Cream, true);
    label->SetBestFitMinSize(0);
    return label;
}

// The object the button's press lands on: the whole rectangle, drawn with nothing.
Engine::Button* HitArea(GameObject* parent, Vector2 size) {
    auto* object = Place(parent, "Button", {0, 0}, size)->GetGameObject();
    auto* hit = object->AddComponent<Engine::UIImage>();
    hit->SetColor(Color::Clear());
    auto* button = object->AddComponent<Engine::Button>();
    button->SetTargetGraphic(hit);
    return button;
}

// Presses on the level area stop here once the level is solved.
GameObject* Blocker(GameObject* root) {
    GameObject* blocker = Stretch(root, "Blocker");
    blocker->AddComponent<Engine::UIImage>()->SetColor(Color::Clear());
    // Starts off so that presses reach the button; the widget receives it through its parts.
    blocker->SetActive(false);
    return blocker;
}

// The parts both kinds of button have; the blocker is made here, over the whole button.
UIWidgetExtraManikin::Parts CommonParts(GameObject* root, Engine::Button* button, GameObject* content,
                                        GameObject* free, GameObject* ads, Engine::Text* freeCount,
                                        GameObject* adsIcon) {
    UIWidgetExtraManikin::Parts parts;
    // Root adds no canvas for the bar kind, so there is none of its own to find here.
    parts.canvas = root->GetComponent<Engine::Canvas>();
    parts.button = button;
    parts.content = content;
    parts.contentFree = free;
    parts.contentAds = ads;
    // Both builders call CommonParts after Content exists, which puts the blocker last among the
    // root's children. Calling it earlier would place it under the content it has to cover.
    parts.blocker = Blocker(root);
    parts.textStateIsFreeCount = freeCount;
    parts.goStateIconAds = adsIcon;
    return parts;
}

// The root: built switched off, so that its components wake up with their template values. A
// button on the level area is a canvas of its own; the bar kind lives on the bar's canvas.
GameObject* Root(GameObject* parent, const std::string& name, Vector2 size, bool withCanvas) {
    auto* root = GameObject::Create(name, parent);
    root->SetActive(false);
    auto* layout = root->AddComponent<RectLayout>();
    layout->SetPivot({0.5f, 0.5f});
    layout->SetSizeDelta(size);
    if (withCanvas) root->AddComponent<Engine::Canvas>()->SetRenderMode(Engine::RenderMode::WorldSpace);
    return root;
}

GameObject* BuildFull(GameObject* parent) {
    const Vector2 size{ExtraManikinWidgetTemplates::FullWidth, ExtraManikinWidgetTemplates::FullHeight};
    GameObject* root = Root(parent, "WidgetExtraManikinFull", size, true);
    auto* availability = root->AddComponent<UIWidgetAdsAvailabilityExtraManikin>();
    auto* widget = root->AddComponent<UIWidgetExtraManikin>();

    GameObject* content = Stretch(root, "Content");
    Engine::Button* button = HitArea(content, size);
    // Both faces hang under the pressed object, so one button serves the free and the
    // advertisement state.
    GameObject* face = button->GetGameObject();

    GameObject* free = Stretch(face, "ContentFree");
    Patch(free, "Patch", {0, 0}, size, FreeYarn, 4);
    Glyph(free, "Padlock", KnitGlyph::Padlock, {-52, 3}, 42, FreeYarn);
    Label(free, "Label", "FREE", {20, 0}, {100, 50}, 32);
    // The badge's centre lies 10 units inside the face's edge in x and 6 in y. Being 44 wide and
    // high, it reaches 22 from its centre and so sticks out by 12 and 16 units.
    GameObject* badge = Place(free, "FreeCounter", {size.x * 0.5f - 10, size.y * 0.5f - 6}, {44, 44})->GetGameObject();
    Patch(badge, "Patch", {0, 0}, {44, 44}, BadgeYarn, 2);
    Engine::Text* counter = Label(badge, "Count", "1", {0, 1}, {44, 44}, 26);

    GameObject* ads = Stretch(face, "ContentAds");
    Patch(ads, "Patch", {0, 0}, size, AdsYarn, 4);
    GameObject* adsIcon = Glyph(ads, "AdsIcon", KnitGlyph::Video, {-52, 1}, 46, AdsYarn)->GetGameObject();
    // Shares its place with the video glyph, so it starts hidden to keep the two from overlapping.
    GameObject* spinner = Glyph(ads, "Spinner", KnitGlyph::Spinner, {-52, 1}, 40, AdsYarn)->GetGameObject();
    spinner->SetActive(false);
    Engine::Text* adsLabel = Label(ads, "Label", "OPEN", {20, 0}, {100, 50}, 32);

    UIWidgetExtraManikin::Parts parts = CommonParts(root, button, content, free, ads, counter, adsIcon);
    // Only this kind has a separate badge around its count, so CommonParts leaves the field to
    // this builder.
    parts.goFreeCounter = badge;
    widget->SetParts(parts);
    // The first flag marks the bar kind and the second the per-layer kind.
    widget->SetKind(false, false);
    widget->SetScaleRange(MinScale, MaxScale);

    availability->SetButton(button);
    availability->SetTexts({adsLabel});
    availability->SetColors(Cream, Faded);
    // The same icon object is also in the widget's parts, so a change to its visibility has two
    // components to consider.
    availability->SetGoAdsIcon(adsIcon);
    availability->SetGoSpinner(spinner);

    // Switching on comes last because the components wake here; a value set after this line would
    // come too late for their waking.
    root->SetActive(true);
    return root;
}

// The bar variant differs in three things: its name, the missing canvas of its own and the first
// flag of SetKind. Sizes, faces and wiring are shared, so a change to the layout affects both.
GameObject* BuildByLayers(GameObject* parent, bool isBarFlow) {
    const Vector2 size{ExtraManikinWidgetTemplates::LayerWidth, ExtraManikinWidgetTemplates::LayerHeight};
    GameObject* root =
        Root(parent, isBarFlow ? "WidgetExtraManikinLayerBar" : "WidgetExtraManikinLayer", size, !isBarFlow);
    auto* availability = root->AddComponent<UIWidgetAdsAvailabilityExtraManikinByLayers>();
    auto* widget = root->AddComponent<UIWidgetExtraManikin>();
    // The per-layer button's own material: greyed while no advertisement is ready.
    auto material = std::make_shared<Engine::Material>("Woolvane/UIBlackWhite");

    GameObject* content = Stretch(root, "Content");
    Engine::Button* button = HitArea(content, size);
    GameObject* face = button->GetGameObject();
    std::vector<Engine::UIImage*> icons;
    // Adds one icon image to each face and collects both, so the widget can reach them together
    // whichever face is shown. No sprite is set here.
    auto addIcon = [&](GameObject* under) {
        auto* icon = Place(under, "SlotsIcon", {-40, 0}, {52, 52})->GetGameObject()->AddComponent<Engine::UIImage>();
        // The icon lies over the hit area and would otherwise catch presses meant for the button.
        icon->SetRaycastTarget(false);
        icons.push_back(icon);
    };

    GameObject* free = Stretch(face, "ContentFree");
    Patch(free, "Patch", {0, 0}, size, FreeYarn, 3);
    addIcon(free);
    // The count sits directly on the free face with its caption, without a badge, so goFreeCounter
    // is left unset for this kind.
    Engine::Text* counter = Label(free, "Count", "1", {30, 7}, {70, 36}, 30);
    Label(free, "Caption", "FREE", {30, -16}, {70, 20}, 15);

    GameObject* ads = Stretch(face, "ContentAds");
    // The patch, the video glyph and the spinner share one material, so a single change greys them
    // together. It is made anew for each button, so one button's state does not show on another.
    Patch(ads, "Patch", {0, 0}, size, AdsYarn, 3, material);
    addIcon(ads);
    GameObject* adsIcon = Glyph(ads, "AdsIcon", KnitGlyph::Video, {30, 0}, 44, AdsYarn, material)->GetGameObject();
    GameObject* spinner = Glyph(ads, "Spinner", KnitGlyph::Spinner, {30, 0}, 38, AdsYarn, material)->GetGameObject();
    spinner->SetActive(false);

    UIWidgetExtraManikin::Parts parts = CommonParts(root, button, content, free, ads, counter, adsIcon);
    parts.manikinIcons = icons;
    widget->SetParts(parts);
    widget->SetKind(isBarFlow, true);
    widget->SetScaleRange(MinScale, MaxScale);

    availability->SetButton(button);
    availability->SetGoAdsIcon(adsIcon);
    availability->SetGoSpinner(spinner);
    // Has to be the same object the advertisement parts were given above; a copy would change
    // without any effect on them.
    availability->SetMaterialUIBlackWhite(material);

    root->SetActive(true);
    return root;
}

}  // namespace

Engine::GameObject::Factory ExtraManikinWidgetTemplates::Full() { return &BuildFull; }

Engine::GameObject::Factory ExtraManikinWidgetTemplates::ByLayers() {
    // BuildByLayers takes a second argument that a factory call does not supply, so the lambda
    // fixes it; BuildFull needs no such wrapper.
    return [](GameObject* parent) { return BuildByLayers(parent, false); };
}

Engine::GameObject::Factory ExtraManikinWidgetTemplates::ByLayersBar() {
    return [](GameObject* parent) { return BuildByLayers(parent, true); };
}

}  // namespace Woolvane
