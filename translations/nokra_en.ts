<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Stars: The Bright Star Catalogue, 5th Revised Edition (Hoffleit &amp; Warren, Yale University Observatory), as Debian&apos;s xplanet package ships it</source>
        <translation>Stars: The Bright Star Catalogue, 5th Revised Edition (Hoffleit &amp; Warren, Yale University Observatory), as Debian&apos;s xplanet package ships it</translation>
    </message>
    <message>
        <source>Star names, constellations, Messier, NGC and IC objects, Milky Way: d3-celestial, Copyright (c) 2015, Olaf Frohn. All rights reserved. BSD-3-Clause licence: redistribution and use in source and binary forms, with or without modification, are permitted provided that the copyright notice, the conditions and the disclaimer are retained; provided &quot;AS IS&quot; without any warranty.</source>
        <translation>Star names, constellations, Messier, NGC and IC objects, Milky Way: d3-celestial, Copyright (c) 2015, Olaf Frohn. All rights reserved. BSD-3-Clause licence: redistribution and use in source and binary forms, with or without modification, are permitted provided that the copyright notice, the conditions and the disclaimer are retained; provided &quot;AS IS&quot; without any warranty.</translation>
    </message>
    <message>
        <source>NGC and IC objects&apos; places, sizes and position angles: OpenNGC by Mattia Verga, CC-BY-SA 4.0; the data files made from it are shared under the same licence.</source>
        <translation>NGC and IC objects&apos; places, sizes and position angles: OpenNGC by Mattia Verga, CC-BY-SA 4.0; the data files made from it are shared under the same licence.</translation>
    </message>
    <message>
        <source>JPEG pictures: libjpeg-turbo, based on the work of the Independent JPEG Group</source>
        <translation>JPEG pictures: libjpeg-turbo, based on the work of the Independent JPEG Group</translation>
    </message>
    <message>
        <source>Accuracy checks: Astronomy Engine by Don Cross (MIT licence)</source>
        <translation>Accuracy checks: Astronomy Engine by Don Cross (MIT licence)</translation>
    </message>
    <message>
        <source>Japanese text: IPA fonts (IPA Font License)</source>
        <translation>Japanese text: IPA fonts (IPA Font License)</translation>
    </message>
    <message>
        <source>Window system: the Qt toolkit (LGPL v3)</source>
        <translation>Window system: the Qt toolkit (LGPL v3)</translation>
    </message>
    <message>
        <source>References</source>
        <translation>References</translation>
    </message>
    <message>
        <source>Jean Meeus, Astronomical Algorithms, Willmann-Bell</source>
        <translation>Jean Meeus, Astronomical Algorithms, Willmann-Bell</translation>
    </message>
    <message>
        <source>Clear
Path</source>
        <translation>Clear
Path</translation>
    </message>
    <message>
        <source>About Nokra</source>
        <translation>About Nokra</translation>
    </message>
    <message>
        <source>Nokra %1 (%2)
A pocket planetarium</source>
        <translation>Nokra %1 (%2)
A pocket planetarium</translation>
    </message>
