// The deal tool: generates the shipped deal presets from seeds (every regular deal proven winnable by the
// solver and replayed through the match engine, every easy deal won by a player following the Smart hint),
// and solves a single preset, printing its winning line.
//
//   tavik-deals generate <resources dir> <manifest> [--regular N] [--easy N] [--cap NODES]
//   tavik-deals solve <preset.json> [--cap NODES]
#include "DealSet.h"
#include "Game/Layout/LayoutConfig.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace fs = std::filesystem;
using namespace Vantrel::Tools::Deals;
using Vantrel::Game::Layout::PresetReader;

namespace
{

void WriteFile(const fs::path& path, const std::string& text)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

int Generate(const fs::path& resources, const fs::path& manifest, int regular, int easy, std::size_t cap)
{
    std::map<std::string, std::uint64_t> seeds;
    const fs::path presets = resources / "LayoutPresets";
    std::uint64_t seed = 1;
    int tried = 0;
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
    const auto debug = DebugDeals();
    for (const auto& deal : debug)
    {
        WriteFile(presets / "Debug" / (deal.Id + ".json"), PresetReader::Write(deal));
    }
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
    std::ifstream stream(file, std::ios::binary);
    std::ostringstream text;
    text << stream.rdbuf();
    const auto deal = PresetReader::Read(text.str(), file.stem().string());
    SolveResult result;
    const bool won = ProveWinnable(deal, cap, &result);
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

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    const auto option = [&](const std::string& name, std::size_t fallback)
    {
        for (std::size_t i = 0; i + 1 < args.size(); ++i)
        {
            if (args[i] == name)
            {
                return static_cast<std::size_t>(std::stoull(args[i + 1]));
            }
        }
        return fallback;
    };
    try
    {
        if (args.size() >= 3 && args[0] == "generate")
        {
            return Generate(args[1], args[2], static_cast<int>(option("--regular", 1000)),
                            static_cast<int>(option("--easy", 10)), option("--cap", 200000));
        }
        if (args.size() >= 2 && args[0] == "solve")
        {
            return SolveFile(args[1], option("--cap", 2000000));
        }
    }
    catch (const std::exception& error)
    {
        std::cerr << error.what() << '\n';
        return 2;
    }
    std::cerr
        << "usage: tavik-deals generate <resources dir> <manifest> [--regular N] [--easy N] [--cap NODES]\n"
           "       tavik-deals solve <preset.json> [--cap NODES]\n";
    return 2;
}
