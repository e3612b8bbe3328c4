/*
 * Tests how typed values become JSON text in the preferences and come back. Most tests send a
 * value through the facade and compare it with the raw text in a PlayerPrefs folder of their own,
 * or plant a raw text and read it through the facade. Others call the date conversion directly
 * with years far outside the clock's range, count the store traffic that the model cache saves, or
 * build the module through its installer. Dates are checked against one fixed moment and a zone
 * two hours ahead of UTC.
 */
#include "Core/CoreInstaller.h"
#include "Core/Logger/IULogger.h"
#include "Core/Logger/ULogger.h"
#include "Core/Logger/ULoggerInstaller.h"
#include "Core/Model/IModelRegistry.h"
#include "Modules/Storage/IStorage.h"
#include "Modules/Storage/IStorageModule.h"
#include "Modules/Storage/Storage.h"
#include "Modules/Storage/StorageInteractor.h"
#include "Modules/Storage/StorageModelBase.h"
#include "Modules/Storage/StorageModule.h"
#include "Modules/Storage/StorageModuleInstaller.h"
#include "engine/Core/Clock.h"
#include "engine/Diagnostics/EngineLog.h"
#include "engine/Storage/PlayerPrefs.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <ostream>

namespace
{
using namespace Vantrel::Modules::Storage;
using Vantrel::Core::Logger::FormatArgs;
using Vantrel::Core::Logger::IULogger;
using Vantrel::Core::Logger::LogLevel;
using namespace std::chrono;

// Reports every level as enabled and keeps what it is given, so a test can assert both that a
// warning came and that nothing else was logged.
class RecordingLogger final : public IULogger
{
  public:
    const std::string& LoggerName() const override { return _name; }
    bool IsEnabled(LogLevel) const override { return true; }
    // The line is rendered at once because the format is only a view and may not outlive the call.
    // The exception argument is dropped.
    void Log(LogLevel level, const std::exception*, std::string_view format, FormatArgs args) override
    {
        std::string text;
        Vantrel::Core::Logger::AppendComposite(text, format, args);
        Lines.emplace_back(level, text);
    }

    std::vector<std::pair<LogLevel, std::string>> Lines;

