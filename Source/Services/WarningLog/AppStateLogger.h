#pragma once

#include "Tools/Bloc/BlocObject.h"
#include "Tools/Diagnostics/Remote.h"
#include "Tools/Functional/Option.h"

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace Kavelo {

/// The diagnostic trail: a short ring of time-stamped lines that many components write, and that each
/// remote warning takes with it. It also writes the transitions of the match, loader, publish and turn
/// holders itself, and warns when the match and the turn holders disagree about the match.
class AppStateLogger final : public IAppStateLogger {
public:
    /// Once the trail reaches this many lines the oldest one goes, so it keeps at most one less.
    static constexpr size_t MaxEntries = 125;
    static constexpr std::string_view None = "None";

    /// Attaches to the transitions of every bloc.
    AppStateLogger();
    ~AppStateLogger() override;
    AppStateLogger(const AppStateLogger&) = delete;
    AppStateLogger& operator=(const AppStateLogger&) = delete;

    /// Appends one line, stamped with the UTC time of day to a tenth of a second.
    void Log(std::string_view line) override;
    /// Hands over the trail, one line each followed by a line break, and empties it; "" when empty.
    std::string Flush();
    void Clear();
    size_t Count() const { return _entries.size(); }

    /// Detaches from the blocs' transitions.
    void Dispose();

private:
    void OnBlocEvent(
        const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState);
    void WriteTransition(
        const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState);
    void CheckMismatch();

    std::deque<std::string> _entries;
    std::string _matchLoaderBlocUuid {None};
    std::string _matchBlocUuid {None};
    std::string _gameTurnBlocMatchUuid {None};
    std::string _gameTurnBlocGameUuid {None};
    bool _attached = false;
};

} // namespace Kavelo
