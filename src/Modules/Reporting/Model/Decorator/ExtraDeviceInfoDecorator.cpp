/*
 * Copies the device's properties and the platform's name into the event in a fixed order, which
 * becomes the order of its entries.
 */
#include "Modules/Reporting/Model/Decorator/ExtraDeviceInfoDecorator.h"

#include "Game/Constants/BI.h"

namespace Vantrel::Modules::Reporting::Model::Decorator
{
using Property = Game::Constants::BI::Event::Property;

Event::Base::BIEvent& ExtraDeviceInfoDecorator::Decorate(Event::Base::BIEvent& data) const
{
    // The device's values are added as they stand, with no test for empty text, unlike the match
    // ids.
    data.TryAdd(Property::DeviceName, _device->DeviceName);
    data.TryAdd(Property::DeviceModel, _device->DeviceModel);
    data.TryAdd(Property::ProcessorType, _device->ProcessorType);
    data.TryAdd(Property::Platform, std::string(Engine::Platform::NameOf(_application->Platform())));
    data.TryAdd(Property::OperatingSystem, _device->OperatingSystem);
    data.TryAdd(Property::DeviceType, _device->DeviceType);
    data.TryAdd(Property::UniqueDeviceId, _device->UniqueIdentifier);
    return data;
}

} // namespace Vantrel::Modules::Reporting::Model::Decorator
