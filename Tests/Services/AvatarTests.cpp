/*
 * Tests avatars from download to sprite over in-memory ports, together with the Base64, scaling
 * and bundle code used around them. The service decides whether a picture is needed and falls back
 * to the placeholder; the repository downloads, decodes, caches and stores. Most cases prepare an
 * answer in MemoryHttp, run a fetch to its end with Complete, and then count requests, images and
 * reports. The count of requests is how they tell a cached result from a new download.
 */
#include "Messaging/LocalUser.h"
#include "Models/AIMatch.h"
#include "Models/CasualMatch.h"
#include "Runtime/Http.h"
#include "Services/Avatars/AssetBundle.h"
#include "Services/Avatars/AvatarRepository.h"
#include "Services/Avatars/AvatarService.h"
#include "Services/Avatars/Base64.h"
#include "Services/Avatars/PersistedAvatarTexture.h"
#include "Services/Avatars/RemoteAssetDownloader.h"
#include "Services/Avatars/SoloAvatarService.h"
#include "Services/Avatars/SpriteFactory.h"
#include "Services/Settings/GameSettings.h"
#include "Services/Settings/SoloGameSettings.h"
#include "Support/Fakes.h"
#include "Support/MemoryHttp.h"
#include "Support/MemoryImages.h"
#include "Tools/Constants/ServerUrls.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>

