// The layer check (scripts/check-includes) on a small source tree of its own: one file that
// includes one folder, and whether the check lets it stand.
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
    bool passes;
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

TEST(CheckIncludesTest, TheKitStandsOnTheFrameworkAndTheEngineOnly) {
    const Case cases[] = {
        {"kit/Piece.h", "engine/GameObject.h", true},
        {"kit/Piece.h", "framework/UIStyle.h", true},
        {"kit/Piece.h", "kit/Other.h", true},
        {"kit/Piece.h", "ui/menu/MainPanelTemplate.h", false},
        {"kit/Piece.h", "meta/localization/LanguageDropdown.h", false},
        {"kit/Piece.h", "gameplay/manikin/Manikin.h", false},
        {"kit/Piece.h", "sdk/core/Tarvix.h", false},
        {"gameplay/render/Renderer.h", "kit/KnitCanvas.h", true},
        {"sdk/privacy/Window.cpp", "kit/UIKnitParts.h", true},
        {"ui/game/Panel.cpp", "kit/UIKnitParts.h", true},
        {"framework/Thing.h", "kit/UIKnitParts.h", false},
        {"engine/Thing.h", "kit/UIKnitParts.h", false},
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
        if (c.passes) {
            EXPECT_EQ(code, 0) << output;
            EXPECT_EQ(output, "");
        } else {
            EXPECT_EQ(code, 1) << output;
            const std::string layer = std::string(c.file).substr(0, std::string(c.file).find('/'));
            const std::string target = std::string(c.include).substr(0, std::string(c.include).find('/'));
            EXPECT_NE(output.find("src/" + std::string(c.file) + ":2: " + layer + " may not include " + target + "/"),
                      std::string::npos)
                << output;
        }
    }
}

}  // namespace
