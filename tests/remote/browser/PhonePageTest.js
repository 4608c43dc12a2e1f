// The phone page in a real browser: Debian's chromium, headless, driven by
// puppeteer-core, against a real `nokra-cli serve` on 127.0.0.1 with the
// practice telescope. Run by ctest (tests/remote/CMakeLists.txt) as
//   node PhonePageTest.js NOKRA_CLI CATALOGUE PUPPETEER_CORE_DIR [SCREENSHOT_DIR]
// It prints "N passed, N failed" and exits non-zero on a failure.
'use strict';

const { spawn } = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');

const [cli, catalogue, puppeteerDir, screenshots] = process.argv.slice(2);
const puppeteer = require(puppeteerDir);

const home = fs.mkdtempSync(path.join(os.tmpdir(), 'nokra-phone-'));
for (const folder of ['config', 'data', 'runtime', 'chromium']) fs.mkdirSync(path.join(home, folder), { mode: 0o700 });
// The sky of a winter evening over the built-in place, in a pinned locale
// and zone.
const environment = {
  ...process.env, HOME: home, XDG_CONFIG_HOME: path.join(home, 'config'), XDG_DATA_HOME: path.join(home, 'data'),
  XDG_RUNTIME_DIR: path.join(home, 'runtime'), TZ: 'UTC', LANG: 'C.UTF-8', LC_ALL: 'C.UTF-8', LANGUAGE: '',
  QT_QPA_PLATFORM: 'offscreen',
};
const dataFolder = path.join(home, 'sky');
fs.mkdirSync(dataFolder);
for (const file of fs.readdirSync(path.dirname(catalogue)))
  if (fs.statSync(path.join(path.dirname(catalogue), file)).isFile())
    fs.copyFileSync(path.join(path.dirname(catalogue), file), path.join(dataFolder, file));

let passed = 0;
let failed = 0;
const results = [];
function check(name, ok, detail = '') {
  if (ok) passed += 1; else failed += 1;
  results.push(`${ok ? 'ok  ' : 'FAIL'} ${name}${ok || !detail ? '' : `: ${detail}`}`);
  console.log(results[results.length - 1]);
}

// Waits for a condition in the page, never a fixed time.
async function until(page, fn, arg, timeout = 20000) {
  return page.waitForFunction(fn, { timeout, polling: 100 }, arg).then(() => true, () => false);
}

