/*
 * Passes a suit's requests on to the drawing found below the piece, and remembers how many loops
 * the last Fill gave it. A piece without a drawing counts as having no loops and being filled, so
 * the suit can step past it.
 */
#include "meta/metaknit/MetaSuitSegment.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "meta/metaknit/KnitSegmentRenderer.h"

namespace Woolvane {

void MetaSuitSegment::Awake() { _knittingDraw = GetGameObject()->GetComponentInChildren<KnittingDraw2D>(true); }

void MetaSuitSegment::Fill(int& amount) {
    KnittingDraw2D* drawing = Drawing();
    const int loops = LoopsCount();
    // The drawing and the stored amount both need the count as it arrived, so the subtraction
    // comes last. For 5 loops, a count of 7 stores 5 and leaves 2; a count of 3 stores 3 and
    // leaves -2.
    if (drawing) drawing->Fill(amount);
    _filledAmount = std::min(loops, amount);
    amount -= loops;
}

int MetaSuitSegment::LoopsCount() const {
    KnittingDraw2D* drawing = Drawing();
    return drawing ? drawing->LoopsCount() : 0;
}

// Measured from the last Fill: Draw does not change the stored amount.
int MetaSuitSegment::LeftToFillAmount() const { return LoopsCount() - _filledAmount; }

bool MetaSuitSegment::IsFilled() const {
    KnittingDraw2D* drawing = Drawing();
    // True without a drawing, otherwise MetaSuit::Draw would stay on this piece for good.
    return !drawing || drawing->IsReady();
}

Engine::Color MetaSuitSegment::Color() const {
    KnittingDraw2D* drawing = Drawing();
    return drawing ? drawing->Color() : Engine::Color::White();
}

std::shared_ptr<Engine::Material> MetaSuitSegment::Material() const {
    KnittingDraw2D* drawing = Drawing();
    return drawing ? drawing->SharedMaterial() : nullptr;
}

KnitSegmentRenderer* MetaSuitSegment::MeshRenderer() const { return GetGameObject()->GetComponent<KnitSegmentRenderer>(); }

int MetaSuitSegment::GetTotalFillAmount() const {
    // Also on a template that never woke.
    KnittingDraw2D* drawing = Drawing() ? Drawing() : GetGameObject()->GetComponentInChildren<KnittingDraw2D>(true);
    if (!drawing) return 0;
    // Counted afresh before reading, since a template being built may not have its loops counted
    // yet.
    drawing->CalculateLoopsCountAndMinMax(true);
    return drawing->LoopsCount();
}

void MetaSuitSegment::Draw() {
    if (KnittingDraw2D* drawing = Drawing()) drawing->Draw();
}

void MetaSuitSegment::ForceFillMultiMax() {
    if (KnittingDraw2D* drawing = Drawing()) drawing->ForceFillMultiMax();
}

void MetaSuitSegment::SetupSpeedCurve(const Engine::AnimationCurve& curve, int ropesOnStart, int ropesPerLoop) {
    if (KnittingDraw2D* drawing = Drawing()) drawing->SetupSpeedCurve(curve, ropesOnStart, ropesPerLoop);
}

}  // namespace Woolvane
