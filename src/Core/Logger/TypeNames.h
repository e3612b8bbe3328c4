#pragma once

#include <string>
#include <typeinfo>

// Names of a run-time type (typeid of an object), in the forms Di::TypeName gives at compile time:
// the dotted full name ("Vantrel.Core.Logger.NativeLogTarget", "{anonymous}" for an anonymous
// namespace) and the simple name ("NativeLogTarget").

namespace Vantrel::Core::Logger::Detail
{
std::string DottedTypeName(const std::type_info& type);
std::string SimpleTypeName(const std::type_info& type);
} // namespace Vantrel::Core::Logger::Detail
