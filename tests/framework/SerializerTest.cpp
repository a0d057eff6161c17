/*
 * Saves small object graphs through Serializer into a scratch folder and loads them back, checking
 * the value that comes out and the log lines made on the way. A record type supplies a SerialName
 * plus a matching Serialize and Deserialize pair, and the stored name decides whether a file may
 * be read as that type. Damage is made in two ways: on the raw bytes with ReadBytes and
 * WriteBytes, or by saving a ForgedBoard whose fields do not form a board. Tests that count
 * problems create their LogCapture before the calls they judge.
 */
#include "framework/Serializer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "support/GameTest.h"
#include "support/LogCapture.h"

namespace Woolvane {
namespace {

// A small graph shaped like a board of rows.
struct Row {
    std::string name;
    bool isPlayer = false;
    int32_t points = 0;
    float fill = 0.0f;
    bool operator==(const Row&) const = default;
};

struct Board {
    static constexpr std::string_view SerialName = "Test.Board";
    static constexpr uint32_t MaxRows = 1000;
    int64_t lastTime = 0;
    std::vector<Row> rows;
    bool operator==(const Board&) const = default;

    // The field order here is the format: Deserialize must read the same fields with the same
    // widths, since no field names are written for it to match up.
    void Serialize(ObjectWriter& w) const {
        w.WriteInt64(lastTime);
        w.WriteCount(rows.size());
        for (const Row& r : rows) {
            w.WriteString(r.name);
            w.WriteBool(r.isPlayer);
            w.WriteInt32(r.points);
            w.WriteFloat(r.fill);
        }
    }
    static Board Deserialize(ObjectReader& r) {
        Board b;
        b.lastTime = r.ReadInt64();
        // The 13 is the row with an empty name: 4 bytes of text length, 1 for the bool, 4 for the
        // int and 4 for the float. Update it when a row field is added or removed, because the
        // reader weighs the count against the bytes left before any row is read.
        uint32_t count = r.ReadCount(MaxRows, 13);  // a row takes at least 13 bytes
        for (uint32_t i = 0; i < count; ++i) {
            Row row;
            row.name = r.ReadString();
            row.isPlayer = r.ReadBool();
            row.points = r.ReadInt32();
            row.fill = r.ReadFloat();
            b.rows.push_back(row);
        }
        return b;
    }
};

// Another record type.
struct Settings {
    static constexpr std::string_view SerialName = "Test.Settings";
    int32_t volume = 0;
    void Serialize(ObjectWriter& w) const { w.WriteInt32(volume); }
    static Settings Deserialize(ObjectReader& r) { return Settings{r.ReadInt32()}; }
};

// Writes whatever it is told under the board's name, to forge damaged payloads.
struct ForgedBoard {
    // Must equal Board's SerialName. With another name Load<Board> would answer none quietly, as
    // for a different root type, and the field checks would never run.
    static constexpr std::string_view SerialName = "Test.Board";
    std::function<void(ObjectWriter&)> write;
    void Serialize(ObjectWriter& w) const { write(w); }
    static ForgedBoard Deserialize(ObjectReader&) { return {}; }
};

// The rows cover a plain name, a name whose UTF-8 bytes (10) outnumber its characters (6), and an
// empty name, which gives the smallest row.
Board SampleBoard() {
    return Board{638000000000000000,
                 {{"Player", true, 35, 0.5f}, {"Ümit 🧶", false, 1200, 1.0f}, {"", false, 500, 0}}};
}

class SerializerTest : public Testing::GameTest {
protected:
    std::string PathOf(const std::string& name) const { return (_dir / (name + ".dat")); }
    std::vector<char> ReadBytes(const std::string& name) const {
        std::ifstream in(PathOf(name), std::ios::binary);
        // Stream buffer iterators copy raw bytes; formatted reading would skip those that look
        // like white space. A file that cannot be opened gives an empty vector.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void WriteBytes(const std::string& name, const std::vector<char>& bytes) const {
        std::ofstream out(PathOf(name), std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    static size_t Problems(const LogCapture& log) {
        size_t n = 0;
        // The comparison adds 0 or 1, so lines at Warning or above are counted and lower levels
        // are not.
        for (const auto& e : log.Lines()) n += e.level >= Engine::LogLevel::Warning;
        return n;
    }
};

TEST_F(SerializerTest, ABoardRoundTripsThroughItsFile) {
    LogCapture log;
    EXPECT_FALSE(Serializer::IsFileExist("WoolvaneLeaderboard"));
    Serializer::Save("WoolvaneLeaderboard", SampleBoard());
    EXPECT_TRUE(std::filesystem::exists(PathOf("WoolvaneLeaderboard")));
    EXPECT_EQ(Serializer::FilePath("WoolvaneLeaderboard"), PathOf("WoolvaneLeaderboard"));
    EXPECT_TRUE(Serializer::IsFileExist("WoolvaneLeaderboard"));
    EXPECT_EQ(Serializer::Load<Board>("WoolvaneLeaderboard"), SampleBoard());

    Serializer::Save("WoolvaneLeaderboard", Board{});  // a shorter graph replaces the file whole
    EXPECT_EQ(Serializer::Load<Board>("WoolvaneLeaderboard"), Board{});

    Serializer::Delete("WoolvaneLeaderboard");
    EXPECT_FALSE(Serializer::IsFileExist("WoolvaneLeaderboard"));
    Serializer::Delete("WoolvaneLeaderboard");  // missing: no error
    EXPECT_EQ(Problems(log), 0u);
}

TEST_F(SerializerTest, NothingToLoadIsNoneWithoutALogLine) {
    LogCapture log;
    EXPECT_FALSE(Serializer::Load<Board>("Never").has_value());
    Serializer::Save("Board", SampleBoard());
    // The file is sound but holds a board, so this counts as nothing to load, not as damage, and
    // must stay out of the log.
    EXPECT_FALSE(Serializer::Load<Settings>("Board").has_value()) << "another root type";
    EXPECT_EQ(Problems(log), 0u);
}

TEST_F(SerializerTest, BytesAfterTheGraphAreIgnored) {
    Serializer::Save("Board", SampleBoard());
    auto bytes = ReadBytes("Board");
    // These bytes lie behind the stored graph. Extra bytes inside the payload are a different
    // matter and are rejected, see "bytes left over" below.
    bytes.insert(bytes.end(), {'x', 'y', 'z', '\0'});
    WriteBytes("Board", bytes);
    EXPECT_EQ(Serializer::Load<Board>("Board"), SampleBoard());
}

TEST_F(SerializerTest, AFailedSaveKeepsThePreviousFile) {
    Serializer::Save("Board", SampleBoard());
    // A directory already holding the temporary file's name makes the save fail before the real
    // file is replaced, which is the moment under test.
    std::filesystem::create_directory(PathOf("Board") + ".tmp");  // the temporary file cannot be made
    LogCapture log;
    Board other;
    other.rows.push_back({"Only", true, 1, 0});
    EXPECT_THROW(Serializer::Save("Board", other), SerializerException);
    EXPECT_EQ(Problems(log), 1u);
    EXPECT_EQ(Serializer::Load<Board>("Board"), SampleBoard());
}

TEST_F(SerializerTest, EveryTruncationLoadsAsNoneWithOneLogLine) {
    Serializer::Save("Board", SampleBoard());
    const auto whole = ReadBytes("Board");
    // Length 0 is included: an empty file is damaged and logs a line, while a missing file is
    // silent.
    for (size_t length = 0; length < whole.size(); ++length) {
        SCOPED_TRACE(length);
        // Each pass cuts from the untouched copy in memory, so the lengths do not depend on what
        // the previous pass left on disk.
        WriteBytes("Board", std::vector<char>(whole.begin(), whole.begin() + static_cast<std::ptrdiff_t>(length)));
        LogCapture log;
        EXPECT_FALSE(Serializer::Load<Board>("Board").has_value());
        EXPECT_EQ(Problems(log), 1u);
    }
}

TEST_F(SerializerTest, ForeignAndDamagedFilesLoadAsNoneWithOneLogLine) {
    Serializer::Save("Board", SampleBoard());
    const auto good = ReadBytes("Board");
    // Copies the good file and alters one byte, so a case fails for that byte alone. The at() call
    // throws if the file is shorter than the offset.
    auto changed = [&](size_t at, char value) {
        auto b = good;
        b.at(at) = value;
        return b;
    };
    struct Case {
        const char* what;
        std::vector<char> bytes;
        const char* reason;
    };
    // The magic is checked from byte 0 and the version from byte 4. The payload case flips one bit
    // with XOR, which changes the byte whatever it held.
    const std::vector<Case> cases = {
        {"text", {'h', 'e', 'l', 'l', 'o', ' ', 'w', 'o', 'r', 'l', 'd', '!', '!', '!', '!', '!'}, "magic"},
        {"other magic", changed(0, 'X'), "magic"},
        {"newer version", changed(4, 9), "version"},
        {"flipped payload byte", changed(good.size() - 3, static_cast<char>(good[good.size() - 3] ^ 0x10)),
         "checksum"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes("Board", c.bytes);
        LogCapture log;
        EXPECT_FALSE(Serializer::Load<Board>("Board").has_value());
        EXPECT_EQ(Problems(log), 1u);
        // The line must carry the full path as well as the reason, so that a player's log tells
        // which file was dropped.
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Serializer", PathOf("Board"), c.reason}));
    }
}

// Payloads with a sound header and checksum whose fields do not hold a board.
TEST_F(SerializerTest, BadFieldsLoadAsNoneWithOneLogLine) {
    struct Case {
        const char* what;
        std::function<void(ObjectWriter&)> write;
        const char* reason;
    };
    // Each payload passes the checks that come before the one it aims at, so the reason text
    // proves which check stopped it. The first writes -1 where the count belongs, which is the
    // largest value when read unsigned. The 50 promised rows would need 650 bytes and none follow.
    const std::vector<Case> cases = {
        {"count beyond every bound", [](ObjectWriter& w) { w.WriteInt64(1); w.WriteInt32(-1); }, "count"},
        {"count above the board's limit",
         [](ObjectWriter& w) {
             w.WriteInt64(1);
             w.WriteCount(Board::MaxRows + 1);
             // Supplies 1001 * 13 = 13013 bytes, enough for the promised rows. Without them the
             // count would fail for lack of data instead of for the board's limit.
             for (uint32_t i = 0; i < (Board::MaxRows + 1) * 13; ++i) w.WriteBool(false);
         },
         "limit"},
        {"count larger than the data", [](ObjectWriter& w) { w.WriteInt64(1); w.WriteCount(50); }, "data left"},
        {"text longer than the data",
         [](ObjectWriter& w) {
             w.WriteInt64(1);
             w.WriteCount(1);
             // Takes the place of a text length. The 24 bytes from here on satisfy the 13-byte
             // minimum for one row, so the count passes and the text is what fails.
             w.WriteInt32(100000);
             for (int i = 0; i < 20; ++i) w.WriteBool(false);
         },
         "text"},
        {"bool of 7",
         [](ObjectWriter& w) {
             w.WriteInt64(1);
             w.WriteCount(1);
             w.WriteString("a");
             w.WriteInt32(7);  // low byte 7 where the bool is
             w.WriteInt32(0);
             w.WriteFloat(0);
         },
         "bool"},
        {"bytes left over",
         [](ObjectWriter& w) {
             w.WriteInt64(1);
             w.WriteCount(0);
             // A count of 0 completes the board, which leaves these 4 bytes inside the payload
             // with no field to claim them.
             w.WriteInt32(0);
         },
         "not read"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Serializer::Save("Board", ForgedBoard{c.write});
        LogCapture log;
        EXPECT_FALSE(Serializer::Load<Board>("Board").has_value());
        EXPECT_EQ(Problems(log), 1u);
        EXPECT_TRUE(log.Has(Engine::LogLevel::Error, {"Serializer", c.reason}));
    }
}

TEST_F(SerializerTest, NamesWithAFolderAreRefused) {
    for (const char* name : {"../Board", "a/b", "", ".."}) {
        SCOPED_TRACE(name);
        LogCapture log;
        EXPECT_THROW(Serializer::Save(name, SampleBoard()), SerializerException);
        EXPECT_FALSE(Serializer::Load<Board>(name).has_value());
        EXPECT_FALSE(Serializer::IsFileExist(name));
        // Save and Load both refuse the name and may each log, so the exact number of lines is
        // left open.
        EXPECT_GE(Problems(log), 1u);
    }
    // This is where "../Board" would have landed if the name had been joined to the folder
    // unchecked.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::path(_dir.Path()).parent_path() / "Board.dat"));
}

TEST_F(SerializerTest, TheWriterRefusesWhatTheReaderWouldReject) {
    ObjectWriter w;
    EXPECT_THROW(w.WriteCount(ObjectWriter::MaxCount + 1), std::length_error);
    EXPECT_THROW(w.WriteString(std::string(ObjectWriter::MaxStringBytes + 1, 'a')), std::length_error);
    // Both refusals come before anything is written; a length or count left behind would shift the
    // fields after it.
    EXPECT_TRUE(w.Bytes().empty());
}

}  // namespace
}  // namespace Woolvane
