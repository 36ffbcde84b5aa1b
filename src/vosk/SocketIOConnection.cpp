/*
 * Runs a socket.io client over a WebSocket on a network thread of its own and hands the results to
 * the thread that calls Poll. An attempt is one LinkOf object: it resolves, connects, upgrades,
 * exchanges packets and reports through a callback into the locked inbox. Poll empties that inbox,
 * updates the connection's state and calls the user's callbacks, so these run on the polling
 * thread. Attempts are numbered so that events of a replaced one can be told apart, and a lost
 * link is retried every second while the wanted state is open.
 */
#include "vosk/SocketIOConnection.h"

#include <deque>
#include <stdexcept>
#include <thread>

#include <boost/asio/ssl.hpp>
#include <boost/asio/strand.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>

#include "vosk/Json.h"
#include "vosk/Log.h"
#include "vosk/Qline.h"

namespace vosk {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// The network thread with its TLS settings, shared by every attempt of one connection.
class SocketIOConnection::Network {
 public:
  // The work guard keeps io.run() from returning while no attempt has anything pending; without it
  // the thread would end early and later attempts would never run.
  explicit Network(const LinkOptions& options) : tls(asio::ssl::context::tls_client), work(asio::make_work_guard(io)) {
    tls.set_default_verify_paths();
    if (options.trustedCertificate) {
      boost::system::error_code ec;
      // The file adds to the system's certificates and does not replace them. If it cannot be
      // read, the connection goes on with the system's alone.
      tls.load_verify_file(options.trustedCertificate->string(), ec);
      if (ec) Log::Error(LogTag::NET, "the trusted certificate cannot be read", options.trustedCertificate->string());
    }
    // A client context does not check the server's certificate by default; this makes the
    // handshake fail when the chain does not verify.
    tls.set_verify_mode(asio::ssl::verify_peer);
    thread = std::thread([this] { io.run(); });
  }
  ~Network() {
    // Stopping abandons handlers that are still queued, so a goodbye posted just before may not be
    // sent. The join must come before the members go: the thread uses `io`, and destroying a
    // joinable std::thread ends the program.
    work.reset();
    io.stop();
    if (thread.joinable()) thread.join();
  }

  // Declared first and so destroyed last: the guard is built from it, and the handlers it still
  // holds keep their links alive until then.
  asio::io_context io;
  asio::ssl::context tls;
  asio::executor_work_guard<asio::io_context::executor_type> work;
  std::thread thread;
};

// One attempt: resolve, connect, TLS, WebSocket, then the engine and socket packets until the link ends.
class SocketIOConnection::Link {
 public:
  // The common face of the plain and the TLS attempt, so that the connection can hold either. Its
  // calls come from outside the network thread.
  virtual ~Link() = default;
  virtual void Start() = 0;
  virtual void Send(std::string text) = 0;
  virtual void Close() = 0;
};

namespace {

using Stream = websocket::stream<beast::tcp_stream>;
using TlsStream = websocket::stream<beast::ssl_stream<beast::tcp_stream>>;

// One attempt over a plain or a TLS stream. The public calls only post to the strand, and the
// timers, resolver and stream complete on it, so the fields below need no lock. Handlers hold a
// shared pointer to the object, which therefore lives until its last handler is gone; it must be
// owned by a shared_ptr before Start is called.
template <class S>
class LinkOf final : public SocketIOConnection::Link, public std::enable_shared_from_this<LinkOf<S>> {
 public:
  using Report = std::function<void(int kind, std::shared_ptr<const void> value)>;
  // WebSocketConnect casts these numbers to Event::Kind, so the two enumerations must keep the
  // same order.
  enum { kOpened, kMessage, kError, kClosed };

  LinkOf(asio::io_context& io, asio::ssl::context& tls, SocketIOConnection::Url url, LinkOptions options,
         SocketIOConnection::Decoder decoder, Report report)
      : strand_(asio::make_strand(io)),
        resolver_(strand_),
        ws_(MakeStream(tls)),
        connectTimer_(strand_),
        pingTimer_(strand_),
        pongTimer_(strand_),
        url_(std::move(url)),
        options_(std::move(options)),
        decoder_(std::move(decoder)),
        report_(std::move(report)) {}

