<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AboutDialogue</name>
    <message>
        <source>Licences</source>
        <translation>Licences</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>CLUF</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Compilation %1</translation>
    </message>
    <message>
        <source>Tamsel Kestro %1</source>
        <translation>Tamsel Kestro %1</translation>
    </message>
</context>
<context>
    <name>AccessibilityDialogue</name>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Accepter</translation>
    </message>
    <message>
        <source>Custom setting</source>
        <translation>Réglage personnalisé</translation>
    </message>
    <message>
        <source>Trichromatic</source>
        <translation>Trichromatique</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation>Bleu-jaune</translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation>Monochromatisme</translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation>Aucun daltonisme</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation>Faiblesse du rouge</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation>Cécité au rouge</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deutéranomalie</translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation>Faiblesse du vert</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deutéranopie</translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation>Cécité au vert</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation>Faiblesse du bleu</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation>Cécité au bleu</translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation>Monochromatisme à cônes bleus</translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation>Cônes bleus uniquement</translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation>Monochromatisme à cônes rouges</translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation>Cônes rouges uniquement</translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation>Monochromatisme à cônes verts</translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation>Cônes verts uniquement</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation>Bâtonnets uniquement</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Choisissez votre type de daltonisme dans la liste ci-dessous pour sélectionner un schéma de compensation des couleurs prédéfini.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Vous pouvez aussi ajuster manuellement, dans le sélecteur de couleurs, les teintes utilisées par le programme afin de les rendre plus visibles pour vous.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation>Canaux %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation>Enceintes connectées</translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation>récupération des données des emplacements de filtre</translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation>%1 positions de mesure</translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation>Position centrale</translation>
    </message>
    <message>
        <source>Front left</source>
        <translation>Avant gauche</translation>
    </message>
    <message>
        <source>Front right</source>
        <translation>Avant droite</translation>
    </message>
    <message>
        <source>Back right</source>
        <translation>Arrière droite</translation>
    </message>
    <message>
        <source>Back left</source>
        <translation>Arrière gauche</translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation>Milieu du bord gauche</translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation>Milieu du bord avant</translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation>Milieu du bord droit</translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation>Milieu du bord arrière</translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation>Arrière droite du centre</translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation>Avant droite du centre</translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation>Avant gauche du centre</translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation>Arrière gauche du centre</translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation>Étape 3 sur 3 : optimisation des enceintes de graves par rapport aux groupes symétriques</translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation>Étape 2 sur 3 : optimisation des groupes symétriques</translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation>Groupe %1 (%2)</translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation>Calcul du filtre Dazi Zavariv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation>Revenir à %1</translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation>Filtre calculé : %1</translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation>Prendre un instantané</translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation>Résultats calculés</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation>Calibrage fourni par l&apos;appareil</translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation>Utiliser celui de l&apos;appareil</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Charger depuis un fichier</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>Aucun calibrage</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation>Aucun calibrage du microphone</translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Position principale</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Avant haut droite</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Avant haut gauche</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Avant bas droite</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Avant bas gauche</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Arrière haut droite</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Arrière haut gauche</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Arrière bas droite</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Arrière bas gauche</translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation>Canaux de graves</translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation>Canal de graves</translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation>Ensemble concaténé</translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation>Ensemble symétrique %1</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Groupe </translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Plateaux</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Points de contrôle</translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation>Canaux</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Canaux : %1</translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation>Masquer les canaux</translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation>Afficher les canaux</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>dd/MM/yyyy</translation>
    </message>
    <message>
        <source>dddd MMM d yyyy h:mm</source>
        <extracomment>Date and time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>dddd d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>HH:mm</source>
        <extracomment>Time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>HH:mm</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <extracomment>Font family of ordinary text.</extracomment>
        <translation>Open Sans</translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <extracomment>Font family of thin text.</extracomment>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <extracomment>Font family of bold text.</extracomment>
        <translation>Open Sans Semibold</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Erreur générale</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Argument non valide</translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation>Erreur d&apos;état incorrect</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>Délai dépassé</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Pas prêt</translation>
    </message>
    <message>
        <source>Version error</source>
        <translation>Erreur de version</translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation>Erreur d&apos;authentification</translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation>Conflit d&apos;appareils</translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation>Appareil absent</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Non implémenté</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Erreur de carte son</translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation>Erreur d&apos;écrêtage</translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation>Erreur de dérive d&apos;horloge</translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation>Erreur de volume trop faible</translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation>Erreur de latence</translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation>Erreur de rapport signal/bruit trop faible</translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation>Erreur d&apos;échantillons manquants</translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation>Erreur de changement de volume</translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation>Erreur de discontinuité de mesure</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Erreur réseau</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>Appareil occupé</translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation>Erreur interne de l&apos;appareil</translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation>Erreur d&apos;autorisation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation>Erreur générale du point de terminaison d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation>Dépassement FIFO du point de terminaison d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation>Discontinuité des données du point de terminaison d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation>Erreur de trame de données du point de terminaison d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation>Opération non implémentée par l&apos;appareil</translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation>État du programme non valide à la suite d&apos;erreurs antérieures</translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation>Erreur d&apos;informations UUID</translation>
    </message>
    <message>
        <source>TamselZazadiv Success</source>
        <translation>TamselZazadiv Success</translation>
    </message>
    <message>
        <source>TamselZazadiv GeneralError</source>
        <translation>TamselZazadiv GeneralError</translation>
    </message>
    <message>
        <source>TamselZazadiv InvalidArgument</source>
        <translation>TamselZazadiv InvalidArgument</translation>
    </message>
    <message>
        <source>TamselZazadiv TimeOut</source>
        <translation>TamselZazadiv TimeOut</translation>
    </message>
    <message>
        <source>TamselZazadiv Cancelled</source>
        <translation>TamselZazadiv Cancelled</translation>
    </message>
    <message>
        <source>TamselZazadiv NotReadyError</source>
        <translation>TamselZazadiv NotReadyError</translation>
    </message>
    <message>
        <source>TamselZazadiv VersionError</source>
        <translation>TamselZazadiv VersionError</translation>
    </message>
    <message>
        <source>TamselZazadiv AuthError</source>
        <translation>TamselZazadiv AuthError</translation>
    </message>
    <message>
        <source>TamselZazadiv Collision</source>
        <translation>TamselZazadiv Collision</translation>
    </message>
    <message>
        <source>TamselZazadiv NonExistentError</source>
        <translation>TamselZazadiv NonExistentError</translation>
    </message>
    <message>
        <source>TamselZazadiv Tamsel Kestro version too old</source>
        <translation>TamselZazadiv version de Tamsel Kestro trop ancienne</translation>
    </message>
    <message>
        <source>TamselZazadiv NotImplemented</source>
        <translation>TamselZazadiv NotImplemented</translation>
    </message>
    <message>
        <source>TamselZazadiv NetworkError</source>
        <translation>TamselZazadiv NetworkError</translation>
    </message>
    <message>
        <source>TamselZazadiv ValidationFailed</source>
        <translation>TamselZazadiv ValidationFailed</translation>
    </message>
    <message>
        <source>TamselZazadiv QuotaExceeded</source>
        <translation>TamselZazadiv QuotaExceeded</translation>
    </message>
    <message>
        <source>TamselZazadiv CallbackError</source>
        <translation>TamselZazadiv CallbackError</translation>
    </message>
    <message>
        <source>TamselZazadiv ThirdPartyError</source>
        <translation>TamselZazadiv ThirdPartyError</translation>
    </message>
    <message>
        <source>TamselZazadiv Not found error</source>
        <translation>TamselZazadiv élément introuvable</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Appareil non connecté</translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation>Erreur lors de la création de la session UPnP</translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation>Échec de la requête UPnP</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Données de l&apos;appareil incohérentes ou non prises en charge</translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation>L&apos;appareil ne permet pas de contrôler le gain principal</translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation>Échec de l&apos;initialisation de la mesure</translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation>Bloqué par un processus de mesure précédent</translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation>Échec du démarrage de la mesure</translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation>Les réglages de gain sont peut-être dangereux</translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation>Mesures introuvables</translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation>Le processus de conception de filtres n&apos;est pas dans l&apos;état de départ attendu</translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation>Conception de filtres non initialisée</translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation>Bloqué par un processus de conception précédent</translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation>Indice de canal hors limites</translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation>Impossible d&apos;écrire les données dans le fichier</translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation>Impossible de lire les données du fichier</translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation>Les données appartiennent à une autre session TQ</translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation>Les données de session ont été créées sur un autre appareil du même modèle. Cela ne devrait pas poser de problème tant que la configuration reste par ailleurs inchangée.</translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation>Les données de session correspondent à une autre configuration de l&apos;appareil</translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation>Les projets ne sont pas transférables entre les versions mobile et de bureau</translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation>Les données de session sont corrompues</translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation>Les données de session ne sont pas valides</translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation>Les données de session correspondent à un autre modèle d&apos;appareil</translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation>Les données de session proviennent d&apos;une version plus récente de ce programme</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>Le chargement de projets créés avec une version de Tamsel Kestro antérieure à la 2.0 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>Le fichier choisi n&apos;a pas été reconnu comme un projet enregistré.</translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation>Paramètre non valide (point de terminaison d&apos;enregistrement)</translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation>Indice du périphérique d&apos;enregistrement hors limites</translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation>Périphérique d&apos;enregistrement introuvable</translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation>Périphérique d&apos;enregistrement déjà ouvert</translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation>Fréquence d&apos;échantillonnage d&apos;enregistrement non prise en charge</translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation>Taille de tampon d&apos;enregistrement non prise en charge</translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation>Erreur du périphérique d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation>Accès au périphérique d&apos;enregistrement refusé</translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation>Impossible d&apos;accéder à Internet</translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation>Impossible de joindre les serveurs</translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation>Test de connexion réussi</translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation>Mémoire insuffisante lors de l&apos;allocation</translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation>Erreur d&apos;exécution de l&apos;opération</translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation>Quarn Proxy : succès</translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation>Quarn Proxy : échec</translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation>Quarn Proxy : argument non valide</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Erreur inconnue %1</translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation>Kestro®</translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation>Gestion des basses</translation>
    </message>
    <message>
        <source>Dazi Zavariv™</source>
        <translation>Dazi Zavariv™</translation>
    </message>
    <message>
        <source>Sorvel™</source>
        <translation>Sorvel™</translation>
    </message>
    <message>
        <source>Used under the GNU Lesser General Public License, version 3. The Qt libraries are linked dynamically and can be replaced by the user.</source>
        <translation>Utilisé selon les termes de la GNU Lesser General Public License, version 3. Les bibliothèques Qt sont liées dynamiquement et peuvent être remplacées par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation>Utilisé selon les termes de l&apos;Apache License, version 2.0.</translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation>Utilisé selon les termes de la BSD 3-Clause License.</translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation>Utilisé selon les termes de la licence curl, une licence permissive dans le style de la licence MIT.</translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation>Utilisé selon les termes de l&apos;ISC License.</translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation>Utilisé selon les termes de la licence PortAudio, une licence permissive dans le style de la licence MIT.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation>Utilisé selon les termes de la GNU General Public License, version 3.</translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation>Utilisé selon les termes de la Boost Software License, version 1.0.</translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation>Utilisé selon les termes de la MIT License.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation>Utilisé selon les termes de la GNU General Public License, version 2 ou ultérieure.</translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation>Police utilisée selon les termes de l&apos;Apache License, version 2.0.</translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation>Polices utilisées selon les termes de la licence Bitstream Vera Fonts et dans le domaine public.</translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation>&lt;b&gt;LICENCES&lt;/b&gt; Ces technologies sont utilisées selon les licences indiquées :</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Lorsqu&apos;une licence ci-dessus vous donne droit au code source d&apos;un composant, y compris aux modifications qui y ont été apportées, vous pouvez en demander une copie pendant trois ans à compter de la publication de ce programme en écrivant à &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Veuillez indiquer le programme, sa version et le composant.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Contrat de licence utilisateur final&lt;/h3&gt;&lt;p&gt;Le présent contrat est conclu entre vous et Tamsel pour l&apos;utilisation de Tamsel Kestro (le programme). En installant ou en utilisant le programme, vous l&apos;acceptez.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; Vous pouvez installer et utiliser le programme sur des ordinateurs que vous possédez ou contrôlez, afin de mesurer des pièces et de concevoir et transférer des filtres de correction vers des appareils audio que vous êtes autorisé à utiliser.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; Vous ne pouvez ni vendre, ni louer, ni concéder en sous-licence le programme, ni en supprimer les mentions. Les composants fournis sous des licences open source restent soumis à ces licences, répertoriées dans la boîte de dialogue À propos.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Services en ligne.&lt;/b&gt; Certaines fonctions utilisent les services en ligne de Tamsel, qui nécessitent un compte et une connexion Internet. Tamsel peut modifier ou arrêter ces services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Sécurité.&lt;/b&gt; Les mesures diffusent des signaux de test au volume que vous réglez. Maintenez le volume à un niveau sans danger pour vos enceintes et pour votre audition.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Absence de garantie.&lt;/b&gt; Le programme est fourni en l&apos;état, sans garantie d&apos;aucune sorte, dans la mesure permise par la loi.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Responsabilité.&lt;/b&gt; Dans la mesure permise par la loi, Tamsel n&apos;est pas responsable des dommages indirects ou consécutifs résultant de l&apos;utilisation du programme.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Durée.&lt;/b&gt; Le présent contrat prend fin lorsque vous cessez d&apos;utiliser le programme ou que vous en enfreignez les conditions ; vous devez alors supprimer le programme.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>Designsystem</name>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>DesignsystemDebug</name>
    <message>
        <source>Designsystem Debug</source>
        <translation>Débogage Designsystem</translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation>lecture du gain principal</translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation>lecture du mode de mesure</translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation>activation/désactivation du filtrage</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Environnements</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Créer une pièce</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation>Paysages sonores : %1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation>Renommer la pièce</translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation>Modifier les paysages sonores</translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation>Configurer l&apos;installation de la pièce</translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation>Supprimer la pièce</translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation>Exportation du paysage sonore</translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation>Votre paysage sonore est prêt</translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation>Cela peut prendre quelques minutes...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Arrêt en cours...</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1 % terminé</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation>Mesurée</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigée</translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Non calibré</translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation>Correction de pièce Kestro</translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation>Gestion des basses Kestro</translation>
    </message>
    <message>
        <source>Kestro Dazi Zavariv</source>
        <translation>Kestro Dazi Zavariv</translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation>Sorvel</translation>
    </message>
    <message>
        <source>Quick-select with (%1)</source>
        <translation>Sélection rapide avec (%1)</translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation>Activer le filtre : </translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation>Un seul filtre peut être activé à la fois</translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation>Effacer le filtre</translation>
    </message>
