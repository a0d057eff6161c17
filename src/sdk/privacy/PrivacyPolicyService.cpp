/*
 * Stores the player's acceptances as preference flags and holds up the SDK's start until the
 * needed ones are set. InitializeGDPR prepares the consent manager, then ShowGdpr opens the window
 * and polls the flags; the window's controller sets them through the Accept methods, so the
 * preferences are the only link between the two.
 */
#include "sdk/privacy/PrivacyPolicyService.h"

#include "engine/GameObject.h"
#include "engine/PreferenceStore.h"
#include "sdk/core/ILogger.h"
#include "sdk/core/IWebPresenter.h"
#include "sdk/core/InitObserver.h"
#include "sdk/core/RoutineRunner.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/Settings.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/privacy/PrivacyPolicyConstants.h"

namespace Tarvix {
namespace {

// Saves at once, so an acceptance does not depend on some later save.
void SetFlag(std::string_view key) {
    Engine::PreferenceStore::SetInt(key, 1);
    Engine::PreferenceStore::Save();
}

}  // namespace

std::string PrivacyPolicyService::PrivacyPolicyLink() const {
    return Settings::Instance().PrivacyPolicy().AndroidPrivacyPolicyLink();
}

std::string PrivacyPolicyService::TermsOfUseLink() const { return Settings::Instance().PrivacyPolicy().AndroidTermsLink(); }

bool PrivacyPolicyService::IsGdprAccepted() const {
    return Engine::PreferenceStore::GetInt(PrivacyPolicyConstants::GdprKey, 0) != 0;
}

bool PrivacyPolicyService::IsTcfGdprAccepted() const {
    return Engine::PreferenceStore::GetInt(PrivacyPolicyConstants::TcfGdprKey, 0) != 0;
}

// A stored acceptance settles it without asking the manager. The container is the fallback for
// calls made before InitializeGDPR has kept the manager; with no manager the answer is no.
bool PrivacyPolicyService::IsTcfGdprNeeded() const {
    if (IsTcfGdprAccepted()) return false;
    std::shared_ptr<IConsentManager> manager =
        _consentManager ? _consentManager : Tarvix::ServiceLocator().Resolve<IConsentManager>();
    return manager && manager->IsUserConsentMutable();
}

void PrivacyPolicyService::AcceptPrivacyPolicy() { SetFlag(PrivacyPolicyConstants::GdprKey); }
void PrivacyPolicyService::AcceptTcfPrivacyPolicy() { SetFlag(PrivacyPolicyConstants::TcfGdprKey); }
void PrivacyPolicyService::OpenPrivacyPolicyLink() { Open(PrivacyPolicyLink()); }
void PrivacyPolicyService::OpenTermsOfUseLink() { Open(TermsOfUseLink()); }

void PrivacyPolicyService::Open(const std::string& url) const {
    if (std::shared_ptr<IWebPresenter> presenter = Tarvix::WebPresenter()) presenter->Show(url);
}

Engine::Routine PrivacyPolicyService::InitializeGDPR() {
    ServiceLocator& container = Tarvix::ServiceLocator();
    _consentManager = container.Resolve<IConsentManager>();
    _initObserver = container.Resolve<IInitObserver>();
    std::shared_ptr<IConsentManager> manager = _consentManager;
    if (!manager) {
        co_await ShowGdpr();
        co_return;
    }
    // Must finish before the consent state is read, here and in ShowGdpr.
    co_await manager->Initialize();
    if (manager->IsUserConsentMutable())
        if (std::shared_ptr<IRoutineRunner> runner = container.Resolve<IRoutineRunner>())
            runner->Run(manager->LoadConsentForm());
    co_await ShowGdpr();
    co_await manager->ShowInitialConsentForm();
}

Engine::Routine PrivacyPolicyService::ShowGdpr() {
    if (IsGdprAccepted() && !IsTcfGdprNeeded()) co_return;
    Tarvix::Logger().LogInfo("Request GDPR");
    std::shared_ptr<IInitObserver> observer = _initObserver;
    // Taken after the early return, so a start that needs no window records no time.
    const double from = observer ? observer->CurrentTime() : 0.0;

    const Engine::GameObject::Factory& factory = Settings::Instance().PrivacyPolicy().WindowTemplate();
    Engine::Handle<Engine::GameObject> window;
    if (factory) window = Engine::GameObject::Instantiate(factory, nullptr, {});
    if (!window) Tarvix::Logger().LogError("The consent window could not be created; waiting for the acceptance");
    // Waits on the stored flags, not on the window. The same condition as the early return, so a
    // window that was opened closes once it would no longer be shown.
    co_await Engine::WaitUntil([this] { return IsGdprAccepted() && !IsTcfGdprNeeded(); });
    if (Engine::GameObject* shown = window.Get()) Engine::GameObject::Destroy(shown);
    if (observer) observer->RecordUnit("user_gdpr_time", ModuleType::PrivacyPolicy, from, true);
}

}  // namespace Tarvix
