#pragma once
// Hides its elements while the store is open: every element off on MessageStoreOpened and on
// again on MessageStoreClosed, while the widget is enabled.
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "framework/FeatureMessages.h"
#include "framework/IMessageHandler.h"

namespace Woolvane {

class UIWidgetSwitchElementsOnStoreShow : public Engine::Component,
                                          public IMessageHandler<Modules::Store::MessageStoreOpened>,
                                          public IMessageHandler<Modules::Store::MessageStoreClosed> {
public:
    void SetElements(std::vector<Engine::GameObject*> elements);
    void ShowElements(bool status) const;

    void OnEnable() override;
    void OnDisable() override;
    void Handle(const Modules::Store::MessageStoreOpened& message) override;
    void Handle(const Modules::Store::MessageStoreClosed& message) override;

private:
    std::vector<Engine::Handle<Engine::GameObject>> _goElements;
};

}  // namespace Woolvane
