#pragma once

// How a class names what the container hands it.
//
//   class MatchFacade : public IMatchFacade
//   {
//   public:
//       using Dependencies = Di::Inject<IStorageModule, Di::All<IMoveSource>>;
//       MatchFacade(std::shared_ptr<IStorageModule> storage, std::vector<std::shared_ptr<IMoveSource>>
//       sources,
//                   int extraArgument);
//   };
//
// Dependencies lists the constructor's leading parameters in order: a type T is passed as
// std::shared_ptr<T> (the one binding of T), All<T> as std::vector<std::shared_ptr<T>> (every
// binding of T in the container and its ancestors, local ones first), T& (or const T&) and T* as
// a reference and a pointer to the one binding of T, for classes that also live without a
// container; the container keeps what they refer to alive as long as the object it made. Parameters after
// them are extra arguments, filled by type from WithArguments or Instantiate. A class without Dependencies is
// built from extra arguments alone.
//
// Objects the container does not create (scene components) declare an inject method instead:
//   using InjectMethod = Di::Inject<IAudioModule>;
//   void Construct(std::shared_ptr<IAudioModule> audio);
// DiContainer::Inject calls it; Instantiate calls it too, right after the constructor.

namespace Di
{
template <typename... TDependencies> struct Inject
{
};

template <typename T> struct All
{
};
} // namespace Di