</context>
<context>
    <name>FilterDesign</name>
    <message>
        <source>Filter Design</source>
        <translation>Conception de filtres</translation>
    </message>
    <message>
        <source>Filter design</source>
        <translation>Conception de filtres</translation>
    </message>
    <message>
        <source>Impulse response</source>
        <translation>Réponse impulsionnelle</translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation>Enregistrer la courbe cible</translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation>Charger une courbe cible</translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation>Rétablir la cible par défaut</translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation>Réinitialiser les limites</translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation>Rétablir le pic par défaut pour %1</translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation>Ajoutez des points de contrôle entre les limites</translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation>Les points de contrôle doivent être légèrement éloignés des limites</translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation>Les fréquences des points de contrôle doivent être espacées</translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation>Convertir les plateaux en points de contrôle</translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation>Ajouter un point de contrôle à </translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation>Zoom arrière déjà maximal</translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation>Réinitialiser la limite inférieure de la plage de soutien</translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation>Enregistrer la courbe cible dans un fichier</translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation>Choisir une courbe cible enregistrée</translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation>Courbe cible Kestro</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Tous les groupes</translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation>Groupe de graves</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation>Définir la courbe cible par défaut</translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation>Désactiver retard/gain</translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation>Activer retard/gain</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Définir la cible</translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Plateaux</translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation>Utiliser les plateaux pour tous les groupes.</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Points de contrôle</translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation>Utiliser les points de contrôle pour tous les groupes.</translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation>Canaux non gérés</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Gain des graves</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Gain des aigus</translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation>%1 ms, niveau %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spectre</translation>
    </message>
    <message>
        <source>Group Colours</source>
        <translation>Couleurs des groupes</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Dispersion</translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation>Courbe cible</translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation>Afficher les filtres</translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation>Plage détectée</translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation>Afficher la latence</translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation>Le masquage de la latence n&apos;est possible que pour un canal à la fois</translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation>Courbes séparées</translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation>Grille dense</translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation>Coordonnées du curseur</translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation>Relancer la correction de phase</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Calculer</translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation>Appliquer au paysage sonore actuel</translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation>Enregistrer comme nouveau paysage sonore</translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation>Plus d&apos;enceintes de soutien attribuées que l&apos;appareil %1 n&apos;en prend en charge.</translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation>Le groupe %1 n&apos;a aucune enceinte de soutien.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation>Prétraitement</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>Initialisation</translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation>Sorvel
