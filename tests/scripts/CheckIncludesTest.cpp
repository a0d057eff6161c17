// The layer check (scripts/check-includes) on a small source tree of its own: one file that
// includes one folder, and what the check says of it.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "support/ScratchDir.h"

namespace {

struct Case {
    const char* file;     // under src/
    const char* include;  // the path it includes
    const char* complaint;  // what the check says of the line; "" where it lets it stand
};

// Runs the check over the tree; returns its exit code and fills its output.
int RunCheck(const std::string& srcDir, std::string& output) {
    const std::string outFile = srcDir + "/../check.txt";
    const std::string command =
        std::string("'") + WOOLVANE_SOURCE_DIR + "/scripts/check-includes' '" + srcDir + "' > '" + outFile + "' 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(outFile);
    std::stringstream text;
    text << in.rdbuf();
    output = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(CheckIncludesTest, EachFolderIncludesOnlyTheFoldersBelowIt) {
    const Case cases[] = {
        {"kit/Piece.h", "engine/GameObject.h", ""},
        {"kit/Piece.h", "framework/UIStyle.h", ""},
        {"kit/Piece.h", "kit/Other.h", ""},
        {"kit/Piece.h", "ui/menu/MainPanelTemplate.h", "kit may not include ui/"},
        {"kit/Piece.h", "meta/localization/LanguageDropdown.h", "kit may not include meta/"},
        {"kit/Piece.h", "gameplay/manikin/Manikin.h", "kit may not include gameplay/"},
        {"kit/Piece.h", "sdk/core/Tarvix.h", "kit may not include sdk/"},
        {"gameplay/render/Renderer.h", "kit/KnitCanvas.h", ""},
        {"sdk/privacy/Window.cpp", "kit/UIKnitParts.h", ""},
        {"ui/game/Panel.cpp", "kit/UIKnitParts.h", ""},
        {"framework/Thing.h", "kit/UIKnitParts.h", "framework may not include kit/"},
        {"engine/Thing.h", "kit/UIKnitParts.h", "engine may not include kit/"},
        // Gameplay's folders, one way.
        {"gameplay/manikin/Manikin.h", "gameplay/render/KnotsPos.h", ""},
        {"gameplay/modules/Module.h", "gameplay/questions/Layers.h", ""},
        {"gameplay/render/Renderer.h", "gameplay/manikin/Manikin.h", "gameplay/render may not include gameplay/manikin/"},
        {"gameplay/manikin/Manikin.h", "gameplay/extramanikin/Service.h",
         "gameplay/manikin may not include gameplay/extramanikin/"},
        {"gameplay/rules/Rules.h", "gameplay/grid/Grid.h", "gameplay/rules may not include gameplay/grid/"},
        // The SDK's core includes no other SDK folder and none of the SDK's top files.
        {"sdk/core/Tarvix.cpp", "sdk/core/ServiceLocator.h", ""},
        {"sdk/core/Tarvix.cpp", "engine/Routine.h", ""},
        {"sdk/core/Tarvix.cpp", "sdk/analytics/AnalyticsUserService.h", "sdk/core may not include sdk/analytics/"},
        {"sdk/core/Tarvix.cpp", "sdk/Settings.h", "sdk/core may not include sdk/"},
        {"sdk/privacy/Window.cpp", "sdk/Settings.h", ""},
        {"sdk/Settings.cpp", "sdk/privacy/Window.h", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.file) + " includes " + c.include);
        ScratchDir tree;
        const std::filesystem::path src = std::filesystem::path(tree.Path()) / "src";
        const std::filesystem::path file = src / c.file;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "#pragma once\n#include \"" << c.include << "\"\n";
        std::string output;
        const int code = RunCheck(src.string(), output);
        if (*c.complaint == '\0') {
            EXPECT_EQ(code, 0) << output;
            EXPECT_EQ(output, "");
        } else {
            EXPECT_EQ(code, 1) << output;
            EXPECT_EQ(output, "src/" + std::string(c.file) + ":2: " + c.complaint + "\n");
        }
    }
}

}  // namespace
