// The browser build played in headless Chromium, driven through its DevTools
// protocol by puppeteer-core:
//   node tests/web/browser-test.mjs SITE_DIR NODE_MODULES_PARENT [SHOTS_DIR]
// One browser profile throughout, so the page's IndexedDB outlives its tabs:
//   1. on a phone-sized landscape touch screen the page reaches the main menu,
//      and a tap on PLAY reaches the level selection;
//   2. the built-in player wins mode 0 level 2, and mode 1 level 0;
//   3. each tab is closed as soon as the win is written through, and a new tab
//      finds the experience of both wins among the saved preferences.
// Prints one line per check, and the figures (download size, time to the main
// menu, gameplay frame time at 1280x720) on lines starting with "figure".
import { execFileSync } from "node:child_process";
import { existsSync, mkdtempSync, mkdirSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";

import { serve } from "../../web/serve.mjs";

const [siteDir, depsDir, shotsDir] = process.argv.slice(2);
if (!siteDir || !depsDir) {
    console.error("usage: browser-test.mjs SITE_DIR NODE_MODULES_PARENT [SHOTS_DIR]");
    process.exit(2);
}
const puppeteer = createRequire(join(resolve(depsDir), "package.json"))("puppeteer-core");

// Game time runs on fixed steps for the built-in player; these bound real time on a slow machine.
const kMenuSeconds = 120;
const kLevelSeconds = 900;
const kPhone = { width: 915, height: 412, isMobile: true, hasTouch: true, isLandscape: true, deviceScaleFactor: 1 };
const kDesktop = { width: 1280, height: 720 };

function chromiumPath() {
    if (process.env.CHROMIUM) return process.env.CHROMIUM;
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
        try {
            return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
        } catch {
            // not this one
        }
    }
    throw new Error("no chromium on PATH (or set CHROMIUM)");
}

let failures = 0;
function check(ok, what, detail = "") {
    console.log(`${ok ? "ok" : "FAILED"} - ${what}${detail ? ": " + detail : ""}`);
    if (!ok) failures++;
    return ok;
}

// A tab with the game: its trace records as they come, and a wait for one of them.
async function openGame(browser, query, viewport) {
    const page = await browser.newPage();
    await page.setViewport(viewport);
    const tab = { page, records: [], lines: [], errors: [], waiters: [] };
    tabs.push(tab);
    page.on("console", (message) => {
        const text = message.text();
        tab.lines.push(text);
        let record = null;
        if (text.startsWith("{")) {
            try {
                record = JSON.parse(text);
            } catch {
                record = null;
            }
        }
        if (!record) {
            if (message.type() === "warning" || message.type() === "error") tab.errors.push(text);
            return;
        }
        tab.records.push(record);
        tab.waiters = tab.waiters.filter((w) => !(w.match(record) && (w.resolve(record), true)));
    });
    page.on("pageerror", (error) => tab.errors.push(String(error)));
    tab.wait = (what, match, seconds) =>
        new Promise((resolveWait, rejectWait) => {
            const found = tab.records.find(match);
            if (found) return resolveWait(found);
            const timer = setTimeout(() => rejectWait(new Error(`no ${what} within ${seconds} s`)), seconds * 1000);
            tab.waiters.push({ match, resolve: (r) => (clearTimeout(timer), resolveWait(r)) });
        });
    tab.opened = Date.now();
    await page.goto(`${origin}/${query}`, { waitUntil: "load" });
    return tab;
}

const tabs = [];
const scene = (name) => (r) => r.type === "scene" && r.name === name;

async function shot(tab, name) {
    if (!shotsDir) return;
    mkdirSync(shotsDir, { recursive: true });
    await tab.page.screenshot({ path: join(shotsDir, name + ".png") });
}

// Waits until every save the page asked for is in IndexedDB.
async function writtenThrough(tab) {
    await tab.page.waitForFunction(
        () => Module.checkpointStorage && Module.checkpointStorage.written >= Module.checkpointStorage.requested,
        { timeout: 30000, polling: 50 });
}

