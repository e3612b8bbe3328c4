/*
 * Maps the engine's callbacks to overridable hooks and ties tokens and disposables to the
 * component's active time and its whole life. Creation has to come before activation, because each
 * activation links its token source to the destroy token taken at creation.
 */
#include "Modules/ViewModule/ComponentBase.h"

#include "Extensions/CancellationTokenExtensions.h"
#include "runtime/Async/UnobservedErrors.h"

#include <exception>
#include <stdexcept>
#include <utility>

namespace Vantrel::Modules::ViewModule
{
ComponentBase::~ComponentBase()
{
    // A scene torn down without callbacks: still give the pooled source back.
    try
    {
        ReleaseDisableTokenSource();
    }
    catch (...)
    {
        Async::ReportUnobservedError(std::current_exception());
    }
}

Async::CancellationToken ComponentBase::DisableToken() const
{
    if (_disableTokenSource == nullptr)
    {
        throw std::logic_error("DisableToken exists only while the component is active");
    }
    return _disableTokenSource->Token();
}

void ComponentBase::OnCreation()
{
    // If an override skips this base hook, later activations link to a default token that
    // destruction never cancels.
    _destroyToken = _destroySource.Token();
}

void ComponentBase::OnActivation()
{
    // Gives back a source left by an activation without a matching deactivation; overwriting the
    // pointer would lose it.
    ReleaseDisableTokenSource();
    _disableTokenSource = &Extensions::CancellationTokenExtensions::LinkedDisposableSource(_destroyToken);
}

void ComponentBase::OnDeactivation()
{
    std::exception_ptr error;
    try
    {
        // Cleared and not disposed, because the next activation uses the same collection.
        _disableDisposables.Clear();
    }
    catch (...)
    {
        error = std::current_exception();
    }
    ReleaseDisableTokenSource();
    if (error)
    {
        std::rethrow_exception(error);
    }
}

void ComponentBase::OnDestruction()
{
    std::exception_ptr error;
    try
    {
        _disableDisposables.Dispose();
    }
    catch (...)
    {
        error = std::current_exception();
    }
    try
    {
        _destroyDisposables.Dispose();
    }
    catch (...)
    {
        // When both collections throw, the error of the disable collection is rethrown and the
        // second one is dropped.
        if (!error)
        {
            error = std::current_exception();
        }
    }
    if (error)
    {
        std::rethrow_exception(error);
    }
}

namespace
{
// Being noexcept, this ends the program if the error report itself throws.
template <typename THook> void RunForEngine(THook hook) noexcept
{
    try
    {
        hook();
    }
    catch (...)
    {
        Async::ReportUnobservedError(std::current_exception());
    }
}
} // namespace

void ComponentBase::OnCreated()
{
    RunForEngine([this] { OnCreation(); });
}

void ComponentBase::OnEnabled()
{
    RunForEngine([this] { OnActivation(); });
}

void ComponentBase::OnDisabled()
{
    RunForEngine([this] { OnDeactivation(); });
}

void ComponentBase::OnDestroyed()
{
    RunForEngine([this] { OnDestruction(); });
    // Run separately so that a throwing OnDestruction cannot skip the cancellation; destroy-token
    // callbacks therefore run after the collections are disposed.
    RunForEngine([this] { _destroySource.Cancel(); });
}

void ComponentBase::ReleaseDisableTokenSource()
{
    // Forget it first: cancelling runs callbacks that may deactivate this component again.
    if (Extensions::ITokenSource* source = std::exchange(_disableTokenSource, nullptr))
    {
        source->Dispose();
    }
}
} // namespace Vantrel::Modules::ViewModule
