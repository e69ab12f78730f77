<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr">
<context>
    <name>Accessibility</name>
    <message>
        <source>%1, de %2 à %3</source>
        <extracomment>A slider&apos;s or meter&apos;s description for screen readers: its reading, then its range</extracomment>
        <translation>%1, from %2 to %3</translation>
    </message>
    <message>
        <source>touche %1</source>
        <extracomment>Told beside a control the Tab key does not reach: its own key</extracomment>
        <translation>key %1</translation>
    </message>
</context>
<context>
    <name>Author</name>
    <message>
        <source>L&apos;équipe Veltrano</source>
        <extracomment>Who wrote the lesson, named in the presentation page&apos;s author box</extracomment>
        <translation>The Veltrano team</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Affiche cette aide et s&apos;arrête.</source>
        <translation>Displays this help and exits.</translation>
    </message>
    <message>
        <source>Affiche la version et s&apos;arrête.</source>
        <translation>Displays the version and exits.</translation>
    </message>
    <message>
        <source>Démarre la leçon à ce zoom, de %1 à %2 %, au lieu du dernier choisi.</source>
        <extracomment>%1 and %2 are the smallest and largest zoom steps, in percent</extracomment>
        <translation>Starts the lesson at this zoom, from %1 to %2 %, instead of the one last chosen.</translation>
    </message>
    <message>
        <source>pourcentage</source>
        <extracomment>the value of --zoom, as shown in the help: &quot;--zoom &lt;percent&gt;&quot;</extracomment>
        <translation>percent</translation>
    </message>
    <message>
        <source>Essayez « veltrano --help ».</source>
        <translation>Try &apos;veltrano --help&apos;.</translation>
    </message>
    <message>
        <source>veltrano : option inconnue « %1 »</source>
        <extracomment>%1 is the option as typed, &quot;--bogus&quot;</extracomment>
        <translation>veltrano: unknown option &apos;%1&apos;</translation>
    </message>
    <message>
        <source>veltrano : argument inattendu « %1 »</source>
        <extracomment>%1 is the argument as typed</extracomment>
        <translation>veltrano: unexpected argument &apos;%1&apos;</translation>
    </message>
    <message>
        <source>veltrano : --zoom attend un pourcentage entier de %1 à %2</source>
        <extracomment>%1 and %2 are the smallest and largest zoom steps</extracomment>
        <translation>veltrano: --zoom expects a whole percentage from %1 to %2</translation>
    </message>
    <message>
        <source>veltrano : --zoom attend un pourcentage entier de %1 à %2, pas « %3 »</source>
        <extracomment>%1 and %2 are the smallest and largest zoom steps, %3 the value typed</extracomment>
        <translation>veltrano: --zoom expects a whole percentage from %1 to %2, not &apos;%3&apos;</translation>
    </message>
    <message>
        <source>Utilisation : veltrano [options]</source>
        <translation>Usage: veltrano [options]</translation>
    </message>
    <message>
        <source>Le convertisseur analogique-numérique Flash, page par page.</source>
        <translation>The flash analog-to-digital converter, page by page.</translation>
    </message>
    <message>
        <source>Options :</source>
        <translation>Options:</translation>
    </message>
    <message>
        <source>Veltrano %1
Logiciel libre sous licence GPL-3.0 ou ultérieure.</source>
        <extracomment>%1 is the version number, &quot;1.0&quot;</extracomment>
        <translation>Veltrano %1
Free software under the GPL-3.0-or-later licence.</translation>
    </message>
</context>
<context>
    <name>DisplayCheck</name>
    <message>
        <source>%1 n&apos;est pas défini</source>
        <extracomment>%1 is an environment variable, DISPLAY or WAYLAND_DISPLAY</extracomment>
        <translation>%1 is not set</translation>
    </message>
    <message>
        <source>veltrano : aucun écran : ni DISPLAY (X11) ni WAYLAND_DISPLAY (Wayland) n&apos;est défini</source>
        <translation>veltrano: no display: neither DISPLAY (X11) nor WAYLAND_DISPLAY (Wayland) is set</translation>
    </message>
    <message>
        <source>veltrano : aucun écran n&apos;a pu être ouvert (%1)</source>
        <extracomment>%1 lists the variables tried, &quot;DISPLAY=:1, WAYLAND_DISPLAY n&apos;est pas défini&quot;</extracomment>
        <translation>veltrano: no display could be opened (%1)</translation>
    </message>
</context>
<context>
    <name>DlgPolarisation</name>
    <message>
        <source>Modification de la tension de polarisation</source>
        <translation>Change of the bias voltages</translation>
    </message>
    <message>
        <source>tension de polarisation V+:</source>
        <translation>bias voltage V+:</translation>
    </message>
    <message>
        <source>tension de polarisation V-:</source>
        <translation>bias voltage V-:</translation>
    </message>
    <message>
        <source>V+, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>V+, slider</translation>
    </message>
    <message>
        <source>V+, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>V+, value</translation>
    </message>
    <message>
        <source>V-, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>V-, slider</translation>
    </message>
    <message>
        <source>V-, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>V-, value</translation>
    </message>
