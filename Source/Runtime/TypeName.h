#pragma once

#include <string>
#include <typeinfo>

namespace Kavelo {

/// The name of a type as diagnostics print it: no root namespace, nested classes joined by "+",
/// so the state MatchBloc::NoMatch prints as MatchBloc+NoMatch.
std::string TypeNameOf(const std::type_info& type);

template <typename T>
std::string TypeName()
{
    return TypeNameOf(typeid(T));
}

/// The runtime type name of an object: its most derived type when the type is polymorphic.
template <typename T>
std::string TypeNameOfObject(const T& object)
{
    return TypeNameOf(typeid(object));
}

/// The runtime type name of an object without the classes that it is nested in: MatchBloc::NoMatch
/// prints as NoMatch.
template <typename T>
std::string ShortTypeNameOfObject(const T& object)
{
    std::string name = TypeNameOfObject(object);
    if (const auto nested = name.rfind('+');
        nested != std::string::npos && name.find('<') == std::string::npos)
        name.erase(0, nested + 1);
    return name;
}

} // namespace Kavelo
