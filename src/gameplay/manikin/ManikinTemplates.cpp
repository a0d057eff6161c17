/*
 * Builds manikin figures in code and hands out factories that do so, keyed by template name. A
 * lookup tries the registered factories first, then the built-in pairs of skin and rope, and the
 * factory it returns runs BuildFigure when called. BuildFigure derives shape and stitch from the
 * two skins, creates the object tree layer by layer while collecting handles in parallel lists,
 * and finally passes those lists to the chosen view. The registered factories and the question
 * materials are process-wide and shared by all callers; Reset clears only the factories.
 */
#include "gameplay/manikin/ManikinTemplates.h"
#include "engine/ProcessState.h"

#include <array>
#include <map>
#include <memory>

#include "engine/Addressables.h"
#include "engine/Animator.h"
#include "engine/Collider.h"
#include "engine/ParticleSystem.h"
#include "engine/Transform.h"
#include "gameplay/render/KnitEdgeLineRenderer.h"
#include "gameplay/render/KnitLayerRenderer.h"
#include "gameplay/render/KnitShellRenderer.h"
#include "gameplay/render/KnotElementRenderer.h"
#include "gameplay/render/KnotsPos.h"
#include "gameplay/manikin/ManikinBaseLayer.h"
#include "gameplay/render/ManikinBodyRenderer.h"
#include "gameplay/manikin/ManikinCollider.h"
#include "gameplay/manikin/ManikinCubes.h"
#include "gameplay/manikin/ManikinElements.h"
#include "gameplay/manikin/ManikinElementsShaderV3.h"
#include "gameplay/manikin/ManikinLayerV3.h"
#include "gameplay/manikin/ManikinQuestionHeightsConfig.h"
#include "gameplay/manikin/ManikinQuestionLayerMarks.h"
#include "gameplay/render/OutlineGlowRenderer.h"
#include "gameplay/render/PlainSegmentRenderer.h"
#include "gameplay/render/QuestionMarkRenderer.h"
#include "gameplay/manikin/QuestionMaterialsConfig.h"

