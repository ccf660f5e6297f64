#pragma once

#include <string>
#include <typeinfo>

// The name of a class as content files and messages spell it: without its namespace.
std::string TypeName(const std::type_info& type);

template <class T>
std::string TypeName() {
    return TypeName(typeid(T*));
}
