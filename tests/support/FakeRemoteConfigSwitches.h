#pragma once
// Remote-configuration switches set by the test, for code that reads them through the registry.
#include "framework/services/IRemoteConfigSwitches.h"

class FakeRemoteConfigSwitches : public Woolvane::IRemoteConfigSwitches {
public:
    bool useLayouts = true;
    bool extraManikinByLayers = false;
    Woolvane::ColorSchemesType colorSchemes = Woolvane::ColorSchemesType::New0;

    bool IsForceKnitFlow() const override { return false; }
    bool IsNewLevels() const override { return false; }
    bool IsDailyBonusesEnabled() const override { return false; }
    bool IsOverrideLevelWithEasyOne(int) const override { return false; }
    bool IsChallengesEnabled() const override { return false; }
    bool IsAutoChangeSkinsEnabled() const override { return false; }
    bool IsKeyChestsEnabled() const override { return false; }
    bool IsUseLevelGridLayouts() const override { return useLayouts; }
    int GetRateUsLevelNumber() const override { return 0; }
    bool IsRateUsUseNative() const override { return false; }
    bool IsAcquireExtraManikinByLayers() const override { return extraManikinByLayers; }
    bool IsPlayWithoutInternet() const override { return false; }
    Woolvane::ColorSchemesType GetColorSchemesType() const override { return colorSchemes; }
    Woolvane::NewModeType GetNewModeType() const override { return Woolvane::NewModeType::Old; }
};
