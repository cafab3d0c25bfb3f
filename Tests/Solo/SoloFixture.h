/*
 * Builds one in-memory solo game per test: fake services, a real match loader and the menu views,
 * wired together by hand. Member initialisers create the services, the scene nodes and then the
 * manager; the constructor body adds the two pages that need several widgets and hands the views
 * their dependencies. Tests call the views or the manager, let time pass through Test, and read
 * the outcome from the loader's state, the animators' parameters, the recorded analytics and the
 * sounds. Members are built from one another, so their order of declaration matters.
 */
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Engine/Widgets/Slider.h"
#include "Match/BlocFakeRepository.h"
#include "Match/BlocFixtures.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Conversion/MatchConversion.h"
#include "Match/Solo/SoloSavedGameManager.h"
#include "Models/MatchExtensions.h"
#include "Runtime/JsonFull.h"
#include "Services/Analytics/Analytics.h"
#include "Services/Audio/AudioHaptics.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Solo/SoloGameManager.h"
#include "Solo/SoloMatchActions.h"
#include "Solo/UI/ContinueGameModal.h"
#include "Solo/UI/ExitGameModal.h"
#include "Solo/UI/SoloGameOptionsMenu.h"
#include "Solo/UI/SoloMainMenu.h"
#include "Solo/UI/SoloSettingsMenu.h"
#include "Support/Fakes.h"
#include "Support/MemorySound.h"
#include "Tools/Diagnostics/ExceptionExtensions.h"

#include <memory>
#include <string>
#include <vector>

namespace Kavelo::Testing {

/// Keeps every event with its parameters as JSON text ("null" without parameters).
class RecordingAnalytics final : public Analytics {
public:
    void TrackEvent(std::string_view key) override { Events.push_back({std::string(key), "null"}); }
    void TrackEvent(std::string_view key, std::string_view param, std::string_view value) override
    {
        // A single pair takes the same route as a full set, so source and MainMenu are recorded as
        // {"source":"MainMenu"} and tests compare one form.
        Data parameters = Data::object();
        parameters[std::string(param)] = std::string(value);
        TrackEvent(key, parameters);
    }
    void TrackEvent(std::string_view key, const Data& parameters) override
    {
        Events.push_back({std::string(key), parameters.dump()});
    }

    struct Tracked {
        std::string Name;
        std::string Parameters;
    };
    std::vector<Tracked> Events;

    std::vector<std::string> Names() const
    {
        std::vector<std::string> names;
        for (const auto& event : Events)
            names.push_back(event.Name);
        return names;
    }
};

/// An animator that holds the named parameters and plays nothing: the views' behaviour is what
/// they set on it.
inline std::shared_ptr<const AnimatorController> ParametersOnly(
    std::vector<std::string> bools, std::vector<std::string> triggers = {})
{
    auto controller = std::make_shared<AnimatorController>();
    for (auto& name : bools)
        controller->Parameters.push_back({std::move(name), ParameterType::Bool});
    for (auto& name : triggers)
        controller->Parameters.push_back({std::move(name), ParameterType::Trigger});
    return controller;
}

/// The solo edition's services with a real match loader over a repository that answers nothing, and
/// the menus' views on bare nodes.
struct SoloFixture {
    SoloFixture()
    {
        // The body runs after every member initialiser, so MainMenu, ContinueModal and Manager
        // already exist here.
        auto& optionsNode = Root.CreateChild("Options");
        auto& title = optionsNode.CreateChild("Title").AddComponent<Label>();
        SoloGameOptionsMenu::Parts parts {MainMenu, ContinueModal, title, {}, {}, {}};
        for (size_t i = 0; i < 3; ++i) {
            // Score and Choice children alternate under the page, and the level choices follow.
            // Lookups by name count on that order: the first three Choice nodes are scores, the
            // next four are levels.
            parts.WinScoreTexts[i] =
                MultipleText({WeakRef<Label>(optionsNode.CreateChild("Score").AddComponent<Label>())});
            parts.WinScoreChoices[i] = &Choice(optionsNode);
        }
        for (size_t i = 0; i < 4; ++i)
            parts.DifficultyChoices[i] = &Choice(optionsNode);
        Options = &optionsNode.AddComponent<SoloGameOptionsMenu>(parts);
        // The page takes the main menu in its parts and the main menu needs the page, so this
        // second link has to wait until both exist.
        MainMenu.SetOptionsMenu(*Options);

        auto& settingsNode = Root.CreateChild("Settings");
        auto& slider = settingsNode.CreateChild("Volume").AddComponent<Slider>(0.0f, 1.0f, 1.0f);
        Settings = &settingsNode.AddComponent<SoloSettingsMenu>(SoloSettingsMenu::Parts {
            Choice(settingsNode), Choice(settingsNode), Choice(settingsNode), Choice(settingsNode), slider});

        // This call also applies the stored settings, so GameSettings can be read as soon as the
        // fixture is built.
        MainMenu.SetDependencies(GameSettings, SoloSettings);
        Options->SetDependencies(Manager, SoloSettings);
        Settings->SetDependencies(SoloSettings, Analytics);
        ContinueModal.SetDependencies(Manager, Saved);
        ExitModal.SetDependencies(Manager, Analytics);
    }

