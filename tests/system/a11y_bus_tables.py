"""What a screen reader meets on each page as the program starts, and in the
bias dialog as it opens: one node a line, in reading order, as
role | name (for a text read as its words, whose name stays empty, the
description that names it) | value or text as a reader says it | the
captions that label it."""

PAGES = {
    "Présentation": """
        label | Présentation | Un convertisseur Analogique-Numérique\\n\\n\\nL'objectif du logiciel est de comprendre le principe de fonctionnement d'un type de convertisseur \\nanalogique-numérique appelé convertisseur  Flash ou encore parallèle.\\nLes composants dans cette simulation sont supposés parfaits.\\n\\nCe programme est avant tout une initiation au C.A.N. pour le programme de M.P.I. - option de seconde.  |
        label | ENTREE ANALOGIQUE | ENTREE ANALOGIQUE |
        label | C.A.N Parallèle ou "FLASH' | C.A.N Parallèle ou "FLASH' |
        label | SORTIE NUMERIQUE | SORTIE NUMERIQUE |
        label | Tension de référence | Tension de référence |
        label | Tension à mesurer | Tension à mesurer |
        label | Pont de résistance | Pont de résistance |
        label | Ensemble de comparateurs | Ensemble de comparateurs |
        label | Un décodeur | Un décodeur |
        label | Valeur binaire | Valeur binaire |
        label | Auteur | Auteur: L'équipe Veltrano - Enseignant \\nVersion: 1.0  |
        link | Envoyer un e-mail à l'auteur |  |
    """,
    "Pont de résistance": """
        label | Objectif | Objectif:\\n\\n1. Quelle est l'influence de la valeur de référence \\nVréf sur les tensions aux bornes de chaque \\nrésistance ?\\n2. Quelle est l'influence de la valeur de la \\nrésistance sur les tensions aux bornes de chaque \\nrésistance ? Quelle grandeur physique est-elle \\nmodifiée ?\\n3. Quel est le pas (variation de la tension d'une \\nrésistance à la suivante) du réseau de résistance ? |
        label | Valeur de Vréf: | Valeur de Vréf: |
        spin button | Valeur de Vréf | 0 V | Valeur de Vréf:
        slider | Vréf, curseur | 0 | Valeur de Vréf:
        label | Vréf | Vréf |
        label | Va | Va |
        text | Va, valeur | 0 V | Va
        label | 3 R sur 2 | 3R/2 |
        label | Valeur de R (en kilo-ohms): | Valeur de R (en kΩ): |
        spin button | Valeur de R (en kilo-ohms) | 10 kilo-ohms | Valeur de R (en kilo-ohms):
        slider | R, curseur | 10 | Valeur de R (en kilo-ohms):
        label | Vb | Vb |
        text | Vb, valeur | 0 V | Vb
        label | R, entre Vb et Vc | R |
        label | Vc | Vc |
        text | Vc, valeur | 0 V | Vc
        dial | Ampèremètre | 0 |
        label | R, entre Vc et Vd | R |
        label | Vd | Vd |
        text | Vd, valeur | 0 V | Vd
        label | R, entre Vd et Ve | R |
        label | Ve | Ve |
        text | Ve, valeur | 0 V | Ve
        text | Courant | 0,0 mA |
        label | R sur 2 | R/2 |
        push button | Carnet… |  |
    """,
    "Comparateur": """
        label | Objectif | Objectif:\\n1. Comment varie la tension en sortie de l'amplificateur opérationnel (A.O) en fonction des tensions en \\nentrée ? \\n2. Quelle est l'influence de la tension de polarisation de l'A.O ? Quel est le régime de fonctionnement de \\nl'A.O. - fonctionnement linéaire  ou fonctionnement en commutation ?\\n\\nRappel:l'A.O. est supposé parfait: les courants (entrée et sortie) sont nulles, et les tensions de saturation \\nsont égales aux tensions de polarisation (en réalité les tensions de saturation sont légèrement inférieures \\naux tensions de polarisation).  |
        label | Tension de polarisation positive | Tension de polarisation positive |
        push button | modifier la tension de polarisation |  |
        label | V plus: | V+: |
        text | V plus, valeur | 5 V | Tension de polarisation positive, V plus:
        label | tension à l'entrée E plus | tension à l'entrée E+ |
        slider | E plus, curseur | 0 | tension à l'entrée E plus
        label | E plus | E+ |
        spin button | E plus | 0 V | E plus
        label | Tension de sortie | Tension de sortie |
        label | Valeur binaire | Valeur binaire |
        text | Vs, valeur binaire | 0 | Valeur binaire
        label | A.O. | A.O. |
        label | Vs | Vs |
        text | Vs, valeur | 0 V | Tension de sortie, Vs
        label | tension à l'entrée E moins | tension à l'entrée E- |
        slider | E moins, curseur | 0 | tension à l'entrée E moins
        label | E moins | E- |
        spin button | E moins | 0 V | E moins
        label | V moins: | V-: |
        label | Tension de polarisation négative | Tension de polarisation négative |
        text | V moins, valeur | 0 V | Tension de polarisation négative, V moins:
        push button | Carnet… |  |
    """,
    "Décodeur": """
        label | Objectif | Objectif:\\nDéterminer la table de vérité du circuit logique de décodage.\\n\\nRemarque: le circuit comporte 7 entrées et non 4. |
        slider | Entrée | 0 |
        label | A | A |
        label | A, niveau | 0 | A
        label | Voyant A | 0 | A
        label | E0 | E0 |
        label | Voyant E0 | 0 | E0
        text | E0, valeur | 0 | E0
        label | B | B |
        label | B, niveau | 0 | B
        label | Voyant B | 0 | B
        label | Valeur binaire | Valeur binaire |
        label | Valeur binaire, afficheur | 000 | Valeur binaire
        label | E1 | E1 |
        label | Voyant E1 | 0 | E1
        text | E1, valeur | 0 | E1
        label | décodeur | décodeur |
        label | C | C |
        label | C, niveau | 0 | C
        label | Voyant C | 0 | C
        label | E2 | E2 |
        text | E2, valeur | 0 | E2
        label | Voyant E2 | 0 | E2
        label | D | D |
        label | D, niveau | 0 | D
        label | Voyant D | 0 | D
        push button | Carnet… |  |
    """,
    "Montage complet": """
        label | Pont de résistance | Pont de résistance |
        label | comparateurs | comparateurs |
        label | Objectif | Objectif:\\n\\n1. Tracer le graphe N (valeur binaire) en fonction de la tension à mesurer U.\\n2. Expliquer le fonctionnement de chacune des parties du système.\\n3. Quels sont les avantages et les inconvénients de ce CAN ?\\n4. Quelles sont les autres architectures utilisées pour les CAN ?\\nConclure. |
        label | tension à mesurer | tension à mesurer |
        slider | U, curseur | 0 | tension à mesurer
        label | U: | U: |
        spin button | U | 0,0 V | U:
        label | Vréf, sommet du pont | Vréf |
        label | Vréf | Vréf |
        spin button | Vréf | 10 V | Vréf
        slider | Vréf, curseur | 10 | Vréf
        text | Va | 7 V |
        label | A | A |
        label | A, niveau | 0 | A
        label | Voyant A | 0 | A
        text | Vb | 5 V |
        label | B | B |
        label | B, niveau | 0 | B
        label | Voyant B | 0 | B
        label | E0 | E0 |
        label | Voyant E0 | 0 | E0
        text | E0, valeur | 0 | E0
        label | Valeur binaire | Valeur binaire |
        label | Valeur binaire, afficheur | 000 | Valeur binaire
        label | E1 | E1 |
        label | Voyant E1 | 0 | E1
        text | E1, valeur | 0 | E1
        label | décodeur | décodeur |
        text | Vc | 3 V |
        label | E2 | E2 |
        label | Voyant E2 | 0 | E2
        text | E2, valeur | 0 | E2
        label | C | C |
        label | C, niveau | 0 | C
        label | Voyant C | 0 | C
        push button | Graphe N de U… |  |
        text | Vd | 1 V |
        label | D | D |
        label | D, niveau | 0 | D
        label | Voyant D | 0 | D
    """,
}

DIALOG = """
    label | tension de polarisation V plus: | tension de polarisation V+: |
    slider | V plus, curseur | 5 | tension de polarisation V plus:
    spin button | tension de polarisation V plus | 5 V | tension de polarisation V plus:
    label | tension de polarisation V moins: | tension de polarisation V-: |
    slider | V moins, curseur | 0 | tension de polarisation V moins:
    spin button | tension de polarisation V moins | 0 V | tension de polarisation V moins:
    push button | OK |  |
    push button | Annuler |  |
"""
