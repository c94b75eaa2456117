// Headless Chromium driven through the DevTools protocol, as a player's hands and eyes: it opens
// a page, clicks, drags and presses keys at screen coordinates, reads the page's console and
// takes screenshots. The protocol runs over a pipe (--remote-debugging-pipe: file descriptors 3
// and 4, one JSON message per NUL-terminated line), so no port is opened and node needs no
// WebSocket.
import {spawn} from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";

export function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {}
    }
  }
  throw new Error("no chromium on PATH (make test-web installs Debian's; CHROMIUM=path chooses one)");
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export class Browser {
  // `profile`: the user-data folder, kept by the caller so a second launch finds the same storage.
  static async launch({profile, width = 1280, height = 720, chromium = findChromium()}) {
    const flags = [
      "--headless", "--disable-gpu", "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
      "--disable-quic", "--no-first-run", "--disable-background-networking",
      "--disable-component-update", "--disable-sync", "--disable-extensions",
      "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
      "--disable-backgrounding-occluded-windows",
      `--user-data-dir=${profile}`, `--window-size=${width},${height}`,
      ...(process.env.CHROMIUM_FLAGS ? process.env.CHROMIUM_FLAGS.split(" ") : []),
      "--remote-debugging-pipe", "about:blank",
    ];
    // Chromium refuses to run as root with its sandbox; players are not root.
    if (process.getuid && process.getuid() === 0) flags.unshift("--no-sandbox");
    // A process group of its own, so its helpers go with it.
    const child = spawn(chromium, flags,
                        {stdio: ["ignore", "ignore", "pipe", "pipe", "pipe"], detached: true});
    const browser = new Browser(child, width, height);
    await browser.attach();
    return browser;
  }

  constructor(child, width, height) {
    this.child = child;
    this.width = width;
    this.height = height;
    this.nextId = 1;
    this.waiting = new Map();
    this.console = [];  // since the last open or reload
    this.history = [];  // every line of the session
    this.listeners = [];
    this.stderr = "";
    this.exited = false;
    let buffered = "";
    child.stdio[4].on("data", (chunk) => {
      buffered += chunk.toString("utf8");
      let end;
      while ((end = buffered.indexOf("\0")) >= 0) {
        this.receive(JSON.parse(buffered.slice(0, end)));
        buffered = buffered.slice(end + 1);
      }
    });
    child.stderr.on("data", (chunk) => { this.stderr = (this.stderr + chunk).slice(-20000); });
    child.on("exit", () => {
      this.exited = true;
      for (const {reject} of this.waiting.values()) reject(new Error("chromium exited"));
      this.waiting.clear();
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    if (message.method === "Runtime.consoleAPICalled") {
      const text = message.params.args.map((a) => a.value ?? a.description ?? "").join(" ");
      this.console.push(text);
      this.history.push(text);
      for (const listener of this.listeners) listener(text);
    } else if (message.method === "Runtime.exceptionThrown") {
      const details = message.params.exceptionDetails;
      const text = `uncaught: ${details.exception?.description ?? details.text}`;
      this.console.push(text);
      this.history.push(text);
      for (const listener of this.listeners) listener(text);
    }
  }

  send(method, params = {}, sessionId = this.session) {
    if (this.exited) return Promise.reject(new Error("chromium has exited"));
    const id = this.nextId++;
    const message = {id, method, params};
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, {resolve, reject, method});
      this.child.stdio[3].write(JSON.stringify(message) + "\0");
    });
  }

  async attach() {
    const {targetInfos} = await this.send("Target.getTargets", {}, null);
    const page = targetInfos.find((t) => t.type === "page");
    const {sessionId} = await this.send("Target.attachToTarget",
                                        {targetId: page.targetId, flatten: true}, null);
    this.session = sessionId;
    await this.send("Runtime.enable");
    await this.send("Page.enable");
    await this.send("Emulation.setDeviceMetricsOverride",
                    {width: this.width, height: this.height, deviceScaleFactor: 1, mobile: false});
  }

  async open(url) {
    this.console = [];
    await this.send("Page.navigate", {url});
  }

  async reload() {
    this.console = [];
    await this.send("Page.reload", {ignoreCache: true});
  }

  // Resolves with the first console line (from now, or already seen when `seen`) that matches.
  waitForConsole(pattern, timeoutMs, {seen = false} = {}) {
    if (seen) {
      const found = this.console.find((line) => pattern.test(line));
      if (found) return Promise.resolve(found);
    }
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => {
        this.listeners = this.listeners.filter((l) => l !== listener);
        reject(new Error(`no console line like ${pattern} within ${timeoutMs} ms`));
      }, timeoutMs);
      const listener = (text) => {
        if (!pattern.test(text)) return;
        clearTimeout(timer);
        this.listeners = this.listeners.filter((l) => l !== listener);
        resolve(text);
      };
      this.listeners.push(listener);
    });
  }

  async evaluate(expression) {
    const {result, exceptionDetails} =
        await this.send("Runtime.evaluate", {expression, returnByValue: true, awaitPromise: true});
    if (exceptionDetails) throw new Error(`${expression}: ${exceptionDetails.text}`);
    return result.value;
  }

  async mouse(type, x, y, buttons) {
    await this.send("Input.dispatchMouseEvent", {
      type, x, y, button: "left", buttons, clickCount: type === "mouseMoved" ? 0 : 1,
    });
  }

  // A press held for `holdMs`, as a finger or a mouse would.
  async click(x, y, holdMs = 80) {
    await this.mouse("mouseMoved", x, y, 0);
    await this.mouse("mousePressed", x, y, 1);
    await sleep(holdMs);
    await this.mouse("mouseReleased", x, y, 0);
  }

  // Press at `from`, move in `steps` over `ms`, release at `to`.
  async drag(from, to, {steps = 12, ms = 400} = {}) {
    await this.mouse("mouseMoved", from.x, from.y, 0);
    await this.mouse("mousePressed", from.x, from.y, 1);
    await sleep(60);
    for (let i = 1; i <= steps; i++) {
      const t = i / steps;
      await this.mouse("mouseMoved", from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t, 1);
      await sleep(ms / steps);
    }
    await sleep(60);
    await this.mouse("mouseReleased", to.x, to.y, 0);
  }

  async key(key, code = key, keyCode = 0) {
    for (const type of ["keyDown", "keyUp"])
      await this.send("Input.dispatchKeyEvent", {type, key, code, windowsVirtualKeyCode: keyCode});
  }

  async screenshot(file) {
    const {data} = await this.send("Page.captureScreenshot", {format: "png"});
    fs.mkdirSync(path.dirname(file), {recursive: true});
    fs.writeFileSync(file, Buffer.from(data, "base64"));
    return file;
  }

  async close() {
    if (!this.exited) {
      try {
        await Promise.race([this.send("Browser.close", {}, null), sleep(3000)]);
      } catch {}
      if (!this.exited) this.child.kill("SIGKILL");
      await new Promise((resolve) => (this.exited ? resolve() : this.child.on("exit", resolve)));
    }
    // Its renderer and GPU helpers, should any outlive it.
    try {
      process.kill(-this.child.pid, "SIGKILL");
    } catch {}
  }
}

export function temporaryFolder(prefix) {
  return fs.mkdtempSync(path.join(process.env.TMPDIR || os.tmpdir(), prefix));
}

export {sleep};