Création du canal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation>Sorvel
Calcul du canal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation>Sorvel
Correction de puissance du canal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation>Sorvel
Suppression du canal %1 (%2)</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Conception du filtre de correction de phase - toutes fréquences</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Conception du filtre de correction de phase - fréquences limitées</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Conception du retard et du gain</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Conception du filtre de réponse en amplitude</translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation>Supprimer le point de contrôle</translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation>Point de coupure</translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation>correction de phase</translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation>conception retard/gain</translation>
    </message>
    <message>
        <source>power correction</source>
        <translation>correction de puissance</translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation>initialisation du contrôle des basses</translation>
    </message>
    <message>
        <source>bass control</source>
        <translation>contrôle des basses</translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation>Prétraitement</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Conception du filtre de correction de phase - toutes fréquences</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Conception du filtre de correction de phase - fréquences limitées</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Conception du retard et du gain</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Conception du filtre de réponse en amplitude</translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation>Initialisation du contrôle des basses</translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation>Conception du filtre de contrôle des basses</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation>Création du canal Sorvel %1</translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation>Calcul du canal Sorvel %1</translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation>Correction de puissance du canal Sorvel %1</translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation>Suppression du canal Sorvel %1</translation>
    </message>
</context>
<context>
    <name>FilterExport</name>
    <message>
        <source>Filter Export</source>
        <translation>Exportation du filtre</translation>
    </message>
    <message>
        <source>Filter export</source>
        <translation>Exportation du filtre</translation>
    </message>
    <message>
        <source>&lt;error fetching data&gt;</source>
        <translation>&lt;erreur de récupération des données&gt;</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation>Filtres sur %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Emplacement %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>vide</translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation>Sélectionnez un emplacement dans la liste de gauche pour exporter votre filtre</translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation>Exporter vers l&apos;emplacement %1 de %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation>Remplacer le filtre existant</translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation>Exporter le filtre</translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation>Préparation du transfert</translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation>Préparation de l&apos;exportation</translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation>Transfert du filtre %1 vers 
 l&apos;emplacement %2 de %3</translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation>Exportation du filtre %1 vers 
 l&apos;emplacement %2 de %3</translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation>L&apos;exportation prend parfois beaucoup de temps. Veuillez patienter.</translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>activation du filtre</translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation>Côté droit proche</translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation>Côté droit éloigné</translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation>Côté gauche proche</translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation>Côté gauche éloigné</translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation>Opération réussie : %1.</translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation>Erreur du point de terminaison d&apos;enregistrement</translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>La mesure a été interrompue par une source inconnue.

Cette situation est généralement due à des problèmes extérieurs à Tamsel Kestro, tels que des pilotes, des connecteurs physiques ou des interférences avec d&apos;autres logiciels. Essayez de redémarrer l&apos;appareil et/ou le système d&apos;exploitation, de mettre à jour ou de désactiver les pilotes concernés, puis réessayez. Si l&apos;erreur persiste, contactez le service client et indiquez le code %1 (%2) ainsi que l&apos;identifiant de session suivant :</translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation>Perte de tampon pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation>Échantillons manquants détectés pendant la requête « %1 ». L&apos;erreur signalée était %2 (%3).</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Erreur système</translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>Une opération d&apos;un système dont dépend l&apos;application a provoqué une erreur non spécifiée.

Cette situation est généralement due à des problèmes extérieurs à Tamsel Kestro, qu&apos;il s&apos;agisse de systèmes tiers ou de l&apos;environnement système. Essayez de redémarrer l&apos;application, l&apos;appareil et/ou le système d&apos;exploitation, puis réessayez. Si l&apos;erreur persiste, contactez le service client et indiquez le code %1 (%2) ainsi que l&apos;identifiant de session suivant :</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>Requête mal formée</translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation>Les données fournies avec la requête « %1 » étaient mal formées ou non valides, et la requête n&apos;a pas pu être exécutée.

Cette situation peut être due à une session corrompue, à des aléas du système, ou à un problème logiciel ou matériel. Essayez de redémarrer l&apos;application, l&apos;appareil et l&apos;ordinateur. Si l&apos;erreur persiste, contactez le service client et indiquez le code %2 (%3) ainsi que l&apos;identifiant de session suivant :</translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation>La requête « %1 » a expiré. Vérifiez votre appareil et votre réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation>Opération annulée : %1.</translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation>État du programme inattendu pour l&apos;opération</translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation>Le programme n&apos;est pas dans l&apos;état requis pour effectuer l&apos;opération « %1 » et ne peut pas continuer. Cela peut être dû à un bogue logiciel.
Redémarrez le programme et réessayez.</translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation>L&apos;application est obsolète</translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation>Votre logiciel utilise des protocoles de communication plus anciens que ceux pris en charge par les serveurs.

Mettez à jour votre application vers la dernière version.</translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation>La requête « %1 » a été refusée</translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation>L&apos;utilisateur n&apos;a pas pu être authentifié.</translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation>Le compte ne peut pas être authentifié. Réinitialiser votre session peut résoudre le problème.</translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation>Vous pouvez vous connecter à un compte Tamsel et réessayer. Vous pouvez aussi essayer de réinitialiser votre session anonyme. Notez que les projets enregistrés avec la session effacée risquent d&apos;être perdus. Les filtres terminés déjà exportés vers l&apos;appareil seront conservés.</translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation>Compte déjà existant</translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation>Un compte avec la même adresse e-mail existe déjà et la création du nouveau compte a été annulée. S&apos;il s&apos;agit de votre adresse, elle est déjà enregistrée et vous pouvez l&apos;utiliser pour vous connecter. Sinon, réessayez avec une autre adresse.</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Ressource introuvable</translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation>Les informations nécessaires pour « %1 » sont introuvables.</translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation>Opération non prise en charge</translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation>Une opération demandée a été rejetée, car elle n&apos;est pas implémentée. Recherchez des mises à jour de l&apos;application Tamsel Kestro.</translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation>Défaillance réseau pendant « %1 ». Vérifiez que votre réseau fonctionne et est accessible, et que votre appareil %2 est connecté au même réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation>Impossible de joindre les services Tamsel ou de s&apos;y connecter. Si le problème persiste, vérifiez vos paramètres réseau et de pare-feu.</translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Impossible d&apos;accéder à Internet. Un accès à Internet est nécessaire pour utiliser Tamsel Kestro. Vérifiez que votre réseau fonctionne et est accessible, puis réessayez.</translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation>Une erreur précédente a empêché l&apos;opération demandée.</translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation>Une opération précédente a laissé les données de session dans un état corrompu, ce qui empêche de poursuivre à partir de l&apos;état actuel.

