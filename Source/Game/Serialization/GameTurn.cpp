/*
 * Writes a turn as text for reading, with line breaks between events but none after the last one.
 */
#include "Game/Serialization/GameTurn.h"

namespace Kavelo {

std::string GameTurn::ToString() const
{
    std::string text = std::string("Open: ") + (_isTurnOpen ? "True" : "False") + "\n";
    for (std::size_t index = 0; index < _gameEvents.size(); ++index) {
        if (index > 0)
            text += '\n';
        text += _gameEvents[index].ToString();
    }
    return text;
}

} // namespace Kavelo
