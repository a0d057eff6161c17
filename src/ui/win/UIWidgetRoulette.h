#pragma once
// The multiplier's roulette: a row of sectors under a swinging pointer. StartRoll swings the
// pointer from 29 degrees to -29 degrees and back without end; StopRoll stops it and selects the
// first sector (in array order) whose end spot lies clockwise of the pointer; when none does,
// the selection stays.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace Woolvane {

class UIWidgetRoulette : public Engine::Component {
public:
    static constexpr float PointerAngle = 29.f;
    static constexpr float SwingDuration = 0.65f;

    struct Sector {
        Engine::Handle<Engine::Text> TextMultiplier;
        // A point at the sector's clockwise end.
        Engine::Handle<Engine::GameObject> SectorEndSpot;
    };

    // Scene values.
    void SetParts(Engine::GameObject* content, std::vector<Sector> sectors, Engine::RectLayout* pointer) {
        _content = content;
        _sectors = std::move(sectors);
        _rectTrPointer = pointer;
    }

    const std::vector<Sector>& Sectors() const { return _sectors; }
    int SelectedSectorIndex() const { return _selectedSectorIndex; }
    Engine::RectLayout* Pointer() const { return _rectTrPointer.Get(); }

    void Show(bool status);
    void StartRoll();
    void StopRoll();

    void DumpFields(nlohmann::json& fields) const override;

private:
    Engine::Handle<Engine::GameObject> _content;
    std::vector<Sector> _sectors;
    Engine::Handle<Engine::RectLayout> _rectTrPointer;
    int _selectedSectorIndex = 0;
};

}  // namespace Woolvane
