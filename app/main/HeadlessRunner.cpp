// Runs the game without a window on a manual clock, for a fixed number of frames.
#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv)
{
    int frames = 60;
    for (int i = 1; i + 1 < argc; ++i)
    {
        if (std::string(argv[i]) == "--frames")
        {
            frames = std::atoi(argv[i + 1]);
        }
    }
    std::printf("tavik-headless: no scene is built yet; %d frames would run here.\n", frames);
    return 0;
}
