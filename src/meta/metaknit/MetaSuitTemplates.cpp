/*
 * Turns suit descriptions into object trees and holds the game's own descriptions. Build makes a
 * knittable suit, BuildLocked the shapes alone, and BuildCollection places several knittable suits
 * in a row. The two factories wrap the first two for callers that create suits later. The order of
 * a suit's pieces is the order in which they are knitted and also how they overlap.
 */
#include "meta/metaknit/MetaSuitTemplates.h"

#include <cmath>
#include <memory>

#include "engine/Material.h"
#include "meta/metaknit/KnitMeshFilter.h"
#include "meta/metaknit/KnitNeedleRenderer.h"
#include "meta/metaknit/KnitSegmentRenderer.h"
#include "meta/metaknit/KnittingDraw2D.h"
#include "meta/metaknit/MetaSuit.h"
#include "meta/metaknit/MetaSuitSegment.h"

namespace Woolvane::MetaSuitTemplates {

using Engine::Color;
using Engine::GameObject;
using Engine::Vector2;

GameObject* Build(const Suit& suit, GameObject* parent) {
    GameObject* root = GameObject::Create(suit.name, parent);
    std::vector<MetaSuitSegment*> segments;
    int order = 0;
    for (const Piece& piece : suit.pieces) {
        GameObject* object = GameObject::Create(piece.name, root);
        // The mesh comes before the renderer and the drawing, which work from it.
        object->AddComponent<KnitMeshFilter>()->SetMesh(KnitMesh::FromConvexOutline(piece.outline));
        auto* renderer = object->AddComponent<KnitSegmentRenderer>();
        // A material of its own for the piece, so that setting its yarn colour does not tint the
        // others.
        auto material = std::make_shared<Engine::Material>("Woolvane/KnitSuit");
        material->SetMainColor(piece.yarn);
        renderer->SetSharedMaterial(material);
        renderer->SetRowHeight(suit.loopStep);
        // Later pieces lie over earlier ones, from 10 upwards; needles at 40 stay above them for
        // up to 30 pieces.
        renderer->SetSortingOrder(10 + order);
        GameObject* needle = GameObject::Create("Needle", object);
        auto* drawing = needle->AddComponent<KnittingDraw2D>();
        // The same step as the renderer's row height, so that a knitted loop matches a drawn row.
        drawing->SetLoopStepBase(suit.loopStep);
        needle->AddComponent<KnitNeedleRenderer>()->SetSortingOrder(40);
        // Added after the needle and its drawing, because the segment's Awake searches its
        // children for that drawing.
        segments.push_back(object->AddComponent<MetaSuitSegment>());
        ++order;
    }
    auto* metaSuit = root->AddComponent<MetaSuit>();
    metaSuit->SetSegments(segments);
    metaSuit->SetRopesPerLoopCount(suit.ropesPerLoop);
    int total = 0;
    // Needs the meshes and loop steps set above. GetTotalFillAmount looks the drawing up itself,
    // so this works even if the pieces have not woken.
    for (MetaSuitSegment* segment : segments) total += segment->GetTotalFillAmount();
    metaSuit->SetTotalFillAmount(total);
    return root;
}

GameObject::Factory Factory(Suit suit) {
    // The suit is moved into the closure, so the factory may outlive the caller's copy and can be
    // called repeatedly for separate trees.
    return [suit = std::move(suit)](GameObject* parent) { return Build(suit, parent); };
}

// Has no MetaSuit, segments or drawings, so there is nothing on it to fill or knit. Mesh, row
// height and sorting follow Build, which keeps the locked shape lined up with the real one.
GameObject* BuildLocked(const Suit& suit, GameObject* parent) {
    const Color undyed{0.74f, 0.70f, 0.78f, 1.f};
    GameObject* root = GameObject::Create(suit.name + "Locked", parent);
    int order = 0;
    for (const Piece& piece : suit.pieces) {
        GameObject* object = GameObject::Create(piece.name, root);
        object->AddComponent<KnitMeshFilter>()->SetMesh(KnitMesh::FromConvexOutline(piece.outline));
        auto* renderer = object->AddComponent<KnitSegmentRenderer>();
        auto material = std::make_shared<Engine::Material>("Woolvane/KnitSuit");
        material->SetMainColor(undyed);
        renderer->SetSharedMaterial(material);
        renderer->SetRowHeight(suit.loopStep);
        renderer->SetSortingOrder(10 + order++);
    }
    return root;
}

GameObject::Factory LockedFactory(Suit suit) {
    return [suit = std::move(suit)](GameObject* parent) { return BuildLocked(suit, parent); };
}

GameObject* BuildCollection(const std::vector<Suit>& suits, GameObject* parent) {
    GameObject* root = GameObject::Create("Collection", parent);
    const float scale = 0.36f;
    const float spacing = 0.5f;
    // Centres the row on the parent: three suits stand at -0.5, 0 and 0.5. The empty case is
    // handled apart because size() is unsigned and subtracting 1 from zero would wrap round.
    const float first = -spacing * 0.5f * static_cast<float>(suits.empty() ? 0 : suits.size() - 1);
    for (size_t i = 0; i < suits.size(); ++i) {
        // Each suit in a holder placed first: a piece measures its rows where it is made.
        GameObject* holder = GameObject::Create(suits[i].name + "Place", root);
        const float x = first + spacing * static_cast<float>(i);
        // For three suits the middle one sits at 0.08 and the outer two at 0.02.
        holder->GetTransform().SetLocalPosition({x, 0.08f - 0.12f * std::fabs(x), 0.f});  // a gentle arc
        holder->GetTransform().SetLocalScale({scale, scale, 1.f});
        Build(suits[i], holder);
    }
    return root;
}

namespace {

// Counter-clockwise from the lower left corner, as Piece requires, as long as x0 < x1 and y0 < y1.
std::vector<Vector2> Rectangle(float x0, float y0, float x1, float y1) { return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}}; }

