/*
 * Keeps one index into an ordered list of pieces and moves it as loops are knitted. Fill sets it
 * from a stored count, Draw advances it when a piece is ready, and ForceFillMultiMax puts it past
 * the end. The needles, pointer position, colour and material are all derived from that index, so
 * a change to it is followed by ShowNeedles. Pieces are held by handles, and lookups allow for a
 * null one.
 */
#include "meta/metaknit/MetaSuit.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/GameObject.h"
#include "meta/metaknit/KnitNeedleRenderer.h"
#include "meta/metaknit/KnitSegmentRenderer.h"

namespace Woolvane {

void MetaSuit::SetSegments(std::vector<MetaSuitSegment*> segments) {
    _segments.clear();
    for (MetaSuitSegment* segment : segments) _segments.emplace_back(segment);
}

MetaSuitSegment* MetaSuit::SegmentAt(int index) const {
    if (index < 0 || index >= SegmentsCount()) return nullptr;
    return _segments[static_cast<size_t>(index)].Get();
}

// The count is passed on by reference and shrinks piece by piece. With pieces of 5 and 8 loops,
// Fill(7) leaves 2 after the first and -6 after the second, so index 1 becomes current.
void MetaSuit::Fill(int amount) {
    for (int i = 0; i < SegmentsCount(); ++i) {
        MetaSuitSegment* segment = SegmentAt(i);
        if (!segment) continue;
        segment->Fill(amount);
        if (amount <= 0) {
            _currentSegmentIndex = i;
            break;
        }
    }
    ShowNeedles();
}

MetaSuitSegment* MetaSuit::GetCurrentSegment() const {
    if (_segments.empty()) return nullptr;
    // Once the last piece is done the index equals the count; the clamp keeps that piece's colour,
    // material and position available.
    return SegmentAt(std::clamp(_currentSegmentIndex, 0, SegmentsCount() - 1));
}

void MetaSuit::Draw() {
    // Tested on the raw index, because GetCurrentSegment would clamp a finished suit back to its
    // last piece and knit on it again.
    if (_currentSegmentIndex >= SegmentsCount()) return;
    MetaSuitSegment* segment = GetCurrentSegment();
    if (!segment) return;
    segment->Draw();
    if (!segment->IsFilled()) return;
    ++_currentSegmentIndex;
    ShowNeedles();
    if (MetaSuitSegment* next = SegmentAt(_currentSegmentIndex); next && _eventKnitMaterialChanged.Count() > 0)
        _eventKnitMaterialChanged(next->Material());
}

void MetaSuit::SetupSpeedCurve(const Engine::AnimationCurve& curve, int ropesOnStart, int ropesPerLoop) {
    for (auto& handle : _segments)
        if (MetaSuitSegment* segment = handle.Get()) segment->SetupSpeedCurve(curve, ropesOnStart, ropesPerLoop);
}

void MetaSuit::EnableSegmentsMeshes(bool status) {
    // Stored first because ShowNeedles reads it: hidden meshes hide the current needle too.
    _meshesShown = status;
    for (auto& handle : _segments)
        if (MetaSuitSegment* segment = handle.Get())
            if (KnitSegmentRenderer* renderer = segment->MeshRenderer()) renderer->SetEnabled(status);
    ShowNeedles();
}

void MetaSuit::ForceFillMultiMax() {
    for (auto& handle : _segments)
        if (MetaSuitSegment* segment = handle.Get()) segment->ForceFillMultiMax();
    // An index past the end matches no piece, so no needle is shown and Draw returns at once.
    _currentSegmentIndex = SegmentsCount();
    ShowNeedles();
}

void MetaSuit::ShowNeedles() {
    for (int i = 0; i < SegmentsCount(); ++i) {
        MetaSuitSegment* segment = SegmentAt(i);
        KnittingDraw2D* drawing = segment ? segment->Drawing() : nullptr;
        if (!drawing) continue;
        if (auto* needle = drawing->GetGameObject()->GetComponent<KnitNeedleRenderer>())
            needle->SetEnabled(_meshesShown && i == _currentSegmentIndex);
    }
}

void MetaSuit::Start() { ShowNeedles(); }

Engine::Vector3 MetaSuit::KnitPointerPosition() const {
    MetaSuitSegment* segment = GetCurrentSegment();
    KnittingDraw2D* drawing = segment ? segment->Drawing() : nullptr;
    return drawing ? drawing->GetTransform().Position() : GetTransform().Position();
}

std::shared_ptr<Engine::Material> MetaSuit::CurrentSegmentMaterial() const {
    MetaSuitSegment* segment = GetCurrentSegment();
    return segment ? segment->Material() : nullptr;
}

Engine::Color MetaSuit::CurrentSegmentColor() const {
    MetaSuitSegment* segment = GetCurrentSegment();
    return segment ? segment->Color() : Engine::Color::White();
}

std::vector<ColorPart> MetaSuit::GetColorsForCoil(int ropes, int maxRopes) const {
    std::vector<ColorPart> parts;
    if (maxRopes <= 0) return parts;
    float x = static_cast<float>(ropes) / static_cast<float>(maxRopes);
    // The inner max is for a suit without pieces: std::clamp needs an upper bound that is not
    // below the lower one.
    for (int i = std::clamp(_currentSegmentIndex, 0, std::max(0, SegmentsCount() - 1)); i < SegmentsCount(); ++i) {
        MetaSuitSegment* segment = SegmentAt(i);
        if (!segment) continue;
        parts.push_back({segment->Color(), x});
        // With 60 of 120 ropes, 2 ropes per loop and 20 loops left, the first part gets 0.5 and
        // needs 40 ropes; the next gets about 0.17 with 20 ropes to go.
        const int need = _ropesPerLoopCount * (segment->LoopsCount() - segment->FilledAmount());
        if (need >= ropes) break;
        x = std::max(0.f, x - static_cast<float>(need) / static_cast<float>(maxRopes));
        ropes -= need;
    }
    return parts;
}

void MetaSuit::DumpFields(nlohmann::json& fields) const {
    fields["CurrentSegmentIndex"] = _currentSegmentIndex;
    fields["TotalFillAmount"] = _totalFillAmount;
    fields["RopesPerLoopCount"] = _ropesPerLoopCount;
}

}  // namespace Woolvane
