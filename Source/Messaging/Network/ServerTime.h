#pragma once

#include "Runtime/Clock.h"
#include "Runtime/MainLoop.h"
#include "Runtime/Task.h"
#include "Tools/Functional/Option.h"

#include <chrono>
#include <functional>

namespace Kavelo {

/// The server's clock, estimated as the device's UTC clock plus an offset learned from the time stamps
/// of match records. Only a sample more precise than the current one moves the offset, so once a
/// precise sample has been taken the estimate stays put.
class ServerTime {
public:
    using Milliseconds = std::chrono::milliseconds;

    explicit ServerTime(const MainLoop& mainLoop) : _mainLoop(mainLoop) { }

    UtcTime Time() const { return _mainLoop.UtcNow() + _offset; }

    /// Offers a stamp of the server's clock, known to within the accuracy.
    void RegisterServerTime(UtcTime serverTime, Milliseconds accuracy);

    /// Wraps a fetch of a record that carries a server stamp: the round trip bounds the stamp's error.
    /// The fetch's result and failure pass through unchanged.
    template <typename T>
    Task<Option<T>> Calibrate(Task<Option<T>> fetch, std::function<Option<UtcTime>(const T&)> stampOf)
    {
        return CalibrateFetch(std::move(fetch), std::move(stampOf), this);
    }

    Milliseconds Accuracy() const { return _accuracy; }

private:
    template <typename T>
    static Task<Option<T>> CalibrateFetch(
        Task<Option<T>> fetch, std::function<Option<UtcTime>(const T&)> stampOf, ServerTime* self)
    {
        const auto sent = self->_mainLoop.UtcNow();
        auto result = co_await fetch;
        result.IfSomething([&](const T& record) {
            const auto roundTrip = std::chrono::duration_cast<Milliseconds>(self->_mainLoop.UtcNow() - sent);
            stampOf(record).IfSomething(
                [&](UtcTime stamp) { self->RegisterServerTime(stamp, roundTrip / 2); });
        });
        co_return result;
    }

    const MainLoop& _mainLoop;
    Milliseconds _accuracy = std::chrono::seconds(10);
    std::chrono::system_clock::duration _offset {0};
};

} // namespace Kavelo
