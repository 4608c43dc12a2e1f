// The phone remote's page: the chart drawn by the planetarium for this
// phone's own view, Find, time, the eyepiece, lists and the telescope.
'use strict';

const $ = (id) => document.getElementById(id);

// Japanese or English, as the browser prefers.
const japanese = (navigator.languages || [navigator.language || 'en']).some((l) => String(l).startsWith('ja'));
const texts = {
  pairHint: ['Enter the pairing code that the planetarium shows.', 'プラネタリウムに表示されたペアリングコードを入力してください。'],
  pair: ['Pair', 'ペアリング'], find: ['Find', '検索'], findHint: ['Find (M42, Sirius, Jupiter)', '検索 (M42、シリウス、木星)'],
  offline: ['The planetarium cannot be reached. Trying again…', 'プラネタリウムに接続できません。再接続しています…'],
  goto: ['Go to', '導入'], centre: ['Centre', '中央へ'], addToList: ['Add to list', 'リストに追加'],
  now: ['Now', '現在'], set: ['Set', '設定'], here: ["Use this phone's place", 'この端末の位置を使う'],
  zoomView: ['Zoom', 'ズーム'], directionView: ['Direction', '方角'], allSky: ['All sky', '全天'],
  fit: ['Fit', '合わせる'], sky: ['As the sky', '正立'], inverted: ['Inverted', '倒立'], mirrored: ['Mirrored', '鏡像'],
  palette: ['Day / night', '昼 / 夜'], connect: ['Connect', '接続'], disconnect: ['Disconnect', '切断'],
  stop: ['Stop', '停止'], sync: ['Sync', '同期'], next: ['Next', '次へ'], plan: ['Plan', '計画'],
  time: ['Time', '時刻'], view: ['View', '表示'], scope: ['Scope', '望遠鏡'], lists: ['Lists', 'リスト'],
  wrongCode: ['That is not the code.', 'コードが違います。'], nothing: ['Nothing is there.', 'そこには何もありません。'],
  connected: ['Connected', '接続中'], notConnected: ['Not connected', '未接続'], slewing: ['slewing', '導入中'],
  seen: ['Seen', '見た'], note: ['Note', 'メモ'], noField: ['No field', '視野なし'], chooseFirst: ['Tap or find an object first.', '先に天体をタップするか検索してください。'],
  newList: ['Tonight', '今夜'], busy: ['The planetarium is busy.', 'プラネタリウムが混雑しています。'],
};
const t = (key) => (texts[key] ? texts[key][japanese ? 1 : 0] : key);
document.documentElement.lang = japanese ? 'ja' : 'en';
for (const el of document.querySelectorAll('[data-text]')) el.textContent = t(el.dataset.text);
for (const el of document.querySelectorAll('[data-place]')) el.placeholder = t(el.dataset.place);

const state = { view: null, selected: null, telescope: null, frameNumber: 0, loading: false, again: false,
  socket: null, retryMs: 1000, list: null, fields: [] };

// Night (red) unless the day palette was chosen.
function applyPalette(day) {
  document.body.classList.toggle('day', day);
  document.body.classList.toggle('night', !day);
  document.querySelector('meta[name=theme-color]').content = day ? '#f4f4f0' : '#000000';
}
applyPalette(localStorage.getItem('nokra.palette') === 'day');

async function api(path, options = {}) {
  const init = { credentials: 'same-origin', ...options };
  if (options.json !== undefined) {
    init.method = init.method || 'POST';
    init.headers = { 'Content-Type': 'application/json' };
    init.body = JSON.stringify(options.json);
  }
  let response;
  try {
    response = await fetch(path, init);
  } catch (e) {
    showOffline(true);
    throw e;
  }
  showOffline(false);
  if (response.status === 401) {
    showPairing();
    throw new Error('not paired');
  }
  if (response.status === 503) note(t('busy'));
  return response;
}

async function json(path, options) {
  const response = await api(path, options);
  const body = await response.json().catch(() => ({}));
  return { ok: response.ok, status: response.status, body };
}

function note(text) {
  const el = $('note');
  el.textContent = text;
  el.hidden = !text;
  clearTimeout(note.timer);
  if (text) note.timer = setTimeout(() => { el.hidden = true; }, 4000);
}

function showOffline(offline) { $('offline').hidden = !offline; }

// ---- pairing ----
function showPairing() {
  $('app').hidden = true;
  $('pairing').hidden = false;
  $('code').focus();
}