</context>
<context>
    <name>AddInDlg</name>
    <message>
        <source>Add in</source>
        <translation>Add in</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>アドイン(*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;アドイン(*.p9?)</source>
        <translation>Add-ins (*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;Add-ins (*.p9?)</translation>
    </message>
</context>
<context>
    <name>ColourSelectDlg</name>
    <message>
        <source>Update</source>
        <translation>Update</translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation>Initialize</translation>
    </message>
    <message>
        <source>Color Selection</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>Pict</source>
        <translation>Figures</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>Messier</translation>
    </message>
    <message>
        <source>Day light(night)</source>
        <translation>Daylight (night)</translation>
    </message>
    <message>
        <source>Day light(dark)</source>
        <translation>Daylight (dusk)</translation>
    </message>
    <message>
        <source>Day light(day)</source>
        <translation>Daylight (day)</translation>
    </message>
    <message>
        <source>text</source>
        <translation>text</translation>
    </message>
    <message>
        <source>planet text</source>
        <translation>planet text</translation>
    </message>
    <message>
        <source>gradation1</source>
        <translation>Gradation 1</translation>
    </message>
    <message>
        <source>gradation2</source>
        <translation>Gradation 2</translation>
    </message>
    <message>
        <source>gradation3</source>
        <translation>Gradation 3</translation>
    </message>
    <message>
        <source>gradation4</source>
        <translation>Gradation 4</translation>
    </message>
    <message>
        <source>? red line</source>
        <translation>Red line</translation>
    </message>
    <message>
        <source>?direction</source>
        <translation>Direction marks</translation>
    </message>
    <message>
        <source>conste. name</source>
        <translation>constellation names</translation>
    </message>
    <message>
        <source>star name</source>
        <translation>star name</translation>
    </message>
    <message>
        <source>direction</source>
        <translation>direction</translation>
    </message>
    <message>
        <source>poler</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>basic wall</source>
        <translation>basic wall</translation>
    </message>
    <message>
        <source>Sun text</source>
        <translation>Sun text</translation>
    </message>
    <message>
        <source>line conste.</source>
        <translation>Constellation lines</translation>
    </message>
    <message>
        <source>add-in line</source>
        <translation>add-in line</translation>
    </message>
    <message>
        <source>User&apos;s tap</source>
        <translation>User&apos;s tap</translation>
    </message>
    <message>
        <source>add-in char</source>
        <translation>Add-in text</translation>
    </message>
    <message>
        <source>moon</source>
        <translation>moon</translation>
    </message>
    <message>
        <source>eclipse</source>
        <translation>Ecliptic</translation>
    </message>
    <message>
        <source>tracer</source>
        <translation>tracer</translation>
    </message>
    <message>
        <source>User&apos;s tap text</source>
        <translation>User&apos;s tap text</translation>
    </message>
    <message>
        <source>1,2,3</source>
        <translation>1,2,3</translation>
    </message>
    <message>
        <source>milkey way p92</source>
        <translation>Milky Way (p92)</translation>
    </message>
    <message>
        <source>NGC,IC</source>
        <translation>NGC,IC</translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>観測リストに追加</source>
        <translation>Add to observing list</translation>
    </message>
    <message>
        <source>観測リスト...</source>
        <translation>Observing lists...</translation>
    </message>
    <message>
        <source>軌道要素の読込</source>
        <translation>Import orbits...</translation>
    </message>
    <message>
        <source>機材...</source>
        <translation>Equipment...</translation>
    </message>
    <message>
        <source>視野</source>
        <translation>Field of view</translation>
    </message>
    <message>
        <source>視野に合わせる</source>
        <translation>Fit field</translation>
    </message>
    <message>
        <source>視野: なし</source>
        <translation>Field of view: none</translation>
    </message>
    <message>
        <source>視野: %1</source>
        <translation>Field of view: %1</translation>
    </message>
    <message>
        <source>視野が選ばれていません。「視野」で選んでください。</source>
        <translation>No field of view is chosen. Choose one with "Field of view".</translation>
    </message>
    <message>
        <source>メニュー切替</source>
        <translation>Menu/tools</translation>
    </message>
    <message>
        <source>切替</source>
        <translation>Switch</translation>
    </message>
    <message>
        <source>enable this menu</source>
        <translation>enable this menu</translation>
    </message>
    <message>
        <source>add tool bar</source>
        <translation>add tool bar</translation>
    </message>
    <message>
        <source>next tool bar</source>
        <translation>next tool bar</translation>
    </message>
    <message>
        <source>previous tool bar</source>
        <translation>previous tool bar</translation>
    </message>
    <message>
        <source>exit program</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Set Auto update mode</source>
        <translation>Set Auto update mode</translation>
    </message>
    <message>
        <source>option...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>設定</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Set 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Set 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Set 3</translation>
    </message>
    <message>
        <source>Delete 123</source>
        <translation>Delete 123</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>検索</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>名前で探す</source>
        <translation>Find by name</translation>
    </message>
    <message>
        <source>zoom navigator</source>
        <translation>zoom navigator</translation>
    </message>
    <message>
        <source>ナビ</source>
        <translation>Navigator</translation>
    </message>
    <message>
        <source>Auto update.</source>
        <translation>Auto update.</translation>
    </message>
    <message>
        <source>Can&apos;t calculation in this screen</source>
        <translation>Can&apos;t calculate on this screen</translation>
    </message>
    <message>
        <source>Please check &apos;Use TCS&apos;</source>
        <translation>Turn &quot;Telescope control&quot; on first</translation>
    </message>
    <message>
        <source>Set AutoUpdate mode</source>
        <translation>Set AutoUpdate mode</translation>
    </message>
    <message>
        <source>use telescope</source>
        <translation>Telescope link</translation>
    </message>
    <message>
        <source>望遠鏡設定</source>
        <translation>Telescope settings</translation>
    </message>
    <message>
        <source>Stop TSC</source>
        <translation>Stop telescope control</translation>
    </message>
    <message>
        <source>Use TSC</source>
        <translation>Telescope control</translation>
    </message>
    <message>
        <source>open TSC</source>
        <translation>Telescope controller</translation>
    </message>
    <message>
        <source>望遠鏡制御</source>
        <translation>Telescope control</translation>
    </message>
    <message>
        <source>Srew</source>
        <translation>Slew</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Check &apos;Use TSC&apos;</source>
        <translation>Turn &quot;Telescope control&quot; on first</translation>
    </message>
    <message>
        <source>telescope east</source>
        <translation>telescope east</translation>
    </message>
    <message>
        <source>Left---&gt;    &#x3000;&#x3000;&#x3000;</source>
        <translation>Left---&gt;</translation>
    </message>
    <message>
        <source>telescope high speed</source>
        <translation>telescope high speed</translation>
    </message>
    <message>
        <source>HighSpeed&#x3000;&#x3000;&#x3000;</source>
        <translation>High speed</translation>
    </message>
    <message>
        <source>telescope low speed</source>
        <translation>telescope low speed</translation>
    </message>
    <message>
        <source>LowSpeed    &#x3000;&#x3000;</source>
        <translation>Low speed</translation>
    </message>
    <message>
        <source>telescope west</source>
        <translation>telescope west</translation>
    </message>
    <message>
        <source>right       &#x3000;&#x3000;&#x3000;</source>
        <translation>Right---&gt;</translation>
    </message>
    <message>
        <source>telescope north</source>
        <translation>telescope north</translation>
    </message>
    <message>
        <source>High        &#x3000;&#x3000;&#x3000;</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>telescope south</source>
        <translation>telescope south</translation>
    </message>
    <message>
        <source>Low        &#x3000;&#x3000;&#x3000;</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>Release screen</source>
        <translation>Release screen</translation>
    </message>
    <message>
        <source>Tick Interval</source>
        <translation>Tick interval</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>-----</source>
        <translation>-----</translation>
    </message>
    <message>
        <source> + </source>
        <translation> + </translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation>Set Now</translation>
    </message>
    <message>
        <source>現在時刻</source>
        <translation>Current time</translation>
    </message>
    <message>
        <source>Stop Ticking</source>
        <translation>Stop Ticking</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>自動更新</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>Select interval</source>
        <translation>Select interval</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>over write</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Date,Time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>日時を設定</source>
        <translation>Set date and time</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>今日のデータ</source>
        <translation>Today&apos;s data</translation>
    </message>
    <message>
        <source>About Nokra...</source>
        <translation>About Nokra...</translation>
    </message>
    <message>
        <source>register </source>
        <translation>Register</translation>
    </message>
    <message>
        <source>change,delete</source>
        <translation>Change, delete</translation>
    </message>
    <message>
        <source>Add-IN</source>
        <translation>Add-ins</translation>
    </message>
    <message>
        <source>save screen as JPG</source>
        <translation>Save screen as JPEG</translation>
    </message>
    <message>
        <source>画面COPY</source>
        <translation>Screen copy</translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明</source>
        <translation>About this constellation</translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明を編集</source>
        <translation>Edit this constellation&apos;s description</translation>
    </message>
    <message>
        <source>Conste.line</source>
        <translation>Constellation lines</translation>
    </message>
    <message>
        <source>Conste. pict</source>
        <translation>Constellation figures</translation>
    </message>
    <message>
        <source>Can&apos;t find nokraline.dat (constellation line data)</source>
        <translation>Can&apos;t find nokraline.dat (constellation line data)</translation>
    </message>
    <message>
        <source>Can&apos;t find NokraConste.dat</source>
        <translation>Can&apos;t find NokraConste.dat</translation>
    </message>
    <message>
        <source>all sky mode</source>
        <translation>All sky</translation>
    </message>
    <message>
        <source>早見</source>
        <translation>All sky</translation>
    </message>
    <message>
        <source>Planet screen</source>
        <translation>Planet screen</translation>
    </message>
    <message>
        <source>日芯座標</source>
        <translation>Heliocentric</translation>
    </message>
    <message>
        <source>poler screen</source>
        <translation>Polar alignment</translation>
    </message>
    <message>
        <source>極軸調整</source>
        <translation>Polar alignment</translation>
    </message>
    <message>
        <source>top of the sky</source>
        <translation>top of the sky</translation>
    </message>
    <message>
        <source>Top of the sky</source>
        <translation>Top of the sky</translation>
    </message>
    <message>
        <source>direction mode</source>
        <translation>direction mode</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>拡大表示画面</source>
        <translation>Zoom view</translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation>ZOOM</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zooming</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>東の空</source>
        <translation>Eastern sky</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>南の空</source>
        <translation>Southern sky</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>西の空</source>
        <translation>Western sky</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>北の空</source>
        <translation>Northern sky</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>高い空</source>
        <translation>High sky</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>中段の空</source>
        <translation>Middle sky</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>低い空</source>
        <translation>Low sky</translation>
    </message>
    <message>
        <source>左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>下</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>拡大</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>縮小</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Action Up/Down</source>
        <translation>Action Up/Down</translation>
    </message>
    <message>
        <source>poler</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>Poler</source>
        <translation>Polar</translation>
    </message>
    <message>
        <source>enable day light</source>
        <translation>enable daylight</translation>
    </message>
    <message>
        <source>昼光</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>conste. name</source>
        <translation>constellation names</translation>
    </message>
    <message>
        <source>星座名</source>
        <translation>Constellation names</translation>
    </message>
    <message>
        <source>Show conste.</source>
        <translation>Show constellations</translation>
    </message>
    <message>
        <source>increse size</source>
        <translation>Increase size</translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Increse size</source>
        <translation>Increase size</translation>
    </message>
    <message>
        <source>Decrese size</source>
        <translation>Decrease size</translation>
    </message>
    <message>
        <source>gorund scale</source>
        <translation>Ground scale</translation>
    </message>
    <message>
        <source>地平</source>
        <translation>Horizon</translation>
    </message>
    <message>
        <source>地上スケール</source>
        <translation>Ground scale</translation>
    </message>
    <message>
        <source>赤道座標表示</source>
        <translation>Show equatorial grid</translation>
    </message>
    <message>
        <source>赤道座標</source>
        <translation>Equatorial grid</translation>
    </message>
    <message>
        <source>赤道座標線</source>
        <translation>Equatorial grid lines</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>Messier</translation>
    </message>
    <message>
        <source>メシエ表示</source>
        <translation>Show Messier</translation>
    </message>
    <message>
        <source>メシエ</source>
        <translation>Messier</translation>
    </message>
    <message>
        <source>increase brightness</source>
        <translation>increase brightness</translation>
    </message>
    <message>
        <source>明るく</source>
        <translation>Brighter</translation>
    </message>
    <message>
        <source>Bright</source>
        <translation>Bright</translation>
    </message>
    <message>
        <source>Dark</source>
        <translation>Dark</translation>
    </message>
    <message>
        <source>validate blue</source>
        <translation>enable blue</translation>
    </message>
    <message>
        <source>青</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>No blue</source>
        <translation>No blue</translation>
    </message>
    <message>
        <source>User&apos;s tap</source>
        <translation>User&apos;s tap</translation>
    </message>
    <message>
        <source>登録表示</source>
        <translation>Show user taps</translation>
    </message>
    <message>
        <source>Tapping</source>
        <translation>Tapping</translation>
    </message>
    <message>
        <source>黄道座標表示</source>
        <translation>Show ecliptic grid</translation>
    </message>
    <message>
        <source>Moon lane</source>
        <translation>Moon path</translation>
    </message>
    <message>
        <source>Messier numbers</source>
        <translation>Messier numbers</translation>
    </message>
    <message>
        <source>bright star names</source>
        <translation>bright star names</translation>
    </message>
    <message>
        <source>BrStar</source>
        <translation>Bright stars</translation>
    </message>
    <message>
        <source>Show messier</source>
        <translation>Show Messier</translation>
    </message>
    <message>
        <source>Messier pict</source>
        <translation>Messier pictures</translation>
    </message>
    <message>
        <source>zoom mark</source>
        <translation>zoom mark</translation>
    </message>
    <message>
        <source>ZOOM X</source>
        <translation>ZOOM X</translation>
    </message>
    <message>
        <source>real Moon</source>
        <translation>real Moon</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Sun and Moon</source>
        <translation>Sun and Moon</translation>
    </message>
    <message>
        <source>Moon/Sun</source>
        <translation>Moon/Sun</translation>
    </message>
    <message>
        <source>planets</source>
        <translation>planets</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>planet names</source>
        <translation>planet names</translation>
    </message>
    <message>
        <source>Planet text</source>
        <translation>Planet text</translation>
    </message>
    <message>
        <source>ground projection</source>
        <translation>ground projection</translation>
    </message>
    <message>
        <source>ground</source>
        <translation>ground</translation>
    </message>
    <message>
        <source>tap-conste.pict.</source>
        <translation>tap: constellation figure</translation>
    </message>
    <message>
        <source>選択-星座絵</source>
        <translation>Tap: constellation figure</translation>
    </message>
    <message>
        <source>tap-const.name</source>
        <translation>tap: constellation name</translation>
    </message>
    <message>
        <source>選択-星座名</source>
        <translation>Tap: constellation name</translation>
    </message>
    <message>
        <source>tap-conste.line</source>
        <translation>tap: constellation lines</translation>
    </message>
    <message>
        <source>選択-星座線</source>
        <translation>Tap: constellation lines</translation>
    </message>
    <message>
        <source>no tap direction</source>
        <translation>No direction by tapping</translation>
    </message>
    <message>
        <source>タップで方向無し</source>
        <translation>No turning on tap</translation>
    </message>
    <message>
        <source>tap-menu:view</source>
        <translation>Tap menu: view</translation>
    </message>
    <message>
        <source>選択-表示メニュー</source>
        <translation>Tap menu: view</translation>
    </message>
    <message>
        <source>tap-menu:User&apos;s</source>
        <translation>Tap menu: user&apos;s taps</translation>
    </message>
    <message>
        <source>選択-登録メニュー</source>
        <translation>Tap menu: user&apos;s</translation>
    </message>
    <message>
        <source>tap-menu:telescope</source>
        <translation>Tap menu: telescope</translation>
    </message>
    <message>
        <source>選択-望遠鏡</source>
        <translation>Tap menu: telescope</translation>
    </message>
    <message>
        <source>conste. pict</source>
        <translation>constellation figures</translation>
    </message>
    <message>
        <source>星座絵</source>
        <translation>Constellation figures</translation>
    </message>
    <message>
        <source>conste. line</source>
        <translation>constellation lines</translation>
    </message>
    <message>
        <source>星座線</source>
        <translation>Constellation lines</translation>
    </message>
    <message>
        <source>milkey way</source>
        <translation>Milky Way</translation>
    </message>
    <message>
        <source>天の川</source>
        <translation>Milky Way</translation>
    </message>
    <message>
        <source>red view</source>
        <translation>Red view</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Red viewing</source>
        <translation>Red viewing</translation>
    </message>
    <message>
        <source>Red view</source>
        <translation>Red view</translation>
    </message>
    <message>
        <source>WB view</source>
        <translation>White on black</translation>
    </message>
    <message>
        <source>黒</source>
        <translation>Black</translation>
    </message>
    <message>
        <source>WB viewing</source>
        <translation>WB viewing</translation>
    </message>
    <message>
        <source>BW view</source>
        <translation>Black on white</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>BW viewing</source>
        <translation>BW viewing</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Colour...</translation>
    </message>
    <message>
        <source>shift -1</source>
        <translation>shift -1</translation>
    </message>
    <message>
        <source>shift +1</source>
        <translation>shift +1</translation>
    </message>
    <message>
        <source>magnitude -1</source>
        <translation>magnitude -1</translation>
    </message>
    <message>
        <source>magnitude +1</source>
        <translation>magnitude +1</translation>
    </message>
    <message>
        <source>font +5</source>
        <translation>font +5</translation>
    </message>
    <message>
        <source>font -5</source>
        <translation>font -5</translation>
    </message>
    <message>
        <source>light pollution +1</source>
        <translation>light pollution +1</translation>
    </message>
    <message>
        <source>light pollution -1</source>
        <translation>light pollution -1</translation>
    </message>
    <message>
        <source>flash ground scale</source>
        <translation>flash ground scale</translation>
    </message>
    <message>
        <source>+1 hour</source>
        <translation>+1 hour</translation>
    </message>
    <message>
        <source>-1 hour</source>
        <translation>-1 hour</translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation>+10 minutes</translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation>-10 minutes</translation>
    </message>
    <message>
        <source>all conste.</source>
        <translation>All constellations</translation>
    </message>
    <message>
        <source>show all star</source>
        <translation>show all star</translation>
    </message>
    <message>
        <source>ｘｘｘ座のみ表示</source>
        <translation>Only this constellation</translation>
    </message>
    <message>
        <source>4等星まで表示</source>
        <translation>Stars to magnitude 4</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>full screen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>観測場所を選択</source>
        <translation>Choose the observing place</translation>
    </message>
    <message>
        <source>coloer selection</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>色指定</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>conte. selection</source>
        <translation>constellation selection</translation>
    </message>
    <message>
        <source>星座選択</source>
        <translation>Choose constellations</translation>
    </message>
    <message>
        <source>Sel. Conste.</source>
        <translation>Selected constellations</translation>
    </message>
    <message>
        <source>スマートフォンから操作...</source>
        <translation>Phone remote...</translation>
    </message>
</context>
<context>
    <name>ConstSelectDlg</name>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>ecliptic 12 constellations</source>
        <translation>the 12 ecliptic constellations</translation>
    </message>
    <message>
        <source>select constellations</source>
        <translation>select constellations</translation>
    </message>
</context>
<context>
    <name>DateTimeDlg</name>
    <message>
        <source>Date,Time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation>Set Now</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Unicode</source>
        <translation>Unicode</translation>
    </message>
</context>
<context>
    <name>EquipmentDlg</name>
    <message>
        <source>%1: %2倍, 実視界 %3°, 射出瞳 %4 mm</source>
        <translation>%1: %2×, true field %3°, exit pupil %4 mm</translation>
    </message>
    <message>
        <source>アイピース</source>
        <translation>Eyepieces</translation>
    </message>
    <message>
        <source>カメラ</source>
        <translation>Cameras</translation>
    </message>
    <message>
        <source>センサー幅 mm</source>
        <translation>Sensor width mm</translation>
    </message>
    <message>
        <source>センサー高さ mm</source>
        <translation>Sensor height mm</translation>
    </message>
    <message>
        <source>ファインダー・双眼鏡</source>
        <translation>Finders, binoculars</translation>
    </message>
    <message>
        <source>使う望遠鏡</source>
        <translation>Telescope in use</translation>
    </message>
    <message>
        <source>倍率</source>
        <translation>Magnification</translation>
    </message>
    <message>
        <source>倒立像 (180°回転)</source>
        <translation>Inverted (turned 180°)</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>口径 mm</source>
        <translation>Aperture mm</translation>
    </message>
    <message>
        <source>名前</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>実視界 °</source>
        <translation>True field °</translation>
    </message>
    <message>
        <source>拡大表示の向き</source>
        <translation>Zoom view</translation>
    </message>
    <message>
        <source>望遠鏡</source>
        <translation>Telescopes</translation>
    </message>
    <message>
        <source>機材</source>
        <translation>Equipment</translation>
    </message>
    <message>
        <source>焦点距離 mm</source>
        <translation>Focal length mm</translation>
    </message>
    <message>
        <source>裏像 (天頂ミラー)</source>
        <translation>Mirrored (star diagonal)</translation>
    </message>
    <message>
        <source>見かけ視界 °</source>
        <translation>Apparent field °</translation>
    </message>
    <message>
        <source>見たままの空</source>
        <translation>As the sky</translation>
    </message>
    <message>
        <source>追加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>限界等級 %1</source>
        <translation>Limiting magnitude %1</translation>
    </message>
    <message>
        <source>名前を入れてください。</source>
        <translation>Please enter a name.</translation>
    </message>
    <message>
        <source>%1 は %2 から %3 までの数で入れてください。</source>
        <translation>Please enter a number from %2 to %3 for %1.</translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>リストに追加</source>
        <translation>Add to list</translation>
    </message>
    <message>
        <source>小惑星</source>
        <translation>Asteroid</translation>
    </message>
    <message>
        <source>彗星</source>
        <translation>Comet</translation>
    </message>
    <message>
        <source>恒星</source>
        <translation>Star</translation>
    </message>
    <message>
        <source>星雲・星団</source>
        <translation>Nebula/cluster</translation>
    </message>
    <message>
        <source>惑星</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>太陽</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>星座</source>
        <translation>Constellation</translation>
    </message>
    <message>
        <source>登録タップ</source>
        <translation>User tap</translation>
    </message>
    <message>
        <source>名前で探す</source>
        <translation>Find by name</translation>
    </message>
    <message>
        <source>衛星</source>
        <translation>Satellite</translation>
    </message>
</context>
<context>
    <name>FrameLayers</name>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>Hi</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Mid</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zooming</translation>
    </message>
    <message>
        <source>Area：%1</source>
        <translation>Area: %1</translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>%1h %2ﾟ</source>
        <translation>%1h %2°</translation>
    </message>
    <message>
        <source>%1ﾟ %2ﾟ</source>
        <translation>%1° %2°</translation>
    </message>
</context>
<context>
    <name>IndiMount</name>
    <message>
        <source>No INDI telescope is chosen in the telescope settings</source>
        <translation>No INDI telescope is chosen in the telescope settings</translation>
    </message>
    <message>
        <source>The INDI server at %1:%2 closed the connection</source>
        <translation>The INDI server at %1:%2 closed the connection</translation>
    </message>
    <message>
        <source>No INDI server answers at %1:%2</source>
        <translation>No INDI server answers at %1:%2</translation>
    </message>
    <message>
        <source>The INDI server at %1:%2 has no device &quot;%3&quot;</source>
        <translation>The INDI server at %1:%2 has no device &quot;%3&quot;</translation>
    </message>
    <message>
        <source>The INDI telescope &quot;%1&quot; does not connect</source>
        <translation>The INDI telescope &quot;%1&quot; does not connect</translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the INDI server is not a telescope</source>
        <translation>&quot;%1&quot; of the INDI server is not a telescope</translation>
    </message>
    <message>
        <source>The INDI server went away</source>
        <translation>The INDI server went away</translation>
    </message>
    <message>
        <source>The INDI telescope &quot;%1&quot; is not connected</source>
        <translation>The INDI telescope &quot;%1&quot; is not connected</translation>
    </message>
    <message>
        <source>No answer from the INDI telescope (%1)</source>
        <translation>No answer from the INDI telescope (%1)</translation>
    </message>
    <message>
        <source>The INDI telescope refused %1</source>
        <translation>The INDI telescope refused %1</translation>
    </message>
    <message>
        <source>The INDI telescope has no place or time to set</source>
        <translation>The INDI telescope has no place or time to set</translation>
    </message>
    <message>
        <source>   GetRAを失敗した&#x3000;接続不良 </source>
        <translation>   Reading RA failed: bad connection </translation>
    </message>
    <message>
        <source>赤経：</source>
        <translation>RA: </translation>
    </message>
    <message>
        <source>  赤緯：</source>
        <translation>  Dec: </translation>
    </message>
    <message>
        <source>The INDI telescope has no %1</source>
        <translation>The INDI telescope has no %1</translation>
    </message>
    <message>
        <source>The INDI telescope refused the go-to</source>
        <translation>The INDI telescope refused the go-to</translation>
    </message>
    <message>
        <source>the INDI server went away</source>
        <translation>the INDI server went away</translation>
    </message>
    <message>
        <source>the INDI telescope &quot;%1&quot; is no longer connected</source>
        <translation>the INDI telescope &quot;%1&quot; is no longer connected</translation>
    </message>
    <message>
        <source>The INDI telescope cannot sync</source>
        <translation>The INDI telescope cannot sync</translation>
    </message>
</context>
<context>
    <name>IntervalDlg</name>
    <message>
        <source>Set</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Interval timer</source>
        <translation>Interval timer</translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>観測場所</source>
        <translation>Observing place</translation>
    </message>
    <message>
        <source>0hour</source>
        <translation>0 hours</translation>
    </message>
    <message>
        <source>You live in ...</source>
        <translation>You live in ...</translation>
    </message>
    <message>
        <source>Time deffernce</source>
        <translation>Time difference</translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <translation>%1 — %2, %3</translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation>Please enter an integer between 0 and %1.</translation>
    </message>
    <message>
        <source>「%1」の緯度・経度が入力されていません。表示中の緯度・経度で登録しますか?</source>
        <translation>No latitude and longitude were given for “%1”. Register it at the latitude and longitude shown?</translation>
    </message>
    <message>
        <source>新しい観測地を登録しました(%1/%2)</source>
        <translation>The new observing place was registered (%1/%2)</translation>
    </message>
    <message>
        <source>Can&apos;t registered region more. Please delete another region.</source>
        <translation>No more places can be registered. Please delete another place.</translation>
    </message>
    <message>
        <source>deg</source>
        <translation>°</translation>
    </message>
    <message>
        <source>&quot;</source>
        <translation>′</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>観測リストに追加</source>
        <translation>Add to observing list</translation>
    </message>
    <message>
        <source>観測リスト...</source>
        <translation>Observing lists...</translation>
    </message>
    <message>
        <source>軌道要素の読込</source>
        <translation>Import orbits...</translation>
    </message>
    <message>
        <source>機材...</source>
        <translation>Equipment...</translation>
    </message>
    <message>
        <source>視野</source>
        <translation>Field of view</translation>
    </message>
    <message>
        <source>視野に合わせる</source>
        <translation>Fit field</translation>
    </message>
    <message>
        <source>tool</source>
        <translation>Tools</translation>
    </message>
    <message>
        <source>About Nokra...</source>
        <translation>About Nokra...</translation>
    </message>
    <message>
        <source>Add-IN</source>
        <translation>Add-ins</translation>
    </message>
    <message>
        <source>search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>use telescope</source>
        <translation>Telescope link</translation>
    </message>
    <message>
        <source>open TSC</source>
        <translation>Telescope controller</translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation>Set Now</translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>rotate</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>Tick Interval</source>
        <translation>Tick interval</translation>
    </message>
    <message>
        <source>Select interval</source>
        <translation>Select interval</translation>
    </message>
    <message>
        <source>over write</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>exit program</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Find...</source>
        <translation>Find...</translation>
    </message>
    <message>
        <source>scr</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>save screen as JPG</source>
        <translation>Save screen as JPEG</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>Planet screen</source>
        <translation>Planet screen</translation>
    </message>
    <message>
        <source>poler screen</source>
        <translation>Polar alignment</translation>
    </message>
    <message>
        <source>all sky mode</source>
        <translation>All sky</translation>
    </message>
    <message>
        <source>direction mode</source>
        <translation>direction mode</translation>
    </message>
    <message>
        <source>top of the sky</source>
        <translation>top of the sky</translation>
    </message>
    <message>
        <source>zoom</source>
        <translation>zoom</translation>
    </message>
    <message>
        <source>dir</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>North</source>
        <translation>North</translation>
    </message>
    <message>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <source>South</source>
        <translation>South</translation>
    </message>
    <message>
        <source>East</source>
        <translation>East</translation>
    </message>
    <message>
        <source>90</source>
        <translation>90</translation>
    </message>
    <message>
        <source>60</source>
        <translation>60</translation>
    </message>
    <message>
        <source>45</source>
        <translation>45</translation>
    </message>
    <message>
        <source>30</source>
        <translation>30</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>Date,Time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>conte. selection</source>
        <translation>constellation selection</translation>
    </message>
    <message>
        <source>option...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>add tool bar</source>
        <translation>add tool bar</translation>
    </message>
    <message>
        <source>enable day light</source>
        <translation>enable daylight</translation>
    </message>
    <message>
        <source>no tap direction</source>
        <translation>No direction by tapping</translation>
    </message>
    <message>
        <source>tap-conste.pict.</source>
        <translation>tap: constellation figure</translation>
    </message>
    <message>
        <source>tap-conste.line</source>
        <translation>tap: constellation lines</translation>
    </message>
    <message>
        <source>tap-const.name</source>
        <translation>tap: constellation name</translation>
    </message>
    <message>
        <source>tap-menu:view</source>
        <translation>Tap menu: view</translation>
    </message>
    <message>
        <source>tap-menu:User&apos;s</source>
        <translation>Tap menu: user&apos;s taps</translation>
    </message>
    <message>
        <source>tap-menu:telescope</source>
        <translation>Tap menu: telescope</translation>
    </message>
    <message>
        <source>vew</source>
        <translation>View</translation>
    </message>
    <message>
        <source>User&apos;s tap</source>
        <translation>User&apos;s tap</translation>
    </message>
    <message>
        <source>Messier</source>
        <translation>Messier</translation>
    </message>
    <message>
        <source>conste. name</source>
        <translation>constellation names</translation>
    </message>
    <message>
        <source>conste. pict</source>
        <translation>constellation figures</translation>
    </message>
    <message>
        <source>conste. line</source>
        <translation>constellation lines</translation>
    </message>
    <message>
        <source>poler</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>zoom navigator</source>
        <translation>zoom navigator</translation>
    </message>
    <message>
        <source>gorund scale</source>
        <translation>Ground scale</translation>
    </message>
    <message>
        <source>赤道座標表示</source>
        <translation>Show equatorial grid</translation>
    </message>
    <message>
        <source>黄道座標表示</source>
        <translation>Show ecliptic grid</translation>
    </message>
    <message>
        <source>milkey way</source>
        <translation>Milky Way</translation>
    </message>
    <message>
        <source>clr</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>red view</source>
        <translation>Red view</translation>
    </message>
    <message>
        <source>BW view</source>
        <translation>Black on white</translation>
    </message>
    <message>
        <source>WB view</source>
        <translation>White on black</translation>
    </message>
    <message>
        <source>color</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>increse size</source>
        <translation>Increase size</translation>
    </message>
    <message>
        <source>increase brightness</source>
        <translation>increase brightness</translation>
    </message>
    <message>
        <source>validate blue</source>
        <translation>enable blue</translation>
    </message>
    <message>
        <source>coloer selection</source>
        <translation>Colour selection</translation>
    </message>
    <message>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation>Adjust size</translation>
    </message>
    <message>
        <source>Screen</source>
        <translation>Screen</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Direction</translation>
    </message>
    <message>
        <source>setting</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>tap</source>
        <translation>Tap</translation>
    </message>
    <message>
        <source>show</source>
        <translation>Show</translation>
    </message>
    <message>
        <source>operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>telescope(see)</source>
        <translation>Telescope view</translation>
    </message>
    <message>
        <source>telescope(ope)</source>
        <translation>Telescope moves</translation>
    </message>
    <message>
        <source>enable this menu</source>
        <translation>enable this menu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Action Up/Down</source>
        <translation>Action Up/Down</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Zoom navigator</source>
        <translation>Zoom navigator</translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Tool</source>
        <translation>Tool</translation>
    </message>
    <message>
        <source>Add-in ...</source>
        <translation>Add-in ...</translation>
    </message>
    <message>
        <source>Search ...</source>
        <translation>Search ...</translation>
    </message>
    <message>
        <source>Use Telescope</source>
        <translation>Telescope link</translation>
    </message>
    <message>
        <source>Open TSC...</source>
        <translation>Telescope controller...</translation>
    </message>
    <message>
        <source>Continues...</source>
        <translation>Auto update</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Select Interval</source>
        <translation>Select Interval</translation>
    </message>
    <message>
        <source>Over write</source>
        <translation>Overwrite</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Exit Program</translation>
    </message>
    <message>
        <source>Planet view</source>
        <translation>Planets</translation>
    </message>
    <message>
        <source>??? Poler Setting</source>
        <translation>Polar alignment</translation>
    </message>
    <message>
        <source>close</source>
        <translation>close</translation>
    </message>
    <message>
        <source>north</source>
        <translation>north</translation>
    </message>
    <message>
        <source>west</source>
        <translation>west</translation>
    </message>
    <message>
        <source>south</source>
        <translation>south</translation>
    </message>
    <message>
        <source>east</source>
        <translation>east</translation>
    </message>
    <message>
        <source>high</source>
        <translation>high</translation>
    </message>
    <message>
        <source>middle</source>
        <translation>middle</translation>
    </message>
    <message>
        <source>low</source>
        <translation>low</translation>
    </message>
    <message>
        <source>Setting</source>
        <translation>Setting</translation>
    </message>
    <message>
        <source>where live in</source>
        <translation>Location</translation>
    </message>
    <message>
        <source>date, time</source>
        <translation>Date and time</translation>
    </message>
    <message>
        <source>sel conste...</source>
        <translation>Select constellations...</translation>
    </message>
    <message>
        <source>Day light</source>
        <translation>Daylight</translation>
    </message>
    <message>
        <source>no direction by tapping</source>
        <translation>no direction by tapping</translation>
    </message>
    <message>
        <source>tap-conste. pict.</source>
        <translation>tap: constellation figure</translation>
    </message>
    <message>
        <source>tap-conste.name</source>
        <translation>tap: constellation name</translation>
    </message>
    <message>
        <source>View</source>
        <translation>View</translation>
    </message>
    <message>
        <source>ﾒﾆｭｰを閉じる</source>
        <translation>Close the menu</translation>
    </message>
    <message>
        <source>登録タップ位置</source>
        <translation>User tap places</translation>
    </message>
    <message>
        <source>メシエカタログを表示</source>
        <translation>Show the Messier catalogue</translation>
    </message>
    <message>
        <source>星座名表示</source>
        <translation>Show constellation names</translation>
    </message>
    <message>
        <source>星座絵を表示</source>
        <translation>Show constellation figures</translation>
    </message>
    <message>
        <source>星座線を表示</source>
        <translation>Show constellation lines</translation>
    </message>
    <message>
        <source>天の北極を表示</source>
        <translation>Show the celestial north pole</translation>
    </message>
    <message>
        <source>拡大ナビゲータを表示</source>
        <translation>Show the zoom navigator</translation>
    </message>
    <message>
        <source>地上スケール表示</source>
        <translation>Show the ground scale</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>赤色表示</source>
        <translation>Red view</translation>
    </message>
    <message>
        <source>黒白表示</source>
        <translation>White on black</translation>
    </message>
    <message>
        <source>白黒表示</source>
        <translation>Black on white</translation>
    </message>
    <message>
        <source>カラー表示</source>
        <translation>Colour view</translation>
    </message>
    <message>
        <source>サイズを上げる</source>
        <translation>Increase size</translation>
    </message>
    <message>
        <source>輝度を上げる</source>
        <translation>Increase brightness</translation>
    </message>
    <message>
        <source>青を有効にする</source>
        <translation>Enable blue</translation>
    </message>
    <message>
        <source>色指定を変更する</source>
        <translation>Change the colours</translation>
    </message>
    <message>
        <source>show all star</source>
        <translation>show all star</translation>
    </message>
    <message>
        <source>4等星まで表示</source>
        <translation>Stars to magnitude 4</translation>
    </message>
    <message>
        <source>all conste.</source>
        <translation>All constellations</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom In</translation>
    </message>
    <message>
        <source>拡大表示</source>
        <translation>Zoom view</translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明</source>
        <translation>About this constellation</translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明を編集</source>
        <translation>Edit this constellation&apos;s description</translation>
    </message>
    <message>
        <source>ｘｘｘ座のみ表示</source>
        <translation>Only this constellation</translation>
    </message>
    <message>
        <source>pict</source>
        <translation>pict</translation>
    </message>
    <message>
        <source>line</source>
        <translation>line</translation>
    </message>
    <message>
        <source>タップで方向を変えない</source>
        <translation>Do not turn on tap</translation>
    </message>
    <message>
        <source>full screen</source>
        <translation>full screen</translation>
    </message>
    <message>
        <source>register </source>
        <translation>Register</translation>
    </message>
    <message>
        <source>change,delete</source>
        <translation>Change, delete</translation>
    </message>
    <message>
        <source>tap-menu:TCS</source>
        <translation>Tap menu: telescope</translation>
    </message>
    <message>
        <source>Open TCS</source>
        <translation>Telescope controller</translation>
    </message>
    <message>
        <source>1,2,3</source>
        <translation>1,2,3</translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation>Set 1</translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation>Set 2</translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation>Set 3</translation>
    </message>
    <message>
        <source>Delete 123</source>
        <translation>Delete 123</translation>
    </message>
    <message>
        <source>Srew</source>
        <translation>Slew</translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zooming</translation>
    </message>
    <message>
        <source>Trace</source>
        <translation>Trace</translation>
    </message>
    <message>
        <source>Open TSC</source>
        <translation>Telescope controller</translation>
    </message>
    <message>
        <source>Tap-menu:view</source>
        <translation>Tap-menu: view</translation>
    </message>
    <message>
        <source>delete 1,2,3</source>
        <translation>delete 1,2,3</translation>
    </message>
    <message>
        <source>Show messier</source>
        <translation>Show Messier</translation>
    </message>
    <message>
        <source>スマートフォンから操作...</source>
        <translation>Phone remote...</translation>
    </message>
</context>
<context>
    <name>MountOwner</name>
    <message>
        <source>The telescope is not connected</source>
        <translation>The telescope is not connected</translation>
    </message>
</context>
<context>
    <name>NokraDoc</name>
    <message>
        <source>%1 を最後まで読めませんでした（壊れているか、データファイルではありません）。
%2 件のうち、読めた %3 件で表示します。</source>
        <translation>%1 could not be read to its end (it is damaged or not a data file).
Showing the %3 of %2 records that could be read.</translation>
    </message>
    <message>
        <source>Will exit the program, you will re-invoke this program.</source>
        <translation>The program will now exit; please start it again.</translation>
    </message>
    <message>
        <source>%1 を最後まで読めませんでした。%2 件のうち %3 件を読みました。</source>
        <translation>%1 could not be read to its end. %3 of %2 records were read.</translation>
    </message>
    <message>
        <source>
次に保存する前に元のファイルを %1 として残します。</source>
        <translation>
Before the next save the original file is kept as %1.</translation>
    </message>
    <message>
        <source>データ(*.dat)</source>
        <translation>Data (*.dat)</translation>
    </message>
</context>
<context>
    <name>NokraView</name>
    <message>
        <source>Select the Data file</source>
        <translation>Select the Data file</translation>
    </message>
    <message>
        <source>Retry ?</source>
        <translation>Retry?</translation>
    </message>
    <message>
        <source>＊</source>
        <translation>*</translation>
    </message>
</context>
<context>
    <name>NokraViewFind</name>
    <message>
        <source>%1 はここでは昇りません。</source>
        <translation>%1 does not rise here.</translation>
    </message>
    <message>
        <source>%1 は地平線の下です。次に昇るのは %2/%3 %4:%5 です。</source>
        <translation>%1 is below the horizon. It next rises on %2/%3 at %4:%5.</translation>
    </message>
    <message>
        <source>%1 の位置を計算できません。</source>
        <translation>The place of %1 cannot be computed.</translation>
    </message>
</context>
<context>
    <name>NokraViewTap</name>
    <message>
        <source>Is the program executed ?
</source>
        <translation>Run the program?
</translation>
    </message>
    <message>
        <source>Is the program executed ?</source>
        <translation>Run the program?</translation>
    </message>
    <message>
        <source>JPEG Library Error</source>
        <translation>JPEG Library Error</translation>
    </message>
</context>
<context>
    <name>NokraViewTelescope</name>
    <message>
        <source>Telescope controlling is ON</source>
        <translation>Telescope controlling is ON</translation>
    </message>
    <message>
        <source>Telescope is ON, Set Auto-update ?</source>
        <translation>The telescope is on. Set auto update?</translation>
    </message>
    <message>
        <source>Off the telescope ?</source>
        <translation>Turn the telescope off?</translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation>Tracing</translation>
    </message>
    <message>
        <source>COM port error</source>
        <translation>Telescope port error</translation>
    </message>
    <message>
        <source>Can&apos;t open the COMM port</source>
        <translation>Can&apos;t open the telescope&apos;s port</translation>
    </message>
    <message>
        <source>No Res.</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>No response</source>
        <translation>No response</translation>
    </message>
    <message>
        <source>Condition error, retry.</source>
        <translation>Condition error, retry.</translation>
    </message>
    <message>
        <source>Calc. error</source>
        <translation>Calculation error</translation>
    </message>
    <message>
        <source>Stat tracing</source>
        <translation>Start tracing</translation>
    </message>
    <message>
        <source>Finish Srew</source>
        <translation>Slew finished</translation>
    </message>
    <message>
        <source>Can&apos;t open COMM port</source>
        <translation>Can&apos;t open the telescope&apos;s port</translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation>Can&apos;t connect</translation>
    </message>
    <message>
        <source>connected.</source>
        <translation>Connected.</translation>
    </message>
    <message>
        <source>Srew not finished</source>
        <translation>Slew not finished</translation>
    </message>
    <message>
        <source>The telescope did not reach the target within a minute</source>
        <translation>The telescope did not reach the target within a minute</translation>
    </message>
    <message>
        <source>trace end</source>
        <translation>Trace ended</translation>
    </message>
</context>
<context>
    <name>NokraViewUserData</name>
    <message>
        <source>JPEG Library Error</source>
        <translation>JPEG Library Error</translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation>Can&apos;t open the file</translation>
    </message>
    <message>
        <source>wrote.</source>
        <translation>Written.</translation>
    </message>
    <message>
        <source>is not &apos;User tap&apos; information</source>
        <translation>is not user tap information</translation>
    </message>
    <message>
        <source>Can&apos;t save the user taps to %1</source>
        <translation>Can&apos;t save the user taps to %1</translation>
    </message>
    <message>
        <source>Delete the current data ?</source>
        <translation>Delete the current data?</translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation>Can&apos;t read %1</translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation>Can&apos;t write %1</translation>
    </message>
    <message>
        <source>%1 は大きすぎて編集できません（%2 バイト、編集できるのは %3 バイトまで）。</source>
        <translation>%1 is too large to edit (%2 bytes; up to %3 bytes can be edited).</translation>
    </message>
    <message>
        <source>%1 には編集すると元のとおりに保存できない部分があります（ゼロのバイト、変換できない文字、混在した改行）。
編集しますか？</source>
        <translation>%1 has parts that editing could not save as they were (zero bytes, characters that cannot be converted, mixed line ends).
Edit it anyway?</translation>
    </message>
    <message>
        <source>座の説明（編集）</source>
        <translation> (editing the description)</translation>
    </message>
    <message>
        <source>タップ情報交換ファイル(*.ptx)</source>
        <translation>Tap exchange files (*.ptx)</translation>
    </message>
</context>
<context>
    <name>ObjectInformation</name>
    <message>
        <source>%1等  太陽から %2 AU  地球から %3 AU</source>
        <translation>mag %1  %2 AU from the Sun  %3 AU from the Earth</translation>
    </message>
    <message>
        <source>:月齢%1</source>
        <translation> Moon age %1</translation>
    </message>
</context>
<context>
    <name>OptionPages</name>
    <message>
        <source>Option 1</source>
        <translation>Option 1</translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation>Option 2</translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation>Option 3</translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation>Option 4</translation>
    </message>
    <message>
        <source>Zoom parameters</source>
        <translation>Zoom parameters</translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation>Please enter an integer between %1 and %2.</translation>
    </message>
    <message>
        <source>constellation name</source>
        <translation>constellation name</translation>
    </message>
    <message>
        <source>Sft</source>
        <translation>Shift</translation>
    </message>
    <message>
        <source>wide</source>
        <translation>wide</translation>
    </message>
    <message>
        <source>font</source>
        <translation>font</translation>
    </message>
    <message>
        <source>Not show sand clock</source>
        <translation>No hourglass</translation>
    </message>
    <message>
        <source>remember last screen</source>
        <translation>remember last screen</translation>
    </message>
    <message>
        <source>Use action key menu</source>
        <translation>Use action key menu</translation>
    </message>
    <message>
        <source>square </source>
        <translation>square </translation>
    </message>
    <message>
        <source>Not show observation</source>
        <translation>No observation notes</translation>
    </message>
    <message>
        <source>not use 90 direction</source>
        <translation>No 90° direction</translation>
    </message>
    <message>
        <source>Use stretch for JPEG</source>
        <translation>Stretch JPEG pictures</translation>
    </message>
    <message>
        <source>Enable cursor key</source>
        <translation>Enable cursor key</translation>
    </message>
    <message>
        <source>right arrow is make to left</source>
        <translation>Right arrow turns left</translation>
    </message>
    <message>
        <source>not show const. in ??? </source>
        <translation>No constellations in all sky </translation>
    </message>
    <message>
        <source>Mag.2 in ???</source>
        <translation>Magnitude 2 in all sky</translation>
    </message>
    <message>
        <source>Only color moon in ???</source>
        <translation>Only the Moon in colour in all sky</translation>
    </message>
    <message>
        <source>Waning of the moon</source>
        <translation>Phase of the Moon</translation>
    </message>
    <message>
        <source>No Sun and Moon</source>
        <translation>No Sun and Moon</translation>
    </message>
    <message>
        <source>No Planet</source>
        <translation>No Planet</translation>
    </message>
    <message>
        <source>Tap Planet JPEG</source>
        <translation>Tap planet picture</translation>
    </message>
    <message>
        <source>show Planet name</source>
        <translation>Show planet names</translation>
    </message>
    <message>
        <source>Show bright star name</source>
        <translation>Show bright star name</translation>
    </message>
    <message>
        <source>Show messier num.</source>
        <translation>Show Messier numbers</translation>
    </message>
    <message>
        <source>Tap Messier JPEG</source>
        <translation>Tap Messier picture</translation>
    </message>
    <message>
        <source>Full Screen (Pocket PC)</source>
        <translation>Full Screen (Pocket PC)</translation>
    </message>
    <message>
        <source>Tap User&apos;s Text</source>
        <translation>Tap User&apos;s Text</translation>
    </message>
    <message>
        <source>Tap Execute User&apos;s pos.</source>
        <translation>Tap runs the user&apos;s place</translation>
    </message>
    <message>
        <source>No confirm after searching.</source>
        <translation>No confirmation after searching</translation>
    </message>
    <message>
        <source>Zoom: AutoEnterkey</source>
        <translation>Zoom: automatic Enter key</translation>
    </message>
    <message>
        <source>Zoom: Tap is navigation bar</source>
        <translation>Zoom: Tap is navigation bar</translation>
    </message>
    <message>
        <source>Zoom: Use X</source>
        <translation>Zoom: Use X</translation>
    </message>
    <message>
        <source>Use Telescope controller</source>
        <translation>Use Telescope controller</translation>
    </message>
    <message>
        <source>Allocate memory for line buff.</source>
        <translation>Keep constellation lines in memory</translation>
    </message>
    <message>
        <source>large font size</source>
        <translation>large font size</translation>
    </message>
    <message>
        <source>not red wall</source>
        <translation>not red wall</translation>
    </message>
    <message>
        <source>Minuteness</source>
        <translation>Fine gradation</translation>
    </message>
    <message>
        <source>over </source>
        <translation>over </translation>
    </message>
    <message>
        <source>And Shift</source>
        <translation>And Shift</translation>
    </message>
    <message>
        <source>grade</source>
        <translation>magnitudes</translation>
    </message>
    <message>
        <source>Zoom-in </source>
        <translation>Zoom-in </translation>
    </message>
    <message>
        <source>Mag.1</source>
        <translation>Magnitude 1</translation>
    </message>
    <message>
        <source>Mag.2</source>
        <translation>Magnitude 2</translation>
    </message>
    <message>
        <source>Mag.3</source>
        <translation>Magnitude 3</translation>
    </message>
    <message>
        <source>Mag.4</source>
        <translation>Magnitude 4</translation>
    </message>
    <message>
        <source>Mag.5</source>
        <translation>Magnitude 5</translation>
    </message>
    <message>
        <source>Mag.6</source>
        <translation>Magnitude 6</translation>
    </message>
    <message>
        <source>All</source>
        <translation>All stars</translation>
    </message>
    <message>
        <source>Option 5</source>
        <translation>Option 5</translation>
    </message>
    <message>
        <source>表示する星雲・星団</source>
        <translation>Deep-sky objects shown</translation>
    </message>
    <message>
        <source>銀河</source>
        <translation>Galaxies</translation>
    </message>
    <message>
        <source>散光星雲</source>
        <translation>Bright nebulae</translation>
    </message>
    <message>
        <source>惑星状星雲</source>
        <translation>Planetary nebulae</translation>
    </message>
    <message>
        <source>星団</source>
        <translation>Clusters</translation>
    </message>
    <message>
        <source>暗黒星雲</source>
        <translation>Dark nebulae</translation>
    </message>
    <message>
        <source>その他の天体</source>
        <translation>Other objects</translation>
    </message>
    <message>
        <source>限界等級のずれ</source>
        <translation>Limit shift</translation>
    </message>
    <message>
        <source>等級</source>
        <translation>magnitudes</translation>
    </message>
    <message>
        <source>画面の操作</source>
        <translation>Pointing with</translation>
    </message>
    <message>
        <source>自動検出</source>
        <translation>As detected</translation>
    </message>
    <message>
        <source>タッチ</source>
        <translation>A finger (touch screen)</translation>
    </message>
    <message>
        <source>ペンとマウス</source>
        <translation>Pen and mouse</translation>
    </message>
</context>
<context>
    <name>PhoneRemoteDlg</name>
    <message>
        <source>スマートフォンから操作</source>
        <translation>Phone remote</translation>
    </message>
    <message>
        <source>ペアリングコード</source>
        <translation>Pairing code</translation>
    </message>
    <message>
        <source>ペアリングした端末</source>
        <translation>Paired devices</translation>
    </message>
    <message>
        <source>取り消す</source>
        <translation>Revoke</translation>
    </message>
    <message>
        <source>ウィンドウと一緒に開始</source>
        <translation>Start with the window</translation>
    </message>
    <message>
        <source>すべてのアドレス</source>
        <translation>every address</translation>
    </message>
    <message>
        <source>アドレス</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>ポート</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>開始</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>アドレスが正しくありません: %1</source>
        <translation>Not an address: %1</translation>
    </message>
    <message>
        <source>停止</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>停止中</source>
        <translation>Stopped</translation>
    </message>
    <message>
        <source>スマートフォン</source>
        <translation>Phones</translation>
    </message>
    <message>
        <source>望遠鏡サーバー</source>
        <translation>Telescope servers</translation>
    </message>
    <message>
        <source>LX200 サーバー</source>
        <translation>LX200 server</translation>
    </message>
    <message>
        <source>ASCOM Alpaca サーバー</source>
        <translation>ASCOM Alpaca server</translation>
    </message>
    <message>
        <source>クライアントが送る場所と時刻を使う</source>
        <translation>Use the place and time clients send</translation>
    </message>
    <message>
        <source>接続を受けるネットワーク: %1</source>
        <translation>Clients are taken from: %1</translation>
    </message>
    <message>
        <source>望遠鏡に接続できません: %1</source>
        <translation>The telescope cannot be connected: %1</translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>北海道札幌市中央区</source>
        <translation>Sapporo (Chuo), Hokkaido</translation>
    </message>
    <message>
        <source>北海道赤平市</source>
        <translation>Akabira, Hokkaido</translation>
    </message>
    <message>
        <source>北海道旭川市</source>
        <translation>Asahikawa, Hokkaido</translation>
    </message>
    <message>
        <source>北海道芦別市</source>
        <translation>Ashibetsu, Hokkaido</translation>
    </message>
    <message>
        <source>北海道網走市</source>
        <translation>Abashiri, Hokkaido</translation>
    </message>
    <message>
        <source>北海道石狩市</source>
        <translation>Ishikari, Hokkaido</translation>
    </message>
    <message>
        <source>北海道小樽市</source>
        <translation>Otaru, Hokkaido</translation>
    </message>
    <message>
        <source>北海道千歳市</source>
        <translation>Chitose, Hokkaido</translation>
    </message>
    <message>
        <source>北海道函館市</source>
        <translation>Hakodate, Hokkaido</translation>
    </message>
    <message>
        <source>北海道富良野市</source>
        <translation>Furano, Hokkaido</translation>
    </message>
    <message>
        <source>北海道稚内市</source>
        <translation>Wakkanai, Hokkaido</translation>
    </message>
    <message>
        <source>北海道積丹町</source>
        <translation>Shakotan, Hokkaido</translation>
    </message>
    <message>
        <source>青森県青森市</source>
        <translation>Aomori, Aomori</translation>
    </message>
    <message>
        <source>青森県むつ市</source>
        <translation>Mutsu, Aomori</translation>
    </message>
    <message>
        <source>岩手県盛岡市</source>
        <translation>Morioka, Iwate</translation>
    </message>
    <message>
        <source>宮城県仙台市</source>
        <translation>Sendai, Miyagi</translation>
    </message>
    <message>
        <source>秋田県秋田市</source>
        <translation>Akita, Akita</translation>
    </message>
    <message>
        <source>山形県山形市</source>
        <translation>Yamagata, Yamagata</translation>
    </message>
    <message>
        <source>福島県いわき市</source>
        <translation>Iwaki, Fukushima</translation>
    </message>
    <message>
        <source>茨城県水戸市</source>
        <translation>Mito, Ibaraki</translation>
    </message>
    <message>
        <source>栃木県宇都宮市</source>
        <translation>Utsunomiya, Tochigi</translation>
    </message>
    <message>
        <source>群馬県前橋市</source>
        <translation>Maebashi, Gunma</translation>
    </message>
    <message>
        <source>埼玉県浦和市</source>
        <translation>Urawa, Saitama</translation>
    </message>
    <message>
        <source>埼玉県所沢市</source>
        <translation>Tokorozawa, Saitama</translation>
    </message>
    <message>
        <source>千葉県千葉市</source>
        <translation>Chiba, Chiba</translation>
    </message>
    <message>
        <source>千葉県成田市</source>
        <translation>Narita, Chiba</translation>
    </message>
    <message>
        <source>千葉県館山市</source>
        <translation>Tateyama, Chiba</translation>
    </message>
    <message>
        <source>東京都江東区</source>
        <translation>Koto, Tokyo</translation>
    </message>
    <message>
        <source>東京都八王子市</source>
        <translation>Hachioji, Tokyo</translation>
    </message>
    <message>
        <source>東京都府中市</source>
        <translation>Fuchu, Tokyo</translation>
    </message>
    <message>
        <source>東京都大島町</source>
        <translation>Oshima, Tokyo</translation>
    </message>
    <message>
        <source>東京都新島町</source>
        <translation>Niijima, Tokyo</translation>
    </message>
    <message>
        <source>東京都神津島町</source>
        <translation>Kozushima, Tokyo</translation>
    </message>
    <message>
        <source>東京都八丈町</source>
        <translation>Hachijo, Tokyo</translation>
    </message>
    <message>
        <source>東京都小笠原村</source>
        <translation>Ogasawara, Tokyo</translation>
    </message>
    <message>
        <source>神奈川県鶴見区</source>
        <translation>Tsurumi, Kanagawa</translation>
    </message>
    <message>
        <source>神奈川県川崎区</source>
        <translation>Kawasaki, Kanagawa</translation>
    </message>
    <message>
        <source>神奈川県相模原市</source>
        <translation>Sagamihara, Kanagawa</translation>
    </message>
    <message>
        <source>神奈川県鎌倉市</source>
        <translation>Kamakura, Kanagawa</translation>
    </message>
    <message>
        <source>神奈川県小田原市</source>
        <translation>Odawara, Kanagawa</translation>
    </message>
    <message>
        <source>新潟県新潟市</source>
        <translation>Niigata, Niigata</translation>
    </message>
    <message>
        <source>富山県富山市</source>
        <translation>Toyama, Toyama</translation>
    </message>
    <message>
        <source>石川県小松市</source>
        <translation>Komatsu, Ishikawa</translation>
    </message>
    <message>
        <source>福井県福井市</source>
        <translation>Fukui, Fukui</translation>
    </message>
    <message>
        <source>長野県松本市</source>
        <translation>Matsumoto, Nagano</translation>
    </message>
    <message>
        <source>山梨県甲府市</source>
        <translation>Kofu, Yamanashi</translation>
    </message>
    <message>
        <source>静岡県熱海市</source>
        <translation>Atami, Shizuoka</translation>
    </message>
    <message>
        <source>静岡県下田市</source>
        <translation>Shimoda, Shizuoka</translation>
    </message>
    <message>
        <source>静岡県御殿場市</source>
        <translation>Gotemba, Shizuoka</translation>
    </message>
    <message>
        <source>静岡県浜松市</source>
        <translation>Hamamatsu, Shizuoka</translation>
    </message>
    <message>
        <source>愛知県名古屋市</source>
        <translation>Nagoya, Aichi</translation>
    </message>
    <message>
        <source>岐阜県岐阜市</source>
        <translation>Gifu, Gifu</translation>
    </message>
    <message>
        <source>三重県松坂市</source>
        <translation>Matsusaka, Mie</translation>
    </message>
    <message>
        <source>滋賀県彦根市</source>
        <translation>Hikone, Shiga</translation>
    </message>
    <message>
        <source>京都府京都市</source>
        <translation>Kyoto, Kyoto</translation>
    </message>
    <message>
        <source>奈良県奈良市</source>
        <translation>Nara, Nara</translation>
    </message>
    <message>
        <source>大阪府大阪市</source>
        <translation>Osaka, Osaka</translation>
    </message>
    <message>
        <source>兵庫県神戸市</source>
        <translation>Kobe, Hyogo</translation>
    </message>
    <message>
        <source>兵庫県赤穂市</source>
        <translation>Ako, Hyogo</translation>
    </message>
    <message>
        <source>岡山県岡山市</source>
        <translation>Okayama, Okayama</translation>
    </message>
    <message>
        <source>広島県広島市</source>
        <translation>Hiroshima, Hiroshima</translation>
    </message>
    <message>
        <source>広島県尾道市</source>
        <translation>Onomichi, Hiroshima</translation>
    </message>
    <message>
        <source>鳥取県鳥取市</source>
        <translation>Tottori, Tottori</translation>
    </message>
    <message>
        <source>島根県松江市</source>
        <translation>Matsue, Shimane</translation>
    </message>
    <message>
        <source>山口県下関市</source>
        <translation>Shimonoseki, Yamaguchi</translation>
    </message>
    <message>
        <source>徳島県阿南市</source>
        <translation>Anan, Tokushima</translation>
    </message>
    <message>
        <source>香川県高松市</source>
        <translation>Takamatsu, Kagawa</translation>
    </message>
    <message>
        <source>愛媛県宇和島市</source>
        <translation>Uwajima, Ehime</translation>
    </message>
    <message>
        <source>高知県土佐市</source>
        <translation>Tosa, Kochi</translation>
    </message>
    <message>
        <source>福岡県福岡市</source>
        <translation>Fukuoka, Fukuoka</translation>
    </message>
    <message>
        <source>福岡県久留米市</source>
        <translation>Kurume, Fukuoka</translation>
    </message>
    <message>
        <source>佐賀県伊万里市</source>
        <translation>Imari, Saga</translation>
    </message>
    <message>
        <source>長崎県福江市</source>
        <translation>Fukue, Nagasaki</translation>
    </message>
    <message>
        <source>熊本県八代市</source>
        <translation>Yatsushiro, Kumamoto</translation>
    </message>
    <message>
        <source>大分県別府市</source>
        <translation>Beppu, Oita</translation>
    </message>
    <message>
        <source>宮崎県日南市</source>
        <translation>Nichinan, Miyazaki</translation>
    </message>
    <message>
        <source>鹿児島県指宿市</source>
        <translation>Ibusuki, Kagoshima</translation>
    </message>
    <message>
        <source>鹿児島県徳之島町</source>
        <translation>Tokunoshima, Kagoshima</translation>
    </message>
    <message>
        <source>沖縄県名護市</source>
        <translation>Nago, Okinawa</translation>
    </message>
    <message>
        <source>沖縄県宮古郡</source>
        <translation>Miyako, Okinawa</translation>
    </message>
    <message>
        <source>沖縄県八重山郡</source>
        <translation>Yaeyama, Okinawa</translation>
    </message>
    <message>
        <source>富士山</source>
        <translation>Mount Fuji</translation>
    </message>
    <message>
        <source>ソウル</source>
        <translation>Seoul</translation>
    </message>
    <message>
        <source>台北</source>
        <translation>Taipei</translation>
    </message>
    <message>
        <source>上海</source>
        <translation>Shanghai</translation>
    </message>
    <message>
        <source>香港</source>
        <translation>Hong Kong</translation>
    </message>
    <message>
        <source>マニラ</source>
        <translation>Manila</translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation>Singapore</translation>
    </message>
    <message>
        <source>クアラルンプール</source>
        <translation>Kuala Lumpur</translation>
    </message>
    <message>
        <source>バンコク</source>
        <translation>Bangkok</translation>
    </message>
    <message>
        <source>イスラエル</source>
        <translation>Israel</translation>
    </message>
    <message>
        <source>カイロ（エジプト）</source>
        <translation>Cairo (Egypt)</translation>
    </message>
    <message>
        <source>グアム島</source>
        <translation>Guam</translation>
    </message>
    <message>
        <source>サイパン島</source>
        <translation>Saipan</translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Io</source>
        <translation>Io</translation>
    </message>
    <message>
        <source>Europa</source>
        <translation>Europa</translation>
    </message>
    <message>
        <source>Ganymede</source>
        <translation>Ganymede</translation>
    </message>
    <message>
        <source>Callisto</source>
        <translation>Callisto</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Jupitor</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Vinus</source>
        <translation>Venus</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>Marqury</source>
        <translation>Mercury</translation>
    </message>
    <message>
        <source>Sattern</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Moon</translation>
    </message>
</context>
<context>
    <name>PlanetScreen</name>
    <message>
        <source>日</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>土</source>
        <translation>Sa</translation>
    </message>
    <message>
        <source>木</source>
        <translation>Ju</translation>
    </message>
    <message>
        <source>火</source>
        <translation>Ma</translation>
    </message>
    <message>
        <source>地</source>
        <translation>E</translation>
    </message>
    <message>
        <source>金</source>
        <translation>V</translation>
    </message>
    <message>
        <source>水</source>
        <translation>Me</translation>
    </message>
    <message>
        <source>%1年%2月%3日</source>
        <translation>%1/%2/%3</translation>
    </message>
    <message>
        <source>%1時%2分</source>
        <translation>%1:%2</translation>
    </message>
</context>
<context>
    <name>PracticeMount</name>
    <message>
        <source>the practice telescope stopped</source>
        <translation>the practice telescope stopped</translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>You can see ...</source>
        <translation>You can see ...</translation>
    </message>
</context>
<context>
    <name>SearchList</name>
    <message>
        <source>  Jupitor  %1</source>
        <translation>  Jupiter  %1°</translation>
    </message>
    <message>
        <source>  Mars  %1deg</source>
        <translation>  Mars  %1°</translation>
    </message>
    <message>
        <source>  Sattern  %1deg</source>
        <translation>  Saturn  %1°</translation>
    </message>
    <message>
        <source>  Vinus  %1deg</source>
        <translation>  Venus  %1°</translation>
    </message>
    <message>
        <source>  Macury  %1deg</source>
        <translation>  Mercury  %1°</translation>
    </message>
    <message>
        <source>  Moon  %1deg</source>
        <translation>  Moon  %1°</translation>
    </message>
    <message>
        <source>m%1deg</source>
        <translation>low %1°</translation>
    </message>
    <message>
        <source>%1deg</source>
        <translation>%1°</translation>
    </message>
    <message>
        <source>BrSt:</source>
        <translation>Bright star: </translation>
    </message>
    <message>
        <source>%1.%2mag</source>
        <translation>mag %1.%2</translation>
    </message>
</context>
<context>
    <name>SkyObject</name>
    <message>
        <source>球状星団 </source>
        <translation>Globular cluster </translation>
    </message>
    <message>
        <source>散開星団 </source>
        <translation>Open cluster </translation>
    </message>
    <message>
        <source>惑星状星雲 </source>
        <translation>Planetary nebula </translation>
    </message>
    <message>
        <source>散光星雲 </source>
        <translation>Diffuse nebula </translation>
    </message>
    <message>
        <source>超新星残骸 </source>
        <translation>Supernova remnant </translation>
    </message>
    <message>
        <source>星雲＋球状星団 </source>
        <translation>Nebula + globular cluster </translation>
    </message>
    <message>
        <source>銀河 </source>
        <translation>Galaxy </translation>
    </message>
    <message>
        <source>DE error</source>
        <translation>DE error</translation>
    </message>
    <message>
        <source>DE error2</source>
        <translation>DE error2</translation>
    </message>
</context>
<context>
    <name>TapMenu</name>
    <message>
        <source>Only %1 cnst.</source>
        <translation>Only %1</translation>
    </message>
    <message>
        <source>Show %1 text</source>
        <translation>Show %1 text</translation>
    </message>
    <message>
        <source>Edit %1 text</source>
        <translation>Edit %1 text</translation>
    </message>
    <message>
        <source>%1 Mag.</source>
        <translation>Magnitude %1</translation>
    </message>
</context>
<context>
    <name>TapPicture</name>
    <message>
        <source>The picture file is too large</source>
        <translation>The picture file is too large</translation>
    </message>
</context>
<context>
    <name>TelescopeCtrlDlg</name>
    <message>
        <source>Telescope Controller</source>
        <translation>Telescope Controller</translation>
    </message>
    <message>
        <source>接続中...</source>
        <translation>Connecting...</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Target</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>赤道経度</source>
        <translation>Right ascension</translation>
    </message>
    <message>
        <source>接続状態</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>未接続状態</source>
        <translation>Not connected</translation>
    </message>
    <message>
        <source>接続開始中...</source>
        <translation>Starting the connection...</translation>
    </message>
    <message>
        <source>Connected</source>
        <translation>Connected</translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation>Can&apos;t connect</translation>
    </message>
    <message>
        <source>Please confirm your AutoStar showing &apos;alignment&apos;</source>
        <translation>Please check that your AutoStar shows &apos;alignment&apos;</translation>
    </message>
    <message>
        <source>Will send region and Date/Time to AutoStar.</source>
        <translation>The place and the date and time will be sent to the AutoStar.</translation>
    </message>
    <message>
        <source>設定しました</source>
        <translation>Set</translation>
    </message>
    <message>
        <source>Please do alignment, continue.</source>
        <translation>Please align the telescope, then continue.</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Failed</translation>
    </message>
    <message>
        <source>停止指示</source>
        <translation>Stop sent</translation>
    </message>
    <message>
        <source>移動指示失敗</source>
        <translation>Move failed</translation>
    </message>
    <message>
        <source>No target</source>
        <translation>No target</translation>
    </message>
    <message>
        <source>導入コマンドを送りました</source>
        <translation>Go-to command sent</translation>
    </message>
    <message>
        <source>connecting Telescope</source>
        <translation>Connecting the telescope</translation>
    </message>
    <message>
        <source>指定されていません(導入指示不可）</source>
        <translation>No target (cannot go to)</translation>
    </message>
    <message>
        <source>赤経 %1 赤緯 %2 </source>
        <translation>RA %1 Dec %2 </translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation>Set Now</translation>
    </message>
    <message>
        <source>Srew</source>
        <translation>Slew</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirm</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>高速コマンド送信した</source>
        <translation>High speed sent</translation>
    </message>
    <message>
        <source>高速コマンド失敗</source>
        <translation>High speed failed</translation>
    </message>
    <message>
        <source>Middle</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>中速コマンド送信した</source>
        <translation>Middle speed sent</translation>
    </message>
    <message>
        <source>中速コマンド失敗</source>
        <translation>Middle speed failed</translation>
    </message>
    <message>
        <source>Slow</source>
        <translation>Slow</translation>
    </message>
    <message>
        <source>低速コマンド送信した</source>
        <translation>Low speed sent</translation>
    </message>
    <message>
        <source>低速コマンド失敗</source>
        <translation>Low speed failed</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>上移動指示送信した</source>
        <translation>Up sent</translation>
    </message>
    <message>
        <source>left</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>左移動指示送信した</source>
        <translation>Left sent</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>right</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>右移動指示送信した</source>
        <translation>Right sent</translation>
    </message>
    <message>
        <source>down</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>下移動指示送信した</source>
        <translation>Down sent</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Sync</source>
        <translation>Sync</translation>
    </message>
    <message>
        <source>Coordinates matched</source>
        <translation>Coordinates matched</translation>
    </message>
    <message>
        <source>%1*%2*%3</source>
        <translation>%1°%2′%3″</translation>
    </message>
</context>
<context>
    <name>TelescopeDlg</name>
    <message>
        <source>Telescope</source>
        <translation>Telescope</translation>
    </message>
    <message>
        <source>LX200 on a serial port or the network</source>
        <translation>LX200 on a serial port or the network</translation>
    </message>
    <message>
        <source>INDI server</source>
        <translation>INDI server</translation>
    </message>
    <message>
        <source>Meade ETX70</source>
        <translation>Meade ETX70</translation>
    </message>
    <message>
        <source>Meade AutoStar</source>
        <translation>Meade AutoStar</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>The server offers no telescope</source>
        <translation>The server offers no telescope</translation>
    </message>
    <message>
        <source>Tracer</source>
        <translation>Tracer</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Equinox of date</source>
        <translation>Equinox of date</translation>
    </message>
    <message>
        <source>COM1</source>
        <translation>Port 1</translation>
    </message>
    <message>
        <source>COM２</source>
        <translation>Port 2</translation>
    </message>
    <message>
        <source>COM３</source>
        <translation>Port 3</translation>
    </message>
    <message>
        <source>COM４</source>
        <translation>Port 4</translation>
    </message>
    <message>
        <source>.5sec</source>
        <translation>0.5 s</translation>
    </message>
    <message>
        <source>1sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>３sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>Practice telescope</source>
        <translation>Practice telescope</translation>
    </message>
</context>
<context>
    <name>TelescopeLink</name>
    <message>
        <source>Not Opened</source>
        <translation>Not Opened</translation>
    </message>
    <message>
        <source>No resp. 4sec.</source>
        <translation>No response in 4 s</translation>
    </message>
    <message>
        <source>no resp. 5 sec.</source>
        <translation>No response in 5 s</translation>
    </message>
    <message>
        <source>受信なし </source>
        <translation>No reply </translation>
    </message>
    <message>
        <source>Latitude missing</source>
        <translation>Latitude missing</translation>
    </message>
    <message>
        <source>   GetRAを失敗した&#x3000;接続不良 </source>
        <translation>   Reading RA failed: bad connection </translation>
    </message>
    <message>
        <source>赤経：</source>
        <translation>RA: </translation>
    </message>
    <message>
        <source>conflict TSC mode. trying to fix.</source>
        <translation>The controller answered in its long format; setting it back.</translation>
    </message>
    <message>
        <source>   GetDEを失敗した  接続不良</source>
        <translation>   Reading Dec failed: bad connection</translation>
    </message>
    <message>
        <source>  赤緯：</source>
        <translation>  Dec: </translation>
    </message>
    <message>
        <source>bad reply to %1: &quot;%2&quot;</source>
        <translation>bad reply to %1: &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Sr Error</source>
        <translation>Sr Error</translation>
    </message>
    <message>
        <source>現在位置確認要 </source>
        <translation>Check the current position </translation>
    </message>
    <message>
        <source>MS Error</source>
        <translation>MS Error</translation>
    </message>
    <message>
        <source>受信なし MS:</source>
        <translation>No reply MS:</translation>
    </message>
    <message>
        <source>地平線下 MS:</source>
        <translation>Below the horizon MS:</translation>
    </message>
    <message>
        <source>高すぎる MS:</source>
        <translation>Too high MS:</translation>
    </message>
    <message>
        <source>異常応答 MS:</source>
        <translation>Wrong reply MS:</translation>
    </message>
    <message>
        <source>the controller closed the connection</source>
        <translation>the controller closed the connection</translation>
    </message>
    <message>
        <source>the port went away (hung up or unplugged)</source>
        <translation>the port went away (hung up or unplugged)</translation>
    </message>
    <message>
        <source>受信なし CM</source>
        <translation>No reply CM</translation>
    </message>
</context>
<context>
    <name>TodayDlg</name>
    <message>
        <source>Tommorow</source>
        <translation>Tomorrow</translation>
    </message>
    <message>
        <source>Today</source>
        <translation>Today</translation>
    </message>
    <message>
        <source>There is an error of about ten minutes. </source>
        <translation>Times may be off by about ten minutes.</translation>
    </message>
    <message>
        <source>Sun</source>
        <translation>Sun</translation>
    </message>
    <message>
        <source>Moon</source>
        <translation>Moon</translation>
    </message>
    <message>
        <source>Planet</source>
        <translation>Planet</translation>
    </message>
    <message>
        <source>rise</source>
        <translation>rise</translation>
    </message>
    <message>
        <source>top</source>
        <translation>transit</translation>
    </message>
    <message>
        <source>set</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>bottom</source>
        <translation>lowest</translation>
    </message>
    <message>
        <source>Jupitor</source>
        <translation>Jupiter</translation>
    </message>
    <message>
        <source>Sattern</source>
        <translation>Saturn</translation>
    </message>
    <message>
        <source>Mars</source>
        <translation>Mars</translation>
    </message>
    <message>
        <source>MoonPhase</source>
        <translation>Moon age </translation>
    </message>
</context>
<context>
    <name>UserTap</name>
    <message>
        <source>ShowJPEG</source>
        <translation>Show JPEG</translation>
    </message>
    <message>
        <source>Execute Prog.</source>
        <translation>Run program</translation>
    </message>
    <message>
        <source>Show Adin</source>
        <translation>Show add-in</translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation>Show Text</translation>
    </message>
    <message>
        <source>綺麗 とっても それなり ダメだ 望遠鏡が やっぱり それでも 最高 貧弱 暗い シーイングが 良い 悪い 正しい 青 赤 黄色 緑 写真 ﾃﾞｼﾞｶﾒ 倍率 高倍率 低倍率 視野 、 。 観望 月が 邪魔 精度 無い 有る 二重星 ！ ？ 次回 前回 F; X: 低い</source>
        <translation>beautiful very fair bad telescope after-all still best poor dark seeing good bad right blue red yellow green photo camera power high-power low-power field , . viewing Moon disturbs accuracy none some double-star ! ? next-time last-time F; X: low</translation>
    </message>
</context>
<context>
    <name>UserTapDlg</name>
    <message>
        <source>User&apos;s Tap </source>
        <translation>User&apos;s tap</translation>
    </message>
    <message>
        <source>up to 30 char.</source>
        <translation>up to 30 characters</translation>
    </message>
    <message>
        <source>文字の長さが30文字を超えました</source>
        <translation>The text is longer than 30 characters</translation>
    </message>
    <message>
        <source>Too long char. length.</source>
        <translation>Text too long.</translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation>Enter no more than %1 characters.</translation>
    </message>
    <message>
        <source>Do you take them from the tap information file for the exchange?</source>
        <translation>Do you take them from the tap information file for the exchange?</translation>
    </message>
    <message>
        <source>Do you write them to the tap information file for the exchange?</source>
        <translation>Do you write them to the tap information file for the exchange?</translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation>JPEG (*.jpg)</translation>
    </message>
    <message>
        <source>ターゲット (*)</source>
        <translation>Target (*)</translation>
    </message>
    <message>
        <source>アドイン(*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;アドイン(*.p9?)</source>
        <translation>Add-ins (*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;Add-ins (*.p9?)</translation>
    </message>
</context>
<context>
    <name>UserTapLauncher</name>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>Can&apos;t open %1</translation>
    </message>
    <message>
        <source>Can&apos;t find &quot;%1&quot;</source>
        <translation>Can&apos;t find &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Can&apos;t start %1</source>
        <translation>Can&apos;t start %1</translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Nokra</source>
        <translation>Nokra</translation>
    </message>
</context>
<context>
    <name>ZoomNavigatorDlg</name>
    <message>
        <source>Draw</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>In</source>
        <translation>In</translation>
    </message>
</context>
<context>
    <name>Orbits</name>
    <message>
        <source>軌道要素 (*.txt *.dat *.DAT);;すべてのファイル (*)</source>
        <translation>Orbital elements (*.txt *.dat *.DAT);;All files (*)</translation>
    </message>
    <message>
        <source>彗星 %1、小惑星 %2 の軌道要素を読み込みました (%3)。保存しているのは彗星 %4、小惑星 %5 です。</source>
        <translation>Imported the orbits of %1 comets and %2 asteroids (%3). Stored now: %4 comets, %5 asteroids.</translation>
    </message>
    <message>
        <source>軌道要素を読み込めませんでした: %1 (%2)。保存済みの軌道要素は変わりません。</source>
        <translation>No orbits were imported: %1 (%2). The stored orbits are unchanged.</translation>
    </message>
    <message>
        <source>読めなかった行: %1、暗すぎて描かれない天体: %2</source>
        <translation>lines skipped: %1, too faint to be drawn: %2</translation>
    </message>
    <message>
        <source>、明るい %1 天体までしか保存しないため外した天体: %2</source>
        <translation>, left out as only the %1 brightest are stored: %2</translation>
    </message>
    <message>
        <source>保存できません: %1</source>
        <translation>Cannot store them: %1</translation>
    </message>
    <message>
        <source>描ける彗星や小惑星の軌道要素がありません</source>
        <translation>The file holds no orbital elements of a comet or asteroid that can be drawn</translation>
    </message>
    <message>
        <source>ファイルを開けません: %1</source>
        <translation>Cannot open the file: %1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (%1 MB まで)</source>
        <translation>The file is too large (at most %1 MB)</translation>
    </message>
    <message>
        <source>軌道要素の読込</source>
        <translation>Import orbits</translation>
    </message>
</context>
<context>
    <name>ObservingListDlg</name>
    <message>
        <source>%1 に書き込めないので、このリストは %2 に作りました</source>
        <translation>%1 cannot be written to: this list was made in %2</translation>
    </message>
    <message>
        <source>%1
読み込んだ天体でこのリストを置き換えますか? (今のファイルは .unreadable を付けて残します)</source>
        <translation>%1
Replace this list with the imported objects? (The file now there is kept with .unreadable added.)</translation>
    </message>
    <message>
        <source>このリストは読めません: %1</source>
        <translation>This list cannot be read: %1</translation>
    </message>
    <message>
        <source>今夜の計画: %1</source>
        <translation>Tonight's plan: %1</translation>
    </message>
    <message>
        <source>保存できません: %1</source>
        <translation>Cannot save %1</translation>
    </message>
    <message>
        <source>CSV (*.csv);;SkySafari (*.skylist);;OAL 2.0 の観測記録 (*.xml)</source>
        <translation>CSV (*.csv);;SkySafari (*.skylist);;OAL 2.0 log (*.xml)</translation>
    </message>
    <message>
        <source>見つからなかった名前: %1</source>
        <translation>Names not found: %1</translation>
    </message>
    <message>
        <source>%1 個の天体を加えました。</source>
        <translation>Added %1 objects.</translation>
    </message>
    <message>
        <source>読み込めません: %1 (%2)。リストは変わりません。</source>
        <translation>Cannot read %1 (%2). The list is unchanged.</translation>
    </message>
    <message>
        <source>読み込めません: %1</source>
        <translation>Cannot read %1</translation>
    </message>
    <message>
        <source>観測リスト (*.csv *.skylist *.txt *.xml);;すべてのファイル (*)</source>
        <translation>Observing lists (*.csv *.skylist *.txt *.xml);;All files (*)</translation>
    </message>
    <message>
        <source>このリストの天体はみな見ました。</source>
        <translation>Every object of this list has been seen.</translation>
    </message>
    <message>
        <source>%1 のメモ:</source>
        <translation>Note on %1:</translation>
    </message>
    <message>
        <source>リストの名前は 1 字から %1 字までです</source>
        <translation>A list's name is 1 to %1 characters long</translation>
    </message>
    <message>
        <source>新しいリストの名前:</source>
        <translation>Name of the new list:</translation>
    </message>
    <message>
        <source>書出...</source>
        <translation>Export...</translation>
    </message>
    <message>
        <source>読込...</source>
        <translation>Import...</translation>
    </message>
    <message>
        <source>今夜の計画</source>
        <translation>Tonight's plan</translation>
    </message>
    <message>
        <source>次へ</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>見た</source>
        <translation>Seen</translation>
    </message>
    <message>
        <source>削除</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>下へ</source>
        <translation>Down</translation>
    </message>
    <message>
        <source>上へ</source>
        <translation>Up</translation>
    </message>
    <message>
        <source>新規</source>
        <translation>New</translation>
    </message>
    <message>
        <source>観測リスト</source>
        <translation>Observing lists</translation>
    </message>
</context>
<context>
    <name>ObservingList</name>
    <message>
        <source>%1 に書き込めないので、新しいリストは %2 に作ります</source>
        <translation>%1 cannot be written to: new lists are made in %2</translation>
    </message>
    <message>
        <source>%1 行目: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>観測地の経度 %1° は -180° から 360° の外です</source>
        <translation>The site&apos;s longitude %1° is outside -180° to 360°</translation>
    </message>
    <message>
        <source>観測地の緯度 %1° は -90° から 90° の外です</source>
        <translation>The site&apos;s latitude %1° is outside -90° to 90°</translation>
    </message>
    <message>
        <source>観測地の緯度・経度が有限の数ではありません</source>
        <translation>The site&apos;s latitude or longitude is not a finite number</translation>
    </message>
    <message>
        <source>観測地の緯度・経度が数ではありません</source>
        <translation>The site&apos;s latitude or longitude is not a number</translation>
    </message>
    <message>
        <source>メモは %1 字までです (%2 字あります)</source>
        <translation>A note is at most %1 characters (this one has %2)</translation>
    </message>
    <message>
        <source>読み戻せないので保存しません: %1</source>
        <translation>Not saved: the list could not be read back: %1</translation>
    </message>
    <message>
        <source>リストが大きくなりすぎるので保存しません (ファイルは %1 MB まで、これでは %2 バイト)</source>
        <translation>Not saved: the list would be too large (its file is at most %1 MB; this would be %2 bytes)</translation>
    </message>
    <message>
        <source>リストを使っているプログラムがほかにあります: %1</source>
        <translation>Another program holds the list: %1</translation>
    </message>
    <message>
        <source>フォルダに書き込めないので、リストは変えられません: %1</source>
        <translation>The list cannot be changed: its folder cannot be written to: %1</translation>
    </message>
    <message>
        <source>%1 はリスト「%2」のファイルです。別の名前にしてください</source>
        <translation>%1 is the file of the list &quot;%2&quot;. Choose another name</translation>
    </message>
    <message>
        <source>リストの名前が長すぎます: ファイル名 (記号を %XX にした名前と .json) は %1 バイトまでで、この名前では %2 バイトです</source>
        <translation>The list&apos;s name is too long: its file name (the name with its signs written as %XX, and .json) is at most %1 bytes, and this name&apos;s is %2 bytes</translation>
    </message>
    <message>
        <source>位置の分からない: %1</source>
        <translation>Without a place: %1</translation>
    </message>
    <message>
        <source>30°に届かない: %1</source>
        <translation>Never 30° high: %1</translation>
    </message>
    <message>
        <source>%1  %2  高度 %3°  30°以上 %4 分</source>
        <translation>%1  %2  altitude %3°  %4 min above 30°</translation>
    </message>
    <message>
        <source>天文薄明の終わらない夜です</source>
        <translation>Astronomical twilight does not end this night</translation>
    </message>
    <message>
        <source>暗い時間: %1 - %2</source>
        <translation>Dark hours: %1 - %2</translation>
    </message>
    <message>
        <source>望遠鏡を %1 に向けますか?</source>
        <translation>Slew the telescope to %1?</translation>
    </message>
    <message>
        <source>観測リスト</source>
        <translation>Observing list</translation>
    </message>
    <message>
        <source>加える天体をタップしてください</source>
        <translation>Tap the object to add first</translation>
    </message>
    <message>
        <source>観測記録に書く観測者の名前:</source>
        <translation>Your name, as the observer in the observing log:</translation>
    </message>
    <message>
        <source>%1 を %2 に加えました</source>
        <translation>Added %1 to %2</translation>
    </message>
    <message>
        <source>リスト %1 に %2 はありません</source>
        <translation>%2 is not in the list %1</translation>
    </message>
    <message>
        <source>その名前の天体はありません: %1</source>
        <translation>Nothing is named %1</translation>
    </message>
    <message>
        <source>XML として読めません: %1</source>
        <translation>This cannot be read as XML: %1</translation>
    </message>
    <message>
        <source>OAL の観測記録ではありません</source>
        <translation>This is not an OAL observation log</translation>
    </message>
    <message>
        <source>UTF-8 のテキストではありません</source>
        <translation>This is not UTF-8 text</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (%1 MB まで)</source>
        <translation>The file is too large (at most %1 MB)</translation>
    </message>
    <message>
        <source>SkySafari の観測リストではありません</source>
        <translation>This is not a SkySafari observing list</translation>
    </message>
    <message>
        <source>名前の列も RA と Dec の列もありません: %1</source>
        <translation>There is neither a name column nor RA and Dec columns: %1</translation>
    </message>
    <message>
        <source>空のファイルです</source>
        <translation>The file is empty</translation>
    </message>
    <message>
        <source>保存できません: %1</source>
        <translation>Cannot save %1</translation>
    </message>
    <message>
        <source>リストの名前は 1 字から %1 字までです</source>
        <translation>A list's name is 1 to %1 characters long</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます: %1</source>
        <translation>The file is too large: %1</translation>
    </message>
    <message>
        <source>そのリストはありません: %1</source>
        <translation>There is no such list: %1</translation>
    </message>
    <message>
        <source>読めない観測記録があります: %1</source>
        <translation>A log entry cannot be read: %1</translation>
    </message>
    <message>
        <source>読めない天体があります: %1</source>
        <translation>An object cannot be read: %1</translation>
    </message>
    <message>
        <source>リストの名前がありません</source>
        <translation>The list has no name</translation>
    </message>
    <message>
        <source>天体が多すぎます (%1 まで)</source>
        <translation>Too many objects (at most %1)</translation>
    </message>
    <message>
        <source>観測リストのファイルではありません</source>
        <translation>This is not an observing list file</translation>
    </message>
</context>
<context>
    <name>FileRead</name>
    <message>
        <source>読めません: %1 (%2)</source>
        <translation>Cannot read %1 (%2)</translation>
    </message>
    <message>
        <source>普通のファイルではありません: %1</source>
        <translation>Not a regular file: %1</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (%1 KB まで): %2</source>
        <translation>The file is too large (%1 KB at most): %2</translation>
    </message>
    <message>
        <source>ファイルが大きすぎます (%1 MB まで): %2</source>
        <translation>The file is too large (%1 MB at most): %2</translation>
    </message>
</context>
</TS>
