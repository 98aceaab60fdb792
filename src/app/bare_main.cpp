// eightrooms-bare: the least a program must do to show a picture and a text in an SDL2 window, timed the way the
// game is, so the game's start-up, idle and frame figures can be read against it on the same machine and run.
#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// Opens a window, draws one picture with a text and prints the clock, then runs the same paced
// loop twice, first without drawing and then with it. The first-frame figure is a raw clock
// reading, not a time since launch. The other two are differences of cpuSeconds taken around each
// loop, so start-up work stays out of them.
double monotonicMs() {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Adds the user and system time of the whole process, all its threads included. With 1 s and 2 s
// in the whole parts and 300000 and 400000 in the microsecond parts the result is 3.7.
double cpuSeconds() {
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) + double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

void usage() {
  std::fprintf(stderr,
               "usage: eightrooms-bare --png FILE --font FILE [--window WxH] [--idle SECONDS] [--frames N]\n"
               "Opens a window, shows the picture full-screen with a line of text, then idles (drawing nothing) and\n"
               "draws N full-screen frames at 60 a second, printing the same figures as eightrooms --measure.\n");
}

}  // namespace

int main(int argc, char** argv) {
  std::string png, font;
  int w = 540, h = 960, frames = 120;
  double idle = 3;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    // Each option takes a value, so a name in last place is bad usage.
    if (i + 1 >= argc) {
      usage();
      return 2;
    }
    const char* v = argv[++i];
    // A window size needs both numbers: 540x960 fills two and is taken, while 540 alone fills one
    // and falls through to the usage text.
    if (a == "--png") png = v;
    else if (a == "--font") font = v;
    else if (a == "--window" && std::sscanf(v, "%dx%d", &w, &h) == 2) {
    } else if (a == "--idle") idle = std::atof(v);
    else if (a == "--frames") frames = std::atoi(v);
    else {
      usage();
      return 2;
    }
  }
  if (png.empty() || font.empty()) {
    usage();
    return 2;
  }
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 || TTF_Init() != 0) {
    std::fprintf(stderr, "eightrooms-bare: %s\n", SDL_GetError());
    return 3;
  }
  IMG_Init(IMG_INIT_PNG);
  SDL_Window* win = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                     SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* r = win ? SDL_CreateRenderer(win, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  // Each step runs on the result of the one before, so the check of picture and text below also
  // covers the window, the renderer, the font and the rendered line.
  SDL_Texture* picture = r ? IMG_LoadTexture(r, png.c_str()) : nullptr;
  TTF_Font* f = TTF_OpenFont(font.c_str(), 40);
  SDL_Surface* line = f ? TTF_RenderUTF8_Blended(f, "Eight Rooms", SDL_Color{255, 255, 255, 255}) : nullptr;
  SDL_Texture* text = line ? SDL_CreateTextureFromSurface(r, line) : nullptr;
  if (!picture || !text) {
    std::fprintf(stderr, "eightrooms-bare: %s\n", SDL_GetError());
    return 3;
  }
  const SDL_Rect at{20, 20, line->w, line->h};
  auto draw = [&] {
    SDL_RenderClear(r);
    SDL_RenderCopy(r, picture, nullptr, nullptr);
    SDL_RenderCopy(r, text, nullptr, &at);
    SDL_RenderPresent(r);
  };
  draw();
  std::printf("first frame: %.3f ms on the monotonic clock\n", monotonicMs());
  // Output to a pipe is buffered, so without the flush a reader would get this line only much
  // later.
  std::fflush(stdout);
  // Paced as the game is: events polled every sixtieth of a second, nothing drawn while nothing changes.
  auto paced = [&](bool redraw) {
    const Uint64 t0 = SDL_GetTicks64();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    if (redraw) draw();
    const Uint64 spent = SDL_GetTicks64() - t0;
    // The sleep fills up what the work left over: 5 ms of work gives 11 ms of sleep, 16 ms or more
    // gives none.
    if (spent < 16) SDL_Delay(Uint32(16 - spent));
  };
  double cpu0 = cpuSeconds();
  const Uint64 start = SDL_GetTicks64();
  while (SDL_GetTicks64() - start < Uint64(idle * 1000)) paced(false);
  // CPU time spread over the idle seconds: 0.006 s used in 3 s prints 2.000.
  std::printf("idle: %.3f ms CPU a second\n", (cpuSeconds() - cpu0) * 1000 / idle);
  cpu0 = cpuSeconds();
  for (int i = 0; i < frames; ++i) paced(true);
  std::printf("full-screen frame: %.3f ms CPU a frame over %d frames\n", (cpuSeconds() - cpu0) * 1000 / frames, frames);
  SDL_FreeSurface(line);
  TTF_CloseFont(f);
  // The textures belong to the renderer and go with it, so they are not freed one by one.
  SDL_DestroyRenderer(r);
  SDL_DestroyWindow(win);
  TTF_Quit();
  IMG_Quit();
  SDL_Quit();
  return 0;
}
