/*
 * Runs the command-line programs tavik-match and tavik-deals as a user would and checks their exit
 * codes and messages. Each test is a table of cases, and the fixture's Check turns every row into
 * one run of the program. The fixture also prepares a scratch folder with the awkward paths that
 * the failing cases need, and removes it after each test. The programs must already be built under
 * VANTREL_BINARY_DIR, while the presets come from the source tree.
 */
#include "support/RunProgram.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>
#include <vector>

namespace Vantrel::Tests::Deals
{
namespace
{

namespace fs = std::filesystem;

const fs::path Tools = fs::path(VANTREL_BINARY_DIR) / "tools" / "deals";
const fs::path Presets = fs::path(VANTREL_SOURCE_DIR) / "assets" / "Resources" / "LayoutPresets";

class DealTools : public testing::Test
{
  protected:
    // The process id in the name keeps test processes that run at the same time out of each
    // other's folder.
    DealTools() : _scratch(fs::temp_directory_path() / ("deal-tools-" + std::to_string(::getpid())))
    {
        // Clears what an earlier process with the same id may have left, so that every test starts
        // from known content.
        fs::remove_all(_scratch);
        // A directory with the name of a preset: the path exists, yet it cannot be read as a file.
        fs::create_directories(_scratch / "a-folder.json");
        // The temporary stream closes at the end of this statement, so the file is complete on
        // disk before any program runs. It also serves as a parent "folder" that cannot be
        // created.
        std::ofstream(_scratch / "file.txt") << "not a folder";
    }
    ~DealTools() override { fs::remove_all(_scratch); }

    struct Case
    {
        std::vector<std::string> Arguments;
        int ExitCode;
        // Found in the error output for a failure, in the output for a success.
        std::string Says;
        // The script text for the rows that pass "-" as the script; the default lets the other
        // rows leave it out.
        std::string Input = {};
    };

    void Check(const std::string& program, const std::vector<Case>& cases)
    {
        for (const auto& c : cases)
        {
            // The program's full path comes first, as its own argument zero, while the shorter
            // name is kept for failure messages.
            std::vector<std::string> arguments{(Tools / program).string()};
            std::string name = program;
            for (const auto& argument : c.Arguments)
            {
                arguments.push_back(argument);
                name += " " + argument;
            }
            const auto run = TestSupport::RunProgram(arguments, _scratch, c.Input);
            EXPECT_EQ(run.ExitCode, c.ExitCode) << name << "\n" << run.Err;
            // The text only has to contain the expected words, so a row can quote just the part of
            // a message that matters. The expected exit code, not the actual one, picks the
            // stream.
            const std::string& text = c.ExitCode == 0 ? run.Out : run.Err;
            EXPECT_NE(text.find(c.Says), std::string::npos) << name << " says:\n" << text;
        }
    }

    std::string Scratch(const std::string& name) const { return (_scratch / name).string(); }

    fs::path _scratch;
};

TEST_F(DealTools, TheMatchPlayerRefusesWhatItCannotUseWithAClearMessage)
{
    const std::string deal = (Presets / "Debug" / "debug_0.json").string();
    // The rows with "-" use the same deal in two ways. "D3 D3:x>F0" fails on its second word and
    // the message must give that position, while in the last script the text after # must not be
    // taken for moves. The final row sets --max to 4, just enough for this deal to be won.
    Check("tavik-match",
          {
              {{}, 2, "usage: tavik-match"},
              {{Scratch("missing.json"), "--hint", "smart"},
               2,
               "cannot read the preset " + Scratch("missing.json") + ": No such file or directory"},
              {{Scratch("a-folder.json"), "--hint", "smart"}, 2, "it is not a regular file"},
              {{deal, "--script", Scratch("missing.txt")}, 2, "cannot read the script"},
              {{deal, "--hint", "smart", "--max", "abc"},
               2,
               "--max takes a whole number from 0 to 1000000, not \"abc\""},
              {{deal, "--hint", "smart", "--max", "-3"}, 2, "--max takes a whole number"},
              {{deal, "--hint", "smart", "--max"}, 2, "--max needs a value"},
              {{deal, "--hint", "fast"}, 2, "--hint takes smart or simple, not \"fast\""},
              {{deal}, 2, "give either --script or --hint"},
              {{deal, "--hint", "smart", "--colour", "red"}, 2, "unknown option \"--colour\""},
              {{deal, "--script", "-"},
               2,
               "cannot read the move \"D3:x>F0\" (word 2 of the script)",
               "D3 D3:x>F0"},
              {{deal, "--script", "-"},
               0,
               "1 Success Tap Move [Desk] 3 -> [Foundation] 3",
               "D3 # the King of Clubs"},
              {{deal, "--hint", "smart", "--max", "4"}, 0, "result won moves 4"},
          });
}

TEST_F(DealTools, TheDealToolRefusesWhatItCannotUseWithAClearMessage)
{
    // The debug deal is refused by solve because its foundations already hold cards, whereas
    // regular_0 is solved with the default cap. The row that asks for zero regular and zero easy
    // deals keeps generation out of the way, so that the run fails on the manifest's folder, whose
    // parent is a plain file.
    Check("tavik-deals",
          {
              {{}, 2, "tavik-deals: no command"},
              {{"shuffle"}, 2, "unknown command \"shuffle\""},
              {{"solve", (Presets / "Debug" / "debug_0.json").string()},
               2,
               "debug_0.json is not a fresh deal (a foundation holds cards)"},
              {{"solve", Scratch("missing.json")}, 2, "cannot read the preset"},
              {{"solve", (Presets / "Regular" / "regular_0.json").string(), "--cap", "-5"},
               2,
               "--cap takes a whole number from 0 to 2147483647, not \"-5\""},
              {{"solve", (Presets / "Regular" / "regular_0.json").string(), "--depth", "5"},
               2,
               "unknown option \"--depth\" for solve"},
              {{"generate", Scratch("resources"), Scratch("manifest.json"), "--regular", "-1"},
               2,
               "--regular takes a whole number"},
              {{"generate", Scratch("resources")}, 2, "generate takes 2 file arguments, not 1"},
              {{"generate", Scratch("resources"), Scratch("file.txt") + "/manifest.json", "--regular", "0",
                "--easy", "0"},
               2,
               "cannot create the folder of " + Scratch("file.txt") + "/manifest.json"},
              {{"solve", (Presets / "Regular" / "regular_0.json").string()}, 0, "winnable after"},
          });
}

} // namespace
} // namespace Vantrel::Tests::Deals
