<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="nl">
<context>
    <name>game</name>
    <message>
        <source>random</source>
        <translation>random</translation>
    </message>
    <message>
        <source>expansief</source>
        <translation>expansive</translation>
    </message>
    <message>
        <source>restrictief</source>
        <translation>restrictive</translation>
    </message>
    <message>
        <source>neutraal</source>
        <translation>neutral</translation>
    </message>
    <message>
        <source>tactisch</source>
        <translation>tactical</translation>
    </message>
    <message>
        <source>tactisch, expansief</source>
        <translation>tactical, expansive</translation>
    </message>
    <message>
        <source>tactisch, restrictief</source>
        <translation>tactical, restrictive</translation>
    </message>
    <message>
        <source>tactisch, neutraal</source>
        <translation>tactical, neutral</translation>
    </message>
    <message>
        <source>computer zoekt %1 zetten vooruit</source>
        <translation>computer looks %1 moves ahead</translation>
    </message>
    <message>
        <source> ... einde spel ... </source>
        <translation> ... game over ... </translation>
    </message>
    <message>
        <source>... welkom bij KOLOMIX ...</source>
        <translation>... welcome to KOLOMIX ...</translation>
    </message>
    <message>
        <source>start</source>
        <translation>start</translation>
    </message>
    <message>
        <source>kies level/strategie .. en start</source>
        <translation>choose level/strategy .. and start</translation>
    </message>
    <message>
        <source>nieuw</source>
        <translation>new</translation>
    </message>
    <message>
        <source>... doe een zet ... </source>
        <translation>... your move ... </translation>
    </message>
    <message>
        <source> ... je hebt gewonnen ... !</source>
        <translation> ... you have won ... !</translation>
    </message>
    <message>
        <source> computer zoekt ..</source>
        <translation> computer searching ..</translation>
    </message>
    <message>
        <source> ... computer wint ... </source>
        <translation> ... computer wins ... </translation>
    </message>
    <message>
        <source>computer speelt foutloos</source>
        <translation>computer plays perfectly</translation>
    </message>
    <message>
        <source> ... tip: kolom %1 ... </source>
        <translation> ... hint: column %1 ... </translation>
    </message>
    <message>
        <source>... blauw is aan zet ...</source>
        <translation>... blue to move ...</translation>
    </message>
    <message>
        <source>... rood is aan zet ...</source>
        <translation>... red to move ...</translation>
    </message>
    <message>
        <source> ... blauw wint ... !</source>
        <translation> ... blue wins ... !</translation>
    </message>
    <message>
        <source> ... rood wint ... !</source>
        <translation> ... red wins ... !</translation>
    </message>
    <message>
        <source>kies wie begint .. en start</source>
        <translation>choose who begins .. and start</translation>
    </message>
</context>
<context>
    <name>halloffame</name>
    <message>
        <source>kan ere-galerij niet lezen</source>
        <translation>cannot read the hall of fame</translation>
    </message>
    <message>
        <source>kan ere-galerij niet schrijven</source>
        <translation>cannot write the hall of fame</translation>
    </message>
    <message>
        <source>beschadigde ere-galerij bewaard als %1</source>
        <translation>damaged hall of fame kept as %1</translation>
    </message>
</context>
<context>
    <name>ui::AnalysisButton</name>
    <message>
        <source>analyse</source>
        <translation>analysis</translation>
    </message>
</context>
<context>
    <name>ui::HallOfFameWindow</name>
    <message>
        <source>ere - galerij</source>
        <translation>hall of fame</translation>
    </message>
    <message>
        <source>add name</source>
        <translation>add name</translation>
    </message>
    <message>
        <source>volgende strategie</source>
        <translation>next strategy</translation>
    </message>
    <message>
        <source>vorige strategie</source>
        <translation>previous strategy</translation>
    </message>
    <message>
        <source>strategie %1</source>
        <translation>strategy %1</translation>
    </message>
    <message>
        <source>strategie</source>
        <translation>strategy</translation>
    </message>
    <message>
        <source>sluiten</source>
        <translation>close</translation>
    </message>
    <message>
        <source>no entrance</source>
        <translation>no entrance</translation>
    </message>
    <message>
        <source>naam</source>
        <translation>name</translation>
    </message>
    <message>
        <source>   geen toegang</source>
        <translation>   no access</translation>
    </message>
    <message>
        <source>winnaars KOLOMIX</source>
        <translation>winners KOLOMIX</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>zetten</source>
        <translation>moves</translation>
    </message>
    <message>
        <source>datum</source>
        <translation>date</translation>
    </message>
