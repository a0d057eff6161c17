/*
 * Wraps a serialized object graph in a header with a checksum on its way to disk, and checks that
 * wrapping before the caller reads a field on the way back. SaveBytes builds the whole file in
 * memory and hands it to one atomic write; LoadPayload walks the same fields in the same order
 * through HeaderReader and runs the caller's reader last, so a layout change must be made in both.
 * Paths come from FilePath, which turns a bad name into an empty path. A failed save throws, a
 * failed load returns false.
 */
#include "framework/Serializer.h"

#include <algorithm>
#include <array>
#include <vector>

#include "engine/Files.h"
#include "engine/Log.h"

namespace Woolvane {
namespace {

constexpr std::array<uint8_t, 4> Magic{'W', 'V', 'G', 'R'};
constexpr size_t MaxRootNameBytes = 255;

// Table-driven CRC-32, low bit first; the table is built once, on the first call. Inverting at the
// start makes leading zero bytes count, and inverting again at the end gives 0 for empty input.
// The ASCII text 123456789 gives 0xCBF43926. A change in the result would make existing files fail
// their check.
uint32_t Crc32(std::span<const uint8_t> bytes) {
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    uint32_t crc = 0xFFFFFFFFu;
    for (uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return crc ^ 0xFFFFFFFFu;
}

// Low byte first whatever the machine's own byte order, matching HeaderReader: 300 is stored as
// 0x2C, 0x01.
void PutU16(std::vector<uint8_t>& out, uint16_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}

void PutU32(std::vector<uint8_t>& out, uint32_t v) {
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Reads the fixed header fields, bounds-checked.
class HeaderReader {
public:
    explicit HeaderReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}
    std::span<const uint8_t> Take(size_t count, const char* what) {
        // _offset never passes the size, so this subtraction cannot wrap, while _offset + count
        // could with a 32-bit size_t. With 10 bytes and _offset 8, asking for 4 compares 4 with 2
        // and throws.
        if (count > _bytes.size() - _offset)
            throw SerializationException(std::string("the file ends inside ") + what);
        auto part = _bytes.subspan(_offset, count);
        _offset += count;
        return part;
    }
    uint16_t U16(const char* what) {
        auto b = Take(2, what);
        return static_cast<uint16_t>(b[0] | b[1] << 8);
    }
    uint32_t U32(const char* what) {
        auto b = Take(4, what);
        // Each byte is widened before its shift; as a plain int, a top byte of 0x80 or more would
        // be shifted into the sign bit.
        return uint32_t(b[0]) | uint32_t(b[1]) << 8 | uint32_t(b[2]) << 16 | uint32_t(b[3]) << 24;
    }

private:
    std::span<const uint8_t> _bytes;
    size_t _offset = 0;
};

bool IsPlainName(std::string_view name) {
    if (name.empty() || name == "." || name == "..") return false;
    // The explicit length 3 keeps the NUL in the search set; built from the literal alone, the
    // view would end before it.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

}  // namespace

std::string Serializer::FilePath(std::string_view name) {
    if (!IsPlainName(name)) {
        Engine::Log::Error("Serializer: \"" + std::string(name) + "\" is not a file name");
        return {};
    }
    return Engine::Files::DataPath(std::string(name) + ".dat");
}

void Serializer::SaveBytes(std::string_view name, std::string_view rootName, std::span<const uint8_t> payload) {
    std::string path = FilePath(name);
    if (path.empty()) throw SerializerException("Serializer: cannot save \"" + std::string(name) + "\": bad name");
    if (rootName.empty() || rootName.size() > MaxRootNameBytes)
        throw std::invalid_argument("Serializer: the root's name must have 1 to 255 bytes");

    std::vector<uint8_t> bytes;
    // The 12 is two 16-bit and two 32-bit fields: a 5-byte root name and a 100-byte payload make 4
    // + 12 + 5 + 100 = 121 bytes.
    bytes.reserve(Magic.size() + 12 + rootName.size() + payload.size());
    bytes.insert(bytes.end(), Magic.begin(), Magic.end());
    PutU16(bytes, FormatVersion);
    PutU16(bytes, static_cast<uint16_t>(rootName.size()));
    bytes.insert(bytes.end(), rootName.begin(), rootName.end());
    PutU32(bytes, static_cast<uint32_t>(payload.size()));
    PutU32(bytes, Crc32(payload));
    bytes.insert(bytes.end(), payload.begin(), payload.end());

    // WriteAtomic logs its failure and keeps the previous file.
    if (!Engine::Files::WriteAtomic(path, bytes))
        throw SerializerException("Serializer: cannot save " + path + "; the previous file is kept");
}

bool Serializer::LoadPayload(std::string_view name, std::string_view rootName,
                             const std::function<void(ObjectReader&)>& read) {
    std::string path = FilePath(name);
    if (path.empty() || !Engine::Files::Exists(path)) return false;
    auto bytes = Engine::Files::Read(path);  // logs when it cannot read
    if (!bytes) return false;

    try {
        HeaderReader header(*bytes);
        auto magic = header.Take(Magic.size(), "the magic number");
        if (!std::equal(magic.begin(), magic.end(), Magic.begin()))
            throw SerializationException("not an object file (wrong magic number)");
        uint16_t version = header.U16("the version");
        if (version != FormatVersion)
            throw SerializationException("format version " + std::to_string(version) + " is not supported");
        uint16_t nameLength = header.U16("the root's name");
        auto storedName = header.Take(nameLength, "the root's name");
        uint32_t length = header.U32("the payload length");
        uint32_t crc = header.U32("the checksum");
        auto payload = header.Take(length, "the payload");
        if (Crc32(payload) != crc) throw SerializationException("the checksum does not match (damaged file)");

        // Another root type: not what the caller asked for, and no damage.
        if (std::string_view(reinterpret_cast<const char*>(storedName.data()), storedName.size()) != rootName)
            return false;

        ObjectReader reader(payload);
        read(reader);
        // By now the caller may already hold a complete object; throwing here ends in false, on
        // which Load drops it.
        if (reader.Remaining() != 0)
            throw SerializationException(std::to_string(reader.Remaining()) + " bytes of the graph were not read");
        return true;
    } catch (const std::exception& e) {
        // Exceptions from the caller's Deserialize arrive here too, so a rejected value counts as
        // a failed load.
        Engine::Log::Error("Serializer: cannot load " + path + ": " + e.what());
        return false;
    }
}

void Serializer::Delete(std::string_view name) {
    std::string path = FilePath(name);
    if (!path.empty()) Engine::Files::Delete(path);  // logs failures other than a missing file
}

bool Serializer::IsFileExist(std::string_view name) {
    // Tested before FilePath so that asking about a bad name logs nothing.
    if (!IsPlainName(name)) return false;
    return Engine::Files::Exists(FilePath(name));
}

}  // namespace Woolvane