  void Start() override {
    asio::post(strand_, [self = this->shared_from_this()] { self->Resolve(); });
  }

  void Send(std::string text) override {
    asio::post(strand_,
               [self = this->shared_from_this(), text = std::move(text)]() mutable { self->Write(std::move(text)); });
  }

  void Close() override {
    asio::post(strand_, [self = this->shared_from_this()] {
      if (self->ended_) return;
      // Before the upgrade there is no WebSocket to say goodbye on, so the attempt just ends,
      // without an error notice.
      if (!self->upgraded_) return self->End(false);
      // Say goodbye in socket.io's words, then close the WebSocket; a peer that does not answer is cut off.
      self->closing_ = true;
      self->Write("41");
      self->pongTimer_.expires_after(std::chrono::seconds(2));
      self->pongTimer_.async_wait([self](beast::error_code ec) {
        if (!ec) self->End(false);
      });
    });
  }

 private:
  S MakeStream(asio::ssl::context& tls) {
    if constexpr (std::is_same_v<S, TlsStream>)
      return S(strand_, tls);
    else
      return S(strand_);
  }

  void Resolve() {
    // One timer covers the whole way from the name lookup to the "40" packet, since connected_ is
    // set only there. A server that accepts the socket and then stays silent is given up as well.
    connectTimer_.expires_after(options_.connectTimeout);
    connectTimer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
      if (!ec && !self->connected_) self->End(true);
    });
    resolver_.async_resolve(url_.host, url_.port,
                            [self = this->shared_from_this()](beast::error_code ec, tcp::resolver::results_type r) {
                              if (ec) return self->End(true);
                              self->ConnectTcp(r);
                            });
  }

  void ConnectTcp(const tcp::resolver::results_type& results) {
    // The resolved addresses are tried in turn until one accepts; the handler gets an error only
    // when none did.
    beast::get_lowest_layer(ws_).async_connect(
        results, [self = this->shared_from_this()](beast::error_code ec, const tcp::endpoint&) {
          if (ec) return self->End(true);
          if constexpr (std::is_same_v<S, TlsStream>) {
            self->HandshakeTls();
          } else {
            self->HandshakeWebSocket();
          }
        });
  }

  void HandshakeTls() {
    if constexpr (std::is_same_v<S, TlsStream>) {
      auto& tls = ws_.next_layer();
      // The name is sent for the server to pick its certificate, and the chain must be for that name.
      SSL_set_tlsext_host_name(tls.native_handle(), url_.host.c_str());
      tls.set_verify_callback(asio::ssl::host_name_verification(url_.host));
      tls.async_handshake(asio::ssl::stream_base::client, [self = this->shared_from_this()](beast::error_code ec) {
        if (ec) {
          Log::Warning(LogTag::NET, "the server's certificate is not trusted for this host, or TLS failed");
          return self->End(true);
        }
        self->HandshakeWebSocket();
      });
    }
  }

