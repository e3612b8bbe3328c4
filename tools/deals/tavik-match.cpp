// The headless match player: plays one deal through the match engine and prints, for every move, the
// engine's result line and the table after it in the one-line table notation.
#include "DealSet.h"
#include "Game/Helpers/MoveResultHelper.h"
#include "Game/Helpers/TableNotation.h"
#include "ToolInput.h"
#include "engine/Resources/Utf8Text.h"

#include <fstream>
#include <iostream>
#include <sstream>

using namespace Vantrel::Tools::Deals;
namespace M = Vantrel::Modules::Match::Model;
using Vantrel::Game::Helpers::MoveResultHelper;
using Vantrel::Game::Helpers::TableNotation;

namespace
{

constexpr const char* Usage =
    "usage: tavik-match <preset.json> (--script <file|-> | --hint smart|simple [--max N] "
    "[--no-autocomplete])\n"
    "\n"
    "Plays the deal through the match engine and prints a line per move:\n"
    "  <n> <result>    the engine's result, e.g. \"Success Tap Move [Waste] 0 -> [Desk] 2 with Cards ...\"\n"
    "  <n> table <t>   the table after it, piles D0..D6 W S F0..F3, cards bottom first, e.g. \"D0:ks,QH\"\n"
    "                  (rank A 2-9 T J Q K, suit D H S C; a lower-case suit lies face down)\n"
    "and at the end \"result won|not won moves <n> score <n>\".\n"
    "\n"
    "Script notation, moves separated by blanks or lines (# starts a comment):\n"
    "  S        tap the stock (draw one card)\n"
    "  R        recycle the waste into the stock\n"
    "  U        undo the last move\n"
    "  D3       tap the top card of desk 3; the engine finds its place (also W, F0)\n"
    "  D3:2     tap the top two cards of desk 3\n"
    "  D3:2>D5  move the top two cards of desk 3 onto desk 5\n"
    "  W>F0     move the waste top onto foundation 0\n"
    "\n"
    "With --hint the player follows the engine's Smart or Simple hint until the match is won, no hint is "
    "left\n"
    "or --max moves (default 1000) were made; it auto-completes with the Simple hint once every desk card "
    "lies\n"
    "face up, unless --no-autocomplete is given.\n"
    "\n"
    "Exit status: 0 the deal was played (won or not), 2 a bad option, preset, script or move.\n";

// Copies the stream's buffer up to the end of input. Empty input sets the fail bit of the string
// stream, but str() still returns an empty string.
std::string ReadAll(std::istream& stream)
{
    std::ostringstream text;
    text << stream.rdbuf();
    return text.str();
}

// Writes two lines under the same number, so it has to be called after the move and before the
// next one changes the table. A result without cards gets a short text of its own instead of going
// through ToStringExplained.
void Print(int n, const M::MoveResult& result, const M::ITable& table)
{
    std::cout << n << ' '
              << (result.Cards.Empty()
                      ? std::string(result.IsSuccess ? "Success" : "Attempt") + " without cards"
                      : MoveResultHelper::ToStringExplained(result))
              << '\n'
              << n << " table " << TableNotation::Format(table) << '\n';
}

// After Parse exactly one of HasScript and a non-empty Hint holds. ScriptFromInput implies
// HasScript, and Script is then "-" and not a path.
struct Options
{
    std::string Preset;
    std::string Script;
    bool ScriptFromInput = false;
    bool HasScript = false;
    std::string Hint;
    int MaxMoves = 1000;
    bool AutoComplete = true;
};

// Takes args[0] as the preset without looking at it, so the caller must rule out an empty list
// first; the options follow in any order.
Options Parse(const std::vector<std::string>& args)
{
    Options options;
    options.Preset = args[0];
    for (std::size_t i = 1; i < args.size(); ++i)
    {
        // The reference is bound to this element and not to the index, so it still names the
        // option after ++i has moved on to the value.
        const std::string& name = args[i];
        const bool takesValue = name == "--script" || name == "--hint" || name == "--max";
        // This one check covers every args[++i] below; an option added with a value must join
        // takesValue, or it could read past the end.
        if (takesValue && i + 1 >= args.size())
        {
            throw ToolInputError(name + " needs a value");
        }
        if (name == "--script")
        {
            options.HasScript = true;
            options.Script = args[++i];
            options.ScriptFromInput = options.Script == "-";
        }
        else if (name == "--hint")
        {
            options.Hint = args[++i];
            if (options.Hint != "smart" && options.Hint != "simple")
            {
                throw ToolInputError("--hint takes smart or simple, not " +
                                     Engine::Resources::QuotePrefix(options.Hint));
            }
        }
        else if (name == "--max")
        {
            // The limit of 1000000 fits an int, so the cast loses nothing.
            options.MaxMoves = static_cast<int>(ParseWholeNumber(name, args[++i], 0, 1000000));
        }
        else if (name == "--no-autocomplete")
        {
            options.AutoComplete = false;
        }
        else
        {
            throw ToolInputError("unknown option " + Engine::Resources::QuotePrefix(name));
        }
    }
    // The two sides are equal when both modes were given and also when neither was, so one
    // comparison refuses both cases.
    if (options.HasScript == !options.Hint.empty())
    {
        throw ToolInputError("give either --script or --hint");
    }
    return options;
}

} // namespace

