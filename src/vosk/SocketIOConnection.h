// The one transport of the backend client: a socket.io 2 link (engine protocol 3, WebSocket only) over plain or TLS
// TCP. The network runs on a thread of its own; its notices wait in a locked inbox until the main thread's Poll hands
// them on, so no frame ever waits on the network. While the wanted state and the link's state differ, a one-second
// timer tries again.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace vosk {

// Where the link goes and how it checks the server.
struct LinkOptions {
  std::optional<std::filesystem::path> trustedCertificate;  // trusted besides the system's authorities
  std::chrono::milliseconds connectTimeout{20000};          // to the connect packet
  std::size_t maxMessageBytes = 16 * 1024 * 1024;
};

class SocketIOConnection {
 public:
  enum class State { Connecting, Open, Closing, Closed };

  struct Url {
    std::string scheme, host, port, target;
    static Url Parse(const std::string& text);  // throws std::invalid_argument for another scheme
  };

  // Runs on the network thread and turns a message's text into what the main thread gets; it must not throw.
  using Decoder = std::function<std::shared_ptr<const void>(const std::string&)>;

  // Starts connecting at once; the decoder is fixed from the first attempt on.
  SocketIOConnection(const std::string& url, LinkOptions options = {}, Decoder decoder = {});
  ~SocketIOConnection();
  SocketIOConnection(const SocketIOConnection&) = delete;
  SocketIOConnection& operator=(const SocketIOConnection&) = delete;

  std::function<void()> onOpen;
  std::function<void(std::shared_ptr<const void>)> onMessage;  // what the decoder made of the text
  std::function<void()> onClose;
  std::function<void(const std::string&)> onError;

  void Connect();
  void Close();
  void SendString(const std::string& text);
  // On the main thread, once a frame: hands on what the network thread reported since.
  void Poll();

  bool connected() const { return current == State::Open; }
  State target = State::Closed;
  State current = State::Closed;

  void WebSocketConnect();
  void WebSocketClose();

  // One attempt's link and the network thread; opaque outside the source file.
  class Link;
  class Network;

 private:
  struct Event {
    enum Kind { Opened, Message, Error, Closed } kind;
    std::shared_ptr<const void> value;
    int attempt = 0;
  };

  void OnConnected();
  void OnDisconnected();
  void Report(Event event);

  Url url_;
  LinkOptions options_;
  Decoder decoder_;
  std::unique_ptr<Network> net_;
  std::shared_ptr<Link> link_;
  int attempt_ = 0;
  bool reconnecting_ = false;  // at most one retry timer runs
  std::mutex inboxLock_;
  std::vector<Event> inbox_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vosk
