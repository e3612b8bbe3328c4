#pragma once

#include <string>
#include <string_view>

// Texts made fit for the hierarchy snapshot's XML.

namespace Vantrel::Core::Model::XmlText
{
// An element name for an object name: each of ( ) blank = - + ~ [ ] { } ! @ # $ % ^ & * ? , . ' ` " ; : | \ /
// becomes "_", then a leading decimal digit gets a "_" in front ("Button (1)" -> "Button__1_", "3D" ->
// "_3D"); after that every character XML does not allow at its place in a name (and every byte that is not
// UTF-8) becomes "_", and an empty name becomes "_".
std::string MakeValidXmlName(std::string_view name);

// An attribute value: UTF-8 with control characters dropped and bytes that are not UTF-8 replaced by
// U+FFFD, so the document always parses.
std::string CleanAttributeValue(std::string_view value);

// A number in the general form with "." as decimal point whatever the locale; whole numbers as plain
// digits ("12", "0.5", "-3.25").
std::string FormatNumber(double value);
} // namespace Vantrel::Core::Model::XmlText
