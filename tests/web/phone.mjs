// The browser build as a phone plays it: Debian's chromium, headless, with a phone's screen and touch. From a fresh
// browser profile: the splash, the language screen, the menu's door and buttons, the opening's banner closed by a
// double tap and a tap on to stage 1, a drag of the ship, the stage's timer, the sound after the first touch, a
// screenshot; then a reload that finds the save, the save's export, a file that is no save refused, and a save of
// the desktop game imported and read. The page as an app: its manifest and icons, the browser's installability
// check, and a start with the server gone once the service worker holds the files.
//   node phone.mjs BUILD_DIR SOURCE_DIR OUT_DIR
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

const [buildArg, sourceDir, outDir] = process.argv.slice(2);
const buildDir = buildArg && path.resolve(buildArg);
if (!buildArg || !sourceDir || !outDir) {
  console.error('usage: node phone.mjs BUILD_DIR SOURCE_DIR OUT_DIR');
  process.exit(2);
}
fs.mkdirSync(outDir, { recursive: true });

const failures = [];
let passed = 0;
function check(ok, what) {
  if (ok) passed++;
  else failures.push(what);
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}`);
  return ok;
}

// The build folder on 127.0.0.1, with the types a browser needs to stream the wasm.
const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png' };
const server = http.createServer((req, res) => {
  const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'qel.html';
  const file = path.join(buildDir, path.normalize(name));
  if (!file.startsWith(buildDir + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
    res.writeHead(404).end();
    return;
  }
  res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                       'Cache-Control': 'no-store' });
  fs.createReadStream(file).pipe(res);
});
await new Promise(resolve => server.listen(0, '127.0.0.1', resolve));
const base = `http://127.0.0.1:${server.address().port}/qel.html`;

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try { return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim(); } catch (e) { /* next */ }
  }
  throw new Error('no chromium on PATH; install Debian\'s chromium or set CHROMIUM');
}

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'qel-chromium-'));
// The autoplay rule of a phone's browser: no sound before the page is touched.
// WebGL through SwiftShader, the software GL a machine without a GPU has; chromium asks for it by name.
const flags = ['--autoplay-policy=document-user-activation-required', '--headless', '--enable-unsafe-swiftshader',
               '--use-angle=swiftshader', '--disable-quic', '--no-first-run', '--disable-background-networking',
               '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`];
// Chromium will not start as root without it; nobody else needs it.
if (process.getuid?.() === 0) flags.push('--no-sandbox');
const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args: flags,
                                         protocolTimeout: 120000 });
const phone = { width: 412, height: 915, deviceScaleFactor: 2.6, isMobile: true, hasTouch: true };
const page = await browser.newPage();
await page.setViewport(phone);
const log = [];
page.on('console', m => log.push(m.text()));
page.on('pageerror', e => log.push('page error: ' + e.message));

const sleep = ms => new Promise(r => setTimeout(r, ms));
const state = () => page.evaluate(() => window.qel.dumpState());
async function until(what, test, seconds = 60) {
  const end = Date.now() + seconds * 1000;
  while (Date.now() < end) {
    const s = await state().catch(() => null);
    const v = s && test(s);
    if (v) return { s, v };
    await sleep(100);
  }
  return { s: await state().catch(() => null), v: null };
}
async function started() {
  await page.waitForFunction(() => window.qel && (window.qel.started || window.qel.ended !== null),
                             { timeout: 120000 });
  return page.evaluate(() => window.qel.started);
}

// Input pixels (1080 x 1920 from the top left) to the page's, through the 9:16 letterbox.
function toPage([x, y]) {
  const s = Math.min(phone.width / 1080, phone.height / 1920);
  return [(phone.width - 1080 * s) / 2 + x * s, (phone.height - 1920 * s) / 2 + y * s];
}
let cdp = null;
const touch = (type, x, y) => cdp.send('Input.dispatchTouchEvent',
                                       { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y, id: 1 }] });
// A finger's tap: down, held a few frames, up.
async function tap(point) {
  const [x, y] = toPage(point);
  await touch('touchStart', x, y);
  await sleep(80);
  await touch('touchEnd');
}
const button = (s, text) => s.ui.find(e => e.text === text && e.interactable);
const centre = e => [e.rect[0] + e.rect[2] / 2, e.rect[1] + e.rect[3] / 2];
const timer = s => s.shared['GameController.contadorTiempoFase'];
function ship(s) {
  const o = s.objects.find(o => o.tag === 'Player' && o.active && o.name.includes('Clone'));
  return o && o.position;
}