$('pairForm').addEventListener('submit', async (event) => {
  event.preventDefault();
  const { ok, body } = await json('/api/pair', { json: { code: $('code').value.trim() } });
  if (!ok) {
    $('pairMessage').textContent = body.error && !body.error.startsWith('that is not') ? body.error : t('wrongCode');
    $('code').select();
    return;
  }
  $('pairMessage').textContent = '';
  $('code').value = '';
  start();
});

// ---- the chart ----
function frameSize() {
  const stage = $('stage');
  const ratio = Math.min(window.devicePixelRatio || 1, 2);
  return { css: { w: stage.clientWidth, h: stage.clientHeight }, ratio,
    w: Math.max(16, Math.round(stage.clientWidth * ratio)), h: Math.max(16, Math.round(stage.clientHeight * ratio)) };
}

async function loadFrame() {
  if (state.loading) { state.again = true; return; }
  state.loading = true;
  try {
    do {
      state.again = false;
      const size = frameSize();
      const response = await api(`/api/frame?width=${size.w}&height=${size.h}&format=png`);
      if (!response.ok) break;
      const blob = await response.blob();
      const url = URL.createObjectURL(blob);
      const img = $('chart');
      await new Promise((resolve) => { img.onload = resolve; img.onerror = resolve; img.src = url; });
      if (state.frameUrl) URL.revokeObjectURL(state.frameUrl);
      state.frameUrl = url;
      state.frameSize = size;
      img.style.transform = '';
      state.frameNumber += 1;
      img.dataset.frame = String(state.frameNumber);
      placeMarker();
    } while (state.again);
  } finally {
    state.loading = false;
  }
}

async function setView(fields) {
  const size = frameSize();
  const { ok, body } = await json(`/api/view?width=${size.w}&height=${size.h}`,
    { json: { ...fields, width: size.w, height: size.h } });
  if (!ok) { note(body.error || ''); return false; }
  state.view = body;
  showView();
  await loadFrame();
  return true;
}

async function readView() {
  const size = frameSize();
  const { ok, body } = await json(`/api/view?width=${size.w}&height=${size.h}`);
  if (ok) { state.view = body; showView(); }
}

function showView() {
  const v = state.view;
  if (!v) return;
  $('timeLocal').value = v.local.slice(0, 16);
  $('orientationSelect').value = v.orientation;
  if (v.field) $('fieldSelect').value = v.field;
}

// Drag pans, pinch zooms, a tap identifies, a long press too (with the
// object's actions).
const pointers = new Map();
let gesture = null;
const stage = $('stage');
stage.addEventListener('pointerdown', (event) => {
  stage.setPointerCapture(event.pointerId);
  pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
  if (pointers.size === 1) {
    gesture = { kind: 'tap', x0: event.clientX, y0: event.clientY, dx: 0, dy: 0, scale: 1, at: Date.now() };
  } else if (pointers.size === 2) {
    const [a, b] = [...pointers.values()];
    gesture = { kind: 'pinch', d0: Math.hypot(a.x - b.x, a.y - b.y), scale: 1, dx: 0, dy: 0,
      cx: (a.x + b.x) / 2, cy: (a.y + b.y) / 2 };
  }
});
stage.addEventListener('pointermove', (event) => {
  if (!pointers.has(event.pointerId) || !gesture) return;
  pointers.set(event.pointerId, { x: event.clientX, y: event.clientY });
  const img = $('chart');
  if (gesture.kind === 'pinch' && pointers.size === 2) {
    const [a, b] = [...pointers.values()];
    gesture.scale = Math.max(0.2, Math.min(8, Math.hypot(a.x - b.x, a.y - b.y) / Math.max(1, gesture.d0)));
    const r = stage.getBoundingClientRect();
    const ox = gesture.cx - r.left;
    const oy = gesture.cy - r.top;
    img.style.transform = `translate(${ox}px, ${oy}px) scale(${gesture.scale}) translate(${-ox}px, ${-oy}px)`;
  } else if (gesture.kind !== 'pinch') {
    gesture.dx = event.clientX - gesture.x0;
    gesture.dy = event.clientY - gesture.y0;
    if (gesture.kind === 'tap' && Math.hypot(gesture.dx, gesture.dy) > 10) gesture.kind = 'drag';
    if (gesture.kind === 'drag') img.style.transform = `translate(${gesture.dx}px, ${gesture.dy}px)`;
  }
});
const endPointer = (event) => {
  if (!pointers.has(event.pointerId)) return;
  const p = pointers.get(event.pointerId);
  pointers.delete(event.pointerId);
  if (!gesture) return;
  const g = gesture;
  if (g.kind === 'pinch') {
    if (pointers.size === 0) { gesture = null; zoomBy(g.scale); }
    return;
  }
  gesture = null;
  if (g.kind === 'drag') panBy(g.dx, g.dy);
  else if (event.type === 'pointerup') tapAt(p.x, p.y, Date.now() - g.at > 600);
};
stage.addEventListener('pointerup', endPointer);
stage.addEventListener('pointercancel', endPointer);
stage.addEventListener('contextmenu', (event) => event.preventDefault());
stage.addEventListener('wheel', (event) => { event.preventDefault(); zoomBy(event.deltaY < 0 ? 1.25 : 0.8); },
  { passive: false });

