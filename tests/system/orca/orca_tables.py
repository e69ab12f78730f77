"""The lessons as a blind student does them: each task, the keys pressed
(xdotool key names; several in one string are pressed as one gesture, as a
double press; "repeat:N:key" a held key; "type:text" typed text) and the
words Orca must say after them; "at most once:words" is said once or not at
all, "not:words" never. A phrase "opened:X" is what the mail program must
have been handed instead."""

LESSONS = [
    # Start and pages
    ("Démarrer: la fenêtre et sa page", [], ["Veltrano cadre", "Présentation onglet"]),
    ("Présentation: lire la page (revue à plat)", ["KP_Add KP_Add"],
     ["Un convertisseur Analogique-Numérique", "L'objectif du logiciel est de comprendre",
      "Auteur: L'équipe Veltrano", "Envoyer un e-mail à l'auteur"]),
    ("Présentation: Tab atteint le lien", ["Tab"], ["Envoyer un e-mail à l'auteur", "lien", "Alt+E"]),
    ("Présentation: retour aux onglets", ["shift+Tab"], ["Présentation onglet"]),
    ("Présentation: écrire à l'auteur (Alt+E)", ["alt+e"], ["opened:mailto:"]),

    # The resistor bridge
    ("Pont: la page", ["ctrl+Tab"], ["Pont de résistance onglet"]),
    # A caption and the box it names said once: "Valeur de Vréf", not "Valeur de Vréf Vréf, valeur".
    ("Pont: Tab vers Vréf, nommé une fois", ["Tab"],
     ["Valeur de Vréf", "0 V", "bouton de réglage", "at most once:Vréf"]),
    ("Pont: Vréf monte à 3 V, les tensions des nœuds après", ["Up", "Up", "Up"],
     ["1 V", "2 V", "3 V", "Va 3 volts, Vb 2,1 volts, Vc 1,5 volts, Vd 0,9 volts, Ve 0,3 volts"]),
    # A value typed into the box holds only once Enter sets it: Échap or
    # leaving the box gives back the value in force, which Orca then reads.
    ("Pont: taper 5 dans Vréf", ["5"], []),
    ("Pont: Échap rend la valeur en vigueur, 3 V", ["Escape"], ["3 V", "not:V5"]),
    ("Pont: taper 5 puis quitter Vréf et y revenir", ["5", "Tab", "shift+Tab"],
     ["Va", "Valeur de Vréf", "3 V", "not:V5"]),
    ("Pont: taper 4 et Entrée, Vréf passe à 4 V, les nœuds après", ["ctrl+a", "4", "Return"],
     ["4 V", "Va 4 volts, Vb 2,8 volts"]),
    ("Pont: Vréf revient à 3 V", ["Down"], ["3 V", "Va 3 volts"]),
    ("Pont: lire Va", ["Tab"], ["Va", "3 V"]),
    ("Pont: lire Vb", ["Tab"], ["Vb", "2,1 V"]),
    ("Pont: lire Ve", ["Tab", "Tab", "Tab"], ["Vc", "1,5 V", "Ve", "0,3 V"]),
    ("Pont: Tab vers R, kΩ dit en mots", ["Tab"], ["Valeur de R (en kilo-ohms)", "10 kilo-ohms"]),
    ("Pont: R monte à 11 kΩ, le courant après", ["Up"], ["11 kilo-ohms", "courant 0,055 milliampères"]),
    ("Pont: lire le courant", ["Tab"], ["Courant", "0,055 mA"]),
    ("Pont: revoir la page, ampèremètre compris", ["KP_Add KP_Add"],
     ["Objectif", "Valeur de Vréf: 3 V", "Valeur de R (en kΩ): 11 kilo-ohms Vb 2,1 V", "Vc 1,5 V | 0,055 mA"]),
    # The bridge's notebook: a row taken opens it on its table; the next
    # row is heard as the table's current cell moves to it.
    ("Carnet du pont: noter la mesure (Ctrl+Entrée)", ["ctrl+Return"], ["Carnet : pont de résistance", "Mesures", "1 mesure"]),
    ("Carnet du pont: une deuxième mesure", ["ctrl+Return"], ["3 V", "2,1 V", "Vréf (V)"]),
    ("Carnet du pont: copier le tableau (Ctrl+Maj+C)", ["ctrl+shift+c"], []),
    ("Carnet du pont: fermer (Échap)", ["Escape"], []),

    # The comparator and its bias dialog
    ("Comparateur: la page, E+ dit en mots, une fois", ["ctrl+Tab"],
     ["Comparateur onglet", "E plus", "0 V", "at most once:E plus"]),
    ("Comparateur: E+ monte à 2 V, la sortie après", ["Up", "Up"],
     ["1 V", "2 V", "sortie Vs 5 volts, saturée en haut"]),
    ("Comparateur: lire E- et les polarisations", ["Tab", "Tab", "Tab"],
     ["E moins", "at most once:E moins", "0 V", "Tension de polarisation positive", "5 V", "Tension de polarisation négative", "0 V"]),
    ("Comparateur: lire la sortie", ["Tab"], ["Tension de sortie", "5 V"]),
    ("Polarisation: ouvrir (Alt+M)", ["alt+m"],
     ["Modification de la tension de polarisation boîte de dialogue", "OK bouton"]),
    ("Polarisation: Tab vers V+", ["Tab", "Tab"], ["Annuler bouton", "V plus", "5 V"]),
    ("Polarisation: V+ monte à 6 V", ["Up"], ["6 V"]),
    ("Polarisation: OK, retour à la sortie", ["Return"], ["Tension de sortie", "6 V"]),
    ("Polarisation: rouvrir, OK a le focus", ["alt+m"], ["OK bouton"]),
    ("Polarisation: Échap, retour à la sortie", ["Escape"], ["Tension de sortie", "6 V"]),
    ("Comparateur: lire la valeur binaire", ["Tab"], ["Valeur binaire", "1"]),

    # The decoder
    ("Décodeur: la page", ["ctrl+Tab"], ["Décodeur onglet", "E0", "0"]),
    ("Décodeur: l'entrée (Alt+E)", ["alt+e"], ["Entrée glissière", "0"]),
    ("Décodeur: l'entrée monte à 150, niveaux et code après", ["Prior", "Prior", "Prior"],
     ["50", "100", "150", "niveaux A B C D : 0 0 0 1, code 001"]),
    ("Décodeur: revoir niveaux, voyants et valeur binaire", ["KP_Add KP_Add"],
     ["0 A", "0 B", "0 C", "1 D", "Valeur binaire", "001"]),
    ("Décodeur: lire E0", ["Tab"], ["E0", "1"]),

    # The complete converter
    ("Montage complet: la page", ["ctrl+Tab"], ["Montage complet onglet", "Vréf", "10 V"]),
    ("Montage: lire les seuils", ["Tab", "Tab", "Tab", "Tab"], ["Va", "7 V", "Vb", "5 V", "Vc", "3 V", "Vd", "1 V"]),
    ("Montage: Tab vers U", ["Tab", "Tab", "Tab", "Tab"], ["U:", "0,0 V", "bouton de réglage"]),
    ("Montage: U monte à 4,5 V, le code N et les comparateurs après",
     ["Prior", "Prior", "Prior", "Prior", "Up", "Up", "Up", "Up", "Up"],
     ["1 V", "4 V", "4,5 V", "code N 001, comparateur D à 1", "code N 010, comparateur C à 1"]),
    ("Montage: redemander le résultat (où suis-je)", ["KP_Enter"], ["code N 010"]),
    ("Montage: revoir la valeur binaire", ["KP_Add KP_Add"], ["Valeur binaire", "010"]),
    ("Montage: lire E2, E1, E0", ["shift+Tab", "shift+Tab", "shift+Tab"], ["E2", "0", "E1", "1", "E0", "0"]),
    ("Montage: retour à U", ["Tab", "Tab", "Tab"], ["U:", "4,5 V", "not:U, valeur"]),
    ("Montage: U revient à 0", ["Home"], ["0 V", "code N 000"]),
    # A held key: Orca may say many values, but no more than one result,
    # for the value where the key stopped; asked again, it is the last one.
    ("Montage: U balayé de 0 à 10 V, touche tenue", ["repeat:100:Up"],
     ["10 V", "code N 100", "at most once:code N"]),
    ("Montage: redemander après le balayage (où suis-je)", ["KP_Enter"], ["10 V", "code N 100"]),
    ("Montage: les touches de la page (F1)", ["F1"],
     ["Touches de la page Montage complet", "ouvrir ou fermer le graphe N(U)", "plein écran"]),
    ("Montage: fermer l'aide (Échap)", ["Escape"], ["U"]),
    ("Montage: l'objectif d'un seul tenant (Alt+O)", ["alt+o"],
     ["Objectif: 1. Tracer le graphe N (valeur binaire) en fonction de la tension à mesurer U. 2. Expliquer"]),
    ("Montage: le zoom dit (Ctrl+Plus)", ["ctrl+plus"], ["Zoom"]),
    ("Montage: le zoom revient à 100 % (Ctrl+0)", ["ctrl+0"], ["Zoom 100 %"]),
    # The title in words, once; each action says what it did; the focus
    # comes back to the graph after the save dialog.
    ("Graphe N(U): ouvrir (Ctrl+G), le titre dit une fois", ["ctrl+g"],
     ["Graphe N de U", "at most once:Graphe N de U", "Courbe N de U", "not:N(U)"]),
    ("Graphe N(U): escalier idéal (I)", ["i"], ["Escalier idéal affiché"]),
    ("Graphe N(U): escalier idéal masqué (I)", ["i"], ["Escalier idéal masqué"]),
    ("Graphe N(U): copier l'image (Ctrl+C)", ["ctrl+c"], ["Image du graphe copiée"]),
    ("Graphe N(U): le dialogue d'enregistrement (Ctrl+S)", ["ctrl+s"], ["Nom de fichier"]),
    ("Graphe N(U): Échap, retour au graphe", ["Escape"], ["Courbe N de U"]),
    ("Graphe N(U): le dialogue à nouveau (Ctrl+S)", ["ctrl+s"], ["Nom de fichier"]),
    ("Graphe N(U): enregistrer sous un nom", ["ctrl+a", "type:%WORK%/graphe.png", "Return"],
     ["Enregistré dans graphe.png", "Courbe N de U"]),
    ("Graphe N(U): effacer (Suppr)", ["Delete"], ["Mesures effacées"]),
    # The rows copied for a spreadsheet: quitting then has nothing to lose.
    ("Graphe N(U): copier le tableau (Ctrl+Maj+C)", ["ctrl+shift+c"], []),
    ("Graphe N(U): fermer (Échap)", ["Escape"], ["Montage complet onglet"]),

    # The end
    ("Quitter", ["ctrl+Tab"], []),
]

