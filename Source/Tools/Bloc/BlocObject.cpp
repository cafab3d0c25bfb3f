/*
 * Cuts one part out of a runtime type name by walking from one "+" to the next.
 */
#include "Tools/Bloc/BlocObject.h"

namespace Kavelo {

std::string ClassPart(const BlocObject* object, size_t part)
{
    if (!object)
        return {};
    const std::string name = TypeNameOfObject(*object);
    size_t begin = 0;
    for (size_t index = 0;; ++index) {
        const size_t end = name.find('+', begin);
        if (index == part)
            return name.substr(begin, end == std::string::npos ? std::string::npos : end - begin);
        // For "MatchBloc" and part 1 the search at index 0 finds no "+", so the whole name comes
        // back.
        if (end == std::string::npos)
            return name;
        begin = end + 1;
    }
}

} // namespace Kavelo
