/*
 * Looks up named properties, giving the caller's fallback for a name that is not set, and copies
 * them between materials.
 */
#include "engine/Material.h"

namespace Engine {

float Material::GetFloat(std::string_view name, float fallback) const {
    auto it = _floats.find(name);
    return it == _floats.end() ? fallback : it->second;
}

Color Material::GetColor(std::string_view name, Color fallback) const {
    auto it = _colors.find(name);
    return it == _colors.end() ? fallback : it->second;
}

Vector4 Material::GetVector(std::string_view name, Vector4 fallback) const {
    auto it = _vectors.find(name);
    return it == _vectors.end() ? fallback : it->second;
}

// The copy's own changes to these values leave the original alone; an instance of "Wood" is named
// "Wood (Instance)".
std::shared_ptr<Material> Material::Instance() const {
    auto copy = std::make_shared<Material>(*this);
    copy->_name = _name + " (Instance)";
    return copy;
}

// Replaces each set whole, so a property present only here disappears; the name stays.
void Material::CopyPropertiesFrom(const Material& other) {
    _floats = other._floats;
    _colors = other._colors;
    _vectors = other._vectors;
    _keywords = other._keywords;
    Touched();
}

}  // namespace Engine