try {
  cdp = await page.createCDPSession();
  await page.goto(base);
  check(await started(), 'the page starts the game');
  const startMs = await page.evaluate(() => window.qel.startedMs);
  console.log(`the game started ${startMs.toFixed(0)} ms after the page began to load`);
  let { s } = await until('frames', s => s.frame > 30);
  check(s && s.frame > 30, `the browser runs the frames (frame ${s && s.frame})`);
  const canvas = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    return { w: c.width, h: c.height, cssW: c.clientWidth, cssH: c.clientHeight };
  });
  check(Math.abs(canvas.w - phone.width * phone.deviceScaleFactor) <= 2 &&
        Math.abs(canvas.h - phone.height * phone.deviceScaleFactor) <= 2 && canvas.cssW === phone.width,
        `the canvas fills the screen at the device's pixel ratio (${canvas.w} x ${canvas.h})`);
  // Headless chromium may start sound without a touch; held back, it has to start again on the first touch.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());

  // The first run: the splash, then the language screen, the menu and the new mission on Normal.
  const walk = ['ESPAÑOL', 'Continuar', 'door', 'Modo Historia', 'Nueva Partida', 'Prologue', 'Normal',
                'Iniciar Misión'];
  // As a player would: each button looked for a little after the last tap, not in the frames right after it.
  let entered = null, scene = null, tapped = 0;
  for (const step of walk) {
    const found = await until(step, s => {
      if (s.scene !== scene) { scene = s.scene; entered = s.frame; }
      if (s.frame < tapped + 20) return null;
      // The door opens to a tap anywhere once its prompt shows and the scene has faded in (60 frames).
      if (step === 'door')
        return s.scene === 'QelMainMenu' && s.frame - entered > 60 && s.ui.some(e => e.name === 'TapText')
            ? [540, 960] : null;
      const b = button(s, step);
      return b ? centre(b) : null;
    });
    if (!check(found.v, `${step} shows up to be tapped (scene ${found.s && found.s.scene})`)) break;
    if (step === 'ESPAÑOL') check(found.s.scene === 'QelLanguageSelect', 'a first run shows the language screen');
    await tap(found.v);
    tapped = found.s.frame;
    if (step === 'ESPAÑOL') {
      await sleep(300);
      check(await page.evaluate(() => window.qel.audioState()) === 'running', 'the sound starts on the first touch');
    }
  }
  // The new mission opens with its cutscene: a double tap at a person's pace (each touch held 60 ms, the second
  // 110 ms after the first ends) closes the complete banner, then a tap skips the squad's lines and leads on to
  // stage 1. The browser answers a touch sent through the protocol only once the page has handled it, a frame or
  // more later here, so the four events go out on the clock without waiting on those answers; waiting would stretch
  // the double tap past what the game counts as one.
  // A state read between the scene's load and its first frame still shows the prompt the banner then hides.
  let loaded = null;
  const banner = await until('the banner', s => {
    if (s.scene !== 'QelPIntroScene1-FP') return null;
    if (loaded === null) loaded = s.frame;
    return s.frame > loaded && s.ui.some(e => e.name === 'TapToContinue') ? [540, 960] : null;
  }, 90);
  if (check(banner.v, `the mission opens with its banner (scene ${banner.s && banner.s.scene})`)) {
    const [x, y] = toPage(banner.v);
    const sent = [];
    for (let i = 0; i < 2; i++) {
      sent.push(touch('touchStart', x, y));
      await sleep(60);
      sent.push(touch('touchEnd'));
      if (i === 0) await sleep(110);
    }
    await Promise.all(sent);
    const closed = await until('the banner to close', s => s.ui.some(e => e.name === 'TapToStart') ? true : null,
                               20);
    if (check(closed.v, `a double tap closes the banner (scene ${closed.s && closed.s.scene})`)) await tap(banner.v);
  }
  // The new mission's first save reaches the browser's storage.
  const persisted = await page.waitForFunction(() => window.qel.persisted > 0, { timeout: 20000 })
    .then(() => true, () => false);
  check(persisted, 'the save is kept in the browser storage');
  ({ s } = await until('stage 1', s => s.scene === 'QelPScene1-FP' && timer(s) > 7 && ship(s), 90));
  if (check(s && s.scene === 'QelPScene1-FP', `stage 1 plays (scene ${s && s.scene})`)) {
    const t0 = timer(s);
    const before = ship(s);
    // The finger on the ship after its entry flight, then a drag up and to the right, as in the desktop tests.
    const [x0, y0] = toPage([540, 1700]);
    const [x1, y1] = toPage([700, 1500]);
    await touch('touchStart', x0, y0);
    for (let i = 1; i <= 10; i++) {
      await touch('touchMove', x0 + (x1 - x0) * i / 10, y0 + (y1 - y0) * i / 10);
      await sleep(30);
    }
    await sleep(1500);
    const held = await state();
    await touch('touchEnd');
    const after = ship(held);
    check(after && Math.abs(after[0] - 1.667) < 0.3 && Math.abs(after[2] - (-4.125)) < 0.3,
          `the ship follows the finger (from ${before.map(v => v.toFixed(2))} to ${after && after.map(v => v.toFixed(2))})`);
    check(timer(held) > t0 + 1, `the stage timer runs (${t0.toFixed(2)} s to ${timer(held).toFixed(2)} s)`);
    check(!log.some(l => /touch-up|mouse/i.test(l) && /twice|double/i.test(l)), 'no doubled input logged');
    // The pause panel's settings: screen shake switched off there is written beside the save.
    const byName = (s, name) => s.ui.find(e => e.name === name);
    const pauseButton = await until('the pause button', s => byName(s, 'PauseButton'), 10);
    if (pauseButton.v) await tap(centre(pauseButton.v));
    const gear = await until('the settings button', s => byName(s, 'OptionsButton'), 10);
    if (gear.v) await tap(centre(gear.v));
    const shake = await until('the shake switch', s => byName(s, 'Switch.options.shake'), 10);
    const copies = await page.evaluate(() => window.qel.persisted);
    if (shake.v) await tap(centre(shake.v));
    const off = await until('shake off', s => s.settings && s.settings.screenShake === false ? true : null, 10);
    check(off.v, 'the pause panel switches screen shake off');
    const kept = await page.waitForFunction(n => window.qel.persisted > n, { timeout: 20000 }, copies)
      .then(() => true, () => false);
    check(kept, 'the settings are copied to the browser storage');
    await page.screenshot({ path: path.join(outDir, 'phone-stage1.png') });
    const times = await page.evaluate(() => window.qel.frameTimes());
    fs.writeFileSync(path.join(outDir, 'frame-times.json'), JSON.stringify(times, null, 2) + '\n');
    console.log(`frame times over the last ${times.frames} frames: engine ${times.tickMeanMs.toFixed(3)} ms ` +
                `(max ${times.tickMaxMs.toFixed(2)}), drawing ${times.presentMeanMs.toFixed(3)} ms, ` +
                `interval ${times.intervalMeanMs.toFixed(2)} ms`);
  }

  // A reload reads the save and the splash leads to the menu.
  const saved = await page.evaluate(() => Array.from(window.qel.saveBytes() || []));
  // Back to the page without the stage in its query, as a player would open it again.
  await page.goto(base);
  check(await started(), 'the page starts again after a reload');
  const reread = await page.evaluate(() => Array.from(window.qel.saveBytes() || []));
  check(saved.length > 0 && reread.length === saved.length && reread.every((b, i) => b === saved[i]),
        `the reload finds the save (${reread.length} bytes)`);
  ({ s } = await until('menu', s => s.scene === 'QelMainMenu' || s.scene === 'QelLanguageSelect'));
  check(s && s.scene === 'QelMainMenu', `with a save the splash leads to the main menu (scene ${s && s.scene})`);
  check(s && s.settings && s.settings.screenShake === false, 'the reload finds the settings in the browser storage');

  // A file that is no save changes nothing; the desktop game's save is taken, and read after the reload.
  const junk = await page.evaluate(() => window.qel.importSave(new TextEncoder().encode('not a save')));
  check(junk === false, 'a file that is no save is refused');
  const still = await page.evaluate(() => Array.from(window.qel.saveBytes() || []));
  check(still.length === saved.length && still.every((b, i) => b === saved[i]), 'a refused file leaves the save');
  const desktop = fs.readFileSync(path.join(sourceDir, 'tests/game/persistence/data/played-stage2.save'));
  const reloaded = page.waitForNavigation({ timeout: 60000 }).then(() => true, () => false);
  const took = await page.evaluate(bytes => window.qel.importSave(new Uint8Array(bytes)), Array.from(desktop));
  check(took === true, 'a save of the desktop game is taken');
  check(await reloaded && await started(), 'the page starts again from the imported save');
  ({ s } = await until('the imported save', s => s.shared['MasterDialogController.puntosAlmacenados'] === 45210));
  check(s && s.shared['MasterDialogController.puntosAlmacenados'] === 45210,
        'the game reads the imported save (its stored score 45210)');

  // The page as an app: a manifest with what an install needs, icons of the sizes it names, and the browser's own
  // installability check passed.
  const manifest = await page.evaluate(() => fetch('qel.webmanifest').then(r => r.json()));
  check(manifest.name === 'Qel' && manifest.display === 'standalone' && manifest.orientation === 'portrait' &&
        manifest.start_url && manifest.theme_color && manifest.background_color,
        `the manifest names the app, its display, orientation and colours (${JSON.stringify(manifest).slice(0, 80)}…)`);
  const sizes = await page.evaluate(icons => Promise.all(icons.map(i => new Promise(resolve => {
    const img = new Image();
    img.onload = () => resolve(`${img.naturalWidth}x${img.naturalHeight}` === i.sizes);
    img.onerror = () => resolve(false);
    img.src = i.src;
  }))), manifest.icons);
  check(manifest.icons.some(i => i.sizes === '192x192') && manifest.icons.some(i => i.sizes === '512x512') &&
        manifest.icons.some(i => i.purpose === 'maskable') && sizes.every(Boolean),
        `the icons load at the sizes the manifest gives (${manifest.icons.map(i => i.sizes).join(', ')})`);
  const offline = await page.waitForFunction(() => window.qel.offline !== null, { timeout: 30000 })
    .then(() => page.evaluate(() => window.qel.offline), () => false);
  check(offline === true, 'a service worker keeps the game for play without a network');
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  check(installabilityErrors.length === 0,
        `the browser finds the page installable (${installabilityErrors.map(e => e.errorId).join(', ') || 'no errors'})`);

  // The server gone, a new visit starts the game from the service worker's copy and finds the save.
  const lastSave = await page.evaluate(() => Array.from(window.qel.saveBytes() || []));
  server.closeAllConnections?.();
  await new Promise(resolve => server.close(resolve));
  const again = await browser.newPage();
  await again.setViewport(phone);
  again.on('console', m => { if (!/ERR_CONNECTION_REFUSED|Failed to load resource/.test(m.text())) log.push(m.text()); });
  await again.goto(base + '?seed=2').catch(e => log.push('offline visit: ' + e.message));
  const offlineStart = await again.waitForFunction(() => window.qel && window.qel.started, { timeout: 60000 })
    .then(() => true, () => false);
  check(offlineStart, 'with the server gone the game starts from the offline copy');
  if (offlineStart) {
    const kept = await again.evaluate(() => Array.from(window.qel.saveBytes() || []));
    check(kept.length > 0 && kept.length === lastSave.length && kept.every((b, i) => b === lastSave[i]),
          `the offline start finds the save (${kept.length} bytes)`);
  }
  await again.close();
} catch (e) {
  check(false, 'the browser test ran to its end: ' + e.message);
} finally {
  fs.writeFileSync(path.join(outDir, 'console.log'), log.join('\n') + '\n');
  await browser.close();
  if (server.listening) server.close();
  fs.rmSync(profile, { recursive: true, force: true });
}
const errors = log.filter(l => /\berror\b/i.test(l) && !/favicon/.test(l));
check(errors.length === 0, `no error on the console${errors.length ? ': ' + errors.slice(0, 3).join(' | ') : ''}`);
console.log(`${passed} passed, ${failures.length} failed`);
process.exit(failures.length ? 1 : 0);