</context>
<context>
    <name>FicheCAN</name>
    <message>
        <source>Présentation</source>
        <extracomment>Page tab</extracomment>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Pont de résistance</source>
        <extracomment>Page tab</extracomment>
        <translation>Resistor ladder</translation>
    </message>
    <message>
        <source>Comparateur</source>
        <extracomment>Page tab</extracomment>
        <translation>Comparator</translation>
    </message>
    <message>
        <source>Décodeur</source>
        <extracomment>Page tab</extracomment>
        <translation>Decoder</translation>
    </message>
    <message>
        <source>Montage complet</source>
        <extracomment>Page tab</extracomment>
        <translation>Complete converter</translation>
    </message>
    <message>
        <source>Quitter</source>
        <extracomment>Last page tab: clicking it ends the program</extracomment>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>GraphWindow</name>
    <message>
        <source>Graphe N(U)</source>
        <extracomment>The graph window&apos;s title: the binary value against the voltage to measure</extracomment>
        <translation>N(U) graph</translation>
    </message>
    <message>
        <source>Escalier &amp;idéal</source>
        <extracomment>Button: shows or hides the staircase ideal comparators would give; &amp; marks the access key</extracomment>
        <translation>&amp;Ideal staircase</translation>
    </message>
    <message>
        <source>&amp;Effacer</source>
        <extracomment>Button: clears the points plotted so far</extracomment>
        <translation>C&amp;lear</translation>
    </message>
    <message>
        <source>&amp;Copier</source>
        <extracomment>Button: copies the graph&apos;s picture to the clipboard</extracomment>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Enre&amp;gistrer…</source>
        <extracomment>Button: saves the graph&apos;s picture or its table in a file the user chooses</extracomment>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <extracomment>Button: closes the graph window</extracomment>
        <translation>Cl&amp;ose</translation>
    </message>
    <message>
        <source>graphe-N-U-Vref-%1V.png</source>
        <extracomment>The file name the save dialog proposes; %1 is the reference in volts</extracomment>
        <translation>graph-N-U-Vref-%1V.png</translation>
    </message>
    <message>
        <source>Enregistrer le graphe</source>
        <extracomment>The save dialog&apos;s title</extracomment>
        <translation>Save the graph</translation>
    </message>
    <message>
        <source>Courbe N(U)</source>
        <extracomment>What the graph is for a screen reader: the picture of the points the table lists</extracomment>
        <translation>N(U) curve</translation>
    </message>
    <message>
        <source>Copier le &amp;tableau</source>
        <extracomment>Button: copies the table of measurements as text a spreadsheet pastes into cells</extracomment>
        <translation>Copy the &amp;table</translation>
    </message>
    <message>
        <source>U %1, N %2</source>
        <extracomment>A new point of the graph as a screen reader says it: U in volts, then N</extracomment>
        <translation>U %1, N %2</translation>
    </message>
    <message>
        <source>1 mesure</source>
        <extracomment>How many measurements the notebook holds, said after a new one</extracomment>
        <translation>1 measurement</translation>
    </message>
    <message>
        <source>%1 mesures</source>
        <translation>%1 measurements</translation>
    </message>
    <message>
        <source>Vréf %1, seuils %2, %3, %4, %5</source>
        <extracomment>What the graph and its table are about, for screen readers: %1 the reference voltage, %2 to %5 the four thresholds, lowest first (&quot;Vréf 10 V, seuils 1 V, 3 V, 5 V, 7 V&quot;)</extracomment>
        <translation>Vref %1, thresholds %2, %3, %4, %5</translation>
    </message>
    <message>
        <source>Le graphe s&apos;enregistre en PNG (.png) ou en SVG (.svg), son tableau en CSV (.csv).</source>
        <extracomment>Why a save failed: the name given ends in another extension</extracomment>
        <translation>The graph is saved as PNG (.png) or SVG (.svg), its table as CSV (.csv).</translation>
    </message>
    <message>
        <source>Image PNG (*.png);;Dessin SVG (*.svg);;Tableau CSV (*.csv)</source>
        <extracomment>The save dialog&apos;s file types</extracomment>
        <translation>PNG image (*.png);;SVG drawing (*.svg);;CSV table (*.csv)</translation>
    </message>
    <message>
        <source>mesures-N-U-Vref-%1V.csv</source>
        <extracomment>The file name proposed for the notebook&apos;s table; %1 is the reference in volts</extracomment>
        <translation>measurements-N-U-Vref-%1V.csv</translation>
    </message>
    <message>
        <source>Tableau CSV (*.csv)</source>
        <extracomment>The save dialog&apos;s file type for the notebook&apos;s table</extracomment>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Escalier idéal affiché</source>
        <extracomment>Said once the ideal staircase is shown, or hidden</extracomment>
        <translation>Ideal staircase shown</translation>
    </message>
    <message>
        <source>Escalier idéal masqué</source>
        <translation>Ideal staircase hidden</translation>
    </message>
    <message>
        <source>Mesures effacées</source>
        <extracomment>Said once the points are cleared, before how many the table still holds</extracomment>
        <translation>Measurements cleared</translation>
    </message>
    <message>
        <source>Image du graphe copiée</source>
        <extracomment>Said once the graph&apos;s picture is on the clipboard</extracomment>
        <translation>Graph picture copied</translation>
    </message>
    <message>
        <source>Enregistré dans %1</source>
        <extracomment>Said once the graph or its table is saved; %1 is the file&apos;s name</extracomment>
        <translation>Saved to %1</translation>
    </message>
</context>
<context>
    <name>LessonView</name>
    <message>
        <source>Zoom non enregistré</source>
        <translation>Zoom not saved</translation>
    </message>
    <message>
        <source>Le zoom choisi n&apos;a pas pu être enregistré dans %1. Il reste en vigueur jusqu&apos;à la fermeture du programme.</source>
        <translation>The zoom chosen could not be saved in %1. It holds until the program is closed.</translation>
    </message>
    <message>
        <source>Zoom avant</source>
        <translation>Zoom in</translation>
    </message>
    <message>
        <source>Zoom arrière</source>
        <translation>Zoom out</translation>
    </message>
    <message>
        <source>Zoom %1 %</source>
        <translation>Zoom %1 %</translation>
    </message>
    <message>
        <source>Plein écran</source>
        <translation>Full screen</translation>
    </message>
    <message>
        <source>Fenêtre, plein écran quitté</source>
        <translation>Window, full screen left</translation>
    </message>
    <message>
        <source>Taille normale (100 %)</source>
        <translation>Normal size (100 %)</translation>
    </message>