namespace Kavelo {
namespace {

using Testing::MemoryHttp;
using Testing::MemoryImageAssets;
using Testing::MemoryImageDecoder;
using Testing::MemoryPreferences;
using Testing::RemoteCapture;
using Testing::TestLoop;

// The length is passed explicitly because PNG data contains zero bytes, which would cut short a
// string built from a pointer alone.
HttpResponse Picture(int width, int height, uint32_t rgba)
{
    const auto bytes = MemoryImageDecoder::MakePng(width, height, rgba);
    return HttpResponse::WithStatus(
        200, std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

// An empty uuid leaves the opponent option empty, which stands for a match that nobody has joined
// yet.
MatchRef Casual(std::string opponentUuid, bool isMuted = false)
{
    auto local = std::make_shared<const Player>(
        std::make_shared<const User>("me", "Me"), PlayerInMatchStatus::InProgress, "", 0, 1);
    Option<PlayerRef> opponent;
    if (!opponentUuid.empty())
        opponent = std::make_shared<const Player>(
            std::make_shared<const User>(opponentUuid, "Them"), PlayerInMatchStatus::InProgress, "", 0, 1);
    return std::make_shared<const CasualMatch>("match", Option<UtcTime>(), Option<UtcTime>(), 0,
        MatchVariant::Fives, MatchWinScoreLevel::Low, OpponentType::Random, MultiplayerMatchStatus::Open,
        isMuted, 0, "", Option<std::vector<Emote>>(), local, opponent,
        MultiplayerMatch::WhoseTurn::LocalPlayer);
}

MatchRef Computer(AIMatchDifficulty difficulty)
{
    return std::make_shared<const AIMatch>(MatchVariant::Fives, MatchWinScoreLevel::Low, difficulty);
}

/// A kind of match that neither edition knows.
class StrangeMatch final : public Match {
public:
    // Its type is None, so it matches neither the computer branch nor the multiplayer ones and
    // reaches the service's error path.
    StrangeMatch() : Match("strange", {}, {}, 0, MatchVariant::Fives, MatchWinScoreLevel::Low) { }
    MatchType Type() const override { return MatchType::None; }
};

/// The multiplayer edition's avatar service over in-memory ports, with the content server at a fixed
/// address.
class AvatarServiceTest : public ::testing::Test {
protected:
    // The address is a static shared with other tests, so the destructor puts it back.
    AvatarServiceTest() { ServerUrls::CdnUrl = "https://cdn.test"; }
    ~AvatarServiceTest() override { ServerUrls::Reset(); }

    // Runs at most 2000 frames of 0.05 seconds, or 100 seconds of game time. That is well beyond
    // the timeout of nine seconds, and a stuck task fails instead of looping forever. Result
    // rethrows the exception of a faulted task.
    template <typename T>
    T Complete(Task<T> task)
    {
        for (int frame = 0; frame < 2000 && !task.IsCompleted(); ++frame)
            Loop.RunFrames(1, Seconds(0.05));
        EXPECT_TRUE(task.IsCompleted());
        return task.Result();
    }

    // Joins without escaping, so it suits only uuids that need none.
    static std::string Url(const std::string& uuid) { return "https://cdn.test/" + uuid; }

    TestLoop Loop;
    RemoteCapture Remote;
    MemoryHttp Http;
    MemoryPreferences Preferences;
    MemoryImageDecoder Decoder;
    MemoryImageAssets Assets;
    SoloGameSettings SoloSettings {Preferences};
    GameSettings Settings {SoloSettings};
    LocalUser User {std::make_shared<const Kavelo::User>("me", "Me")};
    AvatarReferences References = AvatarReferences::Default();
    // Takes the ports declared above by reference, so it has to come after them.
    AvatarRepository Repository {Settings, Http, Preferences, Decoder, Assets};
    AvatarService Service {Repository, References, User};
};

TEST_F(AvatarServiceTest, ShowsADownloadedPictureAsASquareSprite)
{
    Http.Respond(Url("them"), Picture(40, 20, 0x336699ff));
    auto sprite = Complete(Service.FetchOpponentSprite(Casual("them")));

    ASSERT_NE(sprite, References.Placeholder);
    EXPECT_EQ(sprite->Width, AvatarRepository::SpriteSize);
    const auto& image = Assets.Images.at(sprite->Asset);
    // The 40 by 20 source becomes a square of 300 by 300.
    EXPECT_EQ(image.Width, 300);
    EXPECT_EQ(image.Height, 300);
    // The bytes are in red, green, blue, alpha order: 0x336699ff starts with 0x33 and ends with
    // 0xff. A picture of one colour keeps that colour when scaled.
    EXPECT_EQ(image.Rgba[0], 0x33);
    EXPECT_EQ(image.Rgba[3], 0xff);
    // Cached: the next fetch gives the same sprite without a second request.
    EXPECT_EQ(Complete(Service.FetchOpponentSprite(Casual("them"))), sprite);
    EXPECT_EQ(Http.Requests.size(), 1u);
    EXPECT_TRUE(Remote.Records.empty());
}

TEST_F(AvatarServiceTest, APlayerWithoutAPictureIsRememberedAsSuch)
{
    Http.Respond(Url("them"), HttpResponse::WithStatus(204));
    // Caching first means that the fetch below must find its answer without a second request.
    Complete(Service.CacheOpponentSprite(Casual("them")));
    EXPECT_EQ(Complete(Service.FetchOpponentSprite(Casual("them"))), References.Placeholder);
    EXPECT_EQ(Http.Requests.size(), 1u);
    // An entry without an avatar records that the server has no picture. That is a valid answer,
    // so nothing is reported, unlike a failed download.
    EXPECT_FALSE(Repository.Cache().at("them").HasAvatar);
    EXPECT_TRUE(Remote.Records.empty());
}

TEST_F(AvatarServiceTest, AnOpponentWhoseDownloadFailedIsAskedForAgain)
{
    Http.Respond(Url("them"), HttpResponse::WithStatus(404));
    EXPECT_EQ(Complete(Service.FetchOpponentSprite(Casual("them"))), References.Placeholder);
    ASSERT_EQ(Remote.Types(), std::vector<std::string> {"Error fetching avatar"});
    EXPECT_EQ(Remote.Records[0].Origin, "AvatarRepository");
    EXPECT_EQ(Remote.Records[0].Severity, LogSeverity::Warning);
    EXPECT_EQ(
        Remote.Records[0].Detail, "HTTP 404 | <AvatarDownloadException> HTTP 404 () https://cdn.test/them");
    // A failure leaves no cache entry, so the next fetch asks the server again and can succeed.
    EXPECT_FALSE(Repository.Cache().contains("them"));

    Http.Respond(Url("them"), Picture(8, 8, 0xff0000ff));
    EXPECT_NE(Complete(Service.FetchOpponentSprite(Casual("them"))), References.Placeholder);
    EXPECT_EQ(Http.Requests.size(), 2u);
}

TEST_F(AvatarServiceTest, ANetworkThatNeverAnswersTimesOutAfterNineSeconds)
{
    Http.Hold(Url("them"));
    auto fetch = Service.FetchOpponentSprite(Casual("them"));
    // At 8.9 seconds the request is still pending; the next 0.2 take it to 9.1, past the limit.
    Loop.RunFor(Seconds(8.9));
    EXPECT_FALSE(fetch.IsCompleted());
    Loop.RunFor(Seconds(0.2));
    ASSERT_TRUE(fetch.IsCompleted());
    EXPECT_EQ(fetch.Result(), References.Placeholder);
    ASSERT_EQ(Remote.Records.size(), 1u);
    EXPECT_EQ(Remote.Records[0].Detail, "<TimeoutException> The operation has timed out. ()");
    // The timeout also cancels the held request instead of leaving it open behind the placeholder.
    EXPECT_EQ(Http.Cancelled(), 1);
}

TEST_F(AvatarServiceTest, BodiesThatAreNoAcceptablePictureFailTheDownload)
{
    // The header claims 25,000,000 pixels without carrying them, so the body stays small.
    const auto header = MemoryImageDecoder::MakePngHeader(5000, 5000);
    const struct {
        const char* Name;
        HttpResponse Response;
    } cases[] = {
        {"text", HttpResponse::WithStatus(200, "<html>not a picture</html>")},
        {"damaged", HttpResponse::WithStatus(200, std::string("\x89PNG\r\n\x1a\n garbage", 17))},
        {"too-many-pixels",
            HttpResponse::WithStatus(
                200, std::string(reinterpret_cast<const char*>(header.data()), header.size()))},
        {"too-many-bytes",
            HttpResponse::WithStatus(200, std::string(AvatarRepository::Limits.MaxFileBytes + 1, 'x'))},
        {"empty", HttpResponse::WithStatus(200)},
    };
    for (const auto& [name, response] : cases) {
        Remote.Records.clear();
        // The case name doubles as the uuid, which gives each case its own address and cache key.
        Http.Respond(Url(name), response);
        // Asked directly, the repository reports failure as an empty option; turning that into the
        // placeholder is the service's part.
        EXPECT_FALSE(Complete(Repository.FetchSpriteForPlayerUuid(name, false)).IsSomething()) << name;
        ASSERT_EQ(Remote.Types(), std::vector<std::string> {"Error fetching avatar"}) << name;
        EXPECT_NE(Remote.Records[0].Detail.find("<ImageDecodeException>"), std::string::npos) << name;
    }
    // None of the refused bodies left an image behind.
    EXPECT_TRUE(Assets.Images.empty());
}

TEST_F(AvatarServiceTest, TheUuidIsOnePathSegmentOfTheAddress)
{
    const struct {
        const char* Uuid;
        const char* Url;
    } cases[] = {
        {"0f8a-9B_c.d~e", "https://cdn.test/0f8a-9B_c.d~e"},
        {"../admin", "https://cdn.test/..%2Fadmin"},
        {"a/b?c#d", "https://cdn.test/a%2Fb%3Fc%23d"},
        {"50% off", "https://cdn.test/50%25%20off"},
        {"\xc3\xa9", "https://cdn.test/%C3%A9"},
        {"...", "https://cdn.test/..."},
    };
    // Letters, digits and the marks - . _ ~ stay as they are, and other bytes become percent
    // codes. A slash turns into %2F, so "../admin" remains one segment, and the two UTF-8 bytes of
    // an accented letter give %C3%A9.
    for (const auto& [uuid, url] : cases)
        EXPECT_EQ(AvatarRepository::UrlForPlayerUuid(uuid), url) << uuid;
    // Escaping leaves dots alone, so "." and ".." would still be resolved as path steps, and an
    // empty uuid would name the directory. They are refused with an exception; "..." has no such
    // meaning and passes.
    for (const char* refused : {"", ".", ".."})
        EXPECT_THROW(AvatarRepository::UrlForPlayerUuid(refused), ArgumentException) << refused;
}

TEST_F(AvatarServiceTest, AUuidThatNamesNoPictureIsNeverRequested)
{
    for (const char* uuid : {".", ".."}) {
        // The exception from building the address does not reach the caller. It ends in the
        // placeholder and one report, before a request is made.
        EXPECT_EQ(Complete(Service.FetchOpponentSprite(Casual(uuid))), References.Placeholder);
    }
    EXPECT_TRUE(Http.Requests.empty());
    EXPECT_EQ(Remote.Types(), (std::vector<std::string> {"Error fetching avatar", "Error fetching avatar"}));
}

TEST_F(AvatarServiceTest, TheLocalPlayersPictureIsStoredAndShownWhenALaterDownloadFails)
{
    Http.Respond(Url("me"), Picture(16, 16, 0x00ff00ff));
    const auto downloaded = Complete(Service.FetchPlayerSprite());
    ASSERT_NE(downloaded, References.Placeholder);
    // The key is a fixed prefix followed by the player's uuid.
    const auto stored = Preferences.GetString("AvatarTexture-me");
    ASSERT_TRUE(stored.has_value());
    EXPECT_EQ(Preferences.Flushes, 1);
    const auto bytes = Base64::Decode(*stored);
    ASSERT_TRUE(bytes.has_value());
    // The width is still 16, so what is stored is the downloaded picture and not the sprite scaled
    // to 300.
    EXPECT_EQ(Decoder.Decode(*bytes, {}).Width, 16);

    // The next scene cannot reach the server: the stored picture stands in, without a second try.
    AvatarRepository nextScene {Settings, Http, Preferences, Decoder, Assets};
    AvatarService nextService {nextScene, References, User};
    Http.Respond(Url("me"), HttpResponse::Failure("Could not connect"));
    const auto fallback = Complete(nextService.FetchPlayerSprite());
    ASSERT_NE(fallback, References.Placeholder);
    // Byte 1 is green, full in 0x00ff00ff, so this is the picture stored by the first scene.
    EXPECT_EQ(Assets.Images.at(fallback->Asset).Rgba[1], 0xff);
    EXPECT_EQ(Complete(nextService.FetchPlayerSprite()), fallback);
    // One request per scene: the fallback sprite is cached, so the second fetch of the new scene
    // adds none.
    EXPECT_EQ(Http.Requests.size(), 2u);
    // Two scenes at once are also reported, as a wiring mistake; the download failure comes last.
    ASSERT_EQ(Remote.Types().back(), "Error fetching avatar");
    EXPECT_EQ(std::ranges::count(Remote.Types(), "Error fetching avatar"), 1);
    EXPECT_EQ(Remote.Records.back().Detail,
        "Could not connect | <AvatarDownloadException> Could not connect () https://cdn.test/me");
}

TEST_F(AvatarServiceTest, AStoredValueThatIsNoPictureCountsAsNone)
{
    const auto png = MemoryImageDecoder::MakePng(4, 4, 0xffffffff);
    const struct {
        const char* Name;
        std::string Stored;
    } cases[] = {
        {"not Base64", "%%%not base64%%%"},
        {"bad padding", "QQ=A"},
        {"Base64 of text", Base64::Encode(std::as_bytes(std::span("hello", 5)))},
        {"empty", ""},
    };
    for (const auto& [name, stored] : cases) {
        // The rows fail at different stages. The first two are not valid Base64, while "hello"
        // decodes properly but is no picture.
        Preferences.SetString("AvatarTexture-me", stored);
        EXPECT_EQ(Repository.GetPersistedLocalPlayerAvatar("me"), nullptr) << name;
    }
    Preferences.SetString("AvatarTexture-me", Base64::Encode(png));
    // The same call succeeds with a real picture, so the nulls above come from the stored values
    // and not from the key or the uuid.
    EXPECT_NE(Repository.GetPersistedLocalPlayerAvatar("me"), nullptr);

    // A failed download with an unusable stored value ends in the placeholder, and is not repeated.
    Preferences.SetString("AvatarTexture-me", "%%%");
    Http.Respond(Url("me"), HttpResponse::WithStatus(500));
    EXPECT_EQ(Complete(Service.FetchPlayerSprite()), References.Placeholder);
    EXPECT_EQ(Complete(Service.FetchPlayerSprite()), References.Placeholder);
    // For the local player a failure is remembered, whereas a failed opponent is asked for again.
    EXPECT_EQ(Http.Requests.size(), 1u);
}

TEST_F(AvatarServiceTest, OpponentsThatNeedNoDownload)
{
    // Three ways to need no picture: no match at all, a muted match, and a match without an
    // opponent.
    EXPECT_EQ(Complete(Service.FetchOpponentSprite({})), References.Placeholder);
    EXPECT_EQ(Complete(Service.FetchOpponentSprite(Casual("them", true))), References.Placeholder);
    EXPECT_EQ(Complete(Service.FetchOpponentSprite(Casual(""))), References.Placeholder);
    Complete(Service.CacheOpponentSprite(Casual("")));
    // A computer opponent's face comes from the references, so caching it has nothing to download.
    Complete(Service.CacheOpponentSprite(Computer(AIMatchDifficulty::One)));
    EXPECT_TRUE(Http.Requests.empty());

    auto strange = Service.FetchOpponentSprite(MatchRef(std::make_shared<const StrangeMatch>()));
    // The error travels inside the task and not out of the call. It is there before a frame has
    // run, and surfaces when Result is read.
    ASSERT_TRUE(strange.IsFaulted());
    EXPECT_THROW(strange.Result(), InvalidOperationException);
}

TEST_F(AvatarServiceTest, ComputerOpponentsHaveTheirOwnFaceInBothEditions)
{
    // Both services get the same references, so one table of faces serves for comparing them.
    SoloAvatarService solo {References};
    const struct {
        AIMatchDifficulty Difficulty;
        SpriteRef Face;
    } cases[] = {
        {AIMatchDifficulty::One, References.AILevelOne},
        {AIMatchDifficulty::Two, References.AILevelTwo},
        {AIMatchDifficulty::Three, References.AILevelThree},
        {AIMatchDifficulty::Four, References.AILevelFour},
        {AIMatchDifficulty(7), nullptr},
    };
    for (const auto& [difficulty, face] : cases) {
        // The value 7 is no enumerator, and the result for it is a null sprite rather than the
        // placeholder.
        EXPECT_EQ(Complete(Service.FetchOpponentSprite(Computer(difficulty))), face) << int(difficulty);
        EXPECT_EQ(Complete(solo.FetchOpponentSprite(Computer(difficulty))), face) << int(difficulty);
    }
    EXPECT_EQ(Complete(solo.FetchPlayerSprite()), References.Placeholder);
    EXPECT_EQ(Complete(solo.FetchOpponentSprite({})), References.Placeholder);
    auto multiplayer = solo.FetchOpponentSprite(Casual("them"));
    // The solo edition has no source for a human opponent's picture, so a casual match is an error
    // there and not a placeholder.
    EXPECT_THROW(multiplayer.Result(), InvalidOperationException);
    EXPECT_TRUE(Http.Requests.empty());
}

TEST_F(AvatarServiceTest, WithoutALocalUserThePlayerGetsThePlaceholder)
{
    // Without a user there is no uuid to ask for, so caching completes without a request.
    LocalUser nobody;
    AvatarService service {Repository, References, nobody};
    Complete(service.CachePlayerSprite());
    EXPECT_EQ(Complete(service.FetchPlayerSprite()), References.Placeholder);
    EXPECT_TRUE(Http.Requests.empty());
}

TEST_F(AvatarServiceTest, DisposingTheSceneForgetsEveryPicture)
{
    Http.Respond(Url("them"), Picture(8, 8, 0xffffffff));
    // Two downloads of one player that overlap: the later replaces the cache entry, and both
    // pictures are forgotten at the end.
    auto first = Repository.FetchSpriteForPlayerUuid("them", false);
    // The cache is filled when a download ends, so a second call made before that starts its own
    // request.
    auto second = Repository.FetchSpriteForPlayerUuid("them", false);
    const auto later = Complete(std::move(second));
    Complete(std::move(first));
    EXPECT_EQ(Http.Requests.size(), 2u);
    EXPECT_EQ(Assets.Images.size(), 2u);
    // Both downloads created an image, but they share one cache key, so only one of them can be
    // found through the cache.
    EXPECT_EQ(Repository.Cache().size(), 1u);

    Repository.Dispose();
    EXPECT_TRUE(Repository.Cache().empty());
    EXPECT_TRUE(Assets.Images.empty());
    // Two removals show that the repository also tracks the image whose cache entry was replaced.
    // Clearing by cache entry alone would leave that one behind.
    EXPECT_EQ(Assets.Removed.size(), 2u);
}

TEST_F(AvatarServiceTest, ARepositoryDestroyedDuringADownloadIsLeftAlone)
{
    auto repository = std::make_unique<AvatarRepository>(Settings, Http, Preferences, Decoder, Assets);
    Http.Hold(Url("them"));
    auto fetch = repository->FetchSpriteForPlayerUuid("them", true);
    // Two frames let the download get under way, so the repository goes while the task is waiting
    // for the answer.
    Loop.RunFrames(2);
    repository.reset();
    // One held request is still there to be answered, and its answer arrives after the repository
    // has gone.
    EXPECT_EQ(Http.Release(Url("them"), Picture(8, 8, 0xffffffff)), 1);
    Loop.RunFrames(2);
    ASSERT_TRUE(fetch.IsCompleted());
    // The resumed task has to notice that its owner is gone and end empty, without creating an
    // image or storing a picture.
    EXPECT_FALSE(fetch.Result().IsSomething());
    EXPECT_TRUE(Assets.Images.empty());
    EXPECT_FALSE(Preferences.HasKey("AvatarTexture-them"));
}

TEST(Base64, EncodesAndDecodesTheStandardAlphabet)
{
    // The rows cover the three remainders of the length by 3: "f" needs two padding signs, "fo"
    // one and "foo" none. The bytes fb ff split into the six-bit values 62, 63 and 60, which reach
    // "+" and "/" and then "8".
    const struct {
        const char* Plain;
        const char* Encoded;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"\xfb\xff", "+/8="}};
    for (const auto& [plain, encoded] : cases) {
        // Taking the length from strlen works because none of the samples contains a zero byte.
        const auto bytes = std::as_bytes(std::span(plain, std::strlen(plain)));
        EXPECT_EQ(Base64::Encode(bytes), encoded);
        const auto decoded = Base64::Decode(encoded);
        ASSERT_TRUE(decoded.has_value()) << encoded;
        EXPECT_TRUE(std::equal(decoded->begin(), decoded->end(), bytes.begin(), bytes.end())) << encoded;
    }
    // Refused are lengths that are no multiple of four, data after or before padding, too much
    // padding, a blank, and "-" from the URL variant of the alphabet.
    for (const char* refused : {"Zg=", "Zg==Zg==", "Z===", "Zm9-", "Zm 9", "=Zm9", "Zg=a"})
        EXPECT_FALSE(Base64::Decode(refused).has_value()) << refused;
}

TEST(SpriteFactory, ScalesByAveragingCoveredPixels)
{
    // Left half red, right half transparent: the middle column of a 3-wide copy is half covered.
    DecodedImage source(4, 2);
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x) {
            // A row has four pixels of four bytes each, so the pixel at x 1, y 1 starts at byte
            // 20.
            uint8_t* pixel = &source.Rgba[(size_t(y) * 4 + x) * 4];
            pixel[0] = 255;
            pixel[3] = 255;
        }
    // Halving the width and height averages blocks of two by two. The left block is wholly red and
    // the right one wholly transparent, so the second pixel has alpha 0.
    const auto scaled = SpriteFactory::Scale(source, 2, 1);
    EXPECT_EQ(scaled.Rgba[0], 255);
    EXPECT_EQ(scaled.Rgba[3], 255);
    EXPECT_EQ(scaled.Rgba[7], 0);
    // A target column spans 4/3 source pixels. The middle one runs from 1.33 to 2.67, half of it
    // over red, so its alpha is 127.5, rounded to 128.
    const auto thirds = SpriteFactory::Scale(source, 3, 1);
    EXPECT_EQ(thirds.Rgba[4], 255); // colour of the covered part only
    EXPECT_EQ(thirds.Rgba[7], 128);

    MemoryImageAssets assets;
    // An image without pixels gives a null sprite and registers no asset.
    EXPECT_EQ(SpriteFactory::FromTexture(assets, DecodedImage(), 300, "none"), nullptr);
    EXPECT_TRUE(assets.Images.empty());
}

} // namespace
} // namespace Kavelo

