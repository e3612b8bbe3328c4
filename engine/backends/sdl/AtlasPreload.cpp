/*
 * Loads an atlas manifest and decodes its picture on a worker thread, leaving texture creation to
 * the thread that calls Upload. The constructor starts Read, which leaves either its results or an
 * exception in the members. Upload joins the thread before touching them, so the join is the only
 * synchronisation needed. Finish builds the sprite atlas from what Upload returns.
 */
#include "engine/backends/sdl/AtlasPreload.h"

#include "engine/Rendering/IRenderDevice.h"
#include "engine/backends/sdl/SdlImageCodec.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <signal.h>
#include <sstream>
#include <stdexcept>

namespace Engine::Backends::Sdl
{
AtlasPreload::AtlasPreload(std::filesystem::path manifest) : _manifest(std::move(manifest))
{
    // The thread inherits the mask it is started with.
    sigset_t quitting, previous;
    sigemptyset(&quitting);
    sigaddset(&quitting, SIGINT);
    sigaddset(&quitting, SIGTERM);
    // Blocked only while the thread starts, so SIGINT and SIGTERM go to other threads; the
    // caller's mask is restored on success and failure alike.
    pthread_sigmask(SIG_BLOCK, &quitting, &previous);
    try
    {
        _thread = std::thread([this] { Read(); });
    }
    catch (...)
    {
        pthread_sigmask(SIG_SETMASK, &previous, nullptr);
        throw;
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
}

AtlasPreload::~AtlasPreload()
{
    if (_thread.joinable())
        _thread.join();
}

void AtlasPreload::Read() noexcept
{
    try
    {
        std::ifstream file(_manifest, std::ios::binary);
        if (!file)
            throw Rendering::AtlasFormatError("cannot open the atlas manifest " + _manifest.string());
        std::stringstream text;
        text << file.rdbuf();
        _json = text.str();
        std::string imageName;
        try
        {
            // Broken JSON, a missing key and a value that is no string all end in the same error.
            imageName = nlohmann::json::parse(_json).at("image").get<std::string>();
        }
        catch (const nlohmann::json::exception&)
        {
            throw Rendering::AtlasFormatError("atlas manifest " + _manifest.string() + " names no \"image\"");
        }
        _picture = LoadImageFile(_manifest.parent_path() / imageName);
    }
    catch (...)
    {
        // An exception leaving a thread function would terminate the process, so it is kept for
        // Upload to rethrow.
        _error = std::current_exception();
    }
}

AtlasPreload::Uploaded AtlasPreload::Upload(Rendering::IRenderDevice& device)
{
    // A joined thread is no longer joinable, so this doubles as the mark that the result was
    // taken, even if that attempt threw.
    if (!_thread.joinable())
        throw std::logic_error("the atlas preload was finished already");
    _thread.join();
    if (_error)
        std::rethrow_exception(_error);
    Uploaded uploaded{
        std::move(_json), device.CreateTexture(_picture), {_picture.Width(), _picture.Height()}};
    // Drops the decoded pixels now that the texture exists; the size was read above.
    _picture = Rendering::Image();
    return uploaded;
}

Rendering::SpriteAtlas AtlasPreload::Finish(Rendering::IRenderDevice& device)
{
    const Uploaded uploaded = Upload(device);
    return Rendering::SpriteAtlas::Parse(uploaded.Manifest, uploaded.Texture, uploaded.Size.W,
                                         uploaded.Size.H);
}
} // namespace Engine::Backends::Sdl
