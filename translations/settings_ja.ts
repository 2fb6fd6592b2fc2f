<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
    <context>
        <name>HighlightMenus</name>
        <message>
            <location filename="../src/SetupCtrls/SetupCtrlsTypes.h" line="+58" />
            <source>&amp;Settings</source>
            <extracomment>Menu of the places where the user sets jumpers and switches (yellow circles).</extracomment>
            <translation>設定(&amp;S)</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Calibration</source>
            <extracomment>Menu of the places that need calibration (red circles).</extracomment>
            <translation>キャリブレーション(&amp;C)</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Options</source>
            <extracomment>Menu of the places that explain standard and optional features (blue circles).</extracomment>
            <translation>オプション(&amp;O)</translation>
        </message>
    </context>
    <context>
        <name>THelpForm</name>
        <message>
            <location filename="../src/SetupCtrls/THelpForm.cpp" line="+30" />
            <source>Instructions for Settings utility</source>
            <extracomment>Title of the help window.</extracomment>
            <translation>設定ユーティリティの使用方法</translation>
        </message>
        <message>
            <location line="+15" />
            <source>How to use this program</source>
            <extracomment>Heading of the help window; the same words as the Help menu's command.</extracomment>
            <translation>このプログラムの使い方</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Start</source>
            <extracomment>Button of the help window: closes it and opens the first place's popup on the board.</extracomment>
            <translation>開始</translation>
        </message>
    </context>
    <context>
        <name>TPCIForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPCIForm.cpp" line="+20" />
            <source>%1 Cards installed</source>
            <extracomment>Title of the card-list window; %1 is the card's model name, e.g. KP4-SS-30.</extracomment>
            <translation>インストール済みの %1 カード</translation>
        </message>
        <message>
            <location line="+27" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the card-list window.</extracomment>
            <translation>閉じる</translation>
        </message>
        <message>
            <location line="+16" />
            <source>The card maker's driver library could not be loaded, so the installed cards cannot be listed.</source>
            <extracomment>The card list when the maker's driver library is missing or incomplete.</extracomment>
            <translation>カード メーカーのドライバー ライブラリを読み込めなかったため、インストールされているカードを一覧表示できません。</translation>
        </message>
        <message>
            <location line="+23" />
            <source>No Card Found</source>
            <extracomment>The card list when the driver reports none of the maker's cards.</extracomment>
            <translation>カードが見つかりません</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The driver reports 1 more card, which is not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: one card more is not listed.</extracomment>
            <translation>ドライバーはさらに 1 枚のカードを報告していますが、一覧には表示されていません。</translation>
        </message>
        <message numerus="yes">
            <location line="+4" />
            <source>The driver reports %n more cards, which are not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: %n more cards (always 2 or more) are not listed.</extracomment>
            <translation>
                <numerusform>ドライバーはさらに %n 枚のカードを報告していますが、一覧には表示されていません。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TPopupForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPopupForm.cpp" line="+134" />
            <source>Previous</source>
            <extracomment>Button of a place's popup window: opens the previous place of the same kind.</extracomment>
            <translation>前へ</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Next</source>
            <extracomment>Button of a place's popup window: opens the next place of the same kind.</extracomment>
            <translation>次へ</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Done</source>
            <extracomment>Button of a place's popup window: closes the popup ("finished"), it sets nothing.</extracomment>
            <translation>完了</translation>
        </message>
    </context>
    <context>
        <name>TSetupSupporter</name>
        <message>
            <location filename="../src/SetupCtrls/TSetupSupporter.cpp" line="+90" />
            <source>%1 %2 Series Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>%1 %2 シリーズ設定プログラム</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 %2 Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>%1 %2 設定プログラム</translation>
        </message>
        <message>
            <location line="+3" />
            <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
            <translation>このプログラムは、本製品のオプション ジャンパーと設定の構成を支援します。このプログラムを初めて使用するときは、製品を手元に用意してください。</translation>
        </message>
        <message>
            <location line="+16" />
            <source>%1 provide information on configuring jumpers and switches.</source>
            <extracomment>%1 is "Yellow circles", in bold yellow.</extracomment>
            <translation>%1は、ジャンパーとスイッチの設定に関する情報を示します。</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Yellow circles</source>
            <extracomment>The circles on the board photograph that mark jumpers and switches.</extracomment>
            <translation>黄色の円</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
            <extracomment>%1 is "Blue circles", in bold blue.</extracomment>
            <translation>%1は情報提供のみを目的としています。製品ファミリの標準機能とオプション機能に関する情報を示します。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Blue circles</source>
            <extracomment>The circles on the board photograph that mark features.</extracomment>
            <translation>青色の円</translation>
        </message>
        <message>
            <location line="+4" />
            <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
            <extracomment>%1 is "Red circles" in bold red, %2 "setup circles" in yellow, %3 "calibration circles" in red.</extracomment>
            <translation>%1は、キャリブレーションと、ハードウェア デバイスを実際に制御する必要がある種類の構成を扱います。カードを取り付けたら、この設定プログラムをもう一度実行してください。%2の操作を (同じ設定で) もう一度行ってこのプログラムを構成し、その後で%3の操作を行ってください。</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Red circles</source>
            <extracomment>The circles on the board photograph that mark calibration.</extracomment>
            <translation>赤色の円</translation>
        </message>
        <message>
            <location line="+2" />
            <source>setup circles</source>
            <extracomment>The yellow circles, which mark the settings made on the board.</extracomment>
            <translation>設定の円</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration circles</source>
            <extracomment>The red circles, which mark calibration.</extracomment>
            <translation>キャリブレーションの円</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
            <extracomment>%1 is "setup" in yellow, %2 "features" in blue, %3 "calibration" in red: the three kinds of popup.</extracomment>
            <translation>%1、%2、%3の構成または情報のポップアップを表示するには、強調表示の円にマウス ポインターを合わせてください。強調表示の円をクリックすると、そのポップアップが画面に表示されたままになります。これらのポップアップは、必要なだけいくつでも (すべてでも) 同時に表示できます。</translation>
        </message>
        <message>
            <location line="+5" />
            <source>setup</source>
            <extracomment>The kind of popup that the yellow circles open.</extracomment>
            <translation>設定</translation>
        </message>
        <message>
            <location line="+2" />
            <source>features</source>
            <extracomment>The kind of popup that the blue circles open.</extracomment>
            <translation>機能</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration</source>
            <extracomment>The kind of popup that the red circles open.</extracomment>
            <translation>キャリブレーション</translation>
        </message>
        <message>
            <location line="+5" />
            <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
            <extracomment>%1 is "Note:" in large bold type, %2 an em dash. An option group is the set of jumpers of one port.</extracomment>
            <translation>%1 オプション グループごとに必ずジャンパーを設定してください %2 各ポートの構成オプションは同じように扱われます。このプログラムでは設定を 1 回だけ表示しますが、デバイスのオプション グループごとにこの設定を行う必要があります。</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Note:</source>
            <extracomment>Lead word of the note paragraph, in large bold type.</extracomment>
            <translation>注:</translation>
        </message>
        <message>
            <location line="+6" />
            <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
            <extracomment>%1 is the card's model name, %2 the card-list command of the File menu ("Display ... Cards Installed"). "File" is the menu captioned "&amp;File".</extracomment>
            <translation>インストールされている %1 カードの一覧を表示するには、[ファイル] メニューの [%2] をクリックしてください。</translation>
        </message>
        <message>
            <location line="+11" />
            <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
            <extracomment>%1 is the maker's name; %2 says when and at which number support can be called, e.g. "between 8 am and 5 pm Pacific Time at 1-800-555-0147".</extracomment>
            <translation>技術サポートを受けるには、いくつかの方法があります。最初に試す最も早い方法は、マニュアルの該当するセクションに目を通すことです。ただし、個別の対応が必要なご質問もあります。その場合は %1 がお手伝いいたします。製品に関するご質問は、%2お電話ください。</translation>
        </message>
        <message>
            <location line="+6" />
            <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
            <extracomment>%1 is the maker's name.</extracomment>
            <translation>できる限り的確かつ迅速なサポートを提供するため、お電話の際はコンピューターの前にいらっしゃるようお願いいたします。また、%1 の製品マニュアルと Software Master CD をお手元にご用意ください。</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Display %1 Cards Installed</source>
            <extracomment>Command of the File menu that shows the card-list window; %1 is the card's model name.</extracomment>
            <translation>インストール済みの %1 カードを表示</translation>
        </message>
        <message>
            <location line="+7" />
            <source>%1 Series Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>%1 シリーズ設定プログラム</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>%1 設定プログラム</translation>
        </message>
        <message>
            <location line="+4" />
            <source>No %1 Series Card Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>%1 シリーズのカードが見つかりません</translation>
        </message>
        <message>
            <location line="+2" />
            <source>No %1 Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>%1 が見つかりません</translation>
        </message>
    </context>
    <context>
        <name>TTechForm</name>
        <message>
            <location filename="../src/SetupCtrls/TTechForm.cpp" line="+17" />
            <source>Technical Support</source>
            <extracomment>Title of the window that tells how to reach the maker's support.</extracomment>
            <translation>技術サポート</translation>
        </message>
        <message>
            <location line="+23" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the support window.</extracomment>
            <translation>閉じる</translation>
        </message>
    </context>
    <context>
        <name>TThreeJumper</name>
        <message>
            <location filename="../src/SetupCtrls/TThreeJumper.cpp" line="+145" />
            <source>%1: %2</source>
            <extracomment>A jumper as a screen reader names it: %1 which jumper ("Jumper 2 of 3"), %2 where its shunt sits ("shunt on the middle and right pins").</extracomment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <location line="+19" />
            <source>Jumper</source>
            <extracomment>A three-pin jumper on the board, as a screen reader names it.</extracomment>
            <translation>ジャンパー</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Jumper %1 of %2</source>
            <extracomment>A three-pin jumper among several in one panel: %1 its place, %2 how many there are.</extracomment>
            <translation>ジャンパー %1 (全 %2 個)</translation>
        </message>
        <message>
            <location line="+8" />
            <source>no shunt</source>
            <extracomment>The jumper's cap (shunt) is off: no two pins are joined.</extracomment>
            <translation>ジャンパー キャップなし</translation>
        </message>
        <message>
            <location line="+6" />
            <source>shunt on the left and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the left pin and the middle pin, as seen on screen.</extracomment>
            <translation>ジャンパー キャップは左と中央のピンに装着</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the top and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the top pin and the middle pin, as seen on screen.</extracomment>
            <translation>ジャンパー キャップは上と中央のピンに装着</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the middle and right pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the right pin, as seen on screen.</extracomment>
            <translation>ジャンパー キャップは中央と右のピンに装着</translation>
        </message>
        <message>
            <location line="+5" />
            <source>shunt on the middle and bottom pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the bottom pin, as seen on screen.</extracomment>
            <translation>ジャンパー キャップは中央と下のピンに装着</translation>
        </message>
    </context>
    <context>
        <name>MainForm</name>
        <message>
            <location filename="../assets/template.lfm" line="7" />
            <source>Setup</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>セットアップ</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBUpstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="35" />
            <source>&amp;Upstream Connector</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>アップストリーム コネクター(&amp;U)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.DCInHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="43" />
            <source>DC &amp;Power</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>DC 電源(&amp;P)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDUpstreamHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="52" />
            <source>Power/Activity &amp;LEDs</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>電源/アクティビティ LED(&amp;L)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="61" />
            <source>&amp;Downstream Connectors</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.USBDownstreamHighlight1, MainForm.BoardImage1.USBDownstreamHighlight2, MainForm.BoardImage1.USBDownstreamHighlight3</extracomment>
            <translation>ダウンストリーム コネクター(&amp;D)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="97" />
            <source>Downstream LEDs</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.LEDDownstreamHighlight1, MainForm.BoardImage1.LEDDownstreamHighlight2, MainForm.BoardImage1.LEDDownstreamHighlight3</extracomment>
            <translation>ダウンストリーム LED</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="135" />
            <source>The "upstream" USB port has a USB 3.1 type B socket.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>「アップストリーム」USB ポートには USB 3.1 type B レセプタクルがあります。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="145" />
            <source>The large green LED indicates overall power. The small red LED indicates activity.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>大きい緑色の LED は、ボード全体の電源を示します。小さい赤色の LED は、アクティビティを示します。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="155" />
            <source>Power is brought in via either the power jack or the screw terminal. This is in turn provided to the "downstream" side.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>電源は、電源ジャックまたはねじ端子台のいずれかから供給されます。この電源は、さらに「ダウンストリーム」側に供給されます。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.JackImage</name>
        <message>
            <location filename="../assets/template.lfm" line="161" />
            <source>Power jack</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>電源ジャック</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.TerminalImage</name>
        <message>
            <location filename="../assets/template.lfm" line="214" />
            <source>Screw terminal</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>ねじ端子台</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.DCInCombo</name>
        <message>
            <location filename="../assets/template.lfm" line="229" />
            <source>Bus Powered</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>バスパワー</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="230" />
            <source>Power Screw Terminal</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>ねじ端子台から給電</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="231" />
            <source>Power Jack</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>電源ジャックから給電</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="242" />
            <source>Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>各「ダウンストリーム」ポートには USB 3.1 type A レセプタクルがあります。標準版にはロック付きコネクター、エコノミー版にはロックなしコネクターが付いています。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="252" />
            <source>These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 High-Speed, or red for fault.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>これらはポートごとの RGB LED です。USB 3 SuperSpeed では青、USB 2 High-Speed では緑、障害時には赤に点灯します。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1</name>
        <message>
            <location filename="../assets/template.lfm" line="258" />
            <source>&amp;File</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>ファイル(&amp;F)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1.Exit2</name>
        <message>
            <location filename="../assets/template.lfm" line="260" />
            <source>&amp;Exit</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>終了(&amp;E)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1</name>
        <message>
            <location filename="../assets/template.lfm" line="265" />
            <source>&amp;Help</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>ヘルプ(&amp;H)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.Howtousethisprogram1</name>
        <message>
            <location filename="../assets/template.lfm" line="267" />
            <source>H&amp;ow to use this program</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>このプログラムの使い方(&amp;O)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.TechnicalSupport1</name>
        <message>
            <location filename="../assets/template.lfm" line="271" />
            <source>&amp;Technical Support</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>技術サポート(&amp;T)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.SetSup</name>
        <message>
            <location filename="../assets/template.lfm" line="280" />
            <source>between 8 am and 5 pm Pacific Time at 1-800-555-0147</source>
            <extracomment>CallHow in the stored layout</extracomment>
            <translation>太平洋時間の午前 8 時から午後 5 時までの間に 1-800-555-0147 まで</translation>
        </message>
    </context>
</TS>
