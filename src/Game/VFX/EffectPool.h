#pragma once

#include "Core/Logger/IULogger.h"
#include "engine/Scene/GameObject.h"
#include "runtime/Async/CancellationToken.h"
#include "runtime/Async/Task.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// A pool of effect views that each play once and come back: Play spawns a free view (or makes one
// when none is free) with the request's data, starts the view's animation and returns at once; when
// the animation has ended the view is despawned and waits, inactive, for the next request. The pool
// never shrinks. A spawn or an animation that fails is logged and its view still goes back to the
// pool, so a broken effect never reaches the caller and never leaks a view.
//
// TView is a scene component with OnSpawned(const TData&), OnDespawned() and
// Play(CancellationToken) -> Task<>. The view objects belong to the scene: the factory makes them
// there, and the scene must outlive the pool's use of them. Main thread only.

namespace Vantrel::Game::VFX
{
template <typename TView, typename TData> class EffectPool
{
  public:
    using Factory = std::function<TView&()>;

    EffectPool(std::shared_ptr<Core::Logger::IULogger> logger, Factory factory, std::size_t initialSize)
        : _logger(std::move(logger)), _factory(std::move(factory))
    {
        if (!_factory)
        {
            throw std::invalid_argument("An effect pool needs a factory of effect objects");
        }
        _views.reserve(initialSize);
        _free.reserve(initialSize);
        for (std::size_t i = 0; i < initialSize; ++i)
        {
            _free.push_back(&Create());
        }
    }

    EffectPool(const EffectPool&) = delete;
    EffectPool& operator=(const EffectPool&) = delete;
    virtual ~EffectPool() = default;

    std::size_t NumTotal() const noexcept { return _views.size(); }
    std::size_t NumActive() const noexcept { return _views.size() - _free.size(); }

  protected:
    void PlayEffect(const TData& data) noexcept
    {
        TView* view = nullptr;
        try
        {
            view = &Take();
            view->OnSpawned(data);
            Run(_alive, this, view).Forget();
        }
        catch (const std::exception& error)
        {
            Report(error);
            if (view != nullptr)
            {
                Despawn(*view);
            }
        }
    }

  private:
    static Async::Task<> Run(std::weak_ptr<int> alive, EffectPool* self, TView* view)
    {
        std::exception_ptr failure;
        try
        {
            Async::Task<> play = view->Play(Async::CancellationToken{});
            co_await std::move(play);
        }
        catch (...)
        {
            failure = std::current_exception();
        }
        if (alive.expired())
        {
            co_return;
        }
        if (failure)
        {
            try
            {
                std::rethrow_exception(failure);
            }
            catch (const std::exception& error)
            {
                self->Report(error);
            }
            catch (...)
            {
                self->_logger->Error("An effect ended with an error that is not a std::exception");
            }
        }
        self->Despawn(*view);
    }

    TView& Create()
    {
        TView& view = _factory();
        view.GetGameObject().SetActive(false);
        _views.push_back(&view);
        return view;
    }

    TView& Take()
    {
        TView* view = nullptr;
        if (_free.empty())
        {
            view = &Create();
        }
        else
        {
            view = _free.back();
            _free.pop_back();
        }
        view->GetGameObject().SetActive(true);
        return *view;
    }

    void Despawn(TView& view) noexcept
    {
        if (std::find(_free.begin(), _free.end(), &view) != _free.end())
        {
            return;
        }
        try
        {
            view.OnDespawned();
        }
        catch (const std::exception& error)
        {
            Report(error);
        }
        view.GetGameObject().SetActive(false);
        _free.push_back(&view);
    }

    void Report(const std::exception& error) noexcept
    {
        try
        {
            _logger->Error(error, "An effect could not be played");
        }
        catch (...)
        {
        }
    }

    std::shared_ptr<Core::Logger::IULogger> _logger;
    Factory _factory;
    std::vector<TView*> _views;
    std::vector<TView*> _free;
    // Lets an effect that ends after the pool is gone leave its view alone.
    std::shared_ptr<int> _alive = std::make_shared<int>(0);
};
} // namespace Vantrel::Game::VFX
