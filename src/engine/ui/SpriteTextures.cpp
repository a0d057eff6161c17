/*
 * Finds textures in a two-level table, first by renderer and then by asset path, and loads one the
 * first time a renderer asks for it. Get fills the table, Release drops one renderer's part and
 * Reset drops everything, so pointers handed out by Get must not be used after either.
 */
#include "engine/ui/SpriteTextures.h"
#include "engine/ProcessState.h"

#include <map>
#include <unordered_map>

#include "engine/Assets.h"
#include "engine/Log.h"
#include "engine/Renderer.h"

namespace Engine {
namespace {

using PerRenderer = std::unordered_map<std::string, TexturePtr>;  // null: could not be loaded

std::map<const Renderer*, PerRenderer>& Cache() {
    static std::map<const Renderer*, PerRenderer> cache;
    return cache;
}

}  // namespace

const Texture* SpriteTextures::Get(Renderer& renderer, const std::string& path) {
    PerRenderer& textures = Cache()[&renderer];
    auto it = textures.find(path);
    if (it != textures.end()) return it->second.get();
    TexturePtr texture;
    if (!Assets::Exists(path)) {
        Log::Error("Sprite texture " + path + " is not among the assets; the image is drawn without it");
    } else {
        texture = renderer.LoadTexture(Assets::Root() + "/" + path);
        if (!texture) Log::Error("Sprite texture " + path + " cannot be read; the image is drawn without it");
    }
    // A failed load is stored as null too, so it is logged once and not retried until the entry is
    // dropped.
    return textures.emplace(path, std::move(texture)).first->second.get();
}

// The key is the renderer's address, so leftover entries could be found by a later renderer at
// that address.
void SpriteTextures::Release(Renderer& renderer) { Cache().erase(&renderer); }
void SpriteTextures::Reset() { Cache().clear(); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::RendererCaches, "SpriteTextures", &::Engine::SpriteTextures::Reset};
}  // namespace

}  // namespace Engine
