#pragma once
// The component of a panel (on the panel's own object) that receives the record passed to UI::Open.
#include <memory>

#include "framework/IDataProvider.h"

namespace Woolvane {

class IDataConsumer {
public:
    virtual ~IDataConsumer() = default;
    virtual void SetData(const std::shared_ptr<IDataProvider>& data) = 0;
};

}  // namespace Woolvane
