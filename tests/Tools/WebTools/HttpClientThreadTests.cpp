/*
 * Runs many transfers of one client at once, aborts half of them and checks which callbacks ran,
 * then shuts the client down during a transfer that hangs.
 */
#include "Tools/WebTools/HttpTestSupport.h"

#include <gtest/gtest.h>

namespace Vantrel::Tests::WebTools
{
namespace
{
class HttpClientThreadTest : public HttpFixture
{
};

TEST_F(HttpClientThreadTest, ManyTransfersAtOnceEndOnTheMainThreadAndAbortedOnesNeverCallBack)
{
    constexpr int Requests = 24;
    std::vector<HttpRequestHandle> handles;
    std::vector<int> ended(Requests, 0);
    for (int i = 0; i < Requests; ++i)
    {
        HttpRequest request;
        request.Url = Url("e");
        request.Method = HttpMethod::Post;
        request.Body = std::vector<std::uint8_t>(100, static_cast<std::uint8_t>(i));
        // A slot stays 0 if its callback never runs, becomes 1 for a finished transfer and -1 for
        // another end.
        handles.push_back(Client->Send(std::move(request), [&ended, i](HttpResult result)
                                       { ended[i] = result.State == HttpRequestState::Finished ? 1 : -1; }));
    }
    // No frame has run since the sends, so these aborts come before an answer could be handed
    // over.
    for (int i = 0; i < Requests; i += 2)
    {
        handles[i].Reset();
    }
    while (Client->PendingCount() > 0)
    {
        Deliver();
    }
    for (int i = 0; i < Requests; ++i)
    {
        EXPECT_EQ(ended[i], i % 2 == 0 ? 0 : 1) << "request " << i;
    }

    // A transfer that hangs is aborted, and its worker joined, at shutdown.
    Server.SetMode("hang");
    bool called = false;
    auto hanging = Client->Send(HttpRequest{Url("e")}, [&called](HttpResult) { called = true; });
    Client->Shutdown();
    // A hundred seconds exceed the ninety-second request timeout, so a leftover timeout would show
    // as a call.
    Loop.Step(100.0);
    EXPECT_FALSE(called);
    EXPECT_EQ(Client->PendingCount(), 0u);
}
} // namespace
} // namespace Vantrel::Tests::WebTools
