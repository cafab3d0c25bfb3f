#pragma once

#include "Runtime/TypeName.h"

#include <cstddef>
#include <memory>
#include <string>

namespace Kavelo {

/// The root of every state and event of a state holder. States and events are small immutable classes
/// nested in the holder that uses them, so that diagnostics print the holder and the state apart
/// (MatchBloc+NoMatch); they are shared as pointers to const and compared by identity.
class BlocObject {
public:
    virtual ~BlocObject() = default;
    /// The text that warnings print; the runtime type name unless the class says otherwise.
    virtual std::string ToString() const { return TypeNameOfObject(*this); }
};

using BlocObjectPtr = std::shared_ptr<const BlocObject>;

/// One part of an object's runtime type name split at "+": part 0 is the holder's class, part 1 the
/// state's or event's class. A name without that part is given whole; a null object gives "".
std::string ClassPart(const BlocObject* object, size_t part);

} // namespace Kavelo
