// The Today scan's method (720 steps of two minutes through the local day,
// the same coarse event windows) run on Astronomy Engine's places instead of
// the program's series, to cross-check the Today list of 2003-03-21 at
// 139°22'E 35°34'N, local time UT+9:
//
//   npm install && node today.mjs 2003 3 21 > today-2003-03-21.txt
import * as Astronomy from 'astronomy-engine';

const [year, month, day] = process.argv.slice(2).map(Number);
const zone = 9;
const observer = new Astronomy.Observer(35 + 34 / 60, 139 + 22 / 60, 0);
const lines = new Map();
const pad = (n) => String(n).padStart(2, '0');

function test(azDeg, alt, kind) {
  const a = azDeg;
  switch (kind) {
    case 'rise': return alt < 0 && alt > -1.8 && a < 180;
    case 'top': return a < 180 && a > 178.2 && alt > 0;
    case 'set': return alt < 0 && alt > -1.8 && a > 180;
    case 'bottom': return a > 358.2 && alt < 0;
  }
  return false;
}

for (let step = 0; step < 720; ++step) {
  const hour = Math.floor(step / 30);
  const minute = (step % 30) * 2;
  const time = Astronomy.MakeTime(new Date(Date.UTC(year, month - 1, day, hour - zone, minute, 0)));
  const stamp = `${pad(hour)}:${pad(minute)}`;
  const place = (body) => {
    const eq = Astronomy.Equator(body, time, observer, true, true);
    return Astronomy.Horizon(time, observer, eq.ra, eq.dec, null);
  };
  for (const [body, label] of [['Sun', 'Sun'], ['Moon', 'Moon']]) {
    const h = place(body);
    for (const kind of ['rise', 'top', 'set', 'bottom']) {
      const key = `${label} ${kind}`;
      if (!lines.has(key) && test(h.azimuth, h.altitude, kind)) lines.set(key, `${label} ${stamp} ${kind}`);
    }
  }
  for (const [body, name] of [['Jupiter', 'Jupitor'], ['Saturn', 'Sattern'], ['Mars', 'Mars']]) {
    const h = place(body);
    const key = `Planet ${name}`;
    if (!lines.has(key) && test(h.azimuth, h.altitude, 'top')) lines.set(key, `Planet ${stamp} ${name} top`);
  }
}
console.log([...lines.values()].sort().join('\n'));
