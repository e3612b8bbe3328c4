// Building and encoding a batch of usage events, beside msgpack-cxx packing the same records by hand, with
// the heap allocations per event; and the cost of a frame while a batch is in flight to a server that never
// answers, beside an idle frame.

#include "../support/AllocationCounter.h"
#include "Core/ApplicationInstaller.h"
#include "Modules/Reporting/Model/Event/Base/MatchBIEvent.h"
#include "Modules/Reporting/Model/Mp/GeneratedResolver.h"
#include "ThirdParty/WebTools/HttpProxyMessagePack.h"
#include "ThirdParty/WebTools/Lz4Envelope.h"
#include "Tools/WebTools/CurlHttpClient.h"
#include "engine/Core/Clock.h"
#include "engine/Core/Loop.h"
#include "engine/Scene/Scene.h"
#include "tests/Modules/Reporting/support/FakeMatchModule.h"
#include "tests/support/MemoryStorageModule.h"
#include "tests/support/UsageEventBindings.h"

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
using namespace Vantrel;
using Modules::Reporting::Model::Guid;
using Modules::Reporting::Model::Event::Base::BIEvent;
using Modules::Reporting::Model::Event::Base::MatchBIEvent;
using Modules::Reporting::Model::Mp::MpExternalEventRequestData;
using Records = std::vector<MpExternalEventRequestData>;

// ReportPerEvent divides by this as well, so it has to stay the number of records BuildBatch
// really makes.
constexpr int BatchSize = 100;

// A root container that builds usage events, published while it lives.
class EventRoot
{
  public:
    EventRoot()
    {
        // Publishing comes first and the bindings follow. Both members are already constructed
        // here, so _match can be filled before it is bound.
        Core::ApplicationInstaller::PublishRootContainer(_root);
        _root.Bind<Modules::Storage::IStorageModule>().FromInstance(
            std::make_shared<TestSupport::MemoryStorageModule>());
        _match->Match.InfoValues.MatchIdValue = Guid::NewGuid().ToString();
        _match->Match.InfoValues.LayoutIdValue = "regular_412";
        _match->Match.InfoValues.RawLayoutIdValue = "regular_412_seed_9931";
        _root.Bind<Modules::Match::Module::IMatchModule>().FromInstance(_match);
        TestSupport::BindUsageEvents(_root);
    }
    // The destructor body runs before the members are destroyed, so the reset happens while _root
    // still exists.
    ~EventRoot() { Core::ApplicationInstaller::ResetRootContainer(); }

  private:
    Di::DiContainer _root;
    std::shared_ptr<Tests::Reporting::FakeMatchModule> _match =
        std::make_shared<Tests::Reporting::FakeMatchModule>();
};

// Builds BatchSize equal events for one session and user. Callers keep an EventRoot alive around
// it, because the events are built through the published container.
Records BuildBatch(const Guid& session, const std::string& user)
{
    Records records;
    // One allocation for the whole vector; regrowing it would add allocations to the per-event
    // figure of the benchmark that builds inside its loop.
    records.reserve(BatchSize);
    for (int i = 0; i < BatchSize; ++i)
    {
        BIEvent event = BIEvent::Create<MatchBIEvent>().Provide("undo_click");
        // A braced list is evaluated left to right, so the name is read before TakeEntries takes
        // the entries out of the event.
        records.push_back(
            MpExternalEventRequestData{"tavik", session, user, event.EventName(), event.TakeEntries()});
    }
    return records;
}

std::vector<std::uint8_t> Encode(const Records& records)
{
    msgpack::sbuffer buffer;
    ThirdParty::WebTools::Packer packer(buffer);
    ThirdParty::WebTools::MessagePackFormat<Records>::Write(packer, records);
    const auto* data = reinterpret_cast<const std::uint8_t*>(buffer.data());
    // The bytes are copied because buffer dies with this call. That copy is part of what both
    // benchmarks calling Encode measure; the hand-written one reads its buffer in place.
    return std::vector<std::uint8_t>(data, data + buffer.size());
}

// Call it after the loop, when the iteration count is final. With 50 iterations and 10000
// allocations there are 5000 events, so allocs/event is 2. The bytes are those of one batch, not a
// sum.
void ReportPerEvent(benchmark::State& state, long long allocations, std::size_t bytes)
{
    const double events = static_cast<double>(state.iterations()) * BatchSize;
    state.counters["allocs/event"] = static_cast<double>(allocations) / events;
    state.counters["bytes/batch"] = static_cast<double>(bytes);
    state.SetItemsProcessed(static_cast<std::int64_t>(events));
}

// What a batch costs the game: 100 events built by their cached provider, turned into records, encoded and
// wrapped in the LZ4 envelope.
void BM_BuildAndEncodeBatch(benchmark::State& state)
{
    EventRoot root;
    const Guid session = Guid::NewGuid();
    const std::string user = Guid::NewGuid().ToString();
    std::size_t bytes = 0;
    // The counter is global and never reset, so it is read after the setup and subtracted later;
    // the container and the two ids stay out of the result.
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        const std::vector<std::uint8_t> body =
            ThirdParty::WebTools::Lz4Envelope::Wrap(Encode(BuildBatch(session, user)));
        // This is the size after the envelope, while the two encoding benchmarks report the size
        // of the bare MessagePack bytes.
        bytes = body.size();
        benchmark::DoNotOptimize(body.data());
    }
    ReportPerEvent(state, AllocationCounter::Count() - before, bytes);
}
BENCHMARK(BM_BuildAndEncodeBatch);