  void HandshakeWebSocket() {
    ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::client));
    // A longer message makes the read fail, which ends the link.
    ws_.read_message_max(options_.maxMessageBytes);
    ws_.text(true);
    ws_.async_handshake(url_.host + ":" + url_.port, url_.target,
                        [self = this->shared_from_this()](beast::error_code ec) {
                          if (ec) return self->End(true);
                          self->upgraded_ = true;
                          self->Read();
                          // Texts sent before the upgrade have been waiting in outbox_; nothing
                          // else would start writing them now.
                          self->Flush();
                        });
  }

  void Read() {
    ws_.async_read(buffer_, [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
      // A read error before the "40" packet is a failed attempt; after it, it is the ordinary end
      // of a link.
      if (ec) return self->End(!self->connected_);
      std::string text = beast::buffers_to_string(self->buffer_.data());
      // Beast appends to the buffer, so without this the next text would begin with the last one.
      // The next read starts only after the packet is handled, which keeps one read pending at a
      // time.
      self->buffer_.consume(self->buffer_.size());
      self->Packet(text);
      if (!self->ended_) self->Read();
    });
  }

  // The first digit is the engine packet: 0 open, 1 close, 3 pong, 4 message. After a 4 the second
  // digit is the socket packet: 0 connect, 1 disconnect, 2 event. So 42["message","abc"] passes
  // ["message","abc"] to Event, and events before the "40" are dropped. A repeated "40" is
  // ignored, so kOpened is reported once at most.
  void Packet(const std::string& text) {
    if (text.empty() || ended_) return;
    switch (text[0]) {
      case '0':
        return Handshake(text.substr(1));
      case '3':
        awaitingPong_ = false;
        pongTimer_.cancel();
        return;
      case '1':
        return End(false);
      case '4':
        break;
      default:
        return;
    }
    if (text == "40") {
      if (connected_) return;
      connected_ = true;
      connectTimer_.cancel();
      report_(kOpened, nullptr);
    } else if (text.rfind("41", 0) == 0) {
      End(false);
    } else if (text.rfind("42", 0) == 0 && connected_) {
      Event(text.substr(2));
    }
  }

  void Handshake(const std::string& json) {
    try {
      const Json open = ParseJson(json);
      // A missing field takes its default: {"pingInterval":10000} pings every 10 seconds and keeps
      // the 20 second timeout. The pings start even when the packet cannot be read.
      pingInterval_ = std::chrono::milliseconds(open.value("pingInterval", 25000));
      pingTimeout_ = std::chrono::milliseconds(open.value("pingTimeout", 20000));
    } catch (const std::exception&) {
      Log::Warning(LogTag::NET, "the server's open packet is no JSON; the usual periods hold");
    }
    SchedulePing();
  }

  void Event(const std::string& json) {
    std::optional<std::string> argument;
    try {
      const Json event = ParseJson(json);
      if (event.is_array() && event.size() >= 2 && event[0] == "message" && event[1].is_string())
        argument = event[1].get<std::string>();
    } catch (const std::exception&) {
    }
    if (!argument) {
      Log::Warning(LogTag::NET, "an event that is no message with one text was left aside");
      return;
    }
    // The decoder runs here on the network thread, so it must not touch state of the polling
    // thread. Without one the value is the text itself as a std::string; the receiver has to know
    // which it gets, because the type is erased.
    report_(kMessage, decoder_ ? decoder_(*argument) : std::make_shared<const std::string>(*argument));
  }

  // In this protocol version the client sends the pings. With the default periods a ping goes out
  // at 25 seconds, its pong is due by 45, and the next ping follows at 50.
  void SchedulePing() {
    pingTimer_.expires_after(pingInterval_);
    pingTimer_.async_wait([self = this->shared_from_this()](beast::error_code ec) {
      if (ec || self->ended_) return;
      self->Write("2");
      self->awaitingPong_ = true;
      self->pongTimer_.expires_after(self->pingTimeout_);
      self->pongTimer_.async_wait([self](beast::error_code ec2) {
        // The flag is tested besides the error code because cancelling cannot recall a wait that
        // has already expired: its handler still runs, with no error, although the pong has come.
        if (!ec2 && self->awaitingPong_ && !self->closing_) {
          Log::Warning(LogTag::NET, "the server stopped answering pings");
          self->End(false);
        }
      });
      self->SchedulePing();
    });
  }

  void Write(std::string text) {
    if (ended_) return;
    outbox_.push_back(std::move(text));
    Flush();
  }

  void Flush() {
    // A WebSocket stream allows one write at a time, so further texts wait in outbox_ and the
    // completion handler calls Flush again for the next.
    if (writing_ || outbox_.empty() || !upgraded_ || ended_) return;
    writing_ = true;
    ws_.async_write(
        asio::buffer(outbox_.front()), [self = this->shared_from_this()](beast::error_code ec, std::size_t) {
          self->writing_ = false;
          if (ec) return self->End(!self->connected_);
          const bool bye = self->outbox_.front() == "41";
          self->outbox_.pop_front();
          if (bye) {
            self->ws_.async_close(websocket::close_code::normal, [self](beast::error_code) { self->End(false); });
            return;
          }
          self->Flush();
        });
  }

  // The one end of the attempt: a failure before the connect packet is an error notice first.
  void End(bool failed) {
    if (ended_) return;
    // Set before the cancelling, so that the handlers it wakes with errors find the attempt ended
    // and report nothing twice.
    ended_ = true;
    connectTimer_.cancel();
    pingTimer_.cancel();
    pongTimer_.cancel();
    resolver_.cancel();
    beast::get_lowest_layer(ws_).cancel();
    beast::error_code ignored;
    beast::get_lowest_layer(ws_).socket().shutdown(tcp::socket::shutdown_both, ignored);
    beast::get_lowest_layer(ws_).socket().close(ignored);
    // A refused connection thus reports kError and then kClosed, a link lost after "40" only
    // kClosed.
    if (failed && !connected_) report_(kError, nullptr);
    report_(kClosed, nullptr);
  }

  asio::strand<asio::io_context::executor_type> strand_;
  tcp::resolver resolver_;
  S ws_;
  asio::steady_timer connectTimer_, pingTimer_, pongTimer_;
  beast::flat_buffer buffer_;
  std::deque<std::string> outbox_;
  SocketIOConnection::Url url_;
  LinkOptions options_;
  SocketIOConnection::Decoder decoder_;
  Report report_;
  std::chrono::milliseconds pingInterval_{25000}, pingTimeout_{20000};
  // upgraded_ opens the way for writes, connected_ follows with the "40" packet and separates a
  // failed attempt from a lost link, and ended_ is final: a new attempt needs a new object.
  bool upgraded_ = false, connected_ = false, ended_ = false, writing_ = false, closing_ = false;
  bool awaitingPong_ = false;
};

}  // namespace

