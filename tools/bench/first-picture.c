// Loaded before a program, ends it at its first picture and says how long that took, from before it was started.
// Usage: BENCH_START_NS=$(date +%s%N) LD_PRELOAD=first-picture.so PROGRAM
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

void SDL_RenderPresent(SDL_Renderer* renderer) {
    void (*present)(SDL_Renderer*) = (void (*)(SDL_Renderer*))dlsym(RTLD_NEXT, "SDL_RenderPresent");
    present(renderer);
    // Reading a pixel waits until the picture is finished.
    Uint32 pixel = 0;
    const SDL_Rect corner = {0, 0, 1, 1};
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, 4);
    struct timespec now;
    clock_gettime(CLOCK_REALTIME, &now);
    const char* start = getenv("BENCH_START_NS");
    const double ms = ((double)now.tv_sec * 1e9 + now.tv_nsec - (start ? atof(start) : 0)) / 1e6;
    printf("first_picture_ms=%.0f\n", ms);
    fflush(stdout);
    _exit(0);
}