namespace Woolvane {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;
using Engine::Vector3;

namespace {

// Sorting orders within a figure.
constexpr int OrderGlow = -1;
constexpr int OrderBody = 0;
constexpr int OrderShell = 1;
constexpr int OrderThread = 2;
constexpr int OrderLine = 3;
// Knot elements share this order with the question marks; particle bursts draw one step above, at
// 5.
constexpr int OrderMark = 4;

constexpr float LayerHeight = 0.24f;
constexpr float LayerGap = 0.016f;
// Four layers of 0.24 rise from here to 0.32, the top of the torso. ShapeOf and LayerBand both
// start from this value, so body and thread move together when it changes.
constexpr float TorsoBottom = -0.64f;
// Half widths at the layer boundaries, bottom to top: a soft bell.
constexpr std::array<float, 5> HalfWidths = {0.45f, 0.435f, 0.405f, 0.365f, 0.31f};

struct Look {
    FigureHeadwear headwear;
    Color accent;
};

// Skins share one body outline and differ by headwear and accent; ShapeOf adds a felt colour of
// its own for Bear. Two skins may look the same: Mitten and Bra both get a bow and rose.
Look LookOf(ManikinType type) {
    const Color oatmeal{0.9f, 0.85f, 0.76f};
    const Color rose{0.88f, 0.7f, 0.72f};
    const Color slate{0.6f, 0.64f, 0.74f};
    const Color tan{0.82f, 0.66f, 0.5f};
    const Color sage{0.7f, 0.78f, 0.68f};
    switch (type) {
        case ManikinType::Cap: return {FigureHeadwear::Cap, oatmeal};
        case ManikinType::Mitten: return {FigureHeadwear::Bow, rose};
        case ManikinType::Pants: return {FigureHeadwear::Hat, slate};
        case ManikinType::Shirt: return {FigureHeadwear::None, oatmeal};
        case ManikinType::Pillow: return {FigureHeadwear::Bow, sage};
        case ManikinType::Skirt: return {FigureHeadwear::Bow, slate};
        case ManikinType::Sock: return {FigureHeadwear::Cap, sage};
        case ManikinType::Bag: return {FigureHeadwear::Hat, tan};
        case ManikinType::Bear: return {FigureHeadwear::Bear, tan};
        case ManikinType::Bra: return {FigureHeadwear::Bow, rose};
        case ManikinType::Hat: return {FigureHeadwear::Hat, oatmeal};
        case ManikinType::Dress: return {FigureHeadwear::Bow, oatmeal};
        // None and values outside the enum are drawn like Cap.
        default: return {FigureHeadwear::Cap, oatmeal};
    }
}

// Several ropes share a stitch: Dots and NewDots both give Dot, Rope and Dino both give Twist.
// Such figures differ in name but not in knitting.
KnitStitch StitchOf(RopeType rope) {
    switch (rope) {
        case RopeType::Knit: return KnitStitch::Knit;
        case RopeType::Cylinder: return KnitStitch::Rib;
        case RopeType::Dots: return KnitStitch::Dot;
        case RopeType::Rope: return KnitStitch::Twist;
        case RopeType::NewDots: return KnitStitch::Dot;
        case RopeType::Buttons: return KnitStitch::Button;
        case RopeType::Capsule: return KnitStitch::Capsule;
        case RopeType::Chain: return KnitStitch::Chain;
        case RopeType::Dino: return KnitStitch::Twist;
    }
    // Reached only by a value that is not a RopeType enumerator; the switch has no default, so a
    // compiler can warn when a new rope is left out.
    return KnitStitch::Knit;
}

// Gives the area of layer k, counted from the bottom, in the unscaled space of the View object.
// Layer 0 runs from -0.64 to -0.408 and layer 1 from -0.392 to -0.168. Layer 0 keeps its full
// bottom edge because no layer lies below it. k must be 0 to 3, since the top width is read from
// entry k + 1 of five.
KnitBand LayerBand(int k) {
    KnitBand band;
    band.bottomY = TorsoBottom + LayerHeight * static_cast<float>(k) + (k == 0 ? 0.f : LayerGap * 0.5f);
    band.topY = TorsoBottom + LayerHeight * static_cast<float>(k + 1) - LayerGap * 0.5f;
    band.bottomHalfWidth = HalfWidths[static_cast<size_t>(k)];
    band.topHalfWidth = HalfWidths[static_cast<size_t>(k + 1)];
    band.bulge = 0.014f;
    band.cornerRadius = 0.085f;
    band.rows = 3;
    band.stitchWidth = 0.085f;
    return band;
}

// Measures are unscaled, like those of LayerBand. The head is stacked on the torso: top 0.32, plus
// 0.04, plus the radius 0.19, puts its centre at 0.55. The factor 4 is the layer count written
// out, so it has to change together with LayersCount and HalfWidths.
FigureShape ShapeOf(ManikinType type) {
    FigureShape shape;
    shape.torso.bottomY = TorsoBottom;
    shape.torso.topY = TorsoBottom + LayerHeight * 4.f;
    shape.torso.bottomHalfWidth = HalfWidths.front();
    shape.torso.topHalfWidth = HalfWidths.back();
    shape.torso.cornerRadius = 0.07f;
    shape.standY = TorsoBottom - 0.04f;
    shape.standHalfWidth = 0.4f;
    shape.neckHalfWidth = 0.1f;
    shape.headRadius = 0.19f;
    shape.headCenter = {0.f, shape.torso.topY + 0.04f + shape.headRadius};
    Look look = LookOf(type);
    shape.headwear = look.headwear;
    shape.accent = look.accent;
    if (type == ManikinType::Bear) shape.felt = {0.9f, 0.78f, 0.64f};
    return shape;
}

// Creates a child object and puts a T on it, returning the component, not the object; callers
// reach the object through GetGameObject. T must offer SetSortingOrder.
template <class T>
T* Add(GameObject* parent, const std::string& name, int order) {
    auto* o = GameObject::Create(name, parent);
    T* r = o->AddComponent<T>();
    r->SetSortingOrder(order);
    return r;
}

// The completion effects: "Play" pops the figure once, "Complete_Level" hops it in a loop.
void AddAnimator(GameObject* root, GameObject* view, GameObject* sparkles) {
    // The clips hold handles and look the objects up on each call, so a clip that runs after the
    // view is gone does nothing. Scales are computed from the fixed base and not from the current
    // scale, which keeps repeated plays from adding up.
    auto* animator = root->AddComponent<Engine::Animator>();
    Engine::Handle<GameObject> viewHandle = view;
    Engine::Handle<GameObject> sparkleHandle = sparkles;
    const Vector3 base{ManikinTemplates::ViewScale, ManikinTemplates::ViewScale, 1.f};
    animator->AddState("Idle", 0.f, true);
    animator->AddState("Play", 0.5f, false, "Idle", [viewHandle, sparkleHandle, base](float t) {
        GameObject* v = viewHandle.Get();
        if (!v) return;
        // The swell is zero at both ends and largest at t = 0.5, where the scale is 0.9 * 1.12 =
        // 1.008.
        float pulse = std::sin(Engine::Mathf::Pi * Engine::Mathf::Clamp01(t)) * 0.12f;
        v->GetTransform().SetLocalScale({base.x * (1.f + pulse), base.y * (1.f + pulse), 1.f});
        if (t <= 0.f)
            if (GameObject* s = sparkleHandle.Get())
                if (auto* fx = s->GetComponent<Engine::ParticleSystem>()) fx->Play();
    });
    animator->AddState("Complete_Level", 0.6f, true, {}, [viewHandle, base](float t) {
        GameObject* v = viewHandle.Get();
        if (!v) return;
        // At t = 0.5 the figure is 0.12 up, narrowed to 0.9 * 0.96 = 0.864 and stretched to 0.9 *
        // 1.05 = 0.945; at t = 0 and 1 it is back at rest, so the loop joins without a jump.
        float hop = std::sin(Engine::Mathf::Pi * t);
        v->GetTransform().SetLocalPosition({0.f, 0.12f * hop, 0.f});
        v->GetTransform().SetLocalScale({base.x * (1.f - 0.04f * hop), base.y * (1.f + 0.05f * hop), 1.f});
    });
    animator->AddAnyStateTransition(Manikin::TriggerPlay, "Play");
    animator->AddAnyStateTransition(Manikin::TriggerCompleteLevel, "Complete_Level");
    // Raises the manikin's completion event from the Play clip; the looping Complete_Level clip
    // has no event.
    animator->AddEvent("Play", 0.5f, Manikin::EventAnimCompleteFXFinished);
}

// Makes a one-shot effect: with a rate of zero and no looping, all its particles come from the
// single burst of 14. Colours start between the given colour and white and fade to transparent.
Engine::ParticleSystem* AddBurst(GameObject* parent, const std::string& name, Vector3 position, float radius,
                                 Color color) {
    auto* o = GameObject::Create(name, parent);
    o->GetTransform().SetLocalPosition(position);
    auto* fx = o->AddComponent<Engine::ParticleSystem>();
    fx->SetSortingOrder(OrderMark + 1);
    fx->playOnAwake = false;
    fx->looping = false;
    fx->duration = 0.4f;
    fx->rateOverTime = 0.f;
    fx->bursts = {{0.f, 14}};
    fx->startLifetime = {0.35f, 0.6f};
    fx->startSpeed = {0.6f, 1.4f};
    fx->startSize = {0.03f, 0.07f};
    fx->shapeRadius = radius;
    fx->startColor = color;
    fx->startColorMax = Color::White();
    fx->useColorOverLifetime = true;
    fx->colorOverLifetime = Engine::Gradient(Color::White(), Color::White().WithAlpha(0.f));
    fx->Stop(true);  // it woke up playing: it waits for its cue
    return fx;
}

// The root carries the collider, the view component, the rope offsets and the animator, and stays
// unscaled. Under it, View holds the 0.9 scale and Shake holds the body, layers and marks.
// Anything placed directly on the root must therefore multiply band measures by s, while anything
// under View must not.
GameObject* BuildFigure(GameObject* parent, ManikinType type, RopeType rope, ManikinViewKind kind) {
    const FigureShape shape = ShapeOf(type);
    const KnitStitch stitch = StitchOf(rope);
    const float s = ManikinTemplates::ViewScale;

    auto* root = GameObject::Create("Manikin" + std::string(ToString(type)) + "_" + std::string(ToString(rope)),
                                    parent);
    Engine::Rect bounds = shape.Bounds();
    auto* collider = root->AddComponent<Engine::BoxCollider>();
    // The shape's bounds are unscaled but the collider sits on the root, so centre and size are
    // both multiplied by s to match what is drawn.
    collider->SetCenter({0.f, (bounds.y + bounds.height * 0.5f) * s});
    collider->SetSize({bounds.width * s, bounds.height * s});

    Manikin* manikin = nullptr;
    ManikinElementsShaderV3* shaderView = nullptr;
    ManikinElements* elementsView = nullptr;
    ManikinCubes* cubesView = nullptr;
    switch (kind) {
        case ManikinViewKind::ShaderV3: manikin = shaderView = root->AddComponent<ManikinElementsShaderV3>(); break;
        case ManikinViewKind::Elements: manikin = elementsView = root->AddComponent<ManikinElements>(); break;
        case ManikinViewKind::Cubes: manikin = cubesView = root->AddComponent<ManikinCubes>(); break;
    }
    auto* ropeOffsets = root->AddComponent<ManikinCollider>();

    auto* view = GameObject::Create("View", root);
    view->GetTransform().SetLocalScale({s, s, 1.f});
    // A node of its own under View, so that movement applied to it does not collide with the
    // position and scale the animator clips write to View.
    auto* shake = GameObject::Create("Shake", view);
    manikin->SetCollider(collider);
    manikin->SetTrView(view);
    manikin->SetTrToShake(shake);

    Add<ManikinBodyRenderer>(shake, "Body", OrderBody)->SetShape(shape);

    std::vector<ManikinPartRef<IManikinBaseLayer>> baseLayers;
    std::vector<ManikinPartRef<IManikinQuestionLayerMarks>> marks;
    std::vector<Engine::Handle<ManikinQuestionLayerMarks>> marksHandles;
    std::vector<Engine::Handle<ManikinLayerV3>> shaderLayers;
    std::vector<Engine::Handle<Engine::RenderComponent>> layerMeshes;
    std::vector<Engine::Handle<Engine::RenderComponent>> elements;
    std::vector<int32_t> corners;
    std::vector<Engine::Handle<GameObject>> spots;
    std::vector<Vector3> ropeStarts;
    std::vector<Vector3> ropeEnds;

    for (int k = 0; k < ManikinTemplates::LayersCount; ++k) {
        const KnitBand band = LayerBand(k);
        const std::string index = std::to_string(k);
        const float midY = (band.bottomY + band.topY) * 0.5f;

        auto* shell = Add<KnitShellRenderer>(shake, "BaseLayer" + index, OrderShell);
        shell->SetBand(band);
        auto* baseLayer = shell->GetGameObject()->AddComponent<ManikinBaseLayer>();
        baseLayer->SetLayer(shell);
        auto* line = Add<KnitEdgeLineRenderer>(shell->GetGameObject(), "Line", OrderLine);
        line->SetBand(band);
        line->GetGameObject()->SetActive(false);
        baseLayer->SetLines({line});
        baseLayers.emplace_back(baseLayer);

        // The plain view gets neither KnotsPos nor a stitch, so the rope skin changes only its
        // object's name.
        if (kind == ManikinViewKind::Cubes) {
            auto* segment = Add<PlainSegmentRenderer>(shake, "Segment" + index, OrderThread);
            segment->SetBand(band);
            layerMeshes.emplace_back(segment);
        } else {
            auto* thread = Add<KnitLayerRenderer>(shake, "Layer" + index, OrderThread);
            thread->SetBand(band);
            thread->SetStitch(stitch);
            // The knot positions belong to the same object as the thread mesh and serve both other
            // views: the shader layer receives this component, the element view places one object
            // per position.
            auto* knots = thread->GetGameObject()->AddComponent<KnotsPos>();
            knots->knotsPos = band.MakeKnots();
            knots->mr = thread;
            layerMeshes.emplace_back(thread);
            if (shaderView) {
                auto* layer = thread->GetGameObject()->AddComponent<ManikinLayerV3>();
                layer->SetKnotsPos(knots);
                layer->SetMeshRenderer(thread);
                shaderLayers.emplace_back(layer);
            } else {
                // Separate knot elements for the element pipeline, hidden until it shows them.
                corners.push_back(static_cast<int32_t>(elements.size()));
                // Numbering runs on across layers, so element_N is entry N of the whole list.
                // Positions are local to the layer's object, which is left at its parent's origin.
                for (Vector3 p : knots->knotsPos) {
                    auto* element = Add<KnotElementRenderer>(thread->GetGameObject(),
                                                             "element_" + std::to_string(elements.size()), OrderMark);
                    element->GetGameObject()->GetTransform().SetLocalPosition(p);
                    element->SetStitch(stitch);
                    element->SetCell({band.stitchWidth, band.RowHeight()});
                    element->GetGameObject()->SetActive(false);
                    elements.emplace_back(element);
                }
            }
        }

        auto* markRoot = GameObject::Create("Marks" + index, shake);
        auto* layerMarks = markRoot->AddComponent<ManikinQuestionLayerMarks>();
        auto* mark = Add<QuestionMarkRenderer>(markRoot, "Mark", OrderMark);
        mark->GetGameObject()->GetTransform().SetLocalPosition({0.f, midY, 0.f});
        mark->SetSize(band.Height() * 0.9f);
        // Only the renderer is switched off, not the object: the burst added below is its child
        // and has to be able to play while the mark is hidden.
        mark->SetEnabled(false);
        AddBurst(mark->GetGameObject(), "Burst", {}, band.HalfWidthAt(midY) * 0.8f, Color(1.f, 1.f, 0.85f));
        layerMarks->SetGoMarks({mark});
        // The same component goes into two lists: the base manikin gets it by interface, the
        // shader view by concrete type.
        marks.emplace_back(layerMarks);
        marksHandles.emplace_back(layerMarks);

        // Spot k: where the per-layer unlock button stands once k + 1 slots are open, on the
        // next locked slot.
        const KnitBand next = LayerBand(std::min(k + 1, ManikinTemplates::LayersCount - 1));
        // The cap at the top layer makes the last two spots coincide and keeps LayerBand from
        // reading past the end of HalfWidths.
        auto* spot = GameObject::Create("WidgetSpot" + index, root);
        spot->GetTransform().SetLocalPosition({0.f, (next.bottomY + next.topY) * 0.5f * s, 0.f});
        spots.emplace_back(spot);
        // Each rope starts at the top edge of its layer and ends 0.55 to the right and 0.35 lower,
        // in root space. For layer 0 that is from y = -0.3672 to -0.7172.
        ropeStarts.push_back({0.f, band.topY * s, 0.f});
        ropeEnds.push_back({0.55f, band.topY * s - 0.35f, 0.f});
    }
    // The closing entry is the index of the last element, not the element count: with ten knots in
    // each of four layers the list is 0, 10, 20, 30, 39. It must be taken before elements is moved
    // into the view.
    if (elementsView) corners.push_back(static_cast<int32_t>(elements.size()) - 1);

    // Selection glow for the element view (the shader view outlines its layers instead).
    if (elementsView) {
        auto* outlineObject = GameObject::Create("Outline", shake);
        auto* outline = outlineObject->AddComponent<Outline>();
        auto* glow = Add<OutlineGlowRenderer>(outlineObject, "Glow", OrderGlow);
        glow->SetShape(shape);
        // Only the glow child starts inactive; the object carrying the Outline component stays on.
        glow->GetGameObject()->SetActive(false);
        outline->outline = glow->GetGameObject();
    }

    auto* sparkles = AddBurst(view, "CompleteSparkles", {0.f, 0.f, 0.f}, 0.4f, Color(1.f, 0.92f, 0.55f))
                         ->GetGameObject();
    // Comes after the sparkles because the Play clip captures them.
    AddAnimator(root, view, sparkles);

    // Line heights of the question material: a third, a half and two thirds up each layer.
    static const ManikinQuestionHeightsConfig QuestionHeights{{0.33f, 0.5f, 0.66f}};
    // Passed by address, so the config is static: one instance serves all figures and outlives
    // this call.
    manikin->SetQuestionHeightsConfig(&QuestionHeights);
    manikin->SetManikinBaseLayers(std::move(baseLayers));
    manikin->SetQuestionLayersMarks(std::move(marks));
    manikin->SetTrExtraWidgetByLayerSpots(std::move(spots));
    if (shaderView) {
        shaderView->SetManikinLayers(std::move(shaderLayers));
        shaderView->SetLayerMarks(std::move(marksHandles));
    }
    if (elementsView) {
        elementsView->SetLayerRenderers(std::move(layerMeshes));
        elementsView->SetElements(std::move(elements));
        elementsView->SetCornerIndexes(std::move(corners));
    } else if (cubesView) {
        cubesView->SetSegments(std::move(layerMeshes));
    }
    ropeOffsets->SetRopeStartOffset(std::move(ropeStarts));
    ropeOffsets->SetRopeEndOffset(std::move(ropeEnds));
    ropeOffsets->SetDefaultRopeEndOffset({0.55f, -0.3f, 0.f});
    return root;
}

// Created on first use, so it is ready even for code that runs during static initialisation. The
// transparent comparison lets Find search by string_view without building a string.
std::map<std::string, Engine::GameObject::Factory, std::less<>>& Registered() {
    static std::map<std::string, Engine::GameObject::Factory, std::less<>> registered;
    return registered;
}

}  // namespace

// Find compares against this exact text, so a change here renames all built-in templates at once.
std::string ManikinTemplates::NameOf(ManikinType manikinType, RopeType ropeType) {
    return "manikins/" + std::string(ToString(manikinType)) + "_" + std::string(ToString(ropeType));
}

// Registered names win, so registering under a built-in name replaces that template until Reset.
// Built-in names are found by composing each candidate and comparing, and yield a factory for the
// default ShaderV3 view. The loop relies on the skin values running without holes from Cap to
// Dress; None is not offered.
Engine::GameObject::Factory ManikinTemplates::Find(std::string_view name) {
    auto& registered = Registered();
    if (auto it = registered.find(name); it != registered.end()) return it->second;
    // The built-in templates: every skin with every rope.
    for (int t = static_cast<int>(ManikinType::Cap); t <= static_cast<int>(ManikinType::Dress); ++t) {
        for (int r = 0; r < RopeTypeCount; ++r) {
            auto type = static_cast<ManikinType>(t);
            auto rope = static_cast<RopeType>(r);
            if (NameOf(type, rope) == name) return Make(type, rope);
        }
    }
    return {};
}

// A second registration under the same name replaces the first.
void ManikinTemplates::Register(std::string name, Engine::GameObject::Factory factory) {
    Registered()[std::move(name)] = std::move(factory);
}

// Built once, on the first call, and kept for the life of the process. Callers share the same
// object and materials, so a change made through the pointer shows for all of them, and Reset does
// not undo it.
QuestionMaterialsConfig* ManikinTemplates::QuestionMaterials() {
    static QuestionMaterialsConfig* config = [] {
        auto make = [](const char* shader, Color color) {
            auto material = std::make_shared<Engine::Material>(shader);
            material->SetMainColor(color);
            return material;
        };
        auto* c = new QuestionMaterialsConfig();
        c->SetMaterialBaseLayer(make("Woolvane/Felt", {0.5f, 0.51f, 0.55f}));
        c->SetMaterialKnit(make("Woolvane/KnitQuestion", {0.64f, 0.65f, 0.69f}));
        c->SetMaterialNewDots(make("Woolvane/DotsQuestion", {0.64f, 0.65f, 0.69f}));
        c->SetMaterialOther(make("Woolvane/RopeQuestion", {0.64f, 0.65f, 0.69f}));
        return c;
    }();
    return config;
}

void ManikinTemplates::RegisterAddressables() {
    Engine::Addressables::SetResolver(
        [](std::string_view address, std::type_index type) -> std::function<std::shared_ptr<void>()> {
            // Requests for another asset type or an unknown name get an empty loader. The name is
            // looked up when the request arrives, so factories registered after this call are
            // found too; the loader then keeps its own copy, which later registrations do not
            // alter.
            if (type != std::type_index(typeid(Engine::GameObject::Factory))) return {};
            Engine::GameObject::Factory factory = Find(address);
            if (!factory) return {};
            return [factory] { return std::make_shared<Engine::GameObject::Factory>(factory); };
        });
}

// Factories already handed out are copies and keep working.
void ManikinTemplates::Reset() { Registered().clear(); }

// Captures the three choices by value and builds nothing until the factory is called, so the
// factory can be stored and used repeatedly, each call making a new figure.
Engine::GameObject::Factory ManikinTemplates::Make(ManikinType manikinType, RopeType ropeType, ManikinViewKind view) {
    return [manikinType, ropeType, view](GameObject* parent) { return BuildFigure(parent, manikinType, ropeType, view); };
}

GameObject* ManikinTemplates::Build(GameObject* parent, ManikinType manikinType, RopeType ropeType,
                                    ManikinViewKind view) {
    return BuildFigure(parent, manikinType, ropeType, view);
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
// Constructing this object during static initialisation is what hands Reset over; no other code
// needs to refer to it.
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::Services, "ManikinTemplates", &::Woolvane::ManikinTemplates::Reset};
}  // namespace

}  // namespace Woolvane
