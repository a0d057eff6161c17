/*
 * Registers developer scenes by name and builds one of them, an ImGui window for editing a
 * vibration pattern. The window and its VibroComposer sit on one object: Draw fetches the composer
 * each time, shows its nodes as text fields and passes edits and button presses back to it. The
 * nodes and the slider value live in the composer, so the window keeps no copy between draws.
 */
#include "devtools/TestScenes.h"

#include <cstdio>

#include <imgui.h>

#include "devtools/AddressablesTest.h"
#include "devtools/KnotRevealTest.h"
#include "devtools/MetaKnitTest.h"
#include "devtools/VibroComposer.h"
#include "devtools/console/ConsoleMessages.h"
#include "devtools/console/ImGuiOverlay.h"
#include "engine/Camera.h"
#include "engine/GameObject.h"
#include "engine/Scene.h"
#include "engine/Screen.h"

namespace Woolvane::TestScenes {
namespace {

// The composer's window: the node-count slider, a row of fields per node in use, the presets
// and the play buttons.
class ComposerWindow : public Engine::Component {
public:
    void Start() override {
        // The overlay keeps the callback, so it captures a handle and checks it at each call
        // instead of relying on a raw this. A window that is gone or disabled yields false and
        // draws nothing.
        Engine::Handle<ComposerWindow> self = this;
        DevTools::ImGuiOverlay::Install([self] {
            ComposerWindow* window = self.Get();
            return window && window->IsActiveAndEnabled() && window->Draw();
        });
    }
    void OnDestroy() override { DevTools::ImGuiOverlay::Uninstall(); }

private:
    bool Draw() {
        VibroComposer* composer = GetGameObject()->GetComponent<VibroComposer>();
        if (!composer) return false;
        const float width = static_cast<float>(Engine::Screen::Width());
        ImGui::SetNextWindowPos(ImVec2(12.f, 12.f), ImGuiCond_Always);
        // A height of 0 lets ImGui fit the window to its content; the width leaves 12 on each
        // side, so a screen of 1080 gives 1056.
        ImGui::SetNextWindowSize(ImVec2(width - 24.f, 0.f), ImGuiCond_Always);
        ImGui::Begin("Vibration composer", nullptr,
                     ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                         ImGuiWindowFlags_AlwaysAutoResize);
        int count = static_cast<int>(composer->slider);
        ImGui::SetNextItemWidth(-1.f);
        // The slider edits a local int, and the composer hears of it only when ImGui reports a
        // change. At 1 the format is plain text without a number, which gives the singular.
        if (ImGui::SliderInt("##nodes", &count, 1, static_cast<int>(composer->nodes.size()), count == 1 ? "1 node" : "%d nodes"))
            composer->OnMainSliderValueChange(static_cast<float>(count));
        ImGui::TextUnformatted("     duration (ms)          amplitude");
        for (size_t i = 0; i < composer->nodes.size(); ++i) {
            VibroNode& node = composer->nodes[i];
            // A disabled node gets no row but keeps its place in the vector, so the number shown
            // is its index plus one.
            if (!node.enabled) continue;
            // Each row uses the same ids ##d and ##a; the index on the ID stack keeps the rows
            // apart, and without it their fields would share one identity.
            ImGui::PushID(static_cast<int>(i));
            ImGui::Text("%zu", i + 1);
            ImGui::SameLine();
            Field("##d", node, node.duration.text);
            ImGui::SameLine();
            Field("##a", node, node.amplitude.text);
            ImGui::PopID();
        }
        ImGui::Separator();
        ImGui::TextUnformatted("Presets");
        struct PresetButton {
            const char* label;
            void (VibroComposer::*load)();
        };
        const PresetButton presets[] = {
            {"None", &VibroComposer::LoadPresetNone},           {"Selection", &VibroComposer::LoadPresetSelection},
            {"Success", &VibroComposer::LoadPresetSuccess},     {"Warning", &VibroComposer::LoadPresetWarning},
            {"Failure", &VibroComposer::LoadPresetFailure},     {"Light", &VibroComposer::LoadPresetLightImpact},
            {"Medium", &VibroComposer::LoadPresetMediumImpact}, {"Heavy", &VibroComposer::LoadPresetHeavyImpact},
        };
        const float spacing = ImGui::GetStyle().ItemSpacing.x;
        // Three buttons and the two gaps between them fill a row: with 316 available and a spacing
        // of 8, each is (316 - 16) / 3 = 100 wide.
        const float third = (ImGui::GetContentRegionAvail().x - 2.f * spacing) / 3.f;
        const float half = (ImGui::GetContentRegionAvail().x - spacing) / 2.f;
        for (size_t i = 0; i < std::size(presets); ++i) {
            // Indexes 0, 3 and 6 start a new row, so the eight presets stand in rows of 3, 3 and
            // 2.
            if (i % 3 != 0) ImGui::SameLine();
            if (ImGui::Button(presets[i].label, ImVec2(third, 0))) (composer->*presets[i].load)();
        }
        ImGui::Separator();
        if (composer->singleShown) {
            if (ImGui::Button("Single: duration", ImVec2(half, 0))) composer->TestSingleD();
            ImGui::SameLine();
            if (ImGui::Button("Single: + amplitude", ImVec2(half, 0))) composer->TestSingleDA();
        }
        if (ImGui::Button("Pattern: durations", ImVec2(half, 0))) composer->TestArrayD();
        ImGui::SameLine();
        if (ImGui::Button("Pattern: + amplitudes", ImVec2(half, 0))) composer->TestArrayDA();
        const std::string last = DevTools::ConsoleMessages::Last();
        if (!last.empty()) ImGui::TextColored(ImVec4(1.f, 0.8f, 0.3f, 1.f), "%s", last.c_str());
        ImGui::End();
        return true;
    }

