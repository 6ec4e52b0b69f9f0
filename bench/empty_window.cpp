// An empty window of the game's size that clears and presents at the game's frame rate, with
// the renderer the game would pick here: the floor of what a window of that renderer costs,
// which the window memory benchmark measures the game against. It opens the renderer as the
// game's SDL backend does (an accelerated one with vertical sync, else the software one; the
// software one presents through the window's own memory when SDL_RENDER_DRIVER names it),
// prints "ready" once the first frame is presented, and runs until the window is closed or
// the process is told to stop.
//
//     strandix-empty-window [WIDTH HEIGHT]
#include <SDL2/SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    const int width = argc > 2 ? std::atoi(argv[1]) : 450;
    const int height = argc > 2 ? std::atoi(argv[2]) : 800;
    if (const char* driver = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
        driver && SDL_strcasecmp(driver, "software") == 0)
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::fprintf(stderr, "strandix-empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window =
        SDL_CreateWindow("empty", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer =
        window
            ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
            : nullptr;
    if (window && !renderer) {
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!renderer) {
        std::fprintf(stderr, "strandix-empty-window: %s\n", SDL_GetError());
        return 1;
    }
    SDL_RendererInfo info;
    SDL_GetRendererInfo(renderer, &info);
    bool told = false;
    for (bool quit = false; !quit;) {
        const Uint64 start = SDL_GetTicks64();
        for (SDL_Event e; SDL_PollEvent(&e);)
            if (e.type == SDL_QUIT) quit = true;
        SDL_SetRenderDrawColor(renderer, 0x31, 0x39, 0x4a, 0xff);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        if (!told) {
            std::printf("ready: %s renderer\n", info.name);
            std::fflush(stdout);
            told = true;
        }
        const Uint64 spent = SDL_GetTicks64() - start;
        if (spent < 16) SDL_Delay(static_cast<Uint32>(16 - spent));
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
