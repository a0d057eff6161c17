#pragma once
// Draw commands collected during a frame and run in order of (layer, sorting order, submission), so cameras
// and canvases can submit in any order and still stack right.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/Math.h"

namespace Engine {

class Renderer;

struct DrawKey {
    int layer = 0;
    int order = 0;  // within the layer
};

class DrawList {
public:
    using Command = std::function<void(Renderer&)>;

    void Add(DrawKey key, Command command);
    // Runs with the clip rectangle pushed (inside whatever clips already).
    void Add(DrawKey key, const Rect& clip, Command command);
    // Sorts, runs every command and empties the list. A command that throws is logged and skipped.
    void Execute(Renderer& renderer);
    void Clear();
    size_t Count() const { return _entries.size(); }

private:
    struct Entry {
        int layer;
        int order;
        std::uint32_t sequence;
        std::optional<Rect> clip;
        Command command;
    };
    std::vector<Entry> _entries;
    std::vector<std::uint32_t> _sorted;
    std::uint32_t _next = 0;
};

}  // namespace Engine
