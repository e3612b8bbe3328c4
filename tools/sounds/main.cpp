// Synthesises the game's sounds: tavik-sounds <Resources folder>

#include "tools/sounds/SoundLibrary.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // Exit code 2 means wrong arguments; 1 means the work itself failed.
    if (argc != 2)
    {
        std::cerr << "usage: " << argv[0] << " <Resources folder>\n";
        return 2;
    }
    try
    {
        Tools::Sounds::WriteSoundResources(argv[1]);
    }
    catch (const std::exception& error)
    {
        // Only exceptions derived from std::exception are reported here and turned into an exit
        // code.
        std::cerr << "tavik-sounds: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
