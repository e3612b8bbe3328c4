// A batch wrapped in an object: its MessagePack form is a one-element array holding the records, or nil.
// Kept for the server's other clients; the game sends bare record arrays.
#pragma once

#include "Modules/Reporting/Model/Mp/MpExternalEventRequestData.h"

#include <optional>
#include <vector>

namespace Vantrel::Modules::Reporting::Model::Mp
{

struct MessagePackArrayContainer
{
    std::optional<std::vector<MpExternalEventRequestData>> Events;

    friend bool operator==(const MessagePackArrayContainer&, const MessagePackArrayContainer&) = default;
};

} // namespace Vantrel::Modules::Reporting::Model::Mp
