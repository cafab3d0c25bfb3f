#pragma once

#include "Messaging/IHostChannel.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"

#include <string>
#include <vector>

namespace Kavelo::Testing {

/// The host's side of the channel: keeps every text that the module sends, read back as JSON.
struct RecordingHostChannel final : IHostChannel {
    void SendToHost(std::string json) override { Sent.push_back(ParseJson(json)); }
    std::vector<Json> Sent;
};

} // namespace Kavelo::Testing
