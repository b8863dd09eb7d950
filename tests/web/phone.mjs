// The browser build as a phone plays it: Debian's chromium, headless, with a phone's screen and touch. From a fresh
// browser profile: the splash, the language screen, the menu's door and buttons, the opening's banner closed by a
// double tap and a tap on to stage 1, a drag of the ship, the stage's timer, the sound after the first touch, the
// backdrop in the bars of a tall screen, the screen kept awake; then a reload that finds the save, nothing of the page
// over the game, the save's export and import through the game's own settings (a file that is no save refused, a
// save of the desktop game imported and read). The turn card of a scene held the wrong way, on an upright and a
// sideways phone, and none on a desktop. The page as an app: its manifest and icons, the browser's installability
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

// Mean brightness (0..255) and the share of lit pixels of each band (CSS pixels) of the page's screenshot.
async function bandLevels(p, bands) {
  const png = await p.screenshot({ encoding: 'base64' });
  return p.evaluate(async (png, bands) => {
    const img = new Image();
    img.src = 'data:image/png;base64,' + png;
    await img.decode();
    const c = document.createElement('canvas');
    c.width = img.width;
    c.height = img.height;
    const g = c.getContext('2d');
    g.drawImage(img, 0, 0);
    const k = img.width / innerWidth;
    return bands.map(b => {
      const d = g.getImageData(Math.round(b.x * k), Math.round(b.y * k), Math.max(1, Math.round(b.w * k)),
                               Math.max(1, Math.round(b.h * k))).data;
      let sum = 0, lit = 0;
      for (let i = 0; i < d.length; i += 4) {
        const l = (d[i] + d[i + 1] + d[i + 2]) / 3;
        sum += l;
        if (l > 8) lit++;
      }
      return { mean: sum / (d.length / 4), lit: lit / (d.length / 4) };
    });
  }, png, bands);
}
// Beyond the 9:16 picture (turned on a screen held sideways) a screen of another shape has bars: each bar shows the
// scene's backdrop, about as bright as the picture's band beside it, not black.
async function barsFilled(p, view) {
  const { width: w, height: h } = view;
  const across = w > h; // the bars stand at the sides
  const bar = across ? (w - h * 16 / 9) / 2 : (h - w * 16 / 9) / 2;
  if (bar < 8) return { ok: true, what: 'no bars' };
  const inset = 4, depth = Math.min(bar - inset, 60);
  const bands = across
    ? [{ x: 0, y: 0, w: depth, h }, { x: bar + inset, y: 0, w: depth, h },
       { x: w - depth, y: 0, w: depth, h }, { x: w - bar - inset - depth, y: 0, w: depth, h }]
    : [{ x: 0, y: 0, w, h: depth }, { x: 0, y: bar + inset, w, h: depth },
       { x: 0, y: h - depth, w, h: depth }, { x: 0, y: h - bar - inset - depth, w, h: depth }];
  const [a, pa, b, pb] = await bandLevels(p, bands);
  const fills = (bar, beside) => bar.lit > 0 && bar.mean > 0.5 && bar.mean >= 0.25 * beside.mean;
  return { ok: fills(a, pa) && fills(b, pb),
           what: `bars ${a.mean.toFixed(1)} and ${b.mean.toFixed(1)}, the picture beside them ` +
                 `${pa.mean.toFixed(1)} and ${pb.mean.toFixed(1)}` };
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
    const fill = await barsFilled(page, phone);
    check(fill.ok, `at ${phone.width} x ${phone.height} the stage's backdrop fills the bars (${fill.what})`);
    check(await page.evaluate(() => window.qel.awake()), 'the stage keeps the screen awake');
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

  // Nothing of the page stays over the game: every element beside the canvas is hidden or empty.
  const over = await page.evaluate(() => [...document.body.children]
    .filter(e => e.id !== 'canvas' && e.tagName !== 'SCRIPT' && getComputedStyle(e).display !== 'none' &&
                 e.textContent.trim() !== '')
    .map(e => e.id || e.tagName));
  check(over.length === 0, `the page keeps nothing over the game (${over.join(', ') || 'nothing'})`);

  // The save goes out and comes in through the game's own settings, in the game's language (Spanish here).
  const since = s.frame;
  const door = await until('the door', s => s.scene === 'QelMainMenu' && s.frame - since > 60 &&
                                            s.ui.some(e => e.name === 'TapText') ? [540, 960] : null);
  const menuFill = await barsFilled(page, phone);
  check(menuFill.ok, `the menu's room fills the bars (${menuFill.what})`);
  if (door.v) await tap(door.v);
  async function tapButton(text) {
    const from = (await state()).frame;
    const found = await until(text, s => {
      const b = s.frame > from + 20 && button(s, text);
      return b ? centre(b) : null;
    }, 30);
    if (check(found.v, `${text} shows up to be tapped (scene ${found.s && found.s.scene})`)) await tap(found.v);
    return !!found.v;
  }
  await page.evaluate(() => {
    // The export's download is caught here: headless chromium would only drop it.
    window.qelDownloaded = null;
    const click = HTMLAnchorElement.prototype.click;
    HTMLAnchorElement.prototype.click = function () {
      if (this.download) window.qelDownloaded = this.download;
      else click.call(this);
    };
  });
  if (await tapButton('Ajustes') && await tapButton('Exportar Partida')) {
    const name = await page.waitForFunction(() => window.qelDownloaded, { timeout: 10000 })
      .then(h => h.jsonValue(), () => null);
    check(name && name === (await page.evaluate(() => window.qel.savePath().split('/').pop())),
          `the settings' export hands out the save (${name})`);
    await page.screenshot({ path: path.join(outDir, 'phone-settings.png') });
  }

  // A file that is no save changes nothing; the desktop game's save is taken, and read after the reload.
  const junk = await page.evaluate(() => window.qel.importSave(new TextEncoder().encode('not a save')));
  check(junk === false, 'a file that is no save is refused');
  const still = await page.evaluate(() => Array.from(window.qel.saveBytes() || []));
  check(still.length === saved.length && still.every((b, i) => b === saved[i]), 'a refused file leaves the save');
  const desktopSave = 'tests/game/persistence/data/played-stage2.save';
  const desktop = fs.readFileSync(path.join(sourceDir, desktopSave));
  const chooser = page.waitForFileChooser({ timeout: 15000 }).catch(() => null);
  const reloaded = page.waitForNavigation({ timeout: 60000 }).then(() => true, () => false);
  if (await tapButton('Importar Partida')) {
    const picker = await chooser;
    if (check(picker, 'the settings\' import asks for a file')) await picker.accept([path.resolve(sourceDir, desktopSave)]);
  }
  check(await reloaded && await started(), 'the page starts again from the imported save');
  ({ s } = await until('the imported save', s => s.shared['MasterDialogController.puntosAlmacenados'] === 45210));
  check(s && s.shared['MasterDialogController.puntosAlmacenados'] === 45210,
        'the game reads the imported save (its stored score 45210)');

  // A scene held the wrong way, on a fresh profile (so in English): the landscape stage on an upright phone shows the
  // turn card over the paused scene; turned, the stage plays and fills the screen; upright again the card is back,
  // and a tap plays it as held. A portrait scene on a phone held sideways asks the same. A desktop browser shows no
  // card and keeps the turned picture.
  const fresh = await browser.createBrowserContext();
  const frameOf = p => p.evaluate(() => window.qel.dumpState().frame);
  const card = p => p.evaluate(() => window.qel.turnCard());
  async function open(view, query) {
    const p = await fresh.newPage();
    await p.setViewport(view);
    p.on('pageerror', e => log.push('page error: ' + e.message));
    await p.goto(base + query);
    await p.waitForFunction(() => window.qel && (window.qel.started || window.qel.ended !== null), { timeout: 120000 });
    await sleep(1500);
    return p;
  }
  async function runs(p) {
    const f = await frameOf(p);
    await sleep(600);
    return (await frameOf(p)) > f;
  }
  const sideways = { ...phone, width: phone.height, height: phone.width };
  const snake = await open(phone, '?scene=QelPScene2-FP');
  let shown = await card(snake);
  check(shown && shown.includes('Turn your phone'), `the landscape stage on an upright phone shows the turn card (${shown})`);
  check(!await runs(snake), 'the scene holds still under the card');
  await snake.setViewport(sideways);
  await sleep(500);
  check(await card(snake) === null && await runs(snake), 'turned, the card goes and the stage plays');
  await sleep(1500);
  let fill = await barsFilled(snake, sideways);
  check(fill.ok, `turned, the stage fills the screen (${fill.what})`);
  await snake.screenshot({ path: path.join(outDir, 'phone-stage2-turned.png') });
  await snake.setViewport(phone);
  await sleep(500);
  check(await card(snake) !== null, 'upright again, the card is back');
  const snakeCdp = await snake.createCDPSession();
  await snakeCdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x: 200, y: 450, id: 1 }] });
  await sleep(60);
  await snakeCdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  await sleep(500);
  check(await card(snake) === null && await runs(snake), 'a tap on the card plays the stage as the phone is held');
  fill = await barsFilled(snake, phone);
  check(fill.ok, `played as held, the stage fills the upright screen (${fill.what})`);
  await snake.screenshot({ path: path.join(outDir, 'phone-stage2-upright.png') });
  await snake.close();

  const portrait = await open(sideways, '?scene=QelPScene1-FP');
  shown = await card(portrait);
  check(shown && shown.includes('Turn your phone'), `a portrait stage on a phone held sideways shows the card (${shown})`);
  await portrait.close();

  // The other phone of the check, at its own shape.
  const small = { ...phone, width: 390, height: 844, deviceScaleFactor: 3 };
  const other = await open(small, '?scene=QelPScene1-FP');
  await sleep(2000);
  fill = await barsFilled(other, small);
  check(await card(other) === null && fill.ok, `at 390 x 844 stage 1 fills the bars (${fill.what})`);
  await other.screenshot({ path: path.join(outDir, 'phone-390x844-stage1.png') });
  await other.close();

  const desk = await open({ width: 1280, height: 720 }, '?scene=QelPScene2-FP');
  check(await desk.evaluate(() => !window.qel.phone) && await card(desk) === null && await runs(desk),
        'a desktop browser shows no card and plays the landscape stage');
  await desk.close();
  await fresh.close();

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
