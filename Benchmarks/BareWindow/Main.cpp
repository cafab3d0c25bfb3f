// The yardstick of the speed table: the least that a game of this kind can be. It opens a window of
// the player's size with the same renderer flags, draws 28 bones (one picture decoded with SDL_image,
// drawn as 28 textured rectangles), presents once, then idles as the player does at rest: it sleeps
// until an event comes and draws again only when the window is exposed.
//
//   kavelo-bare-window PICTURE [WIDTH HEIGHT]      (default 428 926)
//
// It reads KAVELO_MEASURE as the player does and writes the same lines: "presents" writes
// "kavelo-measure present N NANOSECONDS" for each frame presented (monotonic clock),
// "first-present" writes it for the first frame and quits.

#include <SDL.h>
#include <SDL_image.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr int Bones = 28;
constexpr int Columns = 7;

void Fail(const char* what)
{
    std::fprintf(stderr, "kavelo-bare-window: %s: %s\n", what, SDL_GetError());
    std::exit(1);
}

long long MonotonicNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
        std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Draw(SDL_Renderer* renderer, SDL_Texture* bone, int width, int height)
{
    SDL_SetRenderDrawColor(renderer, 24, 84, 52, 255);
    SDL_RenderClear(renderer);
    const int rows = Bones / Columns;
    const int cellWidth = width / Columns;
    const int cellHeight = height / (rows + 1);
    for (int index = 0; index < Bones; ++index) {
        const SDL_Rect rect {(index % Columns) * cellWidth + cellWidth / 6,
            (index / Columns) * cellHeight + cellHeight / 2, cellWidth * 2 / 3, cellHeight * 2 / 3};
        SDL_RenderCopy(renderer, bone, nullptr, &rect);
    }
    SDL_RenderPresent(renderer);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2 && argc != 4) {
        std::fprintf(stderr, "usage: kavelo-bare-window PICTURE [WIDTH HEIGHT]\n");
        return 2;
    }
    const int width = argc == 4 ? std::atoi(argv[2]) : 428;
    const int height = argc == 4 ? std::atoi(argv[3]) : 926;
    const char* mode = std::getenv("KAVELO_MEASURE");
    const bool measure =
        mode && (std::strcmp(mode, "presents") == 0 || std::strcmp(mode, "first-present") == 0);
    const bool quitAfterFirst = mode && std::strcmp(mode, "first-present") == 0;

    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
        Fail("SDL_Init");
    SDL_Window* window = SDL_CreateWindow("Bare window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
        width, height, SDL_WINDOW_SHOWN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window)
        Fail("SDL_CreateWindow");
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer)
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer)
        Fail("SDL_CreateRenderer");
    SDL_Texture* bone = IMG_LoadTexture(renderer, argv[1]);
    if (!bone)
        Fail("IMG_LoadTexture");

    long long presents = 0;
    bool open = true;
    bool dirty = true;
    while (open) {
        if (dirty) {
            Draw(renderer, bone, width, height);
            dirty = false;
            if (measure) {
                std::printf("kavelo-measure present %lld %lld\n", ++presents, MonotonicNanoseconds());
                std::fflush(stdout);
            }
            if (quitAfterFirst)
                break;
        }
        SDL_Event event;
        if (SDL_WaitEventTimeout(&event, 1000) == 0)
            continue;
        do {
            if (event.type == SDL_QUIT ||
                (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE))
                open = false;
            else if (event.type == SDL_WINDOWEVENT &&
                (event.window.event == SDL_WINDOWEVENT_EXPOSED ||
                    event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED))
                dirty = true;
        } while (SDL_PollEvent(&event));
    }
    SDL_DestroyTexture(bone);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
