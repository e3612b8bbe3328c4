/*
 * Reads three optional haptic clips from one JSON text when the object is made and then hands them
 * out by vibration type. The resource constructor loads the text and passes it to the text
 * constructor, which does all the checking, so both report bad data in the same way.
 */
#include "Game/HapticPresetCollection.h"

#include "Extensions/ArgumentErrors.h"
#include "engine/Resources/JsonReader.h"
#include "engine/Resources/ResourceStore.h"

#include <optional>
#include <string>

namespace Vantrel::Game
{
namespace
{
// Errors name the member by its path: origin "HapticPresetCollection" and member "_beep3" give
// "HapticPresetCollection._beep3".
std::optional<Engine::Platform::HapticClip> ClipOf(const nlohmann::json& collection, const char* member,
                                                   const std::string& origin)
{
    const auto found = collection.find(member);
    if (found == collection.end() || found->is_null())
    {
        return std::nullopt;
    }
    return Engine::Platform::HapticClip::FromJson(*found, origin + "." + member);
}
} // namespace

HapticPresetCollection::HapticPresetCollection(std::shared_ptr<Engine::Resources::ResourceStore> resources)
    : HapticPresetCollection(resources->LoadText(ResourcePath), ResourcePath)
{
}

HapticPresetCollection::HapticPresetCollection(std::string_view json, const std::string& origin)
{
    std::string error;
    const std::optional<nlohmann::json> collection =
        Engine::Resources::TryReadJson(json, "the haptic preset collection " + origin, {}, &error);
    if (!collection)
    {
        throw Engine::Platform::HapticClipError(error);
    }
    // The lookup in a JSON value that is not an object finds nothing, so without this check a text
    // such as [] would pass as a collection with all three clips missing.
    if (!collection->is_object())
    {
        throw Engine::Platform::HapticClipError("the haptic preset collection " + origin +
                                                " is not a JSON object");
    }
    _beep3 = ClipOf(*collection, "_beep3", origin);
    _button3 = ClipOf(*collection, "_button3", origin);
    _hover2 = ClipOf(*collection, "_hover2", origin);
}

// The pointer refers to a clip inside this collection, so it must not outlive it. Null means the
// clip was missing from the JSON, while a type without a member here throws.
const Engine::Platform::HapticClip* HapticPresetCollection::Get(
    Modules::Vibration::Model::VibrationType type) const
{
    using Modules::Vibration::Model::VibrationType;
    switch (type)
    {
    case VibrationType::Beep3:
        return _beep3 ? &*_beep3 : nullptr;
    case VibrationType::Button3:
        return _button3 ? &*_button3 : nullptr;
    case VibrationType::Hover2:
        return _hover2 ? &*_hover2 : nullptr;
    default:
        throw Extensions::ArgumentOutOfRangeError("type", "No haptic clip for the vibration type " +
                                                              std::to_string(static_cast<int>(type)));
    }
}

} // namespace Vantrel::Game
