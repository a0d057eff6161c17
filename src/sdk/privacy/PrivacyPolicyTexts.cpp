/*
 * Supplies the built-in English texts and checks whatever set is put in. The constructor and the
 * copying FillTexts both end in the seven-argument FillTexts, so the checks and the fallback for
 * the last text apply on each of these ways in.
 */
#include "sdk/privacy/PrivacyPolicyTexts.h"

#include <algorithm>
#include <cctype>

#include "sdk/core/ILogger.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

// Returns the very reference it was given, so the argument must live until the result is copied.
// An empty string counts as blank too, as all_of is true for an empty range.
const std::string& Checked(const std::string& text, const char* argument) {
    // The unsigned char parameter matters for UTF-8 texts: bytes above 127 could otherwise reach
    // isspace as negative values, which it does not accept.
    bool blank = std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
    if (blank) Tarvix::Logger().LogError(std::string("Invalid text! Argument: ") + argument);
    return text;
}

constexpr const char* Intro =
    "Please read our Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which "
    "explains what information of yours we process, how we process your information, the privacy rights "
    "available to you, and instructions on exercising such privacy rights.";
// Shared by both consent-framework descriptions, so a change here alters the third and the last
// text of the default set.
constexpr const char* Choices =
    "Tap the \u201cContinue\u201d button to select your privacy choices before you start the game. You can change "
    "your selection later in the Privacy Settings section in the game settings menu.\n\nBy tapping the "
    "\u201cContinue\u201d button and setting up your privacy choices, you confirm that you acknowledge and accept "
    "our Terms of Use and Privacy Policy.";

}  // namespace

// The arguments follow the constructor's order, where the last description comes seventh although
// its field is declared fourth. All are strings, so a swapped pair would still compile.
PrivacyPolicyTexts PrivacyPolicyTexts::Default() {
    std::string intro = Intro;
    return PrivacyPolicyTexts(
        "Thanks for choosing this game",
        intro + "\n\nBy tapping the \u201cContinue\u201d button, you confirm that you acknowledge and accept our Terms "
                "of Use and Privacy Policy.",
        intro + "\n\n" + Choices, "Privacy Policy", "Terms of Use", "Continue",
        "To be consistent with data protection laws in the EU, we are asking you to take a moment to review our "
        "Terms of Use, which sets out the terms of use of this game, and our Privacy Policy, which explains what "
        "information of yours we process, how we process your information, the privacy rights available to you, "
        "and instructions on exercising such privacy rights.\n\n" +
            std::string(Choices));
}

PrivacyPolicyTexts::PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                                       std::string acceptButton, std::string defaultToTcfDescription) {
    FillTexts(std::move(header), std::move(defaultDescription), std::move(tcfDescription),
              std::move(privacyPolicyLinkText), std::move(termsOfUseLinkText), std::move(acceptButton),
              std::move(defaultToTcfDescription));
}

void PrivacyPolicyTexts::FillTexts(const PrivacyPolicyTexts& other) {
    // The fields are copied into by-value parameters before any is assigned, so filling a set from
    // itself is harmless.
    FillTexts(other._header, other._defaultDescription, other._tcfDescription, other._privacyPolicyLinkText,
              other._termsOfUseLinkText, other._acceptButton, other._defaultToTcfDescription);
}

void PrivacyPolicyTexts::FillTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                                   std::string privacyPolicyLinkText, std::string termsOfUseLinkText,
                                   std::string acceptButton, std::string defaultToTcfDescription) {
    _header = Checked(header, "header");
    _defaultDescription = Checked(defaultDescription, "defaultDescription");
    _tcfDescription = Checked(tcfDescription, "tcfDescription");
    _privacyPolicyLinkText = Checked(privacyPolicyLinkText, "privacyPolicyLinkText");
    _termsOfUseLinkText = Checked(termsOfUseLinkText, "termsOfUseLinkText");
    _acceptButton = Checked(acceptButton, "acceptButton");
    // Has to follow the assignment of _tcfDescription, which it reads. With tcfDescription "A" and
    // an empty last text the field becomes "A"; a last text of one space is not empty and is kept,
    // unlogged.
    _defaultToTcfDescription = defaultToTcfDescription.empty() ? _tcfDescription : std::move(defaultToTcfDescription);
}

}  // namespace Tarvix
