#pragma once
// The analytics module's user hub as the SDK's other modules reach it: a closed consent form
// ("cmp_choice") and an attempt to show the update form ("cmp_update_try_show"). Bound in the
// SDK's container by the analytics module (AnalyticsUserService); while none is bound the reports
// go nowhere.
namespace Tarvix {

class CmpInfo;

class IAnalyticsUserService {
public:
    virtual ~IAnalyticsUserService() = default;
    virtual void SendCmpClosed(const CmpInfo& info) = 0;
    virtual void SendTryShowUpdateCmp(int formNumber) = 0;
};

}  // namespace Tarvix