// Half an ellipse over the base line from -rx to rx at height y.
std::vector<Vector2> Dome(float rx, float ry, float y, int samples) {
    std::vector<Vector2> points;
    // Both ends are included, giving samples + 1 points from the right end over the top to the
    // left; the closing edge forms the flat base.
    for (int i = 0; i <= samples; ++i) {
        const float t = 3.14159265f * static_cast<float>(i) / static_cast<float>(samples);
        points.push_back({rx * std::cos(t), y + ry * std::sin(t)});
    }
    return points;
}

std::vector<Vector2> Circle(Vector2 center, float r, int samples) {
    std::vector<Vector2> points;
    // Stops before samples, since the last point would repeat the first. The quarter turn taken
    // off starts the circle at its lowest point, and 12 samples put point 6 exactly at the top.
    for (int i = 0; i < samples; ++i) {
        const float t = 6.2831853f * static_cast<float>(i) / static_cast<float>(samples) - 1.5707963f;
        points.push_back({center.x + r * std::cos(t), center.y + r * std::sin(t)});
    }
    return points;
}

}  // namespace

std::vector<Suit> GameSuits() {
    const Color berry{0.86f, 0.30f, 0.38f};
    const Color cream{0.97f, 0.89f, 0.74f};
    const Color teal{0.22f, 0.64f, 0.66f};
    const Color mustard{0.95f, 0.73f, 0.25f};
    const Color lilac{0.58f, 0.48f, 0.82f};
    const Color mint{0.52f, 0.80f, 0.62f};
    // The names are also the sprite names MetaSuitIconGraphic looks up, so renaming a suit here
    // means renaming its sprite. The two closing numbers are the loop height and the ropes per
    // loop: a Sweater loop costs 3 ropes, a Beanie loop 1. Pieces may overlap, as the Pompom,
    // listed last, covers the tip of the Crown from 0.28 to 0.35. New outlines must be convex and
    // counter-clockwise.
    return {
        {"Beanie",
         {{"Brim", Rectangle(-0.6f, -0.5f, 0.6f, -0.27f), berry},
          {"Crown", Dome(0.55f, 0.62f, -0.27f, 14), cream},
          {"Pompom", Circle({0.f, 0.44f}, 0.16f, 12), berry}},
         0.045f,
         1},
        {"Scarf",
         {{"Wrap", {{-0.6f, 0.18f}, {0.6f, 0.18f}, {0.5f, 0.5f}, {-0.5f, 0.5f}}, teal},
          {"Tail", Rectangle(0.08f, -0.62f, 0.4f, 0.18f), mustard},
          {"Fringe", Rectangle(0.08f, -0.78f, 0.4f, -0.62f), teal}},
         0.045f,
         2},
        {"Sweater",
         {{"Body", {{-0.45f, -0.6f}, {0.45f, -0.6f}, {0.45f, 0.36f}, {0.3f, 0.46f}, {-0.3f, 0.46f}, {-0.45f, 0.36f}}, lilac},
          {"SleeveLeft", {{-0.8f, -0.3f}, {-0.6f, -0.36f}, {-0.45f, 0.3f}, {-0.6f, 0.42f}}, mint},
          {"SleeveRight", {{0.6f, -0.36f}, {0.8f, -0.3f}, {0.6f, 0.42f}, {0.45f, 0.3f}}, mint},
          {"Collar", {{-0.3f, 0.44f}, {0.3f, 0.44f}, {0.22f, 0.54f}, {-0.22f, 0.54f}}, cream}},
         0.045f,
         3},
    };
}

}  // namespace Woolvane::MetaSuitTemplates
