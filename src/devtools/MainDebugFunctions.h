#pragma once
// The general actions of the debug console: level load (by number, previous, next), the suit
// (reset, almost full, by number), the rewarded-advertisement switch, store locks, the consent
// reset and the deletion of every save (asked twice). Each works through the feature's own
// operations and stored values; a number field out of range changes nothing.
#include <string>

#include "devtools/DebugNumberField.h"
#include "engine/Component.h"

namespace Woolvane {

class MainDebugFunctions : public Engine::Component {
public:
    DebugNumberField inputField;          // level number, from 1
    DebugNumberField inputFieldMetaSuit;  // suit number, from 1

    void OnEnable() override;
    const std::string& SkipAdsCaption() const { return _textSkipAds; }
    void OnClickedChangedSkipAds();

    void WinLevel();
    // The first press asks for a second one; the second (within DeleteConfirmSeconds) deletes
    // every preference (the consent keys too) and the leaderboard file, then quits.
    void OnClickedDeleteSaves();
    bool IsDeleteSavesArmed() const;
    static constexpr double DeleteConfirmSeconds = 5.0;

    void LockStoreObj();
    void UnlockStoreObj();
    void LockStoreRopes();
    void UnlockStoreRopes();

    void LoadLevel();
    void LoadPrevLevel();
    void LoadNextLevel();

    void MetaResetCurrentSuit();
    void MetaAlmostFillCurrentSuit();
    void MetaSetSuit();

    void OnClickedPrivacyPolicyResetCMP();
    void OnClickedChangeToAppIconA();
    void OnClickedChangeToAppIconB();

    // The largest level number the field takes.
    static int MaxLevelNumber();

private:
    void RefreshCaption();
    // The progress the player plays next, then the running level begun again at it.
    void LoadProgress(int levelIndex);
    std::string _textSkipAds;
    double _deleteArmedAt = -1.0;
};

// Sets the coins or the ropes to the field's number (not below 0); an empty field does nothing.
class CurrencyDebug : public Engine::Component {
public:
    enum class CurrencyType { Gold = 0, Ropes = 1 };
    CurrencyType type = CurrencyType::Gold;
    DebugNumberField inputField;
    void SetCurrency();
};

// Ends the application at once through a fatal error, to check crash reports.
class ForceCrashButton : public Engine::Component {
public:
    [[noreturn]] void OnClick();
};

// Hands back what nothing uses any more.
class CleanMemoryButton : public Engine::Component {
public:
    void CleanMemory();
};

}  // namespace Woolvane
