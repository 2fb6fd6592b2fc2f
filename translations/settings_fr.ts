<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
    <context>
        <name>HighlightMenus</name>
        <message>
            <location filename="../src/SetupCtrls/SetupCtrlsTypes.h" line="+58" />
            <source>&amp;Settings</source>
            <extracomment>Menu of the places where the user sets jumpers and switches (yellow circles).</extracomment>
            <translation>&amp;Réglages</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Calibration</source>
            <extracomment>Menu of the places that need calibration (red circles).</extracomment>
            <translation>É&amp;talonnage</translation>
        </message>
        <message>
            <location line="+3" />
            <source>&amp;Options</source>
            <extracomment>Menu of the places that explain standard and optional features (blue circles).</extracomment>
            <translation>&amp;Options</translation>
        </message>
    </context>
    <context>
        <name>THelpForm</name>
        <message>
            <location filename="../src/SetupCtrls/THelpForm.cpp" line="+30" />
            <source>Instructions for Settings utility</source>
            <extracomment>Title of the help window.</extracomment>
            <translation>Mode d'emploi du programme</translation>
        </message>
        <message>
            <location line="+15" />
            <source>How to use this program</source>
            <extracomment>Heading of the help window; the same words as the Help menu's command.</extracomment>
            <translation>Utilisation du programme</translation>
        </message>
        <message>
            <location line="+22" />
            <source>Start</source>
            <extracomment>Button of the help window: closes it and opens the first place's popup on the board.</extracomment>
            <translation>Commencer</translation>
        </message>
    </context>
    <context>
        <name>TPCIForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPCIForm.cpp" line="+20" />
            <source>%1 Cards installed</source>
            <extracomment>Title of the card-list window; %1 is the card's model name, e.g. KP4-SS-30.</extracomment>
            <translation>Cartes %1 installées</translation>
        </message>
        <message>
            <location line="+27" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the card-list window.</extracomment>
            <translation>Fermer</translation>
        </message>
        <message>
            <location line="+16" />
            <source>The card maker's driver library could not be loaded, so the installed cards cannot be listed.</source>
            <extracomment>The card list when the maker's driver library is missing or incomplete.</extracomment>
            <translation>La bibliothèque de pilotes du fabricant de la carte n'a pas pu être chargée ; les cartes installées ne peuvent donc pas être listées.</translation>
        </message>
        <message>
            <location line="+23" />
            <source>No Card Found</source>
            <extracomment>The card list when the driver reports none of the maker's cards.</extracomment>
            <translation>Aucune carte détectée</translation>
        </message>
        <message>
            <location line="+13" />
            <source>The driver reports 1 more card, which is not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: one card more is not listed.</extracomment>
            <translation>Le pilote signale 1 carte supplémentaire, qui n'est pas listée.</translation>
        </message>
        <message numerus="yes">
            <location line="+4" />
            <source>The driver reports %n more cards, which are not listed.</source>
            <extracomment>Last line of a card list that stops at 256 cards: %n more cards (always 2 or more) are not listed.</extracomment>
            <translation>
                <numerusform>Le pilote signale %n carte supplémentaire, qui n'est pas listée.</numerusform>
                <numerusform>Le pilote signale %n cartes supplémentaires, qui ne sont pas listées.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>TPopupForm</name>
        <message>
            <location filename="../src/SetupCtrls/TPopupForm.cpp" line="+134" />
            <source>Previous</source>
            <extracomment>Button of a place's popup window: opens the previous place of the same kind.</extracomment>
            <translation>Précédent</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Next</source>
            <extracomment>Button of a place's popup window: opens the next place of the same kind.</extracomment>
            <translation>Suivant</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Done</source>
            <extracomment>Button of a place's popup window: closes the popup ("finished"), it sets nothing.</extracomment>
            <translation>Terminé</translation>
        </message>
    </context>
    <context>
        <name>TSetupSupporter</name>
        <message>
            <location filename="../src/SetupCtrls/TSetupSupporter.cpp" line="+90" />
            <source>%1 %2 Series Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>Programme de configuration de la série %1 %2</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 %2 Settings Program</source>
            <extracomment>Title line of the help text; %1 is the maker's name, %2 the card's model name.</extracomment>
            <translation>Programme de configuration %1 %2</translation>
        </message>
        <message>
            <location line="+3" />
            <source>This program will help you configure the option jumpers and settings associated with this product. You should have the product in-hand when first using this program.</source>
            <translation>Ce programme vous aide à configurer les cavaliers d'option et les réglages de ce produit. Ayez le produit sous la main lors de la première utilisation de ce programme.</translation>
        </message>
        <message>
            <location line="+16" />
            <source>%1 provide information on configuring jumpers and switches.</source>
            <extracomment>%1 is "Yellow circles", in bold yellow.</extracomment>
            <translation>Les %1 donnent des informations sur le réglage des cavaliers et des commutateurs.</translation>
        </message>
        <message>
            <location line="+2" />
            <source>Yellow circles</source>
            <extracomment>The circles on the board photograph that mark jumpers and switches.</extracomment>
            <translation>cercles jaunes</translation>
        </message>
        <message>
            <location line="+3" />
            <source>%1 are informational only. They provide information on standard and optional features of the product family.</source>
            <extracomment>%1 is "Blue circles", in bold blue.</extracomment>
            <translation>Les %1 sont uniquement informatifs. Ils renseignent sur les fonctions standard et optionnelles de la gamme de produits.</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Blue circles</source>
            <extracomment>The circles on the board photograph that mark features.</extracomment>
            <translation>cercles bleus</translation>
        </message>
        <message>
            <location line="+4" />
            <source>%1 handle calibration and types of configuration that require actually controlling the hardware device. Run this settings program again once the card is installed. Repeat the %2 (using the same settings) to configure this program, then perform the %3.</source>
            <extracomment>%1 is "Red circles" in bold red, %2 "setup circles" in yellow, %3 "calibration circles" in red.</extracomment>
            <translation>Les %1 concernent l'étalonnage et les types de configuration qui nécessitent de piloter réellement le matériel. Relancez ce programme de configuration une fois la carte installée. Reprenez les %2 (avec les mêmes réglages) pour configurer ce programme, puis effectuez les %3.</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Red circles</source>
            <extracomment>The circles on the board photograph that mark calibration.</extracomment>
            <translation>cercles rouges</translation>
        </message>
        <message>
            <location line="+2" />
            <source>setup circles</source>
            <extracomment>The yellow circles, which mark the settings made on the board.</extracomment>
            <translation>cercles de réglage</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration circles</source>
            <extracomment>The red circles, which mark calibration.</extracomment>
            <translation>cercles d'étalonnage</translation>
        </message>
        <message>
            <location line="+4" />
            <source>Mouse over the highlight circles to see configuration or information popups for %1, %2, and %3. Click a highlight circle to make its popup remain on-screen. You can have all or as many of these popups onscreen at the same time as you desire.</source>
            <extracomment>%1 is "setup" in yellow, %2 "features" in blue, %3 "calibration" in red: the three kinds of popup.</extracomment>
            <translation>Survolez les cercles de repérage avec la souris pour afficher les fenêtres contextuelles de configuration ou d'information : %1, %2 et %3. Cliquez sur un cercle de repérage pour que sa fenêtre contextuelle reste affichée. Vous pouvez afficher simultanément autant de ces fenêtres que vous le souhaitez, voire toutes.</translation>
        </message>
        <message>
            <location line="+5" />
            <source>setup</source>
            <extracomment>The kind of popup that the yellow circles open.</extracomment>
            <translation>réglages</translation>
        </message>
        <message>
            <location line="+2" />
            <source>features</source>
            <extracomment>The kind of popup that the blue circles open.</extracomment>
            <translation>fonctions</translation>
        </message>
        <message>
            <location line="+2" />
            <source>calibration</source>
            <extracomment>The kind of popup that the red circles open.</extracomment>
            <translation>étalonnage</translation>
        </message>
        <message>
            <location line="+5" />
            <source>%1 Make sure to set the jumpers for each option group %2 the configuration options for each port are handled identically; this program only shows the setup once, but you need to perform this setup for each group of options on your device.</source>
            <extracomment>%1 is "Note:" in large bold type, %2 an em dash. An option group is the set of jumpers of one port.</extracomment>
            <translation>%1 Veillez à régler les cavaliers de chaque groupe d'options %2 les options de configuration de chaque port sont traitées de la même manière ; ce programme ne montre le réglage qu'une seule fois, mais vous devez l'effectuer pour chaque groupe d'options de votre appareil.</translation>
        </message>
        <message>
            <location line="+5" />
            <source>Note:</source>
            <extracomment>Lead word of the note paragraph, in large bold type.</extracomment>
            <translation>Remarque :</translation>
        </message>
        <message>
            <location line="+6" />
            <source>To see a list of %1 cards installed, click "%2" under the File menu.</source>
            <extracomment>%1 is the card's model name, %2 the card-list command of the File menu ("Display ... Cards Installed"). "File" is the menu captioned "&amp;File".</extracomment>
            <translation>Pour afficher la liste des cartes %1 installées, cliquez sur « %2 » dans le menu Fichier.</translation>
        </message>
        <message>
            <location line="+11" />
            <source>There are several ways to get technical support. First and fastest is to skim the relevant sections of the manual. However, some questions require personal assistance, and %1 stands ready to provide that help. You can call us %2 for any of your product questions.</source>
            <extracomment>%1 is the maker's name; %2 says when and at which number support can be called, e.g. "between 8 am and 5 pm Pacific Time at 1-800-555-0147".</extracomment>
            <translation>Il existe plusieurs moyens d'obtenir une assistance technique. Le premier et le plus rapide consiste à parcourir les sections correspondantes du manuel. Certaines questions nécessitent toutefois une aide personnalisée, et %1 est prêt à vous l'apporter. Vous pouvez nous appeler %2 pour toute question sur votre produit.</translation>
        </message>
        <message>
            <location line="+6" />
            <source>In order to provide the best and fastest support possible, we ask that you be at your computer when you call, and have the %1 product manual and Software Master CD at hand.</source>
            <extracomment>%1 is the maker's name.</extracomment>
            <translation>Afin de vous apporter l'assistance la meilleure et la plus rapide possible, nous vous demandons d'être devant votre ordinateur lorsque vous appelez et d'avoir à portée de main le manuel du produit %1 et le Software Master CD.</translation>
        </message>
        <message>
            <location line="+9" />
            <source>Display %1 Cards Installed</source>
            <extracomment>Command of the File menu that shows the card-list window; %1 is the card's model name.</extracomment>
            <translation>Afficher les cartes %1 installées</translation>
        </message>
        <message>
            <location line="+7" />
            <source>%1 Series Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>Programme de configuration de la série %1</translation>
        </message>
        <message>
            <location line="+2" />
            <source>%1 Settings Program</source>
            <extracomment>Header line across the main window; %1 is the card's model name.</extracomment>
            <translation>Programme de configuration %1</translation>
        </message>
        <message>
            <location line="+4" />
            <source>No %1 Series Card Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>Aucune carte de la série %1 détectée</translation>
        </message>
        <message>
            <location line="+2" />
            <source>No %1 Found</source>
            <extracomment>Header line when the driver reports no card; %1 is the card's model name.</extracomment>
            <translation>Aucun %1 détecté</translation>
        </message>
    </context>
    <context>
        <name>TTechForm</name>
        <message>
            <location filename="../src/SetupCtrls/TTechForm.cpp" line="+17" />
            <source>Technical Support</source>
            <extracomment>Title of the window that tells how to reach the maker's support.</extracomment>
            <translation>Assistance technique</translation>
        </message>
        <message>
            <location line="+23" />
            <source>Close</source>
            <extracomment>Button that closes (hides) the support window.</extracomment>
            <translation>Fermer</translation>
        </message>
    </context>
    <context>
        <name>TThreeJumper</name>
        <message>
            <location filename="../src/SetupCtrls/TThreeJumper.cpp" line="+145" />
            <source>%1: %2</source>
            <extracomment>A jumper as a screen reader names it: %1 which jumper ("Jumper 2 of 3"), %2 where its shunt sits ("shunt on the middle and right pins").</extracomment>
            <translation>%1 : %2</translation>
        </message>
        <message>
            <location line="+19" />
            <source>Jumper</source>
            <extracomment>A three-pin jumper on the board, as a screen reader names it.</extracomment>
            <translation>Cavalier</translation>
        </message>
        <message>
            <location line="+3" />
            <source>Jumper %1 of %2</source>
            <extracomment>A three-pin jumper among several in one panel: %1 its place, %2 how many there are.</extracomment>
            <translation>Cavalier %1 sur %2</translation>
        </message>
        <message>
            <location line="+8" />
            <source>no shunt</source>
            <extracomment>The jumper's cap (shunt) is off: no two pins are joined.</extracomment>
            <translation>aucun capuchon</translation>
        </message>
        <message>
            <location line="+6" />
            <source>shunt on the left and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the left pin and the middle pin, as seen on screen.</extracomment>
            <translation>capuchon sur les broches gauche et centrale</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the top and middle pins</source>
            <extracomment>The jumper's cap (shunt) joins the top pin and the middle pin, as seen on screen.</extracomment>
            <translation>capuchon sur les broches haute et centrale</translation>
        </message>
        <message>
            <location line="+3" />
            <source>shunt on the middle and right pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the right pin, as seen on screen.</extracomment>
            <translation>capuchon sur les broches centrale et droite</translation>
        </message>
        <message>
            <location line="+5" />
            <source>shunt on the middle and bottom pins</source>
            <extracomment>The jumper's cap (shunt) joins the middle pin and the bottom pin, as seen on screen.</extracomment>
            <translation>capuchon sur les broches centrale et basse</translation>
        </message>
    </context>
    <context>
        <name>MainForm</name>
        <message>
            <location filename="../assets/template.lfm" line="7" />
            <source>Setup</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>Configuration</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBUpstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="35" />
            <source>&amp;Upstream Connector</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>Connecteur &amp;amont</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.DCInHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="43" />
            <source>DC &amp;Power</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>&amp;Alimentation CC</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDUpstreamHighlight</name>
        <message>
            <location filename="../assets/template.lfm" line="52" />
            <source>Power/Activity &amp;LEDs</source>
            <extracomment>Title in the stored layout</extracomment>
            <translation>&amp;LED alimentation/activité</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.USBDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="61" />
            <source>&amp;Downstream Connectors</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.USBDownstreamHighlight1, MainForm.BoardImage1.USBDownstreamHighlight2, MainForm.BoardImage1.USBDownstreamHighlight3</extracomment>
            <translation>Connecteurs a&amp;val</translation>
        </message>
    </context>
    <context>
        <name>MainForm.BoardImage1.LEDDownstreamHighlight0</name>
        <message>
            <location filename="../assets/template.lfm" line="97" />
            <source>Downstream LEDs</source>
            <extracomment>Title in the stored layout; also shown by MainForm.BoardImage1.LEDDownstreamHighlight1, MainForm.BoardImage1.LEDDownstreamHighlight2, MainForm.BoardImage1.LEDDownstreamHighlight3</extracomment>
            <translation>LED des ports aval</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="135" />
            <source>The "upstream" USB port has a USB 3.1 type B socket.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>Le port USB « amont » possède une prise USB 3.1 type B.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDUpstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="145" />
            <source>The large green LED indicates overall power. The small red LED indicates activity.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>La grande LED verte indique l'alimentation générale. La petite LED rouge indique l'activité.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="155" />
            <source>Power is brought in via either the power jack or the screw terminal. This is in turn provided to the "downstream" side.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>L'alimentation arrive soit par le jack d'alimentation, soit par le bornier à vis. Elle est ensuite fournie au côté « aval ».</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.JackImage</name>
        <message>
            <location filename="../assets/template.lfm" line="161" />
            <source>Power jack</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>Jack d'alimentation</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.TerminalImage</name>
        <message>
            <location filename="../assets/template.lfm" line="214" />
            <source>Screw terminal</source>
            <extracomment>Hint in the stored layout</extracomment>
            <translation>Bornier à vis</translation>
        </message>
    </context>
    <context>
        <name>MainForm.DCInPanel.DCInCombo</name>
        <message>
            <location filename="../assets/template.lfm" line="229" />
            <source>Bus Powered</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>Alimenté par le bus</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="230" />
            <source>Power Screw Terminal</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>Par bornier à vis</translation>
        </message>
        <message>
            <location filename="../assets/template.lfm" line="231" />
            <source>Power Jack</source>
            <extracomment>Items.Strings in the stored layout</extracomment>
            <translation>Par jack d'alimentation</translation>
        </message>
    </context>
    <context>
        <name>MainForm.USBDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="242" />
            <source>Each "downstream" port has a USB 3.1 type A socket. The default version has latching connectors, while the economy version has non-latching connectors.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>Chaque port « aval » possède une prise USB 3.1 type A. La version standard dispose de connecteurs à verrouillage, tandis que la version économique dispose de connecteurs sans verrouillage.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.LEDDownstreamPanel</name>
        <message>
            <location filename="../assets/template.lfm" line="252" />
            <source>These are RGB LEDs for each port. They light blue for USB 3 SuperSpeed, green for USB 2 High-Speed, or red for fault.</source>
            <extracomment>Lines.Strings in the stored layout</extracomment>
            <translation>Il s'agit de LED RVB, une par port. Elles s'allument en bleu pour USB 3 SuperSpeed, en vert pour USB 2 High-Speed ou en rouge en cas de défaut.</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1</name>
        <message>
            <location filename="../assets/template.lfm" line="258" />
            <source>&amp;File</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Fichier</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.File1.Exit2</name>
        <message>
            <location filename="../assets/template.lfm" line="260" />
            <source>&amp;Exit</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Quitter</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1</name>
        <message>
            <location filename="../assets/template.lfm" line="265" />
            <source>&amp;Help</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Aide</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.Howtousethisprogram1</name>
        <message>
            <location filename="../assets/template.lfm" line="267" />
            <source>H&amp;ow to use this program</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Utilisation du programme</translation>
        </message>
    </context>
    <context>
        <name>MainForm.MainMenu1.Help1.TechnicalSupport1</name>
        <message>
            <location filename="../assets/template.lfm" line="271" />
            <source>&amp;Technical Support</source>
            <extracomment>Caption in the stored layout</extracomment>
            <translation>&amp;Assistance technique</translation>
        </message>
    </context>
    <context>
        <name>MainForm.SetSup</name>
        <message>
            <location filename="../assets/template.lfm" line="280" />
            <source>between 8 am and 5 pm Pacific Time at 1-800-555-0147</source>
            <extracomment>CallHow in the stored layout</extracomment>
            <translation>entre 8 h et 17 h (heure du Pacifique) au 1-800-555-0147</translation>
        </message>
    </context>
</TS>
