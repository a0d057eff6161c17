/*
 * Adapts the colour scheme's configuration to the interface of the interaction module by
 * forwarding each call to an object held by value.
 */
#pragma once
// The colour scheme's rope materials offered to the interaction module.
#include <memory>

#include "gameplay/modules/IRopeMaterialConfig.h"
#include "meta/colorschemes/RopeMaterialConfig.h"

namespace Woolvane {

class RopeMaterials : public IRopeMaterialConfig {
public:
    // The configuration is taken by value and moved in, so the adapter keeps its own object.
    explicit RopeMaterials(Woolvane::RopeMaterialConfig config) : _config(std::move(config)) {}

    void Begin() override { _config.Begin(); }
    void End() override { _config.End(); }
    std::shared_ptr<Engine::Material> GetRopeMaterial(Engine::Color color) override {
        return _config.GetRopeMaterial(color);
    }
    std::shared_ptr<Engine::Material> GetOverlayRopeMaterial(Engine::Color color) override {
        return _config.GetOverlayRopeMaterial(color);
    }

private:
    Woolvane::RopeMaterialConfig _config;
};

}  // namespace Woolvane
