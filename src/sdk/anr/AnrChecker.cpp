/*
 * Passes its calls to the NativeAnrChecker it owns, which does the watching. The kill function is
 * static, so one setting serves every checker in the process and outlives each of them.
 */
#include "sdk/anr/AnrChecker.h"
#include "engine/ProcessState.h"

#include "platform/android/NativeAnrChecker.h"

namespace Tarvix {

using Platform::Android::NativeAnrChecker;

AnrChecker::AnrChecker() : AnrChecker(CheckerSettings{}) {}

AnrChecker::AnrChecker(const CheckerSettings& settings)
    : _anrChecker(std::make_unique<NativeAnrChecker>(settings.CheckInterval, settings.CheckTimeout,
                                                     static_cast<int>(settings.LogLevel), settings.UseAutoKilling)) {}

// Destructor and moves are defaulted here because unique_ptr needs the complete NativeAnrChecker
// to delete it, and the header only declares that type.
AnrChecker::~AnrChecker() = default;
// A moved-from checker holds no watchdog, so it may only be destroyed or assigned to.
AnrChecker::AnrChecker(AnrChecker&&) noexcept = default;
AnrChecker& AnrChecker::operator=(AnrChecker&&) noexcept = default;

void AnrChecker::StartChecking() { _anrChecker->Start(); }
void AnrChecker::StopChecking() { _anrChecker->Stop(); }
bool AnrChecker::IsChecking() const { return _anrChecker->IsRunning(); }
void AnrChecker::GenerateTestAnr() { _anrChecker->GenerateTestAnr(); }

void AnrChecker::SetKill(Kill kill) { NativeAnrChecker::SetKill(std::move(kill)); }
void AnrChecker::KillProcess(const std::string& reason) { NativeAnrChecker::KillProcess(reason); }

// Tests put this back between runs (ProcessState::ResetAll).
namespace {
// The empty function restores the default, so a kill set in one run cannot end a later one.
const ::Engine::ProcessState::Join resetJoin{::Engine::ResetStage::SdkCore, "AnrChecker", [] { ::Tarvix::AnrChecker::SetKill({}); }};
}  // namespace

}  // namespace Tarvix
