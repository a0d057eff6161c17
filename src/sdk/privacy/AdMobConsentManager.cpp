/*
 * Turns the consent platform's callbacks into routines a caller can await: each request sets a
 * flag, hands over a callback and suspends until that callback flips the flag. Status lives in the
 * platform and is read afresh at each question, while the loaded form, the flags and the pending
 * form result live in the manager. Initialize comes first, since it looks up the observer and the
 * module events that the later steps use. Both ways of showing a form meet in SendFormResult,
 * which delivers to analytics at once or leaves the result for OnModuleInitialized.
 */
#include "sdk/privacy/AdMobConsentManager.h"

#include <string>

#include "engine/Log.h"
#include "engine/PreferenceStore.h"
#include "platform/consent/ConsentForm.h"
#include "sdk/analytics/IAnalyticsUserService.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/IModulesInitializer.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/RoutineRunner.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"

namespace Tarvix {
namespace {

using Platform::Consent::ConsentPlatform;
using Platform::Consent::ConsentStatus;

std::string StatusText() { return ToString(ConsentPlatform::Status()); }

// The status is read when the text is built, so it shows the state after the failure.
std::string ErrorText(const Platform::Consent::FormError& error) {
    return "Code: " + std::to_string(error.ErrorCode) + " Message: " + error.Message +
           " ConsentStatus: " + StatusText();
}

}  // namespace

AdMobConsentManager::~AdMobConsentManager() = default;

std::string AdMobConsentManager::PluginVersion() const { return std::string(ConsentPlatform::Version); }

bool AdMobConsentManager::IsUserConsentRequired() const { return ConsentPlatform::Status() == ConsentStatus::Required; }

bool AdMobConsentManager::IsUserConsentMutable() const {
    ConsentStatus status = ConsentPlatform::Status();
    return status == ConsentStatus::Required || status == ConsentStatus::Obtained;
}

// Both halves are needed: the held form is what Show is called on, so a true result also means
// _consentForm is not null.
bool AdMobConsentManager::IsConsentFormAvailable() const {
    return _consentForm && ConsentPlatform::IsConsentFormAvailable();
}

bool AdMobConsentManager::IsConsentGiven() const { return ConsentPlatform::Status() == ConsentStatus::NotRequired; }

// Gives the number of the next form to count; with nothing stored that is 1.
int AdMobConsentManager::FormNumber() { return Engine::PreferenceStore::GetInt(FormNumberKey, 1); }

// Keeps a throwing subscriber from cutting off the caller. The close handlers still have flags to
// set and results to send after raising, and ShowInitialConsentForm would wait forever if its flag
// were never set.
void AdMobConsentManager::Raise(Engine::Event<>& event, const char* name) {
    try {
        event.Invoke();
    } catch (...) {
        Engine::Log::CurrentException(std::string("AdMobConsentManager.") + name);
    }
}

Engine::Routine AdMobConsentManager::Initialize() {
    ServiceLocator& container = Tarvix::ServiceLocator();
    _initObserver = container.Resolve<IInitObserver>();
    const double from = _initObserver ? _initObserver->CurrentTime() : 0.0;
    Tarvix::Logger().LogInfo("Start initializing AdMobConsentManager");
    // A repeated Initialize keeps the first subscription; if the initializer was not bound the
    // last time, it is looked up again.
    if (!_modulesInitializer) {
        _modulesInitializer = container.Resolve<IModulesInitializer>();
        if (_modulesInitializer)
            _moduleSubscription = _modulesInitializer->OnModuleInitialized().Subscribe(
                [weak = weak_from_this()](ModuleType type) {
                    if (auto self = weak.lock()) self->OnModuleInitialized(type);
                });
    }
    // Has to precede the first request: the callbacks write plain flags that the waiting routines
    // read without a lock.
    ConsentPlatform::SetRaiseEventsOnMainThread(true);
    co_await UpdateStatus();
    if (_initObserver) _initObserver->RecordUnit("admob_consent_init_time", ModuleType::PrivacyPolicy, from, false);
}

Engine::Routine AdMobConsentManager::UpdateStatus() {
    // Callers that arrive during a request start no second one and wait for the same answer.
    if (!_isConsentInfoLoading) {
        _isConsentInfoLoading = true;
        // The weak pointer lets an answer that comes after the manager is gone do nothing.
        ConsentPlatform::Update({.TagForUnderAgeOfConsent = false}, [weak = weak_from_this()](auto error) {
            if (auto self = weak.lock()) self->OnInitializeConsentInfo(error);
        });
    }
    co_await Engine::WaitWhile([this] { return _isConsentInfoLoading; });
}

void AdMobConsentManager::OnInitializeConsentInfo(const std::optional<FormError>& error) {
    // Cleared for success and failure alike, otherwise UpdateStatus would never finish.
    _isConsentInfoLoading = false;
    if (error) {
        Tarvix::Logger().LogError("AdMobConsentManager: OnInitializeConsentInfo: Failed with " +
                                  std::string("ErrorCode: ") + std::to_string(error->ErrorCode) +
                                  " and Message: " + error->Message);
    } else {
        Tarvix::Logger().LogInfo("AdMobConsentManager: OnInitializeConsentInfo: Success with Status: " + StatusText());
    }
    _isInitialConsentFormPassed = ConsentPlatform::Status() == ConsentStatus::Obtained;
}

Engine::Routine AdMobConsentManager::LoadConsentForm() {
    if (_isConsentFormLoading) {
        co_await Engine::WaitWhile([this] { return _isConsentFormLoading; });
        co_return;
    }
    // Only the first load is timed. The exchange gives true once; later loads get false and record
    // nothing.
    const bool first = std::exchange(_isFirstFormLoading, false);
    const double from = first && _initObserver ? _initObserver->CurrentTime() : 0.0;
    Tarvix::Logger().LogInfo("AdMobConsentManager: Start loading consent form");
    _isConsentFormLoading = true;
    ConsentPlatform::LoadForm([weak = weak_from_this()](auto form, auto error) {
        if (auto self = weak.lock()) self->OnConsentFormLoaded(std::move(form), error);
    });
    co_await Engine::WaitWhile([this] { return _isConsentFormLoading; });
    if (first && _initObserver)
        _initObserver->RecordUnit("admob_consent_form_load_time", ModuleType::PrivacyPolicy, from, false);
}

void AdMobConsentManager::OnConsentFormLoaded(std::shared_ptr<Platform::Consent::ConsentForm> form,
                                              const std::optional<FormError>& error) {
    _isConsentFormLoading = false;
    // A failed load leaves _consentForm as it was, so a form from an earlier load stays held.
    if (error) {
        Tarvix::Logger().LogError("AdMobConsentManager: OnConsentFormLoaded: Form failed to load: " + ErrorText(*error));
        return;
    }
    _consentForm = std::move(form);
    Tarvix::Logger().LogInfo("AdMobConsentManager: OnConsentFormLoaded: Success with ConsentStatus: " + StatusText());
}

Engine::Routine AdMobConsentManager::ShowInitialConsentForm() {
    if (ConsentPlatform::Status() != ConsentStatus::Required) co_return;
    // One load attempt at most; if there is still no form, the routine ends without showing
    // anything or raising events.
    if (!IsConsentFormAvailable()) co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) co_return;
    // Taken after the load, so the recorded time covers the form on screen and not its download.
    const double from = _initObserver ? _initObserver->CurrentTime() : 0.0;
    _currentCmpFormInfo.emplace(FormNumber());
    // Must be false before Show: a status answer of Obtained or an earlier close may have left it
    // true, and the wait below would end at once.
    _isInitialConsentFormPassed = false;
    _consentForm->Show([weak = weak_from_this()](auto error) {
        if (auto self = weak.lock()) self->OnCloseInitialConsentForm(error);
    });
    co_await Engine::WaitUntil([this] { return _isInitialConsentFormPassed; });
    if (_initObserver) _initObserver->RecordUnit("user_consent_time", ModuleType::PrivacyPolicy, from, true);
}

