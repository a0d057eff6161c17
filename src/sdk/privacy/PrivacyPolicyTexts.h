#pragma once
// The texts of the consent window. The six texts the window needs (all but
// DefaultToTcfDescription) are checked: an empty or blank one is logged as an error
// ("Invalid text! Argument: header") and kept all the same; an empty DefaultToTcfDescription takes
// TcfDescription.
#include <string>

namespace Tarvix {

class PrivacyPolicyTexts {
public:
    // The game's own English texts, used when no translated set is bound.
    static PrivacyPolicyTexts Default();

    PrivacyPolicyTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                       std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
                       std::string defaultToTcfDescription = {});

    // Takes another set's texts through the same checks.
    void FillTexts(const PrivacyPolicyTexts& other);
    void FillTexts(std::string header, std::string defaultDescription, std::string tcfDescription,
                   std::string privacyPolicyLinkText, std::string termsOfUseLinkText, std::string acceptButton,
                   std::string defaultToTcfDescription = {});

    const std::string& Header() const { return _header; }
    const std::string& DefaultDescription() const { return _defaultDescription; }
    const std::string& TcfDescription() const { return _tcfDescription; }
    const std::string& DefaultToTcfDescription() const { return _defaultToTcfDescription; }
    const std::string& PrivacyPolicyLinkText() const { return _privacyPolicyLinkText; }
    const std::string& TermsOfUseLinkText() const { return _termsOfUseLinkText; }
    const std::string& AcceptButton() const { return _acceptButton; }

private:
    std::string _header;
    std::string _defaultDescription;
    std::string _tcfDescription;
    std::string _defaultToTcfDescription;
    std::string _privacyPolicyLinkText;
    std::string _termsOfUseLinkText;
    std::string _acceptButton;
};

}  // namespace Tarvix
