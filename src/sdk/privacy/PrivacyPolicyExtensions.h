#pragma once
// Lets the game hand the consent window its translated texts: they fill the texts bound in the
// SDK's container, or are bound there when none are.
namespace Tarvix {

class PrivacyPolicyTexts;
class TarvixConfiguration;

class PrivacyPolicyExtensions {
public:
    static void SetPrivacyPolicyTexts(TarvixConfiguration& configuration, const PrivacyPolicyTexts& texts);
};

}  // namespace Tarvix