</context>
<context>
    <name>MeasurePicture</name>
    <message>
        <source>%1 = %2</source>
        <extracomment>A dashed level of a notebook&apos;s graph: its name, then its value in volts (&quot;V+ = 5 V&quot;)</extracomment>
        <translation>%1 = %2</translation>
    </message>
</context>
<context>
    <name>NotebookView</name>
    <message>
        <source>Mesures</source>
        <extracomment>The notebook&apos;s table of measurements, as a screen reader names it</extracomment>
        <translation>Measurements</translation>
    </message>
</context>
<context>
    <name>NotebookWindow</name>
    <message>
        <source>&amp;Noter la mesure</source>
        <extracomment>Button: takes a row of what the page shows now; &amp; marks the access key</extracomment>
        <translation>&amp;Note the measurement</translation>
    </message>
    <message>
        <source>&amp;Supprimer la ligne</source>
        <extracomment>Button: deletes the table&apos;s current row</extracomment>
        <translation>&amp;Delete the row</translation>
    </message>
    <message>
        <source>Tout &amp;effacer</source>
        <extracomment>Button: deletes every row of the table</extracomment>
        <translation>Clear &amp;all</translation>
    </message>
    <message>
        <source>Copier le &amp;tableau</source>
        <extracomment>Button: copies the table of measurements as text a spreadsheet pastes into cells</extracomment>
        <translation>Copy the &amp;table</translation>
    </message>
    <message>
        <source>Enre&amp;gistrer…</source>
        <extracomment>Button: saves the table, or the graph, in a file the user chooses</extracomment>
        <translation>&amp;Save…</translation>
    </message>
    <message>
        <source>&amp;Fermer</source>
        <extracomment>Button: closes the notebook window</extracomment>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>1 mesure</source>
        <extracomment>How many measurements the notebook holds, said after a new one</extracomment>
        <translation>1 measurement</translation>
    </message>
    <message>
        <source>%1 mesures</source>
        <translation>%1 measurements</translation>
    </message>
    <message>
        <source>Tableau CSV (*.csv)</source>
        <extracomment>The save dialog&apos;s file type for the notebook&apos;s table</extracomment>
        <translation>CSV table (*.csv)</translation>
    </message>
    <message>
        <source>Enregistrer le tableau</source>
        <extracomment>The notebook&apos;s save dialog&apos;s title</extracomment>
        <translation>Save the table</translation>
    </message>
    <message>
        <source>&amp;Copier le graphe</source>
        <extracomment>Button: copies the graph&apos;s picture to the clipboard</extracomment>
        <translation>&amp;Copy the graph</translation>
    </message>
    <message>
        <source>Enregistrer le tableau ou le graphe</source>
        <extracomment>The save dialog&apos;s title when the notebook has a graph</extracomment>
        <translation>Save the table or the graph</translation>
    </message>
    <message>
        <source>Tableau CSV (*.csv);;Image PNG (*.png);;Dessin SVG (*.svg)</source>
        <extracomment>The save dialog&apos;s file types: the notebook&apos;s table, or its graph as a picture</extracomment>
        <translation>CSV table (*.csv);;PNG image (*.png);;SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>Le tableau s&apos;enregistre en CSV (.csv), son graphe en PNG (.png) ou en SVG (.svg).</source>
        <extracomment>Why a save failed: the name given ends in another extension</extracomment>
        <translation>The table is saved as CSV (.csv), its graph as PNG (.png) or SVG (.svg).</translation>
    </message>
    <message>
        <source>Le tableau s&apos;enregistre en CSV (.csv).</source>
        <extracomment>Why a save failed: the name given ends in another extension</extracomment>
        <translation>The table is saved as CSV (.csv).</translation>
    </message>
</context>
<context>
    <name>PageComparateur</name>
    <message>
        <source>&lt;B&gt;&lt;U&gt;Objectif:&lt;/U&gt;&lt;/B&gt;&lt;BR&gt;
1. Comment varie la tension en sortie de l&apos;amplificateur opérationnel (A.O) en fonction des tensions en entrée ? &lt;BR&gt;
2. Quelle est l&apos;influence de la tension de polarisation de l&apos;A.O ? Quel est le régime de fonctionnement de l&apos;A.O. - fonctionnement linéaire  ou 
fonctionnement en commutation ?
&lt;BR&gt;
&lt;BR&gt;
&lt;I&gt;Rappel:&lt;/I&gt;l&apos;A.O. est supposé parfait: les courants (entrée et sortie) sont nulles, et les tensions de saturation sont égales aux tensions de 
polarisation (en réalité les tensions de saturation sont légèrement inférieures aux tensions de polarisation).
 </source>
        <extracomment>The whole text of the panel, in its markup: B, I, U, BR, P align, FONT. The lines are joined with nothing between them: end a line with a space where two words meet.</extracomment>
        <translation>&lt;B&gt;&lt;U&gt;Objectives:&lt;/U&gt;&lt;/B&gt;&lt;BR&gt;
