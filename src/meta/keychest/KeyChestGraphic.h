#pragma once
// The key chest's own pictures, drawn within the graphic's rectangle (kept square, centred):
// a wooden chest with brass bands whose lid swings up as Opened goes from 0 to 1, a brass key,
// a gold coin, and a ball of yarn in the graphic's colour (the rope skin on offer). Presses pass
// through unless the graphic is made a raycast target.
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "engine/EnumNames.h"
#include "engine/ui/Graphic.h"

namespace Woolvane {

enum class KeyChestPicture { Chest, Key, Coin, Yarn };

class KeyChestGraphic : public Engine::Cloneable<KeyChestGraphic, Engine::Graphic> {
public:
    KeyChestPicture Picture() const { return _picture; }
    void SetPicture(KeyChestPicture picture) {
        _picture = picture;
        DrawingChanged();
    }
    float Opened() const { return _opened; }
    void SetOpened(float opened) {
        _opened = opened;
        DrawingChanged();
    }

    void Draw(Engine::Renderer& renderer) const override;
    void DumpFields(nlohmann::json& fields) const override;

private:
    KeyChestPicture _picture = KeyChestPicture::Chest;
    float _opened = 0.f;
};

// ToString gives the picture's name ("Chest"), "?" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

}  // namespace Woolvane

template <>
struct Engine::EnumNames<Woolvane::KeyChestPicture> {
    using KeyChestPicture = Woolvane::KeyChestPicture;
    static constexpr const char* unknown = "?";
    static constexpr std::pair<KeyChestPicture, const char*> rows[] = {
        {KeyChestPicture::Chest, "Chest"}, {KeyChestPicture::Key, "Key"}, {KeyChestPicture::Coin, "Coin"},
        {KeyChestPicture::Yarn, "Yarn"},
    };
};