  private:
    std::string _name = "StorageInteractor";
};

// Needs a running test, since the path contains the current test's name; fixture constructors and
// SetUp qualify. The same test with the same seed gets the same path, so leftovers of an earlier
// run are removed first.
std::filesystem::path FreshFolder(const std::string& name)
{
    auto folder =
        std::filesystem::temp_directory_path() /
        ("logstore-" + name + "-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
         testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(folder);
    // The name of a parameterised test contains a slash, as in
    // "StoresTheJsonTextAndReadsItBack/True", so more than one level may have to be created.
    std::filesystem::create_directories(folder);
    return folder;
}

// 2024-03-05T14:07:09 UTC, in a zone two hours ahead.
constexpr auto Moment = sys_days{year{2024} / March / 5} + hours{14} + minutes{7} + seconds{9};

// Stacks the real classes by hand: preferences, storage, interactor, facade. Tests hold the lower
// layers too, so they can plant raw text or look at it behind the facade's back.
class StorageTest : public testing::Test
{
  protected:
    StorageTest()
        : _folder(FreshFolder("storage")),
          _prefs(std::make_shared<Engine::Storage::PlayerPrefs>(_folder, _engineLog)),
          _zone(std::make_shared<Engine::Core::ManualWallClock>(Moment, hours{2})),
          _logger(std::make_shared<RecordingLogger>()), _storage(std::make_shared<Storage>(_prefs)),
          _module(
              std::make_shared<StorageModule>(std::make_shared<StorageInteractor>(_storage, _logger, _zone)))
    {
    }
    ~StorageTest() override { std::filesystem::remove_all(_folder); }

    // Reads past the facade. The marker is not valid JSON, so it cannot be confused with a text
    // the module has stored.
    std::string Stored(const std::string& key) const { return _prefs->GetString(key, "<absent>"); }

    // Declared before the preferences, which take it in their constructor, and so destroyed after
    // them. The initializer list above relies on this order of members throughout.
    Engine::Diagnostics::EngineLog _engineLog;
    std::filesystem::path _folder;
    std::shared_ptr<Engine::Storage::PlayerPrefs> _prefs;
    std::shared_ptr<Engine::Core::ManualWallClock> _zone;
    std::shared_ptr<RecordingLogger> _logger;
    std::shared_ptr<Storage> _storage;
    std::shared_ptr<IStorageModule> _module;
};

// Hides the value's type behind two functions, so that cases for bool, float, lists and dates can
// share one parameter type.
struct FormCase
{
    const char* Name;
    std::function<void(IStorageModule&)> Set;
    std::string Text;
    // Reads the key back and tells whether it equals what was set.
    std::function<bool(IStorageModule&)> ReadsBack;
};

// Both lambdas capture the value by copy because the case outlives this call. The comparison is
// exact even for floats: the stored text must bring back the same value, not a close one.
template <typename T> FormCase Form(const char* name, T value, std::string text)
{
    return FormCase{name, [value](IStorageModule& m) { m.Set<T>("key", value); }, std::move(text),
                    [value](IStorageModule& m)
                    {
                        T read{};
                        return m.TryGet<T>("key", read) && read == value;
                    }};
}

class StoredFormTest : public StorageTest, public testing::WithParamInterface<FormCase>
{
};

TEST_P(StoredFormTest, StoresTheJsonTextAndReadsItBack)
{
    GetParam().Set(*_module);
    EXPECT_EQ(Stored("key"), GetParam().Text);
    EXPECT_TRUE(GetParam().ReadsBack(*_module));
    // A value that is stored and read normally must leave no log line at all.
    EXPECT_TRUE(_logger->Lines.empty());
}

// The quarter second is stored as ".25", without trailing zeros.
const DateTime UtcMoment = DateTime::FromUtc(Moment + milliseconds{250});
// Holds the clock time of the zone, 14:07:09 plus two hours, which is why its text reads
// 16:07:09+02:00.
const DateTime LocalMoment{time_point_cast<DateTime::Ticks>(Moment + hours{2}), DateTimeKind::Local};
// One tick past the second is the smallest step a date can hold. Its text ends in ".0000001", so a
// tick is 100 nanoseconds; with no kind given, no offset is written.
const DateTime UnspecifiedMoment{time_point_cast<DateTime::Ticks>(Moment) + DateTime::Ticks{1},
                                 DateTimeKind::Unspecified};

// Whole floats keep a decimal ("3.0") while ints do not, and 0.1f is stored in its short form
// rather than with the digits of its double value. The names become part of the test names, where
// GoogleTest wants unique names made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Forms, StoredFormTest,
    testing::Values(Form<bool>("True", true, "true"), Form<bool>("False", false, "false"),
                    Form<int>("MinusOne", -1, "-1"), Form<int>("IntMax", 2147483647, "2147483647"),
                    Form<float>("WholeFloat", 3.0f, "3.0"), Form<float>("NegativeWholeFloat", -1.0f, "-1.0"),
                    Form<float>("ShortFloat", 0.1f, "0.1"), Form<float>("FloatFraction", 12.75f, "12.75"),
                    Form<float>("LargeFloat", 1e20f, "1e+20"),
                    Form<std::string>("Text", std::string("abc"), "\"abc\""),
                    Form<std::string>("TextWithEscapes", std::string("a\"b\\c\nd"), "\"a\\\"b\\\\c\\nd\""),
                    Form<std::vector<int>>("List", std::vector<int>{2, 0, 1}, "[2,0,1]"),
                    Form<std::vector<int>>("EmptyList", std::vector<int>{}, "[]"),
                    Form<DateTime>("UtcDateTime", UtcMoment, "\"2024-03-05T14:07:09.25Z\""),
                    Form<DateTime>("LocalDateTime", LocalMoment, "\"2024-03-05T16:07:09+02:00\""),
                    Form<DateTime>("UnspecifiedDateTime", UnspecifiedMoment,
                                   "\"2024-03-05T14:07:09.0000001\"")),
    [](const testing::TestParamInfo<FormCase>& info) { return std::string(info.param.Name); });

TEST_F(StorageTest, ADateTimeWithAnotherOffsetReadsAsLocalTimeOfThisZone)
{
    // 09:07:09 at five hours behind UTC is 14:07:09 UTC, which is 16:07:09 in this zone. The inner
    // quotes belong to the stored JSON string.
    _prefs->SetString("date", "\"2024-03-05T09:07:09-05:00\"");
    DateTime read;
    ASSERT_TRUE(_module->TryGet("date", read));
    EXPECT_EQ(read, LocalMoment);
}

} // namespace

