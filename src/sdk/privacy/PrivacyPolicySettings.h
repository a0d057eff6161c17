#pragma once
// The privacy section of the SDK's settings: the links to the privacy policy and the terms of use
// (this Android build opens the Android ones) and the template of the consent window.
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "engine/GameObject.h"

namespace Tarvix {

class PrivacyPolicySettings {
public:
    // Reads the section; a missing field keeps its default, a mistyped one throws Engine::AssetError.
    static PrivacyPolicySettings FromJson(const nlohmann::json& json, std::string_view file);

    const std::string& IosPrivacyPolicyLink() const { return _iosPrivacyPolicyLink; }
    const std::string& IosTermsLink() const { return _iosTermsLink; }
    const std::string& AndroidPrivacyPolicyLink() const { return _androidPrivacyPolicyLink; }
    const std::string& AndroidTermsLink() const { return _androidTermsLink; }

    // Builds the consent window (an object holding a PrivacyPolicyController) under the given parent.
    const Engine::GameObject::Factory& WindowTemplate() const { return _windowTemplate; }
    void SetWindowTemplate(Engine::GameObject::Factory factory) { _windowTemplate = std::move(factory); }

private:
    std::string _iosPrivacyPolicyLink;
    std::string _iosTermsLink;
    std::string _androidPrivacyPolicyLink;
    std::string _androidTermsLink;
    Engine::GameObject::Factory _windowTemplate;
};

}  // namespace Tarvix
