#pragma once

#include "engine/di/Container.h"
#include "engine/di/SignalBus.h"
#include "foundation/signals/SignalKinds.h"

namespace DI::Signals {

// Declares a scope's signals, then binds those that go straight to a service.
class AbstractSignalInstaller {
public:
    virtual ~AbstractSignalInstaller() = default;

    void InstallBindings(Container& container) const;

protected:
    virtual void DeclareSignals(SignalBus& /*signalBus*/) const {}
    virtual void BindSignals(Container& /*container*/) const {}

    // Nobody need listen to a declared signal.
    template <AbstractSignal... Kinds>
    static void Declare(SignalBus& signalBus) {
        signalBus.Declare<Kinds...>();
    }

    // The service is looked up when the signal fires, so the first firing may be what makes it.
    template <AbstractSignal Signal, class Service>
    static void BindSignalToMethod(Container& container, void (Service::*method)(const Signal&)) {
        container.Listen(container.Resolve<SignalBus>().On<Signal>(), [&container, method](const Signal& signal) {
            (container.Resolve<Service>().*method)(signal);
        });
    }
};

// Runs several signal installers as one, in order.
class AbstractSignalInstallerContainer {
public:
    virtual ~AbstractSignalInstallerContainer() = default;
    void InstallBindings(Container& container) const;

protected:
    virtual std::vector<const AbstractSignalInstaller*> Installers() const = 0;
};

// The signals of the whole run, and the way from two of them to the scene loader.
class ProjectSignalInstaller : public AbstractSignalInstaller {
protected:
    void DeclareSignals(SignalBus& signalBus) const override;
    void BindSignals(Container& container) const override;
};

// The world scene's signals, and those that move the turn loop.
class CoreSignalInstaller : public AbstractSignalInstaller {
protected:
    void DeclareSignals(SignalBus& signalBus) const override;
    void BindSignals(Container& container) const override;
};

// The village scene's signals.
class MetaSignalInstaller : public AbstractSignalInstaller {
protected:
    void DeclareSignals(SignalBus& signalBus) const override;
};

} // namespace DI::Signals
