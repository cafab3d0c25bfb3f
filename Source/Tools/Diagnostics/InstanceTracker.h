#pragma once

#include <typeinfo>

namespace Kavelo {

/// Counts the live instances of each service type, to catch wiring mistakes: every service is meant to
/// exist once, so a second instance, or one deregistered more often than registered, is reported as a
/// remote warning. Services register when built and deregister when disposed.
class InstanceTracker {
public:
    /// Counts the instance under its runtime type.
    template <typename T>
    static void Register(const T& instance)
    {
        Change(typeid(instance), +1);
    }
    template <typename T>
    static void Deregister(const T& instance)
    {
        Change(typeid(instance), -1);
    }

    /// The live instances of the type.
    static int Count(const std::type_info& type);

private:
    static void Change(const std::type_info& type, int by);
};

} // namespace Kavelo
