<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
    <context>
        <name>HighlightMenus</name>
        <message>
            <location filename="../src/SetupCtrls/SetupCtrlsTypes.h" line="+58" />
            <source>&amp;Settings</source>
            <extracomment>Menu of the places where the user sets jumpers and switches (yellow circles).</extracomment>
            <translation>&amp;Configuración</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Calibration</source>
            <extracomment>Menu of the places that need calibration (red circles).</extracomment>
            <translation>Ca&amp;libración</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Options</source>
            <extracomment>Menu of the places that explain standard and optional features (blue circles).</extracomment>
            <translation>&amp;Opciones</translation>
        </message>
    </context>
    <context>
        <name>THelpForm</name>
        <message>
            <location filename="../src/SetupCtrls/THelpForm.cpp" line="+30" />
            <source>Instructions for Settings utility</source>
            <extracomment>Title of the help window.</extracomment>
            <translation>Instrucciones del programa</translation>
        </message>
        <message>
            <location line="+15" />
            <source>How to use this program</source>
            <extracomment>Heading of the help window; the same words as the Help menu's command.</extracomment>
            <translation>Cómo usar este programa</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Start</source>
            <extracomment>Button of the help window: closes it and opens the first place's popup on the board.</extracomment>
            <translation>Comenzar</translation>
        </message>
    </context>
    <context>
        <name>TPCIForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPCIForm.cpp" line="+20" />
            <source>%1 Cards installed</source>
            <extracomment>Title of the card-list window; %1 is the card's model name, e.g. KP4-SS-30.</extracomment>
            <translation>Tarjetas %1 instaladas</translation>
        </message>
        <message>
            <location line="+27" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the card-list window.</extracomment>
            <translation>Cerrar</translation>
        </message>
        <message>
            <location line="+16" />
            <source>The card maker's driver library could not be loaded, so the installed cards cannot be listed.</source>
            <extracomment>The card list when the maker's driver library is missing or incomplete.</extracomment>
            <translation>No se pudo cargar la biblioteca de controladores del fabricante de la tarjeta, por lo que no se pueden enumerar las tarjetas instaladas.</translation>
        </message>
        <message>
            <location line="+23" />
            <source>No Card Found</source>
            <extracomment>The card list when the driver reports none of the maker's cards.</extracomment>
            <translation>No se encontró ninguna tarjeta</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The driver reports 1 more card, which is not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: one card more is not listed.</extracomment>
            <translation>El controlador indica 1 tarjeta más, que no aparece en la lista.</translation>
        </message>
        <message numerus="yes">
            <location line="+4" />
            <source>The driver reports %n more cards, which are not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: %n more cards (always 2 or more) are not listed.</extracomment>
            <translation>
                <numerusform>El controlador indica %n tarjeta más, que no aparece en la lista.</numerusform>
                <numerusform>El controlador indica %n tarjetas más, que no aparecen en la lista.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TPopupForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPopupForm.cpp" line="+134" />
            <source>Previous</source>
            <extracomment>Button of a place's popup window: opens the previous place of the same kind.</extracomment>
            <translation>Anterior</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Next</source>
            <extracomment>Button of a place's popup window: opens the next place of the same kind.</extracomment>
            <translation>Siguiente</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Done</source>
            <extracomment>Button of a place's popup window: closes the popup ("finished"), it sets nothing.</extracomment>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>TSetupSupporter</name>
        <message>
            <location filename="../src/SetupCtrls/TSetupSupporter.cpp" line="+90" />
            <source>%1 %2 Series Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>Programa de configuración de la serie %1 %2</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 %2 Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>Programa de configuración de %1 %2</translation>
        </message>
        <message>
            <location line="+3" />
            <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
            <translation>Este programa le ayudará a configurar los puentes de opciones y los ajustes de este producto. Tenga el producto a mano la primera vez que utilice este programa.</translation>
        </message>
        <message>
            <location line="+16" />
            <source>%1 provide information on configuring jumpers and switches.</source>
            <extracomment>%1 is "Yellow circles", in bold yellow.</extracomment>
            <translation>Los %1 ofrecen información sobre la configuración de puentes e interruptores.</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Yellow circles</source>
            <extracomment>The circles on the board photograph that mark jumpers and switches.</extracomment>
            <translation>círculos amarillos</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
            <extracomment>%1 is "Blue circles", in bold blue.</extracomment>
            <translation>Los %1 son solo informativos. Ofrecen información sobre las funciones estándar y opcionales de la familia de productos.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Blue circles</source>
            <extracomment>The circles on the board photograph that mark features.</extracomment>
            <translation>círculos azules</translation>
        </message>
        <message>
            <location line="+4" />
            <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
            <extracomment>%1 is "Red circles" in bold red, %2 "setup circles" in yellow, %3 "calibration circles" in red.</extracomment>
            <translation>Los %1 se ocupan de la calibración y de los tipos de configuración que requieren controlar realmente el dispositivo de hardware. Vuelva a ejecutar este programa de configuración una vez instalada la tarjeta. Repita los %2 (con los mismos ajustes) para configurar este programa y, a continuación, realice los %3.</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Red circles</source>
            <extracomment>The circles on the board photograph that mark calibration.</extracomment>
            <translation>círculos rojos</translation>
        </message>
        <message>
            <location line="+2" />
            <source>setup circles</source>
            <extracomment>The yellow circles, which mark the settings made on the board.</extracomment>
            <translation>círculos de configuración</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration circles</source>
            <extracomment>The red circles, which mark calibration.</extracomment>
            <translation>círculos de calibración</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
            <extracomment>%1 is "setup" in yellow, %2 "features" in blue, %3 "calibration" in red: the three kinds of popup.</extracomment>
            <translation>Pase el ratón sobre los círculos resaltados para ver las ventanas emergentes de configuración o de información: %1, %2 y %3. Haga clic en un círculo resaltado para que su ventana emergente permanezca en pantalla. Puede tener en pantalla al mismo tiempo tantas de estas ventanas emergentes como desee, o todas.</translation>
        </message>
        <message>
            <location line="+5" />
            <source>setup</source>
            <extracomment>The kind of popup that the yellow circles open.</extracomment>
            <translation>configuración</translation>
        </message>
        <message>
            <location line="+2" />
            <source>features</source>
            <extracomment>The kind of popup that the blue circles open.</extracomment>
            <translation>funciones</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration</source>
            <extracomment>The kind of popup that the red circles open.</extracomment>
            <translation>calibración</translation>
        </message>
        <message>
            <location line="+5" />
            <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
            <extracomment>%1 is "Note:" in large bold type, %2 an em dash. An option group is the set of jumpers of one port.</extracomment>
            <translation>%1 Asegúrese de configurar los puentes de cada grupo de opciones %2 las opciones de configuración de cada puerto se tratan de forma idéntica; este programa muestra la configuración una sola vez, pero debe realizarla para cada grupo de opciones de su dispositivo.</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Note:</source>
            <extracomment>Lead word of the note paragraph, in large bold type.</extracomment>
            <translation>Nota:</translation>
        </message>
        <message>
            <location line="+6" />
            <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
            <extracomment>%1 is the card's model name, %2 the card-list command of the File menu ("Display ... Cards Installed"). "File" is the menu captioned "&amp;File".</extracomment>
            <translation>Para ver la lista de tarjetas %1 instaladas, haga clic en «%2» en el menú Archivo.</translation>
        </message>
        <message>
            <location line="+11" />
            <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
            <extracomment>%1 is the maker's name; %2 says when and at which number support can be called, e.g. "between 8 am and 5 pm Pacific Time at 1-800-555-0147".</extracomment>
            <translation>Hay varias formas de obtener soporte técnico. La primera y más rápida es consultar las secciones correspondientes del manual. Sin embargo, algunas preguntas requieren asistencia personal, y %1 está a su disposición para prestarle esa ayuda. Puede llamarnos %2 para cualquier consulta sobre su producto.</translation>
        </message>
        <message>
            <location line="+6" />
            <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
            <extracomment>%1 is the maker's name.</extracomment>
            <translation>Para ofrecerle el mejor soporte y el más rápido posible, le rogamos que esté delante de su equipo cuando llame y que tenga a mano el manual del producto de %1 y el Software Master CD.</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Display %1 Cards Installed</source>
            <extracomment>Command of the File menu that shows the card-list window; %1 is the card's model name.</extracomment>
            <translation>Mostrar las tarjetas %1 instaladas</translation>
        </message>
        <message>
            <location line="+7" />
            <source>%1 Series Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>Programa de configuración de la serie %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>Programa de configuración de %1</translation>
        </message>
        <message>
            <location line="+4" />
            <source>No %1 Series Card Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>No se encontró ninguna tarjeta de la serie %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>No %1 Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>No se encontró ningún %1</translation>
        </message>
    </context>
    <context>
        <name>TTechForm</name>
        <message>
            <location filename="../src/SetupCtrls/TTechForm.cpp" line="+17" />
            <source>Technical Support</source>
            <extracomment>Title of the window that tells how to reach the maker's support.</extracomment>
            <translation>Soporte técnico</translation>
        </message>
        <message>
            <location line="+23" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the support window.</extracomment>
            <translation>Cerrar</translation>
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
            <translation>Puente</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Jumper %1 of %2</source>
            <extracomment>A three-pin jumper among several in one panel: %1 its place, %2 how many there are.</extracomment>
            <translation>Puente %1 de %2</translation>
        </message>
        <message>
            <location line="+8" />
            <source>no shunt</source>
            <extracomment>The jumper's cap (shunt) is off: no two pins are joined.</extracomment>
            <translation>sin capuchón</translation>
        </message>
        <message>
            <location line="+6" />
            <source>shunt on the left and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the left pin and the middle pin, as seen on screen.</extracomment>
            <translation>capuchón en los pines izquierdo y central</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the top and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the top pin and the middle pin, as seen on screen.</extracomment>
            <translation>capuchón en los pines superior y central</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the middle and right pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the right pin, as seen on screen.</extracomment>
            <translation>capuchón en los pines central y derecho</translation>
        </message>
        <message>
            <location line="+5" />
            <source>shunt on the middle and bottom pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the bottom pin, as seen on screen.</extracomment>
            <translation>capuchón en los pines central e inferior</translation>
        </message>
    </context>
    <context>
        <name>MainForm</name>
        <message>
            <location filename="../assets/template.lfm" line="7" />
            <source>Setup</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>Configuración</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBUpstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="35" />
            <source>&amp;Upstream Connector</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>Conector &amp;ascendente</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.DCInHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="43" />
            <source>DC &amp;Power</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>Alimentación &amp;CC</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDUpstreamHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="52" />
            <source>Power/Activity &amp;LEDs</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>&amp;LED de alimentación/actividad</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="61" />
            <source>&amp;Downstream Connectors</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.USBDownstreamHighlight1, MainForm.BoardImage1.USBDownstreamHighlight2, MainForm.BoardImage1.USBDownstreamHighlight3</extracomment>
            <translation>Conectores &amp;descendentes</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="97" />
            <source>Downstream LEDs</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.LEDDownstreamHighlight1, MainForm.BoardImage1.LEDDownstreamHighlight2, MainForm.BoardImage1.LEDDownstreamHighlight3</extracomment>
            <translation>LED de puertos descendentes</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="135" />
            <source>The "upstream" USB port has a USB 3.1 type B socket.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>El puerto USB «ascendente» tiene un conector hembra USB 3.1 type B.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="145" />
            <source>The large green LED indicates overall power. The small red LED indicates activity.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>El LED verde grande indica la alimentación general. El LED rojo pequeño indica actividad.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="155" />
            <source>Power is brought in via either the power jack or the screw terminal. This is in turn provided to the "downstream" side.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>La alimentación entra por el jack de alimentación o por el terminal de tornillo y, a su vez, se suministra al lado «descendente».</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.JackImage</name>
        <message>
            <location filename="../assets/template.lfm" line="161" />
            <source>Power jack</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>Jack de alimentación</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.TerminalImage</name>
        <message>
            <location filename="../assets/template.lfm" line="214" />
            <source>Screw terminal</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>Terminal de tornillo</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.DCInCombo</name>
        <message>
            <location filename="../assets/template.lfm" line="229" />
            <source>Bus Powered</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>Alimentado por el bus</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="230" />
            <source>Power Screw Terminal</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>Por terminal de tornillo</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="231" />
            <source>Power Jack</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>Por jack de alimentación</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="242" />
            <source>Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>Cada puerto «descendente» tiene un conector hembra USB 3.1 type A. La versión estándar tiene conectores con bloqueo, mientras que la versión económica tiene conectores sin bloqueo.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="252" />
            <source>These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 High-Speed, or red for fault.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>Son LED RGB, uno por puerto. Se encienden en azul para USB 3 SuperSpeed, en verde para USB 2 High-Speed o en rojo en caso de fallo.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1</name>
        <message>
            <location filename="../assets/template.lfm" line="258" />
            <source>&amp;File</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Archivo</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1.Exit2</name>
        <message>
            <location filename="../assets/template.lfm" line="260" />
            <source>&amp;Exit</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Salir</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1</name>
        <message>
            <location filename="../assets/template.lfm" line="265" />
            <source>&amp;Help</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>A&amp;yuda</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.Howtousethisprogram1</name>
        <message>
            <location filename="../assets/template.lfm" line="267" />
            <source>H&amp;ow to use this program</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Cómo usar este programa</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.TechnicalSupport1</name>
        <message>
            <location filename="../assets/template.lfm" line="271" />
            <source>&amp;Technical Support</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Soporte técnico</translation>
        </message>
    </context>
    <context>
        <name>MainForm.SetSup</name>
        <message>
            <location filename="../assets/template.lfm" line="280" />
            <source>between 8 am and 5 pm Pacific Time at 1-800-555-0147</source>
            <extracomment>CallHow in the stored layout</extracomment>
            <translation>de 8:00 a 17:00 (hora del Pacífico) al 1-800-555-0147</translation>
        </message>
    </context>
</TS>
