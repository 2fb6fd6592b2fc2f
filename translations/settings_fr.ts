<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>MainForm</name>
        <message>
            <location filename="../assets/template.lfm" line="7" />
            <source>Setup</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBUpstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="35" />
            <source>&amp;Upstream Connector</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.DCInHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="43" />
            <source>DC &amp;Power</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDUpstreamHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="52" />
            <source>Power/Activity &amp;LEDs</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="61" />
            <source>&amp;Downstream Connectors</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.USBDownstreamHighlight1, MainForm.BoardImage1.USBDownstreamHighlight2, MainForm.BoardImage1.USBDownstreamHighlight3</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="97" />
            <source>Downstream LEDs</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.LEDDownstreamHighlight1, MainForm.BoardImage1.LEDDownstreamHighlight2, MainForm.BoardImage1.LEDDownstreamHighlight3</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.USBUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="135" />
            <source>The "upstream" USB port has a USB 3.1 type B socket.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.LEDUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="145" />
            <source>The large green LED indicates overall power. The small red LED indicates activity.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="155" />
            <source>Power is brought in via either the power jack or the screw terminal. This is in turn provided to the "downstream" side.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.JackImage</name>
        <message>
            <location filename="../assets/template.lfm" line="161" />
            <source>Power jack</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.TerminalImage</name>
        <message>
            <location filename="../assets/template.lfm" line="214" />
            <source>Screw terminal</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.DCInCombo</name>
        <message>
            <location filename="../assets/template.lfm" line="229" />
            <source>Bus Powered</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../assets/template.lfm" line="230" />
            <source>Power Screw Terminal</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
        <message>
            <location filename="../assets/template.lfm" line="231" />
            <source>Power Jack</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.USBDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="242" />
            <source>Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.LEDDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="252" />
            <source>These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 High-Speed, or red for fault.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1</name>
        <message>
            <location filename="../assets/template.lfm" line="258" />
            <source>&amp;File</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1.Exit2</name>
        <message>
            <location filename="../assets/template.lfm" line="260" />
            <source>&amp;Exit</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1</name>
        <message>
            <location filename="../assets/template.lfm" line="265" />
            <source>&amp;Help</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.Howtousethisprogram1</name>
        <message>
            <location filename="../assets/template.lfm" line="267" />
            <source>H&amp;ow to use this program</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.TechnicalSupport1</name>
        <message>
            <location filename="../assets/template.lfm" line="271" />
            <source>&amp;Technical Support</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
    <context>
        <name>MainForm.SetSup</name>
        <message>
            <location filename="../assets/template.lfm" line="280" />
            <source>between 8 am and 5 pm Pacific Time at 1-800-555-0147</source>
            <extracomment>CallHow in the stored layout</extracomment>
            <translation type="unfinished" />
        </message>
    </context>
</TS>
