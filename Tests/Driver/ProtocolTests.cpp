/*
 * Drives a Driver inside the test's own process: JSON lines go into Handle, and the tests check
 * the answers, the loop's clock and the files left in the data directory. The fixture's factory
 * puts SampleEdition behind the driver, whose buttons cause a sound, two web requests, an
 * exception or a modal when tapped. A tap reads the scene for the button's rect and sends two
 * pointer events, so it takes the path that a real caller takes. The edition itself is out of the
 * tests' reach; what it learns from its web requests comes back through the static Statuses, which
 * the fixture clears.
 */
#include "App/Edition.h"
#include "Driver/Driver.h"
#include "Engine/Graphics/CanvasGroup.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Graphics/Panel.h"
#include "Engine/Widgets/Button.h"
#include "Platform/Graphics/ImageCodec.h"
#include "Runtime/Errors.h"
#include "Runtime/JsonFull.h"
#include "Runtime/JsonText.h"
#include "Runtime/Preferences.h"
#include "Runtime/Sound.h"
#include "Runtime/Task.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

using namespace Kavelo;
using namespace Kavelo::Driving;

namespace {

// ---- A small edition of the tests' own: a menu, a modal, a text that fades ----

constexpr Color Gold = Color::FromHex(0xFFC24B);

/// A stage with a few buttons in the middle of the canvas: Fives plays a sound, Warn posts a warning
/// report, Fail throws in its handler, Open shows a modal that covers the menu, Close hides it, Back is
/// an icon. Covered lies under a panel and Hidden is switched off, so neither can be tapped.
class SampleEdition final : public Edition {
public:
    explicit SampleEdition(const EditionPorts& ports) : _ports(ports)
    {
        ports.Stage.LoadScene("Sample", [this](Node& root) { Build(root); });
        ports.Preferences.SetString("Greeting", "hello");
        ports.Preferences.SetInt("Openings", 3);
    }
    // Runs before the members are destroyed, so _modal, _handlers and _tasks still exist while the
    // scene is unloaded.
    ~SampleEdition() override { _ports.Stage.UnloadScene("Sample"); }

    // Without a queue the scene reports "animating" as false, and without table views it has a
    // null board and no bones.
    const AnimationQueue* Animations() const override { return nullptr; }
    const GameViewRefs* TableViews() const override { return nullptr; }

private:
    void Build(Node& root)
    {
        // At the default 428 x 926 pixels there are three canvas units to a pixel, so 1284 x 2778
        // fills the screen. The order in which the buttons are added is the order in which the
        // tests expect their labels and texts.
        Node& menu = Centred(root, "Menu", {0, 0}, {1284, 2778});
        AddButton(menu, "Fives", "Fives", {0, 600}, [this] { _ports.Sound.Play("switch_007"); });
        AddButton(menu, "Warn", "Warn", {0, 300}, [this] { PostWarning(); });
        AddButton(menu, "Fail", "Fail", {0, 0}, [] { throw InvalidOperationException("the button broke"); });
        AddButton(menu, "Open", "Open", {0, -300}, [this] { _modal->SetActive(true); });
        AddButton(menu, "Back", "", {-400, -600}, [] {});
        AddButton(menu, "Hidden", "Hidden", {400, -600}, [] {}).SetActive(false);
        AddButton(menu, "Covered", "Covered", {0, -900}, [] {});
        // Added after Covered, and 50 units larger on each side (700 x 300 over 600 x 200), so no
        // part of that button is left to tap.
        Node& cover = Centred(menu, "Cover", {0, -900}, {700, 300});
        cover.AddComponent<Panel>(Color::FromHex(0x0A2F2E));

        // With an alpha of 0 the label is in the tree but not drawn, so the scene must leave its
        // text out.
        Node& faded = Centred(menu, "Faded", {0, 900}, {600, 100});
        faded.AddComponent<Label>("Faded away");
        faded.AddComponent<CanvasGroup>(0.f);
        Centred(menu, "Title", {0, 1100}, {600, 100}).AddComponent<Label>("Sample");

        // Open's handler reads _modal only when it is clicked, so it may be added before the modal
        // exists. The modal comes after the menu and has its full size, which puts all the menu's
        // buttons out of reach while it is shown.
        _modal = &Centred(root, "Modal", {0, 0}, {1284, 2778});
        _modal->AddComponent<Panel>(Color::FromHex(0x0A2F2E).WithAlpha(0.8f));
        AddButton(*_modal, "Close", "Close", {0, 0}, [this] { _modal->SetActive(false); });
        _modal->SetActive(false);
    }

    // The position counts from the middle of the parent, with y growing upwards: {0, 600} is 600
    // units above it.
    static Node& Centred(Node& parent, std::string name, Vec2 position, Vec2 size)
    {
        Node& node = parent.CreateChild(std::move(name));
        node.SetSize(size);
        node.SetAnchoredPosition(position);
        return node;
    }

