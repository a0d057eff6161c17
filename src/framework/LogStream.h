/*
 * Holds the fixed texts that callers pass to LogUtility as the stream, which puts them in front of
 * the message: Store with the message "x" is reported as "Store: x". LogUtility takes any
 * string_view, so nothing ties a report to this list.
 */
#pragma once
// The names of the error-report streams, one per feature.
#include <string_view>

namespace Woolvane {

class LogStream {
public:
    // The text, not the constant's name, is what appears in a report, so editing it changes the
    // prefix of later reports. The views point at string literals, which live for the whole run,
    // so they may be kept without copying.
    static constexpr std::string_view VideoAds = "Video Ads";
    static constexpr std::string_view Common = "Common";
    static constexpr std::string_view ManikinPrefabs = "Manikin Prefabs";
    static constexpr std::string_view FirebaseConfig = "Firebase Config";
    static constexpr std::string_view CheckInternetConnection = "Check Internet Connection";
    static constexpr std::string_view ColorScheme = "Color Scheme";
    static constexpr std::string_view Notifications = "Notifications";
    static constexpr std::string_view Store = "Store";
    static constexpr std::string_view ExtraManikin = "Extra Manikin";
    static constexpr std::string_view BannerAds = "Banner Ads";
    static constexpr std::string_view KeyChest = "Key Chest";
    static constexpr std::string_view Leaderboard = "Leaderboard";
    static constexpr std::string_view LevelGrid = "Level Grid";
    static constexpr std::string_view MetaKnit = "Meta Knit";
    static constexpr std::string_view NewChallenges = "New Challenges";
    static constexpr std::string_view Odeeo = "Odeeo";
    static constexpr std::string_view QuestionLayers = "Question Layers";
    static constexpr std::string_view RateUs = "Rate Us";
    static constexpr std::string_view SkipLevel = "Skip Level";
    static constexpr std::string_view Sound = "Sound";
    static constexpr std::string_view LoadingPopup = "Loading Popup";
    static constexpr std::string_view Vibrations = "Vibrations";
};

}  // namespace Woolvane
