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
    <name>saved_game</name>
    <message>
        <source>partij bewaren</source>
        <translation>save game</translation>
    </message>
    <message>
        <source>partij openen</source>
        <translation>open game</translation>
    </message>
    <message>
        <source>KOLOMIX-partijen (*.kolomix)</source>
        <translation>KOLOMIX games (*.kolomix)</translation>
    </message>
    <message>
        <source>alle bestanden (*)</source>
        <translation>all files (*)</translation>
    </message>
    <message>
        <source>bestand bestaat niet</source>
        <translation>no such file</translation>
    </message>
    <message>
        <source>geen gewoon bestand</source>
        <translation>not a regular file</translation>
    </message>
    <message>
        <source>bestand niet te lezen</source>
        <translation>the file cannot be read</translation>
    </message>
    <message>
        <source>bestand te groot</source>
        <translation>file too big</translation>
    </message>
    <message>
        <source>geen tekst</source>
        <translation>not text</translation>
    </message>
    <message>
        <source>geen KOLOMIX-partij</source>
        <translation>not a KOLOMIX game</translation>
    </message>
    <message>
        <source>regel te lang</source>
        <translation>line too long</translation>
    </message>
    <message>
        <source>onbekende regel</source>
        <translation>unknown line</translation>
    </message>
    <message>
        <source>gegeven staat er twee keer</source>
        <translation>a field given twice</translation>
    </message>
    <message>
        <source>gegeven ontbreekt</source>
        <translation>a field is missing</translation>
    </message>
    <message>
        <source>ongeldige waarde</source>
        <translation>value out of range</translation>
    </message>
    <message>
        <source>zet is geen kolom 1-7</source>
        <translation>a move that is no column 1-7</translation>
    </message>
    <message>
        <source>zet in een volle kolom</source>
        <translation>a move into a full column</translation>
    </message>
    <message>
        <source>zet na het einde van het spel</source>
        <translation>a move after the end of the game</translation>
    </message>
    <message>
        <source>kan partij niet openen: %1: %2</source>
        <translation>cannot open the game: %1: %2</translation>
    </message>
    <message>
        <source>kan partij niet openen: %1, regel %2: %3</source>
        <translation>cannot open the game: %1, line %2: %3</translation>
    </message>
    <message>
        <source>kan partij niet bewaren: %1</source>
        <translation>cannot save the game: %1</translation>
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
Ctrl+H: ere-galerij
    (GNOME-spellen geven met Ctrl+H een tip; hier is dat H)
Ctrl+O: bewaard spel openen
Ctrl+S: spel bewaren
Ctrl+R: terugblik op het spel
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
Ctrl+H: hall of fame
    (GNOME&apos;s games give a hint with Ctrl+H; here that is H)
Ctrl+O: open a saved game
Ctrl+S: save the game
Ctrl+R: review of the game
F1: help
Tab and Space: the buttons
Esc: closes the help and the hall of fame
Ctrl+Q: quit</translation>
    </message>
    <message>
        <source>terugblik niet beschikbaar: %1</source>
        <translation>review not available: %1</translation>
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
    <message>
        <source>&amp;Openen...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Bewaren...</source>
        <translation>&amp;Save...</translation>
    </message>
    <message>
        <source>Te&amp;rugblik</source>
        <translation>&amp;Review</translation>
    </message>
    <message>
        <source>&amp;Statistieken</source>
        <translation>&amp;Statistics</translation>
    </message>
