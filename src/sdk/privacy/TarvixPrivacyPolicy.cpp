/*
 * Relays calls from static functions to two lazily resolved services, which live with the event
 * subscriptions in one shared state. Setup arms a chain of two subscriptions: the SDK's start
 * leads to the consent manager's closed event, which is passed on to the public event. Reset takes
 * the whole chain down again.
 */
#include "sdk/privacy/TarvixPrivacyPolicy.h"
#include "engine/ProcessState.h"

#include <memory>

#include "sdk/core/ILogger.h"
#include "sdk/core/ServiceLocator.h"
#include "sdk/core/Tarvix.h"
#include "sdk/privacy/IConsentManager.h"
#include "sdk/privacy/IPrivacyPolicyService.h"

namespace Tarvix {

Engine::Event<> TarvixPrivacyPolicy::OnConsentFormClosed;

namespace {

struct FacadeState {
    std::shared_ptr<IConsentManager> consentManager;
    std::shared_ptr<IPrivacyPolicyService> privacyService;
    Engine::Subscription startedSubscription;
    Engine::Subscription closedSubscription;
};

// Built on the first call, so it does not depend on the order in which globals of different source
// files are initialised.
FacadeState& State() {
    static FacadeState state;
    return state;
}

IConsentManager* ConsentManager() {
    auto& state = State();
    // A failed lookup leaves the pointer null, so the next call asks the container again; a found
    // manager is kept alive by the shared pointer.
    if (!state.consentManager) state.consentManager = Tarvix::ServiceLocator().Resolve<IConsentManager>();
    return state.consentManager.get();
}

IPrivacyPolicyService* PrivacyService() {
    auto& state = State();
    if (!state.privacyService) state.privacyService = Tarvix::ServiceLocator().Resolve<IPrivacyPolicyService>();
    return state.privacyService.get();
}

}  // namespace

void TarvixPrivacyPolicy::Setup() {
    auto& state = State();
    state.startedSubscription = Tarvix::OnInitializationStarted.Subscribe([] {
        // One-shot: the start subscription is dropped at the first start, before the consent
        // manager is looked up.
        State().startedSubscription.Reset();
        IConsentManager* manager = ConsentManager();
        if (!manager) return;
        State().closedSubscription = manager->OnConsentFormClosed().Subscribe([] {
            Tarvix::Logger().LogInfo("CMP form closed.");
            OnConsentFormClosed.Invoke();
        });
    });
}

bool TarvixPrivacyPolicy::IsConsentFormAvailable() {
    IConsentManager* manager = ConsentManager();
    return manager && manager->IsConsentFormAvailable();
}

void TarvixPrivacyPolicy::ShowUpdateConsentForm() {
    if (IConsentManager* manager = ConsentManager()) manager->TryShowUpdateConsentForm();
}

void TarvixPrivacyPolicy::ResetConsentFormStatus() {
    if (IConsentManager* manager = ConsentManager()) manager->ResetConsentStatus();
}

void TarvixPrivacyPolicy::ShowPrivacyPolicy() {
    if (IPrivacyPolicyService* service = PrivacyService()) service->OpenPrivacyPolicyLink();
}

void TarvixPrivacyPolicy::ShowTermsOfUse() {
    if (IPrivacyPolicyService* service = PrivacyService()) service->OpenTermsOfUseLink();
}

void TarvixPrivacyPolicy::Reset() {
    auto& state = State();
    // Both subscriptions go before the state is overwritten: member-wise assignment would release
    // consentManager first, while closedSubscription was still attached to its event.
    state.closedSubscription.Reset();
    state.startedSubscription.Reset();
    state = FacadeState{};
    OnConsentFormClosed.Clear();
}

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkModules, "TarvixPrivacyPolicy", &::Tarvix::TarvixPrivacyPolicy::Reset};
}  // namespace

}  // namespace Tarvix
