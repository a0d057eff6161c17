#pragma once
// A data record built from a list of values of any type: GetData<T>() gives the first value whose
// type is exactly T, or null.
#include <any>
#include <utility>
#include <vector>

#include "framework/IDataProvider.h"

namespace Woolvane {

class DataProvider : public IDataProvider {
public:
    DataProvider() = default;
    explicit DataProvider(std::vector<std::any> data) : _data(std::move(data)) {}

protected:
    const std::any* FindData(const std::type_info& kind) const override {
        for (const auto& value : _data)
            if (value.type() == kind) return &value;
        return nullptr;
    }

private:
    std::vector<std::any> _data;
};

}  // namespace Woolvane
