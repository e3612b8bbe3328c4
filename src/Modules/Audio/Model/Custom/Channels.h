// The channels the game plays on: interface sounds and the table's sounds.
#pragma once

#include "Modules/Audio/Model/ChannelId.h"

namespace Vantrel::Modules::Audio::Model::Custom
{

struct Channels final
{
    Channels() = delete;

    static inline const ChannelId UI{"UI"};
    static inline const ChannelId Game{"Game"};
};

} // namespace Vantrel::Modules::Audio::Model::Custom
