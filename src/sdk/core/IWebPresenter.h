#pragma once
// Shows a web page (the privacy policy, the terms of use).
#include <string>

namespace Tarvix {

class IWebPresenter {
public:
    virtual ~IWebPresenter() = default;
    virtual void Show(const std::string& url) = 0;
};

}  // namespace Tarvix
