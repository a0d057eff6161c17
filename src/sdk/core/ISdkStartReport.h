#pragma once
// Who hears that the SDK's start is done, with its observer's timings: the analytics module
// binds its user service as this, so the core reports its start without knowing analytics.
namespace Tarvix {

class InitObserver;

class ISdkStartReport {
public:
    virtual ~ISdkStartReport() = default;
    virtual void ReportSdkStarted(const InitObserver& observer) = 0;
};

}  // namespace Tarvix
