#pragma once
// One knittable piece of a suit, on the object of its mesh; its drawing (KnittingDraw2D) sits on
// the needle object below it and is found when the piece wakes. Fill takes the piece's share of
// a running count of loops: the drawing jumps by what fits, and the count loses the piece's loops
// (it may go below zero).
#include <memory>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Object.h"
#include "meta/metaknit/KnittingDraw2D.h"

namespace Woolvane {

class KnitSegmentRenderer;

class MetaSuitSegment : public Engine::Component {
public:
    void Fill(int& amount);
    int LeftToFillAmount() const;
    int FilledAmount() const { return _filledAmount; }
    int LoopsCount() const;
    bool IsFilled() const;
    Engine::Color Color() const;
    std::shared_ptr<Engine::Material> Material() const;
    KnitSegmentRenderer* MeshRenderer() const;
    KnittingDraw2D* Drawing() const { return _knittingDraw.Get(); }
    // The loops of the piece counted from its mesh (authoring: the suit's total is their sum).
    int GetTotalFillAmount() const;

    void Draw();
    void ForceFillMultiMax();
    void SetupSpeedCurve(const Engine::AnimationCurve& curve, int ropesOnStart, int ropesPerLoop);

    void Awake() override;

private:
    Engine::Handle<KnittingDraw2D> _knittingDraw;
    int _filledAmount = 0;
};

}  // namespace Woolvane
