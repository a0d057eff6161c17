/*
 * Appends fields to one growing byte vector, lowest byte first. Nothing marks where a field starts
 * or what type it has, so the order of the calls is the format, and changing it needs the same
 * change in the reading code.
 */
#include "framework/ObjectWriter.h"

#include <bit>
#include <stdexcept>
#include <string>

namespace Woolvane {

void ObjectWriter::WriteUInt32(uint32_t value) {
    // 300 is stored as 2C 01 00 00, and -1 from WriteInt32 as four FF bytes.
    for (int shift = 0; shift < 32; shift += 8) _bytes.push_back(static_cast<uint8_t>(value >> shift));
}

void ObjectWriter::WriteInt32(int32_t value) { WriteUInt32(static_cast<uint32_t>(value)); }

void ObjectWriter::WriteInt64(int64_t value) {
    auto bits = static_cast<uint64_t>(value);
    for (int shift = 0; shift < 64; shift += 8) _bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

void ObjectWriter::WriteFloat(float value) { WriteUInt32(std::bit_cast<uint32_t>(value)); }

void ObjectWriter::WriteBool(bool value) { _bytes.push_back(value ? 1 : 0); }

void ObjectWriter::WriteString(std::string_view value) {
    // Checked before anything is appended, so a refused text leaves the bytes as they were.
    if (value.size() > MaxStringBytes)
        throw std::length_error("ObjectWriter: a text of " + std::to_string(value.size()) + " bytes is too long");
    WriteUInt32(static_cast<uint32_t>(value.size()));
    _bytes.insert(_bytes.end(), value.begin(), value.end());
}

void ObjectWriter::WriteCount(size_t count) {
    // The limit also guarantees that the narrowing to 32 bits below loses nothing.
    if (count > MaxCount)
        throw std::length_error("ObjectWriter: a count of " + std::to_string(count) + " is too large");
    WriteUInt32(static_cast<uint32_t>(count));
}

}  // namespace Woolvane
