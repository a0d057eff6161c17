/*
 * Forwards each read straight to the Android preferences and keeps no copy, so every call asks the
 * platform for the key again.
 */
#include "sdk/core/AppUtility.h"

#include "platform/android/AndroidPreferences.h"

namespace Tarvix {

std::string AppUtility::GetCachedStringValue(std::string_view key) const {
    return Platform::Android::AndroidPreferences::GetPreferenceString(key);
}

int AppUtility::GetCachedIntValue(std::string_view key) const {
    return Platform::Android::AndroidPreferences::GetPreferenceInt(key);
}

}  // namespace Tarvix
