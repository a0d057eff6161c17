#pragma once
// What the advertising module and the analytics hubs say about one advertisement: its type (flags),
// the result of an action, and the report that comes with every ad action. Mediated reports add
// the mediation's own facts (network, format, country, revenue in USD, impression parameters).
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/EnumNames.h"

namespace Tarvix {

enum class AdType : int { None = 0, RewardedVideo = 1, Interstitial = 2, Banner = 4, InGameAds = 8 };

constexpr AdType operator|(AdType a, AdType b) { return AdType(int(a) | int(b)); }
constexpr AdType operator&(AdType a, AdType b) { return AdType(int(a) & int(b)); }
constexpr bool HasAny(AdType mask, AdType bits) { return (int(mask) & int(bits)) != 0; }
// ToString gives one flag's name: "RewardedVideo", "Interstitial", "Banner", "InGameAds", "None";
// null for a combination. AdTypeText gives a combination as its number.
std::string AdTypeText(AdType type);

enum class AdActionResultType : int { Unknown = -1, Error = 0, Success = 1, Skip = 2, NoInternet = 3, NotAvailable = 4 };

// ToString gives the result's name ("NoInternet"); "Unknown" for a number that names none.
using Engine::ToString;
using Engine::TryParse;

class IAdActionParams {
public:
    virtual ~IAdActionParams() = default;
    virtual ::Tarvix::AdType AdType() const = 0;
    virtual AdActionResultType ActionResultType() const = 0;
    virtual const std::string& ErrorCode() const = 0;
    virtual const std::string& ErrorMessage() const = 0;
    virtual const std::string& Placement() const = 0;
    virtual const std::string& CreativeId() const = 0;
    virtual const std::string& AdTypeName() const = 0;
};

class IMediationAdActionParams : public IAdActionParams {
public:
    virtual const std::string& MediationName() const = 0;
    virtual const std::string& AdFormatName() const = 0;
    virtual const std::string& AdNetworkName() const = 0;
    virtual const std::string& CountryCode() const = 0;
    virtual double Revenue() const = 0;
    // Extra parameters of an impression report, an object in the mediation's order.
    virtual const nlohmann::ordered_json& GetImpressionParameters() const = 0;
};

// The plain report the back ends fill in.
struct AdAction final : IMediationAdActionParams {
    ::Tarvix::AdType type = ::Tarvix::AdType::None;
    AdActionResultType result = AdActionResultType::Unknown;
    std::string errorCode, errorMessage, placement, creativeId, adTypeName;
    std::string mediationName, adFormatName, adNetworkName, countryCode;
    double revenue = 0.0;
    nlohmann::ordered_json impressionParameters = nlohmann::ordered_json::object();

    ::Tarvix::AdType AdType() const override { return type; }
    AdActionResultType ActionResultType() const override { return result; }
    const std::string& ErrorCode() const override { return errorCode; }
    const std::string& ErrorMessage() const override { return errorMessage; }
    const std::string& Placement() const override { return placement; }
    const std::string& CreativeId() const override { return creativeId; }
    const std::string& AdTypeName() const override { return adTypeName; }
    const std::string& MediationName() const override { return mediationName; }
    const std::string& AdFormatName() const override { return adFormatName; }
    const std::string& AdNetworkName() const override { return adNetworkName; }
    const std::string& CountryCode() const override { return countryCode; }
    double Revenue() const override { return revenue; }
    const nlohmann::ordered_json& GetImpressionParameters() const override { return impressionParameters; }
};

}  // namespace Tarvix

template <>
struct Engine::EnumNames<Tarvix::AdType> {
    using AdType = Tarvix::AdType;
    static constexpr const char* unknown = nullptr;
    static constexpr std::pair<AdType, const char*> rows[] = {
        {AdType::None, "None"}, {AdType::RewardedVideo, "RewardedVideo"}, {AdType::Interstitial, "Interstitial"},
        {AdType::Banner, "Banner"}, {AdType::InGameAds, "InGameAds"},
    };
};

template <>
struct Engine::EnumNames<Tarvix::AdActionResultType> {
    using AdActionResultType = Tarvix::AdActionResultType;
    static constexpr const char* unknown = "Unknown";
    static constexpr std::pair<AdActionResultType, const char*> rows[] = {
        {AdActionResultType::Unknown, "Unknown"}, {AdActionResultType::Error, "Error"},
        {AdActionResultType::Success, "Success"}, {AdActionResultType::Skip, "Skip"},
        {AdActionResultType::NoInternet, "NoInternet"}, {AdActionResultType::NotAvailable, "NotAvailable"},
    };
};