Démarrez une nouvelle session ou chargez une session enregistrée. Vous devrez peut-être redémarrer l&apos;application et/ou l&apos;appareil.</translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation>Non autorisé : %1</translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation>La requête « %1 » n&apos;a pas été traitée, car elle a été rejetée comme non autorisée.</translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation>Essayez de vous déconnecter, puis de vous reconnecter. Vous pouvez aussi essayer de redémarrer l&apos;application et de réinitialiser l&apos;appareil.</translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation>Connectez-vous à votre compte Tamsel et réessayez.</translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation>Impossible de se connecter à l&apos;appareil</translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation>L&apos;appareil %1 n&apos;a pas répondu aux tentatives de communication. Vérifiez qu&apos;il est toujours connecté au réseau. Vous pouvez aussi redémarrer l&apos;application et vous reconnecter pour rétablir la connexion.</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Erreur de carte son</translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation>La carte son a provoqué une erreur pendant « %1 ».
Vous pouvez essayer de sélectionner une autre carte son dans les paramètres du système d&apos;exploitation. Vous devrez peut-être aussi redémarrer l&apos;ordinateur pour réinitialiser la carte son.</translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation>Écrêtage détecté</translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation>Des données ont été perdues pendant l&apos;enregistrement, car le signal d&apos;entrée était plus fort que ce qui pouvait être enregistré.
Ajustez les gains de sortie ou d&apos;entrée à l&apos;étape des niveaux de mesure : diminuez le volume (gain de lecture) des enceintes à l&apos;origine de l&apos;erreur, le gain de lecture principal du système ou le gain d&apos;enregistrement du périphérique d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation>Enregistrement et lecture désalignés</translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation>La lecture et l&apos;enregistrement sont désynchronisés ou ne tournent pas à la même vitesse, ce qui produit un enregistrement d&apos;une longueur incorrecte, inutilisable pour obtenir de bons résultats. Cela est généralement dû à des problèmes matériels, par exemple des cartes son fonctionnant à des fréquences d&apos;horloge différentes.
La cause peut aussi venir du système d&apos;exploitation ou des réglages du matériel utilisé. Dans ce cas, il peut être nécessaire de vérifier les réglages du matériel et du système d&apos;exploitation. Un redémarrage de l&apos;ordinateur et/ou de l&apos;appareil peut aussi être nécessaire. S&apos;il s&apos;agit d&apos;un problème matériel, vous devrez peut-être changer de carte son. Le problème peut aussi venir de l&apos;appareil %1 ; dans ce cas, contactez le service client de %2.</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Signal enregistré trop faible</translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation>Le niveau du signal enregistré est insuffisant pour être exploité.
Ajustez les gains de sortie ou d&apos;entrée à l&apos;étape des niveaux de mesure : augmentez le volume (gain de lecture) des enceintes dont le niveau est faible, le gain de lecture principal de l&apos;ensemble du système ou le gain d&apos;enregistrement du périphérique d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation>Retard excessif entre les enceintes</translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation>Le retard détecté entre les canaux est trop long et rendrait les mesures incertaines. Cela provient généralement de l&apos;appareil de lecture.
Vérifiez les réglages de retard de lecture des canaux de votre appareil %1. Sinon, essayez de le redémarrer. Si le problème persiste, contactez le service client de %2.</translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation>Rapport signal/bruit faible</translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation>L&apos;enregistrement contient trop de bruit et sa qualité est insuffisante pour produire de bons résultats. Cela est généralement dû à des bruits ambiants ou soudains dans l&apos;environnement d&apos;enregistrement, ou parfois à un ronflement électrique ou à des parasites dans l&apos;équipement lui-même. Le meilleur signal s&apos;obtient dans l&apos;environnement de mesure le plus silencieux possible.
Essayez de réduire le bruit de fond en éteignant climatiseurs, réfrigérateurs et ventilateurs, ou en fermant portes et fenêtres. Évitez de mesurer lorsque d&apos;autres personnes se déplacent ou font du bruit à proximité. Vous pouvez aussi augmenter le gain de lecture pour que le signal domine le bruit de fond. Soyez particulièrement attentif au bruit à certaines fréquences (comme la fréquence du secteur), qui peut vous mener à sa source.
Si cela ne suffit pas et que le microphone est branché sur votre PC, l&apos;enregistrement peut présenter des interruptions : branchez le chargeur du PC pour qu&apos;il ne fonctionne pas en mode d&apos;économie d&apos;énergie, quittez les autres applications susceptibles de surcharger le PC et essayez un autre port USB pour le microphone.</translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation>Échantillons perdus pendant l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation>Des parties de l&apos;enregistrement sont manquantes. Cela est généralement dû à un écart entre le nombre d&apos;enceintes déclaré et le nombre réel, à des conflits ou incompatibilités entre les appareils de lecture et d&apos;enregistrement, ou à un appareil défectueux.
Vérifiez que toutes les enceintes sont connectées et émettent du son. Vérifiez que seuls les canaux auxquels des enceintes sont connectées sont activés sur votre appareil %1. Si tout est correctement configuré, ou si l&apos;erreur disparaît puis réapparaît plus tard, il peut s&apos;agir d&apos;un problème de micrologiciel ou de matériel de votre appareil. Essayez de mettre à jour le micrologiciel ou contactez le service client de %2.</translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation>Discontinuité des données</translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation>Une partie des données enregistrées par le microphone a été perdue. Cela peut se produire si l&apos;ordinateur est occupé ou surchargé. Si de nombreux programmes sont ouverts, en particulier des programmes qui sollicitent beaucoup la mémoire ou le processeur, essayez de les fermer.</translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation>Réseau indisponible. Vérifiez que votre réseau fonctionne et est accessible, puis réessayez.</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>Appareil %1 occupé</translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation>L&apos;appareil %1 a refusé la requête « %2 » en indiquant qu&apos;il est occupé.

Réessayez. Si le problème persiste, vous devrez peut-être redémarrer l&apos;appareil %1.</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>Impossible de contrôler l&apos;appareil %1</translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation>L&apos;appareil %1 se comporte de manière inattendue et n&apos;est peut-être plus synchronisé avec l&apos;application Tamsel Kestro.

Redémarrez l&apos;appareil %1.</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Requête rejetée par l&apos;appareil %1</translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation>L&apos;appareil %1 a reçu la requête « %2 », mais l&apos;a refusée.

Consultez la documentation de votre appareil pour connaître les opérations prises en charge et les restrictions associées. Si le problème ne peut pas être résolu, contactez le service client du fabricant de votre appareil.</translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation>Opération non prise en charge par l&apos;appareil %1</translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation>La requête « %1 » n&apos;a pas été reconnue par l&apos;appareil %2.
Si l&apos;appareil doit prendre en charge cette opération, recherchez des mises à jour du micrologiciel ou contactez le service client de %3.</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Échec : %1</translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation>Échec du processus de calcul des filtres. Erreur : %1 (%2)</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Erreur inattendue</translation>
    </message>
</context>
<context>
    <name>HelpTexts</name>
    <message>
        <source>id:&lt;help text SelectRecordDevice&gt; %1 %2 %3 %4 %5 %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text VolumeCalibration&gt; %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text UserLogin&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SelectDevice&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SelectArrangement&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text Measurement&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text FilterDesign&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text ImpulseResponse&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text ExportFilter&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text SoundscapeEditor&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>id:&lt;help text Environment&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>help text not found</source>
        <translation>Texte d&apos;aide introuvable</translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation>Il n&apos;y a pas encore d&apos;aide pour cette page.</translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Home view</source>
        <translation>Vue d&apos;accueil</translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation>Le logiciel leader mondial</translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation>de la correction audio</translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation>Aidez vos enceintes à exprimer tout leur potentiel, quelle que soit la pièce d&apos;écoute. Le logiciel révolutionnaire de Tamsel est salué par les audiophiles et les créateurs de musique du monde entier.</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Créer une pièce</translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation>Pourquoi Tamsel ?</translation>
    </message>
    <message>
        <source>Select room</source>
        <translation>Sélectionner une pièce</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Renommer le paysage sonore</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Calibrer le paysage sonore</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Supprimer le paysage sonore</translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation>En savoir plus sur les paysages sonores</translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation>Guide de démarrage de Tamsel Kestro</translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation>Ouvrir le dossier des journaux de l&apos;application</translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation>Exporter le projet du paysage sonore</translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation>paysage_sonore_%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation>Fichiers de projet Kestro (*.kestroproject)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation>Sélectionner une pièce</translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation>anglais</translation>
    </message>
    <message>
        <source>French</source>
        <translation>français</translation>
    </message>
    <message>
        <source>German</source>
        <translation>allemand</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>japonais</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>mandarin</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>espagnol</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>suédois</translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation>Passer au thème sombre</translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation>Passer au thème clair</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Région du serveur</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Mondiale</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation>Passer en mode classique</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation>Appuyez pour activer ou désactiver le filtrage Tamsel.</translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation>Pour activer Tamsel, votre paysage sonore doit comporter un filtre.</translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation>Tamsel est activé</translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation>Tamsel est désactivé</translation>
    </message>
</context>
<context>
    <name>HomeviewThemeBase</name>
    <message>
        <source>Open Sans Light</source>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>InfoBar</name>
    <message>
        <source>Filters</source>
        <translation>Filtres</translation>
    </message>
</context>
<context>
    <name>InfoBarDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>activation du filtre</translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation>effacement du filtre</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation>Connecter</translation>
    </message>
</context>
<context>
    <name>JSUtils</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
    </message>
    <message>
        <source>Bass Management</source>
        <translation>Gestion des basses</translation>
    </message>
    <message>
        <source>Dazi Zavariv</source>
        <translation>Dazi Zavariv</translation>
    </message>
    <message>
        <source>Sorvel</source>
        <translation>Sorvel</translation>
    </message>
</context>
<context>
    <name>LabeledDoubleCheckbox</name>
    <message>
        <source>Measured</source>
        <translation>Mesurée</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigée</translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation>Non connecté à un compte Tamsel</translation>
    </message>
</context>
<context>
    <name>Main</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
    </message>
    <message>
        <source>Updating filter calculations</source>
        <translation>Mise à jour des calculs de filtres</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation>Test de la connexion aux serveurs</translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation>Connexion à &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation>UUID de session</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>Réinitialiser la session actuelle</translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation>L&apos;enregistrement de l&apos;erreur dans le journal a échoué avec le code %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Charger un projet</translation>
    </message>
    <message>
        <source>Resume previous session</source>
        <translation>Reprendre la session précédente</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Taille du texte</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>Minuscule</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Région du serveur</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Accessibilité</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Mondiale</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Chine</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation>Déconnecter l&apos;appareil et se connecter au compte</translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation>Déconnecter l&apos;appareil et se déconnecter du compte</translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation>%1 (anglais)</translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation>%1 (français)</translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation>%1 (allemand)</translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation>%1 (japonais)</translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation>%1 (mandarin)</translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation>%1 (suédois)</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>Automatique (%1)</translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation>Thème sombre à contraste élevé</translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation>Thème clair à contraste élevé</translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation>Thème sombre de la vue d&apos;accueil</translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation>Thème clair de la vue d&apos;accueil</translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation>Thème du système</translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation>Changer de thème</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Crépuscule</translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation>Ambre monochrome</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Fumée</translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation>Vert monochrome</translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation>Gris froid</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Ciel</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Acier</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation>mode classique</translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation>mode paysage sonore</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Passer en %1</translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation>Position supplémentaire %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Ajouter une position</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>SUIVANT</translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation>Mesurer à nouveau</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation>La mesure de la position principale a été classée comme imprécise. Sorvel nécessite une position principale précise. Si vous n&apos;utilisez pas Sorvel, vous pouvez conserver la mesure, mais elle ne contribuera pas à la correction de phase.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation>La mesure est utilisable, mais elle a été classée comme imprécise : elle ne contribuera pas à la correction de phase et ne peut pas être utilisée par Sorvel. Sorvel nécessite au moins trois mesures précises.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation>La mesure est utilisable, mais elle a été classée comme imprécise : elle ne contribuera pas à la correction de phase.</translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation>Mesure imprécise</translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation>Mesurer une position supplémentaire</translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation>Mesurer la position suivante</translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation>Mesurer à nouveau la position sélectionnée</translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation>Mesurer la position sélectionnée</translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation>Effacer les données de la position</translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation>Délai avant mesure</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation>Interrompre cette mesure</translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation>Interrompre le compte à rebours</translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation>effacement de la mesure</translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation>démarrage de la mesure</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mesure</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