int main(int argc, char** argv)
{
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Asking for help is a success and prints to standard output; a call without arguments prints
    // the same text as an error and returns 2.
    if (args.empty() || args[0] == "--help" || args[0] == "-h")
    {
        (args.empty() ? std::cerr : std::cout) << Usage;
        return args.empty() ? 2 : 0;
    }
    // Declared outside the first try block because the second one uses them. Errors while reading
    // the input repeat the usage text, errors during play do not.
    Options options;
    std::string script;
    Vantrel::Game::Layout::RawLayout raw;
    try
    {
        options = Parse(args);
        raw = Vantrel::Game::Layout::PresetReader::Read(ReadInputFile(options.Preset, "the preset"),
                                                        options.Preset);
        // The whole script is read before the match starts, so a script that cannot be read ends
        // the run before any table is printed.
        if (options.ScriptFromInput)
        {
            script = ReadAll(std::cin);
        }
        else if (options.HasScript)
        {
            script = ReadInputFile(options.Script, "the script");
        }
    }
    catch (const std::exception& error)
    {
        std::cerr << "tavik-match: " << error.what() << "\n" << Usage;
        return 2;
    }
    try
    {
        // The clock is declared before the match and so is destroyed after it. The same clock
        // serves as both arguments.
        M::ManualClock clock;
        Vantrel::Modules::Match::Interactor::HeadlessMatch match(clock, clock);
        match.Start(ToCardsLayout(raw));
        std::cout << "0 table " << TableNotation::Format(match.Table()) << '\n';

        // Number 0 belongs to the starting table, so the first move is 1 in either mode.
        int n = 0;
        if (!options.Hint.empty())
        {
            // Parse let through only smart and simple, so anything but smart means Simple here.
            // The callback raises n itself, as the loop over the moves runs inside PlayByHints.
            PlayByHints(match, options.Hint == "smart" ? M::SearchStrategy::Smart : M::SearchStrategy::Simple,
                        options.MaxMoves, options.AutoComplete,
                        [&](const M::MoveResult& result) { Print(++n, result, match.Table()); });
        }
        else
        {
            std::istringstream words(script);
            std::string line;
            while (std::getline(words, line))
            {
                // Cuts the line at the first #. Without one, find returns npos and substr keeps
                // the whole line; "S D3 # draw" leaves the words S and D3.
                std::istringstream lineWords(line.substr(0, line.find('#')));
                std::string word;
                while (lineWords >> word)
                {
                    // Counts every word, including an undo with nothing to undo, so the numbers
                    // printed match the word number in the error message below.
                    ++n;
                    // Undo is a call of its own and not a Move, so it is handled before the word
                    // reaches ParseScriptMove.
                    if (word == "U")
                    {
                        const auto undo = match.UndoMove();
                        if (undo.has_value())
                        {
                            Print(n, *undo, match.Table());
                        }
                        else
                        {
                            std::cout << n << " nothing to undo\n";
                        }
                        continue;
                    }
                    // A word is read against the table as the words before it left it, so the
                    // script cannot be turned into moves ahead of play.
                    const auto move = ParseScriptMove(word, match.Table());
                    if (!move.has_value())
                    {
                        // Pushes out the moves printed so far, so that they come before the error
                        // when both streams end in the same place.
                        std::cout.flush();
                        std::cerr << "tavik-match: cannot read the move "
                                  << Engine::Resources::QuotePrefix(word) << " (word " << n
                                  << " of the script)\n";
                        // Ends without the result line; the moves played up to here have already
                        // been printed.
                        return 2;
                    }
                    // The result is printed whether or not the move succeeded, and the script goes
                    // on; only a word that cannot be read stops it.
                    Print(n, match.PerformMove(*move), match.Table());
                }
            }
        }
        const auto result = match.GetResult();
        std::cout << "result " << (match.IsVictory() ? "won" : "not won") << " moves " << result.Moves
                  << " score " << match.State().Score << '\n';
        return 0;
    }
    catch (const std::exception& error)
    {
        std::cout.flush();
        std::cerr << "tavik-match: " << error.what() << '\n';
        return 2;
    }
}