let server = null;
async function main() {
  server = spawn(cli, ['serve', '--listen', '127.0.0.1:0', '--practice', '--data',
    path.join(dataFolder, path.basename(catalogue))], { env: environment, stdio: ['ignore', 'pipe', 'inherit'] });
  const codes = [];
  let url = null;
  const listening = new Promise((resolve, reject) => {
    readline.createInterface({ input: server.stdout }).on('line', (line) => {
      if (line.startsWith('url: ')) url = line.slice(5);
      if (line.startsWith('pairing code: ')) { codes.push(line.slice(14)); if (url) resolve(); }
    });
    server.on('exit', (code) => reject(new Error(`nokra-cli serve ended with ${code}`)));
  });
  await listening;

  const args = ['--headless', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--disable-dev-shm-usage'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
    userDataDir: path.join(home, 'chromium') });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 360, height: 800, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
    page.on('dialog', (dialog) => dialog.accept('clear and steady'));
    await page.goto(url, { waitUntil: 'load' });

    // Pairing: a wrong code is refused, the right one gives the chart.
    await until(page, () => !document.getElementById('pairing').hidden);
    const right = codes[codes.length - 1];
    const wrong = right === '000000' ? '111111' : '000000';
    await page.type('#code', wrong);
    await page.click('#pairButton');
    const refused = await until(page, () => document.getElementById('pairMessage').textContent.length > 0);
    check('a wrong code is refused', refused && await page.$eval('#app', (el) => el.hidden));
    await page.$eval('#code', (el) => { el.value = ''; });
    await page.type('#code', right);
    await page.click('#pairButton');
    const paired = await until(page, () => !document.getElementById('app').hidden
      && Number(document.getElementById('chart').dataset.frame || 0) >= 1);
    check('the right code is accepted and the chart shown', paired);
    check('the server gives a new code after the pairing',
      await new Promise((r) => { const t0 = Date.now(); const w = () => (codes.length >= 2 ? r(true) : Date.now() - t0 > 5000 ? r(false) : setTimeout(w, 50)); w(); }));

    // The red night palette is the default.
    const colours = await page.evaluate(() => {
      const s = getComputedStyle(document.body);
      return { night: document.body.classList.contains('night'), bg: s.backgroundColor, fg: s.color };
    });
    const fg = (colours.fg.match(/\d+/g) || []).map(Number);
    check('the night palette is red on black', colours.night && colours.bg === 'rgb(0, 0, 0)'
      && fg[0] > 100 && fg[1] < 60 && fg[2] < 60, JSON.stringify(colours));

    // A winter evening: 22:00 local time on 2027-01-04.
    await page.click('nav button[data-panel=timePanel]');
    await page.$eval('#timeLocal', (el) => { el.value = '2027-01-04T22:00'; });
    let frame = await page.$eval('#chart', (el) => Number(el.dataset.frame));
    await page.click('#timeSet');
    check('the time is set', await until(page, (n) => Number(document.getElementById('chart').dataset.frame) > n, frame));
    await page.click('nav button[data-panel=timePanel]');

    // Find "M42" centres it.
    await page.type('#findName', 'M42');
    frame = await page.$eval('#chart', (el) => Number(el.dataset.frame));
    await page.click('#findButton');
    await until(page, (n) => Number(document.getElementById('chart').dataset.frame) > n, frame);
    const m42 = await page.evaluate(async () => {
      const view = await (await fetch('/api/view')).json();
      const found = await (await fetch('/api/find', { method: 'POST', headers: { 'Content-Type': 'application/json' },
        body: JSON.stringify({ name: 'M42' }) })).json();
      return { view, found, info: document.getElementById('infoText').textContent };
    });
    check('Find M42 centres it', m42.view.object === 'M42' && Math.abs(m42.view.alt - m42.found.alt) < 1
      && Math.abs(((m42.view.az - m42.found.az + 540) % 360) - 180) < 1, JSON.stringify(m42));

    // A tap on Sirius shows its information: turned on it, the star is at
    // the chart's middle.
    await page.$eval('#findName', (el) => { el.value = ''; });
    await page.type('#findName', 'Sirius');
    frame = await page.$eval('#chart', (el) => Number(el.dataset.frame));
    await page.click('#findButton');
    await until(page, (n) => Number(document.getElementById('chart').dataset.frame) > n, frame);
    await page.click('#infoClose');
    const box = await (await page.$('#stage')).boundingBox();
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.width / 2);
    const shown = await until(page, () => !document.getElementById('info').hidden
      && /Canis Major/.test(document.getElementById('infoText').textContent));
    check('a tap on Sirius shows its information', shown,
      await page.$eval('#infoText', (el) => el.textContent));

    if (screenshots) {
      fs.mkdirSync(screenshots, { recursive: true });
      await page.screenshot({ path: path.join(screenshots, 'night.png') });
    }

    // The practice telescope's go-to moves its marker through the
    // WebSocket: seen on the all-sky chart from the pole to Sirius.
    await page.click('nav button[data-panel=viewPanel]');
    frame = await page.$eval('#chart', (el) => Number(el.dataset.frame));
    await page.click('[data-mode="0"]');
    await until(page, (n) => Number(document.getElementById('chart').dataset.frame) > n, frame);
    await page.click('nav button[data-panel=scopePanel]');
    await page.click('#scopeConnect');
    check('the practice telescope connects', await until(page,
      () => document.getElementById('scopeState').dataset.connected === 'true'));
    await until(page, () => !document.getElementById('scopeMarker').hidden);
    const start = await page.$eval('#scopeMarker', (el) => [el.style.left, el.style.top].join());
    await page.click('#scopeGoto');
    const moved = await until(page, (first) => {
      const m = document.getElementById('scopeMarker');
      return !m.hidden && [m.style.left, m.style.top].join() !== first;
    }, start);
    const second = await page.$eval('#scopeMarker', (el) => [el.style.left, el.style.top].join());
    const movedAgain = await until(page, (before) => {
      const m = document.getElementById('scopeMarker');
      return [m.style.left, m.style.top].join() !== before;
    }, second);
    check('the go-to moves the telescope marker', moved && movedAgain, `${start} ${second}`);
    await page.click('#scopeStop');

    // A Seen note from the page is in the stored list.
    await page.touchscreen.tap(box.x + box.width / 2, box.y + box.width / 2);
    await until(page, () => !document.getElementById('info').hidden);
    await page.click('#infoAdd');
    await until(page, () => /Tonight/.test(document.getElementById('note').textContent));
    await page.click('nav button[data-panel=listPanel]');
    // The list is drawn anew when it changes (the event of the add may come
    // after the panel opened): the button is pressed where it is then.
    await until(page, () => document.querySelector('#listEntries li button') !== null);
    await page.evaluate(() => document.querySelector('#listEntries li button').click());
    const listFile = path.join(dataFolder, 'lists');
    const seen = await new Promise((resolve) => {
      const t0 = Date.now();
      const look = () => {
        const files = fs.existsSync(listFile) ? fs.readdirSync(listFile) : [];
        const text = files.map((f) => fs.readFileSync(path.join(listFile, f), 'utf8')).join();
        if (text.includes('clear and steady')) resolve(true);
        else if (Date.now() - t0 > 10000) resolve(false);
        else setTimeout(look, 100);
      };
      look();
    });
    check('a Seen note from the page is in the stored list', seen, await page.evaluate(async () =>
      JSON.stringify(await (await fetch('/api/lists')).json()) + document.getElementById('listPanel').innerHTML
      + document.getElementById('note').textContent));

    // The day palette.
    await page.click('nav button[data-panel=viewPanel]');
    frame = await page.$eval('#chart', (el) => Number(el.dataset.frame));
    await page.click('#paletteButton');
    await until(page, (n) => Number(document.getElementById('chart').dataset.frame) > n, frame);
    check('the day palette is chosen', await page.evaluate(() => document.body.classList.contains('day')));
    if (screenshots) {
      await page.click('nav button[data-panel=viewPanel]');
      await page.$eval('#findName', (el) => { el.value = ''; });
      await page.type('#findName', 'M42');
      frame = await page.$eval('#chart', (el) => Number(el.dataset.frame));
      await page.click('#findButton');
      await until(page, (n) => Number(document.getElementById('chart').dataset.frame) > n, frame);
      await page.evaluate(() => { document.getElementById('note').hidden = true; });
      await page.screenshot({ path: path.join(screenshots, 'day.png') });
    }
  } finally {
    await browser.close();
  }
  const ended = new Promise((resolve) => server.on('exit', (code, signal) => resolve({ code, signal })));
  server.kill('SIGTERM');
  const end = await ended;
  check('nokra-cli serve ends with status 0 on SIGTERM', end.code === 0, JSON.stringify(end));
}

main().catch((error) => {
  failed += 1;
  console.log(`FAIL ${error.stack || error}`);
}).finally(() => {
  if (server && server.exitCode === null && server.signalCode === null) server.kill('SIGKILL');
  fs.rmSync(home, { recursive: true, force: true });
  console.log(`${passed} passed, ${failed} failed`);
  process.exit(failed === 0 ? 0 : 1);
});