    // Returns the node so that the caller can change it further, as Hidden is switched off. An
    // empty text makes a button without a caption, which the driver then lists by the node's name.
    Node& AddButton(
        Node& parent, std::string name, std::string text, Vec2 position, std::function<void()> clicked)
    {
        Node& node = Centred(parent, std::move(name), position, {600, 200});
        node.AddComponent<Panel>(Gold, 40);
        if (!text.empty())
            Centred(node, "Caption", {0, 0}, {500, 120}).AddComponent<Label>(std::move(text));
        // The subscription is kept with the edition, because the handlers capture it.
        _handlers += node.AddComponent<Button>().Clicked.Subscribe(std::move(clicked));
        return node;
    }

    void PostWarning()
    {
        // Two requests leave in one click: the report, which the driver lists under "warnings",
        // and a picture, which it does not.
        Json report = {{"origin", "SampleEdition"}, {"type", "test warning"}};
        _tasks.Start(Post(&_ports.Http,
            HttpRequest::PostJson("https://api.kavelo.invalid/health/warning", ToJsonText(report))));
        _tasks.Start(Post(&_ports.Http, HttpRequest::Get("https://cdn.kavelo.invalid/domino/u1")));
    }

    // The coroutine outlives the call that starts it, so it takes the request by value; a
    // reference to the caller's temporary would dangle after the first suspension. The IHttp
    // behind the pointer must live until the answer has come.
    Task<> Post(IHttp* http, HttpRequest request)
    {
        auto response = co_await http->Send(std::move(request));
        Statuses.push_back(response.Status);
    }

public:
    // Static because the driver owns the edition and the tests hold no pointer to it. All editions
    // in the process share the list.
    inline static std::vector<int> Statuses;

private:
    EditionPorts _ports;
    Node* _modal = nullptr;
    Disposables _handlers;
    // Declared last and so destroyed first, while the ports that its tasks use are still there.
    TaskScope _tasks;
};

class DriverProtocol : public ::testing::Test {
protected:
    DriverProtocol()
    {
        // The process id and the test's name keep tests that run side by side out of each other's
        // data.
        _directory = std::filesystem::temp_directory_path() /
            ("kavelo-driver-protocol-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // An earlier process with the same id may have left files behind; stored preferences from
        // it would change what the test sees.
        std::filesystem::remove_all(_directory);
        Start();
        SampleEdition::Statuses.clear();
    }
    ~DriverProtocol() override
    {
        // The driver goes before the directory that it keeps its data in.
        _driver.reset();
        std::filesystem::remove_all(_directory);
    }

    // Also serves as a restart in the middle of a test, since the directory is left as it is.
    void Start(int width = 428, int height = 926)
    {
        // The assignment below would build the new driver before destroying the old one, and both
        // would then be using one data directory.
        _driver.reset();
        DriverOptions options;
        options.DataDirectory = _directory;
        options.Width = width;
        options.Height = height;
        _driver = std::make_unique<Driver>(
            options,
            [](const EditionPorts& ports, IHostChannel&) { return std::make_unique<SampleEdition>(ports); },
            _console);
    }

    Json Ask(const Json& request) { return ParseJson(_driver->Handle(ToJsonText(request))); }
    // Sends the line just as it is written, so that a test can also send one that is not JSON.
    Json Ask(const char* line) { return ParseJson(_driver->Handle(line)); }

    /// The rect of the listed button, or null when a tap would not reach it.
    Json ButtonRect(const Json& scene, std::string_view label)
    {
        for (const Json& button : scene["buttons"])
            if (button["label"] == label)
                return button["rect"];
        return nullptr;
    }

    /// A tap at the centre of the button, as a finger gives it: down, then up.
    Json Tap(std::string_view label)
    {
        const Json rect = ButtonRect(Ask(R"({"do":"scene"})"), label);
        EXPECT_FALSE(rect.is_null()) << label << " cannot be tapped";
        // The expectation above does not stop the test, so a missing button must end the tap here,
        // before its rect is read.
        if (rect.is_null())
            return nullptr;
        const float x = rect[0].get<float>() + rect[2].get<float>() / 2;
        const float y = rect[1].get<float>() + rect[3].get<float>() / 2;
        // The answer to this event is dropped, and with it whatever it reported; the caller gets
        // only the answer to the release, where the click shows.
        Ask({{"do", "pointer"}, {"phase", "down"}, {"x", x}, {"y", y}});
        return Ask({{"do", "pointer"}, {"phase", "up"}, {"x", x}, {"y", y}});
    }

    static std::vector<std::string> Labels(const Json& scene)
    {
        std::vector<std::string> labels;
        for (const Json& button : scene["buttons"])
            labels.push_back(button["label"]);
        return labels;
    }

    std::filesystem::path _directory;
    // Takes the messages that the driver program sends to standard error.
    std::ostringstream _console;
    std::unique_ptr<Driver> _driver;
};

TEST_F(DriverProtocol, EveryAnswerTellsWhatHappenedSinceTheLastOne)
{
    // With nothing to tell, the four lists are still there, but empty.
    const Json quiet = Ask(R"({"do":"step","frames":2})");
    EXPECT_EQ(quiet, Json::parse(R"({"sent":[],"warnings":[],"errors":[],"sounds":[]})"));

    // An answer hands over what has gathered and leaves the lists empty, so the sound is told once
    // and not again by the next step.
    EXPECT_EQ(Tap("Fives")["sounds"], Json::array({"switch_007"}));
    EXPECT_EQ(Ask(R"({"do":"step","frames":1})")["sounds"], Json::array());

    // A report is kept when it is posted; its answer, and the avatar's, arrive in the next frame.
    const Json posted = Tap("Warn");
    ASSERT_EQ(posted["warnings"].size(), 1u) << posted;
    EXPECT_EQ(posted["warnings"][0]["type"], "test warning");
    EXPECT_TRUE(SampleEdition::Statuses.empty());
    EXPECT_EQ(Ask(R"({"do":"step","frames":1})")["warnings"], Json::array());
    EXPECT_EQ(SampleEdition::Statuses, (std::vector<int> {200, 204}));

    // An exception in a click handler does not make the request fail: it becomes an entry under
    // "errors". The entry is searched rather than compared, as it may say more than the
    // exception's own text.
    const Json failed = Tap("Fail");
    ASSERT_EQ(failed["errors"].size(), 1u) << failed;
    EXPECT_NE(failed["errors"][0].get<std::string>().find("the button broke"), std::string::npos);
    EXPECT_EQ(Ask(R"({"do":"step","frames":1})")["errors"], Json::array());
}

TEST_F(DriverProtocol, ListsOnlyTheButtonsThatATapWouldReach)
{
    Ask(R"({"do":"step","frames":1})");
    // Back has no text: an icon button goes by its name.
    EXPECT_EQ(Labels(Ask(R"({"do":"scene"})")),
        (std::vector<std::string> {"Fives", "Warn", "Fail", "Open", "Back"}));

    Tap("Open");
    EXPECT_EQ(Labels(Ask(R"({"do":"scene"})")), (std::vector<std::string> {"Close"}));
    Tap("Close");
    EXPECT_EQ(Labels(Ask(R"({"do":"scene"})")).size(), 5u);
}

TEST_F(DriverProtocol, DescribesTheScreenInPixelsFromTheTopLeft)
{
    Ask(R"({"do":"step","frames":1})");
    const Json scene = Ask(R"({"do":"scene"})");
    EXPECT_EQ(scene["animating"], false);
    EXPECT_TRUE(scene["board"].is_null());
    EXPECT_EQ(scene["bones"], Json::array());

    // The canvas is 1284 units wide on 428 pixels: a button of 600 x 200 units 600 units above the
    // middle is 200 x 66.7 pixels, centred at (214, 463 - 200).
    const Json fives = ButtonRect(scene, "Fives");
    // A rect is left, top, width and height: 214 - 100 = 114 and 263 - 33.3 = 229.7.
    EXPECT_NEAR(fives[0].get<float>(), 114, 0.2);
    EXPECT_NEAR(fives[1].get<float>(), 263 - 33.3, 0.2);
    EXPECT_NEAR(fives[2].get<float>(), 200, 0.2);
    EXPECT_NEAR(fives[3].get<float>(), 66.7, 0.2);

    std::vector<std::string> texts;
    for (const Json& text : scene["texts"])
        texts.push_back(text["text"]);
    // The faded text and the switched-off button's are not drawn; the covered one's still is.
    EXPECT_EQ(texts, (std::vector<std::string> {"Fives", "Warn", "Fail", "Open", "Covered", "Sample"}));
}

TEST_F(DriverProtocol, ResizingMovesWhatIsOnScreen)
{
    Ask(R"({"do":"resize","width":1024,"height":768})");
    Ask(R"({"do":"step","frames":1})");
    const Json fives = ButtonRect(Ask(R"({"do":"scene"})"), "Fives");
    ASSERT_FALSE(fives.is_null());
    // The middle of the new screen is (512, 384). The button stays centred across and above the
    // middle; how far above depends on the canvas scale at this size, which the test leaves open.
    EXPECT_NEAR(fives[0].get<float>() + fives[2].get<float>() / 2, 512, 0.2);
    EXPECT_LT(fives[1].get<float>() + fives[3].get<float>() / 2, 384);
}

TEST_F(DriverProtocol, StepsRunFramesOfTheManualClock)
{
    Ask(R"({"do":"step","frames":90})");
    // 90 frames at 60 a second make 1.5 seconds, and game time keeps step with real time.
    EXPECT_DOUBLE_EQ(_driver->Loop().RealTime().count(), 1.5);
    EXPECT_DOUBLE_EQ(_driver->Loop().GameTime().count(), 1.5);
    EXPECT_EQ(_driver->Loop().FrameCount(), 90);
    // A pointer event runs one frame of its own.
    Ask(R"({"do":"pointer","phase":"move","x":1,"y":1})");
    EXPECT_EQ(_driver->Loop().FrameCount(), 91);
}

TEST_F(DriverProtocol, PreferencesAreReadFromTheDataDirectoryAlsoAfterARestart)
{
    // A stored value comes back in its own type, a text or a number, and a key that was never set
    // gives null rather than a failure.
    EXPECT_EQ(Ask(R"({"do":"preference","key":"Greeting"})")["value"], "hello");
    EXPECT_EQ(Ask(R"({"do":"preference","key":"Openings"})")["value"], 3);
    EXPECT_TRUE(Ask(R"({"do":"preference","key":"Nothing"})")["value"].is_null());

    Start();
    EXPECT_EQ(Ask(R"({"do":"preference","key":"Greeting"})")["value"], "hello");
    EXPECT_TRUE(std::filesystem::exists(PreferencesFile(_directory)));
}

TEST_F(DriverProtocol, ScreenshotDrawsTheFrameWithTheRealRenderer)
{
    Ask(R"({"do":"step","frames":1})");
    const Json fives = ButtonRect(Ask(R"({"do":"scene"})"), "Fives");
    const auto path = _directory / "shot.png";
    const Json answer = Ask({{"do", "screenshot"}, {"path", path.string()}});
    EXPECT_FALSE(answer.contains("failed")) << answer;

    std::ifstream file(path, std::ios::binary);
    // The extra parentheses keep this from being read as the declaration of a function.
    std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const auto image = DecodeImage(std::as_bytes(std::span(bytes)));
    EXPECT_EQ(image.Width, 428);
    EXPECT_EQ(image.Height, 926);
    // Gold at the button's left edge (its text is in the middle), the felt's edge colour at the corner.
    EXPECT_EQ(
        image.At(int(fives[0].get<float>()) + 10, int(fives[1].get<float>() + fives[3].get<float>() / 2)),
        0xFFC24BFFu);
    EXPECT_EQ(image.At(2, 2), 0x0E4743FFu);

    Ask(R"({"do":"resize","width":360,"height":640})");
    // No step lies between the resize and this request, so the screenshot itself must follow the
    // new size. It replaces the first image at the same path.
    Ask({{"do", "screenshot"}, {"path", path.string()}});
    std::ifstream again(path, std::ios::binary);
    std::vector<char> smaller((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>());
    EXPECT_EQ(DecodeImage(std::as_bytes(std::span(smaller))).Width, 360);
}

TEST_F(DriverProtocol, RefusesABadRequestAndGoesOn)
{
    // The lines run from text that is not a JSON object, through a "do" that is missing, of the
    // wrong type or unknown, to fields that are missing, mistyped or out of range. Some are well
    // formed but cannot be carried out, such as a screenshot into a folder that does not exist.
    const char* bad[] = {
        "not json", "[1,2]", R"({"frames":1})", R"({"do":7})", R"({"do":"dance"})", R"({"do":"step"})",
        R"({"do":"step","frames":-1})", R"({"do":"step","frames":1.5})",
        R"({"do":"pointer","phase":"hover","x":1,"y":1})",
        R"({"do":"pointer","phase":"down","x":"left","y":1})", R"({"do":"resize","width":0,"height":100})",
        R"({"do":"preference"})", R"({"do":"screenshot","path":"/nonexistent-folder/shot.png"})",
        R"({"do":"host","text":"{}"})", // the solo edition has no host
    };
    Tap("Fives");
    for (const char* line : bad) {
        const Json answer = Ask(line);
        // Stops the test here, because the lines below read "failed" and need it to be there.
        ASSERT_TRUE(answer.contains("failed")) << line;
        // A refusal holds nothing but its reason: a caller must not look for "sounds" or "errors"
        // in it.
        EXPECT_EQ(answer.size(), 1u) << line;
        EXPECT_FALSE(answer["failed"].get<std::string>().empty()) << line;
    }
    // Nothing was lost meanwhile: the sound of the tap before the bad requests was in the tap's answer,
    // and the driver still runs.
    const Json good = Ask(R"({"do":"step","frames":1})");
    EXPECT_FALSE(good.contains("failed"));
    EXPECT_EQ(good["sounds"], Json::array());
}

} // namespace
