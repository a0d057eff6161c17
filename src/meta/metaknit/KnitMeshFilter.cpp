/*
 * Builds a flat mesh whose vertices are the outline's points in the same order at z 0, so a
 * triangle's indexes fit both lists.
 */
#include "meta/metaknit/KnitMeshFilter.h"

#include <nlohmann/json.hpp>

namespace Woolvane {

KnitMesh KnitMesh::FromConvexOutline(std::vector<Engine::Vector2> outline) {
    KnitMesh mesh;
    for (Engine::Vector2 p : outline) mesh.vertices.push_back({p.x, p.y, 0.f});
    // Five points give (0,1,2), (0,2,3) and (0,3,4); fewer than three give no triangle.
    for (int i = 1; i + 1 < static_cast<int>(outline.size()); ++i) {
        mesh.triangles.push_back(0);
        mesh.triangles.push_back(i);
        mesh.triangles.push_back(i + 1);
    }
    mesh.outline = std::move(outline);
    return mesh;
}

void KnitMeshFilter::DumpFields(nlohmann::json& fields) const {
    fields["Vertices"] = _mesh.vertices.size();
    fields["Triangles"] = _mesh.triangles.size() / 3;
}

}  // namespace Woolvane