1. How does the output voltage of the operational amplifier (op-amp) vary with its input voltages? &lt;BR&gt;
2. What is the influence of the op-amp&apos;s bias voltages? In which mode does the op-amp work: linear operation or 
switching operation?
&lt;BR&gt;
&lt;BR&gt;
&lt;I&gt;Reminder:&lt;/I&gt; the op-amp is taken as ideal: its currents (input and output) are zero, and its saturation voltages equal its bias 
voltages (in reality the saturation voltages are slightly lower than the bias voltages).
 </translation>
    </message>
    <message>
        <source>Objectif</source>
        <extracomment>Screen-reader name of the panel that holds the page&apos;s objectives</extracomment>
        <translation>Objectives</translation>
    </message>
    <message>
        <source>modifier la tension de polarisation</source>
        <translation>change the bias voltages</translation>
    </message>
    <message>
        <source>s</source>
        <extracomment>Output pin drawn inside the op-amp symbol (s for sortie, output)</extracomment>
        <translation>out</translation>
    </message>
    <message>
        <source>A.O.</source>
        <extracomment>Abbreviation of amplificateur opérationnel (op-amp), written inside its symbol</extracomment>
        <translation>op-amp</translation>
    </message>
    <message>
        <source>E+</source>
        <extracomment>Symbol of the op-amp&apos;s non-inverting input (E for entrée, input); as short as a symbol</extracomment>
        <translation>In+</translation>
    </message>
    <message>
        <source>E-</source>
        <extracomment>Symbol of the op-amp&apos;s inverting input (E for entrée, input); as short as a symbol</extracomment>
        <translation>In-</translation>
    </message>
    <message>
        <source>E+, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>In+, value</translation>
    </message>
    <message>
        <source>E-, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>In-, value</translation>
    </message>
    <message>
        <source>V+, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>V+, value</translation>
    </message>
    <message>
        <source>V-, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>V-, value</translation>
    </message>
    <message>
        <source>Tension de polarisation positive</source>
        <translation>Positive bias voltage</translation>
    </message>
    <message>
        <source>Tension de polarisation négative</source>
        <translation>Negative bias voltage</translation>
    </message>
    <message>
        <source>Tension de sortie</source>
        <translation>Output voltage</translation>
    </message>
    <message>
        <source>Vs, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vs, value</translation>
    </message>
    <message>
        <source>Valeur binaire</source>
        <translation>Binary value</translation>
    </message>
    <message>
        <source>Vs, valeur binaire</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vs, binary value</translation>
    </message>
    <message>
        <source>tension à l&apos;entrée E+</source>
        <translation>voltage at input In+</translation>
    </message>
    <message>
        <source>E+, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>In+, slider</translation>
    </message>
    <message>
        <source>tension à l&apos;entrée E-</source>
        <translation>voltage at input In-</translation>
    </message>
    <message>
        <source>E-, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>In-, slider</translation>
    </message>
</context>
<context>
    <name>PageDecodeur</name>
    <message>
        <source>&lt;FONT face=&quot;Arial&quot; size=&quot;10&quot;&gt;&lt;B&gt;&lt;U&gt;Objectif:&lt;/U&gt;&lt;/B&gt;&lt;BR&gt;
Déterminer la table de vérité du circuit logique de décodage.&lt;BR&gt;&lt;BR&gt;
&lt;I&gt;Remarque:&lt;/I&gt; le circuit comporte 7 entrées et non 4.&lt;/FONT&gt;</source>
        <extracomment>The whole text of the panel, in its markup: B, I, U, BR, P align, FONT. The lines are joined with nothing between them: end a line with a space where two words meet.</extracomment>
        <translation>&lt;FONT face=&quot;Arial&quot; size=&quot;10&quot;&gt;&lt;B&gt;&lt;U&gt;Objective:&lt;/U&gt;&lt;/B&gt;&lt;BR&gt;
Find the truth table of the decoding logic circuit.&lt;BR&gt;&lt;BR&gt;
&lt;I&gt;Note:&lt;/I&gt; the circuit has 7 inputs, not 4.&lt;/FONT&gt;</translation>
    </message>
    <message>
        <source>Objectif</source>
        <extracomment>Screen-reader name of the panel that holds the page&apos;s objectives</extracomment>
        <translation>Objectives</translation>
    </message>
    <message>
        <source>A, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>A, level</translation>
    </message>
    <message>
        <source>B, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>B, level</translation>
    </message>
    <message>
        <source>C, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>C, level</translation>
    </message>
    <message>
        <source>D, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>D, level</translation>
    </message>
    <message>
        <source>Voyant A</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp A</translation>
    </message>
    <message>
        <source>Voyant B</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp B</translation>
    </message>
    <message>
        <source>Voyant C</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp C</translation>
    </message>
    <message>
        <source>Voyant D</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp D</translation>
    </message>
    <message>
        <source>Voyant E0</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp E0</translation>
    </message>
    <message>
        <source>Voyant E1</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp E1</translation>
    </message>
    <message>
        <source>Voyant E2</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp E2</translation>
    </message>
    <message>
        <source>Valeur binaire, afficheur</source>
        <translation>Binary value, display</translation>
    </message>
    <message>
        <source>Entrée</source>
        <extracomment>Screen-reader name of the decoder page&apos;s input slider</extracomment>
        <translation>Input</translation>
    </message>
    <message>
        <source>décodeur</source>
        <extracomment>Name of the decoder block in the diagram</extracomment>
        <translation>decoder</translation>
    </message>
    <message>
        <source>E0, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>E0, value</translation>
    </message>
    <message>
        <source>E1, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>E1, value</translation>
    </message>
    <message>
        <source>E2, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>E2, value</translation>
    </message>
    <message>
        <source>Valeur binaire</source>
        <translation>Binary value</translation>
    </message>
</context>
<context>
    <name>PageFin</name>
    <message>
        <source>Voyant A</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp A</translation>
    </message>
    <message>
        <source>Voyant B</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp B</translation>
    </message>
    <message>
        <source>Voyant C</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp C</translation>
    </message>
    <message>
        <source>Voyant D</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp D</translation>
    </message>
    <message>
        <source>Voyant E0</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp E0</translation>
    </message>
    <message>
        <source>Voyant E1</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp E1</translation>
    </message>
    <message>
        <source>Voyant E2</source>
        <extracomment>Screen-reader name of a logic lamp (red for 1, white for 0)</extracomment>
        <translation>Lamp E2</translation>
    </message>
    <message>
        <source>Vréf</source>
        <extracomment>Symbol of the reference voltage at the top of the resistor ladder</extracomment>
        <translation>Vref</translation>
    </message>
    <message>
        <source>Vréf, sommet du pont</source>
        <translation>Vref, top of the ladder</translation>
    </message>
    <message>
        <source>A, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>A, level</translation>
    </message>
    <message>
        <source>B, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>B, level</translation>
    </message>
    <message>
        <source>C, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>C, level</translation>
    </message>
    <message>
        <source>D, niveau</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>D, level</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;U&gt;Objectif:&lt;/U&gt;&lt;/B&gt;&lt;BR&gt;&lt;BR&gt;
