// Writes places.csv: apparent geocentric right ascension and declination of
// date of the Sun, Moon and planets, and the Moon's topocentric place at
// 139°22'E 35°34'N, from Astronomy Engine (npm astronomy-engine 2.1.19, MIT,
// by Don Cross; VSOP87 planets, its own lunar theory, light time and
// aberration included). After the instants of the worked examples, instants run from 1980 to 2040 in steps of 45.37
// days so that the hour of day varies.
//
//   npm install && node generate.mjs > places.csv
import * as Astronomy from 'astronomy-engine';

const bodies = ['Sun', 'Moon', 'Mercury', 'Venus', 'Mars', 'Jupiter', 'Saturn'];
const observer = new Astronomy.Observer(35 + 34 / 60, 139 + 22 / 60, 0);
const start = Date.UTC(1980, 0, 1, 0, 0, 0);
const end = Date.UTC(2040, 11, 31, 0, 0, 0);
const stepMs = 45.37 * 86400000;

function stamp(date) {
  return date.toISOString().slice(0, 19);
}

function geocentric(body, time) {
  const vector = Astronomy.GeoVector(body, time, true);
  const ofDate = Astronomy.RotateVector(Astronomy.Rotation_EQJ_EQD(time), vector);
  const eq = Astronomy.EquatorFromVector(ofDate);
  return [eq.ra * 15, eq.dec];
}

// The instants of the engine's worked examples come first.
const examples = [Date.UTC(2000, 0, 1, 12, 0, 0), Date.UTC(2003, 7, 27, 10, 0, 0)];
const instants = [...examples];
for (let ms = start; ms <= end; ms += stepMs) {
  // Whole seconds: the engine's records hold no fractions.
  instants.push(Math.round(ms / 1000) * 1000);
}

console.log('utc,body,ra_deg,dec_deg');
for (const ms of instants) {
  const date = new Date(ms);
  const time = Astronomy.MakeTime(date);
  for (const body of bodies) {
    const [ra, dec] = geocentric(body, time);
    console.log(`${stamp(date)},${body},${ra.toFixed(6)},${dec.toFixed(6)}`);
  }
  const topo = Astronomy.Equator('Moon', time, observer, true, true);
  console.log(`${stamp(date)},MoonTopo,${(topo.ra * 15).toFixed(6)},${topo.dec.toFixed(6)}`);
}
