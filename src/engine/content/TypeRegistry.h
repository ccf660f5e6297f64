/*
 * Maps type names to functions that make a new, default-constructed instance. Add fills the two
 * maps, and MakeComponent and MakeAsset look names up in them.
 */
#pragma once

#include "engine/content/DataAsset.h"
#include "engine/core/TypeName.h"
#include "engine/scene/Component.h"

#include <map>
#include <memory>

// The component and asset types that content files may name.
class TypeRegistry {
public:
    template <class... Types>
    void Add() {
        (AddOne<Types>(), ...);
    }

    // Null for an unknown name.
    std::unique_ptr<Component> MakeComponent(std::string_view name) const { return Make(components, name); }
    std::unique_ptr<DataAsset> MakeAsset(std::string_view name) const { return Make(assets, name); }

private:
    // std::less<> lets find take a string_view without building a std::string.
    template <class Base>
    using Makers = std::map<std::string, std::unique_ptr<Base> (*)(), std::less<>>;

    template <class T>
    void AddOne() {
        // A type that is not a Component has to convert to DataAsset, or this does not compile.
        // Adding a type again just replaces its maker.
        if constexpr (std::derived_from<T, Component>) {
            components[TypeName<T>()] = [] { return std::unique_ptr<Component>(new T); };
        } else {
            assets[TypeName<T>()] = [] { return std::unique_ptr<DataAsset>(new T); };
        }
    }

    template <class Base>
    static std::unique_ptr<Base> Make(const Makers<Base>& makers, std::string_view name) {
        const auto found = makers.find(name);
        return found != makers.end() ? found->second() : nullptr;
    }

    Makers<Component> components;
    Makers<DataAsset> assets;
};
