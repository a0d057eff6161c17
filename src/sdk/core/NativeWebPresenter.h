#pragma once
// Opens a page outside the game, in the system's browser, through the engine's safe opener
// (http and https only). A component on the SDK's object.
#include "engine/Component.h"
#include "sdk/core/IWebPresenter.h"

namespace Tarvix {

class NativeWebPresenter final : public Engine::Component, public IWebPresenter {
public:
    void Show(const std::string& url) override;
};

}  // namespace Tarvix
