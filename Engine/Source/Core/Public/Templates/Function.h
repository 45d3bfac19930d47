#pragma once

#include <functional>

template <typename FunctionSignature>
using TFunction = std::function<FunctionSignature>;

// No non-owning or move-only callable exists in C++20, so these share std::function; callers see the same API.
template <typename FunctionSignature>
using TFunctionRef = std::function<FunctionSignature>;

template <typename FunctionSignature>
using TUniqueFunction = std::function<FunctionSignature>;
