#pragma once
// Configuration assets: JSON and text files under the asset folder, addressed by
// resource path ("levels/default.json"), and the one checked reader for every JSON
// text the game reads (assets, stored records, data-folder files). Every failure
// throws AssetError naming the file (or the text's source), and for a field error
// the field:
//   levels/default.json: field "Manikins": expected array
#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Math.h"

namespace Engine {

class AssetError : public std::runtime_error {
public:
    // The message reads "<file>: <detail>".
    AssetError(std::string_view file, std::string_view detail);
    const std::string& File() const { return _file; }

private:
    std::string _file;
};

class Assets {
public:
    // Use this asset folder ("" returns to the default: an "assets" folder beside
    // the executable when there is one, else the source tree's assets).
    static void SetRoot(const std::string& dir);
    static std::string Root();

    // False for a missing file and for a path that is not a plain relative path.
    static bool Exists(std::string_view path);
    // The file's text. Throws AssetError when the path is absolute or uses "..",
    // or the file cannot be read.
    static std::string ReadText(std::string_view path);
    // The file parsed as JSON; a syntax error (or any other error of the JSON library, such
    // as a number too large for a double) throws AssetError with its position.
    static nlohmann::json LoadJson(std::string_view path);
    // JSON text that is not an asset file (a stored preference, a command-line value, a
    // data-folder file); source names it in errors, in place of a file. A syntax error, and
    // every other error of the JSON library, throws AssetError.
    static nlohmann::json ParseJson(std::string_view text, std::string_view source);

    // obj[field] as T. Throws when obj is not an object, the field is missing or
    // its value does not have T's type. Scalars check their JSON type (integer,
    // number, boolean, string); std::vector<U> checks each element; nlohmann::json
    // takes any value; other types convert through their from_json.
    template <typename T>
    static T Require(const nlohmann::json& obj, std::string_view field, std::string_view file);
    // Like Require, but a missing or null field gives fallback. A present value of
    // the wrong type still throws.
    template <typename T>
    static T Optional(const nlohmann::json& obj, std::string_view field, T fallback, std::string_view file);
    // obj[field] by reference, checked to be an array / an object.
    static const nlohmann::json& RequireArray(const nlohmann::json& obj, std::string_view field,
                                              std::string_view file);
    static const nlohmann::json& RequireObject(const nlohmann::json& obj, std::string_view field,
                                               std::string_view file);
    // A colour written as "#RRGGBB" or "#RRGGBBAA"; field names it in the message.
    static Color ParseColor(std::string_view text, std::string_view field, std::string_view file);
    static Color RequireColor(const nlohmann::json& obj, std::string_view field, std::string_view file);
    // One value as T; field names it in the message ("Manikins[2]").
    template <typename T>
    static T As(const nlohmann::json& value, std::string_view field, std::string_view file);
    // One value by reference, checked to be an object.
    static const nlohmann::json& AsObject(const nlohmann::json& value, std::string_view field,
                                          std::string_view file);

private:
    static const nlohmann::json& Field(const nlohmann::json& obj, std::string_view field, std::string_view file);
    [[noreturn]] static void Fail(std::string_view field, std::string_view problem, std::string_view file);
    // A json exception's text without its "[json.exception...] " prefix.
    static std::string JsonMessage(const std::exception& e);
};

namespace AssetsDetail {
template <typename T>
struct IsVector : std::false_type {};
template <typename U, typename A>
struct IsVector<std::vector<U, A>> : std::true_type {};
}  // namespace AssetsDetail

template <typename T>
T Assets::As(const nlohmann::json& value, std::string_view field, std::string_view file) {
    if constexpr (std::is_same_v<T, nlohmann::json>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) Fail(field, "expected boolean", file);
        return value.get<bool>();
    } else if constexpr (std::is_integral_v<T>) {
        if (!value.is_number_integer()) Fail(field, "expected integer", file);
        bool fits;
        if (value.is_number_unsigned()) {
            fits = value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<T>::max());
        } else {
            int64_t v = value.get<int64_t>();
            fits = std::is_signed_v<T> ? v >= static_cast<int64_t>(std::numeric_limits<T>::min()) &&
                                             v <= static_cast<int64_t>(std::numeric_limits<T>::max())
                                       : v >= 0 && static_cast<uint64_t>(v) <= std::numeric_limits<T>::max();
        }
        if (!fits) Fail(field, "integer out of range", file);
        return value.get<T>();
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) Fail(field, "expected number", file);
        const double v = value.get<double>();
        if (v > static_cast<double>(std::numeric_limits<T>::max()) ||
            v < static_cast<double>(std::numeric_limits<T>::lowest()))
            Fail(field, "number out of range", file);
        return static_cast<T>(v);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) Fail(field, "expected string", file);
        return value.get<std::string>();
    } else if constexpr (AssetsDetail::IsVector<T>::value) {
        if (!value.is_array()) Fail(field, "expected array", file);
        T result;
        result.reserve(value.size());
        for (size_t i = 0; i < value.size(); ++i) {
            std::string element = std::string(field) + "[" + std::to_string(i) + "]";
            result.push_back(As<typename T::value_type>(value[i], element, file));
        }
        return result;
    } else {
        try {
            return value.get<T>();
        } catch (const nlohmann::json::exception& e) {
            Fail(field, JsonMessage(e), file);
        }
    }
}

template <typename T>
T Assets::Require(const nlohmann::json& obj, std::string_view field, std::string_view file) {
    return As<T>(Field(obj, field, file), field, file);
}

template <typename T>
T Assets::Optional(const nlohmann::json& obj, std::string_view field, T fallback, std::string_view file) {
    if (!obj.is_object()) throw AssetError(file, "expected an object holding field \"" + std::string(field) + "\"");
    auto it = obj.find(field);
    if (it == obj.end() || it->is_null()) return fallback;
    return As<T>(*it, field, file);
}

}  // namespace Engine
