/*
 * Exercises how Assets locates, reads and parses files, and how its typed field readers report bad
 * content. The fixture points the asset root at its own directory, so a test first writes the
 * files it needs with Put and then calls the static Assets functions. Failures are checked as
 * text: ErrorOf turns a thrown AssetError into its message, which must name the source and, for
 * field errors, the field. The source name handed to the parser and readers is a label for those
 * messages, so the later tests can work on JSON that was never a file.
 */
#include "engine/Assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "support/GameTest.h"

namespace fs = std::filesystem;
using Engine::AssetError;
using Engine::Assets;
using nlohmann::json;

namespace {

class AssetsTest : public Woolvane::Testing::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Assets::SetRoot(_dir.Path());
    }

    // Parent folders are created first because an ofstream does not create them and would fail
    // without a sound. Binary mode keeps the bytes exactly as given. The temporary stream closes
    // at the end of its statement, so the text is on disk before the test reads it.
    void Put(const std::string& path, const std::string& text) {
        fs::create_directories(fs::path(_dir / path).parent_path());
        std::ofstream(_dir / path, std::ios::binary) << text;
    }

    // The AssetError message of the call, or "" when it does not throw.
    static std::string ErrorOf(const std::function<void()>& call) {
        // Only AssetError is caught. An exception of another type, such as a raw one from the JSON
        // library, escapes and fails the test.
        try {
            call();
        } catch (const AssetError& e) {
            return e.what();
        }
        return "";
    }
};

}  // namespace

TEST_F(AssetsTest, LoadsJsonByResourcePath) {
    Put("levels/default.json", R"({"Name": "first", "Manikins": [{"Layers": [1, 2]}], "Time": 1.5})");
    EXPECT_TRUE(Assets::Exists("levels/default.json"));
    EXPECT_FALSE(Assets::Exists("levels/other.json"));
    // The folder is there on disk, but only a file counts as an existing asset.
    EXPECT_FALSE(Assets::Exists("levels"));

    json level = Assets::LoadJson("levels/default.json");
    const char* file = "levels/default.json";
    EXPECT_EQ(Assets::Require<std::string>(level, "Name", file), "first");
    EXPECT_EQ(Assets::Require<float>(level, "Time", file), 1.5f);
    const json& manikins = Assets::RequireArray(level, "Manikins", file);
    ASSERT_EQ(manikins.size(), 1u);
    EXPECT_EQ(Assets::Require<std::vector<int>>(manikins[0], "Layers", file), (std::vector<int>{1, 2}));
    // "Moves" is not in the file, so the fallback 30 comes back without an error.
    EXPECT_EQ(Assets::Optional<int>(level, "Moves", 30, file), 30);
    EXPECT_EQ(Assets::ReadText("levels/default.json").front(), '{');
}

TEST_F(AssetsTest, BadFilesNameTheFile) {
    Put("levels/broken.json", "{\"Name\": \"x\",\n \"Manikins\": [1, 2,, 3]}");
    std::string message = ErrorOf([] { Assets::LoadJson("levels/broken.json"); });
    EXPECT_TRUE(message.starts_with("levels/broken.json: invalid JSON:")) << message;
    EXPECT_NE(message.find("line 2"), std::string::npos) << message;
    EXPECT_EQ(message.find("[json.exception"), std::string::npos) << message;

    message = ErrorOf([] { Assets::LoadJson("levels/missing.json"); });
    EXPECT_TRUE(message.starts_with("levels/missing.json: no such asset file")) << message;

    // An absolute path, two that climb out of the root, and an empty one.
    // "levels/../../outside.json" goes down one folder and up two, so looking only at the start of
    // the path would not reject it. ReadText throws for these, while Exists just answers false.
    for (const char* bad : {"/etc/hostname", "../outside.json", "levels/../../outside.json", ""}) {
        message = ErrorOf([&] { Assets::ReadText(bad); });
        EXPECT_NE(message.find("not a valid asset path"), std::string::npos) << bad << ": " << message;
        EXPECT_FALSE(Assets::Exists(bad)) << bad;
    }
}

