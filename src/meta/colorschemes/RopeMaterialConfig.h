#pragma once
// The rope materials of a level: Begin makes a pool of PoolSize copies of the rope material and
// one copy of the overlay material; each GetRopeMaterial takes the next pool copy (cycling) and
// colours it. End drops the copies.
//
// Content: assets/colorschemes/RopeMaterialConfig.json,
//   {"MaterialRope": {"Shader": "...", "Color": "#RRGGBB"}, "MaterialRopeOverlay": {...}}
#include <memory>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Material.h"

namespace Woolvane {

class RopeMaterialConfig {
public:
    static constexpr std::string_view AssetPath = "colorschemes/RopeMaterialConfig.json";
    static constexpr std::string_view ColorProperty = "_Color";
    static constexpr int PoolSize = 5;

    RopeMaterialConfig() = default;
    RopeMaterialConfig(std::shared_ptr<Engine::Material> materialRope,
                       std::shared_ptr<Engine::Material> materialRopeOverlay)
        : _materialRope(std::move(materialRope)), _materialRopeOverlay(std::move(materialRopeOverlay)) {}

    void Begin();
    void End();
    // Throw std::logic_error outside Begin .. End.
    std::shared_ptr<Engine::Material> GetRopeMaterial(Engine::Color color);
    std::shared_ptr<Engine::Material> GetOverlayRopeMaterial(Engine::Color color);

    bool IsBegun() const { return !_cachedMaterialRopePool.empty(); }

    static RopeMaterialConfig FromJson(const nlohmann::json& json, std::string_view file);
    // The asset; missing or broken: logged, and plain materials of the default shader.
    static RopeMaterialConfig Load(std::string_view path = AssetPath);

private:
    std::shared_ptr<Engine::Material> _materialRope;
    std::shared_ptr<Engine::Material> _materialRopeOverlay;
    std::vector<std::shared_ptr<Engine::Material>> _cachedMaterialRopePool;
    int _poolCounter = 0;
    std::shared_ptr<Engine::Material> _cachedMaterialRopeOverlay;
};

}  // namespace Woolvane
