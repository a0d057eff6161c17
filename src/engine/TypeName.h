#pragma once
// Readable type names for logs, dumps and traces ("Woolvane::Manikin" -> "Manikin").
#include <string>
#include <typeinfo>

namespace Engine {

std::string Demangle(const char* mangled);

// The unqualified name of a type, without namespaces or template arguments' namespaces.
std::string ShortTypeName(const std::type_info& info);

template <class T>
std::string TypeNameOf(const T& value) {
    return ShortTypeName(typeid(value));
}

template <class T>
std::string TypeName() {
    return ShortTypeName(typeid(T));
}

}  // namespace Engine