TEST_F(AssetsTest, TextFromElsewhereIsNamedByItsSource) {
    const char* source = "prefs key \"Order\"";
    json record = Assets::ParseJson(R"({"Array": [3, 1]})", source);
    EXPECT_EQ(Assets::Require<std::vector<int>>(record, "Array", source), (std::vector<int>{3, 1}));

    // Empty text is an error, not an empty document. The second text breaks off inside an array
    // after a newline, and the third has a complete value with more text behind it.
    const std::pair<const char*, const char*> bad[] = {
        {"", "unexpected end of input"},
        {"{\"Array\": [1,\n 2", "line 2"},
        {"{} tail", "expected end of input"},
        // The library's errors beyond syntax come as the same error, so every reader catches them.
        {R"({"Fill": 1e999})", "number overflow"},
        {"{\"Name\": \"\xff\"}", "invalid string"},
    };
    for (const auto& [text, detail] : bad) {
        std::string message = ErrorOf([&] { Assets::ParseJson(text, source); });
        EXPECT_TRUE(message.starts_with(R"(prefs key "Order": invalid JSON: )")) << text << ": " << message;
        EXPECT_NE(message.find(detail), std::string::npos) << text << ": " << message;
    }
}

TEST_F(AssetsTest, FieldErrorsNameFileAndField) {
    // Most fields hold a value that one reader must refuse. 5000000000 is an integer but above the
    // 32-bit maximum of 2147483647, and 1e300 fits a double but not a float, whose limit is about
    // 3.4e38.
    json level = json::parse(R"({
        "Manikins": 3, "Name": 7, "Count": 2.5, "Flag": "yes", "Big": 5000000000, "Huge": 1e300,
        "Colors": [1, "two"], "Nested": {"Size": 1}, "Nothing": null
    })");
    const char* file = "levels/default.json";
    struct Case {
        const char* name;
        // Deferred so that the throw happens inside ErrorOf. The lambdas refer to level and file
        // by reference, so both must outlive the table.
        std::function<void()> call;
        std::string message;
    };
    const Case cases[] = {
        {"array", [&] { Assets::RequireArray(level, "Manikins", file); },
         R"(levels/default.json: field "Manikins": expected array)"},
        {"vector", [&] { Assets::Require<std::vector<int>>(level, "Manikins", file); },
         R"(levels/default.json: field "Manikins": expected array)"},
        {"string", [&] { Assets::Require<std::string>(level, "Name", file); },
         R"(levels/default.json: field "Name": expected string)"},
        {"integer", [&] { Assets::Require<int>(level, "Count", file); },
         R"(levels/default.json: field "Count": expected integer)"},
        {"range", [&] { Assets::Require<int>(level, "Big", file); },
         R"(levels/default.json: field "Big": integer out of range)"},
        {"float range", [&] { Assets::Require<float>(level, "Huge", file); },
         R"(levels/default.json: field "Huge": number out of range)"},
        {"boolean", [&] { Assets::Require<bool>(level, "Flag", file); },
         R"(levels/default.json: field "Flag": expected boolean)"},
        {"element", [&] { Assets::Require<std::vector<int>>(level, "Colors", file); },
         R"(levels/default.json: field "Colors[1]": expected integer)"},
        {"object", [&] { Assets::RequireObject(level, "Colors", file); },
         R"(levels/default.json: field "Colors": expected object)"},
        {"element object", [&] { Assets::AsObject(level["Colors"][1], "Colors[1]", file); },
         R"(levels/default.json: field "Colors[1]": expected object)"},
        {"missing", [&] { Assets::Require<int>(level, "Moves", file); },
         R"(levels/default.json: field "Moves": missing)"},
        {"null is not a value", [&] { Assets::Require<int>(level, "Nothing", file); },
         R"(levels/default.json: field "Nothing": expected integer)"},
        {"optional of the wrong type", [&] { Assets::Optional<std::string>(level, "Name", "x", file); },
         R"(levels/default.json: field "Name": expected string)"},
        {"not an object", [&] { Assets::Require<int>(level["Colors"], "Size", file); },
         R"(levels/default.json: expected an object holding field "Size")"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ErrorOf(c.call), c.message) << c.name;
    }
    // Optional treats null as absent and returns the fallback, whereas Require rejects the same
    // field with a type error. A value of the wrong type gets no fallback from either.
    EXPECT_EQ(Assets::Optional<int>(level, "Nothing", 4, file), 4);
    EXPECT_EQ(Assets::Require<double>(level["Nested"], "Size", file), 1.0);  // an integer is a number
}
