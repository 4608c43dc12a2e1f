# Writes the orbit samples in the Minor Planet Center's formats and prints
# PyEphem's places for them (python3-ephem; run in this folder). 2I/Borisov
# is given g = 10 so that it is bright enough to be kept.
import ephem, math
def comet_line(num, typ, packed, y, m, d, q, e, w, O, i, epoch, g, k, name, ref):
    s = f"{num:>4}{typ}{packed:<7}  {y:4d} {m:02d} {d:7.4f} {q:9.6f}  {e:8.6f}  {w:8.4f}  {O:8.4f}  {i:8.4f}  {epoch:8}  {g:4.1f} {k:4.1f}  {name:<56} {ref}"
    return s
comets = [
 ("0002","P","",2023,10,22.5000,0.339297,0.847100,187.0000,334.2000,11.4000,"20231101",11.5,6.0,"2P/Encke","MPC 12345"),
 ("","C","K23A030",2024,9,27.7359,0.391424,1.000115,308.4967,21.5616,139.1109,"20240922",8.0,3.2,"C/2023 A3 (Tsuchinshan-ATLAS)","MPEC 2024-S50"),
 ("","C","K26P010",2026,8,14.2500,1.205000,1.000000,35.1000,120.2000,64.3000,"",10.0,4.0,"C/2026 P1 (Parabola)","fixture"),
 ("0002","I","",2019,12,8.5500,2.006600,3.356500,209.1200,308.1500,44.0500,"20191210",10.0,2.0,"2I/Borisov","MPEC 2019-X99"),
]
with open("comets-sample.txt","w") as f:
    for c in comets: f.write(comet_line(*c)+"\n")
def packed_num(n): return f"{n:05d}"
def mpcorb_line(packed,H,G,epoch,M,w,O,i,e,n,a,readable):
    s = f"{packed:<7} {H:5.2f} {G:5.2f} {epoch:5} {M:9.5f}  {w:9.5f}  {O:9.5f}  {i:9.5f}  {e:9.7f} {n:11.8f} {a:11.7f}  0 E2024-V47  7330 125 1801-2024 0.80 M-v 30k MPCLINUX   0000 {readable:<28}20241101"
    return s
asteroids = [
 ("00001",3.34,0.15,"K2555",188.70269,73.27343,80.25221,10.58780,0.0794013,0.21424651,2.7660512,"(1) Ceres"),
 ("00004",3.25,0.15,"K2555",26.80975,151.53712,103.70232,7.14406,0.0901770,0.27154400,2.3614580,"(4) Vesta"),
]
with open("mpcorb-sample.txt","w") as f:
    f.write("MINOR PLANET CENTER ORBIT DATABASE (MPCORB)\n\nThis file contains published orbital elements for numbered asteroids.\n\n")
    f.write("Des'n     H     G   Epoch     M        Peri.      Node       Incl.       e            n           a        Reference #Obs #Opp    Arc    rms  Perts   Computer\n")
    f.write("----------------------------------------------------------------------------------------------------------------------------------------------------------------\n")
    for a in asteroids: f.write(mpcorb_line(*a)+"\n")
def jd(y,m,d): return ephem.julian_date(ephem.Date(f"{y}/{m}/{d}"))
dates=["2026/3/1 00:00","2027/3/1 00:00"]
def show(name,b):
    for dt in dates:
        b.compute(ephem.Date(dt), epoch=ephem.J2000)
        print(f'{{"{name}", "{dt}", {math.degrees(b.a_ra):.5f}, {math.degrees(b.a_dec):.5f}}},')
for c in comets:
    num,typ,packed,y,m,d,q,e,w,O,i,epoch,g,k,name,ref=c
    T=ephem.Date(f"{y}/{m}/{d}")
    if e<1:
        b=ephem.EllipticalBody(); a=q/(1-e); b._a=a; b._e=e
        n=0.01720209895/a**1.5; b._M=0; b._epoch_M=T
    elif e==1:
        b=ephem.ParabolicBody(); b._q=q; b._epoch_p=T
    else:
        b=ephem.HyperbolicBody(); b._q=q; b._e=e; b._epoch_p=T
    b._inc=i; b._Om=O; b._om=w; b._epoch=ephem.J2000
    if e<1: b._H=g; b._G=0.15
    else: b._g=g; b._k=k
    show(name,b)
for a in asteroids:
    packed,H,G,epoch,M,w,O,i,e,n,aa,readable=a
    b=ephem.EllipticalBody(); b._a=aa; b._e=e; b._inc=i; b._Om=O; b._om=w; b._M=M; b._epoch_M=ephem.Date("2025/5/5"); b._epoch=ephem.J2000; b._H=H; b._G=G
    show(readable,b)
print("mags")
for a in asteroids:
    packed,H,G,epoch,M,w,O,i,e,n,aa,readable=a
    b=ephem.EllipticalBody(); b._a=aa; b._e=e; b._inc=i; b._Om=O; b._om=w; b._M=M; b._epoch_M=ephem.Date("2025/5/5"); b._epoch=ephem.J2000; b._H=H; b._G=G
    for dt in dates:
        b.compute(ephem.Date(dt), epoch=ephem.J2000); print(readable, dt, b.mag, b.sun_distance, b.earth_distance)
