// Starts a program of the build with an argument vector (never through a shell, so nothing in an
// argument is interpreted), waits for it and gives its exit code and what it wrote. Standard input
// comes from `input`; the output is caught in files in `scratch`, which must exist.
#pragma once

#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace TestSupport
{
struct ProgramRun
{
    // The exit status, or -1 when the program could not start or did not exit by itself.
    int ExitCode = -1;
    std::string Out;
    std::string Err;

    std::vector<std::string> OutLines() const
    {
        std::vector<std::string> lines;
        std::string line;
        for (char c : Out)
        {
            if (c == '\n')
            {
                lines.push_back(line);
                line.clear();
            }
            else
            {
                line += c;
            }
        }
        if (!line.empty())
        {
            lines.push_back(line);
        }
        return lines;
    }
};

inline ProgramRun RunProgram(std::vector<std::string> arguments, const std::filesystem::path& scratch,
                             const std::string& input = {})
{
    const auto in = scratch / "program-stdin.txt";
    const auto out = scratch / "program-stdout.txt";
    const auto err = scratch / "program-stderr.txt";
    std::ofstream(in, std::ios::binary) << input;
    std::vector<char*> argv;
    for (auto& argument : arguments)
    {
        argv.push_back(argument.data());
    }
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t child = 0;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ProgramRun run;
    if (spawned != 0)
    {
        run.Err = "cannot start " + arguments[0];
        return run;
    }
    int status = 0;
    waitpid(child, &status, 0);
    run.ExitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    const auto read = [](const std::filesystem::path& file)
    {
        std::ifstream stream(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(stream), {});
    };
    run.Out = read(out);
    run.Err = read(err);
    return run;
}
} // namespace TestSupport
