#pragma once
// What the two tutorials share: their routine tag, the manikins of the live list they guide, the
// switching of every manikin's pick collider, and the hand-back of input when a tutorial ends.
#include <cstdint>
#include <string_view>

#include "engine/Object.h"

namespace Woolvane {

class Manikin;

class TutorialUtility {
public:
    static constexpr std::string_view RoutineTag = "tutorial";

    // Manikin index of the level builder's live list; throws std::out_of_range when the level has
    // no such manikin (a tutorial on a level it was not made for ends before it changes anything).
    static Engine::Handle<Manikin> RequireManikin(int32_t index);
    // Every manikin of the live list.
    static void EnableAllColliders(bool status);
    // The tutorial is over: every kind of input on, and the collider of every manikin that is not
    // in a transfer (those come back when their transfer ends).
    static void RestoreInput();
};

}  // namespace Woolvane
