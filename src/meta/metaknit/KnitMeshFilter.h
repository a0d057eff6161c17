#pragma once
// The flat mesh of one knittable piece of a suit, in its object's local space: the outline of
// the piece (counter-clockwise) and the triangles that fill it. The knitting drawing cuts rows
// out of the triangles; the segment renderer draws the outline.
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/Changes.h"
#include "engine/Component.h"
#include "engine/Math.h"

namespace Woolvane {

struct KnitMesh {
    std::vector<Engine::Vector2> outline;
    std::vector<Engine::Vector3> vertices;
    std::vector<int> triangles;  // three vertex indexes a triangle

    // A convex outline filled by a fan of triangles from its first point.
    static KnitMesh FromConvexOutline(std::vector<Engine::Vector2> outline);
};

class KnitMeshFilter : public Engine::Component {
public:
    const KnitMesh& Mesh() const { return _mesh; }
    void SetMesh(KnitMesh mesh) {
        _mesh = std::move(mesh);
        Engine::Changes::Bump();
    }

    void DumpFields(nlohmann::json& fields) const override;

private:
    KnitMesh _mesh;
};

}  // namespace Woolvane