namespace Kavelo {
namespace {

// Turns bundle bytes into a response body. The explicit length keeps zero bytes that the bundle
// may contain.
std::string Text(const std::vector<std::byte>& bytes)
{
    return std::string(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

TEST(AssetBundle, ReadsBackWhatItWroteAndRefusesAnythingElse)
{
    // The second asset has no bytes, which checks that an empty one keeps its place in the list.
    const std::vector<BundleAsset> assets {{"Avatar", {std::byte(1), std::byte(2)}}, {"Empty", {}}};
    const auto bytes = AssetBundle::Write(assets);
    const auto read = AssetBundle::Read(bytes);
    ASSERT_TRUE(read.has_value());
    ASSERT_EQ(read->size(), 2u);
    EXPECT_EQ((*read)[0].Name, "Avatar");
    EXPECT_EQ((*read)[0].Bytes, assets[0].Bytes);
    EXPECT_TRUE((*read)[1].Bytes.empty());

    // A bundle must fill its input exactly: one byte less is refused, and so is one byte more.
    const std::vector<std::byte> truncated(bytes.begin(), bytes.end() - 1);
    std::vector<std::byte> trailing(bytes);
    trailing.insert(trailing.end(), std::byte(0));
    std::vector<std::byte> huge = AssetBundle::Write({{"A", {}}});
    huge.at(8) = std::byte(0xff); // a count far beyond what follows
    const std::vector<std::byte> zeros(12, std::byte(0));
    // A braced list in a range loop needs one common type. The casts give the pointers to
    // non-const vectors the same type as the pointers to const ones.
    for (const std::vector<std::byte>* refused :
        {&truncated, static_cast<const std::vector<std::byte>*>(&trailing),
            static_cast<const std::vector<std::byte>*>(&huge), &zeros})
        EXPECT_FALSE(AssetBundle::Read(*refused).has_value());
}

TEST(RemoteAssetDownloader, HandsOverTheOneAssetOfABundle)
{
    TestLoop loop;
    MemoryHttp http;
    RemoteAssetDownloader downloader(http);
    // The quotes belong to the header value and are sent back with it, as the last check of this
    // test shows.
    const std::string hash = "\"0123456789abcdef0123456789ABCDEF\"";
    auto one = HttpResponse::WithStatus(200, Text(AssetBundle::Write({{"Face", {std::byte(7)}}})));
    one.Headers["etag"] = hash;
    http.Respond("https://assets.test/one", one);
    http.Respond("https://assets.test/two",
        HttpResponse::WithStatus(200, Text(AssetBundle::Write({{"A", {}}, {"B", {}}}))));
    http.Respond("https://assets.test/none", HttpResponse::WithStatus(200, Text(AssetBundle::Write({}))));

    std::vector<std::string> completed;
    std::vector<std::string> errors;
    auto onComplete = [&](BundleAsset asset) { completed.push_back(asset.Name); };
    auto onError = [&](std::string error) { errors.push_back(std::move(error)); };
    for (const char* url : {"https://assets.test/one", "https://assets.test/two", "https://assets.test/none",
             "https://assets.test/missing"})
        downloader.Download(url, onComplete, onError);
    // Downloads finish on the loop, so the callbacks have not been checked before these frames
    // run.
    loop.RunFrames(3);
    EXPECT_EQ(completed, std::vector<std::string> {"Face"});
    // Each of the four downloads ended in one callback. An empty bundle is refused with the same
    // message as one with two assets, and the unregistered address answers with 404.
    EXPECT_EQ(errors,
        (std::vector<std::string> {"We currently assume an asset per bundle.",
            "We currently assume an asset per bundle.", "HTTP 404"}));

    // Asked again with its hash, an unchanged bundle comes from the cache.
    http.Respond("https://assets.test/one", HttpResponse::WithStatus(304));
    // A 304 answer carries no body, so the second "Face" has to come from the bundle kept after
    // the first download.
    downloader.Download("https://assets.test/one", onComplete, onError);
    loop.RunFrames(3);
    EXPECT_EQ(completed, (std::vector<std::string> {"Face", "Face"}));
    ASSERT_EQ(http.Requests.back().Headers.size(), 1u);
    EXPECT_EQ(http.Requests.back().Headers[0], std::make_pair(std::string("If-None-Match"), hash));
}

TEST(RemoteAssetDownloader, ReadsTheETagAsA128BitHash)
{
    // The weak marker W/ and the quotes are skipped. The first 16 hex digits make element 0, here
    // 1, and the last 16 make element 1, here 2.
    const auto hash = RemoteAssetDownloader::ParseContentHash("W/\"00000000000000010000000000000002\"");
    ASSERT_TRUE(hash.has_value());
    EXPECT_EQ((*hash)[0], 1u);
    EXPECT_EQ((*hash)[1], 2u);
    // Refused are an empty value, one with too few digits, and one with the right length whose
    // last character is no hex digit.
    for (const char* refused : {"", "\"abc\"", "\"0000000000000001000000000000000g\""})
        EXPECT_FALSE(RemoteAssetDownloader::ParseContentHash(refused).has_value()) << refused;
}

} // namespace
} // namespace Kavelo
