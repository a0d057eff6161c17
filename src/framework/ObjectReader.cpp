/*
 * Decodes a stored graph from a byte span by moving one offset forward. Each public read gets its
 * bytes through Take, which checks the length before the offset moves. The bytes carry no field
 * names or types, so calls must follow the writing order exactly. The span is not owned: the bytes
 * must outlive the reader.
 */
#include "framework/ObjectReader.h"

#include <algorithm>
#include <bit>

namespace Woolvane {

const uint8_t* ObjectReader::Take(size_t count, const char* what) {
    // Comparing with what is left avoids a sum that could overflow. With 10 bytes and the offset
    // at 8, a request for 4 exceeds the 2 left and throws, and the offset stays at 8.
    if (count > Remaining())
        throw SerializationException(std::string("the data ends inside ") + what + " at byte " +
                                     std::to_string(_offset));
    const uint8_t* at = _bytes.data() + _offset;
    _offset += count;
    return at;
}

uint32_t ObjectReader::ReadUInt32(const char* what) {
    const uint8_t* at = Take(4, what);
    // The lowest byte comes first: 2C 01 00 00 gives 44 + 256 = 300.
    return uint32_t(at[0]) | uint32_t(at[1]) << 8 | uint32_t(at[2]) << 16 | uint32_t(at[3]) << 24;
}

int32_t ObjectReader::ReadInt32() { return static_cast<int32_t>(ReadUInt32("an integer")); }

int64_t ObjectReader::ReadInt64() {
    const uint8_t* at = Take(8, "a long integer");
    uint64_t bits = 0;
    // Starts at the highest byte, so at[0] ends up in the lowest eight bits.
    for (int i = 7; i >= 0; --i) bits = bits << 8 | at[i];
    return static_cast<int64_t>(bits);
}

float ObjectReader::ReadFloat() { return std::bit_cast<float>(ReadUInt32("a float")); }

bool ObjectReader::ReadBool() {
    uint8_t value = *Take(1, "a bool");
    // Take has already passed the byte, so the message steps back by one.
    if (value > 1)
        throw SerializationException("a bool holds " + std::to_string(value) + " at byte " +
                                     std::to_string(_offset - 1));
    return value == 1;
}

std::string ObjectReader::ReadString() {
    uint32_t length = ReadUInt32("a text length");
    if (length > ObjectWriter::MaxStringBytes)
        throw SerializationException("a text of " + std::to_string(length) + " bytes is too long");
    const uint8_t* at = Take(length, "a text");
    return std::string(reinterpret_cast<const char*>(at), length);
}

uint32_t ObjectReader::ReadCount(uint32_t maxCount, size_t minBytesPerItem) {
    // Kept from before the read, so that both messages point at the count itself.
    size_t at = _offset;
    uint32_t count = ReadUInt32("a count");
    uint32_t limit = std::min(maxCount, ObjectWriter::MaxCount);
    if (count > limit)
        throw SerializationException("a count of " + std::to_string(count) + " at byte " + std::to_string(at) +
                                     " is above its limit of " + std::to_string(limit));
    // Dividing avoids an overflowing product: with 10 bytes left and 4 per item, at most 2 items
    // fit and a count of 3 throws. A minimum of 0 skips the check and the division by zero.
    if (minBytesPerItem > 0 && count > Remaining() / minBytesPerItem)
        throw SerializationException("a count of " + std::to_string(count) + " at byte " + std::to_string(at) +
                                     " is more than the data left can hold");
    return count;
}

}  // namespace Woolvane
