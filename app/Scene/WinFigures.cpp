#include "app/Scene/WinFigures.h"

#include <cmath>
#include <numbers>

namespace App::Scene::WinFigures
{
namespace
{
using Engine::Math::Vector3;
using Vantrel::Game::WinAnimations::WinPath;

constexpr float Pi = std::numbers::pi_v<float>;
// The figures' middle, a little above the table's centre, and their scale.
constexpr float CentreX = 0.0f;
constexpr float CentreY = 0.8f;

// The classic heart curve, about 8 wide and 7.5 high, its cusp at the bottom. Turning it upside
// down gives the spade's blade.
Vector3 HeartPoint(float t, float scale, float flip)
{
    const float s = std::sin(t);
    const float x = 16.0f * s * s * s;
    const float y =
        13.0f * std::cos(t) - 5.0f * std::cos(2.0f * t) - 2.0f * std::cos(3.0f * t) - std::cos(4.0f * t);
    return {CentreX + x * scale, CentreY + flip * y * scale, 0.0f};
}
} // namespace

WinPath Heart()
{
    WinPath path{{}, Tween::PathType::CatmullRom};
    constexpr int Points = 36;
    for (int i = 0; i < Points; ++i)
    {
        path.Waypoints.push_back(HeartPoint(2.0f * Pi * static_cast<float>(i) / Points, 0.25f, 1.0f));
    }
    return path;
}

WinPath Spades()
{
    // The upside-down heart: from its tip at the top down round one lobe to the notch at the
    // bottom, the stem below the notch, then round the other lobe back up to the tip.
    WinPath path{{}, Tween::PathType::Linear};
    constexpr int Half = 20;
    constexpr float Scale = 0.23f;
    constexpr float Lift = 0.9f;
    const auto blade = [](float t)
    {
        Vector3 point = HeartPoint(t, Scale, -1.0f);
        point.y += Lift;
        return point;
    };
    for (int i = 0; i <= Half; ++i)
    {
        path.Waypoints.push_back(blade(Pi + Pi * static_cast<float>(i) / Half));
    }
    // The stem reaches well below the lobes and flares at its foot.
    const Vector3 notch = path.Waypoints.back();
    const float foot = CentreY + Lift - 12.0f * Scale - 1.5f;
    path.Waypoints.push_back({notch.x - 0.3f, (notch.y + foot) / 2.0f, 0.0f});
    path.Waypoints.push_back({notch.x - 1.3f, foot, 0.0f});
    path.Waypoints.push_back({notch.x, foot, 0.0f});
    path.Waypoints.push_back({notch.x + 1.3f, foot, 0.0f});
    path.Waypoints.push_back({notch.x + 0.3f, (notch.y + foot) / 2.0f, 0.0f});
    for (int i = 1; i < Half; ++i)
    {
        path.Waypoints.push_back(blade(Pi * static_cast<float>(i) / Half));
    }
    return path;
}

WinPath Crown()
{
    // Along the base from left to right, up the right side, over three tips (the middle one the
    // highest) and down the left side; the closed path returns to the first point.
    constexpr float Half = 3.6f;
    constexpr float Base = CentreY - 2.4f;
    constexpr float Tip = CentreY + 2.4f;
    constexpr float Crest = CentreY + 3.1f;
    constexpr float Valley = CentreY + 0.2f;
    const Vector3 corners[] = {{-Half, Base, 0.0f},         {Half, Base, 0.0f},  {Half, Tip, 0.0f},
                               {Half / 2.0f, Valley, 0.0f}, {0.0f, Crest, 0.0f}, {-Half / 2.0f, Valley, 0.0f},
                               {-Half, Tip, 0.0f}};
    WinPath path{{}, Tween::PathType::Linear};
    constexpr int Count = sizeof(corners) / sizeof(corners[0]);
    for (int i = 0; i < Count; ++i)
    {
        const Vector3& from = corners[i];
        const Vector3& to = corners[(i + 1) % Count];
        path.Waypoints.push_back(from);
        path.Waypoints.push_back({(from.x + to.x) / 2.0f, (from.y + to.y) / 2.0f, 0.0f});
    }
    return path;
}

WinPath Star()
{
    // Five points, with a point halfway along each edge so the cards spread evenly.
    WinPath path{{}, Tween::PathType::Linear};
    constexpr float Outer = 4.2f;
    constexpr float Inner = 1.75f;
    Vector3 previous{};
    for (int i = 0; i <= 10; ++i)
    {
        const float angle = Pi / 2.0f + Pi * static_cast<float>(i) / 5.0f;
        const float radius = i % 2 == 0 ? Outer : Inner;
        const Vector3 corner{CentreX + radius * std::cos(angle), CentreY + radius * std::sin(angle), 0.0f};
        if (i > 0)
        {
            path.Waypoints.push_back({(previous.x + corner.x) / 2.0f, (previous.y + corner.y) / 2.0f, 0.0f});
        }
        if (i < 10)
        {
            path.Waypoints.push_back(corner);
        }
        previous = corner;
    }
    return path;
}

WinPath ClassicFlight()
{
    // Up and to the right, then falling away below the screen.
    return {{{1.6f, 1.4f, 0.0f}, {3.6f, 0.6f, 0.0f}, {5.2f, -4.5f, 0.0f}, {6.2f, -21.0f, 0.0f}},
            Tween::PathType::CatmullRom};
}
} // namespace App::Scene::WinFigures
