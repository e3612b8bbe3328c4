#pragma once

#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

// The bridge to the phone's Java side, as far as the game's plug-ins use it. A plug-in class is
// made by name (NewObject), its static methods are called on the Android UI thread (RunOnUiThread
// with a runnable that calls JavaObject::CallStatic), and the Java side answers with an engine
// message to a named scene object (SendMessage), which reaches the object on the main thread in
// step 2 of a later frame, never inside the call that caused it.
//
// This build has no Java VM: the plug-ins are stand-ins defined with DefineClass, and the UI
// thread is the main thread, so a runnable runs inside RunOnUiThread. There is an activity only
// while the runtime platform is Android; elsewhere RunOnUiThread throws, as it finds no Java
// player. An error thrown by a runnable is reported to the engine log as an exception and goes no
// further, as it would on the UI thread.
//
// While it lives, the newest bridge is the current one (bridges end in reverse order of creation).
// SendMessage may be called from any thread while the bridge lives; everything else is main-thread
// only.

namespace Async
{
class FrameScheduler;
}
namespace Engine::Diagnostics
{
class EngineLog;
}
namespace Engine::Scene
{
class Scene;
}

namespace Engine::Platform
{
class Application;

class JavaBridgeError : public std::runtime_error
{
  public:
    using std::runtime_error::runtime_error;
};

class JavaBridge
{
  public:
    using StaticMethod = std::function<void(std::span<const std::string> args)>;
    using Methods = std::unordered_map<std::string, StaticMethod>;

    // A handle on an object of a defined class.
    class JavaObject
    {
      public:
        const std::string& ClassName() const noexcept { return _className; }
        // Throws JavaBridgeError for a method the class does not have.
        void CallStatic(const std::string& method, const std::vector<std::string>& args) const;

      private:
        friend class JavaBridge;
        JavaObject(std::string className, const Methods& methods)
            : _className(std::move(className)), _methods(&methods)
        {
        }

        std::string _className;
        const Methods* _methods;
    };

    JavaBridge(const Application& application, Scene::Scene& scene, Async::FrameScheduler& scheduler,
               Diagnostics::EngineLog& log);
    JavaBridge(const JavaBridge&) = delete;
    JavaBridge& operator=(const JavaBridge&) = delete;
    ~JavaBridge();

    // Null when no bridge exists.
    static JavaBridge* Current() noexcept;

    // Replaces an earlier definition of the class.
    void DefineClass(std::string className, Methods methods);
    // Throws JavaBridgeError for a class that is not defined.
    JavaObject NewObject(const std::string& className) const;
    void RunOnUiThread(const std::function<void()>& runnable);
    // The Java side's call into the engine: `method` of the components of the scene object named
    // `objectName`, with one text argument. A message that finds no such object or no handler is
    // logged as a warning.
    void SendMessage(std::string objectName, std::string method, std::string argument);

    Scene::Scene& GetScene() const noexcept { return _scene; }
    Diagnostics::EngineLog& Log() const noexcept { return _log; }

  private:
    void Deliver(const std::string& objectName, const std::string& method, const std::string& argument);

    const Application& _application;
    Scene::Scene& _scene;
    Async::FrameScheduler& _scheduler;
    Diagnostics::EngineLog& _log;
    // Node-based: the methods of a JavaObject stay where they are while other classes are defined.
    std::unordered_map<std::string, Methods> _classes;
    JavaBridge* _previous = nullptr;
    // Posted messages hold it weakly: one posted before the bridge ended is dropped.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
} // namespace Engine::Platform
