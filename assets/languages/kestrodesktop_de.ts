<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AboutDialogue</name>
    <message>
        <source>Licences</source>
        <translation>Lizenzen</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>EULA</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Build %1</translation>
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
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Custom setting</source>
        <translation>Eigene Einstellung</translation>
    </message>
    <message>
        <source>Trichromatic</source>
        <translation>Trichromatisch</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation>Blau-Gelb</translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation>Monochromasie</translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation>Keine Farbenblindheit</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomalie</translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation>Rotschwäche</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopie</translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation>Rotblindheit</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomalie</translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation>Grünschwäche</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopie</translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation>Grünblindheit</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomalie</translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation>Blauschwäche</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopie</translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation>Blaublindheit</translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation>Blauzapfen-Monochromasie</translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation>Nur Blauzapfen</translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation>Rotzapfen-Monochromasie</translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation>Nur Rotzapfen</translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation>Grünzapfen-Monochromasie</translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation>Nur Grünzapfen</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Achromatopsie</translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation>Nur Stäbchen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Wählen Sie in der Liste unten Ihre Art der Farbenblindheit aus, um ein vordefiniertes Farbausgleichsschema zu verwenden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sie können die im Programm verwendeten Farbtöne auch mit der Farbauswahl manuell anpassen, sodass sie für Sie besser erkennbar sind.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation>Kanäle %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation>Verbundene Lautsprecher</translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation>Abruf der Filterslot-Daten</translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation>%1 Messpositionen</translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation>Mittelposition</translation>
    </message>
    <message>
        <source>Front left</source>
        <translation>Vorne links</translation>
    </message>
    <message>
        <source>Front right</source>
        <translation>Vorne rechts</translation>
    </message>
    <message>
        <source>Back right</source>
        <translation>Hinten rechts</translation>
    </message>
    <message>
        <source>Back left</source>
        <translation>Hinten links</translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation>Mitte linker Rand</translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation>Mitte vorderer Rand</translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation>Mitte rechter Rand</translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation>Mitte hinterer Rand</translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation>Hinten rechts der Mitte</translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation>Vorne rechts der Mitte</translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation>Vorne links der Mitte</translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation>Hinten links der Mitte</translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation>Schritt 3 von 3: Basslautsprecher gegenüber symmetrischen Gruppen optimieren</translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation>Schritt 2 von 3: Symmetrische Gruppen optimieren</translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation>Gruppe %1 (%2)</translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation>Filter für Dazi Zavariv wird berechnet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation>Berechneter Filter von %1</translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation>Snapshot erstellen</translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation>Berechnete Ergebnisse</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation>Kalibrierung vom Gerät wird verwendet</translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation>Vom Gerät verwenden</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Aus Datei laden</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>Keine Kalibrierung</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation>Keine Mikrofonkalibrierung</translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Hauptposition</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Vorne oben rechts</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Vorne oben links</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Vorne unten rechts</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Vorne unten links</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Hinten oben rechts</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Hinten oben links</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Hinten unten rechts</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Hinten unten links</translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation>Basskanäle</translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation>Basskanal</translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation>Verketteter Satz</translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation>Symmetrischer Satz %1</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Gruppe </translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Shelf-Filter</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Kontrollpunkte</translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation>Kanäle</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Kanäle: %1</translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation>Kanäle ausblenden</translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation>Kanäle einblenden</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>dddd MMM d yyyy h:mm</source>
        <extracomment>Date and time pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>dddd, d. MMM yyyy, HH:mm</translation>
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
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Allgemeiner Fehler</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ungültiges Argument</translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation>Fehler: ungültiger Zustand</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>Zeitüberschreitung</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Nicht bereit</translation>
    </message>
    <message>
        <source>Version error</source>
        <translation>Versionsfehler</translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation>Authentifizierungsfehler</translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation>Gerätekonflikt</translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation>Gerät nicht vorhanden</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Nicht implementiert</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Soundkartenfehler</translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation>Übersteuerungsfehler</translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation>Taktdrift-Fehler</translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation>Fehler: Pegel zu niedrig</translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation>Latenzfehler</translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation>Fehler: Signal-Rausch-Abstand zu gering</translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation>Fehler: fehlende Samples</translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation>Fehler: Lautstärke geändert</translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation>Fehler: Messung unterbrochen</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Netzwerkfehler</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>Gerät belegt</translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation>Interner Gerätefehler</translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation>Autorisierungsfehler des Geräts</translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation>Allgemeiner Fehler am Aufnahme-Endpunkt</translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation>FIFO-Überlauf am Aufnahme-Endpunkt</translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation>Datenunterbrechung am Aufnahme-Endpunkt</translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation>Datenrahmenfehler am Aufnahme-Endpunkt</translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation>Gerätevorgang nicht implementiert</translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation>Programmzustand durch frühere Fehler ungültig</translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation>Fehler in UUID-Informationen</translation>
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
        <translation>TamselZazadiv Version von Tamsel Kestro zu alt</translation>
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
        <translation>TamselZazadiv Nicht gefunden</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Gerät nicht verbunden</translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation>Fehler beim Erstellen der UPnP-Sitzung</translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation>UPnP-Abfrage fehlgeschlagen</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Gerätedaten inkonsistent oder nicht unterstützt</translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation>Gerät unterstützt keine Steuerung der Master-Verstärkung</translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation>Messung konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation>Durch vorherigen Messvorgang blockiert</translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation>Messung konnte nicht gestartet werden</translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation>Verstärkung möglicherweise unsicher</translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation>Messungen nicht gefunden</translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation>Filterdesign-Vorgang nicht im richtigen Ausgangszustand</translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation>Filterdesign nicht initialisiert</translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation>Durch vorherigen Designvorgang blockiert</translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation>Kanalindex außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation>Daten konnten nicht in die Datei geschrieben werden</translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation>Daten konnten nicht aus der Datei gelesen werden</translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation>Daten gehören zu einer anderen TQ-Sitzung</translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation>Die Sitzungsdaten wurden auf einem anderen Gerät desselben Modells erstellt. Das ist unproblematisch, solange der Aufbau ansonsten unverändert ist.</translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation>Sitzungsdaten gehören zu einer anderen Gerätekonfiguration</translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation>Projekte können nicht zwischen Mobil- und Desktopversion übertragen werden</translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation>Sitzungsdaten sind beschädigt</translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation>Sitzungsdaten sind ungültig</translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation>Sitzungsdaten gehören zu einem anderen Gerätemodell</translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation>Sitzungsdaten stammen aus einer neueren Version dieses Programms</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>Projekte aus Versionen von Tamsel Kestro vor 2.0 können nicht geladen werden.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>Die ausgewählte Datei wurde nicht als gespeichertes Projekt erkannt.</translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation>Ungültiger Parameter (Aufnahme-Endpunkt)</translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation>Index des Aufnahmegeräts außerhalb des gültigen Bereichs</translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation>Aufnahmegerät nicht gefunden</translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation>Aufnahmegerät bereits geöffnet</translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation>Abtastrate für die Aufnahme nicht unterstützt</translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation>Puffergröße für die Aufnahme nicht unterstützt</translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation>Fehler des Aufnahmegeräts</translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation>Zugriff auf Aufnahmegerät verweigert</translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation>Kein Internetzugang</translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation>Server nicht erreichbar</translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation>Verbindungstest erfolgreich</translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation>Nicht genügend Arbeitsspeicher bei der Zuweisung</translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation>Fehler bei der Ausführung des Vorgangs</translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation>Quarn Proxy erfolgreich</translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation>Quarn Proxy fehlgeschlagen</translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation>Quarn Proxy: ungültiges Argument</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Unbekannter Fehler %1</translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation>Kestro®</translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation>Bassmanagement</translation>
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
        <translation>Verwendet unter der GNU Lesser General Public License, Version 3. Die Qt-Bibliotheken sind dynamisch gelinkt und können vom Benutzer ersetzt werden.</translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation>Verwendet unter der Apache License, Version 2.0.</translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation>Verwendet unter der BSD 3-Clause License.</translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation>Verwendet unter der curl-Lizenz, einer freizügigen Lizenz im Stil der MIT License.</translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation>Verwendet unter der ISC License.</translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation>Verwendet unter der PortAudio-Lizenz, einer freizügigen Lizenz im Stil der MIT License.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation>Verwendet unter der GNU General Public License, Version 3.</translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation>Verwendet unter der Boost Software License, Version 1.0.</translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation>Verwendet unter der MIT License.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation>Verwendet unter der GNU General Public License, Version 2 oder höher.</translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation>Schriftart verwendet unter der Apache License, Version 2.0.</translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation>Schriftarten verwendet unter der Bitstream Vera Fonts License bzw. gemeinfrei.</translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation>&lt;b&gt;LIZENZEN&lt;/b&gt; Diese Technologien werden unter den angegebenen Lizenzen verwendet:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Sofern Ihnen eine der oben genannten Lizenzen Anspruch auf den Quellcode einer Komponente einschließlich etwaiger Änderungen daran gibt, können Sie innerhalb von drei Jahren nach Veröffentlichung dieses Programms eine Kopie anfordern, indem Sie an &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; schreiben. Bitte nennen Sie dabei das Programm, seine Version und die Komponente.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Endbenutzer-Lizenzvertrag&lt;/h3&gt;&lt;p&gt;Dieser Vertrag wird zwischen Ihnen und Tamsel über die Nutzung von Tamsel Kestro (das Programm) geschlossen. Indem Sie das Programm installieren oder verwenden, stimmen Sie ihm zu.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Lizenz.&lt;/b&gt; Sie dürfen das Programm auf Computern installieren und verwenden, die Ihnen gehören oder über die Sie verfügen, um Räume zu vermessen sowie Korrekturfilter für Audiogeräte, zu deren Nutzung Sie berechtigt sind, zu entwerfen und zu übertragen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Einschränkungen.&lt;/b&gt; Sie dürfen das Programm weder verkaufen, vermieten oder unterlizenzieren noch seine Hinweise entfernen. Komponenten, die unter Open-Source-Lizenzen bereitgestellt werden, unterliegen weiterhin diesen Lizenzen; sie sind im Info-Dialog aufgeführt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Onlinedienste.&lt;/b&gt; Einige Funktionen nutzen die Onlinedienste von Tamsel, für die ein Konto und eine Internetverbindung erforderlich sind. Tamsel kann diese Dienste ändern oder einstellen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Sicherheit.&lt;/b&gt; Bei Messungen werden Testsignale mit der von Ihnen eingestellten Lautstärke wiedergegeben. Halten Sie die Lautstärke auf einem für Ihre Lautsprecher und Ihr Gehör sicheren Niveau.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Keine Gewährleistung.&lt;/b&gt; Soweit gesetzlich zulässig, wird das Programm in der vorliegenden Form und ohne jegliche Gewährleistung bereitgestellt.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Haftung.&lt;/b&gt; Soweit gesetzlich zulässig, haftet Tamsel nicht für mittelbare Schäden oder Folgeschäden, die aus der Nutzung des Programms entstehen.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Laufzeit.&lt;/b&gt; Dieser Vertrag endet, wenn Sie die Nutzung des Programms beenden oder gegen seine Bedingungen verstoßen; Sie müssen das Programm dann löschen.&lt;/p&gt;</translation>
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
        <translation>Designsystem-Debug</translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation>Abfrage der Master-Verstärkung</translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation>Abfrage des Messmodus</translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation>Umschalten der Filterung</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Umgebungen</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Raum erstellen</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation>Klangprofile: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation>Raum umbenennen</translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation>Klangprofile bearbeiten</translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation>Raumaufbau konfigurieren</translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation>Raum löschen</translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation>Klangprofil wird exportiert</translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation>Ihr Klangprofil ist fertig</translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation>Dies kann einige Minuten dauern...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Wird angehalten...</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1 % abgeschlossen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation>Kestro Raumkorrektur</translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation>Kestro Bassmanagement</translation>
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
        <translation>Schnellauswahl mit (%1)</translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation>Filter aktivieren: </translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation>Es kann jeweils nur ein Filter aktiviert sein</translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation>Filter löschen</translation>
    </message>
