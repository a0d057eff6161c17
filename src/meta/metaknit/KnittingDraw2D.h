#pragma once
// Knits one piece of a suit loop by loop. The component sits on the needle object; the piece's
// mesh (KnitMeshFilter) and renderer sit on the parent. Each loop is one row across the piece:
// Draw raises the cut height by one loop step (the object's world x scale * 0.01 unless the
// scene sets another base step), builds the row where that height crosses the mesh's triangle
// edges, and then, over the loop's time, tweens the renderer's "_Height" up to the row while the
// needle runs along it. Rows alternate in direction. The loop's time is the ropes per loop over
// the speed curve at the ropes left (their share of the full coil); the ropes left follow
// MetaMessageCachedRopesCountUpdated. A loop announces itself with MetaMessageDrawLoopStarted.
//
// Once a row above the mesh's top has played, the piece is ready and "_Width" goes to 0. Fill
// jumps the cut by whole loops without playing them. A speed curve at 0 or below gives the
// default loop time instead of a loop that never ends; a row that crosses no edge leaves the
// needle where it is.
#include <memory>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/AnimationCurve.h"
#include "engine/Component.h"
#include "engine/Material.h"
#include "engine/Math.h"
#include "engine/Tween.h"
#include "framework/IMessageHandler.h"
#include "framework/MetaKnitMessages.h"

namespace Woolvane {

class KnitMeshFilter;
class KnitSegmentRenderer;

class KnittingDraw2D : public Engine::Component,
                       public IMessageHandler<MetaKnit::MetaMessageCachedRopesCountUpdated> {
public:
    static constexpr float DefaultLoopTime = 0.5f;
    static constexpr float PointMergeDistance = 0.01f;
    static constexpr int FirstRowTries = 10;

    // ---- row geometry (world space) ----
    // The points where height y crosses the triangles' edges (a height equal to y counts as
    // above), one per place closer than 0.01 to no other, sorted by x.
    static std::vector<Engine::Vector3> BuildRow(const std::vector<Engine::Vector3>& worldVertices,
                                                 const std::vector<int>& triangles, float y);
    // Cumulative lengths: points + 1 entries, diff[0] = 0, the last entry left 0; the total length.
    static std::vector<float> Recalculate(const std::vector<Engine::Vector3>& row, float& length);
    static bool TryGetPositionFromDistance(const std::vector<Engine::Vector3>& row, const std::vector<float>& diff,
                                           float distance, Engine::Vector3& position);

    // Scene values, before the component wakes.
    void SetLoopStepBase(float step) { _loopStepBase = step; }
    void SetIsReturnBack(bool value) { isReturnBack = value; }

    void Draw();
    void Fill(int amount);
    void ForceFillMultiMax();
    void SetupSpeedCurve(Engine::AnimationCurve curve, int ropesOnStart, int ropesPerLoop);
    // min, max and the loops count from the parent's mesh (shared and instance mesh are one here).
    void CalculateLoopsCountAndMinMax(bool useSharedMesh);

    bool IsReady() const { return isReady; }
    bool IsPlaying() const { return isPlay; }
    int LoopsCount() const { return loopsCount; }
    float LoopStep() const;
    float LoopTime() const { return loopTime; }
    float Min() const { return min; }
    float Max() const { return max; }
    float CutHeight() const { return a; }
    const std::vector<Engine::Vector3>& Row() const { return loop; }
    float RowLength() const { return length; }
    const std::shared_ptr<Engine::Material>& SharedMaterial() const { return _sharedMaterial; }
    Engine::Color Color() const { return _color; }
    KnitSegmentRenderer* MeshRenderer() const;

    void Handle(const MetaKnit::MetaMessageCachedRopesCountUpdated& message) override;

    void Awake() override;
    void OnDestroy() override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    KnitMeshFilter* MeshFilter() const;
    std::vector<Engine::Vector3> WorldVertices() const;
    void GetLoop(float y);
    void SetHeight(float value);
    void MoveNeedle(float distance);

    float _loopStepBase = 0.01f;
    float min = 0.f;
    float max = 0.f;
    int loopsCount = 0;
    float h = 0.f;
    float hOld = 0.f;
    float a = 0.f;
    float b = 0.f;
    bool isReady = false;
    bool isPlay = false;
    float loopTime = DefaultLoopTime;
    int k = 0;
    bool isReturnBack = true;
    std::vector<Engine::Vector3> loop;
    std::vector<float> diff;
    float length = 0.f;
    Engine::AnimationCurve _speedCurve = Engine::AnimationCurve::Linear(0, 1, 1, 1);
    int _ropesOnStart = 0;
    int _ropesPerLoop = 1;
    std::shared_ptr<Engine::Material> _sharedMaterial;
    Engine::Color _color = Engine::Color::White();
    Engine::Tween _tweenA;
    Engine::Tween _tweenB;
};

}  // namespace Woolvane
