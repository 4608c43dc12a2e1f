# Prints PyEphem's (python3-ephem) night for Berlin on 2026-12-14: the end
# and start of astronomical twilight, and for each object (name, J2000 RA
# and Dec in degrees on standard input) the minute it stands highest
# within the dark hours, to compare with the plan's.
import sys, math, ephem
berlin = ephem.Observer()
berlin.lat, berlin.lon = '52:31', '13:24'
berlin.pressure = 0  # geometric altitudes, as the plan's
berlin.horizon = '-18'
berlin.date = '2026/12/14 11:00'  # local noon, UT+1
sun = ephem.Sun()
dusk = berlin.next_setting(sun, use_center=True)
dawn = berlin.next_rising(sun, use_center=True)
print('dusk', ephem.Date(dusk + ephem.hour), 'dawn', ephem.Date(dawn + ephem.hour))
for line in sys.stdin:
    name, ra, dec = line.split()
    star = ephem.FixedBody()
    star._ra, star._dec, star._epoch = math.radians(float(ra)), math.radians(float(dec)), ephem.J2000
    best, best_alt = None, -99
    t = dusk
    while t <= dawn:
        berlin.date = t
        star.compute(berlin)
        if star.alt > best_alt:
            best, best_alt = t, star.alt
        t += ephem.minute
    local = ephem.Date(best + ephem.hour).datetime()
    print(f'{{"{name}", {local.hour}, {local.minute}, {math.degrees(best_alt):.1f}}},')
