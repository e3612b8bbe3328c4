/*
 * Clicks a button that carries a sound component and reads from a recording audio module what was
 * played. The Button helper has to run first, since it binds the module, sets the injector and
 * only then adds the components that use it. OnClick is also called directly, to test the
 * component apart from the button.
 */
#include "Core/DI/IInjectedComponent.h"
#include "Game/Utils/ButtonSound.h"
#include "Modules/Audio/Model/Custom/Sounds.h"
#include "Modules/Audio/Module/IAudioModule.h"
#include "engine/UI/Button.h"
#include "runtime/Di/DiContainer.h"
#include "support/UiTestKit.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace Vantrel::Game::Utils
{
namespace
{
using Modules::Audio::Model::Custom::Sounds;

class RecordingAudio final : public Modules::Audio::Module::IAudioModule
{
  public:
    void PlaySoundShot(const Modules::Audio::Model::SoundId& sound,
                       const Modules::Audio::Model::ChannelId& channel) noexcept override
    {
        // Copies both names into strings, so the record doesn't depend on the caller's objects.
        Played.emplace_back(sound.Id, channel.Name);
    }
    std::vector<std::pair<std::string, std::string>> Played;
};

class ButtonSoundTests : public ::testing::Test
{
  protected:
    // A button with its sound, injected from a container that has an audio module or none.
    Engine::UI::Button& Button(bool withAudio)
    {
        // Without audio the container stays empty, and the sound component is created with no
        // module to be found.
        if (withAudio)
        {
            container.Bind<Modules::Audio::Module::IAudioModule>().FromInstance(audio);
        }
        kit.Scene.SetInjector(Core::DI::MakeSceneInjector(container));
        Engine::Scene::GameObject& object = kit.Panel("Button", {1.0f, 1.0f});
        auto& button = object.AddComponent<Engine::UI::Button>();
        sound = &object.AddComponent<ButtonSound>(Sounds::UI::ButtonTap);
        return button;
    }

    TestSupport::UiTestKit kit;
    Di::DiContainer container;
    std::shared_ptr<RecordingAudio> audio = std::make_shared<RecordingAudio>();
    ButtonSound* sound = nullptr;
};

TEST_F(ButtonSoundTests, EveryClickPlaysTheSoundOnTheUIChannel)
{
    Engine::UI::Button& button = Button(true);
    button.Click();
    button.Click();
    // The round brackets choose the constructor that takes a count and a value: two equal entries,
    // one for each click.
    EXPECT_EQ(audio->Played, (std::vector<std::pair<std::string, std::string>>(
                                 2, {std::string(Sounds::UI::ButtonTap.Id), "UI"})));
}

TEST_F(ButtonSoundTests, NothingPlaysForAButtonThatIsNotInteractableOrWhileTheSoundIsDisabled)
{
    Engine::UI::Button& button = Button(true);
    button.SetInteractable(false);
    // A direct call, so the component itself has to look at the button's state, whatever Click
    // does with a button that is off.
    sound->OnClick();
    // The button is on again, so only the disabled sound can explain the silence after the next
    // click.
    button.SetInteractable(true);
    sound->SetEnabled(false);
    button.Click();
    EXPECT_TRUE(audio->Played.empty());
}

TEST_F(ButtonSoundTests, AButtonInASceneWithoutAudioStaysSilent)
{
    Engine::UI::Button& button = Button(false);
    // Both ways in, by the button and by the direct call, must get by without a module.
    button.Click();
    sound->OnClick();
    EXPECT_TRUE(audio->Played.empty());
}
} // namespace
} // namespace Vantrel::Game::Utils
