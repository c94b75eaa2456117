// The page's own server (web/serve.mjs): the folder's files and nothing outside it, whatever the
// request's path says, and the daily gift's clock.
import {test} from "node:test";
import assert from "node:assert/strict";
import {spawn} from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import path from "node:path";
import {temporaryFolder} from "./Browser.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const serve = path.resolve(here, "../../web/serve.mjs");

function start(dir, extra = []) {
  const server = spawn(process.execPath, [serve, "--dir", dir, "--port", "0", ...extra],
                       {stdio: ["ignore", "pipe", "pipe"]});
  return new Promise((resolve, reject) => {
    server.on("exit", (code) => reject(new Error(`serve.mjs stopped with ${code}`)));
    server.stdout.on("data", (data) => {
      const match = /serving http:\/\/127\.0\.0\.1:(\d+)\//.exec(String(data));
      if (match) resolve({server, port: Number(match[1])});
    });
  });
}

// The raw path goes out as written: no client-side clean-up of dots.
function request(port, method, rawPath) {
  return new Promise((resolve, reject) => {
    const req = http.request({host: "127.0.0.1", port, method, path: rawPath}, (res) => {
      let body = "";
      res.on("data", (chunk) => (body += chunk));
      res.on("end", () => resolve({status: res.statusCode, headers: res.headers, body}));
    });
    req.on("error", reject);
    req.end();
  });
}

test("serves the page's files and refuses everything outside its folder", async () => {
  const root = temporaryFolder("vornhold-serve-");
  const page = path.join(root, "page");
  fs.mkdirSync(path.join(page, "sub"), {recursive: true});
  fs.writeFileSync(path.join(page, "index.html"), "<p>page</p>");
  fs.writeFileSync(path.join(page, "vornhold.wasm"), "wasm");
  fs.writeFileSync(path.join(root, "secret"), "secret");
  fs.symlinkSync(path.join(root, "secret"), path.join(page, "link"));
  const {server, port} = await start(page);
  try {
    const cases = [
      {method: "GET", path: "/", status: 200, type: /^text\/html/, body: "<p>page</p>"},
      {method: "GET", path: "/index.html?x=1", status: 200, body: "<p>page</p>"},
      {method: "GET", path: "/vornhold.wasm", status: 200, type: /^application\/wasm$/},
      {method: "HEAD", path: "/vornhold.wasm", status: 200, body: ""},
      {method: "GET", path: "/../secret", status: 404},
      {method: "GET", path: "/%2e%2e/secret", status: 404},
      {method: "GET", path: "/sub/..%2f..%2fsecret", status: 404},
      {method: "GET", path: "/link", status: 404},
      {method: "GET", path: "/sub", status: 404},
      {method: "GET", path: "/missing", status: 404},
      {method: "GET", path: "/%E0%A4%A", status: 404},
      {method: "GET", path: "/index.html%00.png", status: 404},
      {method: "POST", path: "/", status: 405},
    ];
    for (const c of cases) {
      const reply = await request(port, c.method, c.path);
      assert.equal(reply.status, c.status, `${c.method} ${c.path}`);
      if (c.type) assert.match(reply.headers["content-type"], c.type, c.path);
      if (c.body !== undefined) assert.equal(reply.body, c.body, c.path);
      assert.notEqual(reply.body, "secret", c.path);
    }
    assert.equal((await request(port, "POST", "/")).headers.allow, "GET, HEAD");
  } finally {
    server.kill();
    fs.rmSync(root, {recursive: true, force: true});
  }
});

test("answers the time path as the time server does, moved by --clock", async () => {
  const page = temporaryFolder("vornhold-serve-");
  const {server, port} = await start(page, ["--clock", "86400"]);
  try {
    const reply = await request(port, "GET", "/timespan.php");
    assert.equal(reply.status, 200);
    assert.equal(reply.headers["cache-control"], "no-store");
    const match = /^(\d{4})-(\d\d)-(\d\d)\/(\d\d):(\d\d):(\d\d)$/.exec(reply.body);
    assert.ok(match, reply.body);
    const answered = Date.UTC(match[1], match[2] - 1, match[3], match[4], match[5], match[6]);
    const tomorrow = Date.now() + 86400 * 1000;
    assert.ok(Math.abs(answered - tomorrow) < 5000, `${reply.body} is not a day ahead`);
  } finally {
    server.kill();
    fs.rmSync(page, {recursive: true, force: true});
  }
});
