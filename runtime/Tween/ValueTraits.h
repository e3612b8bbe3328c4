#pragma once

#include <cmath>
#include <type_traits>

// How the tween library blends values of a type: floating types and any vector-like type with
// +, - and * by a float blend linearly; integers blend in double precision and round to the
// nearest whole number.

namespace Tween
{
template <typename T> struct ValueTraits
{
    static T Lerp(const T& from, const T& to, float k) { return from + (to - from) * k; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Sub(const T& a, const T& b) { return a - b; }
    static T Scale(const T& a, int n) { return a * static_cast<float>(n); }
};

template <> struct ValueTraits<double>
{
    static double Lerp(double from, double to, float k)
    {
        return from + (to - from) * static_cast<double>(k);
    }
    static double Add(double a, double b) { return a + b; }
    static double Sub(double a, double b) { return a - b; }
    static double Scale(double a, int n) { return a * n; }
};

template <> struct ValueTraits<int>
{
    static int Lerp(int from, int to, float k)
    {
        const double value = from + (static_cast<double>(to) - from) * static_cast<double>(k);
        return static_cast<int>(std::lround(value));
    }
    static int Add(int a, int b) { return a + b; }
    static int Sub(int a, int b) { return a - b; }
    static int Scale(int a, int n) { return a * n; }
};
} // namespace Tween
