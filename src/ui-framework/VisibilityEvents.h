#pragma once

#include "engine/async/Task.h"

namespace Orrelin::UI::Events {

// A component that animates itself when the nearest UIObject at or above it is shown.
class IObjectVisible {
public:
    virtual void OnVisible(bool immediate) = 0;
    virtual bool IsVisibleComplete() const = 0;

protected:
    ~IObjectVisible() = default;
};

// The same, for when it is hidden.
class IObjectInvisible {
public:
    virtual void OnInvisible(bool immediate) = 0;
    virtual bool IsInvisibleComplete() const = 0;

protected:
    ~IObjectInvisible() = default;
};

// A UIObject derives from these four to run something of its own before or after its children's part of a transition.

class ITransitionPreVisible {
public:
    virtual Routine OnPreVisible(bool immediate) = 0;

protected:
    ~ITransitionPreVisible() = default;
};

class ITransitionPostVisible {
public:
    virtual Routine OnPostVisible(bool immediate) = 0;

protected:
    ~ITransitionPostVisible() = default;
};

class ITransitionPreInvisible {
public:
    virtual Routine OnPreInvisible(bool immediate) = 0;

protected:
    ~ITransitionPreInvisible() = default;
};

class ITransitionPostInvisible {
public:
    virtual Routine OnPostInvisible(bool immediate) = 0;

protected:
    ~ITransitionPostInvisible() = default;
};

} // namespace Orrelin::UI::Events
