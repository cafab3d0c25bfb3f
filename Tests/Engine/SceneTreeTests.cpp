/*
 * Checks the life of nodes and components: the order of their callbacks, activity, placement,
 * references after destruction, and scenes. Recorder and StartOnly write each callback into a log
 * that the test owns, and the tests compare the whole log, so an extra or missing call fails as
 * well as a wrong order. Creation, enabling and disabling happen within the call that causes them,
 * while Start and Update wait for a frame. Tests that log declare the log before the fixture,
 * because locals are destroyed in reverse order.
 */
#include "Engine/Scene/Template.h"
#include "EngineFakes.h"
#include "Runtime/Errors.h"

#include <gtest/gtest.h>

using namespace Kavelo;
using namespace Kavelo::Testing;

namespace {

/// Writes each step of its life into a shared log.
class Recorder : public Component {
public:
    Recorder(std::vector<std::string>& log, std::string name) : _log(log), _name(std::move(name)) { }
    std::function<void()> OnUpdateDo;

protected:
    void OnCreated() override { _log.push_back(_name + ".Created"); }
    void OnEnable() override { _log.push_back(_name + ".Enable"); }
    void Start() override { _log.push_back(_name + ".Start"); }
    void Update() override
    {
        // The entry is written before the callback runs, and nothing of the component is used
        // after it, since the callback may destroy the component's own node.
        _log.push_back(_name + ".Update");
        if (OnUpdateDo)
            OnUpdateDo();
    }
    void OnDisable() override { _log.push_back(_name + ".Disable"); }
    void OnDestroy() override { _log.push_back(_name + ".Destroy"); }

private:
    std::vector<std::string>& _log;
    std::string _name;
};

/// Starts and is enabled like any other component, but has no update of its own.
class StartOnly final : public Component {
public:
    explicit StartOnly(std::vector<std::string>& log) : _log(log) { }

protected:
    void Start() override { _log.push_back("s.Start"); }
    void OnEnable() override { _log.push_back("s.Enable"); }

private:
    std::vector<std::string>& _log;
};

/// Has the update of the recorder that it is derived from.
class DerivedRecorder final : public Recorder {
public:
    using Recorder::Recorder;
};

// The tolerance absorbs the rounding of rotated and scaled float positions. A failure is reported
// at these lines, not at the caller's.
void ExpectNear(Vec2 actual, Vec2 expected)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
}

} // namespace

TEST(SceneTree, ComponentsLiveThroughTheirStepsInOrder)
{
    std::vector<std::string> log; // outlives the stage, whose teardown still writes to it
    StageFixture fixture;
    Node& node = fixture.Root().CreateChild("A");
    node.AddComponent<Recorder>(log, "a");
    // No frame has run yet, so both steps belong to AddComponent itself.
    EXPECT_EQ(log, (std::vector<std::string> {"a.Created", "a.Enable"}));

    fixture.Loop.RunFrames(2);
    node.SetActive(false);
    fixture.Loop.RunFrames(1); // no update while inactive
    node.SetActive(true);
    fixture.Loop.RunFrames(1);
    node.Destroy();
    fixture.Loop.RunFrames(1);
    // Start comes once, before the first update, and is not repeated when the node is switched on
    // again. Destroying an active node disables it first, so OnDisable can always undo what
    // OnEnable did.
    EXPECT_EQ(log,
        (std::vector<std::string> {"a.Created", "a.Enable", "a.Start", "a.Update", "a.Update", "a.Disable",
            "a.Enable", "a.Update", "a.Disable", "a.Destroy"}));
}

TEST(SceneTree, ActivityFollowsTheWholeChainOfParents)
{
    std::vector<std::string> log; // outlives the stage, whose teardown still writes to it
    StageFixture fixture;
    Node& parent = fixture.Root().CreateChild("Parent");
    Node& child = parent.CreateChild("Child");
    auto& recorder = child.AddComponent<Recorder>(log, "c");
    child.SetActive(false);
    parent.SetActive(false);
    // The child's own flag is set again under an inactive parent. That changes ActiveSelf but
    // enables nothing, so the log gains its second Enable when the parent comes back.
    child.SetActive(true);
    EXPECT_TRUE(child.ActiveSelf());
    EXPECT_FALSE(child.ActiveInHierarchy());
    EXPECT_FALSE(recorder.IsActiveAndEnabled());

    parent.SetActive(true);
    EXPECT_TRUE(recorder.IsActiveAndEnabled());
    // Disabling the component alone leaves both nodes active; IsActiveAndEnabled needs the
    // component's flag and the whole chain.
    recorder.SetEnabled(false);
    EXPECT_EQ(
        log, (std::vector<std::string> {"c.Created", "c.Enable", "c.Disable", "c.Enable", "c.Disable"}));

    // Moving under an inactive parent disables, moving back enables.
    Node& hidden = fixture.Root().CreateChild("Hidden");
    hidden.SetActive(false);
    recorder.SetEnabled(true);
    child.SetParent(hidden);
    EXPECT_FALSE(recorder.IsActiveAndEnabled());
    child.SetParent(parent);
    EXPECT_TRUE(recorder.IsActiveAndEnabled());

    // Between two active parents a node stays enabled on the way.
    size_t steps = log.size();
    child.SetParent(fixture.Root());
    // Passing through a disabled state during the move would add a Disable and an Enable and make
    // components reset for nothing.
    EXPECT_EQ(log.size(), steps);
}