function degreesPerCssPixel() {
  const v = state.view;
  const size = state.frameSize || frameSize();
  return v && v.viewWidth > 0 ? v.viewWidth / Math.max(1, size.css.w) : 0.1;
}

async function panBy(dx, dy) {
  const v = state.view;
  if (!v) return;
  if (v.mode !== 22) { await loadFrame(); return; }
  const k = degreesPerCssPixel();
  const alt = Math.max(4, Math.min(86, v.alt + dy * k));
  const cosAlt = Math.max(0.2, Math.cos((v.alt * Math.PI) / 180));
  const az = (((v.az - (dx * k) / cosAlt) % 360) + 360) % 360;
  await setView({ az, alt });
}

async function zoomBy(scale) {
  const v = state.view;
  if (!v) return;
  if (v.mode !== 22) { await loadFrame(); return; }
  await setView({ zoom: Math.max(30, Math.min(900, Math.round(v.zoom * scale))) });
}

async function tapAt(clientX, clientY, long) {
  const size = state.frameSize || frameSize();
  const r = stage.getBoundingClientRect();
  const x = Math.floor((clientX - r.left) * size.ratio);
  const y = Math.floor((clientY - r.top) * size.ratio);
  if (x < 0 || y < 0 || x >= size.w || y >= size.h) return;
  const { ok, body } = await json('/api/tap', { json: { x, y, width: size.w, height: size.h } });
  if (!ok) {
    $('info').hidden = true;
    note(body.error === 'nothing is there' ? t('nothing') : body.error || '');
    return;
  }
  select(body);
  if (long) $('infoGoto').focus();
}

function select(found) {
  state.selected = found;
  for (const p of document.querySelectorAll('.panel')) p.hidden = true;
  for (const b of document.querySelectorAll('nav button')) b.classList.remove('on');
  $('infoText').textContent = found.text || [found.name, found.kind, found.mag != null ? `${found.mag} mag` : '']
    .filter(Boolean).join('\n');
  $('info').dataset.name = found.name;
  $('info').hidden = false;
}

$('infoClose').addEventListener('click', () => { $('info').hidden = true; });
$('infoCentre').addEventListener('click', () => { if (state.selected) findObject(state.selected.name); });
$('infoGoto').addEventListener('click', () => scopeGoto());
$('infoAdd').addEventListener('click', async () => {
  if (!state.selected) return;
  const name = state.list || t('newList');
  const { ok, body } = await json(`/api/lists/${encodeURIComponent(name)}`,
    { json: { action: 'add', object: state.selected.name } });
  note(ok ? `${state.selected.name} → ${name}` : body.error || '');
  if (ok) refreshLists();
});

// ---- Find ----
async function findObject(name) {
  const { ok, body } = await json('/api/find', { json: { name } });
  if (!ok) { note(body.error || ''); return; }
  select(body);
  if (!body.centred && body.note) note(body.note);
  await readView();
  await loadFrame();
}

$('findForm').addEventListener('submit', (event) => {
  event.preventDefault();
  const name = $('findName').value.trim();
  if (name) { $('findName').blur(); findObject(name); }
});
$('findName').addEventListener('input', async () => {
  const q = $('findName').value.trim();
  if (!q) return;
  const { ok, body } = await json(`/api/names?q=${encodeURIComponent(q)}&limit=8`);
  if (!ok) return;
  const list = $('names');
  list.replaceChildren(...body.names.map((n) => Object.assign(document.createElement('option'), { value: n })));
});

// ---- panels ----
for (const button of document.querySelectorAll('nav button')) {
  button.addEventListener('click', () => {
    const panel = $(button.dataset.panel);
    const open = panel.hidden;
    for (const p of document.querySelectorAll('.panel')) p.hidden = true;
    for (const b of document.querySelectorAll('nav button')) b.classList.remove('on');
    panel.hidden = !open;
    button.classList.toggle('on', open);
    // The object stays chosen for the panel's Go to and Sync.
    if (open) $('info').hidden = true;
    if (open && button.dataset.panel === 'listPanel') refreshLists();
  });
}

