#pragma once
// One name table per enumeration, and one ToString / TryParse for all of them. An enumeration
// gets its names by specialising EnumNames next to its definition:
//
//   template <> struct Engine::EnumNames<Woolvane::RopeType> {
//       using RopeType = Woolvane::RopeType;
//       static constexpr std::string_view unknown = "";  // ToString of a value not in the table
//       static constexpr std::pair<RopeType, std::string_view> rows[] = {
//           {RopeType::Knit, "Knit"}, {RopeType::Cylinder, "Cylinder"}, ...
//       };
//   };
//
// The rows stand several to a line (up to 120 columns), so that a table reads as one table.
//
// ToString gives the table's own type of name (std::string_view, or const char* where a caller
// wants a C string or null).
//
// and its namespace says `using Engine::ToString; using Engine::TryParse;` so that a call finds
// them by the argument's type. The names are texts the game writes (logs, analytics values,
// stored keys): a table keeps them exactly.
#include <string_view>
#include <type_traits>
#include <utility>

namespace Engine {

template <class E>
struct EnumNames;

template <class E>
concept NamedEnum = requires {
    EnumNames<E>::rows;
    EnumNames<E>::unknown;
};

// The value's name, or the table's `unknown` for a value it does not name.
template <NamedEnum E>
constexpr auto ToString(E value) -> std::remove_cvref_t<decltype(EnumNames<E>::unknown)> {
    for (const auto& [row, name] : EnumNames<E>::rows)
        if (row == value) return name;
    return EnumNames<E>::unknown;
}

// The value of that name; false (and value untouched) when no row has it.
template <NamedEnum E>
constexpr bool TryParse(std::string_view name, E& value) {
    for (const auto& [row, rowName] : EnumNames<E>::rows) {
        if (std::string_view(rowName) == name) {
            value = row;
            return true;
        }
    }
    return false;
}

}  // namespace Engine
