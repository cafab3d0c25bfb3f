/*
 * Turns the process-wide transition hooks of cubits and blocs into console lines. Enable adds two
 * delegates bound to this object, and Disable, which the destructor also calls, removes them. Both
 * handlers cut names out of runtime type names with ClassPart, and _logEvents silences them
 * without detaching.
 */
#include "Tools/Bloc/BlocLogger.h"

#include "Runtime/Console.h"
#include "Tools/Bloc/Bloc.h"
#include "Tools/Bloc/Cubit.h"

#include <fmt/format.h>

namespace Kavelo {

namespace {

// An absent new state gives empty text, so the column after the arrow holds only padding.
std::string NewStatePart(const Option<BlocObjectPtr>& newState)
{
    return newState.Select(
        [] { return std::string(); }, [](const BlocObjectPtr& state) { return ClassPart(state.get(), 1); });
}

} // namespace

void BlocLogger::Enable()
{
    // Without this check a second Enable would add both handlers again.
    if (_enabled)
        return;
    _enabled = true;
    Cubit<>::OnStateChanged.Add(Cubit<>::StateChanged::Of<&BlocLogger::OnCubitStateChanged>(this));
    Bloc<>::OnEvent.Add(Bloc<>::Transition::Of<&BlocLogger::OnBlocEvent>(this));
}

void BlocLogger::Disable()
{
    if (!_enabled)
        return;
    _enabled = false;
    // The delegate is built anew, so it must name the same method and object as the one Enable
    // added.
    Cubit<>::OnStateChanged.Remove(Cubit<>::StateChanged::Of<&BlocLogger::OnCubitStateChanged>(this));
    Bloc<>::OnEvent.Remove(Bloc<>::Transition::Of<&BlocLogger::OnBlocEvent>(this));
}

void BlocLogger::OnCubitStateChanged(const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState)
{
    if (!_logEvents)
        return;
    Console::Log(fmt::format("Cubit {:<20} {:<10} ▷ {:<10}", "[" + ClassPart(previous.get(), 0) + "]",
        ClassPart(previous.get(), 1), NewStatePart(newState)));
}

void BlocLogger::OnBlocEvent(
    const BlocObjectPtr& event, const BlocObjectPtr& previous, const Option<BlocObjectPtr>& newState)
{
    if (!_logEvents)
        return;
    // The holder's name comes from the event's type here, but from the previous state's type in
    // the cubit line.
    Console::Log(fmt::format("Bloc {:<20} {:<18} {:<10} ▷ {:<10}", "[" + ClassPart(event.get(), 0) + "]",
        ClassPart(event.get(), 1), ClassPart(previous.get(), 1), NewStatePart(newState)));
}

} // namespace Kavelo