</context>
<context>
    <name>ui::ReviewWindow</name>
    <message>
        <source>KOLOMIX - terugblik</source>
        <translation>KOLOMIX - review</translation>
    </message>
    <message>
        <source>terugblik niet beschikbaar: %1</source>
        <translation>review not available: %1</translation>
    </message>
    <message>
        <source>De computer bekijkt elke zet...</source>
        <translation>The computer looks at every move...</translation>
    </message>
    <message>
        <source>e</source>
        <comment>the ordinal&apos;s ending: &apos;th&apos; in English</comment>
        <translation>th</translation>
    </message>
    <message>
        <source>kolom %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>kolom %1 of %2</source>
        <translation>column %1 or %2</translation>
    </message>
    <message>
        <source>%1 hield de winst</source>
        <translation>%1 kept the win</translation>
    </message>
    <message>
        <source>%1 hield het gelijkspel</source>
        <translation>%1 kept the draw</translation>
    </message>
    <message>
        <source>maakte van een gelijkspel een verlies</source>
        <translation>turned a draw into a loss</translation>
    </message>
    <message>
        <source>maakte van een winst een verlies</source>
        <translation>turned a win into a loss</translation>
    </message>
    <message>
        <source>maakte van een winst een gelijkspel</source>
        <translation>turned a win into a draw</translation>
    </message>
    <message>
        <source>Geen van je schijven veranderde de uitslag.</source>
        <translation>None of your discs changed the outcome.</translation>
    </message>
    <message>
        <source>Geen schijf van blauw veranderde de uitslag.</source>
        <translation>None of blue&apos;s discs changed the outcome.</translation>
    </message>
    <message>
        <source>Geen schijf van rood veranderde de uitslag.</source>
        <translation>None of red&apos;s discs changed the outcome.</translation>
    </message>
    <message>
        <source>Je %1 schijf, in kolom %2,</source>
        <translation>Your %1 disc, in column %2,</translation>
    </message>
    <message>
        <source>De %1 schijf van blauw, in kolom %2,</source>
        <translation>Blue&apos;s %1 disc, in column %2,</translation>
    </message>
    <message>
        <source>De %1 schijf van rood, in kolom %2,</source>
        <translation>Red&apos;s %1 disc, in column %2,</translation>
    </message>
    <message>
        <source>goed</source>
        <translation>kept</translation>
    </message>
    <message>
        <source>trager</source>
        <translation>slower</translation>
    </message>
    <message>
        <source>sneller verloren</source>
        <translation>quicker loss</translation>
    </message>
    <message>
        <source>gelijkspel weggegeven</source>
        <translation>draw thrown away</translation>
    </message>
    <message>
        <source>winst weggegeven</source>
        <translation>win thrown away</translation>
    </message>
    <message>
        <source>jij</source>
        <translation>you</translation>
    </message>
    <message>
        <source>computer</source>
        <translation>computer</translation>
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
        <source>%1. %2 in kolom %3: %4 → %5, %6</source>
        <translation>%1. %2 in column %3: %4 → %5, %6</translation>
    </message>
    <message>
        <source>beste: %1</source>
        <translation>best: %1</translation>
    </message>
</context>
<context>
    <name>ui::StatisticsWindow</name>
    <message>
        <source>&amp;Wissen</source>
        <translation>&amp;Reset</translation>
    </message>
    <message>
        <source>&amp;Sluiten</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>statistieken</source>
        <translation>statistics</translation>
    </message>
    <message>
        <source>gespeelde spellen per level</source>
        <translation>games played at each level</translation>
    </message>
    <message>
        <source>level</source>
        <translation>level</translation>
    </message>
    <message>
        <source>gewonnen</source>
        <translation>won</translation>
    </message>
    <message>
        <source>verloren</source>
        <translation>lost</translation>
    </message>
    <message>
        <source>gelijk</source>
        <translation>drawn</translation>
    </message>
    <message>
        <source>opgegeven</source>
        <translation>abandoned</translation>
    </message>
    <message>
        <source>gewonnen %</source>
        <translation>won %</translation>
    </message>
    <message>
        <source>Twee spelers: blauw won %1, rood won %2, gelijk %3</source>
        <translation>Two players: blue won %1, red won %2, drawn %3</translation>
    </message>
    <message>
        <source>Bewaard in %1</source>
        <translation>Kept in %1</translation>
    </message>
    <message>
        <source>kan statistieken niet lezen: %1</source>
        <translation>cannot read the statistics: %1</translation>
    </message>
    <message>
        <source>kan statistieken niet schrijven: %1</source>
        <translation>cannot write the statistics: %1</translation>
    </message>
    <message>
        <source>beschadigde statistieken bewaard als %1</source>
        <translation>damaged statistics kept as %1</translation>
    </message>
    <message>
        <source>Alle statistieken op nul zetten?</source>
        <translation>Set all statistics back to zero?</translation>
    </message>
</context>
</TS>
