/*
 * Drives a Client against a TestPeer and checks both what its callbacks deliver and which messages
 * the peer got, in what order. A test steers the peer with Command, then turns frames with
 * FramesUntil until a condition over captured locals, the client's state or peer.Received() holds.
 * Waits that later steps build on are ASSERTs, so a timeout ends the test instead of letting it
 * compare half-arrived data. Received() keeps growing through a test, so the reconnect tests look
 * only at the part from "sign/restore" on.
 */
#include <chrono>
#include <optional>
#include <thread>

#include <gtest/gtest.h>

#include "TestPeer.h"
#include "TestStore.h"
#include "vosk/AES.h"
#include "vosk/Client.h"
#include "vosk/Qline.h"

namespace vosk {

namespace {

using namespace std::chrono_literals;
using test::FramesUntil;

// gtest builds a new fixture for each test, so each starts with its own peer and its own record of
// messages. Clients are locals of the test bodies and are gone before TearDown runs, while the
// peer outlives them.
class ClientPeer : public ::testing::Test {
 protected:
  void TearDown() override { Qline::DestroyInstance(); }

  // The routes (and values) the peer received, from the first message on `from`.
  static Json Since(const Json& received, const std::string& route) {
    // For [["sign/handid",""],["sign/restore","p1"],["core/join","red"]] and "sign/restore" the
    // result is the last two messages. A route that never came gives an empty array, so a wait on
    // the size simply goes on.
    Json out = Json::array();
    bool seen = false;
    for (const Json& message : received) {
      // Once set, the flag stays set: the messages after the first match are kept whatever their
      // route.
      seen = seen || message[0] == route;
      if (seen) out.push_back(message);
    }
    return out;
  }

