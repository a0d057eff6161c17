#pragma once
// Building suit templates: a suit is a list of flat convex pieces, each knitted bottom up in its
// own yarn, loops one base step high (local units). Build makes the suit's objects under the
// parent (a MetaSuit root, one object a piece with its mesh, renderer and MetaSuitSegment, and
// the needle with its drawing under it) and counts the loops the suit needs.
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Math.h"

namespace Woolvane {

namespace MetaSuitTemplates {

struct Piece {
    std::string name;
    std::vector<Engine::Vector2> outline;  // convex, counter-clockwise
    Engine::Color yarn;
};

struct Suit {
    std::string name;
    std::vector<Piece> pieces;
    float loopStep = 0.045f;
    int ropesPerLoop = 1;
};

Engine::GameObject* Build(const Suit& suit, Engine::GameObject* parent);
Engine::GameObject::Factory Factory(Suit suit);

// The suit not reached yet: its pieces' shapes only, a pale pattern with dashed edges in one
// undyed yarn, nothing knitted and no needle.
Engine::GameObject* BuildLocked(const Suit& suit, Engine::GameObject* parent);
Engine::GameObject::Factory LockedFactory(Suit suit);

// Every suit of the list, small and side by side (the collection once all is knitted); whoever
// shows it knits them whole once they are made (ForceFillMultiMax).
Engine::GameObject* BuildCollection(const std::vector<Suit>& suits, Engine::GameObject* parent);

// The game's suits in knitting order.
std::vector<Suit> GameSuits();

}  // namespace MetaSuitTemplates
}  // namespace Woolvane
