"""The lessons as a blind student does them: each task, the keys pressed
(xdotool key names; several in one string are pressed as one gesture, as a
double press) and the words Orca must say after them. A phrase "opened:X"
is what the mail program must have been handed instead."""

LESSONS = [
    # Start and pages
    ("Démarrer: la fenêtre et sa page", [], ["Veltrano cadre", "Présentation onglet"]),
    ("Présentation: lire la page (revue à plat)", ["KP_Add KP_Add"],
     ["Un convertisseur Analogique-Numérique", "L'objectif du logiciel est de comprendre",
      "Auteur: L'équipe Veltrano", "Envoyer un e-mail à l'auteur"]),
    ("Présentation: écrire à l'auteur (Alt+E)", ["alt+e"], ["opened:mailto:"]),

    # The resistor bridge
    ("Pont: la page", ["ctrl+Tab"], ["Pont de résistance onglet"]),
    ("Pont: Tab vers Vréf", ["Tab"], ["Valeur de Vréf", "0 V", "bouton de réglage"]),
    ("Pont: Vréf monte à 3 V", ["Up", "Up", "Up"], ["1 V", "2 V", "3 V"]),
    ("Pont: lire Va", ["Tab"], ["Va", "3 V"]),
    ("Pont: lire Vb", ["Tab"], ["Vb", "2,1 V"]),
    ("Pont: lire Ve", ["Tab", "Tab", "Tab"], ["Vc", "1,5 V", "Ve", "0,3 V"]),
    ("Pont: Tab vers R", ["Tab"], ["Valeur de R (en kΩ)", "10 kΩ"]),
    ("Pont: R monte à 11 kΩ", ["Up"], ["11 kΩ"]),
    ("Pont: lire le courant", ["Tab"], ["Courant", "0,055 mA"]),
    ("Pont: revoir la page, ampèremètre compris", ["KP_Add KP_Add"],
     ["Objectif", "Valeur de Vréf: 3 V", "Valeur de R (en kΩ): 11 kΩ Vb 2,1 V", "Vc 1,5 V | 0,055 mA"]),

    # The comparator and its bias dialog
    ("Comparateur: la page", ["ctrl+Tab"], ["Comparateur onglet", "E+", "0 V"]),
    ("Comparateur: E+ monte à 2 V", ["Up", "Up"], ["1 V", "2 V"]),
    ("Comparateur: lire E- et les polarisations", ["Tab", "Tab", "Tab"],
     ["E-", "0 V", "Tension de polarisation positive", "5 V", "Tension de polarisation négative", "0 V"]),
    ("Comparateur: lire la sortie", ["Tab"], ["Tension de sortie", "5 V"]),
    ("Polarisation: ouvrir (Alt+M)", ["alt+m"],
     ["Modification de la tension de polarisation boîte de dialogue", "OK bouton"]),
    ("Polarisation: Tab vers V+", ["Tab", "Tab"], ["Annuler bouton", "V+", "5 V"]),
    ("Polarisation: V+ monte à 6 V", ["Up"], ["6 V"]),
    ("Polarisation: OK, retour à la sortie", ["Return"], ["Tension de sortie", "6 V"]),
    ("Polarisation: rouvrir, OK a le focus", ["alt+m"], ["OK bouton"]),
    ("Polarisation: Échap, retour à la sortie", ["Escape"], ["Tension de sortie", "6 V"]),
    ("Comparateur: lire la valeur binaire", ["Tab"], ["Valeur binaire", "1"]),

    # The decoder
    ("Décodeur: la page", ["ctrl+Tab"], ["Décodeur onglet", "E0", "0"]),
    ("Décodeur: l'entrée (Alt+E)", ["alt+e"], ["Entrée glissière", "0"]),
    ("Décodeur: l'entrée monte à 150", ["Prior", "Prior", "Prior"], ["50", "100", "150"]),
    ("Décodeur: revoir niveaux, voyants et valeur binaire", ["KP_Add KP_Add"],
     ["0 A", "0 B", "0 C", "1 D", "Valeur binaire", "001"]),
    ("Décodeur: lire E0", ["Tab"], ["E0", "1"]),

    # The complete converter
    ("Montage complet: la page", ["ctrl+Tab"], ["Montage complet onglet", "Vréf", "10 V"]),
    ("Montage: lire les seuils", ["Tab", "Tab", "Tab", "Tab"], ["Va", "7 V", "Vb", "5 V", "Vc", "3 V", "Vd", "1 V"]),
    ("Montage: Tab vers U", ["Tab", "Tab", "Tab", "Tab"], ["U:", "0.0 V", "bouton de réglage"]),
    ("Montage: U monte à 4,5 V", ["Prior", "Prior", "Prior", "Prior", "Up", "Up", "Up", "Up", "Up"],
     ["1 V", "4 V", "4,5 V"]),
    ("Montage: revoir la valeur binaire", ["KP_Add KP_Add"], ["Valeur binaire", "010"]),
    ("Montage: lire E2, E1, E0", ["shift+Tab", "shift+Tab", "shift+Tab"], ["E2", "0", "E1", "1", "E0", "0"]),
    ("Graphe N(U): ouvrir (Ctrl+G)", ["ctrl+g"], ["Graphe N(U)"]),
    # The rows copied for a spreadsheet: quitting then has nothing to lose.
    ("Graphe N(U): copier le tableau (Ctrl+Maj+C)", ["ctrl+shift+c"], []),
    ("Graphe N(U): fermer (Échap)", ["Escape"], ["Montage complet onglet"]),

    # The end
    ("Quitter", ["ctrl+Tab"], []),
]

# Never heard on any page: a slider's value as a share of its range, or a
# part of the page the student cannot see.
NEVER = ["pour cent", "Scroll Left", "Scroll Right", "défilement"]
