#pragma once

#include <cstdio>
#include <curl/curl.h>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// The development reporting server of tools/reporting, started on a free loopback port for one test and
// stopped with it. It decodes what it receives with Debian's python3-msgpack and python3-lz4, so what it
// reports is independent of the game's encoder. Control and inspection are plain blocking HTTP calls.

extern char** environ;

namespace TestSupport
{
class ReportingServer
{
  public:
    explicit ReportingServer(const std::string& mode = "ok")
    {
        int out[2];
        if (pipe(out) != 0)
        {
            throw std::runtime_error("pipe failed");
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        const std::string script = std::string(VANTREL_SOURCE_DIR) + "/tools/reporting/reporting_server.py";
        std::vector<std::string> arguments{"/usr/bin/python3", script,   "--port", "0",
                                           "--quiet",          "--mode", mode};
        std::vector<char*> argv;
        for (std::string& argument : arguments)
        {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        const int spawned = posix_spawn(&_pid, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        close(out[1]);
        if (spawned != 0)
        {
            close(out[0]);
            throw std::runtime_error("cannot start the reporting server");
        }
        // The server's first line names its address; nothing else is printed in quiet mode.
        std::string line;
        char c = 0;
        while (read(out[0], &c, 1) == 1 && c != '\n')
        {
            line += c;
        }
        close(out[0]);
        const auto at = line.find("http://");
        if (at == std::string::npos)
        {
            Stop();
            throw std::runtime_error("the reporting server did not start: " + line);
        }
        _baseUrl = line.substr(at);
        _root = _baseUrl.substr(0, _baseUrl.size() - std::string("api/").size());
    }
    ReportingServer(const ReportingServer&) = delete;
    ReportingServer& operator=(const ReportingServer&) = delete;
    ~ReportingServer() { Stop(); }

    // "http://127.0.0.1:PORT/api/".
    const std::string& BaseUrl() const noexcept { return _baseUrl; }

    // "ok", a status code ("404", "500", "304"...), "hang" or "msgpack", for every later request or for the
    // next `count`.
    void SetMode(const std::string& mode, int count = 0)
    {
        nlohmann::json control{{"mode", mode}};
        if (count > 0)
        {
            control["count"] = count;
        }
        Call("POST", _root + "_control", control.dump());
    }

    // Blocks until the server has received `count` requests in all (it gives up after 60 s).
    std::size_t WaitForRequests(std::size_t count)
    {
        return nlohmann::json::parse(Call("GET", _root + "_wait?count=" + std::to_string(count), ""))
            .get<std::size_t>();
    }

    // Every request received so far, decoded (see the server's documentation).
    nlohmann::ordered_json Received()
    {
        return nlohmann::ordered_json::parse(Call("GET", _root + "_received", ""));
    }

  private:
    static std::size_t Append(char* data, std::size_t size, std::size_t count, void* out)
    {
        static_cast<std::string*>(out)->append(data, size * count);
        return size * count;
    }

    static std::string Call(const std::string& method, const std::string& url, const std::string& body)
    {
        CURL* curl = curl_easy_init();
        std::string answer;
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_PROXY, "");
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &Append);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &answer);
        if (method == "POST")
        {
            curl_easy_setopt(curl, CURLOPT_POSTFIELDS, body.c_str());
        }
        const CURLcode code = curl_easy_perform(curl);
        curl_easy_cleanup(curl);
        if (code != CURLE_OK)
        {
            throw std::runtime_error("reporting server control failed: " +
                                     std::string(curl_easy_strerror(code)));
        }
        return answer;
    }

    void Stop()
    {
        if (_pid > 0)
        {
            kill(_pid, SIGTERM);
            int status = 0;
            waitpid(_pid, &status, 0);
            _pid = -1;
        }
    }

    pid_t _pid = -1;
    std::string _baseUrl;
    std::string _root;
};
} // namespace TestSupport
