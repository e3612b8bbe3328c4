/*
 * Checks that libcurl enters the process only at the first call to it, and that options, callbacks
 * and results pass through unchanged from then on. The second test reads a small local file
 * through a file URL, so it needs no network, and it reuses one handle for three transfers.
 */
#include "support/LoadedLibraries.h"

#include <curl/curl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace
{
// libcurl treats a return value other than the number of bytes offered as a write error and ends
// the transfer. The data has no terminating zero, so the length is passed explicitly.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* text)
{
    static_cast<std::string*>(text)->append(data, size * count);
    return size * count;
}

// Each test case runs in a process of its own, so the first one sees the process as it started.
TEST(LibcurlOnDemand, IsNotLoadedAtStartAndLoadsAtTheFirstCall)
{
    EXPECT_FALSE(TestSupport::IsLibraryLoaded("libcurl"))
        << "the game's start must not pay for libcurl and what it brings";
    CURL* handle = curl_easy_init();
    ASSERT_NE(handle, nullptr);
    EXPECT_TRUE(TestSupport::IsLibraryLoaded("libcurl"));
    curl_easy_cleanup(handle);
}

TEST(LibcurlOnDemand, OptionsOfEveryKindAndTheAnswersReachLibcurl)
{
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto folder = std::filesystem::temp_directory_path() / ("tavik-curl-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const auto file = folder / "page.txt";
    const std::string content = "twelve bytes";
    // The temporary stream closes at the end of this statement, so the text is in the file before
    // libcurl opens it.
    std::ofstream(file) << content;

    ASSERT_EQ(curl_global_init(CURL_GLOBAL_DEFAULT), CURLE_OK);
    CURL* handle = curl_easy_init();
    ASSERT_NE(handle, nullptr);
    std::string received;
    const std::string url = "file://" + file.string();
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_URL, url.c_str()), CURLE_OK);       // text
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Append), CURLE_OK); // callback
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_WRITEDATA, &received), CURLE_OK);   // data
    ASSERT_EQ(curl_easy_perform(handle), CURLE_OK);
    EXPECT_EQ(received, content);
    curl_off_t size = 0;
    EXPECT_EQ(curl_easy_getinfo(handle, CURLINFO_SIZE_DOWNLOAD_T, &size), CURLE_OK);
    EXPECT_EQ(size, static_cast<curl_off_t>(content.size()));

    received.clear();
    // Skips the 7 characters of "twelve " and leaves "bytes". The option is read as a variadic
    // argument, so it needs the exact type curl_off_t and not a plain int.
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, curl_off_t{7}), CURLE_OK); // off_t
    ASSERT_EQ(curl_easy_perform(handle), CURLE_OK);
    EXPECT_EQ(received, "bytes");

    received.clear();
    // Options stay on the handle between transfers, so the offset is put back to 0. The empty
    // result below then comes from CURLOPT_NOBODY alone.
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_RESUME_FROM_LARGE, curl_off_t{0}), CURLE_OK);
    EXPECT_EQ(curl_easy_setopt(handle, CURLOPT_NOBODY, 1L), CURLE_OK); // long
    ASSERT_EQ(curl_easy_perform(handle), CURLE_OK);
    EXPECT_EQ(received, "");

    EXPECT_EQ(std::string(curl_easy_strerror(CURLE_FILESIZE_EXCEEDED)), "Maximum file size exceeded");
    curl_easy_cleanup(handle);
    curl_global_cleanup();
    std::filesystem::remove_all(folder);
}
} // namespace
