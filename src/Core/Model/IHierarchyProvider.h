#pragma once

#include <pugixml.hpp>
#include <string>

// A snapshot of the screen and of the active scene objects as an XML document (see HierarchyProvider).

namespace Vantrel::Core::Model
{
class IHierarchyProvider
{
  public:
    virtual ~IHierarchyProvider() = default;
    virtual pugi::xml_document Provide() = 0;
};

// The document as text without indentation, after the line <?xml version="1.0" encoding="UTF-8"?>.
std::string WriteHierarchyText(const pugi::xml_document& document);
} // namespace Vantrel::Core::Model
