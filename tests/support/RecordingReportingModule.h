/*
 * Stores reported events in plain public lists, one for each event type, and answers info queries
 * from fields a test can set. The overload of Report picks the list, so order is kept within a
 * list but not between the four. There is no locking.
 */
#pragma once

#include "Modules/Reporting/Module/IReportingModule.h"

#include <string>
#include <vector>

// A reporting module that keeps what it is given, for tests of code that reports. Info answers the
// values set in its fields.

namespace TestSupport
{
class RecordingInfoProvider final : public Vantrel::Modules::Reporting::Interactor::IInfoProvider
{
  public:
    std::string SessionId() const override { return Session; }
    const std::string& UserId() const override { return User; }
    bool IsFirstSession() const override { return FirstSession; }
    // Answers a default-constructed date until the test assigns FirstLaunch.
    Vantrel::Modules::Storage::DateTime FirstLaunchDate() const override { return FirstLaunch; }

    std::string Session = "00000000-0000-4000-8000-000000000000";
    std::string User = "user";
    bool FirstSession = false;
    Vantrel::Modules::Storage::DateTime FirstLaunch;
};

class RecordingReportingModule final : public Vantrel::Modules::Reporting::Module::IReportingModule
{
  public:
    using BIEvent = Vantrel::Modules::Reporting::Model::Event::Base::BIEvent;
    using AnalyticsEvent = Vantrel::Modules::Reporting::Model::Event::Base::AnalyticsEvent;
    using AttributionEvent = Vantrel::Modules::Reporting::Model::Event::Base::AttributionEvent;
    using CrashEvent = Vantrel::Modules::Crash::Model::CrashEvent;

    // Hands out a reference to InfoValues, so a field changed after the code under test took the
    // reference still shows in its next query.
    const Vantrel::Modules::Reporting::Interactor::IInfoProvider& Info() const override { return InfoValues; }
    // The event is taken by value and moved into the list. Being noexcept, the method ends the
    // process if push_back throws.
    void Report(BIEvent data) noexcept override { Events.push_back(std::move(data)); }
    void Report(CrashEvent data) noexcept override { Crashes.push_back(std::move(data)); }
    void Report(AttributionEvent data) noexcept override { Attribution.push_back(std::move(data)); }
    void Report(AnalyticsEvent data) noexcept override { Analytics.push_back(std::move(data)); }

    // The names of the usage events reported so far, in order.
    std::vector<std::string> EventNames() const
    {
        // Reads Events only; the crash, attribution and analytics lists do not appear here.
        std::vector<std::string> names;
        for (const BIEvent& event : Events)
        {
            names.push_back(event.EventName());
        }
        return names;
    }

    RecordingInfoProvider InfoValues;
    std::vector<BIEvent> Events;
    std::vector<CrashEvent> Crashes;
    std::vector<AttributionEvent> Attribution;
    std::vector<AnalyticsEvent> Analytics;
};
} // namespace TestSupport
