#pragma once
// What the SDK's modules register before any scene object exists: the installers of the
// advertising module, the privacy module, the tracking-permission module, the analytics module
// with its six back ends and the web presenter, the consent manager over the consent platform (a
// singleton), and the privacy facade's set-up. The composition root calls Configure once, before
// it builds the SDK's object. Main thread only.
namespace Tarvix {

class SdkConfiguration {
public:
    static void Configure();
};

}  // namespace Tarvix
