#pragma once
// A suit: its pieces in knitting order, the loops it needs in all (stored with the template) and
// the ropes one loop spends. Fill lays a stored count of loops over the pieces in order and makes
// current the first piece it does not go past (a count that ends exactly on a piece's last loop
// leaves that piece current: one more loop plays on it before the next starts). Draw knits the
// next loop of the current piece; once that piece is ready the next becomes current and, when
// someone listens, EventKnitMaterialChanged tells the next piece's material. Only the current
// piece shows its needle.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "meta/metaknit/BallOfThread.h"
#include "meta/metaknit/MetaSuitSegment.h"

namespace Woolvane {

class MetaSuit : public Engine::Component {
public:
    // Template values.
    void SetSegments(std::vector<MetaSuitSegment*> segments);
    void SetTotalFillAmount(int value) { _totalFillAmount = value; }
    void SetRopesPerLoopCount(int value) { _ropesPerLoopCount = value < 1 ? 1 : value; }

    int TotalFillAmount() const { return _totalFillAmount; }
    int RopesPerLoopCount() const { return _ropesPerLoopCount; }
    int CurrentSegmentIndex() const { return _currentSegmentIndex; }
    int SegmentsCount() const { return static_cast<int>(_segments.size()); }

    void Fill(int amount);
    MetaSuitSegment* GetCurrentSegment() const;
    void Draw();
    void SetupSpeedCurve(const Engine::AnimationCurve& curve, int ropesOnStart, int ropesPerLoop);
    void EnableSegmentsMeshes(bool status);
    void ForceFillMultiMax();

    Engine::Vector3 KnitPointerPosition() const;
    std::shared_ptr<Engine::Material> CurrentSegmentMaterial() const;
    Engine::Color CurrentSegmentColor() const;
    // The coil's colour parts: one per piece that the ropes reach, from the current one on.
    std::vector<ColorPart> GetColorsForCoil(int ropes, int maxRopes) const;

    Engine::Event<std::shared_ptr<Engine::Material>>& EventKnitMaterialChanged() { return _eventKnitMaterialChanged; }

    void Start() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    MetaSuitSegment* SegmentAt(int index) const;
    void ShowNeedles();

    std::vector<Engine::Handle<MetaSuitSegment>> _segments;
    int _totalFillAmount = 0;
    int _ropesPerLoopCount = 1;
    int _currentSegmentIndex = 0;
    bool _meshesShown = true;
    Engine::Event<std::shared_ptr<Engine::Material>> _eventKnitMaterialChanged;
};

}  // namespace Woolvane