void AdMobConsentManager::OnCloseInitialConsentForm(const std::optional<FormError>& error) {
    Raise(_onConsentFormClosed, "OnConsentFormClosed");
    _isInitialConsentFormPassed = true;
    Raise(_onConsentStatusUpdate, "OnConsentStatusUpdate");
    // A form closed with an error still raises both events, but sends no result and uses up no
    // form number.
    if (error) {
        Tarvix::Logger().LogError("AdMobConsentManager: OnCloseInitialConsentForm: " + ErrorText(*error));
        return;
    }
    Tarvix::Logger().LogInfo("AdMobConsentManager: OnCloseInitialConsentForm: ConsentStatus: " + StatusText());
    SendFormResult();
}

void AdMobConsentManager::TryShowUpdateConsentForm() {
    if (std::shared_ptr<IRoutineRunner> runner = Tarvix::ServiceLocator().Resolve<IRoutineRunner>()) {
        runner->Run(CoShowUpdateConsentForm());
    } else {
        Tarvix::Logger().LogError("AdMobConsentManager: no routine runner; the update form cannot be shown");
    }
}

Engine::Routine AdMobConsentManager::CoShowUpdateConsentForm() {
    // Returns before the guard below exists, so a rejected tap cannot clear the flag of the
    // running attempt.
    if (_isUpdateConsentFormShowing) co_return;
    _isUpdateConsentFormShowing = true;
    // However this attempt ends (no form, a failed load, the form closed, the routine stopped),
    // the button works again afterwards.
    struct FreeTheButton {
        AdMobConsentManager* manager;
        ~FreeTheButton() { manager->_isUpdateConsentFormShowing = false; }
    } freeTheButton{this};

    // Asks again when there is no status yet, for example after a failed update at start. If it is
    // still Unknown, or NotRequired, the attempt ends below.
    if (ConsentPlatform::Status() == ConsentStatus::Unknown) co_await UpdateStatus();
    ConsentStatus status = ConsentPlatform::Status();
    if (status != ConsentStatus::Obtained && status != ConsentStatus::Required) co_return;
    // Loads even when a form is already held, unlike the initial form, which uses the held one.
    co_await LoadConsentForm();
    if (!IsConsentFormAvailable()) co_return;

    Raise(_onConsentFormShowed, "OnConsentFormShowed");
    // Read once so that the show event and the later result carry the same number.
    const int formNumber = FormNumber();
    if (auto users = Tarvix::ServiceLocator().Resolve<IAnalyticsUserService>()) users->SendTryShowUpdateCmp(formNumber);
    _currentCmpFormInfo.emplace(formNumber);
    _consentForm->Show([weak = weak_from_this()](auto error) {
        if (auto self = weak.lock()) self->OnCloseUpdateConsentForm(error);
    });
    // Keeps the routine, and with it the guard, alive while the form is open; without this wait
    // the flag would drop as soon as Show returned.
    co_await Engine::WaitWhile([this] { return _isUpdateConsentFormShowing; });
}