SocketIOConnection::Url SocketIOConnection::Url::Parse(const std::string& text) {
  const auto colon = text.find("://");
  const std::string scheme = colon == std::string::npos ? text.substr(0, text.find(':')) : text.substr(0, colon);
  // Only http and https pass; they choose between the plain and the TLS stream in
  // WebSocketConnect.
  if (scheme != "http" && scheme != "https") throw std::invalid_argument("Unsupported protocol: " + scheme);
  Url url;
  url.scheme = scheme;
  std::string rest = text.substr(colon + 3);
  const auto slash = rest.find('/');
  std::string authority = rest.substr(0, slash);
  // A user part is dropped up to the last "@". What remains, say name:8443, gives the host name
  // and the port 8443; name alone gets 443 for https and 80 for http. A path in the address is
  // dropped too, as the target is fixed.
  if (const auto at = authority.rfind('@'); at != std::string::npos) authority = authority.substr(at + 1);
  const auto portColon = authority.rfind(':');
  if (portColon != std::string::npos && authority.find(']') == std::string::npos) {
    url.host = authority.substr(0, portColon);
    url.port = authority.substr(portColon + 1);
  } else {
    url.host = authority;
    url.port = scheme == "https" ? "443" : "80";
  }
  if (url.host.empty()) throw std::invalid_argument("the backend address names no host: " + text);
  url.target = "/socket.io/?EIO=3&transport=websocket";
  return url;
}

SocketIOConnection::SocketIOConnection(const std::string& url, LinkOptions options, Decoder decoder)
    : url_(Url::Parse(url)), options_(std::move(options)), decoder_(std::move(decoder)) {
  // The network must exist before the first attempt, which starts right here. Its events wait in
  // the inbox until Poll, so the callbacks can still be set after construction.
  net_ = std::make_unique<Network>(options_);
  WebSocketConnect();
  target = State::Open;
}