// ---- time and place ----
function shiftLocal(local, minutes) {
  const d = new Date(`${local}Z`);
  d.setUTCMinutes(d.getUTCMinutes() + minutes);
  return d.toISOString().slice(0, 19);
}
$('timeNow').addEventListener('click', () => setView({ follow: true }));
$('timeBack').addEventListener('click', () => state.view
  && setView({ local: shiftLocal(state.view.local, -Number($('timeStep').value)) }));
$('timeForward').addEventListener('click', () => state.view
  && setView({ local: shiftLocal(state.view.local, Number($('timeStep').value)) }));
$('timeSet').addEventListener('click', () => $('timeLocal').value && setView({ local: $('timeLocal').value }));
$('placeHere').addEventListener('click', () => {
  if (!navigator.geolocation) { note('no location on this browser (HTTPS is needed)'); return; }
  navigator.geolocation.getCurrentPosition(
    (p) => setView({ lat: p.coords.latitude, lon: p.coords.longitude }),
    (e) => note(e.message));
});

// ---- view and eyepiece ----
for (const button of document.querySelectorAll('[data-mode]'))
  button.addEventListener('click', () => setView({ mode: Number(button.dataset.mode) }));
$('fieldFit').addEventListener('click', () => {
  const field = $('fieldSelect').value;
  setView(field ? { mode: 22, field } : { field: null });
});
$('orientationSelect').addEventListener('change', () => setView({ orientation: $('orientationSelect').value }));
$('paletteButton').addEventListener('click', () => {
  const day = !document.body.classList.contains('day');
  localStorage.setItem('nokra.palette', day ? 'day' : 'night');
  applyPalette(day);
  setView({ red: !day });
});

// ---- telescope ----
function showTelescope(telescope, marker) {
  state.telescope = telescope;
  const s = $('scopeState');
  if (!telescope || !telescope.connected) {
    s.textContent = t('notConnected');
    s.dataset.connected = 'false';
  } else {
    const place = telescope.ra != null ? ` RA ${telescope.ra.toFixed(2)}° Dec ${telescope.dec.toFixed(2)}°` : '';
    s.textContent = `${t('connected')}${place}${telescope.slewing ? ` (${t('slewing')})` : ''}`;
    s.dataset.connected = 'true';
  }
  if (marker !== undefined) state.marker = marker;
  placeMarker();
}

function placeMarker() {
  const m = $('scopeMarker');
  const marker = state.marker;
  if (!marker || !state.telescope || !state.telescope.connected) { m.hidden = true; return; }
  const img = $('chart');
  m.style.left = `${(marker.x / marker.width) * img.clientWidth}px`;
  m.style.top = `${(marker.y / marker.height) * img.clientHeight}px`;
  m.hidden = false;
}

async function scope(action, extra = {}) {
  const { ok, body } = await json('/api/telescope', { json: { action, ...extra } });
  if (!ok) { note(body.error || ''); return false; }
  showTelescope(body.telescope);
  return true;
}

function scopeGoto() {
  if (!state.selected) { note(t('chooseFirst')); return; }
  scope('goto', { object: state.selected.name });
}
$('scopeConnect').addEventListener('click', () => scope('connect'));
$('scopeDisconnect').addEventListener('click', () => scope('disconnect'));
$('scopeGoto').addEventListener('click', scopeGoto);
$('scopeStop').addEventListener('click', () => scope('stop'));
$('scopeSync').addEventListener('click', () => {
  if (!state.selected) { note(t('chooseFirst')); return; }
  scope('sync', { object: state.selected.name });
});
for (const button of document.querySelectorAll('[data-move]'))
  button.addEventListener('click', () => scope('move',
    { direction: button.dataset.move, rate: Number($('scopeRate').value) }));

// ---- lists and the plan ----
async function refreshLists() {
  const { ok, body } = await json('/api/lists');
  if (!ok) return;
  const select = $('listSelect');
  const names = body.lists.length ? body.lists : [t('newList')];
  if (!state.list || !names.includes(state.list)) state.list = names[0];
  select.replaceChildren(...names.map((n) => Object.assign(document.createElement('option'), { value: n, textContent: n })));
  select.value = state.list;
  await showList();
}

