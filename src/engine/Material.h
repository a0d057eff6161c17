#pragma once
// Materials: a shader name, named float, colour and vector properties and keywords, which
// the 2D drawing reads. Renderers share a material until asked for their own copy.
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/Changes.h"
#include "engine/Math.h"

namespace Engine {

class Material {
public:
    explicit Material(std::string shader = "Default") : _shader(std::move(shader)) {}

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    const std::string& Shader() const { return _shader; }

    void SetFloat(std::string_view name, float value) {
        _floats[std::string(name)] = value;
        Touched();
    }
    float GetFloat(std::string_view name, float fallback = 0.f) const;
    bool HasFloat(std::string_view name) const { return _floats.count(name) > 0; }
    void SetColor(std::string_view name, Color value) {
        _colors[std::string(name)] = value;
        Touched();
    }
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;
    bool HasColor(std::string_view name) const { return _colors.count(name) > 0; }
    void SetVector(std::string_view name, Vector4 value) {
        _vectors[std::string(name)] = value;
        Touched();
    }
    Vector4 GetVector(std::string_view name, Vector4 fallback = {}) const;

    // "_Color" is the main colour.
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color c) { SetColor("_Color", c); }

    void EnableKeyword(std::string_view keyword) {
        _keywords.insert(std::string(keyword));
        Touched();
    }
    void DisableKeyword(std::string_view keyword) {
        _keywords.erase(std::string(keyword));
        Touched();
    }
    bool IsKeywordEnabled(std::string_view keyword) const { return _keywords.count(keyword) > 0; }

    // A copy with its own properties.
    std::shared_ptr<Material> Instance() const;
    void CopyPropertiesFrom(const Material& other);
    // Changes with every change of its properties (drawings that read it are drawn again after one); no other
    // material shares a version.
    std::uint64_t Version() const { return _version; }

private:
    void Touched() {
        Changes::Bump();
        _version = Changes::Count();
    }

    std::uint64_t _version = 0;
    std::string _name;
    std::string _shader;
    std::map<std::string, float, std::less<>> _floats;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, Vector4, std::less<>> _vectors;
    std::set<std::string, std::less<>> _keywords;
};

}  // namespace Engine