</context>
<context>
    <name>FilterDesign</name>
    <message>
        <source>Filter Design</source>
        <translation>Filterdesign</translation>
    </message>
    <message>
        <source>Filter design</source>
        <translation>Filterdesign</translation>
    </message>
    <message>
        <source>Impulse response</source>
        <translation>Impulsantwort</translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation>Zielkurve speichern</translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation>Zielkurve laden</translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation>Standardziel wiederherstellen</translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation>Vorhänge zurücksetzen</translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation>Standard-Peak für %1 wiederherstellen</translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation>Kontrollpunkte zwischen den Vorhängen hinzufügen</translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation>Kontrollpunkte müssen etwas Abstand zu den Vorhängen haben</translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation>Die Frequenzen der Kontrollpunkte sollten auseinanderliegen</translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation>Shelf-Filter in Kontrollpunkte umwandeln</translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation>Kontrollpunkt hinzufügen zu </translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation>Bereits vollständig herausgezoomt</translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation>Untergrenze des Support-Bereichs zurücksetzen</translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation>Zielkurve in Datei speichern</translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation>Gespeicherte Zielkurve auswählen</translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation>Kestro-Zielkurve</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Alle Gruppen</translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation>Bassgruppe</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation>Standardzielkurve festlegen</translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation>Verzögerung/Verstärkung deaktivieren</translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation>Verzögerung/Verstärkung aktivieren</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Ziel festlegen</translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Shelf-Filter</translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation>Shelf-Filter für alle Gruppen verwenden.</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Kontrollpunkte</translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation>Kontrollpunkte für alle Gruppen verwenden.</translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation>Nicht verwaltete Kanäle</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Basspegel</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Höhenpegel</translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation>%1 ms, Pegel %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>Spektrum</translation>
    </message>
    <message>
        <source>Group Colours</source>
        <translation>Gruppenfarben</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Streuung</translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation>Zielkurve</translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation>Filter anzeigen</translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation>Vorhänge</translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation>Erkannter Bereich</translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation>Latenz anzeigen</translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation>Die Latenz kann nur für jeweils einen Kanal ausgeblendet werden</translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation>Getrennte Kurven</translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation>Dichtes Raster</translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation>Cursorkoordinaten</translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation>Phasenkorrektur wiederholen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Berechnen</translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation>Auf aktuelles Klangprofil anwenden</translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation>Als neues Klangprofil speichern</translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation>Es sind mehr Support-Lautsprecher zugewiesen, als %1 unterstützt.</translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation>Gruppe %1 hat keine Support-Lautsprecher.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation>Vorverarbeitung</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>Initialisierung</translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation>Sorvel
Kanal %1 (%2) wird erstellt</translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation>Sorvel
Kanal %1 (%2) wird berechnet</translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation>Sorvel
Leistungskorrektur für Kanal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation>Sorvel
Kanal %1 (%2) wird entfernt</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Phasenkorrekturfilter wird entworfen – voller Frequenzbereich</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Phasenkorrekturfilter wird entworfen – begrenzter Frequenzbereich</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Verzögerung und Verstärkung werden entworfen</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Amplitudengangfilter wird entworfen</translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation>Kontrollpunkt löschen</translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation>Trennfrequenz</translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation>Phasenkorrektur</translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation>Verzögerungs-/Verstärkungsdesign</translation>
    </message>
    <message>
        <source>power correction</source>
        <translation>Leistungskorrektur</translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation>Initialisierung der Bassregelung</translation>
    </message>
    <message>
        <source>bass control</source>
        <translation>Bassregelung</translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation>Vorverarbeitung</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Phasenkorrekturfilter wird entworfen – voller Frequenzbereich</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Phasenkorrekturfilter wird entworfen – begrenzter Frequenzbereich</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Verzögerung und Verstärkung werden entworfen</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Amplitudengangfilter wird entworfen</translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation>Bassregelung wird initialisiert</translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation>Bassregelungsfilter wird entworfen</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation>Sorvel-Kanal %1 wird erstellt</translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation>Sorvel-Kanal %1 wird berechnet</translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation>Leistungskorrektur für Sorvel-Kanal %1</translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation>Sorvel-Kanal %1 wird entfernt</translation>
    </message>
</context>
<context>
    <name>FilterExport</name>
    <message>
        <source>Filter Export</source>
        <translation>Filterexport</translation>
    </message>
    <message>
        <source>Filter export</source>
        <translation>Filterexport</translation>
    </message>
    <message>
        <source>&lt;error fetching data&gt;</source>
        <translation>&lt;Fehler beim Abrufen der Daten&gt;</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d. MMM yyyy, HH:mm</translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation>Filter auf %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Slot %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>leer</translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation>Wählen Sie in der linken Liste einen Slot aus, um Ihren Filter zu exportieren</translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation>In Slot %1 auf %2 exportieren</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation>Vorhandenen Filter ersetzen</translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation>Filter exportieren</translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation>Übertragung wird vorbereitet</translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation>Export wird vorbereitet</translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation>Filter %1 wird in 
 Slot %2 auf %3 übertragen</translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation>Filter %1 wird in 
 Slot %2 auf %3 exportiert</translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation>Der Export kann manchmal länger dauern. Bitte haben Sie etwas Geduld.</translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>Filteraktivierung</translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation>Nahe rechte Seite</translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation>Ferne rechte Seite</translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation>Nahe linke Seite</translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation>Ferne linke Seite</translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation>%1 erfolgreich.</translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation>Fehler am Aufnahme-Endpunkt</translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>Die Messung wurde durch eine unbekannte Ursache unterbrochen.