// Plays one level with the built-in player; closes the tab once the win is saved.
async function playLevel(browser, mode, level) {
    const tab = await openGame(browser, `?autoplay=1&mode=${mode}&level=${level}`, kPhone);
    const started = Date.now();
    try {
        const result = await tab.wait(`result of mode ${mode} level ${level}`,
            (r) => r.type === "result" && r.mode === mode && r.level === level, kLevelSeconds);
        await writtenThrough(tab);
        const seconds = ((Date.now() - started) / 1000).toFixed(0);
        await shot(tab, `mode${mode}-level${level}-won`);
        check(result.outcome === "complete", `the built-in player wins mode ${mode} level ${level} in the browser`,
            `${result.outcome} after ${result.t.toFixed(0)} s of game time, ${seconds} s of real time`);
    } catch (error) {
        check(false, `the built-in player wins mode ${mode} level ${level} in the browser`, error.message +
            (tab.errors.length ? "; page said: " + tab.errors.slice(-5).join(" | ") : ""));
    }
    // Closed as a person closes the tab: no unload work, nothing flushed but what was written through.
    await tab.page.close({ runBeforeUnload: false });
}

function downloadSize() {
    let raw = 0, gzip = 0;
    for (const name of readdirSync(siteDir)) {
        const body = readFileSync(join(siteDir, name));
        raw += body.length;
        gzip += gzipSync(body).length;
    }
    return { raw, gzip };
}

const mb = (bytes) => (bytes / 1e6).toFixed(1) + " MB";

const { server, port } = await serve(resolve(siteDir));
const origin = `http://127.0.0.1:${port}`;
const profile = mkdtempSync(join(tmpdir(), "checkpoint-chromium-"));
const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-quic", "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--autoplay-policy=no-user-gesture-required"];
// Chromium refuses to start as root inside its sandbox; people do not run it as root.
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, userDataDir: profile, args,
    protocolTimeout: (kLevelSeconds + 60) * 1000 });

