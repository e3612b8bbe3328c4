#pragma once

#include "engine/Graph/CustomEventArgs.h"

#include <utility>

// Reading the arguments of a custom event. The result says whether the event had enough arguments;
// an argument of another type reads as the default of the type asked for (and still counts).

namespace Extensions::ScriptGraph::GraphEventArgsExtensions
{
template <typename T> bool TryGet(const Engine::Graph::CustomEventArgs& args, T& value)
{
    if (args.Arguments.empty())
    {
        value = T{};
        return false;
    }
    const T* first = args.Argument<T>(0);
    value = first != nullptr ? *first : T{};
    return true;
}

template <typename T1, typename T2>
bool TryGet(const Engine::Graph::CustomEventArgs& args, std::pair<T1, T2>& value)
{
    if (args.Arguments.size() < 2)
    {
        value = {T1{}, T2{}};
        return false;
    }
    const T1* first = args.Argument<T1>(0);
    const T2* second = args.Argument<T2>(1);
    value = {first != nullptr ? *first : T1{}, second != nullptr ? *second : T2{}};
    return true;
}
} // namespace Extensions::ScriptGraph::GraphEventArgsExtensions
