#pragma once
// A chest's prize, ready to show and to grant: coins ("HardCurrency"), undo steps
// ("RollbacksCount"), or a rope skin of the store's rope page, which ApplyPrize unlocks
// without selecting it (the panel selects it when the player leaves).
#include <cstdint>
#include <memory>

#include "engine/ui/Sprite.h"
#include "ui/store/StorePageSettings.h"

namespace Woolvane {

class PrizeDescription {
public:
    explicit PrizeDescription(int32_t count) : _count(count) {}
    PrizeDescription(const PrizeDescription&) = default;
    PrizeDescription& operator=(const PrizeDescription&) = default;
    PrizeDescription(PrizeDescription&&) = default;
    PrizeDescription& operator=(PrizeDescription&&) = default;
    virtual ~PrizeDescription() = default;

    int32_t Count() const { return _count; }
    virtual void ApplyPrize() = 0;

private:
    int32_t _count = 0;
};

class PrizeDescriptionMoney : public PrizeDescription {
public:
    using PrizeDescription::PrizeDescription;
    void ApplyPrize() override;
};

class PrizeDescriptionRollback : public PrizeDescription {
public:
    using PrizeDescription::PrizeDescription;
    void ApplyPrize() override;
};

class PrizeDescriptionRope : public PrizeDescription {
public:
    PrizeDescriptionRope(std::shared_ptr<const StorePageSettings> ropesStoreConfig, int32_t ropeId)
        : PrizeDescription(1), _ropesStoreConfig(std::move(ropesStoreConfig)), _ropeId(ropeId) {}

    int32_t RopeId() const { return _ropeId; }
    Engine::SpritePtr IconSprite() const;
    void ApplyPrize() override;

private:
    std::shared_ptr<const StorePageSettings> _ropesStoreConfig;
    int32_t _ropeId = -1;
};

}  // namespace Woolvane