1. Tracer le graphe N (valeur binaire) en fonction de la tension à mesurer U.&lt;BR&gt;
2. Expliquer le fonctionnement de chacune des parties du système.&lt;BR&gt;
3. Quels sont les avantages et les inconvénients de ce CAN ?&lt;BR&gt;
4. Quelles sont les autres architectures utilisées pour les CAN ?&lt;BR&gt;
&lt;B&gt;Conclure.&lt;/B&gt;</source>
        <extracomment>The whole text of the panel, in its markup: B, I, U, BR, P align, FONT. The lines are joined with nothing between them: end a line with a space where two words meet.</extracomment>
        <translation>&lt;B&gt;&lt;U&gt;Objectives:&lt;/U&gt;&lt;/B&gt;&lt;BR&gt;&lt;BR&gt;
1. Plot the graph of N (binary value) against U, the voltage to measure.&lt;BR&gt;
2. Explain how each part of the system works.&lt;BR&gt;
3. What are the advantages and the drawbacks of this ADC?&lt;BR&gt;
4. What other architectures are used for ADCs?&lt;BR&gt;
&lt;B&gt;Conclude.&lt;/B&gt;</translation>
    </message>
    <message>
        <source>Objectif</source>
        <extracomment>Screen-reader name of the panel that holds the page&apos;s objectives</extracomment>
        <translation>Objectives</translation>
    </message>
    <message>
        <source>Pont de résistance</source>
        <translation>Resistor ladder</translation>
    </message>
    <message>
        <source>comparateurs</source>
        <extracomment>Name of the block of comparators in the diagram</extracomment>
        <translation>comparators</translation>
    </message>
    <message>
        <source>Vréf, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vref, slider</translation>
    </message>
    <message>
        <source>Vréf, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vref, value</translation>
    </message>
    <message>
        <source>décodeur</source>
        <extracomment>Name of the decoder block in the diagram</extracomment>
        <translation>decoder</translation>
    </message>
    <message>
        <source>E0, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>E0, value</translation>
    </message>
    <message>
        <source>E1, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>E1, value</translation>
    </message>
    <message>
        <source>E2, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>E2, value</translation>
    </message>
    <message>
        <source>Valeur binaire, afficheur</source>
        <translation>Binary value, display</translation>
    </message>
    <message>
        <source>Valeur binaire</source>
        <translation>Binary value</translation>
    </message>
    <message>
        <source>U, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>U, slider</translation>
    </message>
    <message>
        <source>tension à mesurer</source>
        <translation>voltage to measure</translation>
    </message>
    <message>
        <source>U, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>U, value</translation>
    </message>
</context>
<context>
    <name>PagePresentation</name>
    <message>
        <source>&lt;P align=&quot;center&quot;&gt;&lt;FONT face=&quot;Arial&quot; size=&quot;11&quot; color=&quot;#0000A0&quot;&gt;&lt;B&gt;&lt;U&gt;Un convertisseur 
Analogique-Numérique&lt;/U&gt;&lt;/B&gt;&lt;/FONT&gt;&lt;/P&gt;
&lt;BR&gt;&lt;BR&gt;
&lt;P align=&quot;left&quot;&gt;L&apos;objectif du logiciel est de comprendre le principe de fonctionnement d&apos;un type de convertisseur analogique-numérique appelé convertisseur 
 Flash ou encore parallèle.&lt;BR&gt;
Les composants dans cette simulation sont supposés parfaits.&lt;BR&gt;&lt;BR&gt;
Ce programme est avant tout une initiation au C.A.N. pour le programme de M.P.I. - option de seconde. &lt;/P&gt;</source>
        <extracomment>The whole text of the panel, in its markup: B, I, U, BR, P align, FONT. The lines are joined with nothing between them: end a line with a space where two words meet.</extracomment>
        <translation>&lt;P align=&quot;center&quot;&gt;&lt;FONT face=&quot;Arial&quot; size=&quot;11&quot; color=&quot;#0000A0&quot;&gt;&lt;B&gt;&lt;U&gt;An Analog-to-Digital 
