#pragma once

#include "Developer/Services/PingService.h"
#include "Developer/Services/ProxyMatchRepository.h"
#include "Developer/Services/ProxyUserRepository.h"
#include "Developer/Services/ServerEnvPersister.h"

namespace Kavelo {

/// The developer front end's own services over the bus, for the scope that shows the developer menus:
/// no edition registers them. The ping service answers from the moment they are made.
struct DeveloperServices {
    explicit DeveloperServices(ITopicMessageBus& tmb) : MatchRepository(tmb), UserRepository(tmb), Ping(tmb)
    {
    }

    ProxyMatchRepository MatchRepository;
    ProxyUserRepository UserRepository;
    PingService Ping;
    Kavelo::ServerEnvPersister ServerEnvPersister;
};

} // namespace Kavelo