</context>
<context>
    <name>ui::HelpWindow</name>
    <message>
        <source>help / info</source>
        <translation>help / info</translation>
    </message>
</context>
<context>
    <name>ui::MainWindow</name>
    <message>
        <source>eerste zet</source>
        <translation>first move</translation>
    </message>
    <message>
        <source>strategie</source>
        <translation>strategy</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>zet</source>
        <translation>turn</translation>
    </message>
    <message>
        <source>vanaf niveau 2</source>
        <translation>from level 2 up</translation>
    </message>
    <message>
        <source>bezoek website</source>
        <translation>visit website</translation>
    </message>
    <message>
        <source>aantal zetten,dat computer vooruitdenkt</source>
        <translation>number of moves the computer thinks ahead</translation>
    </message>
    <message>
        <source>zet terug</source>
        <translation>take back</translation>
    </message>
    <message>
        <source>ere-galerij</source>
        <translation>hall of fame</translation>
    </message>
    <message>
        <source>info</source>
        <translation>info</translation>
    </message>
    <message>
        <source>speler</source>
        <translation>player</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
    </message>
    <message>
        <source>level hoger</source>
        <translation>level up</translation>
    </message>
    <message>
        <source>level lager</source>
        <translation>level down</translation>
    </message>
    <message>
        <source>strategie hoger</source>
        <translation>strategy up</translation>
    </message>
    <message>
        <source>strategie lager</source>
        <translation>strategy down</translation>
    </message>
    <message>
        <source>melding</source>
        <translation>message</translation>
    </message>
    <message>
        <source>analyse kolom %1</source>
        <translation>analysis column %1</translation>
    </message>
    <message>
        <source>level 9 niet beschikbaar: %1</source>
        <translation>level 9 not available: %1</translation>
    </message>
    <message>
        <source>blauw</source>
        <translation>blue</translation>
    </message>
    <message>
        <source>rood</source>
        <translation>red</translation>
    </message>
    <message>
        <source>analyse niet beschikbaar: %1</source>
        <translation>analysis not available: %1</translation>
    </message>
    <message>
        <source>tip niet beschikbaar: %1</source>
        <translation>hint not available: %1</translation>
    </message>
    <message>
        <source>KOLOMIX %1
vier op een rij tegen de computer of met twee spelers

Licentie: eigendom van de makers van KOLOMIX, alle rechten voorbehouden.
Website: %2</source>
        <translation>KOLOMIX %1
four in a row against the computer or for two players

Licence: proprietary, all rights reserved by the makers of KOLOMIX.
Web site: %2</translation>
    </message>
    <message>
        <source>1 tot 7: een schijf in die kolom (ook op het numerieke toetsenblok)
Ctrl+N: start, of nieuw spel
Ctrl+Z: zet terug
Ctrl+Shift+Z of Ctrl+Y: zet opnieuw
H: tip
A: analyse aan of uit
Ctrl+H: ere-galerij (GNOME-spellen geven met Ctrl+H een tip; hier is dat H)
F1: help
Tab en spatie: de knoppen
Esc: sluit de help en de ere-galerij
Ctrl+Q: afsluiten</source>
        <translation>1 to 7: a disc in that column (on the keypad too)
Ctrl+N: start, or new game
Ctrl+Z: take back
Ctrl+Shift+Z or Ctrl+Y: redo
H: hint
A: analysis on or off
Ctrl+H: hall of fame (GNOME&apos;s games give a hint with Ctrl+H; here that is H)
F1: help
Tab and Space: the buttons
Esc: closes the help and the hall of fame
Ctrl+Q: quit</translation>
    </message>
</context>
<context>
    <name>ui::MenuBar</name>
    <message>
        <source>menu</source>
        <translation>menu</translation>
    </message>
    <message>
        <source>&amp;Spel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Nieuw spel</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Ere-galerij</source>
        <translation>&amp;Hall of Fame</translation>
    </message>
    <message>
        <source>&amp;Afsluiten</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Zet</source>
        <translation>&amp;Move</translation>
    </message>
    <message>
        <source>Zet &amp;terug</source>
        <translation>&amp;Take Back</translation>
    </message>
    <message>
        <source>Zet &amp;opnieuw</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Analyse</source>
        <translation>&amp;Analysis</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Toetsen</source>
        <translation>&amp;Keys</translation>
    </message>
    <message>
        <source>&amp;Over KOLOMIX</source>
        <translation>&amp;About KOLOMIX</translation>
    </message>
    <message>
        <source>&amp;Twee spelers</source>
        <translation>&amp;Two Players</translation>
    </message>
    <message>
        <source>T&amp;ip</source>
        <translation>&amp;Hint</translation>
    </message>
</context>
</TS>
