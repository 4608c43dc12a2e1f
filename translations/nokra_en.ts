<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AboutDlg</name>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stars: The Bright Star Catalogue, 5th Revised Edition (Hoffleit &amp; Warren, Yale University Observatory), as Debian&apos;s xplanet package ships it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Star names, constellations, Messier, NGC and IC objects, Milky Way: d3-celestial, Copyright (c) 2015, Olaf Frohn. All rights reserved. BSD-3-Clause licence: redistribution and use in source and binary forms, with or without modification, are permitted provided that the copyright notice, the conditions and the disclaimer are retained; provided &quot;AS IS&quot; without any warranty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG pictures: libjpeg-turbo, based on the work of the Independent JPEG Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accuracy checks: Astronomy Engine by Don Cross (MIT licence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Japanese text: IPA fonts (IPA Font License)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Window system: the Qt toolkit (LGPL v3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>References</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jean Meeus, Astronomical Algorithms, Willmann-Bell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear
Path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Nokra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nokra %1 (%2)
A pocket planetarium</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AddInDlg</name>
    <message>
        <source>f%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アドイン(*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;アドイン(*.p9?)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ColourSelectDlg</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Initialize</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Command</name>
    <message>
        <source>メニュー切替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>切替</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable this menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>next tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>previous tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Auto update mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>検索</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前で探す</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom navigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ナビ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t calculation in this screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check &apos;Use TCS&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set AutoUpdate mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>望遠鏡設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop TSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use TSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open TSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>望遠鏡制御</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Srew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check &apos;Use TSC&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left---&gt;    &#x3000;&#x3000;&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope high speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HighSpeed&#x3000;&#x3000;&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope low speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LowSpeed    &#x3000;&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right       &#x3000;&#x3000;&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High        &#x3000;&#x3000;&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low        &#x3000;&#x3000;&#x3000;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Release screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-----</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> + </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在時刻</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Ticking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>自動更新</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date,Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日時を設定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>今日のデータ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Nokra...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change,delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save screen as JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>画面COPY</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明を編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conste.line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Conste. pict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find nokraline.dat (constellation line data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find NokraConste.dat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all sky mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>早見</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>日芯座標</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poler screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>極軸調整</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top of the sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top of the sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大表示画面</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOOM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東の空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>南の空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>西の空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北の空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高い空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中段の空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低い空</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>縮小</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Up/Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Poler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable day light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>昼光</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conste. name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show conste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increse size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイズ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Increse size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decrese size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gorund scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地平</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地上スケール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤道座標表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤道座標</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤道座標線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メシエ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メシエ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increase brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>明るく</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>validate blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄道座標表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon lane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messier numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bright star names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BrStar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show messier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messier pict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom mark</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZOOM X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>real Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun and Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon/Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>planets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>planet names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ground projection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ground</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-conste.pict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択-星座絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-const.name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択-星座名</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-conste.line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択-星座線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tap direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タップで方向無し</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択-表示メニュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:User&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択-登録メニュー</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>選択-望遠鏡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conste. pict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座絵</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conste. line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座線</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milkey way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天の川</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WB view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WB viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW viewing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shift -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>shift +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnitude -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>magnitude +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font +5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font -5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light pollution +1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>light pollution -1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>flash ground scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-1 hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>+10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>-10 minutes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all conste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show all star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｘｘｘ座のみ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4等星まで表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>観測場所を選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloer selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色指定</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conte. selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座選択</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sel. Conste.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ConstSelectDlg</name>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ecliptic 12 constellations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>select constellations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DateTimeDlg</name>
    <message>
        <source>Date,Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditDlg</name>
    <message>
        <source>Unicode</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FindDlg</name>
    <message>
        <source>恒星</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星雲・星団</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>惑星</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>太陽</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>月</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録タップ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>名前で探す</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameLayers</name>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area：%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Grids</name>
    <message>
        <source>%1h %2ﾟ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1ﾟ %2ﾟ</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndiMount</name>
    <message>
        <source>No INDI telescope is chosen in the telescope settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No INDI server answers at %1:%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI server at %1:%2 has no device &quot;%3&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI telescope &quot;%1&quot; does not connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; of the INDI server is not a telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI server went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI telescope &quot;%1&quot; is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No answer from the INDI telescope (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI telescope refused %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI telescope has no place or time to set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   GetRAを失敗した&#x3000;接続不良 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤経：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  赤緯：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI telescope has no %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The INDI telescope refused the go-to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the INDI server went away</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the INDI telescope &quot;%1&quot; is no longer connected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IntervalDlg</name>
    <message>
        <source>Set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interval timer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LocationDlg</name>
    <message>
        <source>観測場所</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>0hour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You live in ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Time deffernce</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between 0 and %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新しい観測地を登録しました(%1/%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t registered region more. Please delete another region.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Nokra...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-IN</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>use telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>open TSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tick Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>exit program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>scr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save screen as JPG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poler screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all sky mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>direction mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top of the sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>dir</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>North</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>West</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>South</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>East</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>90</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>60</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>45</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>30</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date,Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conte. selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>option...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>add tool bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable day light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no tap direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-conste.pict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-conste.line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-const.name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:User&apos;s</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User&apos;s tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messier</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conste. name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conste. pict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conste. line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>poler</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>zoom navigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gorund scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤道座標表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黄道座標表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>milkey way</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>clr</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>red view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>BW view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WB view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increse size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>increase brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>validate blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>coloer selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope(see)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>telescope(ope)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>enable this menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Up/Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom navigator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add-in ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open TSC...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continues...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Interval</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over write</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>??? Poler Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>north</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>west</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>south</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>east</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>high</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Setting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>where live in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>date, time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sel conste...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Day light</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no direction by tapping</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-conste. pict.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-conste.name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ﾒﾆｭｰを閉じる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>登録タップ位置</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>メシエカタログを表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座名表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座絵を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星座線を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>天の北極を表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大ナビゲータを表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地上スケール表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤色表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>黒白表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>白黒表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カラー表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイズを上げる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>輝度を上げる</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青を有効にする</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>色指定を変更する</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show all star</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4等星まで表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all conste.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>拡大表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｘｘｘ座の説明を編集</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ｘｘｘ座のみ表示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>pict</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タップで方向を変えない</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>full screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>register </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>change,delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>tap-menu:TCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open TCS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1,2,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete 123</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Srew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomIn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open TSC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap-menu:view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>delete 1,2,3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show messier</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NokraDoc</name>
    <message>
        <source>%1 を最後まで読めませんでした（壊れているか、データファイルではありません）。
%2 件のうち、読めた %3 件で表示します。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will exit the program, you will re-invoke this program.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 を最後まで読めませんでした。%2 件のうち %3 件を読みました。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
次に保存する前に元のファイルを %1 として残します。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NokraView</name>
    <message>
        <source>Select the Data file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>f%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>＊</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NokraViewFind</name>
    <message>
        <source>%1 はここでは昇りません。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は地平線の下です。次に昇るのは %2/%3 %4:%5 です。</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NokraViewTap</name>
    <message>
        <source>Is the program executed ?
</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Is the program executed ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Library Error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NokraViewTelescope</name>
    <message>
        <source>Telescope controlling is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Telescope is ON, Set Auto-update ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off the telescope ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM port error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open the COMM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Res.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No response</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Condition error, retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calc. error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stat tracing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish Srew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open COMM port</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Srew not finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The telescope did not reach the target within a minute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>trace end</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NokraViewUserData</name>
    <message>
        <source>JPEG Library Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wrote.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not &apos;User tap&apos; information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t save the user taps to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the current data ?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 は大きすぎて編集できません（%2 バイト、編集できるのは %3 バイトまで）。</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 には編集すると元のとおりに保存できない部分があります（ゼロのバイト、変換できない文字、混在した改行）。
編集しますか？</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>座の説明（編集）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>タップ情報交換ファイル(*.ptx)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ObjectInformation</name>
    <message>
        <source>:月齢%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OptionPages</name>
    <message>
        <source>Option 1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Option 4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom parameters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter an integer between %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>constellation name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>wide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not show sand clock</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>remember last screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use action key menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>square </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not show observation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not use 90 direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use stretch for JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable cursor key</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right arrow is make to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not show const. in ??? </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mag.2 in ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only color moon in ???</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Waning of the moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Sun and Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Planet JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>show Planet name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show bright star name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show messier num.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Messier JPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full Screen (Pocket PC)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap User&apos;s Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tap Execute User&apos;s pos.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No confirm after searching.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: AutoEnterkey</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: Tap is navigation bar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom: Use X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Telescope controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Allocate memory for line buff.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>large font size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not red wall</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minuteness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>over </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>And Shift</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>grade</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom-in </source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Place</name>
    <message>
        <source>北海道札幌市中央区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道赤平市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道旭川市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道芦別市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道網走市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道石狩市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道小樽市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道千歳市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道函館市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道富良野市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道稚内市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>北海道積丹町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青森県青森市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>青森県むつ市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岩手県盛岡市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宮城県仙台市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>秋田県秋田市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山形県山形市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>福島県いわき市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>茨城県水戸市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>栃木県宇都宮市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>群馬県前橋市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>埼玉県浦和市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>埼玉県所沢市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>千葉県千葉市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>千葉県成田市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>千葉県館山市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都江東区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都八王子市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都府中市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都大島町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都新島町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都神津島町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都八丈町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>東京都小笠原村</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神奈川県鶴見区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神奈川県川崎区</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神奈川県相模原市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神奈川県鎌倉市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>神奈川県小田原市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>新潟県新潟市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>富山県富山市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>石川県小松市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>福井県福井市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長野県松本市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山梨県甲府市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静岡県熱海市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静岡県下田市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静岡県御殿場市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>静岡県浜松市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>愛知県名古屋市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岐阜県岐阜市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>三重県松坂市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>滋賀県彦根市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>京都府京都市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>奈良県奈良市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大阪府大阪市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵庫県神戸市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>兵庫県赤穂市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>岡山県岡山市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>広島県広島市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>広島県尾道市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鳥取県鳥取市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>島根県松江市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>山口県下関市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>徳島県阿南市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>香川県高松市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>愛媛県宇和島市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高知県土佐市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>福岡県福岡市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>福岡県久留米市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>佐賀県伊万里市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>長崎県福江市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>熊本県八代市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>大分県別府市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>宮崎県日南市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鹿児島県指宿市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>鹿児島県徳之島町</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沖縄県名護市</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沖縄県宮古郡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>沖縄県八重山郡</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>富士山</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ソウル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>台北</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上海</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>香港</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>マニラ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>シンガポール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>クアラルンプール</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>バンコク</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>イスラエル</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>カイロ（エジプト）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>グアム島</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>サイパン島</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Planet</name>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vinus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marqury</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlanetScreen</name>
    <message>
        <source>日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>土</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>木</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>火</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>金</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>水</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1年%2月%3日</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1時%2分</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchDlg</name>
    <message>
        <source>You can see ...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SearchList</name>
    <message>
        <source>  Jupitor  %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Mars  %1deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Sattern  %1deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Vinus  %1deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Macury  %1deg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  Moon  %1deg</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SkyObject</name>
    <message>
        <source>球状星団 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>散開星団 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>惑星状星雲 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>散光星雲 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>超新星残骸 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>星雲＋球状星団 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>銀河 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DE error2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapMenu</name>
    <message>
        <source>Only %1 cnst.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1 text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit %1 text</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TapPicture</name>
    <message>
        <source>The picture file is too large</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelescopeCtrlDlg</name>
    <message>
        <source>Telescope Controller</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接続中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤道経度</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接続状態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>未接続状態</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>接続開始中...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please confirm your AutoStar showing &apos;alignment&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Will send region and Date/Time to AutoStar.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>設定しました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please do alignment, continue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停止指示</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>移動指示失敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No target</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>導入コマンドを送りました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slew %1/%2/%3 %4:%5 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>connecting Telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>指定されていません(導入指示不可）</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤経 %1 赤緯 %2 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Srew</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速コマンド送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高速コマンド失敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Middle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中速コマンド送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>中速コマンド失敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低速コマンド送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>低速コマンド失敗</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>上移動指示送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>左移動指示送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>右移動指示送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>下移動指示送信した</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelescopeDlg</name>
    <message>
        <source>Telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>LX200 on a serial port or the network</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>INDI server</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meade ETX70</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Meade AutoStar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Host</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The server offers no telescope</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tracer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equinox of date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM２</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM３</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>COM４</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>.5sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>３sec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TelescopeLink</name>
    <message>
        <source>Not Opened</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No resp. 4sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no resp. 5 sec.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信なし </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Latitude missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   GetRAを失敗した&#x3000;接続不良 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>赤経：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>conflict TSC mode. trying to fix.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>   GetDEを失敗した  接続不良</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>  赤緯：</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bad reply to %1: &quot;%2&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sr Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>現在位置確認要 </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MS Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>受信なし MS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地平線下 MS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>高すぎる MS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>異常応答 MS:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the controller closed the connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the port went away (hung up or unplugged)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TodayDlg</name>
    <message>
        <source>Tommorow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Today</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is an error of about ten minutes. </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>rise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Jupitor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sattern</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MoonPhase</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTap</name>
    <message>
        <source>ShowJPEG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Execute Prog.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Adin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>綺麗 とっても それなり ダメだ 望遠鏡が やっぱり それでも 最高 貧弱 暗い シーイングが 良い 悪い 正しい 青 赤 黄色 緑 写真 ﾃﾞｼﾞｶﾒ 倍率 高倍率 低倍率 視野 、 。 観望 月が 邪魔 精度 無い 有る 二重星 ！ ？ 次回 前回 F; X: 低い</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTapDlg</name>
    <message>
        <source>User&apos;s Tap </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>up to 30 char.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文字の長さが30文字を超えました</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too long char. length.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter no more than %1 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you take them from the tap information file for the exchange?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you write them to the tap information file for the exchange?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG (*.jpg)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ターゲット (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>アドイン(*.p99 *.p98 *.p97 *.p96 *.p95 *.p94 *.p93 *.p92 *.p91 *.p90);;アドイン(*.p9?)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserTapLauncher</name>
    <message>
        <source>Can&apos;t open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t find &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t start %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WidgetPrompts</name>
    <message>
        <source>Nokra</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZoomNavigatorDlg</name>
    <message>
        <source>Draw</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ZoomNavigator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