// The game's encoder alone on records already built.
void BM_EncodeBatchWithTheFormatter(benchmark::State& state)
{
    EventRoot root;
    // Needs root from the line above, and runs before the count is read, so building the records
    // is not charged to the encoder.
    const Records records = BuildBatch(Guid::NewGuid(), Guid::NewGuid().ToString());
    std::size_t bytes = 0;
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        const std::vector<std::uint8_t> encoding = Encode(records);
        bytes = encoding.size();
        benchmark::DoNotOptimize(encoding.data());
    }
    ReportPerEvent(state, AllocationCounter::Count() - before, bytes);
}
BENCHMARK(BM_EncodeBatchWithTheFormatter);

// msgpack-cxx packing the same records by hand, as the reference.
void BM_EncodeBatchByHand(benchmark::State& state)
{
    EventRoot root;
    const Records records = BuildBatch(Guid::NewGuid(), Guid::NewGuid().ToString());
    std::size_t bytes = 0;
    const long long before = AllocationCounter::Count();
    for (auto _ : state)
    {
        // A new buffer for each iteration, as in Encode. sbuffer gets its memory from malloc and
        // realloc rather than operator new, so its growth does not show in allocs/event.
        msgpack::sbuffer buffer;
        msgpack::packer<msgpack::sbuffer> packer(buffer);
        packer.pack_array(static_cast<std::uint32_t>(records.size()));
        for (const MpExternalEventRequestData& record : records)
        {
            // The five elements follow the order in which BuildBatch fills a record: app, session,
            // user, event name, data.
            packer.pack_array(5);
            packer.pack(record.AppId);
            // The session and the user are dereferenced without a test, which holds because
            // BuildBatch sets both in every record.
            packer.pack(record.SessionId->ToString());
            packer.pack(*record.UserId);
            packer.pack(record.EventName);
            // The header announces the number of pairs before they are written, so the loop must
            // write exactly that many.
            packer.pack_map(static_cast<std::uint32_t>(record.Data.size()));
            for (const auto& [key, value] : record.Data)
            {
                packer.pack(key);
                if (value)
                {
                    packer.pack(*value);
                }
                else
                {
                    // An entry without a value still needs its second half; skipping it would
                    // shift the following keys into value positions.
                    packer.pack_nil();
                }
            }
        }
        bytes = buffer.size();
        benchmark::DoNotOptimize(buffer.data());
    }
    ReportPerEvent(state, AllocationCounter::Count() - before, bytes);
}
BENCHMARK(BM_EncodeBatchByHand);

// A loopback port that takes connections and never answers.
class HangingServer
{
  public:
    HangingServer() : _socket(::socket(AF_INET, SOCK_STREAM, 0))
    {
        // The port stays 0 from the zero initialisation, so bind picks a free one and getsockname
        // reads it back. Nothing calls accept: the kernel completes connections into the listen
        // queue, so a client can connect and send, then waits.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(_socket, 16);
        // In and out argument: it goes in as the room in address and comes back as the size
        // written.
        socklen_t length = sizeof address;
        ::getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
    }
    ~HangingServer() { ::close(_socket); }
    std::string Url() const
    {
        return "http://127.0.0.1:" + std::to_string(_port) + "/api/reporting/reportExternalMany";
    }

  private:
    int _socket;
    int _port = 0;
};

// Both frame benchmarks share this setup, so they differ only in the posted batch.
void RunFrames(benchmark::State& state, bool batchInFlight)
{
    Engine::Scene::Scene scene;
    Engine::Core::ManualClock clock;
    Engine::Core::Loop loop(scene, &clock);
    auto client = std::make_shared<Tools::WebTools::CurlHttpClient>();
    auto application =
        std::make_shared<Engine::Platform::Application>(Engine::Platform::Application::Settings{});
    ThirdParty::WebTools::HttpProxyMessagePack proxy(client, application);
    HangingServer server;
    EventRoot root;
    if (batchInFlight)
    {
        // The result is dropped and nothing waits for it, so the request is left pending while the
        // frames run.
        proxy.PostAsync(server.Url(), BuildBatch(Guid::NewGuid(), "user"), std::nullopt).Forget();
    }
    for (auto _ : state)
    {
        loop.Step(0.0);
    }
    // Read before the teardown, so it tells whether the request was still pending when the last
    // frame ended.
    state.counters["in flight"] = static_cast<double>(client->PendingCount());
    // The proxy and then the client are shut down explicitly while the server's socket is still
    // open; the locals are destroyed only afterwards.
    proxy.LateDispose();
    client->Shutdown();
}

void BM_FrameIdle(benchmark::State& state)
{
    RunFrames(state, false);
}
BENCHMARK(BM_FrameIdle);

void BM_FrameWithABatchInFlightToAHangingServer(benchmark::State& state)
{
    RunFrames(state, true);
}
BENCHMARK(BM_FrameWithABatchInFlightToAHangingServer);
} // namespace
