/*
 * Rewrites emoji names in a text as UTF-8 emoji, using one constant table that is built on first
 * use and shared by later calls.
 */
#include "app/Constants.h"

namespace Woolvane {

const std::vector<std::pair<std::string, std::string>>& Constants::Emoji::EmojiConvertionPairs() {
    // Some keys are spelled unlike the usual emoji names and are matched exactly as written.
    static const std::vector<std::pair<std::string, std::string>> pairs = {
        {":folded-hands:", "\U0001F64F\U0001F3FB"},
        {":waving-hand:", "\U0001F44B"},
        {":stars:", "\u2728"},
        {":winking-face:", "\U0001F609"},
        {":crown:", "\U0001F451"},
        {":hamburgers:", "\U0001F354"},
        {":peach:", "\U0001F351"},
        {":woman-running:", "\U0001F3C3\u200D\u2640\uFE0F"},
        {":dashing-away:", "\U0001F4A8"},
        {":1st-place:", "\U0001F947"},
        {":woman-raising-hand:", "\U0001F64B\u200D\u2640\uFE0F"},
        {":sad-but-relieved-face:", "\U0001F625"},
        {":woman-dancing:", "\U0001F483"},
        {":fac-with-hand-over-mouth:", "\U0001F92D"},
        {":sunglasses:", "\U0001F60E"},
        {":video-game:", "\U0001F3AE"},
        {":thumbs-up:", "\U0001F44D"},
        {":crossed-fingers:", "\U0001F91E"},
        {":ninja:", "\U0001F977"},
        {":ogon-fire:", "\U0001F525"},
        {":crossed-swords:", "\u2694\uFE0F"},
        {":face-with-monocle:", "\U0001F9D0"},
        {":oncoming-fist:", "\U0001F44A"},
        {":smirking-face:", "\U0001F60F"},
        {":flexed-biceps:", "\U0001F4AA"},
        {":zvezdnyj-udar:", "\U0001F31F"},
        {":glowing-star:", "\U0001F929"},
        {":women-barbell:", "\U0001F3CB\u200D\u2640"},
        {":prize:", "\U0001F3C6"},
        {":check-mark:", "\u2714\uFE0F"},
        {":red-question-mark:", "\u2753"},
        {":astonished-face:", "\U0001F632"},
        {":cat-face:", "\U0001F431"},
        {":yarn:", "\U0001F9F6"},
        {":hourglass-done:", "\u231B"},
        {":repeat-button:", "\U0001F501"},
        {":thinking-face:", "\U0001F914"},
        {":speak-no-evil-monkey:", "\U0001F64A"},
        {":puzzle-piece:", "\U0001F9E9"},
        {":eyes:", "\U0001F440"},
        {":sparkler:", "\U0001F387"},
        {":musical-note:", "\U0001F3B5"},
        {":clapping-hands:", "\U0001F44F"},
        {":smiling-face-with-open-hands:", "\U0001F917"},
        {":dog-face:", "\U0001F436"},
        {":nose:", "\U0001F443"},
    };
    return pairs;
}

// Each pair scans the whole text left by the pairs before it, so table order matters where two
// names share a colon. In ":yarn:crown:" the earlier row ":crown:" takes the middle colon, the
// text becomes ":yarn" plus the crown, and ":yarn:" no longer matches.
std::string Constants::Emoji::Convert(std::string text) {
    for (const auto& [name, emoji] : EmojiConvertionPairs()) {
        // The search resumes behind the inserted emoji, so replaced text is not scanned again for
        // the same name. In "a:crown:b" the match at 1 swaps 7 bytes for 4, and the next search
        // starts at 5, on the "b".
        for (size_t at = text.find(name); at != std::string::npos; at = text.find(name, at + emoji.size())) {
            text.replace(at, name.size(), emoji);
        }
    }
    return text;
}

}  // namespace Woolvane
