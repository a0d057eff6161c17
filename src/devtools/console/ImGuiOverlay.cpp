/*
 * Runs ImGui inside the engine's own frame. Install creates the context and registers a frame
 * hook, an overlay drawer and a pointer claim. Each frame the hook passes screen size, time and
 * input to ImGui, runs the builder and records the window rectangles; the drawer later turns the
 * finished draw data into meshes. All of them share one static state. ImGui's y runs down and the
 * engine's runs up, so points, vertices and clip rectangles are flipped by the height on the way
 * across.
 */
#include "devtools/console/ImGuiOverlay.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/Changes.h"
#include "engine/DrawList.h"
#include "engine/FrameLoop.h"
#include "engine/Graphics.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/Screen.h"
#include "engine/Time.h"

namespace Woolvane::DevTools {
namespace {

struct OverlayState {
    ImGuiContext* context = nullptr;
    ImGuiOverlay::Builder builder;
    Engine::TexturePtr font;
    // Compared by address to tell when a different renderer needs its own copy of the font
    // texture.
    const Engine::Renderer* fontRenderer = nullptr;
    int frameHook = 0;
    int drawer = 0;
    bool hasFrame = false;  // a frame was built and drawn into ImGui's draw data
    std::vector<ImRect> windows;  // the windows of the last frame built, top-left origin
};

OverlayState& S() {
    static OverlayState state;
    return state;
}

// The keys a number field needs: digits, the minus sign, and the editing keys.
constexpr const char* TypedKeys = "0123456789-";
enum EditKey { KeyBackspace = 0, KeyEnter, KeyLeft, KeyRight, KeyTab, KeyCount };
constexpr const char* EditKeyNames[KeyCount] = {"Backspace", "Return", "Left", "Right", "Tab"};

// Uploads the font atlas once for each renderer it meets in turn. The context must be current, and
// the pixels belong to the atlas, so they are not freed here.
void EnsureFont(Engine::Renderer& renderer) {
    OverlayState& s = S();
    if (s.font && s.fontRenderer == &renderer) return;
    ImGuiIO& io = ImGui::GetIO();
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    s.font = renderer.CreateTexture(width, height, pixels, Engine::TextureFilter::Linear);
    s.fontRenderer = &renderer;
    // The ID is the bare texture pointer, which Draw casts back; the shared state's font pointer
    // keeps the texture alive meanwhile.
    io.Fonts->SetTexID(reinterpret_cast<ImTextureID>(s.font.get()));
}

// Runs each frame even with the console hidden: every NewFrame is closed by a Render, and the
// builder's result only decides whether anything is shown.
void BuildFrame() {
    OverlayState& s = S();
    ImGui::SetCurrentContext(s.context);
    ImGuiIO& io = ImGui::GetIO();
    const float width = static_cast<float>(Engine::Screen::Width());
    const float height = static_cast<float>(Engine::Screen::Height());
    io.DisplaySize = ImVec2(std::max(width, 1.f), std::max(height, 1.f));
    // The context needs a positive step even when the game's clock stands.
    io.DeltaTime = std::max(Engine::Time::UnscaledDeltaTime(), 1e-4f);
    const Engine::Vector2 pointer = Engine::Input::MousePosition();
    // At a height of 1920, a pointer at y 1900 becomes 20 from the top.
    io.MousePos = ImVec2(pointer.x, height - pointer.y);
    // The second test catches a button pressed and released within one frame, which the held state
    // alone could miss.
    io.MouseDown[0] = Engine::Input::RawMouseButton(0) || Engine::Input::RawMouseButtonDown(0);
    // The slots are this file's own key numbers, which Install enters in ImGui's key map; the two
    // must stay in step.
    for (int k = 0; k < KeyCount; ++k) io.KeysDown[k] = Engine::Input::GetKey(EditKeyNames[k]);
    // Only the frame of the press adds a character, so holding a key does not repeat it. The
    // one-character view serves as the key's name.
    for (const char* c = TypedKeys; *c; ++c)
        if (Engine::Input::GetKeyDown(std::string_view(c, 1))) io.AddInputCharacter(static_cast<unsigned>(*c));

    // The draw commands name the font's texture as they are built: it must exist by then.
    if (Engine::Renderer* renderer = Engine::Graphics::Current()) EnsureFont(*renderer);
    ImGui::NewFrame();
    bool drew = false;
    // An exception must not leave here, or the frame opened by NewFrame would never be closed. It
    // is logged, and drew stays false, so that frame is not shown.
    try {
        drew = s.builder && s.builder();
    } catch (...) {
        Engine::Log::CurrentException("developer console");
    }
    ImGui::Render();
    // Cleared even when nothing was drawn, so a hidden console claims no presses. Child windows
    // are left out because they lie inside their parents, and Debug##Default is ImGui's own
    // fallback window.
    s.windows.clear();
    if (drew)
        for (ImGuiWindow* window : s.context->Windows)
            if (window->Active && !(window->Flags & ImGuiWindowFlags_ChildWindow) &&
                std::string_view(window->Name).rfind("Debug##Default", 0) != 0)
                s.windows.push_back(window->Rect());
    s.hasFrame = drew;
    // What the console shows may change with every frame it is up.
    if (drew) Engine::Changes::Bump();
}

void Draw(Engine::Renderer& renderer) {
    OverlayState& s = S();
    if (!s.hasFrame || !s.context) return;
    ImGui::SetCurrentContext(s.context);
    EnsureFont(renderer);
    ImDrawData* data = ImGui::GetDrawData();
    if (!data) return;
    const float height = static_cast<float>(renderer.Height());
    std::vector<Engine::Vertex> vertices;
    std::vector<int> indices;
    for (int n = 0; n < data->CmdListsCount; ++n) {
        const ImDrawList* list = data->CmdLists[n];
        // The buffers are reused from list to list, and each resize fits them to the current one.
        // All commands of a list share its vertices.
        vertices.resize(static_cast<size_t>(list->VtxBuffer.Size));
        for (int i = 0; i < list->VtxBuffer.Size; ++i) {
            const ImDrawVert& v = list->VtxBuffer[i];
            const ImVec4 c = ImGui::ColorConvertU32ToFloat4(v.col);
            vertices[static_cast<size_t>(i)] = {{v.pos.x, height - v.pos.y}, {c.x, c.y, c.z, c.w}, {v.uv.x, v.uv.y}};
        }
        for (const ImDrawCmd& cmd : list->CmdBuffer) {
            // A command with a callback carries no triangles to draw, and an empty one would be a
            // wasted call.
            if (cmd.UserCallback || cmd.ElemCount == 0) continue;
            // Stored indices count from the command's vertex offset, while the mesh gets the whole
            // list: index 5 with offset 100 becomes 105.
            indices.resize(cmd.ElemCount);
            for (unsigned i = 0; i < cmd.ElemCount; ++i)
                indices[i] = static_cast<int>(list->IdxBuffer[static_cast<int>(cmd.IdxOffset + i)] + cmd.VtxOffset);
            // ImGui gives left, top, right, bottom; the renderer is given left, bottom, width,
            // height. At height 1000, (10, 20, 110, 70) becomes (10, 930, 100, 50).
            const ImVec4 clip = cmd.ClipRect;
            renderer.PushClip({clip.x, height - clip.w, clip.z - clip.x, clip.w - clip.y});
            renderer.DrawMesh(vertices, indices, static_cast<const Engine::Texture*>(cmd.GetTexID()));
            renderer.PopClip();
        }
    }
}

}  // namespace

// A second call only swaps the builder; returning early keeps the hook and the drawer from being
// registered twice.
void ImGuiOverlay::Install(Builder builder) {
    OverlayState& s = S();
    s.builder = std::move(builder);
    if (s.context) return;
    IMGUI_CHECKVERSION();
    s.context = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of the console's layout is written to disk
    io.LogFilename = nullptr;
    io.FontGlobalScale = 1.5f;
    // Keys left out of this map stay unmapped, so ImGui does not react to them.
    for (int k = 0; k < KeyCount; ++k) io.KeyMap[k == KeyBackspace ? ImGuiKey_Backspace
                                                 : k == KeyEnter   ? ImGuiKey_Enter
                                                 : k == KeyLeft    ? ImGuiKey_LeftArrow
                                                 : k == KeyRight   ? ImGuiKey_RightArrow
                                                                   : ImGuiKey_Tab] = k;
    // The atlas is built now (the first frame needs it); its texture waits for the renderer.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    // Fills every colour first; the entries not set below keep the dark theme's value.
    ImGui::StyleColorsDark();
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowRounding = 14.f;
    style.FrameRounding = 8.f;
    style.GrabRounding = 8.f;
    style.TabRounding = 8.f;
    style.ChildRounding = 8.f;
    // The game's yarn colours: plum wool, coral buttons, cream text.
    const ImVec4 plum(0.23f, 0.20f, 0.30f, 0.96f), plumLight(0.33f, 0.28f, 0.42f, 1.f);
    const ImVec4 coral(0.93f, 0.42f, 0.45f, 1.f), coralLight(0.98f, 0.55f, 0.55f, 1.f);
    const ImVec4 coralDark(0.80f, 0.32f, 0.38f, 1.f), cream(1.f, 0.97f, 0.93f, 1.f);
    ImVec4* colors = style.Colors;
    colors[ImGuiCol_Text] = cream;
    colors[ImGuiCol_WindowBg] = plum;
    colors[ImGuiCol_ChildBg] = ImVec4(0.18f, 0.15f, 0.24f, 1.f);
    colors[ImGuiCol_TitleBg] = colors[ImGuiCol_TitleBgActive] = coralDark;
    colors[ImGuiCol_Button] = coral;
    colors[ImGuiCol_ButtonHovered] = coralLight;
    colors[ImGuiCol_ButtonActive] = coralDark;
    colors[ImGuiCol_FrameBg] = plumLight;
    colors[ImGuiCol_FrameBgHovered] = colors[ImGuiCol_FrameBgActive] = ImVec4(0.42f, 0.36f, 0.52f, 1.f);
    colors[ImGuiCol_Tab] = plumLight;
    colors[ImGuiCol_TabHovered] = coralLight;
    colors[ImGuiCol_TabActive] = coral;
    colors[ImGuiCol_CheckMark] = ImVec4(0.98f, 0.74f, 0.36f, 1.f);
    colors[ImGuiCol_SliderGrab] = colors[ImGuiCol_SliderGrabActive] = coral;
    colors[ImGuiCol_Separator] = ImVec4(0.98f, 0.74f, 0.36f, 0.5f);
    // Multiplies the sizes set so far, so it has to follow them: the window rounding goes from 14
    // to 21 and the frame rounding from 8 to 12. Colours are untouched.
    style.ScaleAllSizes(1.5f);
    // A press that begins over a console window is the console's, not the game's.
    Engine::Input::SetPointerClaim([](Engine::Vector2 p) {
        const ImVec2 at(p.x, static_cast<float>(Engine::Screen::Height()) - p.y);
        // These are the rectangles of the last frame built, so a press is judged by the windows as
        // they were last laid out.
        for (const ImRect& r : S().windows)
            if (r.Contains(at)) return true;
        return false;
    });
    s.frameHook = Engine::FrameLoop::AddHook(Engine::FramePhase::LateUpdate, [] { BuildFrame(); });
    // The INT_MAX order puts the console above the rest. With no frame to show, nothing is added
    // to the list; Draw checks again because it runs later.
    s.drawer = Engine::Graphics::AddOverlayDrawer([](Engine::DrawList& list) {
        if (!S().hasFrame) return;
        list.Add({INT_MAX, INT_MAX}, [](Engine::Renderer& r) { Draw(r); });
    });
}

// The hook, drawer and claim go first, so none of them can run on a destroyed context. Resetting
// the state then lets go of the font texture and the builder, and a later Install starts afresh.
void ImGuiOverlay::Uninstall() {
    OverlayState& s = S();
    if (!s.context) return;
    Engine::FrameLoop::RemoveHook(s.frameHook);
    Engine::Graphics::RemoveDrawer(s.drawer);
    Engine::Input::SetPointerClaim(nullptr);
    ImGui::DestroyContext(s.context);
    s = OverlayState{};
}

// The context pointer doubles as the installed flag.
bool ImGuiOverlay::Installed() { return S().context != nullptr; }

}  // namespace Woolvane::DevTools