Converter&lt;/U&gt;&lt;/B&gt;&lt;/FONT&gt;&lt;/P&gt;
&lt;BR&gt;&lt;BR&gt;
&lt;P align=&quot;left&quot;&gt;This program shows how one kind of analog-to-digital converter works: the converter called 
flash, or parallel.&lt;BR&gt;
The components in this simulation are taken as ideal.&lt;BR&gt;&lt;BR&gt;
Above all, it is an introduction to the ADC for the M.P.I. course, an option of the French year 10 (seconde). &lt;/P&gt;</translation>
    </message>
    <message>
        <source>Présentation</source>
        <translation>Introduction</translation>
    </message>
    <message>
        <source>Auteur</source>
        <translation>Author</translation>
    </message>
    <message>
        <source>Envoyer un e-mail à l&apos;auteur</source>
        <translation>Send an e-mail to the author</translation>
    </message>
    <message>
        <source>ENTREE ANALOGIQUE</source>
        <translation>ANALOG INPUT</translation>
    </message>
    <message>
        <source>Tension à mesurer</source>
        <translation>Voltage to measure</translation>
    </message>
    <message>
        <source>C.A.N Parallèle ou &quot;FLASH&apos;</source>
        <extracomment>Title of the converter diagram; C.A.N: convertisseur analogique-numérique, ADC</extracomment>
        <translation>Parallel or &quot;FLASH&quot; ADC</translation>
    </message>
    <message>
        <source>Ensemble de </source>
        <extracomment>First piece of the caption &apos;Ensemble de comparateurs&apos;, drawn over two lines; the next piece is &apos;comparateurs&apos;</extracomment>
        <translation>Set of </translation>
    </message>
    <message>
        <source>Ensemble de comparateurs</source>
        <translation>Set of comparators</translation>
    </message>
    <message>
        <source>comparateurs</source>
        <extracomment>Name of the block of comparators in the diagram</extracomment>
        <translation>comparators</translation>
    </message>
    <message>
        <source>Tension de référence</source>
        <translation>Reference voltage</translation>
    </message>
    <message>
        <source>Pont de résistance</source>
        <translation>Resistor ladder</translation>
    </message>
    <message>
        <source>Un décodeur</source>
        <translation>A decoder</translation>
    </message>
    <message>
        <source>SORTIE NUMERIQUE</source>
        <translation>DIGITAL OUTPUT</translation>
    </message>
    <message>
        <source>Valeur binaire</source>
        <translation>Binary value</translation>
    </message>
</context>
<context>
    <name>PageResistance</name>
    <message>
        <source>Vréf</source>
        <extracomment>Symbol of the reference voltage at the top of the resistor ladder</extracomment>
        <translation>Vref</translation>
    </message>
    <message>
        <source>Ampèremètre</source>
        <translation>Ammeter</translation>
    </message>
    <message>
        <source>&lt;B&gt;&lt;U&gt;Objectif&lt;/U&gt;&lt;/B&gt;:&lt;BR&gt;
&lt;BR&gt;
1. Quelle est l&apos;influence de la valeur de référence Vréf sur les tensions aux bornes de chaque résistance ?&lt;BR&gt;
2. Quelle est l&apos;influence de la valeur de la résistance sur les tensions aux bornes de chaque résistance ? Quelle grandeur physique est-elle 
modifiée ?&lt;BR&gt;
3. Quel est le pas (variation de la tension d&apos;une résistance à la suivante) du réseau de résistance ?</source>
        <extracomment>The whole text of the panel, in its markup: B, I, U, BR, P align, FONT. The lines are joined with nothing between them: end a line with a space where two words meet.</extracomment>
        <translation>&lt;B&gt;&lt;U&gt;Objectives&lt;/U&gt;&lt;/B&gt;:&lt;BR&gt;
