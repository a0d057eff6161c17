#pragma once
// Reads the fields of one stored object graph in the order ObjectWriter wrote them. Every
// read checks that its bytes are there and every text and count is checked against its
// bounds; a read that fails throws SerializationException, so a damaged graph never yields
// a half-read object.
#include <cstddef>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>

#include "framework/ObjectWriter.h"

namespace Woolvane {

// Stored bytes that do not hold the graph the reader expects.
class SerializationException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ObjectReader {
public:
    explicit ObjectReader(std::span<const uint8_t> bytes) : _bytes(bytes) {}

    int32_t ReadInt32();
    int64_t ReadInt64();
    float ReadFloat();
    // A byte other than 0 or 1 is damage.
    bool ReadBool();
    std::string ReadString();
    // A count of at most maxCount (and ObjectWriter::MaxCount) whose items, each taking at least
    // minBytesPerItem bytes, fit in what is left; anything else is damage.
    uint32_t ReadCount(uint32_t maxCount, size_t minBytesPerItem = 1);

    size_t Remaining() const { return _bytes.size() - _offset; }

private:
    const uint8_t* Take(size_t count, const char* what);
    uint32_t ReadUInt32(const char* what);

    std::span<const uint8_t> _bytes;
    size_t _offset = 0;
};

}  // namespace Woolvane