Diese Situation wird in der Regel durch Probleme außerhalb von Tamsel Kestro verursacht, etwa durch Treiber, physische Anschlüsse oder Störungen durch andere Software. Starten Sie das Gerät und/oder das Betriebssystem neu, aktualisieren oder deaktivieren Sie die betreffenden Gerätetreiber und versuchen Sie es erneut. Wenn der Fehler weiterhin auftritt, wenden Sie sich an den Kundensupport und geben Sie den Code %1 (%2) sowie die folgende Sitzungs-ID an:</translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation>Pufferverlust während der Aufnahme</translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation>Bei der Anfrage „%1“ wurden fehlende Samples erkannt. Der gemeldete Fehler lautet %2 (%3).</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systemfehler</translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>Ein Vorgang in einem System, von dem die Anwendung abhängt, hat einen nicht näher bezeichneten Fehler verursacht.

Diese Situation wird in der Regel durch Probleme außerhalb von Tamsel Kestro verursacht, sei es in Systemen von Drittanbietern oder in der Systemumgebung. Starten Sie die Anwendung, das Gerät und/oder das Betriebssystem neu und versuchen Sie es erneut. Wenn der Fehler weiterhin auftritt, wenden Sie sich an den Kundensupport und geben Sie den Code %1 (%2) sowie die folgende Sitzungs-ID an:</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>Fehlerhafte Anfrage</translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation>Die mit der Anfrage „%1“ übermittelten Daten waren fehlerhaft oder ungültig, sodass die Anfrage nicht ausgeführt werden konnte.

Ursache kann eine beschädigte Sitzung, ein unvorhergesehener Systemzustand oder ein Software- oder Geräteproblem sein. Starten Sie die Anwendung, das Gerät und den Computer neu. Wenn der Fehler weiterhin auftritt, wenden Sie sich an den Kundensupport und geben Sie den Code %2 (%3) sowie die folgende Sitzungs-ID an:</translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation>Zeitüberschreitung bei der Anfrage „%1“. Überprüfen Sie Ihr Gerät und Ihr Netzwerk und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation>%1 abgebrochen.</translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation>Unerwarteter Programmzustand für den Vorgang</translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation>Das Programm befindet sich nicht im richtigen Zustand für „%1“ und kann nicht fortfahren. Möglicherweise liegt ein Softwarefehler vor.
Starten Sie das Programm neu und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation>Die Anwendung ist veraltet</translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation>Sie verwenden Software mit Kommunikationsprotokollen, die älter sind als die von den Servern unterstützten.

Aktualisieren Sie Ihre Anwendung auf die neueste Version.</translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation>Die Anfrage „%1“ wurde abgelehnt</translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation>Der Benutzer konnte nicht authentifiziert werden.</translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation>Das Konto kann nicht authentifiziert werden. Das Zurücksetzen Ihrer Sitzung kann helfen.</translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation>Sie können sich bei einem Tamsel-Konto anmelden und es erneut versuchen. Sie können auch versuchen, Ihre anonyme Sitzung zurückzusetzen. Beachten Sie, dass mit der gelöschten Sitzung gespeicherte Projekte verloren gehen können. Fertige Filter, die auf das Gerät exportiert wurden, bleiben erhalten.</translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation>Konto bereits vorhanden</translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation>Es existiert bereits ein Konto mit derselben E-Mail-Adresse, daher wurde die Registrierung des neuen Kontos abgebrochen. Wenn es sich um Ihre Adresse handelt, ist sie bereits registriert und Sie können sich damit anmelden. Andernfalls versuchen Sie es mit einer anderen Adresse erneut.</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Ressource nicht gefunden</translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation>Die für „%1“ benötigten Informationen wurden nicht gefunden.</translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation>Nicht unterstützter Vorgang</translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation>Ein angeforderter Vorgang wurde als nicht implementiert abgelehnt. Suchen Sie nach Updates für die Anwendung Tamsel Kestro.</translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation>Netzwerkfehler bei „%1“. Überprüfen Sie, ob Ihr Netzwerk funktioniert und erreichbar ist und ob %2 mit demselben Netzwerk verbunden ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation>Die Tamsel-Dienste konnten nicht erreicht werden oder es konnte keine Verbindung zu ihnen hergestellt werden. Wenn das Problem weiterhin besteht, überprüfen Sie Ihre Netzwerk- und Firewall-Einstellungen.</translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Kein Zugriff auf das Internet. Für Tamsel Kestro benötigen Sie einen Internetzugang. Überprüfen Sie, ob Ihr Netzwerk funktioniert und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation>Ein vorheriger Fehler hat den angeforderten Vorgang verhindert.</translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation>Die Sitzungsdaten wurden durch einen vorherigen Vorgang in einem beschädigten Zustand hinterlassen, sodass vom aktuellen Zustand aus nicht fortgefahren werden kann.

Starten Sie eine neue Sitzung oder laden Sie eine zuvor gespeicherte. Möglicherweise müssen Sie die Anwendung und/oder das Gerät neu starten.</translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation>%1 nicht autorisiert</translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation>Die Anfrage „%1“ wurde nicht verarbeitet, da sie als nicht autorisiert abgelehnt wurde.</translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation>Melden Sie sich ab und anschließend wieder an. Sie können auch versuchen, die Anwendung neu zu starten und das Gerät zurückzusetzen.</translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation>Melden Sie sich bei Ihrem Tamsel-Konto an und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation>Keine Verbindung zum Gerät möglich</translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation>%1 hat auf Kommunikationsversuche nicht reagiert. Überprüfen Sie, ob das Gerät noch mit dem Netzwerk verbunden ist. Sie können auch die Anwendung neu starten und die Verbindung neu herstellen, um sie zu aktualisieren.</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Soundkartenfehler</translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation>Die Soundkarte hat bei „%1“ einen Fehler gemeldet.
Sie können versuchen, in den Einstellungen des Betriebssystems eine andere Soundkarte auszuwählen. Möglicherweise müssen Sie auch den Computer neu starten, um die Soundkarte zurückzusetzen.</translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation>Übersteuerung erkannt</translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation>Bei der Aufnahme gingen Daten verloren, weil das Eingangssignal lauter war, als aufgenommen werden konnte.
Passen Sie im Schritt „Messpegel“ die Ausgangs- oder Eingangsverstärkung an: Verringern Sie die Lautstärke (Wiedergabeverstärkung) der Lautsprecher, die den Fehler verursachen, die Master-Wiedergabeverstärkung des Systems oder die Aufnahmeverstärkung des Aufnahmegeräts.</translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation>Aufnahme und Wiedergabe nicht synchron</translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation>Timing und Geschwindigkeit von Wiedergabe und Aufnahme sind nicht synchron oder passen nicht zueinander. Dadurch hat die Aufnahme eine falsche Länge und kann nicht sinnvoll verwendet werden. Meist liegt das an der Hardware, etwa an Soundkarten, die mit unterschiedlichen Taktraten arbeiten.
Ursache können das Betriebssystem oder Einstellungen der verwendeten Hardware sein. In diesem Fall sollten Sie die Hardware- und Betriebssystemeinstellungen überprüfen. Möglicherweise ist auch ein Neustart des Computers und/oder des Geräts erforderlich. Handelt es sich um ein Hardwareproblem, müssen Sie eventuell eine andere Soundkarte verwenden. Das Problem kann auch an %1 liegen; wenden Sie sich in diesem Fall an den Kundensupport von %2.</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Aufnahmesignal zu schwach</translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation>Der Pegel des aufgenommenen Signals reicht für eine sinnvolle Verarbeitung nicht aus.
Passen Sie im Schritt „Messpegel“ die Ausgangs- oder Eingangsverstärkung an: Erhöhen Sie die Lautstärke (Wiedergabeverstärkung) aller Lautsprecher mit zu niedrigem Pegel, die Master-Wiedergabeverstärkung des gesamten Systems oder die Aufnahmeverstärkung des Aufnahmegeräts.</translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation>Zu große Verzögerung zwischen Lautsprechern</translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation>Die erkannte Verzögerung zwischen den Kanälen ist zu groß und würde zu unsicheren Messungen führen. Meist liegt das am Wiedergabegerät.
Überprüfen Sie die Einstellungen von %1 zur Wiedergabeverzögerung der Kanäle. Andernfalls starten Sie das Gerät neu. Wenn das Problem weiterhin besteht, wenden Sie sich an den Kundensupport von %2.</translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation>Geringer Signal-Rausch-Abstand</translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation>Die Aufnahme enthält zu viel Rauschen und ist von zu geringer Qualität für gute Ergebnisse. Ursache sind meist Umgebungsgeräusche oder plötzliche Geräusche im Aufnahmeraum, manchmal auch elektrisches Brummen oder Störungen in den Geräten selbst. Das beste Signal erhalten Sie in einer möglichst ruhigen Messumgebung.
Verringern Sie Hintergrundgeräusche, indem Sie Klimaanlagen, Kühlschränke und Ventilatoren ausschalten oder Fenster und Türen schließen. Messen Sie nicht, während sich andere Personen in der Umgebung bewegen oder Geräusche machen. Sie können auch die Wiedergabeverstärkung erhöhen, um das Signal gegenüber dem Hintergrundgeräusch anzuheben. Achten Sie besonders auf Geräusche bei bestimmten Frequenzen (etwa der Netzfrequenz), die Sie zur Geräuschquelle führen können.
Wenn das nicht hilft und Sie das Mikrofon an Ihren PC angeschlossen haben, kann es zu Aussetzern in der Aufnahme kommen: Schließen Sie das Ladegerät an den PC an, damit er nicht im Energiesparmodus läuft, beenden Sie andere Anwendungen, die den PC belasten könnten, und verwenden Sie für das Mikrofon einen anderen USB-Anschluss.</translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation>Samples bei der Aufnahme verloren</translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation>Teile der Aufnahme fehlen. Ursache ist meist eine Abweichung zwischen der angegebenen und der tatsächlichen Anzahl der Lautsprecher, ein Konflikt oder eine Inkompatibilität zwischen Wiedergabe- und Aufnahmegeräten oder ein defektes Gerät.
Überprüfen Sie, ob alle Lautsprecher angeschlossen sind und Ton wiedergeben. Überprüfen Sie, ob an %1 nur Kanäle aktiviert sind, an die Lautsprecher angeschlossen sind. Wenn alles richtig konfiguriert ist oder der Fehler verschwindet, später aber wieder auftritt, liegt möglicherweise ein Firmware- oder Hardwareproblem Ihres Geräts vor. Aktualisieren Sie die Firmware oder wenden Sie sich an den Kundensupport von %2.</translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation>Datenunterbrechung</translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation>Ein Teil der vom Mikrofon aufgenommenen Daten ging verloren. Das kann passieren, wenn der Computer ausgelastet oder überlastet ist. Wenn viele Programme geöffnet sind, insbesondere solche mit hohem Speicher- oder CPU-Bedarf, schließen Sie diese.</translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation>Netzwerk nicht verfügbar. Stellen Sie sicher, dass Ihr Netzwerk funktioniert und erreichbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 ist belegt</translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation>%1 hat die Anfrage „%2“ abgelehnt und gemeldet, dass das Gerät belegt ist.

