#pragma once
// The immediate-mode interface of the developer tools drawn over the game: one context for the
// process, fed each frame from the engine's pointer and keys, its triangles handed to the
// engine's renderer through the overlay draw list, above every canvas. A press that begins on
// one of its windows is its own: the game does not see it. The game's screens are not touched. A frame's content comes from the one builder given to Install; a frame that
// builds nothing draws nothing and leaves the scene's change counter alone.
#include <functional>

namespace Woolvane::DevTools {

class ImGuiOverlay {
public:
    // Builds the frame's windows; returns false when it drew nothing this frame.
    using Builder = std::function<bool()>;

    // Creates the context and the font texture and hooks into the frame loop (after LateUpdate)
    // and the overlay drawing. A second call replaces the builder.
    static void Install(Builder builder);
    static void Uninstall();
    static bool Installed();
};

}  // namespace Woolvane::DevTools