  test::TestPeer peer;
};

TEST_F(ClientPeer, SignsInQueuesBeforeTheOpenAndPings) {
  Client client(peer.Address(), test::TestPeer::kKey);
  bool signedIn = false;
  client.SignHandId([&] { signedIn = true; }, "");
  EXPECT_FALSE(client.Send(Json::array({"core/join", "lobby"})));  // the link is not open yet: queued
  ASSERT_TRUE(FramesUntil(client, [&] { return signedIn; }));
  EXPECT_EQ(client.id(), "p1");

  // Both callbacks must get ["a"], although the second ping was given "b": while one ping is
  // waiting, another joins it and its own value is not sent. That is why the peer's list below
  // holds a single core/ping, after the sign-in and the join in the order they were called.
  std::vector<Json> pongs;
  client.Ping("a", [&](const Json& values) { pongs.push_back(values); });
  client.Ping("b", [&](const Json& values) { pongs.push_back(values); });  // shares the first request's reply
  ASSERT_TRUE(FramesUntil(client, [&] { return pongs.size() == 2; }));
  EXPECT_EQ(pongs[0], Json::array({"a"}));
  EXPECT_EQ(pongs[1], Json::array({"a"}));
  EXPECT_EQ(peer.Received(), ParseJson(R"([["sign/handid",""],["core/join","lobby"],["core/ping","a"]])"));
}

// Each bad message fails at a different stage or in a different way, and none may cost the link:
// the ping at the end still has to be answered over it.
TEST_F(ClientPeer, BadInputGivesOneLineEachAndTheNextPingIsAnswered) {
  Client client(peer.Address(), test::TestPeer::kKey);
  ASSERT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
  test::LogCapture capture;
  peer.Command({{"do", "raw"}, {"text", "not base64 at all!"}});
  // Well-formed Base64 and whole blocks, but encrypted under another key, so it gets as far as the
  // decryption.
  peer.Command({{"do", "raw"}, {"text", AES::Encrypt(R"(["core/ping","x"])", "fedcba9876543210")}});
  // The right key and valid JSON, but an object where a message has to be an array.
  peer.Command({{"do", "raw"}, {"text", AES::Encrypt(R"({"core/ping":1})", test::TestPeer::kKey)}});
  peer.Command({{"do", "push"}, {"message", Json::array({"no/such/route"})}});
  // 10485760 characters are a multiple of four and decode to 7864320 bytes, which is 491520 whole
  // blocks of 16. The text therefore passes the Base64 and length checks, and the line expected
  // for it is the decryption's.
  peer.Command({{"do", "raw"}, {"text", std::string(10 * 1024 * 1024, 'x')}});  // Base64, but not ours
  bool answered = false;
  client.Ping(7, [&](const Json& values) { answered = values == Json::array({7}); });
  ASSERT_TRUE(FramesUntil(client, [&] { return answered; }));
  std::vector<std::string> faults;
  // Other lines may be logged meanwhile, so only the two kinds of fault are kept; their order is
  // compared as well.
  for (const std::string& line : capture.Lines())
    if (line.find("dropped") != std::string::npos || line.find("action not found") != std::string::npos)
      faults.push_back(line);
  EXPECT_EQ(faults,
            (std::vector<std::string>{"error [MSG] a message was dropped / no Base64",
                                      "error [MSG] a message was dropped / does not decrypt with the message key",
                                      "error [MSG] a message was dropped / no array",
                                      "warning [MSG] action not found / no/such/route",
                                      "error [MSG] a message was dropped / does not decrypt with the message key"}));
}

TEST_F(ClientPeer, ALostLinkRestoresTheIdAndRoomsBeforeWhatWasSentMeanwhile) {
  Client client(peer.Address(), test::TestPeer::kKey);
  bool signedIn = false;
  client.SignHandId([&] { signedIn = true; }, "");
  ASSERT_TRUE(FramesUntil(client, [&] { return signedIn; }));
  client.Join("red");
  client.Join("blue");
  peer.Command({{"do", "silent"}, {"route", "core/ping"}});
  bool ponged = false;
  client.Ping("lost", [&](const Json&) { ponged = true; });
  // Four messages are the sign-in, two joins and the ping. Waiting for them makes sure that the
  // ping has reached the peer and is lost with the link, not still queued on the client's side.
  ASSERT_TRUE(FramesUntil(client, [&] { return peer.Received().size() == 4; }));

  peer.Command({{"do", "drop"}, {"bye", false}});
  ASSERT_TRUE(FramesUntil(client, [&] { return !client.IsConnected(); }));
  // Sent while the link is down, this has to wait until the id and the rooms are restored, or the
  // peer would handle it for a player it does not know yet.
  client.Send(Json::array({"redis/key/meanwhile", Json::object({{"SET", Json::array({"x"})}})}));
  ASSERT_TRUE(FramesUntil(
      client, [&] { return client.IsConnected(); }, 10s));
  // The four are the restore, one join for each of the two rooms, and the message sent meanwhile.
  ASSERT_TRUE(FramesUntil(client, [&] { return Since(peer.Received(), "sign/restore").size() == 4; }));
  const Json after = Since(peer.Received(), "sign/restore");
  EXPECT_EQ(after[0], Json::array({"sign/restore", "p1"}));
  // The rooms may be joined again in either order, hence the sets; the places of the restore
  // before them and the key request after them are fixed.
  EXPECT_EQ((std::set<std::string>{after[1][1], after[2][1]}), (std::set<std::string>{"red", "blue"}));
  EXPECT_EQ(after[3][0], "redis/key/meanwhile");
  // The condition never holds, so frames turn for the full 300 ms, which gives a wrong call of the
  // old ping's callback time to show.
  FramesUntil(
      client, [] { return false; }, 300ms);
  EXPECT_FALSE(ponged);
}

TEST_F(ClientPeer, ASignInCutOffBeforeItsReplyStillCompletes) {
  Client client(peer.Address(), test::TestPeer::kKey);
  ASSERT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
  peer.Command({{"do", "silent"}, {"route", "sign/handid"}});
  bool signedIn = false;
  client.SignHandId([&] { signedIn = true; }, "");
  // The drop must come after the request has arrived, otherwise this would test a queued sign-in,
  // as the next test does.
  ASSERT_TRUE(FramesUntil(client, [&] { return peer.Received().size() == 1; }));
  peer.Command({{"do", "drop"}, {"bye", true}});
  ASSERT_TRUE(FramesUntil(client, [&] { return !client.IsConnected(); }));
  // Answers are turned on again while the client is down, so the sign-in it repeats after
  // reconnecting gets a reply. The test asks only once; the callback has to survive the lost link.
  peer.Command({{"do", "answer"}, {"route", "sign/handid"}});
  ASSERT_TRUE(FramesUntil(
      client, [&] { return signedIn; }, 10s));
  EXPECT_EQ(client.id(), "p1");
}

// At launch the sign-in is asked before the link is open: it waits in the queue and leaves with the drain.
TEST_F(ClientPeer, AQueuedSignInCutOffBeforeItsReplyStillCompletes) {
  // Silenced before the client exists, so that even its first sign-in stays without a reply.
  peer.Command({{"do", "silent"}, {"route", "sign/handid"}});
  Client client(peer.Address(), test::TestPeer::kKey);
  bool signedIn = false;
  client.SignHandId([&] { signedIn = true; }, "");
  // Shows that the request really was made before the link opened and so went through the queue.
  ASSERT_FALSE(client.IsConnected());
  ASSERT_TRUE(FramesUntil(client, [&] { return peer.Received().size() == 1; }));
  peer.Command({{"do", "drop"}, {"bye", false}});
  ASSERT_TRUE(FramesUntil(client, [&] { return !client.IsConnected(); }));
  peer.Command({{"do", "answer"}, {"route", "sign/handid"}});
  ASSERT_TRUE(FramesUntil(
      client, [&] { return signedIn; }, 10s));
  EXPECT_EQ(client.id(), "p1");
  // No reply had given the client an id, so it restores with an empty one and then asks for the
  // sign-in again, exactly once.
  EXPECT_EQ(Since(peer.Received(), "sign/restore"), ParseJson(R"([["sign/restore",""],["sign/handid",""]])"));
}

// The first push uses the handler up, so the second, though it matches the pattern too, must end
// as "action not found". The handler is given the whole path, with the "#7".
TEST_F(ClientPeer, AOnceHandlerUnderAPatternFiresOnce) {
  Client client(peer.Address(), test::TestPeer::kKey);
  ASSERT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
  std::vector<std::string> paths;
  client.Once("news/*", [&](const std::string& path, const Json&) { paths.push_back(path); });
  test::LogCapture capture;
  peer.Command({{"do", "push"}, {"message", Json::array({"news/one#7", 1})}});
  peer.Command({{"do", "push"}, {"message", Json::array({"news/two", 2})}});
  bool answered = false;
  // The ping serves as a fence: it is asked after both pushes, so its answer tells that they have
  // been handled.
  client.Ping(0, [&](const Json&) { answered = true; });
  ASSERT_TRUE(FramesUntil(client, [&] { return answered; }));
  EXPECT_EQ(paths, std::vector<std::string>{"news/one#7"});
  const auto lines = capture.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "warning [MSG] action not found / news/two"), lines.end());
}