Versuchen Sie es erneut. Wenn das Problem weiterhin besteht, müssen Sie %1 möglicherweise neu starten.</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>%1 kann nicht gesteuert werden</translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation>%1 verhält sich unerwartet und ist möglicherweise nicht mehr mit der Anwendung Tamsel Kestro synchron.

Starten Sie %1 neu.</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Anfrage von %1 abgelehnt</translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation>%1 hat die Anfrage „%2“ empfangen, aber abgelehnt.

Informieren Sie sich in der Dokumentation Ihres Geräts über unterstützte Vorgänge und zugehörige Einschränkungen. Wenden Sie sich an den Kundensupport Ihres Geräteherstellers, wenn sich das Problem nicht lösen lässt.</translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation>Vorgang wird von %1 nicht unterstützt</translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation>Die Anfrage „%1“ wurde von %2 nicht erkannt.
Wenn das Gerät diesen Vorgang unterstützen sollte, suchen Sie nach Firmware-Updates oder wenden Sie sich an den Kundensupport von %3.</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1 fehlgeschlagen</translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation>Filterberechnung fehlgeschlagen. Fehler: %1 (%2)</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Unerwarteter Fehler</translation>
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
        <translation>Hilfetext nicht gefunden</translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation>Für diese Seite ist noch keine Hilfe verfügbar.</translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Home view</source>
        <translation>Startansicht</translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation>Die weltweit führende</translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation>Audiokorrektur-Software</translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation>Bringen Sie Ihre Lautsprecher in jedem Hörraum zur vollen Entfaltung. Die bahnbrechende Software von Tamsel wird von Audiophilen und Musikschaffenden weltweit geschätzt.</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Raum erstellen</translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation>Warum Tamsel?</translation>
    </message>
    <message>
        <source>Select room</source>
        <translation>Raum auswählen</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Klangprofil umbenennen</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Klangprofil kalibrieren</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Klangprofil löschen</translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation>Mehr über Klangprofile erfahren</translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation>Tamsel Kestro – Erste Schritte</translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation>Protokollordner der Anwendung öffnen</translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation>Klangprofil als Projekt exportieren</translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation>Klangprofil_%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation>Kestro-Projektdateien (*.kestroproject)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation>Raum auswählen</translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Französisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanisch</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanisch</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Schwedisch</translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation>Zu dunklem Design wechseln</translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation>Zu hellem Design wechseln</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Serverregion</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation>Zum klassischen Modus wechseln</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation>Drücken, um die Tamsel-Filterung ein- oder auszuschalten.</translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation>Um Tamsel einzuschalten, benötigt Ihr Klangprofil einen Filter.</translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation>Tamsel ist an</translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation>Tamsel ist aus</translation>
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
        <translation>Filter</translation>
    </message>
</context>
<context>
    <name>InfoBarDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>Filteraktivierung</translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation>Löschen des Filters</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation>Verbinden</translation>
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
        <translation>Bassmanagement</translation>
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
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation>Nicht bei einem Tamsel-Konto angemeldet</translation>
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
        <translation>Filterberechnungen werden aktualisiert</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Wird geladen</translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation>Verbindung zu den Servern wird getestet</translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation>Verbindung mit „%1“ wird hergestellt</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation>Sitzungs-UUID</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>Aktuelle Sitzung zurücksetzen</translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation>Protokollierung des Fehlers fehlgeschlagen, Code %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Projekt laden</translation>
    </message>
    <message>
        <source>Resume previous session</source>
        <translation>Vorherige Sitzung fortsetzen</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textgröße</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>Winzig</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Serverregion</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Barrierefreiheit</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>China</source>
        <translation>China</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation>Trennen und anmelden</translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation>Trennen und abmelden</translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation>%1 (Englisch)</translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation>%1 (Französisch)</translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation>%1 (Deutsch)</translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation>%1 (Japanisch)</translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation>%1 (Mandarin)</translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation>%1 (Schwedisch)</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>Auto (%1)</translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation>Dunkles Design mit hohem Kontrast</translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation>Helles Design mit hohem Kontrast</translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation>Startansicht dunkel</translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation>Startansicht hell</translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation>System-Design</translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation>Design umschalten</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Dämmerung</translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation>Bernstein monochrom</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Rauch</translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation>Grün monochrom</translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation>Kaltgrau</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stahl</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation>Klassischen Modus</translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation>Klangprofil-Modus</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>%1 aktivieren</translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation>Zusatzposition %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Position hinzufügen</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>WEITER</translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation>Erneut messen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation>Die Messung der Hauptposition wurde als ungenau eingestuft. Sorvel erfordert eine genaue Hauptposition. Wenn Sie Sorvel nicht verwenden, können Sie die Messung behalten, sie trägt dann aber nicht zur Phasenkorrektur bei.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation>Die Messung kann verwendet werden, wurde aber als ungenau eingestuft. Sie trägt daher nicht zur Phasenkorrektur bei und kann nicht von Sorvel verwendet werden. Sorvel erfordert mindestens drei genaue Messungen.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation>Die Messung kann verwendet werden, wurde aber als ungenau eingestuft. Sie trägt daher nicht zur Phasenkorrektur bei.</translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation>Ungenaue Messung</translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation>Zusatzposition messen</translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation>Nächste Position messen</translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation>Ausgewählte Position erneut messen</translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation>Ausgewählte Position messen</translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation>Daten der Position löschen</translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation>Messverzögerung</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation>Diese Messung abbrechen</translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation>Countdown abbrechen</translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation>Löschen der Messung</translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation>Start der Messung</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>Messung</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
</context>
<context>
    <name>MicButton</name>
    <message>
        <source>Channel %1</source>
        <translation>Kanal %1</translation>
    </message>
