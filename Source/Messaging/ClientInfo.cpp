#include "Messaging/ClientInfo.h"

#include <fmt/format.h>

namespace Kavelo {

std::string ClientInfoState::ToString() const
{
    return fmt::format("build:{} appVersion:{} udid:{} product:{} clientId:{} clientIp:{}", AppBuild,
        AppVersion, Udid, ProductKey, ClientId, ClientIp);
}

void ClientInfo::Set(const ClientInfoState& reported)
{
    auto keep = [](const std::string& next, const std::string& stored) {
        return next.empty() ? stored : next;
    };
    _state = ClientInfoState {
        reported.AppBuild != 0 ? reported.AppBuild : _state.AppBuild,
        keep(reported.AppVersion, _state.AppVersion),
        keep(reported.Udid, _state.Udid),
        keep(reported.ProductKey, _state.ProductKey),
        keep(reported.ClientId, _state.ClientId),
        keep(reported.ClientIp, _state.ClientIp),
    };
}

} // namespace Kavelo
