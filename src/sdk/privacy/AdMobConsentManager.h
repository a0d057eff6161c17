#pragma once
// The consent manager over the advertising library's consent-management platform.
//
// Initialize asks the platform for the player's consent status (under-age tag off) and waits for
// the answer; a failed update is logged and leaves the status as the platform has it (Unknown at
// first). LoadConsentForm loads a form (a second call while one loads only waits for it).
// ShowInitialConsentForm shows the first form when the status is Required and waits until it is
// closed. TryShowUpdateConsentForm (the settings' privacy button) shows the update form once at a
// time: a second tap while an attempt runs does nothing, and every attempt, shown or not, frees
// the button again when it ends.
//
// Each closed form without error counts: the stored form number "Tarvix.Cmp.FormNum" (from 1)
// goes up, and the form's CmpInfo goes to the analytics user hub once the analytics module is
// initialised (kept until then). Platform answers arrive on the main thread. Main thread only.
#include <memory>
#include <optional>
#include <string_view>

#include "platform/consent/ConsentPlatform.h"
#include "engine/Event.h"
#include "sdk/core/ModuleType.h"
#include "sdk/privacy/CmpInfo.h"
#include "sdk/privacy/IConsentManager.h"

namespace Platform::Consent {
class ConsentForm;
}

namespace Tarvix {

class IInitObserver;
class IModulesInitializer;

class AdMobConsentManager final : public IConsentManager, public std::enable_shared_from_this<AdMobConsentManager> {
public:
    static constexpr std::string_view FormNumberKey = "Tarvix.Cmp.FormNum";

    ~AdMobConsentManager() override;

    Engine::Event<>& OnConsentStatusUpdate() override { return _onConsentStatusUpdate; }
    Engine::Event<>& OnConsentFormShowed() override { return _onConsentFormShowed; }
    Engine::Event<>& OnConsentFormClosed() override { return _onConsentFormClosed; }

    std::string PluginVersion() const override;
    bool IsUserConsentRequired() const override;
    bool IsUserConsentMutable() const override;
    bool IsConsentFormAvailable() const override;
    bool IsConsentGiven() const override;

    Engine::Routine Initialize() override;
    Engine::Routine LoadConsentForm() override;
    Engine::Routine ShowInitialConsentForm() override;
    void TryShowUpdateConsentForm() override;
    void ResetConsentStatus() override;

    bool IsUpdateConsentFormShowing() const { return _isUpdateConsentFormShowing; }
    static int FormNumber();

private:
    using FormError = Platform::Consent::FormError;

    Engine::Routine UpdateStatus();
    Engine::Routine CoShowUpdateConsentForm();
    void OnInitializeConsentInfo(const std::optional<FormError>& error);
    void OnConsentFormLoaded(std::shared_ptr<Platform::Consent::ConsentForm> form, const std::optional<FormError>& error);
    void OnCloseInitialConsentForm(const std::optional<FormError>& error);
    void OnCloseUpdateConsentForm(const std::optional<FormError>& error);
    void SendFormResult();
    void OnModuleInitialized(ModuleType type);
    void Raise(Engine::Event<>& event, const char* name);

    Engine::Event<> _onConsentStatusUpdate;
    Engine::Event<> _onConsentFormShowed;
    Engine::Event<> _onConsentFormClosed;

    std::shared_ptr<Platform::Consent::ConsentForm> _consentForm;
    bool _isConsentInfoLoading = false;
    bool _isConsentFormLoading = false;
    bool _isInitialConsentFormPassed = false;
    bool _isFirstFormLoading = true;
    bool _isUpdateConsentFormShowing = false;
    std::optional<CmpInfo> _currentCmpFormInfo;
    std::optional<CmpInfo> _cachedCmpFormInfo;
    std::shared_ptr<IModulesInitializer> _modulesInitializer;
    Engine::Subscription _moduleSubscription;
    std::shared_ptr<IInitObserver> _initObserver;
};

}  // namespace Tarvix
