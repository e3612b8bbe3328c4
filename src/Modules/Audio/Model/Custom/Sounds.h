// The game's sounds, by the names of their clips in the sound library.
#pragma once

#include "Modules/Audio/Model/SoundId.h"

namespace Vantrel::Modules::Audio::Model::Custom
{

// The nested structs only group the ids. The channel is a separate argument of PlaySoundShot, so
// choosing an id here does not choose a channel.
struct Sounds final
{
    Sounds() = delete;

    struct UI final
    {
        UI() = delete;

        static inline const SoundId ButtonTap{"ui_button_tap"};
    };

    struct Game final
    {
        Game() = delete;

        // The text is the look-up key and must equal the clip's name, letter case included, or
        // TryGet finds nothing.
        static inline const SoundId Hint{"game_hint"};
        static inline const SoundId FlipCard{"game_flip_card"};
        static inline const SoundId DealCards{"game_deal_cards"};
        static inline const SoundId ShuffleCards{"game_shuffle_cards"};
        static inline const SoundId MoveToFoundation1{"game_move_to_foundation_1"};
        static inline const SoundId MoveToFoundation2{"game_move_to_foundation_2"};
        static inline const SoundId MoveToFoundation3{"game_move_to_foundation_3"};
        static inline const SoundId MoveToFoundation4{"game_move_to_foundation_4"};
        static inline const SoundId MoveToFoundation5{"game_move_to_foundation_5"};
        static inline const SoundId WrongMove{"game_wrong_move"};
        // Unlike its neighbours, this key has no "game_" prefix. Adding one here without renaming
        // the clip would make the look-up fail.
        static inline const SoundId WinGame{"win_game"};
    };
};

} // namespace Vantrel::Modules::Audio::Model::Custom