TEST_F(ClientPeer, HandlersMayTakeTheValuesAlone) {
  Client client(peer.Address(), test::TestPeer::kKey);
  ASSERT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
  // A handler with a single parameter gets the message without its route: ["news/a#1",1] arrives
  // as [1].
  std::vector<Json> news, notes, room;
  std::optional<Json> utc;
  client.On("news/*", [&](const Json& values) { news.push_back(values); });
  client.Once("note", [&](const Json& values) { notes.push_back(values); });
  client.RoomMessage("lobby", [&](const Json& values) { room.push_back(values); });
  client.OnceSend("core/utc", [&](const Json& values) { utc = values; });
  test::LogCapture capture;
  for (const char* message :
       {R"(["news/a#1",1])", R"(["news/b",2])", R"(["note","x"])", R"(["note","y"])", R"(["core/room/lobby","hi"])"})
    peer.Command({{"do", "push"}, {"message", ParseJson(message)}});
  bool answered = false;
  client.Ping(0, [&](const Json&) { answered = true; });
  // The clock's reply is a request of its own and may come apart from the ping's, so both are
  // awaited before utc is dereferenced.
  ASSERT_TRUE(FramesUntil(client, [&] { return answered && utc; }));
  EXPECT_EQ(news, (std::vector<Json>{Json::array({1}), Json::array({2})}));
  EXPECT_EQ(notes, std::vector<Json>{Json::array({"x"})});  // once: the second note finds no handler
  EXPECT_EQ(room, std::vector<Json>{Json::array({"hi"})});
  ASSERT_TRUE((*utc)[0].is_string());
  // The test never calls Join: registering a room handler with RoomMessage sends the join itself.
  EXPECT_EQ(peer.Received()[0], Json::array({"core/join", "lobby"}));
  EXPECT_EQ(peer.Received()[1], Json::array({"core/utc"}));  // the request is its route alone
}

TEST_F(ClientPeer, ACloseWhileReconnectingIsNotUndone) {
  Client client(peer.Address(), test::TestPeer::kKey);
  ASSERT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
  peer.Command({{"do", "drop"}, {"bye", false}});
  ASSERT_TRUE(FramesUntil(client, [&] { return !client.IsConnected(); }));
  client.Close();
  // Passing takes the whole 2.5 s, in which a reconnect already under way could still open the
  // link. The Connect below then shows that Close only stops the client until it is asked again.
  EXPECT_FALSE(FramesUntil(
      client, [&] { return client.IsConnected(); }, 2500ms));
  client.Connect();
  EXPECT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
}

TEST_F(ClientPeer, RoomAndKeyRequestsGetTheirReplies) {
  Client client(peer.Address(), test::TestPeer::kKey);
  client.Join("lobby");
  std::vector<std::pair<std::string, Json>> replies;
  const auto ask = [&](const Json& request) {
    // The route is copied into the callback, because request refers to a temporary that is gone by
    // the time the reply comes. The other captures are references to locals of the test.
    client.OnceSend(request, [&, route = request[0]](const Json& values) { replies.emplace_back(route, values); });
  };
  ask(Json::array({"core/size/lobby", "lobby"}));
  ask(ParseJson(R"(["redis/key/score/1", {"ZADD": [120, "p1"]}, {"ZSCORE": ["p1"]}, {"ZSCORE": ["p9"]}])"));
  ask(ParseJson(R"(["redis/key/record/2", {"SET": [{"a": 1}]}, {"GET": []}, {"GET": []}])"));
  ask(Json::array({"core/utc"}));
  ASSERT_TRUE(FramesUntil(client, [&] { return replies.size() == 4; }));
  EXPECT_EQ(replies[0].second, Json::array({1}));
  // One result for each command: ZADD added 1 member, the score of p1 is 120, and p9, which was
  // never added, gives null.
  EXPECT_EQ(replies[1].second, ParseJson(R"([1, 120, null])"));                    // a score comes back as a number
  EXPECT_EQ(replies[2].second, ParseJson(R"(["OK", "{\"a\":1}", "{\"a\":1}"])"));  // a stored record stays a text
  ASSERT_TRUE(replies[3].second[0].is_string());
  // This compares texts, not numbers. The two agree here because both have 18 digits.
  EXPECT_GT(replies[3].second[0].get<std::string>(), "630000000000000000");  // ticks since year 1, past 2000
}

TEST_F(ClientPeer, TheServersClockComesAsATime) {
  Client client(peer.Address(), test::TestPeer::kKey);
  std::optional<std::chrono::system_clock::time_point> at;
  client.RequestTimeUTC([&](std::chrono::system_clock::time_point utc) { at = utc; });
  ASSERT_TRUE(FramesUntil(client, [&] { return at.has_value(); }));
  EXPECT_LT(std::chrono::abs(*at - std::chrono::system_clock::now()), std::chrono::minutes(1));
}

// Several players on one peer, their notices taken in one frame.
struct Players {
  // Borrowed pointers: the clients must outlive this struct. Poll has the name of the client's own
  // method, so FramesUntil can take a group as well as a single client.
  std::vector<Client*> clients;
  void Poll() {
    for (Client* c : clients) c->Poll();
  }
};

TEST_F(ClientPeer, ARoomListsItsPlayersAndCarriesAMessageToOneOfThem) {
  Client a(peer.Address(), test::TestPeer::kKey), b(peer.Address(), test::TestPeer::kKey),
      anonymous(peer.Address(), test::TestPeer::kKey);
  Players all{{&a, &b, &anonymous}};
  int signedIn = 0;
  a.SignHandId([&] { ++signedIn; }, "");
  // The sign-ins run one after the other so that a has its id before b asks for one; the list of
  // ids below is compared in that order.
  ASSERT_TRUE(FramesUntil(all, [&] { return signedIn == 1; }));
  b.SignHandId([&] { ++signedIn; }, "");
  ASSERT_TRUE(FramesUntil(all, [&] { return signedIn == 2; }));
  std::string heardPath;
  Json heard;
  b.RoomMessage("lobby/" + b.id(),
                [&](const std::string& path, const Json& values) { heardPath = path, heard = values; });
  for (Client* c : all.clients) c->Join("lobby");
  // Six messages: two sign-ins, the join sent by b's RoomMessage and the three joins to the lobby.
  // Without this wait the list could be asked for before everyone is in the room.
  ASSERT_TRUE(FramesUntil(all, [&] { return peer.Received().size() == 6; }));

  test::LogCapture capture;
  std::optional<std::vector<std::string>> ids;
  a.Hotel("lobby", [&](const std::vector<std::string>& got) { ids = got; });
  ASSERT_TRUE(FramesUntil(all, [&] { return ids.has_value(); }));
  EXPECT_EQ(*ids, (std::vector<std::string>{a.id(), b.id()})) << "the player without an id is left out";
  const auto lines = capture.Lines();
  EXPECT_NE(std::find(lines.begin(), lines.end(), "error [NET] Client.Hotel item null"), lines.end());

  a.RoomUserSend("lobby", b.id(), "psst");
  // A default Json is null, and the handler stores an array, so this ends with the first message.
  ASSERT_TRUE(FramesUntil(all, [&] { return !heard.is_null(); }));
  EXPECT_TRUE(heardPath.starts_with("core/room/lobby/" + b.id() + "#")) << heardPath;
  EXPECT_EQ(heard, Json::array({"psst"}));
  // The parts are joined with slashes into one route, core/room/lobby/p9/x.
  EXPECT_TRUE(a.RoomSend(std::vector<std::string>{"lobby", "p9", "x"}, 1));
  EXPECT_TRUE(FramesUntil(all, [&] { return peer.Received().back() == Json::array({"core/room/lobby/p9/x", 1}); }));
}

TEST_F(ClientPeer, TheLinkKeepsWhenItLastOpenedAndClosedAndTheStartLineCarriesTheDate) {
  test::LogCapture capture;
  // Taken before the client is built, so it is a lower bound for the time of opening.
  const Base::Time before = Base::TimeUTC();
  Client client(peer.Address(), test::TestPeer::kKey);
  const std::string year = std::to_string(
      static_cast<int>(std::chrono::year_month_day(std::chrono::floor<std::chrono::days>(before)).year()));
  const auto lines = capture.Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.back().starts_with("info [NET] the backend client starts / ")) << lines.back();
  EXPECT_NE(lines.back().find(year), std::string::npos) << lines.back();
  EXPECT_FALSE(client.GetStatusTime(Base::Status::open));
  ASSERT_TRUE(FramesUntil(client, [&] { return client.IsConnected(); }));
  // The ASSERT guards the dereference below: reading an empty optional is undefined.
  ASSERT_TRUE(client.GetStatusTime(Base::Status::open));
  EXPECT_GE(*client.GetStatusTime(Base::Status::open), before);
  EXPECT_FALSE(client.GetStatusTime(Base::Status::close)) << "a new client is closed but never went into it";
  // Still empty although the client has passed through opening on its way to open.
  EXPECT_FALSE(client.GetStatusTime(Base::Status::opening));
  peer.Command({{"do", "drop"}, {"bye", true}});
  ASSERT_TRUE(FramesUntil(client, [&] { return !client.IsConnected(); }));
  ASSERT_TRUE(client.GetStatusTime(Base::Status::close));
  EXPECT_GE(*client.GetStatusTime(Base::Status::close), *client.GetStatusTime(Base::Status::open));
  std::optional<Base::Time> told;
  // No frames are turned before the check, so this callback has to run before the call returns.
  Base::TimeUTC([&](Base::Time now) { told = now; });
  ASSERT_TRUE(told);
  EXPECT_GE(*told, *client.GetStatusTime(Base::Status::close));
}

}  // namespace

}  // namespace vosk
