#pragma once

namespace Kavelo {

/// How long the host's text of a match takes to become a match with its turn, against a bare JSON
/// parse of the same text: the cost that every pushed or fetched match pays on the main thread.
struct ConversionTiming {
    int EventCount = 0;
    int TextBytes = 0;
    /// Microseconds per text, averaged over the runs.
    double ParseOnlyMicroseconds = 0;
    double HostTextToMatchTurnMicroseconds = 0;

    double Ratio() const
    {
        return ParseOnlyMicroseconds > 0 ? HostTextToMatchTurnMicroseconds / ParseOnlyMicroseconds : 0;
    }

    /// Times both over the sample casual match with the given number of events.
    static ConversionTiming Measure(int eventCount = 20, int runs = 2000);
};

} // namespace Kavelo