TEST(SceneTree, RectanglesFollowAnchorsAndPivots)
{
    StageFixture fixture;
    Node& parent = fixture.Root().CreateChild("Parent");
    // The parent spans x 100..500 and y 50..250, which the expected values below are counted from.
    parent.SetAnchor({0, 0});
    parent.SetPivot({0, 0});
    parent.SetSizeDelta({400, 200});
    parent.SetAnchoredPosition({100, 50});

    // The size is the parent's size times the anchor span, plus SizeDelta: the bottom bar gets 400
    // x 1 - 100 = 300 by 200 x 0 + 40 = 40. Position is an offset from the point that the pivot
    // picks between the anchors: half of 400 gives x 100 + 200 = 300, and y is 50 + 10 = 60.
    const struct {
        Vec2 AnchorMin, AnchorMax, Pivot, Position, SizeDelta;
        Vec2 WorldPivot, Size;
    } cases[] = {
        {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {300, 150}, {10, 10}}, // centred
        {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {300, 150}, {400, 200}}, // stretched
        {{0, 1}, {0, 1}, {0, 1}, {20, -30}, {50, 50}, {120, 220}, {50, 50}}, // top left corner, offset
        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {-100, 40}, {300, 60}, {300, 40}}, // a bar along the bottom
    };
    for (const auto& c : cases) {
        Node& node = parent.CreateChild("Node");
        node.SetAnchors(c.AnchorMin, c.AnchorMax);
        node.SetPivot(c.Pivot);
        node.SetAnchoredPosition(c.Position);
        node.SetSizeDelta(c.SizeDelta);
        ExpectNear(node.WorldPosition(), c.WorldPivot);
        ExpectNear(node.Size(), c.Size);
        node.Destroy();
    }
}

TEST(SceneTree, ReparentingKeepsTheWorldPlacement)
{
    StageFixture fixture;
    // The two parents differ in place, rotation and scale, so none of the bone's local values can
    // stay. Its rotation under "To" must become 30 + 15 + 45 = 90 degrees, and its scale 2 / 0.5 =
    // 4. The scales are equal in x and y; uneven ones could add a skew that rotation and scale
    // cannot express.
    Node& from = fixture.Box(fixture.Root(), "From", {300, 400});
    from.SetRotation(30);
    from.SetScale(2);
    Node& to = fixture.Box(fixture.Root(), "To", {900, 1500});
    to.SetRotation(-45);
    to.SetScale({0.5f, 0.5f});
    Node& bone = from.CreateChild("Bone");
    bone.SetAnchoredPosition({20, 10});
    bone.SetRotation(15);

    Vec2 position = bone.WorldPosition();
    float rotation = bone.WorldRotation();
    Vec2 scale = bone.WorldScale();
    bone.SetParent(to);
    EXPECT_EQ(bone.Parent(), &to);
    ExpectNear(bone.WorldPosition(), position);
    EXPECT_NEAR(bone.WorldRotation(), rotation, 1e-3f);
    ExpectNear(bone.WorldScale(), scale);

    // Without keeping the world placement the local values stay.
    Vec2 local = bone.AnchoredPosition();
    // The local position worked out under "To" is kept as a number, so the bone moves on screen.
    bone.SetParent(from, false);
    ExpectNear(bone.AnchoredPosition(), local);
    // The bone is a child of "From" again, so this move would close a loop in the tree, and it is
    // refused.
    EXPECT_THROW(from.SetParent(bone), ArgumentException);
}

