// The deal tool: generates the shipped deal presets from seeds (every regular deal proven winnable by the
// solver and replayed through the match engine, every easy deal won by a player following the Smart hint),
// and solves a single preset, printing its winning line.
//
//   tavik-deals generate <resources dir> <manifest> [--regular N] [--easy N] [--cap NODES]
//   tavik-deals solve <preset.json> [--cap NODES]
//
// Exit status: 0 done (solve: winnable), 1 solve: not proven winnable, 2 a bad command line, an input
// that cannot be read or used (solve: a position that is not a fresh deal), or a file that cannot be
// written.
#include "DealSet.h"
#include "Game/Layout/LayoutConfig.h"
#include "ToolInput.h"
#include "engine/Resources/Utf8Text.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;
using namespace Vantrel::Tools::Deals;
using Vantrel::Game::Layout::PresetReader;

namespace
{

constexpr const char* Usage =
    "usage: tavik-deals generate <resources dir> <manifest> [--regular N] [--easy N] [--cap NODES]\n"
    "       tavik-deals solve <preset.json> [--cap NODES]\n";

void WriteFile(const fs::path& path, const std::string& text)
{
    WriteOutputFile(path, text);
}

// Fills both deal sets by trying seeds in rising order and keeping those that pass their test,
// then writes the debug deals, the counts and the manifest. A failed write leaves by exception, so
// files written before it stay on disk while the counts and manifest behind it are not reached.
int Generate(const fs::path& resources, const fs::path& manifest, int regular, int easy, std::size_t cap)
{
    std::map<std::string, std::uint64_t> seeds;
    const fs::path presets = resources / "LayoutPresets";
    std::uint64_t seed = 1;
    int tried = 0;
    // The seed advances on every pass, n only when a deal is kept, so ids have no gaps. If seed 1
    // passes, seed 2 fails and seed 3 passes, they give regular_0, nothing and regular_1.
    for (int n = 0; n < regular; ++seed)
    {
        const std::string id = "regular_" + std::to_string(n);
        auto deal = GenerateDeal(seed, id);
        ++tried;
        if (!ProveWinnable(deal, cap))
        {
            continue;
        }
        WriteFile(presets / "Regular" / (id + ".json"), PresetReader::Write(deal));
        seeds[id] = seed;
        ++n;
    }
    std::cerr << "regular: " << regular << " of " << tried << " seeds proven winnable\n";
    // Easy seeds start far above the regular ones, so the two sets draw on different seeds as long
    // as the regular loop stays below a million. The count of tried seeds restarts for the second
    // summary.
    seed = 1000000;
    tried = 0;
    for (int n = 0; n < easy; ++seed)
    {
        const std::string id = "easy_" + std::to_string(n);
        auto deal = GenerateDeal(seed, id);
        ++tried;
        if (!PlayEasy(deal).Won)
        {
            continue;
        }
        WriteFile(presets / "Easy" / (id + ".json"), PresetReader::Write(deal));
        seeds[id] = seed;
        ++n;
    }
    std::cerr << "easy: " << easy << " of " << tried << " seeds won by the Smart hint\n";
    // Debug deals bring their own Id and get no entry in seeds, so the manifest is not told about
    // them.
    const auto debug = DebugDeals();
    for (const auto& deal : debug)
    {
        WriteFile(presets / "Debug" / (deal.Id + ".json"), PresetReader::Write(deal));
    }
    // The ordered JSON type keeps the keys in the order they are set here. Each loop above ends
    // only when its full number of files is written, so the requested numbers are also the real
    // ones.
    nlohmann::ordered_json counts;
    counts["DebugLayoutsAmount"] = debug.size();
    counts["EasyLayoutsAmount"] = easy;
    counts["RegularLayoutsAmount"] = regular;
    WriteFile(resources / "LayoutConfig.json", counts.dump(1) + "\n");
    WriteFile(manifest, WriteManifest(seeds));
    return 0;
}

int SolveFile(const fs::path& file, std::size_t cap)
{
    const auto deal = PresetReader::Read(ReadInputFile(file, "the preset"), file.stem().string());
    SolveResult result;
    // The third argument brings back the node count, the cap flag and the line, which Generate has
    // no use for and leaves out.
    const bool won = ProveWinnable(deal, cap, &result);
    // Must come before the verdict: a position the solver did not search would otherwise be
    // reported as "not proven" with status 1.
    if (!result.NotAFreshDeal.empty())
    {
        std::cerr << "tavik-deals: " << file.string() << " is not a fresh deal (" << result.NotAFreshDeal
                  << "); the solver starts from fresh deals only\n";
        return 2;
    }
    // A search that ran into the cap has shown nothing either way, so it is told apart from one
    // that ended by itself. Both still return 1.
    std::cout << (won             ? "winnable"
                  : result.HitCap ? "unknown (node cap)"
                                  : "not proven")
              << " after " << result.Nodes << " nodes\n";
    for (const auto& step : result.Line)
    {
        std::cout << ToScript(step) << '\n';
    }
    return won ? 0 : 1;
}

// The positional arguments and the values of the options a command takes.
struct CommandLine
{
    std::vector<std::string> Positional;
    // Keyed by the option with its dashes, such as "--cap"; an option that was not given has no
    // entry.
    std::map<std::string, std::int64_t> Values;
};

// Needs at least the command name in args[0], which the loop skips and the messages quote. Options
// and file arguments may be mixed: solve a.json --cap 500 gives the positional a.json and the
// value 500 under "--cap".
CommandLine Parse(const std::vector<std::string>& args, std::size_t positional,
                  const std::vector<std::string>& options)
{
    CommandLine line;
    for (std::size_t i = 1; i < args.size(); ++i)
    {
        if (!args[i].starts_with("--"))
        {
            line.Positional.push_back(args[i]);
            continue;
        }
        if (std::find(options.begin(), options.end(), args[i]) == options.end())
        {
            throw ToolInputError("unknown option " + Engine::Resources::QuotePrefix(args[i]) + " for " +
                                 args[0]);
        }
        if (i + 1 >= args.size())
        {
            throw ToolInputError(args[i] + " needs a value");
        }
        // The upper limit is the largest int, so main can cast the values without loss. The next
        // argument is taken as the value whatever it looks like, so "--cap --easy" fails as a bad
        // number. When an option is repeated, the last value wins.
        line.Values[args[i]] = ParseWholeNumber(args[i], args[i + 1], 0, std::numeric_limits<int>::max());
        ++i;
    }
    // Once this check has passed, main may index Positional up to the number it asked for.
    if (line.Positional.size() != positional)
    {
        throw ToolInputError(args[0] + " takes " + std::to_string(positional) + " file arguments, not " +
                             std::to_string(line.Positional.size()));
    }
    return line;
}

// Tells a missing option from a zero: "--easy 0" returns 0, not the fallback.
std::int64_t ValueOr(const CommandLine& line, const std::string& option, std::int64_t fallback)
{
    const auto found = line.Values.find(option);
    return found == line.Values.end() ? fallback : found->second;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    try
    {
        if (!args.empty() && args[0] == "generate")
        {
            const auto line = Parse(args, 2, {"--regular", "--easy", "--cap"});
            return Generate(line.Positional[0], line.Positional[1],
                            static_cast<int>(ValueOr(line, "--regular", 1000)),
                            static_cast<int>(ValueOr(line, "--easy", 10)),
                            static_cast<std::size_t>(ValueOr(line, "--cap", 200000)));
        }
        if (!args.empty() && args[0] == "solve")
        {
            const auto line = Parse(args, 1, {"--cap"});
            // The default cap is ten times the one for generate. There a deal given up at the cap
            // costs one seed, here it leaves the question open.
            return SolveFile(line.Positional[0], static_cast<std::size_t>(ValueOr(line, "--cap", 2000000)));
        }
        if (!args.empty() && (args[0] == "--help" || args[0] == "-h"))
        {
            std::cout << Usage;
            return 0;
        }
        std::cerr << "tavik-deals: "
                  << (args.empty() ? std::string("no command")
                                   : "unknown command " + Engine::Resources::QuotePrefix(args[0]))
                  << "\n"
                  << Usage;
        return 2;
    }
    catch (const ToolInputError& error)
    {
        // This handler must stand before the one for std::exception, which would catch
        // ToolInputError as well. Only this one repeats the usage text.
        std::cerr << "tavik-deals: " << error.what() << '\n' << Usage;
        return 2;
    }
    catch (const std::exception& error)
    {
        std::cerr << "tavik-deals: " << error.what() << '\n';
        return 2;
    }
}
