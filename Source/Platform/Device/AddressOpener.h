#pragma once

#include <string_view>

namespace Kavelo {

/// Whether the text is a web address that may be handed to the system: http or https, with a host,
/// and nothing that a shell or a browser would read as more than one address.
bool IsWebAddress(std::string_view address);

/// Opens a web address in the system's browser, without a shell. Anything but a web address is
/// refused and reported on the console; so is an address the system cannot open. True when handed over.
bool OpenAddress(std::string_view address);

} // namespace Kavelo