TEST(SceneTree, ReferencesReadNullOnceTheObjectIsDestroyed)
{
    std::vector<std::string> log; // outlives the stage, whose teardown still writes to it
    StageFixture fixture;
    Node& parent = fixture.Root().CreateChild("Parent");
    Node& child = parent.CreateChild("Child");
    WeakRef<Node> parentRef = parent.Ref();
    WeakRef<Node> childRef = child.Ref();
    WeakRef<Recorder> recorderRef = child.AddComponent<Recorder>(log, "c");
    ASSERT_TRUE(recorderRef);

    // Destroying the parent clears the references to its child and to the child's component at
    // once. After this only the WeakRefs may be used, since the plain references dangle when the
    // memory goes.
    parent.Destroy();
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef);
    EXPECT_EQ(recorderRef.Get(), nullptr);
    // The node leaves its parent's list right away, not at the next frame.
    EXPECT_EQ(fixture.Root().ChildCount(), 0u);
    fixture.Loop.RunFrames(1); // the memory goes; the references still read null
    EXPECT_FALSE(childRef);
}

TEST(SceneTree, AComponentWithoutAnUpdateStillStartsAndOneThatInheritsAnUpdateKeepsIt)
{
    std::vector<std::string> log; // outlives the stage, whose teardown still writes to it
    StageFixture fixture;
    Node& node = fixture.Root().CreateChild("A");
    node.AddComponent<StartOnly>(log);
    node.AddComponent<DerivedRecorder>(log, "d");
    fixture.Loop.RunFrames(3);
    node.SetActive(false);
    node.SetActive(true);
    fixture.Loop.RunFrames(1);
    // StartOnly has Start once and no update, while DerivedRecorder updates in each of the three
    // frames through the method it inherits. Switching the node off and on repeats Enable for both
    // but Start for neither.
    EXPECT_EQ(log,
        (std::vector<std::string> {"s.Enable", "d.Created", "d.Enable", "s.Start", "d.Start", "d.Update",
            "d.Update", "d.Update", "d.Disable", "s.Enable", "d.Enable", "d.Update"}));
}

TEST(SceneTree, AComponentMayDestroyItsOwnNodeDuringItsUpdate)
{
    std::vector<std::string> log; // outlives the stage, whose teardown still writes to it
    StageFixture fixture;
    Node& first = fixture.Root().CreateChild("First");
    Node& second = fixture.Root().CreateChild("Second");
    auto& a = first.AddComponent<Recorder>(log, "a");
    second.AddComponent<Recorder>(log, "b");
    // The first destroys the second as well: the second neither starts nor updates afterwards.
    a.OnUpdateDo = [&] {
        // The second node goes first, so its Disable and Destroy are logged before those of the
        // node whose update is running.
        second.Destroy();
        first.Destroy();
    };
    fixture.Loop.RunFrames(2);
    // "b.Start" is absent although the component was enabled. So starts are not all run before the
    // first update; a component starts when its own turn comes. Having been enabled, it still gets
    // its Disable and Destroy.
    EXPECT_EQ(log,
        (std::vector<std::string> {"a.Created", "a.Enable", "b.Created", "b.Enable", "a.Start", "a.Update",
            "b.Disable", "b.Destroy", "a.Disable", "a.Destroy"}));
}

TEST(SceneTree, ScenesLoadBesideEachOtherAndUnloadAlone)
{
    StageFixture fixture;
    Template row("Row", [](Node& root) { root.CreateChild("Label"); });
    fixture.Stage.RegisterScene("App", [](Node& root) { root.CreateChild("Services"); });
    // The builder runs when the scene is loaded, not here, and it holds the template by reference,
    // so the template must still exist at that time.
    fixture.Stage.RegisterScene("Game", [&](Node& root) {
        row.Instantiate(root);
        row.Instantiate(root);
    });

    fixture.Stage.LoadScene("App");
    Scene& game = fixture.Stage.LoadScene("Game");
    ASSERT_NE(game.Root(), nullptr);
    EXPECT_EQ(game.Root()->ChildCount(), 2u);
    // Both rows have the same name, and a path with a slash goes down one level for each part.
    EXPECT_NE(game.Root()->Find("Row/Label"), nullptr);
    EXPECT_EQ(game.Root()->Size(), fixture.Stage.CanvasSize()); // a scene fills the canvas

    game.Root()->DestroyChildren();
    EXPECT_EQ(game.Root()->ChildCount(), 0u);
    // From here on the scene is looked up by name, as the reference to it is no longer good to
    // use.
    EXPECT_TRUE(fixture.Stage.UnloadScene("Game"));
    EXPECT_EQ(fixture.Stage.FindScene("Game"), nullptr);
    EXPECT_NE(fixture.Stage.FindScene("App"), nullptr);
    // Unloading a scene that is not loaded is reported with false, while loading a name that was
    // never registered throws.
    EXPECT_FALSE(fixture.Stage.UnloadScene("Game"));
    EXPECT_THROW(fixture.Stage.LoadScene("Missing"), ArgumentException);
}