void AdMobConsentManager::OnCloseUpdateConsentForm(const std::optional<FormError>& error) {
    // Cleared before the events, so subscribers already see the form as not showing.
    _isUpdateConsentFormShowing = false;
    Raise(_onConsentFormClosed, "OnConsentFormClosed");
    Raise(_onConsentStatusUpdate, "OnConsentStatusUpdate");
    if (error) {
        Tarvix::Logger().LogError("AdMobConsentManager: OnCloseUpdateConsentForm: " + ErrorText(*error));
        return;
    }
    Tarvix::Logger().LogInfo("AdMobConsentManager: OnCloseUpdateConsentForm: ConsentStatus: " + StatusText());
    SendFormResult();
}

void AdMobConsentManager::SendFormResult() {
    if (!_currentCmpFormInfo) return;
    CmpInfo info = *_currentCmpFormInfo;
    info.Update();
    // The info took its number before this step: the first form reports 1 and leaves 2 stored for
    // the next.
    Engine::PreferenceStore::SetInt(FormNumberKey, FormNumber() + 1);
    Engine::PreferenceStore::Save();
    if (_modulesInitializer && _modulesInitializer->IsModuleInitialized(ModuleType::Analytics)) {
        if (auto users = Tarvix::ServiceLocator().Resolve<IAnalyticsUserService>()) users->SendCmpClosed(info);
    } else {
        _cachedCmpFormInfo = info;
    }
}

void AdMobConsentManager::OnModuleInitialized(ModuleType type) {
    if (type != ModuleType::Analytics) return;
    // Analytics is the only module of interest, so later notifications are no longer needed.
    _moduleSubscription.Reset();
    if (!_cachedCmpFormInfo) return;
    // The exchange empties the cache, so the kept result is sent at most once.
    CmpInfo info = *std::exchange(_cachedCmpFormInfo, std::nullopt);
    if (auto users = Tarvix::ServiceLocator().Resolve<IAnalyticsUserService>()) users->SendCmpClosed(info);
}

// Resets the platform only; the stored form number and a loaded form stay as they are.
void AdMobConsentManager::ResetConsentStatus() { ConsentPlatform::Reset(); }

}  // namespace Tarvix
