// The backend the connection tests talk to: a socket.io 2 server on a free loopback port over its own redis-server.
// Settings come from the environment: PEER_KEY (the message key), PEER_PING_INTERVAL and PEER_PING_TIMEOUT (ms).
// It prints one JSON line {"ready": port} once both listen, then answers JSON commands on stdin, one a line:
//   {"do":"received"}                      -> {"received": [every decrypted message so far, in order]}
//   {"do":"push", "message":[route, ...]}  sends an encrypted message to every connection
//   {"do":"raw", "text":"..."}             sends the text as the envelope, as it stands
//   {"do":"silent", "route":"..."}         does not answer that route until told to answer it again (a remote
//   {"do":"answer", "route":"..."}         key's route also stands for each of its numbered routes, key/N)
//   {"do":"once", "route":"...", "values":[...]}  answers the route's next request with these values
//   {"do":"drop", "bye":true|false}        ends every connection, with or without the socket.io goodbye
//   {"do":"stop"} / {"do":"resume"}        stops and resumes accepting connections
//   {"do":"deaf"} / {"do":"hear"}          stops and resumes answering the clients' pings (the link stays up)
//   {"do":"mailed", "address":"..."}       -> {"code": the code of the address's last pending confirmation, or null}
//   {"do":"redis", "command":[name, ...]}  -> {"result": what redis answers to that command}
// Every command answers one line, {"ok":true} unless it says otherwise.
"use strict";
const crypto = require("crypto");
const fs = require("fs");
const http = require("http");
const https = require("https");
const net = require("net");
const readline = require("readline");
const { spawn } = require("child_process");

const key = Buffer.from(process.env.PEER_KEY || "0123456789abcdef", "utf8");
const pingInterval = Number(process.env.PEER_PING_INTERVAL || 25000);
const pingTimeout = Number(process.env.PEER_PING_TIMEOUT || 20000);

function encrypt(message) {
  const cipher = crypto.createCipheriv("aes-128-ecb", key, null);
  return Buffer.concat([cipher.update(JSON.stringify(message), "utf8"), cipher.final()]).toString("base64");
}

function decrypt(text) {
  try {
    const decipher = crypto.createDecipheriv("aes-128-ecb", key, null);
    const plain = Buffer.concat([decipher.update(Buffer.from(text, "base64")), decipher.final()]).toString("utf8");
    const message = JSON.parse(plain);
    return Array.isArray(message) && typeof message[0] === "string" ? message : null;
  } catch (e) {
    return null;
  }
}

function ticks() {
  return ((BigInt(Date.now()) + 62135596800000n) * 10000n).toString();
}

function freePort() {
  return new Promise((resolve, reject) => {
    const probe = net.createServer();
    probe.on("error", reject);
    probe.listen(0, "127.0.0.1", () => {
      const { port } = probe.address();
      probe.close(() => resolve(port));
    });
  });
}

async function startRedis() {
  for (let tries = 0; tries < 5; ++tries) {
    const port = await freePort();
    const server = spawn("redis-server", ["--port", String(port), "--bind", "127.0.0.1", "--save", ""], {
      stdio: ["ignore", "pipe", "inherit"],
    });
    const up = await new Promise((resolve) => {
      let seen = "";
      server.stdout.on("data", (chunk) => {
        seen += chunk;
        if (seen.includes("Ready to accept connections")) resolve(true);
      });
      server.on("exit", () => resolve(false));
    });
    if (up) return { server, port };
  }
  throw new Error("redis-server did not start");
}

const commandNames = new Set([
  "GET", "SET", "DEL", "EXISTS", "EXPIRE", "INCRBY", "HGET", "HSET", "HDEL", "HGETALL", "LPUSH", "RPUSH", "RPOP",
  "LRANGE", "LREM", "SADD", "SREM", "SISMEMBER", "ZADD", "ZREM", "ZCARD", "ZCOUNT", "ZRANK", "ZREVRANK", "ZSCORE",
  "ZINCRBY", "ZRANGE", "ZREVRANGE",
]);
const scoreCommands = new Set(["ZSCORE", "ZINCRBY"]);

