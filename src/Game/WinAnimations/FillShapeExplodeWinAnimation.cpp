/*
 * Plays a win in two parts: the cards run onto the outline of a figure and circle it, then all fly
 * up and drop off the screen. Run prepares the outline in world space, finds the waypoint to enter
 * at, and awaits the parts in turn. BuildFill and BuildExplosion each return a master sequence
 * that is already playing, and PlayPart waits for it up to a time limit. Each part has its own
 * linked token, so the first part's tweens are stopped before the second part reads the cards'
 * positions.
 */
#include "Game/WinAnimations/FillShapeExplodeWinAnimation.h"

#include "Extensions/AsyncTaskExtensions.h"
#include "Extensions/CancellationTokenExtensions.h"
#include "Extensions/PQuery/PList.h"
#include "Game/Cards/ICardFacade.h"
#include "Game/Extensions/PathExtensions.h"
#include "Game/ITableView.h"
#include "Game/Piles/IPileFacade.h"
#include "Game/Piles/IPileView.h"
#include "Modules/Audio/Model/Custom/Channels.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "engine/Rendering/Camera.h"
#include "engine/Scene/GameObject.h"
#include "engine/Scene/Transform.h"
#include "engine/Tween/TransformTweens.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace Vantrel::Game::WinAnimations
{
namespace
{
using Engine::Math::Vector2;
using Engine::Math::Vector3;

// Limits the length of the Euler vector, in degrees, that one spin loop adds.
constexpr float MaxSpin = 100.0f;
constexpr int SpinLoops = 15;

// Lends a linked token source for one part and gives it back when the part ends, however it ends;
// giving it back cancels its token, which kills the part's sequence if it still runs.
struct PartScope
{
    ::Extensions::ITokenSource& Source;
    explicit PartScope(const Async::CancellationToken& token)
        : Source(::Extensions::CancellationTokenExtensions::LinkedDisposableSource(token))
    {
    }
    // A copy would dispose the same source a second time.
    PartScope(const PartScope&) = delete;
    PartScope& operator=(const PartScope&) = delete;
    ~PartScope() { Source.Dispose(); }
};

// Deactivates the animation's object when Play ends, however it ends, unless it is gone by then.
struct ActiveScope
{
    Engine::Scene::GameObject& Object;
    std::weak_ptr<int> Alive;
    ~ActiveScope()
    {
        if (!Alive.expired())
        {
            Object.SetActive(false);
        }
    }
};

float Degrees(float radians)
{
    return radians * 180.0f / std::numbers::pi_v<float>;
}

// Brings an angle into one positive turn. std::fmod keeps the sign, so -30 stays -30 and needs the
// added 360 to become 330, while 370 becomes 10.
float Wrap(float degrees)
{
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0.0f ? wrapped + 360.0f : wrapped;
}

// The Euler angles of a rotation that looks along a random direction, at most MaxSpin long.
Vector3 RandomSpin(std::mt19937& random)
{
    std::uniform_real_distribution<float> unit(-1.0f, 1.0f);
    Vector3 point;
    // Points outside the unit sphere are drawn again. Without that, directions towards the corners
    // of the cube would come up more often than others.
    do
    {
        point = {unit(random), unit(random), unit(random)};
    } while (point.x * point.x + point.y * point.y + point.z * point.z > 1.0f);
    const float length = std::sqrt(point.x * point.x + point.y * point.y + point.z * point.z);
    // A point this close to the centre has no usable direction, and dividing by its length could
    // blow up; the card then gets no spin.
    if (length <= 0.00001f)
    {
        return {};
    }
    const Vector3 direction{point.x / length, point.y / length, point.z / length};
    // The clamp keeps a rounding error just past 1 from making std::asin return NaN. Pointing
    // straight up, {0, 1, 0}, gives a pitch of -90, wrapped to 270; that is over MaxSpin, so the
    // result is {100, 0, 0}.
    Vector3 euler{Wrap(Degrees(-std::asin(std::clamp(direction.y, -1.0f, 1.0f)))),
                  Wrap(Degrees(std::atan2(direction.x, direction.z))), 0.0f};
    const float size = std::sqrt(euler.x * euler.x + euler.y * euler.y);
    if (size > MaxSpin)
    {
        euler = {euler.x * MaxSpin / size, euler.y * MaxSpin / size, 0.0f};
    }
    return euler;
}
} // namespace

// Stores what Run and the two builders dereference without a check, so it has to come before Play.
void FillShapeExplodeWinAnimation::Construct(
    std::shared_ptr<Engine::Rendering::Camera> camera,
    std::shared_ptr<Modules::Audio::Module::IAudioModule> audioModule,
    std::shared_ptr<Modules::Vibration::Module::IVibrationModule> vibrationModule,
    std::shared_ptr<Tween::TweenManager> tweens)
{
    _camera = std::move(camera);
    _audioModule = std::move(audioModule);
    _vibrationModule = std::move(vibrationModule);
    _tweens = std::move(tweens);
}

// The table is passed on as a plain pointer, which the skip callback uses too, so it has to
// outlive the returned task.
Async::Task<> FillShapeExplodeWinAnimation::Play(ITableView& tableView,
                                                 Async::CancellationToken skipAnimationToken)
{
    return Run(this, _lifetime, &tableView, std::move(skipAnimationToken));
}

Async::Task<> FillShapeExplodeWinAnimation::Run(FillShapeExplodeWinAnimation* self, std::weak_ptr<int> alive,
                                                ITableView* tableView,
                                                Async::CancellationToken skipAnimationToken)
{
    using Modules::Audio::Model::Custom::Channels;
    using Modules::Audio::Model::Custom::Sounds;
    self->_audioModule->PlaySoundShot(Sounds::Game::WinGame, Channels::Game);
    // A skip hides every card; one after Play has ended hides nothing.
    Async::CancellationRegistration hideOnSkip = skipAnimationToken.Register(
        [tableView]
        {
            for (Cards::ICardFacade* card : tableView->Cards())
            {
                card->View().SetAlpha(0.0f);
            }
        });
    Engine::Scene::GameObject& object = self->GetGameObject();
    object.SetActive(true);
    const ActiveScope active{object, alive};

    std::vector<Vector3> waypoints;
    waypoints.reserve(self->_tweenPath.Waypoints.size());
    std::vector<Tween::Vector3> points;
    // Both lists hold the same world positions in the same order, one in the type the
    // nearest-point search takes and one for the tweens, so the index found in one is valid in the
    // other.
    for (const Vector3& waypoint : self->_tweenPath.Waypoints)
    {
        waypoints.push_back(object.GetTransform().TransformPoint(waypoint));
        points.push_back({waypoints.back().x, waypoints.back().y, waypoints.back().z});
    }
    Vector2 centre{};
    const auto foundations = tableView->FoundationPiles();
    for (Piles::IPileFacade* pile : foundations)
    {
        centre = centre + pile->View().Position();
    }
    if (!foundations.empty())
    {
        // The average position of the piles: foundations at x = 0, 2, 4 and 6 give 3. Without
        // foundations the centre stays at zero and nothing is divided.
        centre = centre * (1.0f / static_cast<float>(foundations.size()));
    }
    const int start = Extensions::PathExtensions::GetClosestPointIndex(points, centre);
    // Stops an empty path here, before BuildFill divides by the number of waypoints and uses start
    // as an index.
    if (start < 0)
    {
        throw std::out_of_range("The win figure's path has no waypoints");
    }

    {
        const PartScope part(skipAnimationToken);
        self->_vibrationModule->PlayConstant(0.5f, 0.0f, 4.0f, Modules::Vibration::Model::Platform::IOS);
        // The cards are moving as soon as BuildFill returns. Leaving this block disposes the
        // part's source, so a fill that outlasts its limit does not go on pulling at the cards
        // during the explosion.
        Async::Task<> fill =
            PlayPart(self->BuildFill(*tableView, waypoints, start), FirstPartDuration, part.Source.Token());
        co_await std::move(fill);
    }
    // The component may have gone during the wait, and BuildExplosion would be called through
    // self. After the second part no such check is needed, as ActiveScope makes its own.
    if (alive.expired())
    {
        co_return;
    }
    {
        const PartScope part(skipAnimationToken);
        Async::Task<> explosion =
            PlayPart(self->BuildExplosion(*tableView), SecondPartDuration, part.Source.Token());
        co_await std::move(explosion);
    }
}

Async::Task<> FillShapeExplodeWinAnimation::PlayPart(Tween::Sequence sequence, float limit,
                                                     Async::CancellationToken token)
{
    Async::Task<> played = ::Extensions::AsyncTaskExtensions::ToTaskWithImmediateCancel(sequence, token);
    Async::Task<bool> limited = ::Extensions::AsyncTaskExtensions::TimeoutSilent(
        std::move(played), std::chrono::duration<double>(limit));
    // The result is dropped, so Run carries on in the same way whether the sequence finished or
    // the limit came first.
    co_await std::move(limited);
}

Tween::Sequence FillShapeExplodeWinAnimation::BuildFill(ITableView& tableView,
                                                        const std::vector<Vector3>& waypoints, int start)
{
    const std::size_t count = waypoints.size();
    // The waypoints after the entry point; empty when start is the last one.
    const std::vector<Vector3> rest(waypoints.begin() + start + 1, waypoints.end());
    // Gives each waypoint an equal share of 2 s, counting from start. With 8 waypoints and start 2
    // that is 2 / 8 * 6 = 1.5 s.
    const float restDuration =
        2.0f / static_cast<float>(count) * static_cast<float>(count - static_cast<std::size_t>(start));
    const Tween::PathOptions along{
        .Type = _tweenPath.Type, .Mode = Tween::PathMode::Sidescroller2D, .Resolution = 10};
    Tween::PathOptions around = along;
    around.Closed = true;
    const Vector2 first = waypoints[static_cast<std::size_t>(start)].XY();

    Tween::Sequence master = _tweens->CreateSequence();
    // Held while cards are added and started once complete, so that its clock does not run during
    // the building.
    master.Pause();
    Engine::Scene::Transform& parent = GetTransform();
    int next = 0;
    int pileIndex = 0;
    for (Piles::IPileFacade* pile : tableView.FoundationPiles())
    {
        auto& cards = pile->View().GetAllCards();
        // Counts down from the top card without taking the unsigned index below zero: 3 cards give
        // 2, 1, 0, and an empty pile gives none.
        for (std::size_t index = cards.size(); index-- > 0;)
        {
            Cards::ICardView& view = cards[index]->View();
            view.SetVisible(true);
            view.SetParent(&parent, true);
            // Keeps the piles in separate ranges of order as long as none holds more than 100
            // cards: index 12 is 12 in the first pile and -88 in the second.
            view.SetOrder(static_cast<int>(index) - 100 * pileIndex);
            Engine::Scene::Transform& root = view.Transform();
            Tween::Sequence card = _tweens->CreateSequence();
            card.Append(Engine::Tween::TweenMove2d(*_tweens, root, first, JumpDuration));
            // The card may already stand on the outline's last point: nothing is left to follow.
            if (!rest.empty())
            {
                card.Append(Engine::Tween::TweenPath(*_tweens, root, rest, restDuration, along)
                                .SetEase(Tween::Ease::Linear));
            }
            card.Append(Engine::Tween::TweenPath(*_tweens, root, waypoints, LoopDuration, around)
                            .SetEase(Tween::Ease::Linear)
                            .SetLoops(Loops, Tween::LoopType::Restart));
            // The counter runs on across piles, so the cards set off in one unbroken row. After a
            // first pile of 13, the second pile's top card starts at 13 * CardInterval.
            master.Insert(static_cast<float>(next) * CardInterval, card);
            ++next;
        }
        // The pooled list goes back here, after its last use; the tweens work on the cards'
        // transforms, not on the list.
        cards.Dispose();
        ++pileIndex;
    }
    master.Play();
    return master;
}

// Reads each card's position and rotation while building, so it has to be called once the fill no
// longer moves them. Heights are worked out in screen pixels and converted back to world
// positions, which fits the throw to the screen size.
Tween::Sequence FillShapeExplodeWinAnimation::BuildExplosion(ITableView& tableView)
{
    Tween::Sequence master = _tweens->CreateSequence();
    master.Pause();
    const float height = static_cast<float>(_camera->PixelSizeOf().H);
    std::uniform_real_distribution<float> chance(0.5f, 1.0f);
    for (Cards::ICardFacade* card : tableView.Cards())
    {
        Engine::Scene::Transform& root = card->View().Transform();
        const Vector3 screen = _camera->WorldToScreenPoint(root.Position());
        // One number sets both the height of the throw and the time of a spin loop, so a card with
        // a higher throw factor also turns more slowly.
        const float r = chance(_random);
        // With a height of 1000, y = 500 and r = 0.5 rise by 200, while y = 900 and r = 1 are cut
        // from 400 to 100, at the top edge. std::abs keeps the upper bound from going negative,
        // which std::clamp does not allow.
        const float rise = std::clamp(height * 0.4f * r, 0.0f, std::abs(height - screen.y));
        const Vector3 peak = _camera->ScreenToWorldPoint({screen.x, screen.y + rise, screen.z});
        // A quarter of the screen height below the lower edge. The screen z is kept because the
        // conversion back needs the card's depth.
        const Vector3 bottom = _camera->ScreenToWorldPoint({screen.x, -0.25f * height, screen.z});
        // The time for one leg, used for both the rise and the fall, grows with the height of the
        // peak: a peak at 700 of 1000 takes 700 * 2.5 / 1000 * 0.5 = 0.875 s.
        const float duration = (screen.y + rise) * 2.5f / height * 0.5f;
        const Vector3 spin = RandomSpin(_random);

        Tween::Sequence flight = _tweens->CreateSequence();
        flight.Append(
            Engine::Tween::TweenMove2d(*_tweens, root, peak.XY(), duration).SetEase(Tween::Ease::OutCubic));
        flight.Append(
            Engine::Tween::TweenMove2d(*_tweens, root, bottom.XY(), duration).SetEase(Tween::Ease::InSine));
        const Vector3 euler = root.LocalEulerAngles();
        // Inserted at 0 so that the card turns while it moves. With r = 0.5 the 15 loops last 7.5
        // s, against 1.75 s for the two legs above, so here the spin sets the length of the
        // flight.
        flight.Insert(0.0f, Engine::Tween::TweenLocalRotate(
                                *_tweens, root, {euler.x + spin.x, euler.y + spin.y, euler.z + spin.z}, r,
                                Engine::Tween::RotateMode::Full)
                                .SetEase(Tween::Ease::Linear)
                                .SetLoops(SpinLoops, Tween::LoopType::Incremental));
        // All flights start at 0, so the cards burst apart together.
        master.Insert(0.0f, flight);
    }
    master.Play();
    return master;
}
} // namespace Vantrel::Game::WinAnimations