namespace Vantrel::Modules::Storage
{
// GoogleTest finds this printer through the namespace of its argument, so it has to stand here and
// not in the unnamed namespace, which is closed above and reopened below for that reason.
void PrintTo(const DateTime& value, std::ostream* out)
{
    *out << value.Value.time_since_epoch().count() << " ticks, kind " << static_cast<int>(value.Kind);
}
} // namespace Vantrel::Modules::Storage

namespace
{
// A zone whose offset changed in 2000, from one hour ahead of UTC to two.
class ZoneWithHistory final : public Engine::Core::IWallClock
{
  public:
    system_clock::time_point UtcNow() const override { return Moment; }
    // The change itself counts as new: an instant before 1 January 2000 UTC gets one hour, that
    // midnight and later get two.
    seconds LocalOffset(system_clock::time_point at) const override
    {
        return at < sys_days{year{2000} / January / 1} ? hours{1} : hours{2};
    }
};

// Pairs a text in UTC with the same instant as local time, so a test can run the conversion in
// both directions.
struct FarDateCase
{
    const char* Name;
    std::string Text;
    DateTime Local;
};

class FarLocalDateTest : public testing::TestWithParam<FarDateCase>
{
};

// Dates outside the span the system clock counts in nanoseconds take the zone's nearest known offset.
TEST_P(FarLocalDateTest, ReadsAndWritesWithTheZoneOffsetOfItsEra)
{
    const ZoneWithHistory zone;
    const auto read = ParseIsoString(GetParam().Text, zone);
    // Stops here on a failed parse, because the next line dereferences the result.
    ASSERT_TRUE(read.has_value());
    EXPECT_EQ(*read, GetParam().Local);
    const std::string written = ToIsoString(GetParam().Local, zone);
    // Compares values rather than texts. A failed parse gives an empty optional, which equals no
    // date, so it fails the check instead of crashing; the text is printed to help.
    EXPECT_EQ(ParseIsoString(written, zone), GetParam().Local) << written;
}

// Counted in hours, so years 1 and 9999 fit. A system clock that counts nanoseconds in 64 bits
// reaches only from about 1677 to 2262.
constexpr auto FarFuture = sys_days{year{9999} / June / 1} + hours{12};
constexpr auto FarPast = sys_days{year{1} / June / 1} + hours{12};

// 12:00 UTC becomes 14:00 in the far future, with the later offset of two hours, and 13:00 in the
// far past, with the earlier offset of one.
INSTANTIATE_TEST_SUITE_P(
    Eras, FarLocalDateTest,
    testing::Values(
        FarDateCase{"FarFuture", "9999-06-01T12:00:00+00:00",
                    DateTime{time_point_cast<DateTime::Ticks>(FarFuture + hours{2}), DateTimeKind::Local}},
        FarDateCase{"FarPast", "0001-06-01T12:00:00+00:00",
                    DateTime{time_point_cast<DateTime::Ticks>(FarPast + hours{1}), DateTimeKind::Local}}),
    [](const testing::TestParamInfo<FarDateCase>& info) { return std::string(info.param.Name); });

TEST_F(StorageTest, AnAbsentKeyGivesTheFallbackAndWritesNothing)
{
    EXPECT_EQ(_module->Get("best_moves", -1), -1);
    EXPECT_FALSE(_prefs->HasKey("best_moves"));
    // Starts at 5 to show that a failed TryGet overwrites the caller's variable with the type's
    // default, 0, and does not leave it alone.
    int value = 5;
    EXPECT_FALSE(_module->TryGet("best_moves", value));
    EXPECT_EQ(value, 0);
    DateTime date = UtcMoment;
    EXPECT_FALSE(_module->TryGet("first_launch_date_time", date));
    EXPECT_EQ(date, DateTime{});
    // A missing key is normal, as on a first launch, and is not worth a warning.
    EXPECT_TRUE(_logger->Lines.empty());
}

// The check is a function, so that cases with fallbacks of different types fit in one list.
struct DamagedCase
{
    const char* Name;
    std::string Text;
    std::function<bool(IStorageModule&)> ReadsFallback;
};

class DamagedValueTest : public StorageTest, public testing::WithParamInterface<DamagedCase>
{
};

TEST_P(DamagedValueTest, ReadsAsTheFallbackWithOneWarning)
{
    // Planted below the facade, since Set would write a well-formed text.
    _prefs->SetString("key", GetParam().Text);
    EXPECT_TRUE(GetParam().ReadsFallback(*_module));
    // Exactly one, so a single bad read must not be reported again by another layer.
    ASSERT_EQ(_logger->Lines.size(), 1u);
    EXPECT_EQ(_logger->Lines[0].first, LogLevel::Warning);
    EXPECT_THAT(_logger->Lines[0].second, testing::HasSubstr("'key'"));
    // At most a short prefix of the value is quoted.
    EXPECT_LT(_logger->Lines[0].second.size(), 300u) << _logger->Lines[0].second;
}

// The type to read is deduced from the fallback: 7 asks for an int, -1.0f for a float. Text
// therefore needs std::string("id"), as a bare literal would deduce a pointer.
template <typename T> std::function<bool(IStorageModule&)> FallsBack(T fallback)
{
    return [fallback](IStorageModule& m) { return m.Get<T>("key", fallback) == fallback; };
}

// The numbers sit just past their limits: 4294967296 is 2 to the power 32 and would wrap to 0 in
// 32 bits, and 3.5e38 is a little above the largest float, about 3.4e38. One wrong element
// discards the whole list. For NumberForBool the fallback equals what a lenient read of 1 would
// give, so there the warning is what proves the refusal.
INSTANTIATE_TEST_SUITE_P(
    Values, DamagedValueTest,
    testing::Values(DamagedCase{"NotJson", "{oops", FallsBack(7)},
                    DamagedCase{"TextForInt", "\"12\"", FallsBack(7)},
                    DamagedCase{"FractionForInt", "3.5", FallsBack(7)},
                    DamagedCase{"IntOutOfRange", "4294967296", FallsBack(7)},
                    DamagedCase{"NumberForBool", "1", FallsBack(true)},
                    DamagedCase{"TextForFloat", "\"fast\"", FallsBack(-1.0f)},
                    DamagedCase{"FloatOutOfRange", "1e39", FallsBack(-1.0f)},
                    DamagedCase{"NegativeFloatOutOfRange", "-3.5e38", FallsBack(-1.0f)},
                    DamagedCase{"NumberForText", "12", FallsBack(std::string("id"))},
                    DamagedCase{"WrongElementInList", "[1,\"a\"]", FallsBack(std::vector<int>{9})},
                    DamagedCase{"NotADate", "\"yesterday\"", FallsBack(UtcMoment)},
                    DamagedCase{"BadMonth", "\"2024-13-05T14:07:09Z\"", FallsBack(UtcMoment)},
                    DamagedCase{"EmptyText", "", FallsBack(7)},
                    DamagedCase{"LongText", "\"" + std::string(100000, 'x') + "\"", FallsBack(7)},
                    DamagedCase{"NestedTooDeep", std::string(70000, '[') + std::string(70000, ']'),
                                FallsBack(std::vector<int>{9})}),
    [](const testing::TestParamInfo<DamagedCase>& info) { return std::string(info.param.Name); });

TEST_F(StorageTest, ADamagedValueMakesTryGetFalseWithTheDefault)
{
    _prefs->SetString("key", "oops");
    int value = 5;
    // The same rule as for an absent key: false, and the variable reset from 5 to 0.
    EXPECT_FALSE(_module->TryGet("key", value));
    EXPECT_EQ(value, 0);
}

TEST_F(StorageTest, ATextThatIsNotUtf8IsRefusedWithAWarningAndLaterSavesGoOn)
{
    // The byte FF cannot occur in UTF-8. The literal is split because a hex escape takes as many
    // hex digits as follow, so "\xFF1" would be read as one character.
    _module->Set<std::string>("user_id", "u\xFF"
                                         "1");
    // The value is refused before it reaches the preferences, so there is nothing that a later
    // save could trip over.
    EXPECT_FALSE(_prefs->HasKey("user_id"));
    ASSERT_EQ(_logger->Lines.size(), 1u);
    EXPECT_EQ(_logger->Lines[0].first, LogLevel::Warning);
    EXPECT_THAT(_logger->Lines[0].second, testing::HasSubstr("\"user_id\""));
    _module->Set<std::string>("user_id", "u1");
    _module->Flush();
    _prefs->WaitForSaves();
    // A second PlayerPrefs over the same folder sees what is on disk, not what the first one holds
    // in memory. The text includes the JSON quotes.
    EXPECT_EQ(Engine::Storage::PlayerPrefs(_folder, _engineLog).GetString("user_id"), "\"u1\"");
}

TEST_F(StorageTest, RemoveTellsWhetherTheKeyExisted)
{
    EXPECT_FALSE(_module->Remove("user_id"));
    _module->Set<std::string>("user_id", "u1");
    // True because the Set above created the key, although nothing has been flushed to disk.
    EXPECT_TRUE(_module->Remove("user_id"));
    std::string value;
    EXPECT_FALSE(_module->TryGet("user_id", value));
}

TEST_F(StorageTest, OnlyFlushReachesTheDisk)
{
    _module->Set("finished_matches_amount", 3);
    // Read through a new instance, because the fixture's own one would answer from memory and
    // already know the 3.
    EXPECT_EQ(Engine::Storage::PlayerPrefs(_folder, _engineLog).GetString("finished_matches_amount", "none"),
              "none");
    _module->Flush();
    // The flush hands the save to the background writer.
    _prefs->WaitForSaves();
    EXPECT_EQ(Engine::Storage::PlayerPrefs(_folder, _engineLog).GetString("finished_matches_amount", "none"),
              "3");
}

TEST_F(StorageTest, TheDumpListsKeysWithParsedValuesAndNullForAbsentOnes)
{
    _module->Set("best_time", 2.5f);
    _module->Set<std::string>("user_id", "u1");
    _prefs->SetString("broken", "{x");
    // The keys come out in the order asked for, not sorted. "{x" is not valid JSON, so it appears
    // as a quoted text and does not spoil the rest of the dump.
    const auto dump = _storage->Dump({"best_time", "best_moves", "user_id", "broken"});
    EXPECT_EQ(dump.dump(), R"({"best_time":2.5,"best_moves":null,"user_id":"u1","broken":"{x"})");
}

// Counts the facade's traffic, to show what the model cache saves.
class CountingStorageModule final : public IStorageModule
{
  public:
    bool Remove(const std::string&) override { return false; }
    // The value writes itself as text, so this class needs no knowledge of its type.
    void SetValue(const std::string& key, const IStoredValue& value) override
    {
        ++Writes;
        Texts[key] = value.Write(_zone);
    }
    bool TryGetValue(const std::string& key, IStoredValue& value) override
    {
        // Counted before the lookup, so a read that finds nothing counts as well.
        ++Reads;
        LastReadKey = key;
        const auto found = Texts.find(key);
        if (found == Texts.end())
        {
            // Keeps the facade's rule that a miss resets the caller's value to the default.
            value.SetDefault();
            return false;
        }
        value.Read(found->second, _zone);
        return true;
    }
    void Flush() override {}

    int Reads = 0;
    int Writes = 0;
    std::string LastReadKey;
    std::map<std::string, std::string> Texts;

  private:
    Engine::Core::ManualWallClock _zone;
};

// A small model of this file's own. Its class name is part of the stored key, so renaming it
// changes the keys that the tests below look up.
class SettingsModel final : public StorageModelBase
{
  public:
    using StorageModelBase::StorageModelBase;
    bool IsMusicEnabled() { return GetProperty(true, "IsMusicEnabled"); }
    void SetIsMusicEnabled(bool value) { SetProperty(value, "IsMusicEnabled"); }
};

TEST(StorageModelBaseTest, PropertiesLiveUnderClassAndPropertyName)
{
    auto storage = std::make_shared<CountingStorageModule>();
    // The opposite of the property's default, so a false result can only have come from the store.
    storage->Texts["SettingsModel.IsMusicEnabled"] = "false";
    SettingsModel model(storage);
    EXPECT_FALSE(model.IsMusicEnabled());
    EXPECT_EQ(storage->LastReadKey, "SettingsModel.IsMusicEnabled");
    EXPECT_EQ(model.Name(), "SettingsModel");
}

TEST(StorageModelBaseTest, TheCacheSavesReadsAndWritesOfKnownValues)
{
    auto storage = std::make_shared<CountingStorageModule>();
    SettingsModel model(storage);
    // The key is absent, so the first read asks the store once and keeps the default; the second
    // is answered from the cache.
    EXPECT_TRUE(model.IsMusicEnabled());
    EXPECT_TRUE(model.IsMusicEnabled());
    EXPECT_EQ(storage->Reads, 1);
    // Equal to the cached value, so nothing is written, even though the store has no such key yet.
    model.SetIsMusicEnabled(true);
    EXPECT_EQ(storage->Writes, 0);
    model.SetIsMusicEnabled(false);
    EXPECT_EQ(storage->Writes, 1);
    EXPECT_EQ(storage->Texts["SettingsModel.IsMusicEnabled"], "false");
    // A write refreshes the cache too, so this needs no new read and the count stays at 1.
    EXPECT_FALSE(model.IsMusicEnabled());
    EXPECT_EQ(storage->Reads, 1);
}

TEST(StorageModelBaseTest, ASetBeforeAnyReadWritesAndIsThenReadFromTheCache)
{
    auto storage = std::make_shared<CountingStorageModule>();
    SettingsModel model(storage);
    model.SetIsMusicEnabled(false);
    // With nothing cached there is no value to compare with, so the set writes without asking the
    // store first.
    EXPECT_EQ(storage->Writes, 1);
    EXPECT_FALSE(model.IsMusicEnabled());
    EXPECT_EQ(storage->Reads, 0);
}

class StorageModuleInstallerTest : public testing::Test
{
  protected:
    void SetUp() override
    {
        // The logger's state is shared by the whole process, so it is cleared here against earlier
        // tests and again in TearDown for later ones.
        Vantrel::Core::Logger::ULogger::Reset();
        _folder = FreshFolder("installer");
        // What the installers build on is bound first: the log, the preferences and the clock.
        // Storage is installed last, after the core and the logger.
        _root.Bind<Engine::Diagnostics::EngineLog>().FromInstance(_engineLog);
        _root.Bind<Engine::Storage::PlayerPrefs>().FromInstance(
            std::make_shared<Engine::Storage::PlayerPrefs>(_folder, *_engineLog));
        _root.Bind<Engine::Core::IWallClock>().FromInstance(
            std::make_shared<Engine::Core::ManualWallClock>());
        Vantrel::Core::CoreInstaller::Install(_root);
        Vantrel::Core::Logger::ULoggerInstaller::Install(_root);
        StorageModuleInstaller::Install(_root);
    }
    void TearDown() override
    {
        std::filesystem::remove_all(_folder);
        Vantrel::Core::Logger::ULogger::Reset();
    }

    std::filesystem::path _folder;
    std::shared_ptr<Engine::Diagnostics::EngineLog> _engineLog =
        std::make_shared<Engine::Diagnostics::EngineLog>();
    // Destroyed when the fixture is, after TearDown has run.
    Di::DiContainer _root;
};

TEST_F(StorageModuleInstallerTest, ExposesTheFacadeAndHidesTheInternals)
{
    auto storage = _root.Resolve<IStorageModule>();
    // The facade works without Root.Initialize having been called.
    storage->Set("first_launch_tutorial", true);
    EXPECT_TRUE(storage->Get("first_launch_tutorial", false));
    // Null here means hidden, not missing: the facade above has just used both of them.
    EXPECT_EQ(_root.TryResolve<IStorage>(), nullptr);
    EXPECT_EQ(_root.TryResolve<StorageInteractor>(), nullptr);
    const auto models = _root.Resolve<Vantrel::Core::Model::IModelRegistry>()->GetModels();
    // The registry names the storage's type although the root does not give the object out.
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0].Type, Di::TypeId::Of<Storage>());
}
} // namespace
