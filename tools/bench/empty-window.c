// A window with nothing in it: what any game costs before its own work.
//   empty-window                      draws once and waits half a second (the time to a first picture)
//   empty-window WIDTH HEIGHT SECONDS clears and presents sixty times a second, as a game at rest would at least
#include <SDL.h>
#include <stdlib.h>

int main(int argc, char** argv) {
    const int width = argc > 3 ? atoi(argv[1]) : 800, height = argc > 3 ? atoi(argv[2]) : 600;
    const double seconds = argc > 3 ? atof(argv[3]) : 0;
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Window* window =
        SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    if (seconds <= 0) {
        SDL_Delay(500);
        return 0;
    }
    const Uint64 start = SDL_GetPerformanceCounter(), rate = SDL_GetPerformanceFrequency();
    for (Uint64 frame = 1;; ++frame) {
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        const double due = frame / 60.0, now = (double)(SDL_GetPerformanceCounter() - start) / rate;
        if (now >= seconds) return 0;
        if (due > now) SDL_Delay((Uint32)((due - now) * 1000));
    }
}
