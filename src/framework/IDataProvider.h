#pragma once
// The data record handed to a panel when it opens.
//
// GetData<T>() gives the value of kind T that the record holds, or null. The game's panel records keep the
// default (always null): their consumers test the record's concrete type instead, and ignore null
// and records of another type.
#include <any>
#include <typeinfo>

namespace Woolvane {

class IDataProvider {
public:
    virtual ~IDataProvider() = default;

    template <class T>
    const T* GetData() const {
        return std::any_cast<T>(FindData(typeid(T)));
    }

protected:
    // The value of exactly this type, or null.
    virtual const std::any* FindData(const std::type_info& /*kind*/) const { return nullptr; }
};

}  // namespace Woolvane