# Never heard on any page: a slider's value as a share of its range, or a
# part of the page the student cannot see.
# Nor a symbol read as its signs.
NEVER = ["pour cent", "Scroll Left", "Scroll Right", "défilement", "E+ E+", "E- E-"]

# The same program in English: a few experiments answered in its words.
LESSONS_EN = [
    ("English: the window", [], ["Veltrano cadre", "Introduction onglet"]),
    ("English: the bridge page", ["ctrl+Tab"], ["Resistor"]),
    ("English: Vref rises to 1 V, the nodes after", ["Tab", "Up"],
     ["1 V", "Va 1 volts, Vb 0.7 volts", "at most once:Vref"]),
    ("English: 2 typed and Enter sets Vref", ["ctrl+a", "2", "Return"], ["2 V", "Va 2 volts"]),
    ("English: 5 typed then Esc gives 2 V back", ["5", "Escape"], ["2 V", "not:V5"]),
    ("English: the comparator, In+ said in words, once", ["ctrl+Tab"], ["In plus", "at most once:In plus"]),
    ("English: E+ rises, the output after", ["Up"], ["output Vs 5 volts, saturated high"]),
    ("English: the graph, its title in words", ["ctrl+Tab", "ctrl+Tab", "ctrl+g"],
     ["N of U graph", "at most once:N of U graph", "not:N(U)"]),
    ("English: the ideal staircase (I)", ["i"], ["Ideal staircase shown"]),
    ("English: the picture copied (Ctrl+C)", ["ctrl+c"], ["Graph picture copied"]),
    ("English: the table copied (Ctrl+Shift+C)", ["ctrl+shift+c"], []),
    ("English: the graph closed (Esc)", ["Escape"], ["Complete converter"]),
    ("Quit", ["ctrl+Tab"], []),
]
