#pragma once
// The connectivity check as the application flow starts it: probe the network unless the
// remote configuration lets the game play without it, and keep the no-internet popup up while
// the probe fails. The connectivity service registers itself under this type; until it does,
// the fallback checks nothing.
#include "framework/IService.h"

namespace Woolvane {

class IInternetConnectionCheck : public virtual IService {
public:
    virtual void TryCheckInternetConnection() = 0;
};

}  // namespace Woolvane
