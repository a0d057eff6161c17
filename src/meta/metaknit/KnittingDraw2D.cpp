/*
 * Keeps two heights apart: a is the cut shown now, h the height of the row being worked, and a
 * loop carries a up to h. Awake measures the parent's mesh, starts both heights at the bottom and
 * places the needle; Fill can then raise them together, and Draw plays one loop at a time. GetLoop
 * leaves the row in loop and Recalculate derives diff from it; MoveNeedle reads the two together,
 * so they must be renewed together. The tweens reach the component through a handle, since the
 * suit can be destroyed while a loop plays.
 */
#include "meta/metaknit/KnittingDraw2D.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "engine/Changes.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "framework/LogStream.h"
#include "framework/MessageExt.h"
#include "meta/metaknit/CurrencyRopesConfig.h"
#include "meta/metaknit/KnitMeshFilter.h"
#include "meta/metaknit/KnitSegmentRenderer.h"

namespace Woolvane {

using Engine::Vector3;

std::vector<Vector3> KnittingDraw2D::BuildRow(const std::vector<Vector3>& worldVertices, const std::vector<int>& triangles,
                                              float y) {
    std::vector<Vector3> row;
    const int count = static_cast<int>(worldVertices.size());
    for (size_t t = 0; t + 2 < triangles.size(); t += 3) {
        for (int e = 0; e < 3; ++e) {
            const int ip = triangles[t + static_cast<size_t>(e)];
            const int iq = triangles[t + static_cast<size_t>((e + 1) % 3)];
            if (ip < 0 || iq < 0 || ip >= count || iq >= count) continue;
            const Vector3 p = worldVertices[static_cast<size_t>(ip)];
            const Vector3 q = worldVertices[static_cast<size_t>(iq)];
            // A crossing needs one end at or above y and the other below, so level edges are
            // skipped and p.y - q.y is never 0 here. With q.y = 0, p.y = 2 and y = 0.5, t01 is
            // 0.25 and the point lies a quarter of the way from q to p.
            if ((p.y >= y) == (q.y >= y)) continue;
            const float t01 = std::clamp((y - q.y) / (p.y - q.y), 0.f, 1.f);
            const Vector3 point = q + (p - q) * t01;
            // An inner edge belongs to two triangles and gives its crossing twice; without the
            // merge the row would hold spans of no length.
            const bool near = std::any_of(row.begin(), row.end(), [&](const Vector3& other) {
                return Vector3::Distance(other, point) < PointMergeDistance;
            });
            if (!near) row.push_back(point);
        }
    }
    std::sort(row.begin(), row.end(), [](const Vector3& l, const Vector3& r) { return l.x < r.x; });
    return row;
}

// Steps of 2 and 3 between three points give {0, 2, 5, 0} and a length of 5. An empty row or a
// single point has length 0.
std::vector<float> KnittingDraw2D::Recalculate(const std::vector<Vector3>& row, float& length) {
    std::vector<float> cumulative(row.size() + 1, 0.f);
    for (size_t i = 0; i + 1 < row.size(); ++i) cumulative[i + 1] = cumulative[i] + Vector3::Distance(row[i], row[i + 1]);
    length = row.size() > 1 ? cumulative[row.size() - 1] : 0.f;
    return cumulative;
}

// Finds the span that holds the distance and interpolates inside it. diff must come from
// Recalculate on this same row, or the index could pass its end. With diff {0, 2, 5, 0}, distance
// 3 picks the second span and a fraction of 1/3. A row of fewer than two points returns false and
// leaves position untouched.
bool KnittingDraw2D::TryGetPositionFromDistance(const std::vector<Vector3>& row, const std::vector<float>& diff,
                                                float distance, Vector3& position) {
    const int points = static_cast<int>(row.size());
    const int entries = static_cast<int>(diff.size());
    int index = 0;
    for (int i = 0; i < points - 1 && i < entries - 1; ++i) {
        if (diff[static_cast<size_t>(i)] < distance && distance < diff[static_cast<size_t>(i + 1)]) index = i;
    }
    if (index >= points - 1) return false;
    const float span = diff[static_cast<size_t>(index + 1)] - diff[static_cast<size_t>(index)];
    const float fraction = span > 0.f ? std::clamp((distance - diff[static_cast<size_t>(index)]) / span, 0.f, 1.f) : 1.f;
    position = Vector3::Lerp(row[static_cast<size_t>(index)], row[static_cast<size_t>(index + 1)], fraction);
    return true;
}

KnitMeshFilter* KnittingDraw2D::MeshFilter() const {
    Engine::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject()->GetComponent<KnitMeshFilter>() : nullptr;
}

KnitSegmentRenderer* KnittingDraw2D::MeshRenderer() const {
    Engine::Transform* parent = GetTransform().Parent();
    return parent ? parent->GetGameObject()->GetComponent<KnitSegmentRenderer>() : nullptr;
}

float KnittingDraw2D::LoopStep() const { return GetTransform().LossyScale().x * _loopStepBase; }

std::vector<Vector3> KnittingDraw2D::WorldVertices() const {
    std::vector<Vector3> world;
    KnitMeshFilter* filter = MeshFilter();
    if (!filter) return world;
    const Engine::Transform& parent = filter->GetTransform();
    for (const Vector3& v : filter->Mesh().vertices) world.push_back(parent.TransformPoint(v));
    return world;
}

void KnittingDraw2D::CalculateLoopsCountAndMinMax(bool /*useSharedMesh*/) {
    std::vector<Vector3> world = WorldVertices();
    if (world.empty()) {
        min = max = 0.f;
        loopsCount = 0;
        return;
    }
    auto [lowest, highest] = std::minmax_element(world.begin(), world.end(),
                                                 [](const Vector3& l, const Vector3& r) { return l.y < r.y; });
    min = lowest->y - 0.001f;
    max = highest->y;
    const float step = LoopStep();
    // The extra loop is the one that passes the top: a mesh from 0 to 1 with a step of 0.3 gives
    // 1.001 / 0.3 = 3.3, so 4 loops, the last at 1.199.
    loopsCount = step > 0.f ? static_cast<int>((max - min) / step) + 1 : 0;
}

void KnittingDraw2D::GetLoop(float y) {
    // The test is on h, which Draw has already raised. Once it reaches the top the previous row
    // stays, so the closing loop above the mesh still has a path for the needle.
    if (h < max) {
        KnitMeshFilter* filter = MeshFilter();
        loop = filter ? BuildRow(WorldVertices(), filter->Mesh().triangles, y) : std::vector<Vector3>{};
    }
    // k counts calls, the tries in Awake included; on even counts the row is turned round.
    if (isReturnBack && k % 2 == 0) std::reverse(loop.begin(), loop.end());
    k += 1;
}

void KnittingDraw2D::SetHeight(float value) {
    if (KnitSegmentRenderer* renderer = MeshRenderer()) renderer->GetMaterial().SetFloat("_Height", value);
}

void KnittingDraw2D::MoveNeedle(float distance) {
    Vector3 position;
    if (!TryGetPositionFromDistance(loop, diff, distance, position)) return;
    // The height comes from the cut and not from the row, so the needle rises along with the
    // knitting.
    GetTransform().SetPosition({position.x, a, position.z});
}

void KnittingDraw2D::Awake() {
    CalculateLoopsCountAndMinMax(false);
    h = hOld = a = min;
    if (KnitSegmentRenderer* renderer = MeshRenderer()) {
        _sharedMaterial = renderer->SharedMaterial();
        if (_sharedMaterial) _color = _sharedMaterial->GetColor("_Color");
        renderer->GetMaterial().SetFloat("_Width", 1.f);
    }
    SetHeight(a);
    const float step = LoopStep();
    // The lowest rows may cross too little of the piece to run along, so higher ones are tried
    // until a row has two points.
    for (int i = 1; i <= FirstRowTries; ++i) {
        GetLoop(h + step * static_cast<float>(i));
        if (loop.size() > 1) break;
    }
    diff = Recalculate(loop, length);
    if (!loop.empty()) GetTransform().SetPosition({loop.front().x, a, loop.front().z});
    MessageExt::RegisterHandler<MetaKnit::MetaMessageCachedRopesCountUpdated>(this);
}

void KnittingDraw2D::OnDestroy() {
    MessageExt::UnRegisterHandler<MetaKnit::MetaMessageCachedRopesCountUpdated>(this);
    _tweenA.Kill();
    _tweenB.Kill();
}

void KnittingDraw2D::Handle(const MetaKnit::MetaMessageCachedRopesCountUpdated& message) {
    // A loop's own update arrives during Draw's dispatch, after its speed has been taken, so it
    // tells from the next loop on.
    _ropesOnStart = message.RopesCountNew;
}

void KnittingDraw2D::SetupSpeedCurve(Engine::AnimationCurve curve, int ropesOnStart, int ropesPerLoop) {
    _speedCurve = std::move(curve);
    _ropesOnStart = ropesOnStart;
    _ropesPerLoop = ropesPerLoop;
}

void KnittingDraw2D::Draw() {
    if (isPlay) return;
    isPlay = true;
    Engine::Changes::Bump();  // the piece's renderer draws the working row while a loop plays
    if (isReady) return;
    hOld = h;
    h += LoopStep();
    GetLoop(h);
    diff = Recalculate(loop, length);
    const float speed =
        _speedCurve.Evaluate(static_cast<float>(_ropesOnStart) / static_cast<float>(CurrencyRopesConfig::MaxRopesInCoil));
    if (speed > 0.f && std::isfinite(speed)) {
        // 4 ropes per loop at a speed of 8 give 0.5 s.
        loopTime = static_cast<float>(_ropesPerLoop) / speed;
    } else {
        Engine::Log::Warning(std::string(LogStream::MetaKnit) + ": the knitting speed is not above 0; a loop takes " +
                             std::to_string(DefaultLoopTime) + " s");
        loopTime = DefaultLoopTime;
    }
    Engine::Handle<KnittingDraw2D> self(this);
    MessageExt::DispatchMessage(this, MetaKnit::MetaMessageDrawLoopStarted{loopTime});
    if (!self.Get()) return;  // a handler took the suit away

    // Both tweens are linear over the same time, so the cut reaches h as the needle reaches the
    // end of the row.
    _tweenA = Engine::Tweens::To([self] { return self.Get() ? self.Get()->a : 0.f; },
                                 [self](float v) {
                                     if (KnittingDraw2D* d = self.Get()) d->a = v;
                                 },
                                 h, loopTime)
                  .SetEase(Engine::Ease::Linear)
                  .SetLink(GetGameObject());
    b = 0.f;
    // To the row's own end: a row shorter than the run would send the needle back to its start.
    const float runTo = std::max(0.f, length - 0.001f);
    _tweenB = Engine::Tweens::To([self] { return self.Get() ? self.Get()->b : 0.f; },
                                 [self](float v) {
                                     if (KnittingDraw2D* d = self.Get()) d->b = v;
                                 },
                                 runTo, loopTime)
                  .SetEase(Engine::Ease::Linear)
                  .SetLink(GetGameObject())
                  .OnUpdate([self] {
                      if (KnittingDraw2D* d = self.Get()) {
                          d->SetHeight(d->a);
                          d->MoveNeedle(d->b);
                      }
                  })
                  .OnComplete([self] {
                      KnittingDraw2D* d = self.Get();
                      if (!d) return;
                      d->isPlay = false;
                      Engine::Changes::Bump();
                      // Strictly above: a row exactly at max is followed by one more loop, in step
                      // with the extra one in loopsCount.
                      if (d->h > d->max) {
                          d->isReady = true;
                          if (KnitSegmentRenderer* renderer = d->MeshRenderer()) renderer->GetMaterial().SetFloat("_Width", 0.f);
                      }
                  });
}

void KnittingDraw2D::Fill(int amount) {
    const int loops = std::clamp(amount, 0, loopsCount);
    // Adds to the present cut, so a second call climbs further. From -0.001 with a step of 0.01,
    // five loops put the cut at 0.049.
    a += LoopStep() * static_cast<float>(loops);
    SetHeight(a);
    h = a;
}

// Moves just the shader's cut and leaves a and h as they were. The absolute value keeps the cut
// over a piece whose top is below zero: -0.3 gives 1.5.
void KnittingDraw2D::ForceFillMultiMax() { SetHeight(std::fabs(max * 5.f)); }

void KnittingDraw2D::DumpFields(nlohmann::json& fields) const {
    fields["LoopsCount"] = loopsCount;
    fields["IsReady"] = isReady;
    fields["IsPlay"] = isPlay;
    fields["Height"] = a;
    fields["RowPoints"] = loop.size();
}

}  // namespace Woolvane
