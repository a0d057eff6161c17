/*
 * Turns compiler-mangled type names into readable ones through the C++ ABI demangler and cuts the
 * leading namespaces from them.
 */
#include "engine/TypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

namespace Engine {

std::string Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
    // A name the demangler rejects comes back as it was given.
    return status == 0 && out ? std::string(out.get()) : std::string(mangled);
}

std::string ShortTypeName(const std::type_info& info) {
    std::string full = Demangle(info.name());
    // Drop namespace qualifiers outside template brackets.
    std::string result;
    int depth = 0;
    size_t segmentStart = 0;
    for (size_t i = 0; i < full.size(); ++i) {
        char c = full[i];
        if (c == '<') ++depth;
        if (c == '>') --depth;
        // Only a "::" at depth 0 moves the start, so Engine::Box<Engine::Item> gives
        // Box<Engine::Item>.
        if (depth == 0 && c == ':' && i + 1 < full.size() && full[i + 1] == ':') {
            segmentStart = i + 2;
            ++i;
        }
    }
    result = full.substr(segmentStart);
    return result;
}

}  // namespace Engine