    static void Field(const char* id, VibroNode& node, std::string& text) {
        // ImGui edits a fixed buffer, so the text is copied in and, after a change, back out.
        // snprintf cuts it to 15 characters and the terminator.
        char buffer[16];
        std::snprintf(buffer, sizeof buffer, "%s", text.c_str());
        // The third character of the id tells the fields apart: after 12 is taken off, ##d gets
        // half of the width left in the row and ##a all that then remains.
        ImGui::SetNextItemWidth((ImGui::GetContentRegionAvail().x - 12.f) / (id[2] == 'd' ? 2.f : 1.f));
        if (ImGui::InputText(id, buffer, sizeof buffer, ImGuiInputTextFlags_CharsDecimal)) {
            text = buffer;
            node.OnValueChanged(text);
        }
        // Runs once when the field is left after a change, whereas OnValueChanged above runs at
        // each change while typing.
        if (ImGui::IsItemDeactivatedAfterEdit()) node.OnEndEdit(text);
    }
};

}  // namespace

void BuildComposerScene() {
    auto* cameraObject = Engine::GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetLocalPosition({0, 0, -10});
    cameraObject->AddComponent<Engine::Camera>()->SetBackgroundColor({0.96f, 0.89f, 0.84f});
    auto* composer = Engine::GameObject::Create("VibroComposer");
    // Both components go on one object because the window finds the composer through GetComponent
    // and draws nothing without it.
    composer->AddComponent<VibroComposer>();
    composer->AddComponent<ComposerWindow>();
}

void Register() {
    Engine::SceneManager::Register("composer", [] { BuildComposerScene(); });
    Engine::SceneManager::Register("knots", [] { BuildKnotRevealScene(); });
    Engine::SceneManager::Register("knitting", [] { BuildMetaKnitScene(); });
    Engine::SceneManager::Register("assets", [] { BuildAddressablesScene(); });
}

}  // namespace Woolvane::TestScenes