SocketIOConnection::~SocketIOConnection() {
  *alive_ = false;
  if (link_) link_->Close();
  // The network thread's pending work holds the link now; it ends with the thread's context, which outlives it.
  link_.reset();
  // This joins the thread while the inbox and its lock still exist, so no Report can reach them
  // once they are destroyed.
  net_.reset();
}

void SocketIOConnection::Connect() {
  WebSocketConnect();
  target = State::Open;
}

void SocketIOConnection::Close() {
  WebSocketClose();
  // With this target OnDisconnected starts no retries, and a retry timer already running stops at
  // its next tick.
  target = State::Closed;
}

void SocketIOConnection::SendString(const std::string& text) {
  // The text travels as a JSON string inside the event, so hi goes out as 42["message","hi"].
  // Without a link it is dropped.
  if (link_) link_->Send("42" + DumpJson(Json::array({"message", text})));
}

void SocketIOConnection::WebSocketConnect() {
  if (current != State::Closed) return;
  current = State::Connecting;
  if (link_) link_->Close();
  // The new number makes Poll skip whatever the former link still reports, including the end
  // caused by the Close above.
  const int attempt = ++attempt_;
  auto report = [this, attempt, alive = std::weak_ptr<bool>(alive_)](int kind, std::shared_ptr<const void> value) {
    // This runs on the network thread, so it does no more than queue the event; state and
    // callbacks are left to Poll.
    if (alive.expired()) return;
    Report(Event{static_cast<Event::Kind>(kind), std::move(value), attempt});
  };
  if (url_.scheme == "https")
    link_ = std::make_shared<LinkOf<TlsStream>>(net_->io, net_->tls, url_, options_, decoder_, report);
  else
    link_ = std::make_shared<LinkOf<Stream>>(net_->io, net_->tls, url_, options_, decoder_, report);
  link_->Start();
}

void SocketIOConnection::WebSocketClose() {
  if (current != State::Open) return;
  current = State::Closing;
  if (link_) link_->Close();
}

void SocketIOConnection::Report(Event event) {
  std::lock_guard lock(inboxLock_);
  inbox_.push_back(std::move(event));
}

void SocketIOConnection::Poll() {
  std::vector<Event> events;
  {
    std::lock_guard lock(inboxLock_);
    // Swapping keeps the lock short and leaves it free while the callbacks run. Events reported
    // meanwhile wait for the next Poll.
    events.swap(inbox_);
  }
  for (Event& event : events) {
    // Tested for each event, not once for the batch, because a callback run in this loop may
    // itself start a new attempt.
    if (event.attempt != attempt_) continue;  // a replaced attempt's last words
    switch (event.kind) {
      case Event::Opened:
        OnConnected();
        break;
      case Event::Message:
        if (onMessage) onMessage(std::move(event.value));
        break;
      case Event::Error:
        if (onError) onError("?");
        break;
      case Event::Closed:
        OnDisconnected();
        break;
    }
  }
}

void SocketIOConnection::OnConnected() {
  current = State::Open;
  if (onOpen) onOpen();
}

void SocketIOConnection::OnDisconnected() {
  current = State::Closed;
  // The flag keeps a single retry timer through repeated failures. The constructor sets the target
  // to open before any Poll, so a failed first attempt is retried as well.
  if (target != current && !reconnecting_) {
    reconnecting_ = true;
    Qline::SetInterval(
        [this, alive = std::weak_ptr<bool>(alive_)](int index) {
          // The timer may outlive the connection; the weak pointer is tested before `this` is
          // used.
          if (alive.expired()) return Qline::SetTimeOutStop(index);
          // A close asked for meanwhile ends the retries instead of being undone.
          if (target == current || target == State::Closed) {
            reconnecting_ = false;
            return Qline::SetTimeOutStop(index);
          }
          // This does nothing unless the state is Closed, so a tick during a slow attempt leaves
          // it alone. After a loss, the tick at 1 second connects, one at 2 seconds may find it
          // still connecting, and one at 3 that finds it open stops the timer.
          WebSocketConnect();
          target = State::Open;
        },
        1.0);
  }
  if (onClose) onClose();
}

}  // namespace vosk
