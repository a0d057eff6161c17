#pragma once
// Holds the loading animation (the yarn cat) and shows or hides it for the loading widgets.
// Registered as itself while enabled.
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "framework/IService.h"

namespace Woolvane {

class LoadingCatService : public Engine::Component, public IService {
public:
    void SetContent(Engine::GameObject* content) { _content = content; }
    void ShowContent(bool status);

    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Handle<Engine::GameObject> _content;
};

}  // namespace Woolvane
