#pragma once

#include "runtime/Async/AsyncStream.h"
#include "runtime/Async/Channel.h"
#include "runtime/Async/Detail/RefCounted.h"
#include "runtime/Lifetime/Subscription.h"

#include <exception>
#include <functional>
#include <utility>
#include <vector>

// ReactiveProperty<T>: a value that tells its subscribers about every set, also of an equal value.
//
// Subscribers are called synchronously inside SetValue, in subscription order, with a copy of the
// new value. A subscriber may subscribe or unsubscribe anyone (itself included) while it runs: one
// that is unsubscribed before its turn is not called, one that subscribes during a notification
// hears only later ones. If subscribers throw, all are still called and the first error is rethrown
// from SetValue. ToStream() yields the current value, then every later one (queued, none lost).
// Disposing the property (also by destroying it) ends its streams after what they have queued and
// drops its subscribers. The property is the owner; ReadOnlyReactiveProperty is a copyable view of
// it that may outlive it. Main thread only.

namespace Async
{
namespace Detail
{
template <typename T> class PropertyCore final : public RefCounted
{
  public:
    explicit PropertyCore(T value) : _value(std::move(value)) {}

    const T& Value() const noexcept { return _value; }
    bool IsDisposed() const noexcept { return _disposed; }

    void SetValue(T value)
    {
        if (_disposed)
        {
            return;
        }
        _value = std::move(value);
        // Notify with a copy: a subscriber may set the value again while later ones run.
        const T current = _value;
        Ref<PropertyCore> keepAlive(this);
        auto snapshot = _subscribers;
        std::exception_ptr firstError;
        for (const auto& subscriber : snapshot)
        {
            if (!subscriber->Active)
            {
                continue;
            }
            try
            {
                subscriber->OnNext(current);
            }
            catch (...)
            {
                if (!firstError)
                {
                    firstError = std::current_exception();
                }
            }
        }
        if (firstError)
        {
            std::rethrow_exception(firstError);
        }
    }

    Lifetime::Subscription Subscribe(std::function<void(const T&)> onNext, std::function<void()> onCompleted)
    {
        if (_disposed || !onNext)
        {
            return {};
        }
        auto subscriber = MakeRef<Subscriber>();
        subscriber->OnNext = std::move(onNext);
        subscriber->OnCompleted = std::move(onCompleted);
        _subscribers.push_back(subscriber);
        return Lifetime::Subscription([core = Ref<PropertyCore>(this), subscriber]
                                      { core->Remove(subscriber); });
    }

    void Dispose()
    {
        if (_disposed)
        {
            return;
        }
        Ref<PropertyCore> keepAlive(this);
        _disposed = true;
        auto subscribers = std::exchange(_subscribers, {});
        for (const auto& subscriber : subscribers)
        {
            subscriber->Active = false;
            if (subscriber->OnCompleted)
            {
                subscriber->OnCompleted();
            }
        }
    }

  private:
    struct Subscriber final : RefCounted
    {
        std::function<void(const T&)> OnNext;
        std::function<void()> OnCompleted;
        bool Active = true;
    };

    void Remove(const Ref<Subscriber>& subscriber)
    {
        subscriber->Active = false;
        std::erase(_subscribers, subscriber);
    }

    T _value;
    std::vector<Ref<Subscriber>> _subscribers;
    bool _disposed = false;
};

template <typename T>
Task<> PropertyStreamProducer(Ref<PropertyCore<T>> core, StreamWriter<T>& writer, CancellationToken token)
{
    Channel<T> channel;
    channel.TryWrite(core->Value());
    Lifetime::Subscription subscription;
    if (core->IsDisposed())
    {
        channel.Complete();
    }
    else
    {
        subscription = core->Subscribe([channel](const T& value) { channel.TryWrite(value); },
                                       [channel] { channel.Complete(); });
    }
    while (true)
    {
        std::optional<T> item = co_await channel.ReadAsync(token);
        if (!item)
        {
            break;
        }
        co_await writer.YieldAsync(*item);
    }
}

template <typename T> AsyncStream<T> PropertyStream(Ref<PropertyCore<T>> core)
{
    return AsyncStream<T>([core](StreamWriter<T>& writer, CancellationToken token)
                          { return PropertyStreamProducer(core, writer, std::move(token)); });
}
} // namespace Detail

template <typename T> class ReadOnlyReactiveProperty
{
  public:
    explicit ReadOnlyReactiveProperty(Detail::Ref<Detail::PropertyCore<T>> core) : _core(std::move(core)) {}

    const T& Value() const noexcept { return _core->Value(); }
    bool IsDisposed() const noexcept { return _core->IsDisposed(); }
    // Calls `onNext` on every later set; the handle unsubscribes. Inactive once the property is disposed.
    Lifetime::Subscription Subscribe(std::function<void(const T&)> onNext) const
    {
        return _core->Subscribe(std::move(onNext), nullptr);
    }
    AsyncStream<T> ToStream() const { return Detail::PropertyStream(_core); }

  private:
    Detail::Ref<Detail::PropertyCore<T>> _core;
};

template <typename T> class ReactiveProperty
{
  public:
    ReactiveProperty() requires std::is_default_constructible_v<T> : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) : _core(Detail::MakeRef<Detail::PropertyCore<T>>(std::move(value))) {}
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;
    ReactiveProperty(ReactiveProperty&&) noexcept = default;
    ~ReactiveProperty() { Dispose(); }

    const T& Value() const noexcept { return _core->Value(); }
    // Stores `value` and notifies every subscriber, even when it equals the old value. Does
    // nothing once the property is disposed.
    void SetValue(T value) { _core->SetValue(std::move(value)); }
    bool IsDisposed() const noexcept { return _core->IsDisposed(); }

    Lifetime::Subscription Subscribe(std::function<void(const T&)> onNext) const
    {
        return _core->Subscribe(std::move(onNext), nullptr);
    }
    AsyncStream<T> ToStream() const { return Detail::PropertyStream(_core); }
    ReadOnlyReactiveProperty<T> AsReadOnly() const { return ReadOnlyReactiveProperty<T>(_core); }

    void Dispose()
    {
        if (auto core = _core)
        {
            core->Dispose();
        }
    }

  private:
    Detail::Ref<Detail::PropertyCore<T>> _core;
};
} // namespace Async
