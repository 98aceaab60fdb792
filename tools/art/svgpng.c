/* Renders SVG pictures to PNG through SDL2_image, the same loader the game uses, so checks show what players see. */
#include <SDL.h>
#include <SDL_image.h>
#include <stdio.h>
#include <stdlib.h>

/* usage: svgpng IN.svg OUT.png [WIDTH HEIGHT]; without a size the picture's own size is used. */
int main(int argc, char **argv) {
    if (argc != 3 && argc != 5) {
        fprintf(stderr, "usage: %s in.svg out.png [width height]\n", argv[0]);
        return 2;
    }
    SDL_RWops *rw = SDL_RWFromFile(argv[1], "rb");
    if (!rw) { fprintf(stderr, "%s: %s\n", argv[1], SDL_GetError()); return 1; }
    int w = argc == 5 ? atoi(argv[3]) : 0, h = argc == 5 ? atoi(argv[4]) : 0;
    SDL_Surface *s = IMG_LoadSizedSVG_RW(rw, w, h);
    SDL_RWclose(rw);
    if (!s) { fprintf(stderr, "%s: %s\n", argv[1], IMG_GetError()); return 1; }
    if (IMG_SavePNG(s, argv[2]) != 0) { fprintf(stderr, "%s: %s\n", argv[2], IMG_GetError()); return 1; }
    SDL_FreeSurface(s);
    return 0;
}
