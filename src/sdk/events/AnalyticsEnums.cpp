/*
 * Turns enum values into the texts that analytics events carry.
 */
#include "sdk/events/AnalyticsEnums.h"

#include <cctype>

namespace Woolvane {
namespace {

std::string Lower(const char* name) {
    std::string text(name);
    // The cast to unsigned char matters because tolower is undefined for negative char values
    // other than EOF.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

std::string ToAnalyticsName(UIScreensAnalyticsActions action) { return Lower(ToString(action)); }
std::string ToAnalyticsName(StoreType type) { return Lower(ToString(type)); }

std::string ToAnalyticsName(AnalyticsObjectsUnlockSources source) { return ToString(source); }

}  // namespace Woolvane
