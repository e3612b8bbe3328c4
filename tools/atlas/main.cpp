// Draws the card atlas and the screen atlas:
//   tavik-atlas <card atlas folder> [<font folder> [<screen atlas folder>]]

#include "tools/atlas/CardAtlas.h"
#include "tools/atlas/ScreenAtlas.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    // The exit status tells the cases apart: 2 for a wrong argument count, 1 for an exception
    // while drawing or saving, 0 for success.
    if (argc < 2 || argc > 4)
    {
        std::cerr << "usage: " << argv[0] << " <card atlas folder> [<font folder> [<screen atlas folder>]]\n";
        return 2;
    }
    try
    {
        const std::filesystem::path fonts = argc >= 3 ? argv[2] : Tools::Atlas::DefaultFontDirectory();
        Tools::Atlas::SaveCardAtlas(Tools::Atlas::BuildCardAtlas(fonts), argv[1]);
        // The screen atlas comes second and uses the same fonts, so if it fails the card atlas has
        // already been saved in argv[1].
        if (argc == 4)
        {
            Tools::Atlas::SaveCardAtlas(Tools::Atlas::BuildScreenAtlas(fonts), argv[3],
                                        Tools::Atlas::ScreenAtlasName);
        }
    }
    catch (const std::exception& error)
    {
        std::cerr << "tavik-atlas: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
