#pragma once
// The game's one look for everything drawn on the screen interface: the knitted palette (cream
// wool, stitch lines, ink outlines and text, the coral accent) and the fonts by role. Every
// screen, popup and widget takes its colours and fonts from here.
//
// RegisterFonts, once before the first text is drawn, makes the rounded display font known to
// the engine under the role names; where the font is not installed the role falls back to the
// engine's own font, with a log line; a missing script font leaves its role unregistered (its
// texts fall back to the rounded font), with a log line.
#include "engine/Math.h"

namespace Woolvane::UIStyle {

inline constexpr Engine::Color Wool{1.f, 0.95f, 0.88f, 1.f};
inline constexpr Engine::Color Stitch{0.85f, 0.74f, 0.66f, 1.f};
inline constexpr Engine::Color Ink{0.23f, 0.20f, 0.30f, 1.f};
inline constexpr Engine::Color InkSoft{0.36f, 0.33f, 0.42f, 1.f};
inline constexpr Engine::Color Shadow{0.23f, 0.20f, 0.30f, 0.22f};
inline constexpr Engine::Color Accent{0.93f, 0.42f, 0.45f, 1.f};
inline constexpr Engine::Color AccentDark{0.78f, 0.30f, 0.35f, 1.f};
inline constexpr Engine::Color Backdrop{0.12f, 0.10f, 0.16f, 0.55f};
// Button yarns: a free or go-ahead action, a rewarded video, and a button that waits.
inline constexpr Engine::Color GreenYarn{0.38f, 0.7f, 0.44f, 1.f};
inline constexpr Engine::Color VideoYarn{0.97f, 0.55f, 0.3f, 1.f};
inline constexpr Engine::Color WaitingYarn{0.72f, 0.68f, 0.7f, 1.f};

// Font names by role.
inline constexpr const char* FontText = "Woolvane-Text";
inline constexpr const char* FontTitle = "Woolvane-Title";
// The localised font that texts ask for by name: the text role's font.
inline constexpr const char* FontLocalized = "LocalizedFont";
// The scripts the rounded font lacks, from Debian's Noto fonts: Chinese, Japanese and Korean in
// one; Devanagari (Hindi); Thai, each in a regular and a bold title weight; Devanagari and Thai
// are shaped for their scripts. The localisation names them per language (the term "FONT_TMP").
inline constexpr const char* FontCjk = "Woolvane-CJK";
// A script font's bold weight for titles: its name with this suffix.
inline constexpr const char* TitleSuffix = "-Title";
inline constexpr const char* FontCjkTitle = "Woolvane-CJK-Title";
inline constexpr const char* FontDevanagari = "Woolvane-Devanagari";
inline constexpr const char* FontDevanagariTitle = "Woolvane-Devanagari-Title";
inline constexpr const char* FontThai = "Woolvane-Thai";
inline constexpr const char* FontThaiTitle = "Woolvane-Thai-Title";
// Symbols and arrows no other role has: the engine's own font, always the last fallback.
inline constexpr const char* FontSymbols = "Woolvane-Symbols";

void RegisterFonts();

}  // namespace Woolvane::UIStyle
