#pragma once

#include "engine/async/Owner.h"

#include <functional>
#include <list>
#include <memory>
#include <typeindex>
#include <unordered_map>

class Transform;

// Hands out the shared services of one scope: the project, or a scene. What a scope lacks it takes from its parent.
//
// The container makes a class through a constructor that takes the container and then the given arguments, or the
// arguments alone. It then calls Construct(Container&) if there is one, and for a service Initialize() as well.
class Container : public Owner {
public:
    class Binding {
    public:
        // Made as soon as the scope's installers have run, instead of on first use.
        Binding& Eager() {
            eager = true;
            return *this;
        }

        // Every scope below gets an instance of its own.
        Binding& PerScope() {
            perScope = true;
            return *this;
        }

    private:
        friend class Container;

        explicit Binding(const std::type_info& type) : type(&type) {}

        const std::type_info* type;
        std::function<std::shared_ptr<void>(Container&)> make;
        void* instance = nullptr;
        bool eager = false;
        bool perScope = false;
        bool making = false;
    };

    // Objects made for this scope go under `root`.
    Container(Transform& root, Container* parent);
    ~Container() override;

    Container* Parent() const { return parent; }
    Transform& Root() const { return root; }

    // One shared T, made from copies of the arguments.
    template <class T, class... Args>
    Binding& Bind(Args... args) {
        return Add(typeid(T), [args...](Container& scope) -> std::shared_ptr<void> {
            std::shared_ptr<T> service = scope.Make<T>(args...);
            if constexpr (requires { service->Initialize(); }) {
                service->Initialize();
            }
            return service;
        });
    }

    // One shared T that something else owns, such as a component, found by `find(Container&)` on first use.
    template <class T, class Finder>
    Binding& BindFrom(Finder find) {
        return Add(typeid(T), [find](Container& scope) {
            T& found = find(scope);
            return std::shared_ptr<void>(std::shared_ptr<void>(), &found);
        });
    }

    template <class T>
    void BindInstance(T& instance) {
        BindFrom<T>([&instance](Container&) -> T& { return instance; });
    }

    template <class T>
    bool Has() const {
        return Has(typeid(T));
    }

    // Throws if T is not bound.
    template <class T>
    T& Resolve() {
        return *static_cast<T*>(Resolve(typeid(T)));
    }

    // Fills each pointer with the service of its type: container.Inject(signalBus, audioManager).
    template <class... T>
    void Inject(T*&... fields) {
        ((fields = &Resolve<std::remove_const_t<T>>()), ...);
    }

    // A new T that belongs to the caller.
    template <class T, class... Args>
    std::shared_ptr<T> Make(Args&&... args) {
        std::shared_ptr<T> made;
        if constexpr (std::is_constructible_v<T, Container&, Args...>) {
            made = std::make_shared<T>(*this, std::forward<Args>(args)...);
        } else {
            made = std::make_shared<T>(std::forward<Args>(args)...);
        }
        if constexpr (requires { made->Construct(*this); }) {
            made->Construct(*this);
        }
        return made;
    }

    // Makes the eager services, in the order they were bound.
    void Build();

private:
    Binding& Add(const std::type_info& type, std::function<std::shared_ptr<void>(Container&)> make);
    bool Has(const std::type_info& type) const;
    void* Resolve(const std::type_info& type);

    Transform& root;
    Container* parent;
    std::list<Binding> bindings;
    std::unordered_map<std::type_index, Binding*> byType;
    std::vector<std::shared_ptr<void>> instances;
};

// Makes products through the container that it is bound in, so that each is injected.
template <class T, class... Args>
class Factory {
public:
    explicit Factory(Container& container) : container(container) {}

    std::shared_ptr<T> Create(Args... args) const { return container.Make<T>(std::forward<Args>(args)...); }

private:
    Container& container;
};
