#pragma once

#include <array>
#include <string_view>
#include <utility>

// How content files spell one enumerator.
struct EnumName {
    template <class Enum>
    constexpr EnumName(std::string_view name, Enum value) : name(name), value(static_cast<int>(value)) {}

    std::string_view name;
    int value;
};

// The enumerator's own name, read from the compiler's spelling of this function; empty if the value has none.
template <auto Value>
constexpr std::string_view EnumeratorName() {
    std::string_view name = __PRETTY_FUNCTION__;
    name.remove_prefix(name.find("Value = "));
    name = name.substr(0, name.find_first_of(";]"));
    name.remove_prefix(name.find_last_of(":)") + 1);
    return name.front() <= '9' ? std::string_view() : name;
}

// Enumerators from 0 to 32 are found by themselves. An enum with larger values declares its own EnumNames() beside it.
template <class Enum>
constexpr auto EnumNames(Enum /*tag*/) {
    return []<int... Values>(std::integer_sequence<int, Values...>) {
        return std::array{EnumName(EnumeratorName<static_cast<Enum>(Values)>(), Values)...};
    }(std::make_integer_sequence<int, 33>());
}
