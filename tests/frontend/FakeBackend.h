// A backend that answers nothing until the test says so: every request waits in a list with its kind ("sign-on",
// "auth", "GET", "SET", "DEL", "RPUSH", "ZREM", "sign/confirm"); Answer runs those due against a small key store,
// and a held kind stays unanswered, as from a backend that has gone quiet.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "frontend/account/AccountBackend.h"
#include "vosk/Json.h"

namespace frontend::testing {

struct FakeBackend : AccountBackend {
  struct Waiting {
    std::string kind;
    std::function<void()> answer;
  };

  std::string id;                               // the connection's player id
  bool signedOn = false;                        // the connection's own sign-in has been answered
  std::string nextId;                           // the id that "sign-on" answers with
  std::map<std::string, std::string> accounts;  // address → player id, for "auth"
  std::map<std::string, Json> keys;             // the remote keys
  std::vector<std::string> sent;                // "ZREM UsersEmailConfirmed [\"p1\"]", in order
  std::vector<Waiting> waiting;
  std::set<std::string> held;
  bool codeMatches = false;

  void OnSignOnServer(Action ready) override {
    if (signedOn) {
      ready();
      return;
    }
    waiting.push_back({"sign-on", [this, ready] {
                         if (!signedOn) {
                           signedOn = true;
                           id = nextId;
                         }
                         ready();
                       }});
  }
  std::string PlayerId() const override { return id; }
  void Auth(AuthProvider, const std::string& username, Action ready) override {
    OnSignOnServer([this, username, ready] {
      sent.push_back("sign/auth " + username);
      waiting.push_back({"auth", [this, username, ready] {
                           if (accounts.contains(username)) id = accounts[username];
                           ready();
                         }});
    });
  }
  void KeyCommands(const std::string& key, const Json& commands, Results read) override {
    for (const Json& command : commands) {
      const std::string name = command.begin().key();
      sent.push_back(name + " " + key + " " + vosk::DumpJson(command.begin().value()));
      waiting.push_back({name, [this, key, name, args = command.begin().value(), read] {
                           Json result;
                           if (name == "GET")
                             result = keys.contains(key) ? keys[key] : Json();
                           else if (name == "SET")
                             keys[key] = args[0], result = "OK";
                           else if (name == "DEL")
                             result = keys.erase(key) ? 1 : 0;
                           else if (name == "RPUSH")
                             keys[key].push_back(args[0]), result = keys[key].size();
                           else
                             result = 0;
                           if (read) read(Json::array({result}));
                         }});
    }
  }
  void Ask(const std::string& route, const Json& args, Results reply) override {
    sent.push_back(route + " " + vosk::DumpJson(args));
    waiting.push_back({route, [this, reply] { reply(Json::array({codeMatches})); }});
  }

  // Answers, in order, every waiting request that is not held, and those that their answers bring.
  void Answer() {
    for (bool any = true; any;) {
      any = false;
      for (size_t i = 0; i < waiting.size(); ++i) {
        if (held.contains(waiting[i].kind)) continue;
        const Waiting w = waiting[i];
        waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(i));
        w.answer();
        any = true;
        break;
      }
    }
  }
  // Lets a held kind through and answers.
  void Release(const std::string& kind) {
    held.erase(kind);
    Answer();
  }
  int Sent(const std::string& prefix) const {
    int n = 0;
    for (const std::string& s : sent) n += s.rfind(prefix, 0) == 0;
    return n;
  }
};

}  // namespace frontend::testing