</context>
<context>
    <name>NewEnvironmentDialogue</name>
    <message>
        <source>Create room</source>
        <translation>Raum erstellen</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation>Gerät über IP hinzufügen</translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation>Wählen Sie ein Gerät in Ihrem Netzwerk aus. Wenn Sie Ihr Gerät nicht finden, stellen Sie sicher, dass es eingeschaltet und mit demselben Netzwerk verbunden ist.</translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation>In Ihrem Netzwerk gefundene Geräte ...</translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation>Keine neuen Geräte gefunden</translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation>Raum benennen</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation>Einrichtung bestätigen</translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation>Überprüfen und bestätigen Sie Ihre Einrichtung.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-Adresse</translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation>Klangprofil erstellen</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Projektdatei auswählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro-Projektdateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation>Klangprofil benennen</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Name des Klangprofils</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrierung</translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation>Sie benötigen ein kalibriertes Klangprofil, um die Technologie von Tamsel Kestro zu erleben.</translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation>Weiter mit</translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation>Neue Kalibrierung</translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation>Vorhandene Kalibrierung eines Klangprofils</translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation>Vorhandene kestroproject-Datei</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation>Diese Projektdatei kann nicht mit dem verbundenen Gerät verwendet werden.</translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation>Zusatzposition %1</translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation>Das Ändern der Serverregion ist mit dem Fehler %1 (%2) fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation>Fehler beim Initialisieren der Messung (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation>Kalibrierungsdatei nicht gefunden: %1&lt;br&gt;in %2</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation>Die Datei %1 enthält keine erkennbaren Kalibrierungsdaten.</translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation>Die Mikrofonkalibrierung konnte nicht aktualisiert werden (%1).</translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation>Verbunden mit %1.</translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation>Die Lautstärkeeinstellungen wurden nicht geladen, da die Lautsprecherkonfiguration nicht mit den gespeicherten Einstellungen übereinstimmt.</translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation>Update auf Version %1.%2.%3 verfügbar.</translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation>Kestro beenden und Update installieren</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation>&lt;p&gt;Update auf Version %1.%2.%3 verfügbar.
&lt;a href=&apos;install&apos;&gt;Klicken Sie hier&lt;/a&gt;, um Kestro zu beenden und das Update zu installieren.</translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation>Die Suche nach Updates ist fehlgeschlagen. Meldung: „%1“.</translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation>Das Herunterladen des Updates ist fehlgeschlagen. Meldung: „%1“.</translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation>Das Installationsprogramm konnte nicht unter %1 gespeichert werden.</translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation>Das Installationsprogramm %1 konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation>%1 wurde gespeichert.</translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation>Die Daten des Aufnahmegeräts konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation>Die Messung konnte nicht fortgesetzt werden.</translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation>Das ausgewählte Mikrofon ist nicht verbunden</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Projekt wird gespeichert...</translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation>Projekt wurde automatisch gespeichert.</translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation>Automatisches Speichern des Projekts fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation>&lt;b&gt;Das Gerät hat sich geändert.&lt;/b&gt;&lt;br/&gt;Möglicherweise wurde ein Firmware-Update durchgeführt. Das Projekt wurde erfolgreich geladen. Wenn sich das Gerät über die eindeutige ID hinaus geändert hat, geben die geladenen Messungen das aktuelle Gerät möglicherweise nicht genau wieder.</translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation>Die Verbindung zu %1 wurde unterbrochen.</translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation>Tamsel konnte nicht umgeschaltet werden. Stellen Sie sicher, dass Sie mit einem Raum verbunden sind und ein Klangprofil ausgewählt haben. (Fehler: %1)</translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation>Fehler bei der Gerätesuche</translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation>Fehler beim Netzwerkzugriff</translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation>Das Klangprofil konnte nicht aktiviert werden.</translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation>Keine Verbindung mit „%1“ möglich.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation>Der Raum „%1“ konnte nicht erstellt werden. Ein Gerät kann nicht mehreren Räumen zugewiesen werden.</translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation>Die Messungen konnten nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation>Dieser Raum hat keine Klangprofile.</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Klangprofil erstellen</translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation>Der Filter konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation>Der Filter konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation>Echtzeitanpassung des Ziels fehlgeschlagen (%1).</translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation>Diese Anwendung greift im exklusiven Modus auf das Mikrofon zu. Klicken Sie hier, um zu erfahren, wie Sie dies deaktivieren.</translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation>Diese Anwendung greift über PortAudio auf das Mikrofon zu. Klicken Sie hier, um zu erfahren, wie Sie dies deaktivieren.</translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation>Zeitüberschreitung beim Versuch, %1 zu erreichen. Überprüfen Sie Ihre Netzwerkeinstellungen und ob das Gerät mit dem Netzwerk verbunden ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation>Sie sind nicht berechtigt, eine Verbindung mit %1 herzustellen.</translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation>%1 unterstützt keine Verbindungen.</translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation>%1 ist nicht erreichbar.</translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation>Fehler beim Wiederherstellen der vorherigen Filterberechnung (%1)</translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation>Fehler bei der Vorverarbeitung (%1)</translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation>Unerwarteter Fehler im Filterdesign (%1)</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation>Die Datei %1 enthält keine erkennbaren Zielkurvendaten.</translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation>Die Zielkurve wurde in der Datei gespeichert.</translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation>Das verbundene Gerät %1 unterstützt Dazi Zavariv nicht. Wenn dies nicht zutreffend erscheint, wenden Sie sich an den Hersteller.</translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation>Die Berechnung für Dazi Zavariv wurde als Snapshot gespeichert.</translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation>Es ist zu viel Support aktiviert. Deaktivieren Sie Support-Lautsprecher, bis die Ressourcengrenze des Geräts eingehalten wird.</translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation>Filter wurde in Slot %1 übertragen.</translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation>Der Vorgang ist abgeschlossen und der Filter kann auf %1 verwendet werden.</translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation>Neues Gerät gefunden.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation>Jetzt einrichten</translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation>Filter %1 aktiv.</translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation>Filterung deaktiviert.</translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation>%1 Fälle verlorener Samples erkannt</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation>Position „%1“ erfolgreich gemessen.</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation>Position „%1“ gemessen, aber ungenau.
Eine ungenaue Messung ist verwendbar, kann aber nicht zur Phasenkorrektur beitragen.</translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Allerdings wurde %n Fall verlorener Samples erkannt, was die Korrekturqualität beeinträchtigen kann.</numerusform>
            <numerusform>Allerdings wurden %n Fälle verlorener Samples erkannt, was die Korrekturqualität beeinträchtigen kann.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Außerdem wurde %n Fall verlorener Samples erkannt, was die Korrekturqualität beeinträchtigen kann.</numerusform>
            <numerusform>Außerdem wurden %n Fälle verlorener Samples erkannt, was die Korrekturqualität beeinträchtigen kann.</numerusform>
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
        <translation>Fehler bei der Verarbeitung der Messung (%1)</translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation>Fehler während der Messung (%1)</translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation>Messung abgebrochen.</translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation>Beachten Sie, dass die Messung mit einem anderen Aufnahmegerät durchgeführt wurde.&lt;br&gt; Sie können die gespeicherten Messungen ohne Aufnahmegerät ansehen. Für neue Messungen muss jedoch ein Aufnahmegerät ausgewählt werden, und wenn Sie ein anderes als das ursprünglich verwendete Aufnahmegerät auswählen, werden die vorhandenen Messungen verworfen.</translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation>Um Sorvel zu verwenden, muss die Hauptposition gültig gemessen sein.</translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation>Für Sorvel wird empfohlen, mindestens %1 gültige Positionen zu messen.</translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation>Die Datei enthält keine gültige Kalibrierung.</translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation>Beachten Sie, dass bereits Messungen vorhanden sind.&lt;br&gt;Wenn Sie ein neues Aufnahmegerät auswählen, werden diese verworfen.</translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation>Es ist kein Aufnahmegerät vorhanden. Für Messungen muss ein Aufnahmegerät ausgewählt werden.</translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation>Anmeldeversuch %1 fehlgeschlagen.</translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation>Sie sind jetzt abgemeldet.
Melden Sie sich erneut an oder fahren Sie mit einer anonymen Sitzung fort.</translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation>Erfolgreich beim Konto angemeldet.</translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation>Zeitüberschreitung bei der Anmeldung am Benutzerkonto.
Sie sind nicht beim Tamsel-Server angemeldet. Bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation>Netzwerkfehler beim Anmeldeversuch.
Sie sind nicht beim Tamsel-Server angemeldet. Bitte überprüfen Sie Ihre Netzwerkverbindungen oder Firewall-Einstellungen und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation>Eine anonyme Sitzung wird verwendet. Bestimmte Funktionen sind möglicherweise nicht verfügbar.</translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation>Zeitüberschreitung beim Herstellen der Verbindung zum Tamsel-Server. Bitte versuchen Sie es erneut oder melden Sie sich bei Ihrem Konto an.</translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation>Fehler beim Verbindungsaufbau (%1)</translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation>Verstärkungsinformationen konnten nicht vom Gerät abgerufen werden (%1)</translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation>Fehler bei der Messung (%1)</translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation>Die Verstärkung konnte am Gerät nicht eingestellt werden (%1)</translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation>Warnung: hohe Lautstärke
Lautsprecherverstärkung auf %1 geändert.</translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation>Lautsprecherverstärkung auf %1 geändert.</translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation>Mikrofonverstärkung auf %1 geändert.</translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation>Zurücksetzen der Verstärkung fehlgeschlagen.
Klicken Sie hier, um es erneut zu versuchen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation>&lt;b&gt;Warnung!&lt;/b&gt;&lt;br&gt;Das Gerät hat keine Lautstärkeregelung, und Kestro kann die Lautstärke weder auslesen noch steuern. Messungen können laut und gefährlich sein.</translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation>Kein Subwoofer erkannt. Die Funktion Dazi Zavariv ist nicht verfügbar. Schließen Sie einen Subwoofer an und starten Sie das Programm neu, um diese Funktion zu aktivieren.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation>Eine Gruppe kann eine andere Gruppe nicht tiefer unterstützen als sich selbst. Erweitern Sie ihren Bereich in ihrer eigenen Gruppe, um ihn in dieser Gruppe erweitern zu können.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation>Eine Gruppe kann eine andere Gruppe nicht tiefer unterstützen als sich selbst. Schränken Sie ihren Bereich in anderen Gruppen ein, um ihn in dieser Gruppe einschränken zu können.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation>Anderen Slot auswählen</translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation>Zurück zum Filterdesign</translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation>Die Datei %1 wurde für ein anderes Gerät erstellt</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 Kanäle</translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation>Das Projekt wurde für eine andere Gerätekonfiguration erstellt (%1).</translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation>Das Projekt stammt aus der mobilen Version von Tamsel Kestro und ist mit dieser Version nicht kompatibel.</translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation>Das Projekt gehört zu einer unbekannten Sitzung.</translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation>Wenn Sie ein Konto haben, melden Sie sich an.</translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation>Das Projekt stammt aus einer neueren Version dieses Programms.</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>Projekte aus Versionen von Tamsel Kestro vor 2.0 können nicht geladen werden.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>Die ausgewählte Datei wurde nicht als gespeichertes Projekt erkannt.</translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation>%1 (%2). Die Datei ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Es gibt nicht gespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation>Der angeforderte Vorgang führt zum Verlust aller nicht gespeicherten Änderungen. Sie können den aktuellen Projektstand speichern, die Änderungen verwerfen, indem Sie ohne Speichern fortfahren, oder den Vorgang abbrechen.</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation>Änderungen verwerfen und fortfahren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation>Die Tamsel-Dienste sind nicht erreichbar</translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation>Sie können es erneut mit den globalen statt mit Ihren lokalen Servern versuchen. </translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation>Wenn das Problem weiterhin besteht, überprüfen Sie Ihre Netzwerk- und Firewall-Einstellungen.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation>Mit globalen Servern erneut versuchen</translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation>Kein Zugriff auf das Internet</translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Für Tamsel Kestro benötigen Sie einen Internetzugang. Überprüfen Sie, ob Ihr Netzwerk funktioniert und erreichbar ist, und versuchen Sie es dann erneut.</translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation>Tamsel Zazadiv konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation>Beim Initialisieren der Verbindungen zu unseren Servern ist ein Fehler mit der Beschreibung %1 (Code: %2) aufgetreten.
Wenn Sie nicht die neueste Version von Tamsel Kestro verwenden, aktualisieren Sie darauf.</translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation>Sitzung nicht wiederherstellbar</translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation>Der lokale Sitzungscache konnte nicht gelesen werden und ist wahrscheinlich beschädigt.</translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation>Die Sitzung wurde vom Authentifizierungssystem abgelehnt. Wahrscheinlich enthielt der lokale Sitzungscache ungültige Informationen und ist möglicherweise beschädigt.</translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation>Melden Sie sich ab und anschließend wieder an.</translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation>Sie müssen sich anmelden oder Ihre Sitzung zurücksetzen.</translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation>Sitzung nach Erneuerung abgelaufen</translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation>Die Sitzung ist unmittelbar nach ihrer Erneuerung abgelaufen. Häufige Ursache ist eine falsch eingestellte Uhrzeit oder ein falsches Datum auf diesem Computer.

Korrigieren Sie die Uhrzeit- und Datumseinstellungen des Computers, bevor Sie fortfahren.</translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation>Fehler beim Aktualisieren der Sitzung</translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation>Das Aktualisieren der Sitzung bei den Tamsel-Diensten ist mit dem Fehler %1 (%2) fehlgeschlagen. Einige Vorgänge des Programms schlagen möglicherweise fehl oder sind nicht verfügbar.

Überprüfen Sie Ihre Internetverbindung und Ihre Netzwerkeinstellungen.</translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation>Zeitüberschreitung beim Warten auf Filterinformationen von %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 hat auf die Anfrage nach den bereits auf dem Gerät gespeicherten Filtern nicht geantwortet.&lt;/p&gt;&lt;p&gt;Überprüfen Sie Ihr Netzwerk und ob das Gerät damit verbunden ist, und versuchen Sie es dann erneut. Möglicherweise müssen Sie Ihr Gerät neu starten. Wenn der Fehler weiterhin auftritt, speichern Sie Ihre Arbeit und starten Sie die Anwendung und das Gerät neu.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 ist belegt</translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Bei der Abfrage vorhandener Filter hat %1 stattdessen gemeldet, dass das Gerät belegt ist.&lt;/p&gt;&lt;p&gt;Stellen Sie sicher, dass das Gerät nicht anderweitig verwendet wird. Versuchen Sie es erneut. Möglicherweise ist das Gerät in einem früheren oder anderen Zustand hängen geblieben. Eventuell müssen Sie das Gerät neu starten. Wenn das Problem weiterhin besteht, prüfen Sie, ob ein Firmware-Update für Ihr Gerät verfügbar ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>%1 kann nicht gesteuert werden</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 verhält sich unerwartet und ist möglicherweise nicht mehr mit der Anwendung Tamsel Kestro synchron.&lt;/p&gt;&lt;p&gt;Speichern Sie Ihre Arbeit, starten Sie dann %1 neu und versuchen Sie es erneut. Wenn das Problem weiterhin besteht, prüfen Sie, ob ein Firmware-Update für Ihr Gerät verfügbar ist, oder wenden Sie sich an den Kundenservice von %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Anfrage von %1 abgelehnt</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 hat die Anfrage nach Filterdaten empfangen, ihre Ausführung aber abgelehnt.&lt;/p&gt;&lt;p&gt;Speichern Sie Ihre Arbeit, starten Sie dann %1 neu und versuchen Sie es erneut. Wenn das Problem weiterhin besteht, prüfen Sie, ob ein Firmware-Update für Ihr Gerät verfügbar ist, oder wenden Sie sich an den Kundenservice von %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation>Keine Verbindung mit dem Mikrofon %1 möglich.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Verbindung mit dem ausgewählten Mikrofon ist mit dem Fehlercode „%1“ fehlgeschlagen.&lt;/p&gt;&lt;p&gt;Falls der Fehlercode nicht aussagekräftig ist, wurde das Mikrofon möglicherweise getrennt oder deaktiviert. Überprüfen Sie die physische Verbindung und ob das Mikrofon für das Betriebssystem verfügbar ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation>%1 kann nicht als Aufnahmegerät verwendet werden.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 wurde für die Aufnahme der Messungen ausgewählt, verfügt aber über keine Aufnahmefunktion. Außerdem wurden keine mit dem lokalen System verbundenen Mikrofone gefunden.&lt;/p&gt;&lt;p&gt;Tamsel Kestro benötigt ein Mikrofon, das entweder mit dem Audiogerät oder mit dem lokalen Computer verbunden ist.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf das Aufnahmegerät kann nicht zugegriffen werden. Ursache können die &lt;a href=&quot;%1&quot;&gt;Datenschutzeinstellungen für das Mikrofon in Windows&lt;/a&gt; sein.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation>Zugriff auf das Aufnahmegerät fehlgeschlagen</translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation>&lt;p&gt;Beim Zugriff auf das Aufnahmegerät %1 ist ein Fehler aufgetreten. Die Fehlermeldung lautete „%2“.&lt;/p&gt;
%3</translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation>Diagrammdaten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Möglicherweise sind beschädigte Daten die Ursache.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation>Gruppendaten konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation>Auf die angeforderte Datei konnte nicht zugegriffen werden.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Auf die Datei %1 konnte nicht zugegriffen werden. Ursache sind meist fehlende Schreibrechte oder Dateisystemfehler.&lt;/p&gt;&lt;p&gt;Versuchen Sie es erneut mit einem anderen Dateinamen oder an einem anderen Speicherort.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation>Projekt konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Speichern des Projekts ist mit dem Fehlercode „%1“ (%2) fehlgeschlagen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation>Fehler beim Laden der Projektdatei</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Datei %1 konnte nicht geöffnet werden. Ursache sind meist fehlende Leserechte oder Dateisystemfehler.&lt;/p&gt;&lt;p&gt;Kopieren Sie die Projektdatei an einen anderen Speicherort und öffnen Sie sie von dort.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation>Fehler beim Lesen der Projektdatei</translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Aus der Datei %1 konnte kein Projekt wiederhergestellt werden. %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation>Warnung: Versionen stimmen nicht überein</translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation>Das Projekt %1 wurde mit v%2 von Tamsel Kestro gespeichert, die laufende Anwendung ist jedoch v%3. Funktionen, die zwischen v%3 und v%2 eingeführt wurden, werden möglicherweise nicht unterstützt, und der wiederhergestellte Projektzustand kann vom gespeicherten Projekt abweichen.</translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation>Anderes Gerätemodell</translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation>Das Projekt wurde für das Gerätemodell %1 erstellt, das verbundene Gerät ist jedoch %2. Ein Projekt für ein anderes Gerätemodell kann auf diesem Gerät nicht geladen werden.</translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation>Schwerwiegender Fehler beim Laden des Projekts</translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Laden eines Projekts aus der Datei %1 ist mit dem Fehler „%2“ (%3) fehlgeschlagen. Auch das Wiederherstellen des Programmzustands vor dem Laden ist fehlgeschlagen, mit dem Fehler „%4“ (%5).&lt;/p&gt;&lt;p&gt;Das Programm befindet sich möglicherweise in einem ungültigen Zustand und muss neu gestartet werden.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation>Geräteinformationen geändert</translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation>Die Konfiguration oder andere Einstellungen von %1 haben sich geändert. Die Verbindung muss zurückgesetzt werden, damit Messungen und Filterberechnungen korrekt sind.</translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation>

Der Programmzustand wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation>Messungen durch Kalibrierungsänderung ungültig</translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation>Durch die Änderung der Mikrofonkalibrierung sind die Messungen einiger Positionen nicht mehr für Filterberechnungen geeignet, möglicherweise wegen eines zu geringen Signal-Rausch-Abstands.

Wenn die Kalibrierung versehentlich gewählt wurde, lassen sich die Messungen durch erneutes Ändern möglicherweise wiederherstellen. Andernfalls müssen die Messungen wiederholt werden.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Initialisierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation>Die Initialisierung des Filterdesigns ist mit dem Fehlercode %1 (%2) fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation>Bestehende Verbindung blockiert das Gerät</translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation>Auf das Gerät kann nicht zugegriffen werden, da es als bereits registriert und mit einem Client aktiv gemeldet wird. Wahrscheinlich wurde mehrfach gleichzeitig versucht, eine Verbindung mit einem Gerät oder mit mehreren Geräten mit derselben ID herzustellen. Möglicherweise müssen Sie das Gerät, die Anwendung oder beide neu starten.</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Gerätedaten inkonsistent oder nicht unterstützt</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation>Die Verbindung wurde abgelehnt, weil das Gerät Daten meldet, die für Kestro entweder inkonsistent oder unzureichend sind.

Wenn Sie Endbenutzer sind, wenden Sie sich an den Hersteller Ihres Geräts. Wenn Sie der Hersteller sind, finden Sie Details im Protokoll.</translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation>Einstellungen der Master-Verstärkung nicht unterstützt</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation>Die Verbindung wurde abgelehnt, weil das Gerät meldet, dass es die Steuerung der Lautstärkeeinstellungen nicht unterstützt. Tamsel kann in diesem Fall nicht garantieren, dass Ihre Lautsprecher keinen Schaden nehmen.</translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation>Fehler bei der Vorverarbeitung</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation>Bei der Vorverarbeitung ist ein Fehler mit dem Code %2 (%1) aufgetreten</translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation>Zurück zur Messung</translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation>Fehler beim Laden der Zielkurvendatei</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Die Datei %1 konnte nicht geöffnet werden. Ursache sind meist fehlende Zugriffsrechte oder Dateisystemfehler.&lt;/p&gt;&lt;p&gt;Kopieren Sie die Zielkurvendatei an einen anderen Speicherort und öffnen Sie sie von dort.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation>Filterübertragung konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation>Beim Initialisieren der Filterübertragung ist ein Fehler mit dem Code %2 (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation>Filterexport konnte nicht initialisiert werden</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation>Beim Initialisieren des Filterexports ist ein Fehler mit dem Code %2 (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation>Fehler bei der Filterkonvertierung</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation>Beim Konvertieren des Filters ist ein Fehler mit dem Code %2 (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation>Fehler bei der Filterübertragung</translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation>Beim Übertragen des Filters an %2 ist ein Fehler mit dem Code %3 (%1) aufgetreten.</translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation>Filter löschen?</translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation>Den Filter %1 löschen?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation>Änderungen konnten nicht übernommen werden</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation>Beim Übernehmen der Änderungen ist ein Fehler mit dem Code %2 (%1) aufgetreten. Versuchen Sie es erneut oder beheben Sie das Problem über die erweiterte Bearbeitung</translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation>Erweiterte Bearbeitung</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation>
            <numerusform>&lt;p&gt;Derzeit ist %n Position gemessen.</numerusform>
            <numerusform>&lt;p&gt;Derzeit sind %n Positionen gemessen.</numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Als allgemeine Richtlinie empfiehlt Tamsel, mindestens fünf Messungen einschließlich der Hauptposition durchzuführen, damit Kestro zuverlässig einen Kompensationsfilter berechnen kann.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Sie können auch nur mit diesen Messungen fortfahren, für ein hochwertiges Ergebnis werden jedoch zusätzliche Messungen empfohlen.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Wenn Sie &lt;b&gt;Sorvel&lt;/b&gt; aktivieren möchten, messen Sie mindestens %1 Positionen. Tamsel empfiehlt, mindestens 9 Positionen zu messen.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation>Zusätzliche Messungen werden empfohlen</translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation>Zurück zur Messung</translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation>Weiter zum Filterdesign</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Aufnahmesignal zu schwach</translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Das Signal eines oder mehrerer Kanäle war zu schwach, um zuverlässig ausgewertet zu werden.&lt;/p&gt;&lt;p&gt;Erhöhen Sie die Lautstärke (Wiedergabeverstärkung) aller Lautsprecher mit zu niedrigem Pegel, die Master-Wiedergabeverstärkung des gesamten Systems oder die Aufnahmeverstärkung des Aufnahmegeräts.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation>Anordnung geändert</translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Nachdem bereits %1 Messungen durchgeführt wurden, wurde eine andere Anordnung ausgewählt. Dies kann die Ergebnisse beeinträchtigen.&lt;/p&gt;&lt;p&gt;Mit Ausnahme der Hauptposition sind die Messpositionen verschiedener Anordnungen nicht austauschbar. Wenn Sie die Messanordnung ändern, ohne neu zu messen, kann die Raumkorrektur schlecht ausfallen.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation>Neue Anordnung bestätigen</translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation>Messungen außer der Hauptposition verwerfen</translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation>Messungen behalten (nicht empfohlen)</translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation>Fehler bei der Anmeldung</translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation>Die Authentifizierung des Kontos ist fehlgeschlagen und Sie sind nicht angemeldet.

Überprüfen Sie Ihren Benutzernamen und Ihr Passwort und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation>Master-Ausgang konnte nicht zurückgesetzt werden</translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation>Die Anwendung hat versucht, die Lautstärke auf einen sicheren niedrigen Wert zu senken, dies ist jedoch mit dem Code %2 (%1) fehlgeschlagen.

Aus Sicherheitsgründen kann Tamsel Kestro keine Messungen durchführen, bis dies gelingt.</translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation>Zurücksetzen der Verstärkung wiederholen</translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation>Den Raum „%1“ löschen?</translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation>Alle Klangprofile in diesem Raum werden ebenfalls gelöscht, die Filter bleiben jedoch auf dem Gerät „%1“ erhalten.
Einzelne Klangprofile können über das Hilfemenü als Kestro-Projekte exportiert werden.</translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation>Das Klangprofil „%1“ löschen?</translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation>Dadurch wird auch der zugehörige Filter auf dem Gerät „%1“ gelöscht.</translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation>Master-Verstärkung ist hoch</translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>Die Master-Verstärkung ist sehr hoch eingestellt. Die Wiedergabe mit sehr hoher Lautstärke kann Ihre Lautsprecher oder Ihr Gehör schädigen.

Fahren Sie nur fort, wenn Sie sich vergewissert haben, dass die aktuelle Einstellung sicher ist. Tamsel übernimmt keine Haftung für Schäden, die entstehen, wenn Sie fortfahren.</translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation>Fortfahren und Schäden riskieren</translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation>Gerät ohne Lautstärkeregelung</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>&lt;b&gt;Warnung!&lt;/b&gt;&lt;br&gt;Das Gerät hat keine Lautstärkeregelung, und Kestro kann die Lautstärke weder auslesen noch steuern. Messungen können laut und gefährlich sein.&lt;br&gt;&lt;br&gt;Fahren Sie nur fort, wenn Sie sich vergewissert haben, dass die aktuelle Einstellung sicher ist. Tamsel übernimmt keine Haftung für Schäden, die entstehen, wenn Sie fortfahren.</translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation>Anderes Gerät auswählen</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Programm schließen</translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Meldung %1</translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation>Meldung %1, Fehlercode %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation>Angemeldet als %1</translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation>anonymer Benutzer</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Nicht angemeldet</translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation>Filterslots ein- oder ausklappen</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Hilfe schließen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menü</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Klangprofile</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Räume</translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation>Designsystem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation>Weiter zu %1</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Zurück zu %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation>%1: nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation>%1 Tastenkürzel: %2%3.</translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation>Weiter</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro-Projektdateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Projektdatei auswählen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation>Formatfehler in den Versionsdaten</translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation>Update-Adresse ist keine HTTPS-Adresse</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation>Aufnahmegerät auswählen</translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation>Aufnahmegerät auswählen</translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation>Um zum nächsten Schritt zu gelangen, muss ein Aufnahmegerät ausgewählt werden</translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation>Mikrofonkalibrierung auswählen</translation>
    </message>
    <message>
        <source>Local System</source>
        <translation>Lokales System</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Rückgängig machen</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Erneut suchen</translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation>„%1“ umbenennen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Raumname</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Name des Klangprofils</translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation>Nach oben scrollen</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Nach unten scrollen</translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation>Sweetspot auswählen</translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation>Sweetspot auswählen</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Zuhause</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Fokussiert</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Breit</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Erweitert</translation>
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
        <translation>Klassenzimmer</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>Theater</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Bühne</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Groß</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation>Autositz</translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation>Wohnzimmer und kleine eigene Hörräume</translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation>Der zu korrigierende Hörraum ist von einer Art, wie man sie in einem Zuhause findet, etwa ein privater Hörraum oder ein Wohnzimmer. In solchen Räumen wird von einer bestimmten, festen Position aus gehört, daher fällt die Raumkorrektur eng aus.</translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation>Klassenzimmer, Hörsäle und Theater</translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation>Die zu korrigierende Hörsituation ist eine Präsentation vor mehreren sitzenden Personen. Typische Räume dieser Art sind Klassenzimmer, Hörsäle und Theater.</translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation>Bühnen für Live-Auftritte drinnen und im Freien</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation>Der zu korrigierende Hörraum ist ein Publikumsbereich vor einer Bühne, drinnen oder im Freien. Typische Räume dieser Art sind Live-Bühnen verschiedener Art, wie man sie in Clubs oder in Karaokebars und -boxen findet, aber auch feste und temporäre Freilichtbühnen.</translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation>Fokussierter Sweetspot</translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation>Für eine einzelne Person auf einem festen Sitzplatz.</translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation>Breiter Sweetspot</translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation>Für eine kleine Gruppe von Zuhörern auf wenigen Sitzplätzen, etwa auf einem Sofa.</translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation>Erweiterter Sweetspot</translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation>Für eine größere Gruppe von Zuhörern auf vielen Sitzplätzen, etwa in einem Heimkino.</translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation>Musikstudio oder Musik-Arbeitsplatz</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation>Der zu korrigierende Hörraum ist ein Musikstudio, in dem ein Toningenieur an einem Arbeitsplatz arbeitet.</translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation>Klassenzimmer und Hörsäle</translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation>Die Hörsituation für die Raumkorrektur ist ein kleiner bis mittelgroßer Vortragsraum, in dem die Teilnehmenden vor dem Präsentationsbereich sitzen. Typische Beispiele sind Klassenzimmer in Schulen und kleinere Hörsäle.</translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation>Vortragssäle und Theater</translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation>Dies ist ein großer Veranstaltungsort mit einem breiten und/oder tiefen Publikumsbereich. Die typische Situation ist ein Kinosaal.</translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation>Kleine Bühne</translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation>Innen- und Außenbereiche</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation>Der zu korrigierende Hörraum ist ein kleinerer Bereich, etwa eine Kabine oder ein kleinerer Raum. Typisch ist ein kleiner Raum, in dem ein oder wenige Künstler direkt vor einer Gruppe von Zuhörern auftreten, etwa eine Karaokebar.</translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation>Große Bühne</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation>Der zu korrigierende Hörraum ist ein großer, eigens dafür vorgesehener geschlossener Bereich. Typisch ist ein Club mit einer Bühne, auf der Künstler auftreten, getrennt von einer Tanzfläche für das Publikum.</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>Änderung bestätigen</translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation>Verbinden Sie ein Aufnahmegerät, um die Messungen fortzusetzen.</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation>HiFi-Gerät auswählen</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Gerät auswählen</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>Keine Geräte gefunden.</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Erneut suchen</translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation>Verbindung mit %1 wird hergestellt</translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation>Der Wert wird in Dezibel angegeben.</translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation>Klangprofile</translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation>Klangprofil-Leiste einklappen</translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation>Klangprofil-Leiste ausklappen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Klangprofil erstellen</translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation>Klangprofil-Editor</translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation>Klangprofil-Editor</translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation>Klangprofil auswählen</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Klangprofile</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigiert</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Gemessen</translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation>Kalibrieren Sie Ihr Klangprofil, um sein volles Potenzial zu erleben.</translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation>Jetzt kalibrieren</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Bass&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Basspegel</translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Höhen&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Höhenpegel</translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation>Klangprofil bearbeiten</translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation>Klangprofil erstellen</translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation>Der Raum hat die maximale Anzahl an Klangprofilen erreicht. Bitte entfernen Sie ein Klangprofil, bevor Sie ein neues erstellen.</translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation>Verfügbare Slots: %1 von %2</translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation>Klangprofil-Optionen</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Klangprofil umbenennen</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Klangprofil kalibrieren</translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation>Vom Gerät entfernen</translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation>Auf dem Gerät speichern</translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation>Klangprofil duplizieren</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Klangprofil löschen</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 um %2</translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation>Auf dem Gerät gespeichert [Slot %1]</translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation>Pegelversatz</translation>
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
        <translation>Breitband</translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation>Begrenzter Bereich</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Mitteltöner</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>Tieftöner</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>Hochtöner</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Klein</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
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
        <translation>Master-Verstärkung</translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Hauptposition</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Vorne oben links</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Vorne oben rechts</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Vorne unten links</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Vorne unten rechts</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Hinten oben links</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Hinten oben rechts</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Hinten unten links</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Hinten unten rechts</translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation>Gruppenbereich</translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation>(empfohlen)</translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation>Bassmanagement</translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation>%1-Raumkorrekturtechnologie verwenden</translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation>%1-Raumkorrektur zusammen mit herkömmlichem Bassmanagement</translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation>Raumkorrekturtechnologien %1 und %2</translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation>Für %1 muss die Hauptposition gültig sein</translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation>Messen Sie mindestens %1 Positionen, um %2 zu verwenden</translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation>%1 als Korrekturtechnologie verwenden</translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation>Verwaltete Kanäle</translation>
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
        <translation>Weitere Infos</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Ausblenden</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation>Authentifizierung</translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation>Ohne Anmeldung fortfahren</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Benutzeranmeldung</translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation>Bei Ihrem Tamsel-Konto anmelden</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>Bitte gültige E-Mail-Adresse eingeben</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation>Konto erstellen oder verwalten</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation>Anonyme Sitzung</translation>
    </message>
    <message>
        <source>login</source>
        <translation>Anmeldung</translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation>Gruppe %1</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Auf Standard zurücksetzen</translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation>%2 von %1 belegt</translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation>LFE-Referenz</translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation>Gruppe %1
wird unterstützt von</translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation>Support EIN</translation>
    </message>
    <message>
        <source>Support level</source>
        <translation>Support-Pegel</translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation>F-Support tief</translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation>F-Support hoch</translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation>Lautsprecher-HP</translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation>Lautsprecher-TP</translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation>Messpegel</translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation>Einstellungen der Messpegel</translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation>Master-
Ausgang</translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation>Mic-Verstärkung</translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation>Abfrage der Verstärkung</translation>
    </message>
    <message>
        <source>set gain</source>
        <translation>Einstellen der Verstärkung</translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation>Vorne oben ganz rechts</translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation>Vorne oben ganz links</translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation>Vorne unten ganz rechts</translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation>Vorne unten ganz links</translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation>Hinten oben ganz rechts</translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation>Hinten oben ganz links</translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation>Hinten unten ganz rechts</translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation>Hinten unten ganz links</translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation>Abfrage des Gerätefilterstatus</translation>
    </message>
</context>
</TS>
