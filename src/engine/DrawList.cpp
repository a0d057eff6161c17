/*
 * Add stores each command with its key, an optional clip and a growing sequence number; Execute
 * sorts and runs them, then Clear empties the list and restarts the numbering.
 */
#include "engine/DrawList.h"

#include <algorithm>
#include <numeric>

#include "engine/Log.h"
#include "engine/Renderer.h"

namespace Engine {

void DrawList::Add(DrawKey key, Command command) {
    if (!command) return;
    _entries.push_back({key.layer, key.order, _next++, std::nullopt, std::move(command)});
}

void DrawList::Add(DrawKey key, const Rect& clip, Command command) {
    if (!command) return;
    _entries.push_back({key.layer, key.order, _next++, clip, std::move(command)});
}

void DrawList::Execute(Renderer& renderer) {
    _sorted.resize(_entries.size());
    std::iota(_sorted.begin(), _sorted.end(), 0u);
    // The sequence settles ties, because std::sort may reorder equal elements. Sorting indices
    // leaves the entries themselves in place.
    std::sort(_sorted.begin(), _sorted.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Entry& x = _entries[a];
        const Entry& y = _entries[b];
        if (x.layer != y.layer) return x.layer < y.layer;
        if (x.order != y.order) return x.order < y.order;
        return x.sequence < y.sequence;
    });
    for (std::uint32_t index : _sorted) {
        Entry& entry = _entries[index];
        // Taken before the entry's clip is pushed, so restoring it below undoes that clip and
        // whatever the command left pushed, also after a throw.
        int depth = renderer.ClipDepth();
        try {
            if (entry.clip) renderer.PushClip(*entry.clip);
            entry.command(renderer);
        } catch (...) {
            Log::CurrentException("Draw command");
        }
        renderer.RestoreClipDepth(depth);
    }
    Clear();
}

void DrawList::Clear() {
    _entries.clear();
    _next = 0;
}

}  // namespace Engine
