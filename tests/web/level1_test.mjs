// A new player's first level in a real browser: from empty browser storage, by clicks and drags
// at screen points alone, the title, the map, level 1 at Easy won with towers built by drags,
// and after a reload the map still shows the level's star.
//
//   node --test tests/web/level1_test.mjs        (make test-web builds and runs it)
//
// The page runs with ?screen-map, so the game keeps /tmp/screen-map.json in the page's files up
// to date with where every shown object lies (as the real-window tests read it): the hand reads
// it as a player reads the screen, waits for what it needs to see, and presses there. The money
// label says when a tower can be bought. The title and the new player's map are compared with
// the desktop build's screenshots of the same moments (its scenario runner, at the same size),
// the level's star with the map before the win, and the saved store is read back from the
// page. Screenshots, the console and a screenshot of any failure go to WEB_TEST_OUT
// (build/web-test).
import {test} from "node:test";
import assert from "node:assert/strict";
import {spawn, spawnSync} from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import {Browser, sleep, temporaryFolder} from "./Browser.mjs";
import {colourDistance, compareBlocks, meanColour, readPng} from "./Png.mjs";

const here = path.dirname(new URL(import.meta.url).pathname);
const source = path.resolve(here, "../..");
const game = process.env.VORNHOLD || path.join(source, "build/vornhold");
const page = process.env.WEB_PAGE || path.join(source, "build/web");
const out = process.env.WEB_TEST_OUT || path.join(source, "build/web-test");
const [width, height] = [1280, 720];
const storeFile = "/home/web_user/.local/share/vornhold/progress.json";
const mapFile = "/tmp/screen-map.json";

// Level 1's build spots, in the order a new player fills them (the bends of the road first),
// and what a Machine tower costs.
const spots = [4, 9, 1, 5, 2, 6];
const towerPrice = 70;

// The desktop build's pictures of the title and the new player's map.
function referenceShots(folder) {
  const script = path.join(folder, "reference.vhs");
  const title = path.join(out, "runner", "title.png"), map = path.join(out, "runner", "map-new.png");
  fs.mkdirSync(path.dirname(title), {recursive: true});
  fs.writeFileSync(script, `wait 1\nscreenshot ${title}\nclick StartGame.btn_Start\nwait 1.5\n` +
                           `screenshot ${map}\n`);
  const home = path.join(folder, "home");
  const env = {...process.env, HOME: home, XDG_DATA_HOME: path.join(home, "data"),
               XDG_CONFIG_HOME: path.join(home, "config"), XDG_CACHE_HOME: path.join(home, "cache")};
  const run = spawnSync(game, ["--headless", "--size", `${width}x${height}`, "--store",
                               path.join(folder, "store.json"), "--script", script],
                        {env, encoding: "utf8", timeout: 60000});
  assert.equal(run.status, 0, `the desktop build's runner failed:\n${run.stdout}\n${run.stderr}`);
  return {title, map};
}

function startServer() {
  const server = spawn(process.execPath,
                       [path.join(source, "web/serve.mjs"), "--dir", page, "--port", "0"],
                       {stdio: ["ignore", "pipe", "inherit"]});
  return new Promise((resolve, reject) => {
    server.on("exit", (code) => reject(new Error(`the page's server stopped (${code})`)));
    server.stdout.on("data", (data) => {
      const match = /serving (\S+)/.exec(String(data));
      if (match) resolve({server, url: match[1]});
    });
  });
}

// A player's eyes and hand on the page.
class Player {
  constructor(browser) {
    this.browser = browser;
  }

  async file(name) {
    return this.browser.evaluate(
        `(() => { try { return FS.readFile(${JSON.stringify(name)}, {encoding: "utf8"}); } ` +
        `catch (e) { return ""; } })()`);
  }

  async map() {
    const text = await this.file(mapFile);
    return text ? JSON.parse(text) : {ui: [], world: []};
  }

  // The `nth` shown object whose path ends with `suffix` (or matches it, for a RegExp).
  static find(map, suffix, nth = 0) {
    const matches = (p) => (suffix instanceof RegExp ? suffix.test(p) : p.endsWith(suffix));
    return [...map.ui, ...map.world].filter((e) => matches(e.path))[nth];
  }

  static centre(entry) {
    if (entry.at) return {x: Math.round(entry.at[0]), y: Math.round(entry.at[1])};
    const [x, y, w, h] = entry.rect;
    return {x: Math.round(x + w / 2), y: Math.round(y + h / 2)};
  }