&lt;BR&gt;
1. What is the influence of the reference voltage Vref on the voltage across each resistor?&lt;BR&gt;
2. What is the influence of the resistance on the voltage across each resistor? Which physical quantity does it 
change?&lt;BR&gt;
3. What is the step (the change in voltage from one resistor to the next) of the resistor ladder?</translation>
    </message>
    <message>
        <source>Objectif</source>
        <extracomment>Screen-reader name of the panel that holds the page&apos;s objectives</extracomment>
        <translation>Objectives</translation>
    </message>
    <message>
        <source>3R/2, entre Va et Vb</source>
        <translation>3R/2, between Va and Vb</translation>
    </message>
    <message>
        <source>R, entre Vb et Vc</source>
        <translation>R, between Vb and Vc</translation>
    </message>
    <message>
        <source>R, entre Vc et Vd</source>
        <translation>R, between Vc and Vd</translation>
    </message>
    <message>
        <source>R, entre Vd et Ve</source>
        <translation>R, between Vd and Ve</translation>
    </message>
    <message>
        <source>R/2, entre Ve et l&apos;ampèremètre</source>
        <translation>R/2, between Ve and the ammeter</translation>
    </message>
    <message>
        <source>Valeur de Vréf:</source>
        <translation>Value of Vref:</translation>
    </message>
    <message>
        <source>Valeur de R (en k</source>
        <extracomment>First piece of the caption &apos;Valeur de R (en kΩ):&apos;, drawn in three pieces; the unit&apos;s Ω and &apos;): &apos; follow</extracomment>
        <translation>Value of R (in k</translation>
    </message>
    <message>
        <source>Valeur de R (en kΩ):</source>
        <translation>Value of R (in kΩ):</translation>
    </message>
    <message>
        <source>Vréf, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vref, value</translation>
    </message>
    <message>
        <source>Va, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Va, value</translation>
    </message>
    <message>
        <source>Vb, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vb, value</translation>
    </message>
    <message>
        <source>Vc, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vc, value</translation>
    </message>
    <message>
        <source>Vd, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vd, value</translation>
    </message>
    <message>
        <source>Ve, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Ve, value</translation>
    </message>
    <message>
        <source>R, valeur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>R, value</translation>
    </message>
    <message>
        <source>Courant</source>
        <extracomment>Screen-reader name of the box showing the current through the ladder</extracomment>
        <translation>Current</translation>
    </message>
    <message>
        <source>Vréf, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>Vref, slider</translation>
    </message>
    <message>
        <source>R, curseur</source>
        <extracomment>Screen-reader name: the quantity&apos;s symbol, then what the control is (curseur: slider, valeur: value box, niveau: logic level)</extracomment>
        <translation>R, slider</translation>
    </message>
</context>
<context>
    <name>SaveDialog</name>
    <message>
        <source>%1 existe déjà. Voulez-vous le remplacer ?</source>
        <extracomment>Asked before replacing a file the dialog could not warn about (its extension was added); %1 is its name</extracomment>
        <translation>%1 already exists. Do you want to replace it?</translation>
    </message>
    <message>
        <source>Le tableau n&apos;a pas pu être enregistré dans %1.
%2</source>
        <extracomment>%1 is the file the user chose, %2 the reason, a sentence</extracomment>
        <translation>The table could not be saved to %1.
%2</translation>
    </message>
    <message>
        <source>Le graphe n&apos;a pas pu être enregistré dans %1.
%2</source>
        <extracomment>%1 is the file the user chose, %2 the reason, a sentence</extracomment>
        <translation>The graph could not be saved to %1.
%2</translation>
    </message>
</context>
<context>
    <name>SavedFile</name>
    <message>
        <source>Le dossier %1 n&apos;existe pas.</source>
        <extracomment>Why a save failed; %1 is the folder chosen</extracomment>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>Le disque est plein.</source>
        <extracomment>Why a save failed</extracomment>
        <translation>The disk is full.</translation>
    </message>
    <message>
        <source>Le dossier %1 est protégé en écriture.</source>
        <extracomment>Why a save failed; %1 is the folder chosen</extracomment>
        <translation>The folder %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Le fichier %1 est protégé en écriture.</source>
        <extracomment>Why a save failed; %1 is the file chosen</extracomment>
        <translation>The file %1 cannot be written to.</translation>
    </message>
    <message>
        <source>Le système a répondu : %1.</source>
        <extracomment>Why a save failed, in the system&apos;s words (%1), when it is none of the usual reasons</extracomment>
        <translation>The system answered: %1.</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>3 R sur 2</source>
        <extracomment>A resistor&apos;s symbol read aloud: three R over two</extracomment>
        <translation>3 R over 2</translation>
    </message>
    <message>
        <source>R sur 2</source>
        <extracomment>A resistor&apos;s symbol read aloud: R over two</extracomment>
        <translation>R over 2</translation>
    </message>
    <message>
        <source>E plus</source>
        <extracomment>The comparator&apos;s inputs and bias voltages read aloud</extracomment>
        <translation>E plus</translation>
    </message>
    <message>
        <source>E moins</source>
        <translation>E minus</translation>
    </message>
    <message>
        <source>V plus</source>
        <translation>V plus</translation>
    </message>
    <message>
        <source>In plus</source>
        <extracomment>The comparator&apos;s inputs as the English pages name them (In+, In-)</extracomment>
        <translation>In plus</translation>
    </message>
    <message>
        <source>In moins</source>
        <translation>In minus</translation>
    </message>
    <message>
        <source>V moins</source>
        <translation>V minus</translation>
    </message>
    <message>
        <source>kilo-ohms</source>
        <extracomment>A unit read aloud</extracomment>
        <translation>kilo-ohms</translation>
    </message>
    <message>
        <source> milliampères</source>
        <extracomment>A unit read aloud, after a number</extracomment>
        <translation> milliamperes</translation>
    </message>
    <message>
        <source> volts</source>
        <extracomment>A unit read aloud, after a number</extracomment>
        <translation> volts</translation>
    </message>
    <message>
        <source>N de U</source>
        <extracomment>The graph&apos;s name read aloud: N as a function of U</extracomment>
        <translation>N of U</translation>
    </message>
</context>
<context>
    <name>StaircasePicture</name>
    <message>
        <source>U (V)</source>
        <extracomment>The horizontal axis: the voltage to measure and its unit</extracomment>
        <translation>U (V)</translation>
    </message>
    <message>
        <source>N(U) pour Vréf = %1</source>
        <extracomment>Above the graph: the reference voltage it is drawn for, %1 in volts (&quot;10 V&quot;)</extracomment>
        <translation>N(U) for Vref = %1</translation>
    </message>
    <message>
        <source>N</source>
        <extracomment>The vertical axis: the decoder&apos;s binary value</extracomment>
        <translation>N</translation>
    </message>
</context>
<context>
    <name>TBitBtn</name>
    <message>
        <source>Annuler</source>
        <extracomment>The button that closes a dialog leaving everything as it was</extracomment>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFicheCAN</name>
    <message>
        <source>&lt;U&gt;Auteur&lt;/U&gt;: %1 - Enseignant &lt;BR&gt;
&lt;U&gt;Version&lt;/U&gt;: %2 </source>
        <extracomment>The author box: %1 is the author&apos;s name, %2 the version (&quot;1.0&quot;); one line of the box a line of the text</extracomment>
        <translation>&lt;U&gt;Author&lt;/U&gt;: %1 - Teacher &lt;BR&gt;
&lt;U&gt;Version&lt;/U&gt;: %2 </translation>
    </message>
    <message>
        <source>Graphe N(U)…</source>
        <extracomment>The entry on the complete converter page that opens the graph window</extracomment>
        <translation>N(U) graph…</translation>
    </message>
    <message>
        <source>%1 : écrire à l&apos;auteur</source>
        <translation>%1: write to the author</translation>
    </message>
    <message>
        <source>%1 : aller jusqu&apos;au lien d&apos;écriture à l&apos;auteur, %2 l&apos;ouvre</source>
        <translation>%1: go to the link that writes to the author, %2 opens it</translation>
    </message>
    <message>
        <source>%1 : les valeurs de la page, Vréf et R se règlent depuis leur case</source>
        <translation>%1: the page&apos;s values; Vref and R are set from their boxes</translation>
    </message>
    <message>
        <source>%1 : les valeurs de la page, E+ et E- se règlent depuis leur case</source>
        <translation>%1: the page&apos;s values; In+ and In- are set from their boxes</translation>
    </message>
    <message>
        <source>%1 : modifier la tension de polarisation</source>
        <translation>%1: change the bias voltage</translation>
    </message>
    <message>
        <source>%1 : l&apos;entrée du décodeur</source>
        <translation>%1: the decoder&apos;s input</translation>
    </message>
    <message>
        <source>%1 : les sorties E0 à E2</source>
        <translation>%1: the outputs E0 to E2</translation>
    </message>
    <message>
        <source>%1 : les valeurs de la page, Vréf et U se règlent depuis leur case</source>
        <translation>%1: the page&apos;s values; Vref and U are set from their boxes</translation>
    </message>
    <message>
        <source>%1 : ouvrir ou fermer le graphe N(U)</source>
        <translation>%1: open or close the graph N(U)</translation>
    </message>
    <message>
        <source>%1 : lire l&apos;objectif de la page d&apos;un seul tenant</source>
        <translation>%1: read the page&apos;s objectives as one text</translation>
    </message>
    <message>
        <source>Haut, Bas, Page haut, Page bas, Début, Fin : régler la valeur de la case, le résultat est dit ensuite ; lu à nouveau avec la case</source>
        <translation>Up, Down, Page Up, Page Down, Home, End: set the box&apos;s value; the result is said after it, and read again with the box</translation>
    </message>
    <message>
        <source>%1, %2 : page suivante, précédente</source>
        <translation>%1, %2: next, previous page</translation>
    </message>
    <message>
        <source>%1, %2, %3 : agrandir, réduire, taille normale</source>
        <translation>%1, %2, %3: zoom in, zoom out, normal size</translation>
    </message>
    <message>
        <source>%1 : plein écran, et retour</source>
        <translation>%1: full screen, and back</translation>
    </message>
    <message>
        <source>%1 : cette aide</source>
        <translation>%1: this help</translation>
    </message>
    <message>
        <source>Touches de la page %1</source>
        <translation>Keys of the page %1</translation>
    </message>
    <message>
        <source>Va %1, Vb %2, Vc %3, Vd %4, Ve %5</source>
        <translation>Va %1, Vb %2, Vc %3, Vd %4, Ve %5</translation>
    </message>
    <message>
        <source>courant %1</source>
        <translation>current %1</translation>
    </message>
    <message>
        <source>niveaux A B C D : %1, code %2</source>
        <translation>levels A B C D: %1, code %2</translation>
    </message>
    <message>
        <source>seuils Va %1, Vb %2, Vc %3, Vd %4</source>
        <translation>thresholds Va %1, Vb %2, Vc %3, Vd %4</translation>
    </message>
    <message>
        <source>comparateur %1 à %2</source>
        <translation>comparator %1 to %2</translation>
    </message>
    <message>
        <source>code N %1</source>
        <translation>code N %1</translation>
    </message>
    <message>
        <source>sortie Vs %1, saturée en haut</source>
        <translation>output Vs %1, saturated high</translation>
    </message>
    <message>
        <source>sortie Vs %1, saturée en bas</source>
        <translation>output Vs %1, saturated low</translation>
    </message>
    <message>
        <source>Le carnet de mesures contient des mesures qui n&apos;ont été ni enregistrées ni copiées.</source>
        <extracomment>Asked when the program is about to end</extracomment>
        <translation>The lab notebook holds measurements that were neither saved nor copied.</translation>
    </message>
    <message>
        <source>Voulez-vous les enregistrer avant de quitter ?</source>
        <extracomment>Asked when the program is about to end, under the sentence on unsaved measurements</extracomment>
        <translation>Do you want to save them before quitting?</translation>
    </message>
    <message>
        <source>Enregistrer…</source>
        <extracomment>Button of the question asked before ending: save the measurements first</extracomment>
        <translation>Save…</translation>
    </message>
    <message>
        <source>Quitter sans enregistrer</source>
        <extracomment>Button of the question asked before ending: end and lose the measurements</extracomment>
        <translation>Quit without saving</translation>
    </message>
    <message>
        <source>Annuler</source>
        <extracomment>Button of the question asked before ending: do not end</extracomment>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>sortie Vs %1, entrées égales</source>
        <translation>output Vs %1, equal inputs</translation>
    </message>
    <message>
        <source>Carnet…</source>
        <extracomment>The entry on a lesson page that opens its notebook of measurements</extracomment>
        <translation>Notebook…</translation>
    </message>
    <message>
        <source>Vréf</source>
        <extracomment>Column of the ladder&apos;s notebook: the reference voltage</extracomment>
        <translation>Vref</translation>
    </message>
    <message>
        <source>kΩ</source>
        <extracomment>Column of the ladder&apos;s notebook: the resistance R, in kilo-ohms</extracomment>
        <translation>kΩ</translation>
    </message>
    <message>
        <source>Carnet : pont de résistance</source>
        <extracomment>Title of the notebook window of the resistor ladder page</extracomment>
        <translation>Notebook: resistor ladder</translation>
    </message>
    <message>
        <source>Carnet : comparateur</source>
        <extracomment>Title of the notebook window of the comparator page</extracomment>
        <translation>Notebook: comparator</translation>
    </message>
    <message>
        <source>Carnet : décodeur</source>
        <extracomment>Title of the notebook window of the decoder page</extracomment>
        <translation>Notebook: decoder</translation>
    </message>
    <message>
        <source>Tension aux bornes de chaque résistance en fonction de Vréf</source>
        <extracomment>Title of the ladder notebook&apos;s graph</extracomment>
        <translation>Voltage across each resistor against Vref</translation>
    </message>
    <message>
        <source>U (V)</source>
        <extracomment>The vertical axis of the ladder notebook&apos;s graph: a resistor&apos;s voltage, in volts</extracomment>
        <translation>U (V)</translation>
    </message>
    <message>
        <source>Vs en fonction de E+ − E−</source>
        <extracomment>Title of the comparator notebook&apos;s graph</extracomment>
        <translation>Vs against E+ − E−</translation>
    </message>
</context>
<context>
    <name>TransferTable</name>
    <message>
        <source>Vréf</source>
        <extracomment>Column of the converter&apos;s notebook: the reference voltage</extracomment>
        <translation>Vref</translation>
    </message>
</context>
</TS>