</context>
<context>
    <name>MicButton</name>
    <message>
        <source>Channel %1</source>
        <translation>Canal %1</translation>
    </message>
</context>
<context>
    <name>NewEnvironmentDialogue</name>
    <message>
        <source>Create room</source>
        <translation>Créer une pièce</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>Choisir un appareil</translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation>Ajouter un appareil par adresse IP</translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation>Sélectionnez un appareil sur votre réseau. Si vous ne trouvez pas votre appareil, vérifiez qu&apos;il est allumé et connecté au même réseau.</translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation>Appareils trouvés sur votre réseau...</translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation>Aucun nouvel appareil trouvé</translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation>Nommez votre pièce</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nom de la pièce</translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation>Confirmer l&apos;installation</translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation>Vérifiez votre installation et confirmez.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>Adresse IP</translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation>Créer un paysage sonore</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Choisir un fichier de projet</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation>Fichiers de projet Kestro</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation>Nommez votre paysage sonore</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Nom du paysage sonore</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Calibrage</translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation>Pour profiter de la technologie de Tamsel Kestro, vous avez besoin d&apos;un paysage sonore calibré.</translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation>Continuer avec</translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation>Nouveau calibrage</translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation>Calibrage d&apos;un paysage sonore existant</translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation>Fichier kestroproject existant</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation>Ce fichier de projet ne peut pas être utilisé avec l&apos;appareil connecté.</translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation>Position supplémentaire %1</translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation>Le changement de région du serveur a échoué avec l&apos;erreur %1 (%2).</translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation>Erreur lors de l&apos;initialisation de la mesure (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation>Fichier de calibrage introuvable : %1&lt;br&gt;dans %2</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation>Le fichier %1 ne contient pas de données de calibrage reconnaissables.</translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation>Échec de la mise à jour du calibrage du microphone (%1).</translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation>Connecté à %1.</translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation>Les réglages de volume n&apos;ont pas été chargés : la configuration des enceintes ne correspondait pas aux réglages enregistrés.</translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation>Mise à jour disponible : version %1.%2.%3.</translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation>Quitter Kestro et l&apos;installer</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation>&lt;p&gt;Mise à jour disponible : version %1.%2.%3.
&lt;a href=&apos;install&apos;&gt;Cliquez ici&lt;/a&gt; pour quitter Kestro et l&apos;installer.</translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation>La recherche de mises à jour a échoué avec le message &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation>Le téléchargement de la mise à jour a échoué avec le message &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation>Impossible d&apos;écrire le programme d&apos;installation sur le disque à l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation>Impossible de démarrer le programme d&apos;installation %1.</translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation>%1 a été enregistré.</translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation>Échec du chargement des données du périphérique d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation>Échec de la reprise de la mesure.</translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation>Le microphone sélectionné est déconnecté</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Enregistrement du projet...</translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation>Projet enregistré automatiquement.</translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation>Échec de l&apos;enregistrement automatique du projet (%1).</translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation>&lt;b&gt;L&apos;appareil a changé.&lt;/b&gt;&lt;br/&gt;Cela peut être dû à une mise à jour du micrologiciel. Le projet a bien été chargé. Si l&apos;appareil a changé au-delà de son identifiant unique, les mesures chargées risquent de ne pas représenter fidèlement l&apos;appareil actuel.</translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation>La connexion à %1 a été perdue.</translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation>Impossible d&apos;activer ou de désactiver Tamsel. Vérifiez que vous êtes connecté à une pièce et qu&apos;un paysage sonore est sélectionné. (erreur : %1)</translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation>Échec de la recherche d&apos;appareils</translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation>Échec de l&apos;accès au réseau</translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation>Échec de l&apos;activation du paysage sonore.</translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation>Impossible de se connecter à &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation>Impossible de créer la pièce &quot;%1&quot;. Un même appareil ne peut pas être attribué à plusieurs pièces.</translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation>Échec de l&apos;effacement des mesures.</translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation>Cette pièce n&apos;a aucun paysage sonore.</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Créer un paysage sonore</translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation>Échec du renommage du filtre.</translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation>Échec de la suppression du filtre.</translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation>Échec de l&apos;ajustement de la cible en temps réel (%1).</translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation>Cette application utilise le mode exclusif pour accéder au microphone. Pour savoir comment le désactiver, cliquez ici.</translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation>Cette application utilise PortAudio pour accéder au microphone. Pour savoir comment le désactiver, cliquez ici.</translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation>Délai dépassé lors de la tentative de contact avec l&apos;appareil %1. Vérifiez vos paramètres réseau et que l&apos;appareil est connecté au réseau, puis réessayez.</translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation>Vous n&apos;êtes pas autorisé à vous connecter à l&apos;appareil %1.</translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation>L&apos;appareil %1 n&apos;accepte pas les connexions.</translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation>L&apos;appareil %1 est injoignable.</translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation>Erreur lors de la restauration du calcul de filtre précédent (%1)</translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation>Erreur pendant le prétraitement (%1)</translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation>Erreur inattendue de conception de filtres (%1)</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation>Le fichier %1 ne contient pas de données de courbe cible reconnaissables.</translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation>Courbe cible enregistrée dans le fichier.</translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation>L&apos;appareil %1 connecté ne prend pas en charge Dazi Zavariv. Si cela vous semble incorrect, contactez le fabricant.</translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation>Le calcul Dazi Zavariv a été enregistré comme instantané.</translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation>Le soutien activé est trop important. Désactivez des enceintes de soutien jusqu&apos;à respecter la limite de ressources de l&apos;appareil.</translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation>Filtre transféré vers l&apos;emplacement %1.</translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation>Vous avez terminé le processus et le filtre est prêt à être utilisé sur votre appareil %1.</translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation>Nouvel appareil trouvé.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation>Configurer maintenant</translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation>Filtre %1 actif.</translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation>Filtrage désactivé.</translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation>%1 occurrences d&apos;échantillons perdus détectées</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation>Position &quot;%1&quot; mesurée avec succès.</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation>Position &quot;%1&quot; mesurée, mais imprécise.
Une mesure imprécise est utilisable, mais ne peut pas contribuer à la correction de phase.</translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Toutefois, %n occurrence d&apos;échantillons perdus a été détectée, ce qui peut affecter la qualité de la correction.</numerusform>
            <numerusform>Toutefois, %n occurrences d&apos;échantillons perdus ont été détectées, ce qui peut affecter la qualité de la correction.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>De plus, %n occurrence d&apos;échantillons perdus a été détectée, ce qui peut affecter la qualité de la correction.</numerusform>
            <numerusform>De plus, %n occurrences d&apos;échantillons perdus ont été détectées, ce qui peut affecter la qualité de la correction.</numerusform>
        </translation>
    </message>
    <message>
        <source>
%1</source>
        <translation>
%1</translation>
    </message>
    <message>
        <source>Failure processing measurement (%1)</source>
        <translation>Échec du traitement de la mesure (%1)</translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation>Échec pendant la mesure (%1)</translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation>Mesure annulée.</translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation>Notez que la mesure a été effectuée avec un autre périphérique d&apos;enregistrement.&lt;br&gt; Vous pouvez consulter les mesures enregistrées sans périphérique d&apos;enregistrement, mais pour effectuer de nouvelles mesures, vous devez en sélectionner un ; choisir un autre périphérique que celui utilisé pour les mesures d&apos;origine supprimera ces mesures.</translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation>Pour utiliser Sorvel, la position principale doit avoir été mesurée correctement.</translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation>Pour utiliser Sorvel, il est recommandé d&apos;avoir mesuré au moins %1 positions valides.</translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation>Le fichier ne contient pas de calibrage valide.</translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation>Notez que des mesures existent déjà.&lt;br&gt;Si vous sélectionnez un nouveau périphérique d&apos;enregistrement, elles seront supprimées.</translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation>Aucun périphérique d&apos;enregistrement. Pour effectuer des mesures, vous devez sélectionner un périphérique d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation>La tentative de connexion n° %1 a échoué.</translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation>Vous êtes maintenant déconnecté.
Reconnectez-vous ou continuez avec une session anonyme.</translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation>Connexion au compte réussie.</translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation>Délai dépassé lors de la connexion au compte utilisateur.
Vous n&apos;êtes pas connecté au serveur Tamsel. Veuillez réessayer.</translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation>Erreur réseau lors de la tentative de connexion.
Vous n&apos;êtes pas connecté au serveur Tamsel. Vérifiez vos connexions réseau ou vos paramètres de pare-feu, puis réessayez.</translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation>Utilisation d&apos;une session anonyme. Certaines fonctions peuvent ne pas être disponibles.</translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation>Délai dépassé lors de la prise de contact avec le serveur Tamsel. Veuillez réessayer ou essayez de vous connecter à votre compte.</translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation>Erreur pendant la connexion (%1)</translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation>Impossible d&apos;obtenir de l&apos;appareil les informations de gain (%1)</translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation>Erreur pendant la mesure (%1)</translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation>Impossible de régler le gain sur l&apos;appareil (%1)</translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation>Avertissement de volume élevé
Gain de l&apos;enceinte réglé sur %1.</translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation>Gain de l&apos;enceinte réglé sur %1.</translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation>Gain du microphone réglé sur %1.</translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation>Échec de la réinitialisation du gain.
Cliquez ici pour réessayer.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation>&lt;b&gt;Avertissement !&lt;/b&gt;&lt;br&gt;L&apos;appareil n&apos;a pas de commande de volume et Kestro ne peut ni lire ni contrôler le volume. Les mesures risquent d&apos;être fortes et dangereuses.</translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation>Aucun caisson de basses détecté. La fonction Dazi Zavariv ne sera pas disponible. Connectez un caisson de basses et redémarrez le programme pour activer cette fonction.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation>Un groupe ne peut pas en soutenir un autre plus bas qu&apos;il ne se soutient lui-même. Étendez sa plage dans son propre groupe pour pouvoir l&apos;étendre dans ce groupe.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation>Un groupe ne peut pas en soutenir un autre plus bas qu&apos;il ne se soutient lui-même. Restreignez sa plage dans les autres groupes pour pouvoir la restreindre dans ce groupe.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation>Sélectionner un autre emplacement</translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation>Revenir à la conception de filtres</translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation>Le fichier %1 a été créé pour un autre appareil</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 canaux</translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation>Le projet a été créé pour une autre configuration d&apos;appareil (%1).</translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation>Le projet provient de la version mobile de Tamsel Kestro et n&apos;est pas compatible avec cette version.</translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation>Le projet appartient à une session inconnue.</translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation>Si vous avez un compte, essayez de vous connecter.</translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation>Le projet provient d&apos;une version plus récente de ce programme.</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>Le chargement de projets créés avec une version de Tamsel Kestro antérieure à la 2.0 n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>Le fichier choisi n&apos;a pas été reconnu comme un projet enregistré.</translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation>%1 (%2). Le fichier est peut-être corrompu.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Certaines modifications ne sont pas enregistrées</translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation>L&apos;opération demandée entraînera la perte de toutes les modifications non enregistrées. Vous pouvez enregistrer l&apos;état actuel du projet, abandonner les modifications en continuant sans enregistrer, ou annuler l&apos;opération.</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation>Abandonner les modifications et continuer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation>Impossible de joindre les services Tamsel ou de s&apos;y connecter</translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation>Vous pouvez réessayer avec les serveurs mondiaux plutôt qu&apos;avec vos serveurs locaux. </translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation>Si le problème persiste, vérifiez vos paramètres réseau et de pare-feu.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation>Réessayer avec les serveurs mondiaux</translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation>Impossible d&apos;accéder à Internet</translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Un accès à Internet est nécessaire pour utiliser Tamsel Kestro. Vérifiez que votre réseau fonctionne et est accessible, puis réessayez.</translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation>Échec de l&apos;initialisation de Tamsel Zazadiv</translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;initialisation des connexions à nos serveurs : %1 (code : %2).
Si vous n&apos;utilisez pas la dernière version de Tamsel Kestro, installez-la.</translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation>Impossible de restaurer la session</translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation>Le cache de session local n&apos;a pas pu être lu et est probablement corrompu.</translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation>La session a été refusée par le système d&apos;authentification. Le cache de session local contenait probablement des informations non valides et est peut-être corrompu.</translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation>Déconnectez-vous, puis reconnectez-vous.</translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation>Vous devrez vous connecter ou réinitialiser votre session.</translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation>Session expirée après son renouvellement</translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation>La session a expiré immédiatement après son renouvellement. Cela est souvent dû à une heure ou une date incorrecte sur cet ordinateur.

Corrigez les réglages de date et d&apos;heure de l&apos;ordinateur avant de continuer.</translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation>Erreur lors de l&apos;actualisation de la session</translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation>L&apos;actualisation de la session auprès des services Tamsel a échoué avec l&apos;erreur %1 (%2). Certaines opérations du programme peuvent échouer ou ne pas être disponibles.

Vérifiez votre connexion Internet et vos paramètres réseau.</translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation>Délai dépassé lors de l&apos;attente des informations de filtres de l&apos;appareil %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;appareil %1 n&apos;a pas répondu à la demande de liste des filtres déjà stockés.&lt;/p&gt;&lt;p&gt;Vérifiez votre réseau et que l&apos;appareil y est connecté, puis réessayez. Vous devrez peut-être redémarrer votre appareil. Si l&apos;erreur persiste, enregistrez votre travail et redémarrez l&apos;application et l&apos;appareil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>Appareil %1 occupé</translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Interrogé sur les filtres existants, l&apos;appareil %1 a répondu qu&apos;il était occupé.&lt;/p&gt;&lt;p&gt;Vérifiez que l&apos;appareil n&apos;est pas utilisé à d&apos;autres fins. Réessayez. Il est possible que l&apos;appareil soit resté bloqué dans un état antérieur ou différent. Vous devrez peut-être le redémarrer. Si le problème persiste, vérifiez si une mise à jour du micrologiciel est disponible pour votre appareil.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>Impossible de contrôler l&apos;appareil %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;appareil %1 se comporte de manière inattendue et n&apos;est peut-être plus synchronisé avec l&apos;application Tamsel Kestro.&lt;/p&gt;&lt;p&gt;Enregistrez votre travail, puis redémarrez l&apos;appareil %1 et réessayez. Si le problème persiste, vérifiez si une mise à jour du micrologiciel est disponible pour votre appareil ou contactez le service client de %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Requête rejetée par l&apos;appareil %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;appareil %1 a reçu la demande de données de filtres, mais a refusé de l&apos;exécuter.&lt;/p&gt;&lt;p&gt;Enregistrez votre travail, puis redémarrez l&apos;appareil %1 et réessayez. Si le problème persiste, vérifiez si une mise à jour du micrologiciel est disponible pour votre appareil ou contactez le service client de %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation>Impossible de se connecter au microphone %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;La connexion au microphone sélectionné a échoué avec le code d&apos;erreur &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;Si le code d&apos;erreur n&apos;est pas explicite, le microphone a peut-être été déconnecté ou désactivé. Vérifiez la connexion physique et que le microphone est disponible pour le système d&apos;exploitation.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation>L&apos;appareil %1 ne peut pas être utilisé comme périphérique d&apos;enregistrement.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;appareil %1 a été sélectionné pour enregistrer les mesures, mais il n&apos;a aucune capacité d&apos;enregistrement. De plus, aucun microphone connecté au système local n&apos;a été trouvé.&lt;/p&gt;&lt;p&gt;Tamsel Kestro nécessite un microphone connecté soit à l&apos;appareil audio, soit à l&apos;ordinateur local.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le périphérique d&apos;enregistrement n&apos;est pas accessible. Cela peut être dû aux &lt;a href=&quot;%1&quot;&gt;paramètres de confidentialité du microphone de Windows&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation>Impossible d&apos;accéder au périphérique d&apos;enregistrement</translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation>&lt;p&gt;Une erreur s&apos;est produite lors de l&apos;accès au périphérique d&apos;enregistrement %1. Le message d&apos;erreur était &quot;%2&quot;.&lt;/p&gt;
%3</translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation>Échec du chargement des données du graphique.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Des données corrompues peuvent en être la cause.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation>Échec du chargement des données des groupes.</translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation>Le fichier demandé n&apos;est pas accessible.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier %1 n&apos;est pas accessible. Cela est généralement dû à un manque de droits d&apos;écriture ou à des erreurs du système de fichiers.&lt;/p&gt;&lt;p&gt;Réessayez avec un autre nom de fichier ou à un autre emplacement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation>Échec de l&apos;enregistrement du projet</translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;L&apos;enregistrement du projet a échoué avec le code d&apos;erreur &quot;%1&quot; (%2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation>Échec du chargement du fichier de projet</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier %1 n&apos;a pas pu être ouvert. Cela est généralement dû à un manque de droits de lecture ou à des erreurs du système de fichiers.&lt;/p&gt;&lt;p&gt;Essayez de copier le fichier de projet à un autre emplacement et de l&apos;ouvrir depuis celui-ci.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation>Échec de la lecture du fichier de projet</translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Impossible de restaurer un projet à partir du fichier %1. %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation>Avertissement de version différente</translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation>Le projet %1 a été enregistré avec la v%2 de Tamsel Kestro, mais l&apos;application en cours d&apos;exécution est la v%3. Les fonctions introduites entre la v%3 et la v%2 peuvent ne pas être prises en charge et l&apos;état du projet restauré peut différer de celui du projet enregistré.</translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation>Modèle d&apos;appareil différent</translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation>Le projet a été créé pour le modèle d&apos;appareil %1, mais l&apos;appareil connecté est de modèle %2. Un projet créé pour un autre modèle d&apos;appareil ne peut pas être chargé sur celui-ci.</translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation>Erreur irrécupérable lors du chargement du projet</translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le chargement d&apos;un projet à partir du fichier %1 a échoué avec l&apos;erreur &quot;%2&quot; (%3). La restauration de l&apos;état du programme antérieur au chargement a également échoué, avec l&apos;erreur &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;Le programme est peut-être dans un état non valide et doit être redémarré.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation>Informations de l&apos;appareil modifiées</translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation>La configuration ou d&apos;autres réglages de l&apos;appareil %1 connecté ont changé. La connexion doit être réinitialisée pour garantir l&apos;exactitude des mesures et des calculs de filtres.</translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation>

L&apos;état du programme a été enregistré sous %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation>Mesures invalidées par le changement de calibrage</translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation>Le changement de calibrage du microphone a rendu les mesures de certaines positions inutilisables pour le calcul des filtres, peut-être en raison d&apos;un rapport signal/bruit trop faible.

Si le calibrage a été choisi par erreur, le modifier peut rétablir les mesures. Sinon, les mesures devront être refaites.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Échec de l&apos;initialisation</translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation>L&apos;initialisation de la conception de filtres a échoué avec le code d&apos;erreur %1 (%2).</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation>Une connexion existante bloque l&apos;appareil</translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation>L&apos;appareil n&apos;est pas accessible, car il est signalé comme déjà enregistré et actif auprès d&apos;un client. Cela est probablement dû à plusieurs tentatives simultanées de connexion à un appareil, ou à plusieurs appareils partageant le même identifiant. Vous devrez peut-être redémarrer l&apos;appareil, l&apos;application, ou les deux.</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Données de l&apos;appareil incohérentes ou non prises en charge</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation>La connexion a été refusée, car l&apos;appareil a signalé des données incohérentes ou insuffisantes pour une utilisation avec Kestro.

Si vous êtes un utilisateur final, contactez le fabricant de votre appareil. Si vous êtes le fabricant, consultez le journal pour plus de détails.</translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation>Réglages du gain principal non pris en charge</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation>La connexion a été refusée, car l&apos;appareil a indiqué ne pas permettre le contrôle des réglages de volume. Dans ces conditions, Tamsel ne peut pas garantir que vos enceintes ne subiront aucun dommage.</translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation>Erreur de prétraitement</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation>Une erreur de code %2 (%1) s&apos;est produite pendant l&apos;étape de prétraitement</translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation>Revenir à la mesure</translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation>Échec du chargement du fichier de courbe cible</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le fichier %1 n&apos;a pas pu être ouvert. Cela est généralement dû à un manque de droits d&apos;écriture ou à des erreurs du système de fichiers.&lt;/p&gt;&lt;p&gt;Essayez de copier le fichier de courbe cible à un autre emplacement et de l&apos;ouvrir depuis celui-ci.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation>Échec de l&apos;initialisation du transfert du filtre</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation>Une erreur de code %2 (%1) s&apos;est produite lors de l&apos;initialisation du transfert du filtre.</translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation>Échec de l&apos;initialisation de l&apos;exportation du filtre</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation>Une erreur de code %2 (%1) s&apos;est produite lors de l&apos;initialisation de l&apos;exportation du filtre.</translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation>Erreur de conversion du filtre</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation>Une erreur de code %2 (%1) s&apos;est produite lors de la conversion du filtre.</translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation>Erreur de transmission du filtre</translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation>Une erreur de code %3 (%1) s&apos;est produite lors du transfert du filtre vers %2.</translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation>Effacer le filtre ?</translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation>Effacer le filtre nommé %1 ?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation>Échec de l&apos;application des modifications</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation>Une erreur de code %2 (%1) s&apos;est produite lors de l&apos;application des modifications ; réessayez ou utilisez l&apos;édition avancée pour résoudre le problème</translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation>Édition avancée</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation>
            <numerusform>&lt;p&gt;Actuellement, %n position mesurée.</numerusform>
            <numerusform>&lt;p&gt;Actuellement, %n positions mesurées.</numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation> En règle générale, Tamsel recommande d&apos;effectuer au moins cinq mesures, position principale comprise, pour que Kestro puisse calculer un filtre de compensation fiable.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Vous pouvez continuer avec ces seules mesures, mais pour garantir la qualité du résultat, il est recommandé d&apos;effectuer des mesures supplémentaires.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Si vous prévoyez d&apos;activer &lt;b&gt;Sorvel&lt;/b&gt;, mesurez au moins %1 positions. Tamsel recommande de mesurer au moins 9 positions.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation>Des mesures supplémentaires sont recommandées</translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation>Revenir à la mesure</translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation>Passer à la conception de filtres</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Signal enregistré trop faible</translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Le signal d&apos;un ou de plusieurs canaux était trop faible pour être extrait de manière fiable.&lt;/p&gt;&lt;p&gt;Augmentez le volume (gain de lecture) des enceintes dont le niveau est faible, le gain de lecture principal de l&apos;ensemble du système ou le gain d&apos;enregistrement du périphérique d&apos;enregistrement.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation>Disposition modifiée</translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Une autre disposition a été sélectionnée alors que %1 mesures avaient déjà été effectuées. Cela peut compromettre les résultats.&lt;/p&gt;&lt;p&gt;À l&apos;exception de la position principale, les positions de mesure des différentes dispositions ne sont pas interchangeables. Changer de disposition de mesure sans mesurer à nouveau peut entraîner une mauvaise correction de pièce.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation>Confirmer la nouvelle disposition</translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation>Supprimer les mesures hors position principale</translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation>Conserver les mesures (déconseillé)</translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation>Erreur lors de la connexion</translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation>L&apos;authentification du compte a échoué et vous n&apos;êtes pas connecté.

Vérifiez votre nom d&apos;utilisateur et votre mot de passe, puis réessayez.</translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation>Échec de la réinitialisation de la sortie principale</translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation>L&apos;application a tenté d&apos;abaisser le réglage de volume à un niveau sûr, mais cela a échoué avec le code %2 (%1).

Pour des raisons de sécurité, Tamsel Kestro ne pourra effectuer aucune mesure tant que cette opération n&apos;aura pas réussi.</translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation>Réessayer de réinitialiser le gain</translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation>Supprimer la pièce nommée &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation>Tous les paysages sonores de cette pièce seront également supprimés, mais les filtres resteront sur l&apos;appareil &quot;%1&quot;.
Vous pouvez exporter des paysages sonores individuels sous forme de projets Kestro via le menu d&apos;aide.</translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation>Supprimer le paysage sonore nommé &quot;%1&quot; ?</translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation>Le filtre associé sur l&apos;appareil &quot;%1&quot; sera également supprimé.</translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation>Gain principal élevé</translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>Le réglage du gain principal est très élevé. Diffuser des sons à un volume très élevé peut endommager vos enceintes ou votre audition.

Ne continuez que si vous avez vérifié que le réglage actuel est sans danger. Tamsel décline toute responsabilité en cas de dommage survenant si vous continuez.</translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation>Continuer malgré le risque</translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation>L&apos;appareil n&apos;a pas de commande de volume</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>&lt;b&gt;Avertissement !&lt;/b&gt;&lt;br&gt;L&apos;appareil n&apos;a pas de commande de volume et Kestro ne peut ni lire ni contrôler le volume. Les mesures risquent d&apos;être fortes et dangereuses.&lt;br&gt;&lt;br&gt;Ne continuez que si vous avez vérifié que le réglage actuel est sans danger. Tamsel décline toute responsabilité en cas de dommage survenant si vous continuez.</translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation>Choisir un autre appareil</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Fermer le programme</translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Message %1</translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation>Message %1, code d&apos;erreur %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation>Connecté en tant que %1</translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation>utilisateur anonyme</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Non connecté</translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation>Développer ou réduire les emplacements de filtre</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Fermer l&apos;aide</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menu</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Accueil</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Paysages sonores</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Pièces</translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation>Designsystem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation>Passer à %1</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Revenir à %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation>%1 : indisponible.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation>%1 Raccourci : %2%3.</translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation>Fichiers de projet Kestro</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Choisir un fichier de projet</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation>erreur de format des données de version</translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation>l&apos;adresse de mise à jour n&apos;est pas une adresse https</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation>Sélectionner le périphérique d&apos;enregistrement</translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation>Sélectionner le périphérique d&apos;enregistrement</translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation>Un périphérique d&apos;enregistrement doit être sélectionné pour passer à l&apos;étape suivante</translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation>Choisir un calibrage de microphone</translation>
    </message>
    <message>
        <source>Local System</source>
        <translation>Système local</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Rechercher à nouveau les périphériques</translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation>Renommage de &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Nom de la pièce</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Nom du paysage sonore</translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation>Faire défiler vers le haut</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Faire défiler vers le bas</translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation>Sélectionner la zone d&apos;écoute optimale</translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation>Sélectionner la zone d&apos;écoute optimale</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Maison</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Ciblée</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Étendue</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>Studio</translation>
    </message>
    <message>
        <source>Auditorium</source>
        <translation>Auditorium</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>Salle de classe</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>Théâtre</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scène</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Grande</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation>Siège auto</translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation>Salons et petits espaces d&apos;écoute dédiés</translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation>L&apos;espace d&apos;écoute à corriger est du type que l&apos;on trouve dans un logement, comme une pièce d&apos;écoute privée ou un salon. Dans ces espaces, l&apos;écoute se fait depuis une position précise et stable ; la correction de pièce sera donc resserrée.</translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation>Salles de classe, amphithéâtres et théâtres</translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation>La situation d&apos;écoute à corriger est celle d&apos;une présentation devant plusieurs personnes assises. Les espaces typiques de ce type sont les salles de classe, les amphithéâtres et les théâtres.</translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation>Scènes de spectacle intérieures et extérieures</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation>L&apos;espace d&apos;écoute à corriger est une zone de public située devant une scène, en intérieur ou en extérieur. Les espaces typiques de ce type sont les scènes de tous genres que l&apos;on trouve dans les salles de concert ou les bars et salons de karaoké, mais aussi les scènes extérieures fixes et temporaires.</translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation>Zone d&apos;écoute ciblée</translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation>Pour un seul auditeur à une place assise dédiée.</translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation>Zone d&apos;écoute large</translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation>Pour un petit groupe d&apos;auditeurs répartis sur quelques places, comme un canapé.</translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation>Zone d&apos;écoute étendue</translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation>Pour un groupe d&apos;auditeurs plus important réparti sur de nombreuses places, comme un home cinéma.</translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation>Studio de musique ou poste de travail musical</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation>L&apos;espace d&apos;écoute à corriger est celui d&apos;un studio de musique où un technicien travaille devant un poste de travail.</translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation>Salles de classe et amphithéâtres</translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation>La situation d&apos;écoute à corriger est celle d&apos;une salle de cours de petite à moyenne taille, où les participants sont assis face à la zone de présentation. Les salles de classe et les petits amphithéâtres en sont des exemples typiques.</translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation>Salles de présentation et théâtres</translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation>Il s&apos;agit d&apos;un grand lieu de présentation avec une zone de public large et/ou profonde. La situation typique est une salle de cinéma.</translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation>Petite scène</translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation>Environnements intérieurs et extérieurs</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation>L&apos;espace d&apos;écoute à corriger est une zone plus restreinte, comme une cabine ou une petite salle. La situation typique est un petit espace où un ou quelques artistes se produisent directement devant un groupe d&apos;auditeurs, comme dans un bar karaoké.</translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation>Grande scène</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation>L&apos;espace d&apos;écoute à corriger est un grand espace clos dédié. La situation typique est une salle de concert dotée d&apos;une scène où se produisent les artistes, séparée de la piste de danse du public.</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>Confirmer le changement</translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation>Pour reprendre les mesures, connectez un périphérique d&apos;enregistrement.</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation>Sélectionner l&apos;appareil</translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation>Sélectionner l&apos;appareil HiFi</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Sélectionner l&apos;appareil</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>Aucun appareil trouvé.</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Rechercher à nouveau les appareils</translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation>Connexion à %1</translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation>La valeur est exprimée en décibels.</translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation>Paysages sonores</translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation>Réduire le panneau des paysages sonores</translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation>Développer le panneau des paysages sonores</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Créer un paysage sonore</translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation>Éditeur de paysage sonore</translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation>Éditeur de paysage sonore</translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation>Sélectionner un paysage sonore</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Paysages sonores</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Cible</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Corrigée</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Mesurée</translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation>Calibrez votre paysage sonore pour profiter de tout son potentiel.</translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation>Calibrer maintenant</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Graves&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Gain des graves</translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Aigus&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Gain des aigus</translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation>Modifier le paysage sonore</translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation>Créer un paysage sonore</translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation>La pièce a atteint le nombre maximal de paysages sonores. Supprimez un paysage sonore avant d&apos;en créer un nouveau.</translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation>Emplacements disponibles : %1 sur %2</translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation>Options du paysage sonore</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Renommer le paysage sonore</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Calibrer le paysage sonore</translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation>Retirer de l&apos;appareil</translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation>Stocker sur l&apos;appareil</translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation>Dupliquer le paysage sonore</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Supprimer le paysage sonore</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 à %2</translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation>Stocké sur l&apos;appareil [emplacement %1]</translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation>Décalage de gain</translation>
    </message>
</context>
<context>
    <name>SpeakerUtils</name>
    <message>
        <source>Atmos</source>
        <translation>Atmos</translation>
    </message>
    <message>
        <source>Fullrange</source>
        <translation>Large bande</translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation>Bande limitée</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Médium</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>Boomer</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>Caisson de basses</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>Tweeter</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Petite</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
</context>
<context>
    <name>Spinbox</name>
    <message>
        <source>%1 %2 dB</source>
        <translation>%1 %2 dB</translation>
    </message>
    <message>
        <source>Master gain</source>
        <translation>Gain principal</translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Position principale</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Avant haut gauche</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Avant haut droite</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Avant bas gauche</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Avant bas droite</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Arrière haut gauche</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Arrière haut droite</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Arrière bas gauche</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Arrière bas droite</translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation>Plage du groupe</translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation>(recommandée)</translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation>Gestion des basses</translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation>Utiliser la technologie de correction de pièce %1</translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation>Correction de pièce %1 associée à une gestion des basses classique</translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation>Technologies de correction de pièce %1 et %2</translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation>La position principale doit être valide pour utiliser %1</translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation>Mesurez au moins %1 positions pour utiliser %2</translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation>Utiliser %1 comme technologie de correction</translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation>Canaux gérés</translation>
    </message>
</context>
<context>
    <name>TextStyle</name>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>Theme</name>
    <message>
        <source>DejaVu Sans ExtraLight</source>
        <translation>DejaVu Sans ExtraLight</translation>
    </message>
    <message>
        <source>Open Sans Light</source>
        <translation>Open Sans Light</translation>
    </message>
    <message>
        <source>DejaVu Sans</source>
        <translation>DejaVu Sans</translation>
    </message>
    <message>
        <source>Open Sans Semibold</source>
        <translation>Open Sans Semibold</translation>
    </message>
    <message>
        <source>Open Sans</source>
        <translation>Open Sans</translation>
    </message>
</context>
<context>
    <name>Toast</name>
    <message>
        <source>More info</source>
        <translation>Plus d&apos;infos</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation>Authentification</translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation>Continuer sans se connecter</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Connexion utilisateur</translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation>Connectez-vous à votre compte Tamsel</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>Veuillez saisir une adresse e-mail valide</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation>Créer ou gérer votre compte</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation>poursuite en mode anonyme</translation>
    </message>
    <message>
        <source>login</source>
        <translation>connexion</translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation>Groupe %1</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation>%2 utilisés sur %1</translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation>Référence LFE</translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation>Le groupe %1
est soutenu par</translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation>Soutien activé</translation>
    </message>
    <message>
        <source>Support level</source>
        <translation>Niveau de soutien</translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation>F. soutien basse</translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation>F. soutien haute</translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation>Enceinte PH</translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation>Enceinte PB</translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation>Niveaux de mesure</translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation>Réglage des niveaux de mesure</translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation>Sortie
principale</translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation>Gain micro</translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation>lecture du gain</translation>
    </message>
    <message>
        <source>set gain</source>
        <translation>réglage du gain</translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation>Avant haut droite extérieure</translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation>Avant haut gauche extérieure</translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation>Avant bas droite extérieure</translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation>Avant bas gauche extérieure</translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation>Arrière haut droite extérieure</translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation>Arrière haut gauche extérieure</translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation>Arrière bas droite extérieure</translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation>Arrière bas gauche extérieure</translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Agrandir</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation>lecture de l&apos;état des filtres de l&apos;appareil</translation>
    </message>
</context>
</TS>