  async waitFor(what, ready, seconds = 30) {
    const until = Date.now() + seconds * 1000;
    for (;;) {
      const map = await this.map();
      const found = ready(map);
      if (found) return found;
      if (Date.now() > until) throw new Error(`${what}: not shown within ${seconds} s`);
      await sleep(100);
    }
  }

  // Waits until the object is shown on the screen (not parked off it) and returns its centre.
  async shown(suffix, nth = 0, seconds = 30) {
    const entry = await this.waitFor(suffix, (map) => {
      const e = Player.find(map, suffix, nth);
      if (!e) return null;
      const c = Player.centre(e);
      return c.x >= 0 && c.y >= 0 && c.x < map.width && c.y < map.height ? e : null;
    }, seconds);
    return Player.centre(entry);
  }

  async tap(suffix, nth = 0) {
    const at = await this.shown(suffix, nth);
    await this.browser.click(at.x, at.y, 100);
    return at;
  }

  // Taps until `next` is shown: a button still sliding in takes no tap, and a player taps again.
  async tapUntil(suffix, next, tries = 4) {
    for (let i = 1; ; i++) {
      await this.tap(suffix);
      try {
        return await this.shown(next, 0, 5);
      } catch (error) {
        if (i === tries) throw error;
      }
    }
  }

  static money(map) {
    const label = Player.find(map, "/MoneyBox/MONEYLabel");
    const match = label && /(\d+)/.exec(label.text ?? "");
    return match ? Number(match[1]) : 0;
  }

}

function looksLike(file, reference, what) {
  const {worst, mean} = compareBlocks(readPng(file), readPng(reference));
  console.log(`# ${what}: blocks differ from the desktop's by ${mean.toFixed(1)} on average, ` +
              `${worst.toFixed(1)} at most`);
  assert.ok(worst < 40 && mean < 10, `${what}: ${file} does not show what ${reference} does`);
}