try {
    const size = downloadSize();
    console.log(`figure download: ${mb(size.gzip)} compressed (${mb(size.raw)} as built)`);

    // 1. A phone in landscape: the main menu, then a finger on PLAY.
    const menu = await openGame(browser, "", kPhone);
    try {
        const menuRecord = await menu.wait("main menu", scene("MainMenu"), kMenuSeconds);
        const readyAt = await menu.page.evaluate(() => window.checkpointReadyAt);
        console.log(`figure load to main menu: ${((Date.now() - menu.opened) / 1000).toFixed(1)} s ` +
            `(the program ready after ${(readyAt / 1000).toFixed(1)} s, then ${menuRecord.t.toFixed(1)} s ` +
            "of the game's own logo and splash)");
        check(true, "the page reaches the main menu");
        const canvas = await menu.page.evaluate(() => {
            const c = document.getElementById("canvas");
            return { width: c.clientWidth, height: c.clientHeight };
        });
        check(canvas.width === kPhone.width && canvas.height === kPhone.height, "the canvas fills the screen",
            `${canvas.width}x${canvas.height}`);
        // Let the menu settle (its fade) before looking and touching.
        await new Promise((r) => setTimeout(r, 2000));
        await shot(menu, "main-menu");
        // PLAY: 320x96 at 60 units below the middle of a 1280x720 layout scaled to the screen.
        const scale = Math.min(kPhone.width / 1280, kPhone.height / 720);
        await menu.page.touchscreen.tap(kPhone.width / 2, kPhone.height / 2 + 60 * scale);
        await menu.wait("level selection", scene("LevelSelection"), kMenuSeconds);
        check(true, "a touch on PLAY reaches the level selection");
        await new Promise((r) => setTimeout(r, 2000));
        await shot(menu, "level-selection");

        // Away from the page, as a phone leaves an app: the game pauses and runs no frames; back, the
        // ad layer gets its app-open moment (the moment it may show the app-open ad in).
        const log = (text) => (r) => r.type === "log" && r.text.includes(text);
        await menu.page.evaluate(() => window.dispatchEvent(new FocusEvent("blur")));
        const paused = await menu.wait("pause", log("GAME PAUSED"), 10);
        await new Promise((r) => setTimeout(r, 1000));
        const framesAway = menu.records.filter((r) => r.frame > paused.frame).length;
        await menu.page.evaluate(() => window.dispatchEvent(new FocusEvent("focus")));
        const back = await menu.wait("unpause", log("GAME UNPAUSED"), 10);
        check(framesAway === 0 && back.frame === paused.frame,
            "leaving the page pauses the game, and coming back raises the app-open moment",
            `${framesAway} records while away`);
        await writtenThrough(menu);
    } catch (error) {
        check(false, "main menu and level selection by touch", error.message +
            (menu.errors.length ? "; page said: " + menu.errors.slice(-5).join(" | ") : ""));
    }
    await menu.page.close({ runBeforeUnload: false });

    // 2. The built-in player wins a level of each mode, each in a tab of its own.
    await playLevel(browser, 0, 2);
    await playLevel(browser, 1, 0);

    // 3. A new tab reads back what the others saved.
    const prefsTab = await openGame(browser, "?prefs=1", kPhone);
    await prefsTab.page.waitForFunction(() => window.checkpointRunEnded !== undefined, { timeout: 60000 });
    const printed = prefsTab.lines.find((line) => line.startsWith("{"));
    const prefs = printed ? JSON.parse(printed) : {};
    // Each win adds one to the player's experience, from none in a new profile.
    const experience = Number(prefs.XPValue);
    check(experience === 2, "a reload finds the progress of both wins saved", `experience ${prefs.XPValue}` +
        (experience === 2 ? "" : `; the page printed: ${prefsTab.lines.join(" | ").slice(0, 600)}`));
    // The menu's tab never ended its run: what it saved is there only as each write went through.
    const saved = new Set(tabs.flatMap((tab) => tab.records.filter((r) => r.type === "prefs" && r.value !== null)
        .map((r) => r.key)));
    const lost = [...saved].filter((key) => !(key in prefs));
    check(saved.size > 0 && lost.length === 0, "every save of the closed tabs is kept",
        `${saved.size} keys saved` + (lost.length ? `, lost: ${lost.join(", ")}` : ""));
    await prefsTab.page.close();

    // For the eye only: both modes' play on the phone's screen, with their touch controls.
    if (shotsDir) {
        for (const mode of [0, 1]) {
            const look = await openGame(browser, `?mode=${mode}&level=0`, kPhone);
            await look.wait("gameplay", scene("Gameplay"), kMenuSeconds);
            await new Promise((r) => setTimeout(r, 4000));
            await shot(look, `mode${mode}-phone`);
            await look.page.close();
        }
    }

    // Figures: the gameplay scene on the machine's clock at 1280x720, frame to frame as the page shows them.
    const play = await openGame(browser, "?mode=0&level=2&trace=download", kDesktop);
    try {
        await play.wait("gameplay", scene("Gameplay"), kMenuSeconds);
        await new Promise((r) => setTimeout(r, 3000));
        const median = await play.page.evaluate(() => new Promise((done) => {
            const stamps = [];
            function step(now) {
                stamps.push(now);
                if (stamps.length < 181) requestAnimationFrame(step);
                else {
                    const gaps = stamps.slice(1).map((t, i) => t - stamps[i]).sort((a, b) => a - b);
                    done(gaps[Math.floor(gaps.length / 2)]);
                }
            }
            requestAnimationFrame(step);
        }));
        console.log(`figure gameplay frame time at 1280x720: median ${median.toFixed(1)} ms`);
        await shot(play, "gameplay-1280x720");

        // The trace as a download: the page's button saves what the console got.
        const downloads = mkdtempSync(join(tmpdir(), "checkpoint-downloads-"));
        const cdp = await play.page.createCDPSession();
        await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
        await play.page.click("#trace");
        const file = join(downloads, "checkpoint-trace.jsonl");
        for (let i = 0; i < 100 && !existsSync(file); i++) await new Promise((r) => setTimeout(r, 100));
        const saved = existsSync(file) ? readFileSync(file, "utf8").trim().split("\n").map((line) => JSON.parse(line)) : [];
        check(saved.some(scene("Gameplay")), "the trace is saved as a download on request", `${saved.length} records`);
        rmSync(downloads, { recursive: true, force: true });
    } catch (error) {
        check(false, "the gameplay scene runs at 1280x720", error.message);
    }
    await play.page.close();
} finally {
    await browser.close();
    server.close();
    rmSync(profile, { recursive: true, force: true });
}
process.exit(failures ? 1 : 0);
