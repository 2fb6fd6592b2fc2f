<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>HighlightMenus</name>
        <message>
            <location filename="../src/SetupCtrls/SetupCtrlsTypes.h" line="+58" />
            <source>&amp;Settings</source>
            <extracomment>Menu of the places where the user sets jumpers and switches (yellow circles).</extracomment>
            <translation>设置(&amp;S)</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Calibration</source>
            <extracomment>Menu of the places that need calibration (red circles).</extracomment>
            <translation>校准(&amp;C)</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Options</source>
            <extracomment>Menu of the places that explain standard and optional features (blue circles).</extracomment>
            <translation>选项(&amp;O)</translation>
        </message>
    </context>
    <context>
        <name>THelpForm</name>
        <message>
            <location filename="../src/SetupCtrls/THelpForm.cpp" line="+30" />
            <source>Instructions for Settings utility</source>
            <extracomment>Title of the help window.</extracomment>
            <translation>设置实用程序使用说明</translation>
        </message>
        <message>
            <location line="+15" />
            <source>How to use this program</source>
            <extracomment>Heading of the help window; the same words as the Help menu's command.</extracomment>
            <translation>如何使用本程序</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Start</source>
            <extracomment>Button of the help window: closes it and opens the first place's popup on the board.</extracomment>
            <translation>开始</translation>
        </message>
    </context>
    <context>
        <name>TPCIForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPCIForm.cpp" line="+20" />
            <source>%1 Cards installed</source>
            <extracomment>Title of the card-list window; %1 is the card's model name, e.g. KP4-SS-30.</extracomment>
            <translation>已安装的 %1 板卡</translation>
        </message>
        <message>
            <location line="+27" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the card-list window.</extracomment>
            <translation>关闭</translation>
        </message>
        <message>
            <location line="+16" />
            <source>The card maker's driver library could not be loaded, so the installed cards cannot be listed.</source>
            <extracomment>The card list when the maker's driver library is missing or incomplete.</extracomment>
            <translation>无法加载板卡制造商的驱动程序库，因此无法列出已安装的板卡。</translation>
        </message>
        <message>
            <location line="+23" />
            <source>No Card Found</source>
            <extracomment>The card list when the driver reports none of the maker's cards.</extracomment>
            <translation>未找到板卡</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The driver reports 1 more card, which is not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: one card more is not listed.</extracomment>
            <translation>驱动程序报告还有 1 块板卡，未在列表中列出。</translation>
        </message>
        <message numerus="yes">
            <location line="+4" />
            <source>The driver reports %n more cards, which are not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: %n more cards (always 2 or more) are not listed.</extracomment>
            <translation>
                <numerusform>驱动程序报告还有 %n 块板卡，未在列表中列出。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TPopupForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPopupForm.cpp" line="+134" />
            <source>Previous</source>
            <extracomment>Button of a place's popup window: opens the previous place of the same kind.</extracomment>
            <translation>上一个</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Next</source>
            <extracomment>Button of a place's popup window: opens the next place of the same kind.</extracomment>
            <translation>下一个</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Done</source>
            <extracomment>Button of a place's popup window: closes the popup ("finished"), it sets nothing.</extracomment>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>TSetupSupporter</name>
        <message>
            <location filename="../src/SetupCtrls/TSetupSupporter.cpp" line="+90" />
            <source>%1 %2 Series Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>%1 %2 系列设置程序</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 %2 Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>%1 %2 设置程序</translation>
        </message>
        <message>
            <location line="+3" />
            <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
            <translation>本程序将帮助您配置本产品的选项跳线及相关设置。首次使用本程序时，请将产品放在手边。</translation>
        </message>
        <message>
            <location line="+16" />
            <source>%1 provide information on configuring jumpers and switches.</source>
            <extracomment>%1 is "Yellow circles", in bold yellow.</extracomment>
            <translation>%1提供有关配置跳线和开关的信息。</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Yellow circles</source>
            <extracomment>The circles on the board photograph that mark jumpers and switches.</extracomment>
            <translation>黄色圆圈</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
            <extracomment>%1 is "Blue circles", in bold blue.</extracomment>
            <translation>%1仅用于提供信息，介绍本产品系列的标准功能和可选功能。</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Blue circles</source>
            <extracomment>The circles on the board photograph that mark features.</extracomment>
            <translation>蓝色圆圈</translation>
        </message>
        <message>
            <location line="+4" />
            <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
            <extracomment>%1 is "Red circles" in bold red, %2 "setup circles" in yellow, %3 "calibration circles" in red.</extracomment>
            <translation>%1用于校准以及需要实际控制硬件设备的各类配置。安装好板卡后，请再次运行本设置程序。重复%2（使用相同的设置）以配置本程序，然后执行%3。</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Red circles</source>
            <extracomment>The circles on the board photograph that mark calibration.</extracomment>
            <translation>红色圆圈</translation>
        </message>
        <message>
            <location line="+2" />
            <source>setup circles</source>
            <extracomment>The yellow circles, which mark the settings made on the board.</extracomment>
            <translation>设置圆圈</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration circles</source>
            <extracomment>The red circles, which mark calibration.</extracomment>
            <translation>校准圆圈</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
            <extracomment>%1 is "setup" in yellow, %2 "features" in blue, %3 "calibration" in red: the three kinds of popup.</extracomment>
            <translation>将鼠标指针移到高亮圆圈上，即可查看%1、%2和%3的配置或信息弹出窗口。单击高亮圆圈可使其弹出窗口保留在屏幕上。您可以根据需要同时打开任意数量乃至全部弹出窗口。</translation>
        </message>
        <message>
            <location line="+5" />
            <source>setup</source>
            <extracomment>The kind of popup that the yellow circles open.</extracomment>
            <translation>设置</translation>
        </message>
        <message>
            <location line="+2" />
            <source>features</source>
            <extracomment>The kind of popup that the blue circles open.</extracomment>
            <translation>功能</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration</source>
            <extracomment>The kind of popup that the red circles open.</extracomment>
            <translation>校准</translation>
        </message>
        <message>
            <location line="+5" />
            <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
            <extracomment>%1 is "Note:" in large bold type, %2 an em dash. An option group is the set of jumpers of one port.</extracomment>
            <translation>%1 请务必为每个选项组设置跳线 %2 每个端口的配置选项处理方式相同；本程序只显示一次设置，但您需要为设备上的每组选项分别执行此设置。</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Note:</source>
            <extracomment>Lead word of the note paragraph, in large bold type.</extracomment>
            <translation>注意：</translation>
        </message>
        <message>
            <location line="+6" />
            <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
            <extracomment>%1 is the card's model name, %2 the card-list command of the File menu ("Display ... Cards Installed"). "File" is the menu captioned "&amp;File".</extracomment>
            <translation>要查看已安装的 %1 板卡列表，请单击“文件”菜单下的“%2”。</translation>
        </message>
        <message>
            <location line="+11" />
            <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
            <extracomment>%1 is the maker's name; %2 says when and at which number support can be called, e.g. "between 8 am and 5 pm Pacific Time at 1-800-555-0147".</extracomment>
            <translation>获取技术支持的方式有多种。首先，也是最快的方式，是浏览手册的相关章节。不过，有些问题需要专人协助，%1 随时准备为您提供帮助。如有任何产品问题，欢迎致电我们：%2。</translation>
        </message>
        <message>
            <location line="+6" />
            <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
            <extracomment>%1 is the maker's name.</extracomment>
            <translation>为了尽可能提供优质、快速的支持，请您在致电时坐在计算机前，并准备好 %1 产品手册和 Software Master CD。</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Display %1 Cards Installed</source>
            <extracomment>Command of the File menu that shows the card-list window; %1 is the card's model name.</extracomment>
            <translation>显示已安装的 %1 板卡</translation>
        </message>
        <message>
            <location line="+7" />
            <source>%1 Series Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>%1 系列设置程序</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>%1 设置程序</translation>
        </message>
        <message>
            <location line="+4" />
            <source>No %1 Series Card Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>未找到 %1 系列板卡</translation>
        </message>
        <message>
            <location line="+2" />
            <source>No %1 Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>未找到 %1</translation>
        </message>
    </context>
    <context>
        <name>TTechForm</name>
        <message>
            <location filename="../src/SetupCtrls/TTechForm.cpp" line="+17" />
            <source>Technical Support</source>
            <extracomment>Title of the window that tells how to reach the maker's support.</extracomment>
            <translation>技术支持</translation>
        </message>
        <message>
            <location line="+23" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the support window.</extracomment>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>TThreeJumper</name>
        <message>
            <location filename="../src/SetupCtrls/TThreeJumper.cpp" line="+145" />
            <source>%1: %2</source>
            <extracomment>A jumper as a screen reader names it: %1 which jumper ("Jumper 2 of 3"), %2 where its shunt sits ("shunt on the middle and right pins").</extracomment>
            <translation>%1：%2</translation>
        </message>
        <message>
            <location line="+19" />
            <source>Jumper</source>
            <extracomment>A three-pin jumper on the board, as a screen reader names it.</extracomment>
            <translation>跳线</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Jumper %1 of %2</source>
            <extracomment>A three-pin jumper among several in one panel: %1 its place, %2 how many there are.</extracomment>
            <translation>跳线 %1（共 %2 个）</translation>
        </message>
        <message>
            <location line="+8" />
            <source>no shunt</source>
            <extracomment>The jumper's cap (shunt) is off: no two pins are joined.</extracomment>
            <translation>未插跳线帽</translation>
        </message>
        <message>
            <location line="+6" />
            <source>shunt on the left and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the left pin and the middle pin, as seen on screen.</extracomment>
            <translation>跳线帽位于左侧和中间引脚</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the top and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the top pin and the middle pin, as seen on screen.</extracomment>
            <translation>跳线帽位于上方和中间引脚</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the middle and right pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the right pin, as seen on screen.</extracomment>
            <translation>跳线帽位于中间和右侧引脚</translation>
        </message>
        <message>
            <location line="+5" />
            <source>shunt on the middle and bottom pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the bottom pin, as seen on screen.</extracomment>
            <translation>跳线帽位于中间和下方引脚</translation>
        </message>
    </context>
    <context>
        <name>MainForm</name>
        <message>
            <location filename="../assets/template.lfm" line="7" />
            <source>Setup</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>设置</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBUpstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="35" />
            <source>&amp;Upstream Connector</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>上行连接器(&amp;U)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.DCInHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="43" />
            <source>DC &amp;Power</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>直流电源(&amp;P)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDUpstreamHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="52" />
            <source>Power/Activity &amp;LEDs</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>电源/活动 LED(&amp;L)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="61" />
            <source>&amp;Downstream Connectors</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.USBDownstreamHighlight1, MainForm.BoardImage1.USBDownstreamHighlight2, MainForm.BoardImage1.USBDownstreamHighlight3</extracomment>
            <translation>下行连接器(&amp;D)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="97" />
            <source>Downstream LEDs</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.LEDDownstreamHighlight1, MainForm.BoardImage1.LEDDownstreamHighlight2, MainForm.BoardImage1.LEDDownstreamHighlight3</extracomment>
            <translation>下行端口 LED</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="135" />
            <source>The "upstream" USB port has a USB 3.1 type B socket.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>“上行”USB 端口采用 USB 3.1 type B 插座。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="145" />
            <source>The large green LED indicates overall power. The small red LED indicates activity.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>大的绿色 LED 指示整板电源。小的红色 LED 指示活动状态。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="155" />
            <source>Power is brought in via either the power jack or the screw terminal. This is in turn provided to the "downstream" side.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>电源通过电源插孔或螺钉接线端子接入，再由此提供给“下行”端。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.JackImage</name>
        <message>
            <location filename="../assets/template.lfm" line="161" />
            <source>Power jack</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>电源插孔</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.TerminalImage</name>
        <message>
            <location filename="../assets/template.lfm" line="214" />
            <source>Screw terminal</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>螺钉接线端子</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.DCInCombo</name>
        <message>
            <location filename="../assets/template.lfm" line="229" />
            <source>Bus Powered</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>总线供电</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="230" />
            <source>Power Screw Terminal</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>螺钉接线端子供电</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="231" />
            <source>Power Jack</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>电源插孔供电</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="242" />
            <source>Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>每个“下行”端口均采用 USB 3.1 type A 插座。标准版配备带锁扣的连接器，经济版配备无锁扣的连接器。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="252" />
            <source>These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 High-Speed, or red for fault.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>这些是每个端口各自的 RGB LED。USB 3 SuperSpeed 时亮蓝灯，USB 2 High-Speed 时亮绿灯，出现故障时亮红灯。</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1</name>
        <message>
            <location filename="../assets/template.lfm" line="258" />
            <source>&amp;File</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>文件(&amp;F)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1.Exit2</name>
        <message>
            <location filename="../assets/template.lfm" line="260" />
            <source>&amp;Exit</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>退出(&amp;E)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1</name>
        <message>
            <location filename="../assets/template.lfm" line="265" />
            <source>&amp;Help</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>帮助(&amp;H)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.Howtousethisprogram1</name>
        <message>
            <location filename="../assets/template.lfm" line="267" />
            <source>H&amp;ow to use this program</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>如何使用本程序(&amp;O)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.TechnicalSupport1</name>
        <message>
            <location filename="../assets/template.lfm" line="271" />
            <source>&amp;Technical Support</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>技术支持(&amp;T)</translation>
        </message>
    </context>
    <context>
        <name>MainForm.SetSup</name>
        <message>
            <location filename="../assets/template.lfm" line="280" />
            <source>between 8 am and 5 pm Pacific Time at 1-800-555-0147</source>
            <extracomment>CallHow in the stored layout</extracomment>
            <translation>太平洋时间上午 8 点至下午 5 点，电话 1-800-555-0147</translation>
        </message>
    </context>
</TS>