    Animator& Choice(Node& parent)
    {
        return parent.CreateChild("Choice").AddComponent<Animator>(ParametersOnly({"Selected"}));
    }

    // Static with the root passed in, so tests can hang further nodes on a tree too. It returns
    // the node rather than the animator because callers go on to add a view to it.
    static Node& Holder(Node& root, const char* name, std::shared_ptr<const AnimatorController> controller)
    {
        Node& node = root.CreateChild(name);
        node.AddComponent<Animator>(std::move(controller));
        return node;
    }

    // States that carry a match id show it in brackets, as in Loading(saved); the others give the
    // bare name, as in Loaded.
    std::string LoaderState() const
    {
        const auto state = Loader.CurrentState();
        if (const auto* named = dynamic_cast<const MatchLoaderBloc::MatchUuidState*>(state.get()))
            return ClassPart(state.get(), 1) + "(" + named->MatchUuid + ")";
        return ClassPart(state.get(), 1);
    }

    std::string Held() const { return MatchExtensions::GetMatchUuid(Matches.CurrentMatch()); }

    /// A game in progress as the solo repository saves it.
    void SaveGame(int playerScore = 0, int aiScore = 0)
    {
        // The match id is "saved", which LoaderState and Held show once the game is continued. The
        // scores decide whether it can be played on: 40 to 35 can, 100 to 35 counts as over.
        Saved.SaveGame(MatchConversion::ToTopicMessageMatch(
            *Computer("saved", 4, playerScore, aiScore), Nothing {}, LocalUuid));
    }

    // Declared first, so it is constructed before the other members and destroyed after them.
    TestLoop Test;
    RemoteCapture Remote;
    MemoryTrail Trail;
    MemoryPreferences Preferences;
    MemorySoundPlayer Sound;
    MemoryHaptics Haptics;
    AudioHaptics Audio {Sound, Haptics, AudioHapticLibrary({})};
    RecordingAnalytics Analytics;
    // Inside this struct the plain name User means the member, so the type needs its namespace;
    // GameSettings below is qualified for the same reason.
    LocalUser User {std::make_shared<const Kavelo::User>(LocalUuid, "me")};
    MatchBloc Matches;
    GameTurnBloc Turns;
    MatchUpdater Updater {Matches, Turns};
    FakeMatchRepository Repository;
    MatchLoaderBloc Loader {User, Matches, Updater, Repository, Trail};
    SoloGameSettings SoloSettings {Preferences};
    Kavelo::GameSettings GameSettings {SoloSettings};
    SoloSavedGameManager Saved {Preferences};

    Node Root {"Solo"};
    // Bound to a component in the tree, so Root has to be declared above it. MainMenu joins the
    // animator on this same node.
    Animator& MenuAnimator = *Holder(Root, "Menu",
        ParametersOnly(
            {SoloMainMenu::GameOptionsKey, SoloMainMenu::SettingsKey, SoloMainMenu::IsRulesOpenKey},
            {SoloMainMenu::DefaultKey}))
                                  .GetComponent<Animator>();
    SoloMainMenu& MainMenu =
        MenuAnimator.Owner().AddComponent<SoloMainMenu>(SoloMainMenu::Parts {MenuAnimator});
    ContinueGameModal& ContinueModal =
        Holder(Root, "Continue", ParametersOnly({GenericModal::IsOpenKey})).AddComponent<ContinueGameModal>();
    ExitGameModal& ExitModal =
        Holder(Root, "Exit", ParametersOnly({GenericModal::IsOpenKey})).AddComponent<ExitGameModal>();
    // Pointers, because these two are created in the constructor body, and a reference would have
    // to be bound before it runs.
    SoloGameOptionsMenu* Options = nullptr;
    SoloSettingsMenu* Settings = nullptr;

    // Built from members declared above it, and therefore destroyed before them.
    SoloGameManager Manager {Loader, User, MainMenu, Saved, Analytics, SoloSettings};
    SoloMatchActions Actions {Manager};
};

} // namespace Kavelo::Testing
