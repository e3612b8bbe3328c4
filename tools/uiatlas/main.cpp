// Draws the interface atlas: tavik-ui-atlas <output folder> [<font folder>]

#include "tools/atlas/UiAtlas.h"

#include <exception>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc < 2 || argc > 3)
    {
        std::cerr << "usage: " << argv[0] << " <output folder> [<font folder>]\n";
        return 2;
    }
    try
    {
        // The default font folder is looked up only when no second argument is given.
        const std::filesystem::path fonts = argc == 3 ? argv[2] : Tools::Atlas::DefaultFontDirectory();
        // The atlas is built completely before saving starts, so a build that throws never reaches
        // SaveUiAtlas.
        Tools::Atlas::SaveUiAtlas(Tools::Atlas::BuildUiAtlas(fonts), argv[1]);
    }
    catch (const std::exception& error)
    {
        std::cerr << "tavik-ui-atlas: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