async function showList() {
  const ul = $('listEntries');
  const { ok, body } = await json(`/api/lists/${encodeURIComponent(state.list)}`);
  if (!ok) { ul.replaceChildren(); return; }
  ul.replaceChildren(...(body.entries || []).map((entry) => {
    const li = document.createElement('li');
    li.className = entry.seen ? 'seen' : '';
    li.dataset.name = entry.name;
    const name = Object.assign(document.createElement('span'), { textContent: entry.name });
    name.addEventListener('click', () => findObject(entry.name));
    const seen = Object.assign(document.createElement('button'), { textContent: t('seen') });
    seen.addEventListener('click', async () => {
      const text = window.prompt(t('note'), '');
      if (text === null) return;
      const r = await json(`/api/lists/${encodeURIComponent(state.list)}`,
        { json: { action: 'seen', object: entry.name, note: text } });
      if (!r.ok) note(r.body.error || '');
      showList();
    });
    li.append(name, seen);
    return li;
  }));
}
$('listSelect').addEventListener('change', () => { state.list = $('listSelect').value; showList(); });
$('listNext').addEventListener('click', async () => {
  const { ok, body } = await json(`/api/lists/${encodeURIComponent(state.list)}`, { json: { action: 'next' } });
  if (ok && body.next) findObject(body.next);
});
$('listPlan').addEventListener('click', async () => {
  const { ok, body } = await json(`/api/plan/${encodeURIComponent(state.list)}`);
  const table = $('planTable');
  if (!ok) { note(body.error || ''); return; }
  const rows = body.objects.map((o) => `<tr><td></td><td>${o.best.slice(11)}</td><td>${o.altitude}°</td></tr>`);
  table.innerHTML = `<tr><th>${body.dusk ? body.dusk.slice(11) : ''}</th><th>→ ${body.dawn ? body.dawn.slice(11) : ''}</th><th></th></tr>${rows.join('')}`;
  body.objects.forEach((o, i) => { table.rows[i + 1].cells[0].textContent = o.name; });
  table.hidden = false;
  const plot = $('planPlot');
  plot.src = `/api/plan/${encodeURIComponent(state.list)}/plot?t=${Date.now()}`;
  plot.hidden = false;
});

// ---- events ----
function openEvents() {
  const scheme = location.protocol === 'https:' ? 'wss:' : 'ws:';
  const socket = new WebSocket(`${scheme}//${location.host}/api/events`);
  state.socket = socket;
  socket.onopen = () => { state.retryMs = 1000; showOffline(false); };
  socket.onmessage = (message) => {
    let event;
    try { event = JSON.parse(message.data); } catch (e) { return; }
    if (event.type === 'hello' || event.type === 'telescope') showTelescope(event.telescope, event.marker);
    else if (event.type === 'lists' && !$('listPanel').hidden) showList();
    else if (event.type === 'time' && state.view && state.view.follow) loadFrame();
    else if (event.type === 'error') note(event.error);
  };
  socket.onclose = () => {
    state.socket = null;
    // Taken up again by itself; the banner says while it is away.
    fetch('/api/state', { credentials: 'same-origin' }).then((r) => {
      showOffline(false);
      if (r.status === 401) { showPairing(); return; }
      setTimeout(openEvents, state.retryMs);
    }).catch(() => {
      showOffline(true);
      setTimeout(openEvents, state.retryMs);
    });
    state.retryMs = Math.min(state.retryMs * 2, 8000);
  };
}

// A view that follows the clock is drawn anew each minute.
setInterval(() => { if (!$('app').hidden && state.view && state.view.follow) loadFrame(); }, 60000);
let resizeTimer = 0;
window.addEventListener('resize', () => {
  clearTimeout(resizeTimer);
  resizeTimer = setTimeout(() => { if (!$('app').hidden) { readView(); loadFrame(); } }, 200);
});

async function start() {
  let reply;
  try {
    reply = await json('/api/state');
  } catch (e) {
    if (e.message !== 'not paired') setTimeout(start, 2000);
    return;
  }
  if (!reply.ok) return;
  $('pairing').hidden = true;
  $('app').hidden = false;
  state.view = reply.body.view;
  state.fields = reply.body.fields || [];
  const fieldSelect = $('fieldSelect');
  fieldSelect.replaceChildren(Object.assign(document.createElement('option'), { value: '', textContent: t('noField') }),
    ...state.fields.map((n) => Object.assign(document.createElement('option'), { value: n, textContent: n })));
  const p = reply.body.place;
  $('placeText').textContent = `${p.lat.toFixed(2)}°, ${p.lon.toFixed(2)}° ${p.zone || ''}`;
  showTelescope(reply.body.telescope);
  if (!state.socket) openEvents();
  // The palette's red frame, as chosen on this phone.
  await setView({ red: !document.body.classList.contains('day') });
}

start();
