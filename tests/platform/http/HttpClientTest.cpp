/*
 * Runs the installed HttpClient against a LoopbackServer and checks how each outcome is classified
 * and when it is delivered. HttpFixture sets up the routes and a short timeout; a test starts
 * requests, keeps their handles and calls StepUntilDone, because answers are handed over only
 * while frames run. Wall-clock limits check that neither starting a request, nor a frame, nor
 * closing the app waits for the network.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Harness.h"
#include "platform/data/AtomicFile.h"
#include "platform/device/SimDevice.h"
#include "platform/http/Http.h"
#include "platform/http/HttpClient.h"
#include "platform/http/LoopbackServer.h"

using namespace platform;
using namespace platform::http;
using Wall = std::chrono::steady_clock;

namespace {

// A 3x2 PNG whose top-left pixel is opaque red.
std::string SmallPng() {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 255, 255));
  SDL_Rect corner{0, 0, 1, 1};
  SDL_FillRect(s, &corner, SDL_MapRGBA(s->format, 255, 0, 0, 255));
  // SDL writes straight into this string's storage, so it keeps its full size until the PNG is
  // saved. The position of `rw` then tells how many of the 4096 bytes were used.
  std::string out(4096, '\0');
  SDL_RWops* rw = SDL_RWFromMem(out.data(), static_cast<int>(out.size()));
  // The 0 leaves `rw` open, since its position is still needed below.
  IMG_SavePNG_RW(s, rw, 0);
  out.resize(static_cast<size_t>(SDL_RWtell(rw)));
  SDL_RWclose(rw);
  SDL_FreeSurface(s);
  return out;
}

// Members are built in this order and destroyed in reverse, so the harness and its apps go before
// the server they talk to.
struct HttpFixture : ::testing::Test {
  LoopbackServer server;
  Harness h;
  App& app = h.AddApp();
  Options quick;
  HttpFixture() {
    HttpClient::Install(app);
    quick.timeout = std::chrono::milliseconds(200);
    server.Route("/hello", LoopbackServer::Reply{200, "hi there"});
    server.Route("/err", LoopbackServer::Reply{500, "boom"});
    server.Route("/pic", LoopbackServer::Reply{200, SmallPng(), "image/png"});
    server.Stall("/stall");
    // EXPECT rather than ASSERT: a fatal assertion returns from the function, which a constructor
    // does not allow.
    EXPECT_TRUE(server.Start());
  }
  // Steps frames (with a little real time between them) until every request is done; gives the
  // longest frame.
  Wall::duration StepUntilDone(const std::vector<RequestHandle>& requests) {
    Wall::duration longest{};
    // Ends the loop when a request never finishes, so the caller's checks fail instead of the test
    // hanging.
    const auto giveUp = Wall::now() + std::chrono::seconds(5);
    auto allDone = [&] {
      for (const auto& r : requests)
        if (!r->done()) return false;
      return true;
    };
    while (!allDone() && Wall::now() < giveUp) {
      const auto start = Wall::now();
      h.Step();
      // Times the step alone; the sleep below is not part of the frame.
      longest = std::max(longest, Wall::now() - start);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return longest;
  }
};

}  // namespace

TEST_F(HttpFixture, AnswersAreToldApartAndArriveInLaterFramesWithoutBlocking) {
  struct Case {
    std::string url;
    bool picture;
    ResultKind kind;
    int status;
    std::string body;
  };
  // The same /hello body is Ok as text but BadContent as a picture, with status 200 and its body
  // kept. The picture checks at the end use index 5, so /pic must stay the sixth row.
  const std::vector<Case> cases = {
      {server.Url("/hello"), false, ResultKind::Ok, 200, "hi there"},
      {server.Url("/err"), false, ResultKind::HttpError, 500, "boom"},
      {server.Url("/missing"), false, ResultKind::HttpError, 404, ""},
      {LoopbackServer::ClosedPortUrl("/x"), false, ResultKind::ConnectionError, 0, ""},
      {server.Url("/stall"), false, ResultKind::Timeout, 0, ""},
      {server.Url("/pic"), true, ResultKind::Ok, 200, SmallPng()},
      {server.Url("/hello"), true, ResultKind::BadContent, 200, "hi there"},
      {"gopher://127.0.0.1/", false, ResultKind::ConnectionError, 0, ""},
  };
  std::vector<RequestHandle> requests;
  std::vector<int> calls(cases.size(), 0);
  const auto start = Wall::now();
  for (size_t i = 0; i < cases.size(); ++i) {
    // `i` is copied, so each callback counts in its own slot. `calls` has its full size already
    // and never moves.
    auto done = [&calls, i](const Response&) { ++calls[i]; };
    requests.push_back(cases[i].picture ? Http::Of(app).GetPicture(cases[i].url, done, quick)
                                        : Http::Of(app).Get(cases[i].url, done, quick));
  }
  EXPECT_LT(Wall::now() - start, std::chrono::milliseconds(50)) << "starting requests must not wait";
  // Gives the quick answers time to arrive, so that a request still not done shows delivery
  // waiting for a frame, not a slow server.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  for (const auto& r : requests) EXPECT_FALSE(r->done()) << "delivered before any frame ran";

  const auto longest = StepUntilDone(requests);
  EXPECT_LT(longest, std::chrono::milliseconds(50)) << "a frame waited for the network";
  for (size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].url);
    const Response& r = requests[i]->response();
    EXPECT_EQ(r.kind, cases[i].kind) << r.error;
    EXPECT_EQ(r.status, cases[i].status);
    if (cases[i].kind != ResultKind::ConnectionError && cases[i].kind != ResultKind::Timeout) {
      EXPECT_EQ(r.body, cases[i].body);
    }
    EXPECT_EQ(calls[i], 1);
  }
  // `start` was taken before the first request, so the total must cover the 200 ms timeout of
  // /stall.
  EXPECT_GE(Wall::now() - start, std::chrono::milliseconds(200)) << "the stalled request ended early";
  const Response& pic = requests[5]->response();
  ASSERT_TRUE(pic.picture);
  EXPECT_EQ(pic.picture->width, 3);
  EXPECT_EQ(pic.picture->height, 2);
  // Eight bytes are the first two pixels of the top row: the red corner, then the blue fill.
  EXPECT_EQ(std::vector<uint8_t>(pic.picture->rgba.begin(), pic.picture->rgba.begin() + 8),
            (std::vector<uint8_t>{255, 0, 0, 255, 0, 0, 255, 255}));
}

// A program that installed no client hears so at its first request instead of losing it.
TEST(Http, AnAppWithoutAnInstalledClientRefusesItsFirstRequestAloud) {
  Harness h;
  App& app = h.AddApp();
  EXPECT_EQ(Http::Find(app), nullptr);
  EXPECT_THROW(Http::Of(app).Get("http://127.0.0.1/"), std::logic_error);
  HttpClient& client = HttpClient::Install(app);
  EXPECT_EQ(&Http::Of(app), &client);
}

TEST_F(HttpFixture, NoNetworkGivesAConnectionErrorWithoutTraffic) {
  device::SimDevice::Of(app).SetReachability(device::Reachability::NotReachable);
  // An empty callback will do, as the handle carries the response.
  RequestHandle r = Http::Of(app).Get(server.Url("/hello"), {}, quick);
  StepUntilDone({r});
  EXPECT_EQ(r->response().kind, ResultKind::ConnectionError);
  // The error kind alone would not show that nothing was sent; the server's count does.
  EXPECT_EQ(server.hits("/hello"), 0);

  const auto file = app.config().dataDir / "cache" / "me.png";  // local files need no network
  ASSERT_TRUE(data::AtomicFile::Write(file, SmallPng()).ok());
  RequestHandle local = Http::Of(app).GetPicture("file://" + file.string());
  StepUntilDone({local});
  EXPECT_TRUE(local->response().ok()) << local->response().error;
  EXPECT_TRUE(local->response().picture);
}

TEST_F(HttpFixture, PicturesTooLargeForTheirLimitAreRefusedAndCancelledRequestsStaySilent) {
  Options tiny = quick;
  // The picture has 3 x 2 = 6 pixels, one more than allowed.
  tiny.maxPixels = 5;
  RequestHandle big = Http::Of(app).GetPicture(server.Url("/pic"), {}, tiny);
  Options small = quick;
  // "hi there" is 8 bytes, past the limit of 3.
  small.maxBytes = 3;
  RequestHandle longBody = Http::Of(app).Get(server.Url("/hello"), {}, small);
  int calls = 0;
  RequestHandle cancelled = Http::Of(app).Get(
      server.Url("/hello"), [&](const Response&) { ++calls; }, quick);
  cancelled->Cancel();
  StepUntilDone({big, longBody});
  // The cancelled request is not among those waited for, so extra frames give a wrong callback the
  // chance to run.
  h.Step(5);
  EXPECT_EQ(big->response().kind, ResultKind::BadContent);
  EXPECT_FALSE(big->response().picture);
  EXPECT_EQ(longBody->response().kind, ResultKind::BadContent);
  EXPECT_EQ(calls, 0);
}

TEST_F(HttpFixture, ClosingTheAppDoesNotWaitForAStalledRequest) {
  Options slow;
  // Far longer than the one second allowed for closing, so a close that waited for this request
  // would fail.
  slow.timeout = std::chrono::seconds(10);
  int calls = 0;
  RequestHandle r = Http::Of(app).Get(
      server.Url("/stall"), [&](const Response&) { ++calls; }, slow);
  // Closing must meet a request already under way, so wait until the server has seen it.
  const auto giveUp = Wall::now() + std::chrono::seconds(2);
  while (server.hits("/stall") == 0 && Wall::now() < giveUp) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  ASSERT_EQ(server.hits("/stall"), 1);
  const auto start = Wall::now();
  h.RemoveApp(app);
  EXPECT_LT(Wall::now() - start, std::chrono::milliseconds(1000));
  EXPECT_EQ(calls, 0);
  // The handle outlives the app and stays not done: closing does not count as an answer.
  EXPECT_FALSE(r->done());
}
