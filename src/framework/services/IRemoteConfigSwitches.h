#pragma once
// The game's remote-configuration switches as seen by gameplay, screens and features, which
// cannot reach the application's remote-configuration facade directly. The facade registers
// its switches under this type in the ServiceLocator while the entry point lives; each answer
// is the facade's typed getter of the same name, read at the moment it is asked.
//
// A caller that finds nothing registered treats the configuration as not available yet: false,
// 0 and the first value of each enumeration.
#include "framework/IService.h"

namespace Woolvane {

// Reading of "color_schemes".
enum class ColorSchemesType { New0 = 0, New1 = 1, New2 = 2, New12 = 3 };
// Reading of "new_mode".
enum class NewModeType { Old = 0, Question = 1, NewChallenge = 2, Together = 3 };

class IRemoteConfigSwitches : public virtual IService {
public:
    virtual bool IsForceKnitFlow() const = 0;
    virtual bool IsNewLevels() const = 0;
    virtual bool IsDailyBonusesEnabled() const = 0;
    virtual bool IsOverrideLevelWithEasyOne(int levelIndex) const = 0;
    virtual bool IsChallengesEnabled() const = 0;
    virtual bool IsAutoChangeSkinsEnabled() const = 0;
    virtual bool IsKeyChestsEnabled() const = 0;
    virtual bool IsUseLevelGridLayouts() const = 0;
    virtual int GetRateUsLevelNumber() const = 0;
    virtual bool IsRateUsUseNative() const = 0;
    virtual bool IsAcquireExtraManikinByLayers() const = 0;
    virtual bool IsPlayWithoutInternet() const = 0;
    virtual ColorSchemesType GetColorSchemesType() const = 0;
    virtual NewModeType GetNewModeType() const = 0;
};

}  // namespace Woolvane