test("a new player wins level 1 in the browser and the map keeps its star after a reload",
     {timeout: 900000}, async () => {
  fs.rmSync(out, {recursive: true, force: true});
  fs.mkdirSync(out, {recursive: true});
  const scratch = temporaryFolder("vornhold-web-");
  const reference = referenceShots(scratch);
  const {server, url} = await startServer();
  const browser = await Browser.launch({profile: path.join(scratch, "profile"), width, height});
  const log = fs.createWriteStream(path.join(out, "console.log"));
  const started = Date.now();
  browser.listeners.push((line) => log.write(`${((Date.now() - started) / 1000).toFixed(1)} ${line}\n`));
  const shot = (name) => browser.screenshot(path.join(out, `${name}.png`));
  const player = new Player(browser);
  try {
    await browser.open(url + "?measure&screen-map");
    console.log(`# ${await browser.waitForConsole(/^first frame: \d+ ms$/, 120000)}`);
    const audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'";
    assert.equal(await browser.evaluate(audio), "suspended",
                 "the browser holds the sound until the player's first click");

    // The title, then the map.
    await player.shown("/panelStart/btn_Start");
    await sleep(1000);
    looksLike(await shot("title"), reference.title, "the title");
    await player.tapUntil("/panelStart/btn_Start", "/Level1/Open/Button");
    await player.waitFor("the sound after the first click",
                         async () => (await browser.evaluate(audio)) === "running", 10);
    await sleep(1500);
    looksLike(await shot("map-new"), reference.map, "the new player's map");
    const star = (await player.map()).ui.find((e) => e.path.endsWith("/Level1/Open/Empty1"));
    assert.ok(star, "the map shows level 1's empty first star");

    // Level 1 at Easy with the loadout a new player has.
    await player.tap("/Level1/Open/Button");
    await player.tap("/btn_Easy");
    await player.tap("/btn_Play");
    const palette = await player.shown("/Canvas/panel_Gun/Gun1", 0, 60);
    await shot("level-start");

    // Towers on the bends while the money lasts, double speed, then a tower or an upgrade
    // whenever the money label says one can be paid.
    let built = 0, upgrades = 0, busySince = 0, busyShot = false;
    const towers = (m) => m.world.filter((e) => /\/Tower\d+_\w+\(Clone\)$/.test(e.path)).length;
    const build = async () => {
      const before = towers(await player.map());
      const spot = await player.shown("/Spots/Spot", spots[built]);
      await browser.drag(palette, spot, {steps: 10, ms: 300});
      await player.waitFor(`a tower on spot ${spots[built]}`, (m) => towers(m) > before, 10);
      built++;
    };
    while (built < 3) await build();
    await player.tap("/Control_PlayGame/btn_x2");
    const until = Date.now() + 360000;
    for (;;) {
      const map = await player.map();
      if (Player.find(map, /\/VictoryPanel\/(.*\/)?Finish$/)) break;
      assert.ok(!Player.find(map, /\/DefeatPanel\/(.*\/)?Finish$/), "level 1 was lost");
      assert.ok(Date.now() < until, "level 1 was not won within six minutes");
      // The fifth wave's crowd, a few seconds after its label shows, for the record.
      const wave = map.ui.map((e) => /^WAVE (\d+)/.exec(e.text ?? "")).find(Boolean);
      if (!busySince && wave && Number(wave[1]) >= 5) busySince = Date.now();
      if (busySince && !busyShot && Date.now() - busySince > 8000) {
        busyShot = true;
        await shot("level-busy");
      }
      const money = Player.money(map);
      if (built < spots.length && money >= towerPrice) {
        await build();
      } else if (built === spots.length && money >= 80) {
        // Tap a tower; its panel names the upgrade's price.
        const tower = upgrades % built;
        const at = await player.shown("/Spots/Spot", spots[tower]);
        await browser.click(at.x, at.y, 100);
        const panel = await player.waitFor("the tower's panel", (m) => {
          const up = Player.find(m, "/panel_control/btn_Uplevel");
          return up && up.rect[1] >= 0 ? m : null;
        }, 5).catch(() => null);
        const caption = panel && Player.find(panel, "/panel_control/btn_Uplevel/Caption");
        const price = caption && /(\d+)/.exec(caption.text ?? "");
        if (price && money >= Number(price[1])) await player.tap("/panel_control/btn_Uplevel");
        upgrades++;
      }
      await sleep(400);
    }
    await shot("victory");
    const ints = async () => JSON.parse((await player.file(storeFile)) || "{}").ints ?? {};
    assert.equal((await ints()).StarLevel_0, 1, "the victory saved level 1's star in the page's storage");

    // Finish, back to the title and the map.
    await sleep(1500);
    await player.tap(/\/VictoryPanel\/(.*\/)?Finish$/);
    await player.tapUntil("/panelStart/btn_Start", "/Level1/Open/Star1");
    await sleep(1500);
    const before = readPng(path.join(out, "map-new.png"));
    const won = readPng(await shot("map-won"));
    const [x, y, w, h] = star.rect;
    const starRect = {x, y, width: w, height: h};
    const change = colourDistance(meanColour(before, starRect), meanColour(won, starRect));
    console.log(`# level 1's first star: its colour moved by ${change.toFixed(1)} with the win`);
    assert.ok(change > 40, "the map shows level 1's star after the win");

    // A reload: the same storage, a fresh page.
    await browser.reload();
    await browser.waitForConsole(/^first frame: \d+ ms$/, 120000);
    await player.tapUntil("/panelStart/btn_Start", "/Level1/Open/Star1");
    await player.shown("/Level2/Open/Button");
    await sleep(1500);
    const reloaded = readPng(await shot("map-reloaded"));
    const kept = colourDistance(meanColour(reloaded, starRect), meanColour(won, starRect));
    assert.ok(kept < 15, `the star after the reload is the one after the win (${kept.toFixed(1)})`);
    assert.equal((await ints()).CountLevelPass, 1, "level 2 is open in the page's storage");

    // The shop, for the record.
    await player.tap("/btn_Upgrade");
    await player.waitFor("the shop", (m) => m.scene === "Upgrade", 30);
    await sleep(2500);
    await shot("shop");

    const rates = browser.history.filter((line) => /^(frame rate|scene painted)/.test(line));
    console.log(`# ${rates.join("\n# ")}`);
    const errors = browser.history.filter((line) => /^uncaught|aborted|storage: .*could not/.test(line));
    assert.deepEqual(errors, [], "the page reported no error");
  } catch (error) {
    await shot("failure").catch(() => {});
    throw error;
  } finally {
    log.end();
    await browser.close();
    server.kill();
    // Chromium may still be letting go of its profile.
    fs.rmSync(scratch, {recursive: true, force: true, maxRetries: 10, retryDelay: 200});
  }
});
