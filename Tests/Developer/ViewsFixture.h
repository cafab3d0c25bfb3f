/*
 * Wires the collaborators of the developer views together in memory, over the scripted host it
 * inherits, and offers cell templates and readers for the texts that views show. A test derives
 * from it or holds one, adds views to Root and passes them the members they need. Those members
 * share one user, one set of preferences and one bus, so a change made through one view is seen by
 * the others.
 */
#pragma once

#include "Developer/DeveloperFixture.h"
#include "Developer/Services/ProxyMatchRepository.h"
#include "Developer/Services/ProxyUserRepository.h"
#include "Developer/UI/LabeledButton.h"
#include "Developer/UI/MatchCell.h"
#include "Developer/UI/MatchList.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Scene/Node.h"
#include "Engine/Scene/Template.h"
#include "Engine/Widgets/Button.h"
#include "Engine/Widgets/TextField.h"
#include "Match/BlocFakeRepository.h"
#include "Match/Blocs/GameTurnBloc.h"
#include "Match/Blocs/MatchBloc.h"
#include "Match/Blocs/MatchLoaderBloc.h"
#include "Match/Loading/MatchUpdater.h"
#include "Messaging/LocalUser.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"

namespace Kavelo::Testing {

/// The developer views' collaborators over a scripted host, and bare nodes to build views on.
struct ViewsFixture : ScriptedHost {
    explicit ViewsFixture(float delay = 0.1f) : ScriptedHost(delay) { }

    /// A button of one user name: its label and the component that taps.
    static Template NameCell()
    {
        // Names finds the LabeledButton on the cell's root, and tests read its label under the
        // child name "Text", so both places matter.
        return Template("Name", [](Node& root) {
            root.AddComponent<LabeledButton>(root.CreateChild("Text").AddComponent<Label>());
        });
    }

    /// A match cell whose texts stand in named children.
    static Template Cell()
    {
        return Template("Cell", [](Node& root) {
            auto text = [&](const char* name) -> Label& {
                return root.CreateChild(name).AddComponent<Label>();
            };
            // The button sits on the cell's root, unlike the texts, which get a child each. All
            // parts exist before MatchCell is added, since it is built from them.
            MatchCell::Parts parts {&root.CreateChild("Blitz"), text("Status"), text("Opponent"),
                text("Type"), text("Score"), root.AddComponent<Button>()};
            root.AddComponent<MatchCell>(parts);
        });
    }

    static std::string Text(const Node& root, const char* path)
    {
        // The path must lead to a node with a Label, as neither step is checked.
        return root.Find(path)->GetComponent<Label>()->Text();
    }

    /// The labels of the buttons under the node, in order.
    static std::vector<std::string> Names(const Node& area)
    {
        std::vector<std::string> names;
        // Skips children without a LabeledButton and those already destroyed, which can still be
        // counted among the children after a list is rebuilt.
        for (size_t i = 0; i < area.ChildCount(); ++i)
            if (auto* button = area.Child(i).GetComponent<LabeledButton>();
                button && !area.Child(i).IsDestroyed())
                names.push_back(button->GetLabel());
        return names;
    }

    void SignIn(const std::string& uuid = SampleLocalUuid, const std::string& name = "Local")
    {
        // The type is written as Kavelo::User because the member User hides the plain name here.
        User.SetValue(
            Option<std::shared_ptr<const Kavelo::User>>(std::make_shared<const Kavelo::User>(uuid, name)));
    }

    Node Root {"Developer"};
    MemoryTrail Trail;
    MemoryPreferences Preferences;
    LocalUser User;
    // The order matters from here on: Updater takes Matches and Turns, and Loader takes all of its
    // collaborators by name, so each must be declared above its user.
    MatchBloc Matches;
    GameTurnBloc Turns;
    MatchUpdater Updater {Matches, Turns};
    FakeMatchRepository Repository;
    MatchLoaderBloc Loader {User, Matches, Updater, Repository, Trail};
    SoloGameSettings SoloSettings {Preferences};
    Kavelo::GameSettings GameSettings {SoloSettings};
    // These two send through the scripted bus, whereas Loader is given the fake Repository.
    ProxyMatchRepository MatchRepository {Bus()};
    ProxyUserRepository UserRepository {Bus()};
};

} // namespace Kavelo::Testing
