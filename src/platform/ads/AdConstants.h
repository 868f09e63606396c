#pragma once

#include <string>
#include <vector>

namespace gorath {

/// The keys and ids of the ad and analytics services that the provider rotation used.
class IAdConstants {
public:
    virtual ~IAdConstants() = default;
    virtual std::string AnalyticsApiKey() const = 0;
    virtual std::string AnalyticsAdSpace() const = 0;
    virtual std::string VideoNetworkAppId() const = 0;
    virtual std::string VideoNetworkZoneId() const = 0;
    virtual std::string InmobiAppIdInterstitial() const = 0;
    virtual std::string InmobiAppIdRewardedVideo() const = 0;
};

/// Answers from the build configuration.
class AdConstants : public IAdConstants {
public:
    static AdConstants& instance();
    void SetPlatformDependentConstants() {}

    std::string AnalyticsApiKey() const override;
    std::string AnalyticsAdSpace() const override;
    std::string VideoNetworkAppId() const override;
    std::string VideoNetworkZoneId() const override;
    std::string InmobiAppIdInterstitial() const override;
    std::string InmobiAppIdRewardedVideo() const override;

private:
    /// Platform constants to answer from instead; none are set, so nothing reads it.
    [[maybe_unused]] IAdConstants* _constants = nullptr;
};

/// The interstitial providers that the rotation knew.
class InterstitialProviderIDs {
public:
    static constexpr const char* INMOBI = "inmobi";
    static const std::vector<std::string> allValidProviderIDs;

    /// Those that the build's debug switches ask for.
    static const std::vector<std::string>& GetDebugProviderIDs();
};

}  // namespace gorath
