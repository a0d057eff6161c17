#pragma once
// Builds the bytes of one stored object graph: the graph's root writes its fields in order,
// and its reader (ObjectReader) reads them back in the same order. Numbers are little-endian;
// a float is its IEEE-754 bits; a bool one byte; a text its byte length (32-bit) and its bytes;
// a count a 32-bit number that the reader checks against the bounds it expects.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace Woolvane {

class ObjectWriter {
public:
    // Longest text and largest count that a graph may hold.
    static constexpr uint32_t MaxStringBytes = 1u << 20;
    static constexpr uint32_t MaxCount = 1u << 24;

    void WriteInt32(int32_t value);
    void WriteInt64(int64_t value);
    void WriteFloat(float value);
    void WriteBool(bool value);
    // Throws std::length_error for a text longer than MaxStringBytes.
    void WriteString(std::string_view value);
    // The number of items that follow; throws std::length_error above MaxCount.
    void WriteCount(size_t count);

    const std::vector<uint8_t>& Bytes() const { return _bytes; }

private:
    void WriteUInt32(uint32_t value);

    std::vector<uint8_t> _bytes;
};

}  // namespace Woolvane
