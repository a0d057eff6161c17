/*
 * Plays a store's review flow in two steps, a request and a launch, each reading the script afresh
 * and returning an operation that finishes by game time. Callers poll the operation, since nothing
 * here calls them back. A successful launch also puts up a placeholder card, which shares the
 * operation and removes itself once that is done.
 */
#include "platform/review/StoreReview.h"

#include <nlohmann/json.hpp>

#include "engine/CallSink.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/RectLayout.h"
#include "platform/PlaceholderUi.h"
#include "platform/ScriptFile.h"

namespace Platform::Review {
namespace {

Engine::CallSink& Sink() {
    static Engine::CallSink sink{std::string(StoreReviewClient::Vendor)};
    return sink;
}

// An absent key, a null and a value of another kind all give an empty text, which the callers take
// as no error; only the wrong kind is logged.
std::string Text(const nlohmann::json& script, const char* key) {
    auto found = script.find(key);
    if (found == script.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    Engine::Log::Error(std::string(StoreReviewClient::ScriptFileName) + ": " + key + ": expected a text; ignored");
    return {};
}

// Zero is accepted and finishes the operation at once, while -1 or a null is logged and replaced
// by the fallback.
double Seconds(const nlohmann::json& script, const char* key, double fallback) {
    auto found = script.find(key);
    if (found == script.end()) return fallback;
    if (found->is_number() && found->get<double>() >= 0) return found->get<double>();
    Engine::Log::Error(std::string(StoreReviewClient::ScriptFileName) + ": " + key +
                       ": expected seconds of 0 or more; the default is used");
    return fallback;
}

bool Flag(const nlohmann::json& script, const char* key, bool fallback) {
    auto found = script.find(key);
    if (found == script.end()) return fallback;
    if (found->is_boolean()) return found->get<bool>();
    Engine::Log::Error(std::string(StoreReviewClient::ScriptFileName) + ": " + key +
                       ": expected true or false; the default is used");
    return fallback;
}

// The card that stands for the store's review sheet, gone when the launch is done.
class ReviewSheet : public Engine::Component {
public:
    // Shared ownership keeps the operation alive for the card even when the caller drops its own
    // pointer.
    std::shared_ptr<ReviewOperation> operation;
    void Update() override {
        if (!operation || operation->IsDone()) Engine::GameObject::Destroy(GetGameObject());
    }
};

void ShowSheet(const std::shared_ptr<ReviewOperation>& operation) {
    Engine::GameObject* canvas = PlaceholderUi::Canvas("StoreReviewSheet", 900);
    Engine::RectLayout* card = PlaceholderUi::Rect(canvas, "Card", {0, 0}, {420, 200});
    PlaceholderUi::Fill(card, PlaceholderUi::Paper, 18);
    PlaceholderUi::Label(PlaceholderUi::Stretch(card->GetGameObject(), "Text", 20, 20, 20, 20),
                         "Store review (stand-in)", 26, PlaceholderUi::Ink, true, true);
    canvas->AddComponent<ReviewSheet>()->operation = operation;
}

}  // namespace

bool ReviewOperation::IsDone() const { return Engine::Time::GameTime() >= _doneAt; }

StoreReviewClient::StoreReviewClient() { Sink().Record("CreateClient"); }

std::shared_ptr<ReviewOperation> StoreReviewClient::RequestReviewFlow() {
    const nlohmann::json script = ScriptFile::Load(ScriptFileName);
    std::string error = Text(script, "request_error");
    nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
    // The key is present only when an error is scripted; otherwise the arguments stay an empty
    // object.
    if (!error.empty()) arguments["error"] = error;
    Sink().Record("RequestReviewFlow", arguments);
    return std::make_shared<ReviewOperation>(Engine::Time::GameTime() + Seconds(script, "request_seconds", 0.1),
                                             std::move(error), true);
}

std::shared_ptr<ReviewOperation> StoreReviewClient::LaunchReviewFlow(const ReviewInfo&) {
    const nlohmann::json script = ScriptFile::Load(ScriptFileName);
    std::string error = Text(script, "launch_error");
    const bool success = Flag(script, "launch_success", true);
    // A scripted error outweighs the flag, so "launch_success" true together with an error is
    // recorded as false. This comes before the operation is made, because the error text is moved
    // into it.
    Sink().Record("LaunchReviewFlow", {{"error", error}, {"success", success && error.empty()}});
    auto operation = std::make_shared<ReviewOperation>(
        Engine::Time::GameTime() + Seconds(script, "launch_seconds", 1.0), std::move(error), success);
    // An unsuccessful launch shows no card but still takes its scripted seconds to finish.
    if (operation->IsSuccessful()) ShowSheet(operation);
    return operation;
}

}  // namespace Platform::Review
