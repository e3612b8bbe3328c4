/*
 * Runs named C++ functions in place of static Java methods and carries the replies back into the
 * scene. DefineClass fills a table, NewObject hands out a handle that points into it, and
 * CallStatic looks the method up there. SendMessage only posts; Deliver reaches the scene when the
 * scheduler runs the posted call. Each bridge remembers the one before it, so bridges form a stack
 * behind Current.
 */
#include "engine/Platform/JavaBridge.h"

#include "engine/Diagnostics/EngineLog.h"
#include "engine/Platform/Application.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/FrameScheduler.h"

namespace Engine::Platform
{
namespace
{
JavaBridge* CurrentBridge = nullptr;
} // namespace

void JavaBridge::JavaObject::CallStatic(const std::string& method, const std::vector<std::string>& args) const
{
    const auto found = _methods->find(method);
    if (found == _methods->end())
    {
        throw JavaBridgeError("java.lang.NoSuchMethodError: no static method \"" + method + "\" in class " +
                              _className);
    }
    found->second(args);
}

JavaBridge::JavaBridge(const Application& application, Scene::Scene& scene, Async::FrameScheduler& scheduler,
                       Diagnostics::EngineLog& log)
    : _application(application), _scene(scene), _scheduler(scheduler), _log(log), _previous(CurrentBridge)
{
    CurrentBridge = this;
}

JavaBridge::~JavaBridge()
{
    if (CurrentBridge == this)
    {
        // The earlier bridge must still be alive here, hence the reverse order of ending.
        CurrentBridge = _previous;
    }
}

JavaBridge* JavaBridge::Current() noexcept
{
    return CurrentBridge;
}

void JavaBridge::DefineClass(std::string className, Methods methods)
{
    // Assigning to an existing entry keeps its address, so handles made earlier stay valid and
    // call the new definition's methods.
    _classes.insert_or_assign(std::move(className), std::move(methods));
}

JavaBridge::JavaObject JavaBridge::NewObject(const std::string& className) const
{
    const auto found = _classes.find(className);
    if (found == _classes.end())
    {
        throw JavaBridgeError("java.lang.ClassNotFoundException: " + className);
    }
    return JavaObject(className, found->second);
}

void JavaBridge::RunOnUiThread(const std::function<void()>& runnable)
{
    if (_application.Platform() != RuntimePlatform::Android)
    {
        throw JavaBridgeError("there is no Android activity on " +
                              std::string(NameOf(_application.Platform())));
    }
    // The caller goes on as if the runnable had returned normally; the platform error above lies
    // outside the try and does reach the caller.
    try
    {
        runnable();
    }
    catch (const std::exception& error)
    {
        _log.LogException(error);
    }
}

void JavaBridge::SendMessage(std::string objectName, std::string method, std::string argument)
{
    _scheduler.Post(
        [this, alive = std::weak_ptr<int>(_alive), objectName = std::move(objectName),
         method = std::move(method), argument = std::move(argument)]
        {
            // Tested before `this` is used, since the scheduler may hold the call longer than the
            // bridge lives.
            if (!alive.expired())
            {
                Deliver(objectName, method, argument);
            }
        });
}

void JavaBridge::Deliver(const std::string& objectName, const std::string& method,
                         const std::string& argument)
{
    if (!_scene.SendMessage(objectName, method, argument))
    {
        _log.LogWarning("SendMessage: the object \"" + objectName + "\" with a handler of \"" + method +
                        "\" was not found");
    }
}
} // namespace Engine::Platform
