#pragma once
// Stores one object graph per named file, <data-dir>/<name>.dat, and reads it back.
//
// The file holds a fixed header and the graph's fields as its root wrote them:
//   "WVGR"                      magic
//   uint16 version              FormatVersion
//   uint16 length, bytes        the root's SerialName
//   uint32 length, uint32 CRC-32 of the payload
//   payload                     the fields, see ObjectWriter
// Bytes after the payload are ignored. Nothing in the file names a type to be created: the
// caller's type says what it expects and reads its own fields with ObjectReader.
//
// A graph's root type provides
//   static constexpr std::string_view SerialName;      // stable name of the stored record
//   void Serialize(ObjectWriter&) const;
//   static T Deserialize(ObjectReader&);               // may throw on values it rejects
//
// Save replaces the file atomically: a failed save leaves the previous file as it was, logs
// a line and throws SerializerException. Load gives nothing for a missing file (silently),
// for a file of another root type (silently) and for a damaged or foreign file (one log line).
// Main thread only; no file stays open between calls.
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "framework/ObjectReader.h"
#include "framework/ObjectWriter.h"

namespace Woolvane {

template <class T>
concept SerializableGraph = requires(const T& root, ObjectWriter& writer, ObjectReader& reader) {
    { T::SerialName } -> std::convertible_to<std::string_view>;
    root.Serialize(writer);
    { T::Deserialize(reader) } -> std::convertible_to<T>;
};

// A save that could not be written; the previous file is kept.
class SerializerException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class Serializer {
public:
    static constexpr uint16_t FormatVersion = 1;

    template <SerializableGraph T>
    static void Save(std::string_view name, const T& root) {
        ObjectWriter writer;
        root.Serialize(writer);
        SaveBytes(name, T::SerialName, writer.Bytes());
    }

    template <SerializableGraph T>
    static std::optional<T> Load(std::string_view name) {
        std::optional<T> result;
        if (!LoadPayload(name, T::SerialName, [&result](ObjectReader& reader) { result = T::Deserialize(reader); }))
            result.reset();
        return result;
    }

    // Deleting a file that does not exist is no error; other failures are logged.
    static void Delete(std::string_view name);
    static bool IsFileExist(std::string_view name);
    // The file's path, "" (with a log line) for a name with a folder, or empty.
    static std::string FilePath(std::string_view name);

private:
    static void SaveBytes(std::string_view name, std::string_view rootName, std::span<const uint8_t> payload);
    // Reads the file's payload for rootName into read; false when there is none or it is damaged.
    static bool LoadPayload(std::string_view name, std::string_view rootName,
                            const std::function<void(ObjectReader&)>& read);
};

}  // namespace Woolvane