async function main() {
  const redisServer = await startRedis();
  const redis = require("redis").createClient({ host: "127.0.0.1", port: redisServer.port });
  const run = (name, args) =>
    new Promise((resolve) => {
      redis.send_command(name, args, (err, result) => {
        if (err) return resolve(null);
        if (scoreCommands.has(name) && result !== null) return resolve(Number(result));
        resolve(result === undefined ? null : result);
      });
    });

  const received = [];
  const silent = new Set();
  const scripted = new Map();
  const sockets = new Set();
  let nextPlayer = 1;
  let nextConnection = 1;
  let deaf = false;

  // Accounts: (provider, user) to player id, the pairs of each id, the confirmed addresses of each id, and when
  // each id was last seen coming or going.
  const accountKey = (provider, user) => provider + "\u0000" + user;
  const accounts = new Map();
  const pairsOf = new Map();
  const confirmed = new Map();
  const seen = new Map();
  const pendingFor = async (address) => {
    const list = (await run("LRANGE", ["UsersEmailPending", "0", "-1"])) || [];
    let found = null;
    for (const text of list) {
      try {
        const entry = JSON.parse(text);
        if (entry && entry.email === address) found = entry;
      } catch (e) {}
    }
    return found;
  };

  // With PEER_TLS_CERT and PEER_TLS_KEY (PEM files) the peer speaks https.
  const httpServer = process.env.PEER_TLS_CERT
    ? https.createServer({ cert: fs.readFileSync(process.env.PEER_TLS_CERT), key: fs.readFileSync(process.env.PEER_TLS_KEY) })
    : http.createServer();
  const io = require("socket.io")(httpServer, { transports: ["websocket"], pingInterval, pingTimeout });

  async function keyCommands(key, commands) {
    const results = [];
    for (const command of commands) {
      const name = command && typeof command === "object" ? Object.keys(command)[0] : null;
      if (!name || !commandNames.has(name)) {
        results.push(null);
        continue;
      }
      const args = (Array.isArray(command[name]) ? command[name] : [command[name]]).map((a) =>
        a !== null && typeof a === "object" ? JSON.stringify(a) : String(a));
      results.push(await run(name, [key, ...args]));
    }
    return results;
  }

  async function answer(socket, message) {
    const path = message[0];
    const route = path.split("#")[0];
    const args = message.slice(1);
    if (route === "sign/handid") {
      socket.playerId = args[0] ? String(args[0]) : "p" + nextPlayer++;
      seen.set(socket.playerId, ticks());
      return [socket.playerId];
    }
    if (route === "sign/restore") {
      if (args[0]) socket.playerId = String(args[0]);
      return null;
    }
    if (route === "sign/alive") return [1];
    if (route === "sign/confirm") {
      const entry = await pendingFor(String(args[0]));
      const match = entry !== null && String(entry.code) === String(args[1]);
      if (match) {
        if (!confirmed.has(socket.playerId)) confirmed.set(socket.playerId, new Set());
        confirmed.get(socket.playerId).add(String(args[0]));
        await run("ZADD", ["UsersEmailConfirmed", "0", String(entry.id)]);
      }
      return [match];
    }
    if (route === "sign/auth") {
      const provider = String(args[0]);
      const user = String(args[1]);
      if (provider === "email") {
        const addresses = confirmed.get(socket.playerId);
        if (!addresses || !addresses.has(user)) return [false];
        addresses.delete(user);
      }
      let id = accounts.get(accountKey(provider, user));
      if (!id) {
        id = socket.playerId;
        if (!id || (pairsOf.get(id) || []).some((pair) => pair[0] === provider)) id = "p" + nextPlayer++;
        accounts.set(accountKey(provider, user), id);
        if (!pairsOf.has(id)) pairsOf.set(id, []);
        pairsOf.get(id).push([provider, user]);
      }
      socket.playerId = id;
      seen.set(id, ticks());
      return [id];
    }
    if (route.startsWith("sign/hids/")) {
      const provider = route.slice("sign/hids/".length);
      return (Array.isArray(args[0]) ? args[0] : []).map((user) => accounts.get(accountKey(provider, String(user))) || null);
    }
    if (route.startsWith("sign/provider/")) return (pairsOf.get(String(args[0])) || []).flat();
    if (route === "sign/status") {
      const online = (id) => [...sockets].some((s) => s.playerId === id);
      return (Array.isArray(args[0]) ? args[0] : []).map((id) => [
        String(id), [[online(String(id)) ? "online" : "offline", seen.get(String(id)) || ticks()]]]);
    }
    if (route.startsWith("sign/authbot/")) return ["bot-" + route.slice("sign/authbot/".length)];
    if (route === "core/utc") return [ticks()];
    if (route === "core/ping") return args.slice(0, 1);
    if (route === "core/join") {
      socket.rooms_.add(String(args[0]));
      return null;
    }
    if (route === "core/leave") {
      socket.rooms_.delete(String(args[0]));
      return null;
    }
    if (route.startsWith("core/room/")) {
      const target = route.slice("core/room/".length);
      const matches = (room) => new RegExp("^" + room.split("*").map((s) => s.replace(/[.+?^${}()|[\]\\/]/g, "\\$&")).join(".*") + "$").test(target);
      for (const other of sockets)
        if ([...other.rooms_].some(matches)) other.emit("message", encrypt([route + "#" + socket.number, args[0]]));
      return null;
    }
    if (route.startsWith("core/size/")) {
      const room = String(args[0]);
      return [[...sockets].filter((s) => s.rooms_.has(room)).length];
    }
    if (route === "core/stamp") return [String(args[0]) + ":" + ticks()];
    if (route === "core/hotel") {
      const room = String(args[0]);
      return [...sockets].filter((s) => s.rooms_.has(room)).map((s) => s.playerId || null);
    }
    if (route.startsWith("redis/key/")) {
      const rest = route.slice("redis/key/".length);
      const numbered = /^(.*)\/(\d+)$/.exec(rest);
      const results = await keyCommands(numbered ? numbered[1] : rest, args);
      return numbered ? results : null;
    }
    // The text index of a key is the hash "search:<key>", one field per id holding its text.
    const search = /^reds\/(index|update|remove|query)\/(.*)$/.exec(route);
    if (search) {
      const [, method, rest] = search;
      if (method === "remove") {
        await run("HDEL", ["search:" + rest, String(args[0])]);
        return null;
      }
      if (method !== "query") {
        await run("HSET", ["search:" + rest, String(args[1]), String(args[0])]);
        return null;
      }
      const index = (await run("HGETALL", ["search:" + rest.replace(/\/\d+$/, "")])) || {};
      const words = String(args[0]).toLowerCase().split(/\s+/).filter((w) => w);
      return Object.keys(index)
        .filter((id) => words.every((w) => index[id].toLowerCase().includes(w)))
        .sort();
    }
    return null;
  }

  io.on("connection", (socket) => {
    socket.number = nextConnection++;
    socket.rooms_ = new Set();
    sockets.add(socket);
    // A deaf peer still takes the pings (so it keeps the link) but sends no answer.
    const sendPacket = socket.conn.sendPacket.bind(socket.conn);
    socket.conn.sendPacket = (type, ...rest) => (deaf && type === "pong" ? undefined : sendPacket(type, ...rest));
    // One connection's messages are handled strictly in order, each after the last one's redis work.
    let chain = Promise.resolve();
    socket.on("message", (text) => {
      const message = typeof text === "string" ? decrypt(text) : null;
      if (!message) return;
      received.push(message);
      chain = chain.then(async () => {
        const route = message[0].split("#")[0];
        if (silent.has(route) || silent.has(route.replace(/\/\d+$/, ""))) return;
        let values;
        if (scripted.has(route)) {
          values = scripted.get(route);
          scripted.delete(route);
        } else {
          values = await answer(socket, message);
        }
        if (values && socket.connected) socket.emit("message", encrypt([message[0], ...values]));
      });
    });
    socket.on("disconnect", () => {
      if (socket.playerId) seen.set(socket.playerId, ticks());
      socket.rooms_.clear();
      sockets.delete(socket);
    });
  });

  let accepting = true;
  httpServer.on(process.env.PEER_TLS_CERT ? "secureConnection" : "connection", (tcp) => {
    if (!accepting) tcp.destroy();
  });

  const port = await freePort();
  httpServer.listen(port, "127.0.0.1", () => process.stdout.write(JSON.stringify({ ready: port }) + "\n"));

  const reply = (value) => process.stdout.write(JSON.stringify(value) + "\n");
  const commands = readline.createInterface({ input: process.stdin });
  commands.on("line", (line) => {
    let command;
    try {
      command = JSON.parse(line);
    } catch (e) {
      return reply({ ok: false });
    }
    switch (command.do) {
      case "received":
        return reply({ received });
      case "push":
        for (const s of sockets) s.emit("message", encrypt(command.message));
        break;
      case "raw":
        for (const s of sockets) s.emit("message", command.text);
        break;
      case "silent":
        silent.add(command.route);
        break;
      case "answer":
        silent.delete(command.route);
        break;
      case "once":
        scripted.set(command.route, command.values);
        break;
      case "drop":
        for (const s of [...sockets]) {
          if (command.bye) s.disconnect(true);
          else s.conn.transport.socket.terminate();
        }
        break;
      case "stop":
        accepting = false;
        break;
      case "resume":
        accepting = true;
        break;
      case "deaf":
      case "hear":
        deaf = command.do === "deaf";
        break;
      case "redis":
        return run(String(command.command[0]), command.command.slice(1).map(String)).then((result) => reply({ result }));
      case "mailed":
        return pendingFor(String(command.address)).then((entry) => reply({ code: entry ? String(entry.code) : null }));
      default:
        return reply({ ok: false });
    }
    reply({ ok: true });
  });
  // The peer leaves only once its redis-server is gone, so that no server outlives a test.
  const end = () => {
    redis.quit();
    redisServer.server.on("exit", () => process.exit(0));
    redisServer.server.kill();
    setTimeout(() => process.exit(0), 2000);
  };
  commands.on("close", end);
  process.on("SIGTERM", end);
}

main().catch((e) => {
  process.stderr.write(String(e.stack || e) + "\n");
  process.exit(1);
});
