// The page's own server for playing and testing on this machine: the files of one folder on
// 127.0.0.1, and the daily gift's clock at /timespan.php beside them (the answer the time server
// gives: the UTC date, a "/", the time of day).
//
//   node web/serve.mjs [--dir build/web] [--port 8080] [--clock +SECONDS]
//
// --clock moves the answered time by SECONDS. The page uses no threads, so no cross-origin
// isolation headers are needed. It prints "serving http://127.0.0.1:PORT/" once
// it listens (--port 0 picks a free port) and stops on SIGINT or SIGTERM.
import http from "node:http";
import fs from "node:fs";
import path from "node:path";

const options = {dir: "build/web", port: 8080, clock: 0};
const args = process.argv.slice(2);
for (let i = 0; i < args.length; i++) {
  const arg = args[i];
  const value = () => {
    if (i + 1 >= args.length) fail(`${arg} needs a value`);
    return args[++i];
  };
  if (arg === "--dir") options.dir = value();
  else if (arg === "--port") options.port = Number(value());
  else if (arg === "--clock") options.clock = Number(value());
  else fail(`unknown option ${arg}`);
}
if (!Number.isInteger(options.port) || options.port < 0 || options.port > 65535)
  fail("--port takes 0 to 65535");
if (!Number.isFinite(options.clock)) fail("--clock takes a number of seconds");
const root = fs.realpathSync(options.dir);

function fail(message) {
  console.error(`serve: ${message}`);
  process.exit(2);
}

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".json": "application/json",
  ".png": "image/png",
};

function clockAnswer() {
  const now = new Date(Date.now() + options.clock * 1000);
  const two = (n) => String(n).padStart(2, "0");
  return `${now.getUTCFullYear()}-${two(now.getUTCMonth() + 1)}-${two(now.getUTCDate())}/` +
         `${two(now.getUTCHours())}:${two(now.getUTCMinutes())}:${two(now.getUTCSeconds())}`;
}

// The file a request names, or null: only regular files inside the folder, whatever the path's
// dots, encodings or links say.
function fileFor(urlPath) {
  let decoded;
  try {
    decoded = decodeURIComponent(urlPath);
  } catch {
    return null;
  }
  if (decoded.includes("\0")) return null;
  let file = path.join(root, path.normalize(decoded));
  if (decoded.endsWith("/")) file = path.join(file, "index.html");
  let real;
  try {
    real = fs.realpathSync(file);
  } catch {
    return null;
  }
  if (real !== root && !real.startsWith(root + path.sep)) return null;
  return fs.statSync(real).isFile() ? real : null;
}

const server = http.createServer((request, response) => {
  const headers = {"Cache-Control": "no-store", "X-Content-Type-Options": "nosniff"};
  const send = (status, type, body) => {
    response.writeHead(status, {...headers, "Content-Type": type, "Content-Length": body.length});
    response.end(request.method === "HEAD" ? undefined : body);
  };
  if (request.method !== "GET" && request.method !== "HEAD") {
    headers.Allow = "GET, HEAD";
    return send(405, "text/plain", Buffer.from("method not allowed\n"));
  }
  const urlPath = new URL(request.url, "http://127.0.0.1").pathname;
  if (urlPath === "/timespan.php") return send(200, "text/plain", Buffer.from(clockAnswer()));
  const file = fileFor(urlPath);
  if (!file) return send(404, "text/plain", Buffer.from("not found\n"));
  const type = types[path.extname(file)] || "application/octet-stream";
  send(200, type, fs.readFileSync(file));
});

server.listen(options.port, "127.0.0.1", () => {
  console.log(`serving http://127.0.0.1:${server.address().port}/`);
});
for (const signal of ["SIGINT", "SIGTERM"]) {
  process.on(signal, () => {
    server.closeAllConnections();
    server.close(() => process.exit(0));
  });
}
