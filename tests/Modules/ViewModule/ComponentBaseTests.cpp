/*
 * Checks when a component ends the disposables and cancellation tokens tied to its activation and
 * to its whole lifetime. A probe component writes what it sees into a record owned by the test,
 * which stays readable after the scene has freed the probe. The fixture also collects errors sent
 * to the unobserved-error handler, so a throwing disposable can be followed from its disposal to
 * the report.
 */
#include "Extensions/Disposable.h"
#include "Modules/ViewModule/ComponentBase.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Scene.h"
#include "runtime/Async/UnobservedErrors.h"

#include <algorithm>
#include <exception>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using Vantrel::Modules::ViewModule::ComponentBase;

// Keeps the tokens it saw in fields that the test owns, since the component is freed with its object.
struct Seen
{
    // One token per activation, in order, so an index picks out a particular activation.
    std::vector<Async::CancellationToken> DisableTokens;
    Async::CancellationToken DestroyToken;
    // Names in order of disposal, ending for a destroyed probe with "freed" from its destructor.
    std::vector<std::string> Disposed;
};

class Probe final : public ComponentBase
{
  public:
    explicit Probe(Seen& seen) : _seen(&seen) {}
    ~Probe() override { _seen->Disposed.push_back("freed"); }

    void AddTo(bool destroyCollection, std::string name, bool throws = false)
    {
        auto& collection = destroyCollection ? DestroyDisposables() : DisableDisposables();
        // The callback captures the record pointer, not the probe, because a handle may still be
        // disposed when the derived part of the probe is already gone.
        collection.Add(Extensions::Disposable::Create(
            [seen = _seen, name, throws]
            {
                // Recorded before the throw, so a failing attempt appears too and a retry adds the
                // name again.
                seen->Disposed.push_back(name);
                if (throws)
                {
                    throw std::runtime_error(name + " failed");
                }
            }));
    }

  protected:
    void OnCreation() override
    {
        ComponentBase::OnCreation();
        _seen->DestroyToken = DestroyToken();
    }
    void OnActivation() override
    {
        // The base hook goes first, so the token read next belongs to the activation that is
        // starting. Outside an activation DisableToken throws.
        ComponentBase::OnActivation();
        _seen->DisableTokens.push_back(DisableToken());
    }

  private:
    // Not owned; the record must outlive the probe, whose destructor still writes to it.
    Seen* _seen;
};

class ComponentBaseTests : public ::testing::Test
{
  protected:
    ComponentBaseTests()
    {
        // The handler is global and captures this fixture, so the destructor has to put the
        // previous one back before the fixture goes.
        _previousHandler = Async::SetUnobservedErrorHandler(
            [this](std::exception_ptr error)
            {
                try
                {
                    std::rethrow_exception(error);
                }
                catch (const std::exception& e)
                {
                    _reported.push_back(e.what());
                }
            });
    }
    ~ComponentBaseTests() override { Async::SetUnobservedErrorHandler(std::move(_previousHandler)); }

    // The flush completes the destruction here, so a test can read the record straight afterwards.
    void Destroy(Engine::Scene::GameObject& object)
    {
        _scene.Destroy(object);
        _scene.FlushDestroyed();
    }

    Engine::Scene::Scene _scene;
    // Destroyed before the scene, which is declared above it. A test must therefore destroy its
    // probes before it ends, or their destructors would write to a record that is gone.
    Seen _seen;
    std::vector<std::string> _reported;
    Async::UnobservedErrorHandler _previousHandler;
};

TEST_F(ComponentBaseTests, DisableDisposablesEndAtDeactivationAndDestroyDisposablesAtDestruction)
{
    auto& object = _scene.CreateObject("probe");
    auto& probe = object.AddComponent<Probe>(_seen);
    probe.AddTo(false, "first activation");
    probe.AddTo(true, "lifetime");

    object.SetActive(false);
    // The lifetime handle was added too, but deactivation leaves it alone.
    EXPECT_EQ(_seen.Disposed, std::vector<std::string>{"first activation"});

    object.SetActive(true);
    probe.AddTo(false, "second activation");
    Destroy(object);
    // Destroying an active object ends its activation first, then its lifetime, and frees the
    // component last. The first handle is not disposed again.
    EXPECT_EQ(_seen.Disposed,
              (std::vector<std::string>{"first activation", "second activation", "lifetime", "freed"}));
    EXPECT_TRUE(_reported.empty());
}

TEST_F(ComponentBaseTests, EachActivationHasItsOwnTokenCancelledWhenItEnds)
{
    auto& object = _scene.CreateObject("probe");
    auto& probe = object.AddComponent<Probe>(_seen);
    // Adding a component to an active object activates it at once, so one token exists already.
    ASSERT_EQ(_seen.DisableTokens.size(), 1u);
    EXPECT_FALSE(_seen.DisableTokens[0].IsCancellationRequested());

    object.SetActive(false);
    EXPECT_TRUE(_seen.DisableTokens[0].IsCancellationRequested());
    EXPECT_THROW(probe.DisableToken(), std::logic_error);

    object.SetActive(true);
    ASSERT_EQ(_seen.DisableTokens.size(), 2u);
    EXPECT_FALSE(_seen.DisableTokens[1].IsCancellationRequested());
    // Reactivation makes a new token and does not revive the old one.
    EXPECT_TRUE(_seen.DisableTokens[0].IsCancellationRequested());
    EXPECT_FALSE(_seen.DestroyToken.IsCancellationRequested());

    // Destroyed while active: both the activation's token and the destroy token end.
    Destroy(object);
    EXPECT_TRUE(_seen.DisableTokens[1].IsCancellationRequested());
    EXPECT_TRUE(_seen.DestroyToken.IsCancellationRequested());
}

TEST_F(ComponentBaseTests, ThrowingDisableDisposablesDoNotKeepTheDestroyDisposablesAlive)
{
    auto& object = _scene.CreateObject("probe");
    auto& probe = object.AddComponent<Probe>(_seen);
    probe.AddTo(false, "broken", true);
    probe.AddTo(true, "lifetime");

    Destroy(object);

    // The broken handle is retried by its collection; the lifetime one is disposed once, by the
    // destruction hook and not only when the component is freed.
    const auto lifetime = std::find(_seen.Disposed.begin(), _seen.Disposed.end(), "lifetime");
    const auto freed = std::find(_seen.Disposed.begin(), _seen.Disposed.end(), "freed");
    // If "lifetime" were missing, find would return the end of the list and this comparison would
    // fail as well.
    EXPECT_LT(lifetime, freed);
    EXPECT_EQ(std::count(_seen.Disposed.begin(), _seen.Disposed.end(), "lifetime"), 1);
    // The first report is checked rather than the number, since retries may report the same error
    // more than once.
    ASSERT_FALSE(_reported.empty());
    EXPECT_EQ(_reported.front(), "broken failed");
    EXPECT_TRUE(_seen.DestroyToken.IsCancellationRequested());

    // The scene is not left half-way: a later destruction still runs.
    Seen other;
    // This probe writes to its own record, so the entries of the failed one do not mix in.
    auto& next = _scene.CreateObject("next");
    next.AddComponent<Probe>(other).AddTo(true, "next lifetime");
    Destroy(next);
    EXPECT_EQ(other.Disposed, (std::vector<std::string>{"next lifetime", "freed"}));
}
} // namespace
