<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>AboutDialogue</name>
    <message>
        <source>Licences</source>
        <translation>Licenser</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>Licensavtal</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>Bygge %1</translation>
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
        <translation>Tillgänglighet</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Återställ till standard</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Godkänn</translation>
    </message>
    <message>
        <source>Custom setting</source>
        <translation>Egen inställning</translation>
    </message>
    <message>
        <source>Trichromatic</source>
        <translation>Trikromatisk</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Röd-grön</translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation>Blå-gul</translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation>Monokromasi</translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation>Ingen färgblindhet</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>Protanomali</translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation>Rödsvaghet</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>Protanopi</translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation>Rödblindhet</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>Deuteranomali</translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation>Grönsvaghet</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>Deuteranopi</translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation>Grönblindhet</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>Tritanomali</translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation>Blåsvaghet</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>Tritanopi</translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation>Blåblindhet</translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation>Blåtappsmonokromasi</translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation>Endast blå tappar</translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation>Rödtappsmonokromasi</translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation>Endast röda tappar</translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation>Gröntappsmonokromasi</translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation>Endast gröna tappar</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>Akromatopsi</translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation>Endast stavar</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Välj din typ av färgblindhet i listan nedan för att använda ett förinställt färgkompensationsschema.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Du kan också justera programmets färgtoner manuellt med färgväljaren så att de blir tydligare för dig.&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation>Kanaler %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation>Anslutna högtalare</translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation>hämtning av filterplatsdata</translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation>%1 mätpositioner</translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation>Mittposition</translation>
    </message>
    <message>
        <source>Front left</source>
        <translation>Fram vänster</translation>
    </message>
    <message>
        <source>Front right</source>
        <translation>Fram höger</translation>
    </message>
    <message>
        <source>Back right</source>
        <translation>Bak höger</translation>
    </message>
    <message>
        <source>Back left</source>
        <translation>Bak vänster</translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation>Mitt på vänster kant</translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation>Mitt på främre kanten</translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation>Mitt på höger kant</translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation>Mitt på bakre kanten</translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation>Bak höger om mitten</translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation>Fram höger om mitten</translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation>Fram vänster om mitten</translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation>Bak vänster om mitten</translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation>Steg 3 av 3: Optimerar bashögtalare mot symmetriska grupper</translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation>Steg 2 av 3: Optimerar symmetriska grupper</translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation>Grupp %1 (%2)</translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation>Beräknar filter för Dazi Zavariv</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation>Återgå till %1</translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation>Filter beräknat %1</translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation>Ta ögonblicksbild</translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation>Beräknade resultat</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Byt namn</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ta bort</translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation>Använder kalibrering från enheten</translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation>Använd från enheten</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>Läs in från fil</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>Ingen kalibrering</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation>Ingen mikrofonkalibrering</translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Huvudposition</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Fram uppe höger</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Fram uppe vänster</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Fram nere höger</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Fram nere vänster</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Bak uppe höger</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Bak uppe vänster</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Bak nere höger</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Bak nere vänster</translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation>Baskanaler</translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation>Baskanal</translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation>Sammanlänkad uppsättning</translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation>Symmetrisk uppsättning %1</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>Grupp </translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Shelvingfilter</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Kontrollpunkter</translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation>Kanaler</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupp %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>Kanaler: %1</translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation>Dölj kanaler</translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation>Visa kanaler</translation>
    </message>
</context>
<context>
    <name>CommonTexts</name>
    <message>
        <source>yyyy-MM-dd</source>
        <extracomment>Date pattern; the symbols are those of Qt&apos;s date formats.</extracomment>
        <translation>yyyy-MM-dd</translation>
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
        <translation>Lyckades</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>Allmänt fel</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>Ogiltigt argument</translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation>Fel: ogiltigt tillstånd</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>Tidsgränsen överskreds</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Avbruten</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>Inte redo</translation>
    </message>
    <message>
        <source>Version error</source>
        <translation>Versionsfel</translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation>Autentiseringsfel</translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation>Enhetskonflikt</translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation>Enhet saknas</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>Inte implementerat</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Ljudkortsfel</translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation>Överstyrningsfel</translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation>Klockdriftsfel</translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation>Fel: för låg nivå</translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation>Latensfel</translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation>Fel: för lågt signal-brusförhållande</translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation>Fel: saknade sampel</translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation>Fel: volymen ändrades</translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation>Fel: avbrott i mätningen</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>Nätverksfel</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>Enheten är upptagen</translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation>Internt enhetsfel</translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation>Behörighetsfel i enheten</translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation>Allmänt fel i inspelningsslutpunkten</translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation>FIFO-spill i inspelningsslutpunkten</translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation>Dataavbrott i inspelningsslutpunkten</translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation>Dataramsfel i inspelningsslutpunkten</translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation>Enhetsåtgärden är inte implementerad</translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation>Programtillståndet är ogiltigt efter tidigare fel</translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation>Fel i UUID-information</translation>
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
        <translation>TamselZazadiv Versionen av Tamsel Kestro är för gammal</translation>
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
        <translation>TamselZazadiv Hittades inte</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>Enheten är inte ansluten</translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation>Fel när UPnP-sessionen skapades</translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation>UPnP-förfrågan misslyckades</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Enhetsdata är inkonsekventa eller stöds inte</translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation>Enheten stöder inte styrning av masterförstärkningen</translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation>Det gick inte att initiera mätningen</translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation>Blockerad av en tidigare mätprocess</translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation>Det gick inte att starta mätningen</translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation>Förstärkningen kan vara osäker</translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation>Mätningarna hittades inte</translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation>Filterdesignprocessen är inte i rätt starttillstånd</translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation>Filterdesignen är inte initierad</translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation>Blockerad av en tidigare designprocess</translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation>Kanalindex utanför giltigt intervall</translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation>Det gick inte att skriva data till filen</translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation>Det gick inte att läsa data från filen</translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation>Data tillhör en annan TQ-session</translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation>Sessionsdata skapades på en annan enhet av samma modell. Det bör inte vara något problem så länge installationen i övrigt är oförändrad.</translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation>Sessionsdata tillhör en annan enhetskonfiguration</translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation>Projekt kan inte överföras mellan mobil- och datorversionen</translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation>Sessionsdata är skadade</translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation>Sessionsdata är ogiltiga</translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation>Sessionsdata tillhör en annan enhetsmodell</translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation>Sessionsdata kommer från en nyare version av programmet</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>Det går inte att läsa in projekt från versioner av Tamsel Kestro före 2.0.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>Den valda filen kändes inte igen som ett sparat projekt.</translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation>Ogiltig parameter (inspelningsslutpunkt)</translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation>Inspelningsenhetens index är utanför giltigt intervall</translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation>Inspelningsenheten hittades inte</translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation>Inspelningsenheten är redan öppen</translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation>Samplingsfrekvensen för inspelning stöds inte</translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation>Buffertstorleken för inspelning stöds inte</translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation>Fel i inspelningsenheten</translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation>Åtkomst till inspelningsenheten nekades</translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation>Ingen åtkomst till internet</translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation>Servrarna kunde inte nås</translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation>Anslutningstestet lyckades</translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation>Slut på minne vid allokering</translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation>Fel när åtgärden utfördes</translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation>Quarn Proxy lyckades</translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation>Quarn Proxy misslyckades</translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation>Quarn Proxy: ogiltigt argument</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>Okänt fel %1</translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation>Kestro®</translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation>Bashantering</translation>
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
        <translation>Används enligt GNU Lesser General Public License, version 3. Qt-biblioteken är dynamiskt länkade och kan ersättas av användaren.</translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation>Används enligt Apache License, version 2.0.</translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation>Används enligt BSD 3-Clause License.</translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation>Används enligt curl-licensen, en tillåtande licens i stil med MIT-licensen.</translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation>Används enligt ISC License.</translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation>Används enligt PortAudio-licensen, en tillåtande licens i stil med MIT-licensen.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation>Används enligt GNU General Public License, version 3.</translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation>Används enligt Boost Software License, version 1.0.</translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation>Används enligt MIT License.</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation>Används enligt GNU General Public License, version 2 eller senare.</translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation>Typsnittet används enligt Apache License, version 2.0.</translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation>Typsnitten används enligt Bitstream Vera Fonts-licensen och är allmän egendom.</translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation>&lt;b&gt;LICENSER&lt;/b&gt; Följande tekniker används enligt de angivna licenserna:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Om en licens ovan ger dig rätt till källkoden för en komponent, inklusive eventuella ändringar i den, kan du begära en kopia i tre år från att programmet gavs ut genom att skriva till &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Ange programmet, dess version och komponenten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;Licensavtal för slutanvändare&lt;/h3&gt;&lt;p&gt;Detta avtal gäller mellan dig och Tamsel för användningen av Tamsel Kestro (programmet). Genom att installera eller använda programmet godkänner du avtalet.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licens.&lt;/b&gt; Du får installera och använda programmet på datorer som du äger eller förfogar över för att mäta rum samt designa och överföra korrigeringsfilter till ljudenheter som du har rätt att använda.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Begränsningar.&lt;/b&gt; Du får inte sälja, hyra ut eller underlicensiera programmet eller ta bort dess meddelanden. Komponenter som tillhandahålls under licenser för öppen källkod omfattas fortfarande av dessa licenser, som anges i dialogrutan Om.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Onlinetjänster.&lt;/b&gt; Vissa funktioner använder onlinetjänster från Tamsel, som kräver ett konto och en internetanslutning. Tamsel kan ändra eller avsluta dessa tjänster.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Säkerhet.&lt;/b&gt; Vid mätningar spelas testsignaler upp med den volym du ställer in. Håll volymen på en nivå som är säker för dina högtalare och din hörsel.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. Inga garantier.&lt;/b&gt; Programmet tillhandahålls i befintligt skick, utan garantier av något slag, i den utsträckning lagen tillåter.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Ansvar.&lt;/b&gt; I den utsträckning lagen tillåter ansvarar Tamsel inte för indirekta skador eller följdskador som uppstår genom användningen av programmet.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Giltighetstid.&lt;/b&gt; Detta avtal upphör när du slutar använda programmet eller bryter mot dess villkor; du måste då radera programmet.&lt;/p&gt;</translation>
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
        <translation>Designsystem – felsökning</translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation>hämtning av masterförstärkning</translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation>hämtning av mätläge</translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation>växling av filtrering</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>Miljöer</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Skapa rum</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Enhet: %1</translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation>Ljudprofiler: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation>Byt namn på rum</translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation>Redigera ljudprofiler</translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation>Konfigurera rummet</translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation>Ta bort rum</translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation>Exporterar ljudprofil</translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation>Din ljudprofil är klar</translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation>Det här kan ta några minuter...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>Stoppar...</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1 % klart</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Klar</translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation>Uppmätt</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigerad</translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>Inte kalibrerad</translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation>Kestro rumskorrigering</translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation>Kestro bashantering</translation>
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
        <translation>Snabbval med (%1)</translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation>Aktivera filter: </translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation>Endast ett filter kan vara aktiverat åt gången</translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation>Radera filter</translation>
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
        <translation>Impulssvar</translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation>Spara målkurva</translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation>Läs in målkurva</translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation>Återställ standardmål</translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation>Återställ ridåer</translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation>Återställ standardtopp för %1</translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation>Lägg till kontrollpunkter mellan ridåerna</translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation>Kontrollpunkter måste ligga en bit från ridåerna</translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation>Kontrollpunkternas frekvenser bör ligga en bit isär</translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation>Konvertera shelvingfilter till kontrollpunkter</translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation>Lägg till kontrollpunkt i </translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>Återställ zoom</translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation>Redan helt utzoomad</translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation>Återställ stödområdets nedre gräns</translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation>Spara målkurva till fil</translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation>Välj en sparad målkurva</translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation>Kestro-målkurva</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>Alla grupper</translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation>Basgrupp</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>Grupp %1</translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation>Ange standardmålkurva</translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation>Inaktivera fördröjning/förstärkning</translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation>Aktivera fördröjning/förstärkning</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>Ange mål</translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>Shelvingfilter</translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation>Använd shelvingfilter för alla grupper.</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>Kontrollpunkter</translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation>Använd kontrollpunkter för alla grupper.</translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation>Ohanterade kanaler</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Basnivå</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Diskantnivå</translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation>%1 ms, nivå %2</translation>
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
        <translation>Gruppfärger</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>Spridning</translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation>Målkurva</translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation>Visa filter</translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation>Ridåer</translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation>Upptäckt område</translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation>Visa latens</translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation>Latens kan bara döljas för en kanal i taget</translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation>Separata kurvor</translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation>Tätt rutnät</translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation>Markörkoordinater</translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation>Gör om faskorrigeringen</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>Beräkna</translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation>Tillämpa på aktuell ljudprofil</translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation>Spara som ny ljudprofil</translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation>Fler stödhögtalare har tilldelats än %1 stöder.</translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation>Grupp %1 har inga stödhögtalare.</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation>Förbearbetning</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>Initierar</translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation>Sorvel
Skapar kanal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation>Sorvel
Beräknar kanal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation>Sorvel
Effektkorrigerar kanal %1 (%2)</translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation>Sorvel
Tar bort kanal %1 (%2)</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Designar faskorrigeringsfilter – hela frekvensområdet</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Designar faskorrigeringsfilter – begränsat frekvensområde</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Designar fördröjning och förstärkning</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Designar amplitudsvarsfilter</translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation>Ta bort kontrollpunkt</translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation>Delningsfrekvens</translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation>faskorrigering</translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation>design av fördröjning/förstärkning</translation>
    </message>
    <message>
        <source>power correction</source>
        <translation>effektkorrigering</translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation>initiering av basstyrning</translation>
    </message>
    <message>
        <source>bass control</source>
        <translation>basstyrning</translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation>Förbearbetning</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>Designar faskorrigeringsfilter – hela frekvensområdet</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>Designar faskorrigeringsfilter – begränsat frekvensområde</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>Designar fördröjning och förstärkning</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>Designar amplitudsvarsfilter</translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation>Initierar basstyrning</translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation>Designar basstyrningsfilter</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>Justering</translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation>Skapar Sorvel-kanal %1</translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation>Beräknar Sorvel-kanal %1</translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation>Effektkorrigerar Sorvel-kanal %1</translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation>Tar bort Sorvel-kanal %1</translation>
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
        <translation>&lt;fel vid hämtning av data&gt;</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>d MMM yyyy HH:mm</translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation>Filter på %1</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>Plats %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>tom</translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation>Välj en plats i listan till vänster för att exportera ditt filter</translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation>Exportera till plats %1 på %2</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Namn</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beskrivning</translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation>Ersätt befintligt filter</translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation>Exportera filter</translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation>Förbereder överföring</translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation>Förbereder export</translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation>Överför filter %1 till 
 plats %2 på %3</translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation>Exporterar filter %1 till 
 plats %2 på %3</translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation>Ibland tar exporten lång tid. Ha tålamod.</translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>filteraktivering</translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation>Nära höger sida</translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation>Bortre höger sida</translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation>Nära vänster sida</translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation>Bortre vänster sida</translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation>Åtgärden ”%1” lyckades.</translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation>Fel i inspelningsslutpunkten</translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>Mätningen avbröts av en okänd orsak.

Den här situationen orsakas oftast av problem utanför Tamsel Kestro, till exempel drivrutiner, fysiska anslutningar eller störningar från annan programvara. Starta om enheten och/eller operativsystemet, uppdatera eller inaktivera berörda drivrutiner och försök igen. Om felet kvarstår kontaktar du kundsupporten och uppger koden %1 (%2) och följande sessions-id:</translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation>Buffertförlust under inspelning</translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation>Saknade sampel upptäcktes under begäran ”%1”. Det rapporterade felet var %2 (%3).</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>Systemfel</translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>En åtgärd i ett system som programmet är beroende av resulterade i ett ospecificerat fel.

Den här situationen orsakas oftast av problem utanför Tamsel Kestro, antingen i system från tredje part eller i systemmiljön. Starta om programmet, enheten och/eller operativsystemet och försök igen. Om felet kvarstår kontaktar du kundsupporten och uppger koden %1 (%2) och följande sessions-id:</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>Felaktig begäran</translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation>De data som skickades med begäran ”%1” var felaktiga eller ogiltiga, så begäran kunde inte utföras.

Det kan bero på en skadad session, oförutsedda systemförhållanden eller ett program- eller enhetsproblem. Starta om programmet, enheten och datorn. Om felet kvarstår kontaktar du kundsupporten och uppger koden %2 (%3) och följande sessions-id:</translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation>Tidsgränsen för begäran ”%1” överskreds. Kontrollera enheten och nätverket och försök igen.</translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation>Åtgärden ”%1” avbröts.</translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation>Oväntat programtillstånd för åtgärden</translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation>Programmet är i fel tillstånd för att utföra ”%1” och kan inte fortsätta. Det kan bero på ett programfel.
Starta om programmet och försök igen.</translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation>Programmet är inaktuellt</translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation>Du använder programvara med kommunikationsprotokoll som är äldre än vad servrarna stöder.

Uppdatera programmet till den senaste versionen.</translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation>Begäran ”%1” nekades</translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation>Användaren kunde inte autentiseras.</translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation>Kontot kan inte autentiseras. Det kan hjälpa att återställa sessionen.</translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation>Du kan logga in på ett Tamsel-konto och försöka igen. Du kan också försöka återställa din anonyma session. Observera att projekt som sparats med den raderade sessionen kan gå förlorade. Färdiga filter som exporterats till enheten finns kvar.</translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation>Kontot finns redan</translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation>Det finns redan ett konto med samma e-postadress, så registreringen av det nya kontot avbröts. Om det är din adress är den redan registrerad och du kan logga in med den. Annars försöker du igen med en annan adress.</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>Resursen hittades inte</translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation>Information som behövs för ”%1” hittades inte.</translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation>Åtgärden stöds inte</translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation>En begärd åtgärd avvisades eftersom den inte är implementerad. Sök efter uppdateringar av Tamsel Kestro.</translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation>Nätverksfel under ”%1”. Kontrollera att nätverket fungerar och är tillgängligt och att %2 är ansluten till samma nätverk och försök sedan igen.</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation>Det gick inte att nå eller ansluta till Tamsel-tjänsterna. Om problemet kvarstår kontrollerar du inställningarna för nätverk och brandvägg.</translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Ingen åtkomst till internet. Du behöver internetåtkomst för att använda Tamsel Kestro. Kontrollera att nätverket fungerar och är tillgängligt och försök sedan igen.</translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation>Ett tidigare fel förhindrade den begärda åtgärden.</translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation>Sessionsdata har lämnats i ett skadat tillstånd av en tidigare åtgärd, vilket gör det omöjligt att fortsätta från det aktuella tillståndet.

Starta en ny session eller läs in en tidigare sparad. Du kan behöva starta om programmet och/eller enheten.</translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation>Åtgärden ”%1” är inte auktoriserad</translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation>Begäran ”%1” behandlades inte eftersom den avvisades som obehörig.</translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation>Försök att logga ut och sedan logga in igen. Du kan också försöka starta om programmet och återställa enheten.</translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation>Logga in på ditt Tamsel-konto och försök igen.</translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation>Det gick inte att ansluta till enheten</translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation>%1 svarade inte på kommunikationsförsöket. Kontrollera att enheten fortfarande är ansluten till nätverket. Du kan också starta om programmet och ansluta igen för att förnya anslutningen.</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>Ljudkortsfel</translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation>Ljudkortet rapporterade ett fel under ”%1”.
Du kan försöka välja ett annat ljudkort i operativsystemets inställningar. Du kan också behöva starta om datorn för att återställa ljudkortet.</translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation>Överstyrning upptäcktes</translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation>Data gick förlorade under inspelningen eftersom insignalen var starkare än vad som kunde spelas in.
Justera utgångs- eller ingångsförstärkningen i steget Mätnivåer: Sänk volymen (uppspelningsförstärkningen) för de högtalare som orsakar felet, systemets masterförstärkning för uppspelning eller inspelningsenhetens inspelningsförstärkning.</translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation>Inspelning och uppspelning är inte synkroniserade</translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation>Uppspelningens och inspelningens timing och hastighet är osynkroniserade eller matchar inte, vilket ger en inspelning med fel längd som inte kan användas med bra resultat. Det beror oftast på maskinvaruproblem, till exempel ljudkort som arbetar med olika klockhastigheter.
Orsaken kan finnas i operativsystemet eller i inställningarna för den maskinvara som används. Gå i så fall igenom maskinvaru- och operativsystemsinställningarna. Det kan också behövas en omstart av datorn och/eller enheten. Om det är ett maskinvaruproblem kan du behöva byta till ett annat ljudkort. Problemet kan också ligga hos %1, och då bör du kontakta kundsupporten för %2.</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Inspelningssignalen är för svag</translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation>Nivån på den inspelade signalen är för låg för att kunna bearbetas meningsfullt.
Justera utgångs- eller ingångsförstärkningen i steget Mätnivåer: Höj volymen (uppspelningsförstärkningen) för alla högtalare som visar låg nivå, hela systemets masterförstärkning för uppspelning eller inspelningsenhetens inspelningsförstärkning.</translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation>För stor fördröjning mellan högtalarna</translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation>Den upptäckta fördröjningen mellan kanalerna är för lång och skulle ge osäkra mätningar. Det beror oftast på uppspelningsenheten.
Kontrollera inställningarna för kanalernas uppspelningsfördröjning på %1. Annars kan du försöka starta om enheten. Om problemet kvarstår kontaktar du kundsupporten för %2.</translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation>Lågt signal-brusförhållande</translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation>Inspelningen innehåller för mycket brus och har för låg kvalitet för att ge bra resultat. Det orsakas oftast av omgivningsljud eller plötsliga ljud i inspelningsmiljön, ibland av elektriskt brum eller störningar i själva utrustningen. Den bästa signalen får du i en så tyst mätmiljö som möjligt.
Minska bakgrundsljudet genom att stänga av luftkonditionering, kylskåp och fläktar eller stänga fönster och dörrar. Undvik att mäta när andra personer rör sig eller låter i omgivningen. Du kan också höja uppspelningsförstärkningen för att lyfta signalen över bakgrundsljudet. Var extra uppmärksam på ljud vid vissa frekvenser (till exempel nätfrekvensen), som kan leda dig till ljudkällan.
Om det inte hjälper och du har anslutit mikrofonen till datorn kan det förekomma avbrott i inspelningen: Anslut laddaren till datorn så att den inte körs i energisparläge, avsluta andra program som kan belasta datorn och prova en annan USB-port för mikrofonen.</translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation>Sampel förlorades under inspelningen</translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation>Delar av inspelningen saknas. Det beror oftast på att det angivna och det faktiska antalet högtalare inte stämmer överens, på konflikter eller inkompatibilitet mellan uppspelnings- och inspelningsenheter eller på en enhet som inte fungerar.
Kontrollera att alla högtalare är anslutna och spelar ljud. Kontrollera att bara kanaler med anslutna högtalare är aktiverade på %1. Om allt är korrekt konfigurerat, eller om felet försvinner men återkommer senare, kan det finnas ett firmware- eller maskinvaruproblem med enheten. Försök uppdatera firmware eller kontakta kundsupporten för %2.</translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation>Avbrott i data</translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation>En del av de data som mikrofonen spelade in gick förlorade. Det kan hända om datorn är upptagen eller överbelastad. Om du har många program öppna, särskilt program som använder mycket minne eller processorkraft, kan du försöka stänga dem.</translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation>Nätverket är inte tillgängligt. Kontrollera att nätverket fungerar och är tillgängligt och försök igen.</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 är upptagen</translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation>%1 avvisade begäran ”%2” och rapporterade att enheten är upptagen.

Försök igen. Om problemet kvarstår kan du behöva starta om %1.</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>Det går inte att styra %1</translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation>%1 beter sig oväntat och kan vara osynkroniserad med Tamsel Kestro.

Starta om %1.</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Begäran avvisades av %1</translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation>%1 tog emot men nekade begäran ”%2”.

Läs i enhetens dokumentation om vilka åtgärder som stöds och vilka begränsningar som gäller. Kontakta kundsupporten för din enhet om problemet inte kan lösas.</translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation>Åtgärden stöds inte av %1</translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation>Begäran ”%1” kändes inte igen av %2.
Om enheten bör stödja den här åtgärden söker du efter firmwareuppdateringar eller kontaktar kundsupporten för %3.</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>Åtgärden ”%1” misslyckades</translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation>Filterberäkningen misslyckades. Fel: %1 (%2)</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>Oväntat fel</translation>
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
        <translation>Hjälptexten hittades inte</translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation>Det finns ingen hjälp för den här sidan ännu.</translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Home view</source>
        <translation>Startvy</translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation>Världens ledande</translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation>programvara för ljudkorrigering</translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation>Hjälp dina högtalare att nå sin fulla potential i alla lyssningsrum. Den banbrytande programvaran från Tamsel hyllas av audiofiler och musikskapare världen över.</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>Skapa rum</translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation>Varför Tamsel?</translation>
    </message>
    <message>
        <source>Select room</source>
        <translation>Välj rum</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Byt namn på ljudprofil</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Kalibrera ljudprofil</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Ta bort ljudprofil</translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation>Läs mer om ljudprofiler</translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation>Kom igång med Tamsel Kestro</translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation>Öppna programmets loggmapp</translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation>Exportera ljudprofil som projekt</translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation>ljudprofil_%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation>Kestro-projektfiler (*.kestroproject)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alla filer (*)</translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation>Välj rum</translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation>Engelska</translation>
    </message>
    <message>
        <source>French</source>
        <translation>Franska</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Tyska</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>Japanska</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>Mandarin</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>Spanska</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>Svenska</translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation>Byt till mörkt tema</translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation>Byt till ljust tema</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Tillgänglighet</translation>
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
        <translation>Språk</translation>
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
        <translation>Kina</translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation>Byt till klassiskt läge</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation>Tryck för att slå på eller av Tamsel-filtreringen.</translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation>Din ljudprofil behöver ett filter för att Tamsel ska kunna slås på.</translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation>Tamsel är på</translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation>Tamsel är av</translation>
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
        <translation>filteraktivering</translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation>radering av filter</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation>IP-adress</translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation>Anslut</translation>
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
        <translation>Bashantering</translation>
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
        <translation>Uppmätt</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigerad</translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation>Inloggad som %1</translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation>Inte inloggad på ett Tamsel-konto</translation>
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
        <translation>Uppdaterar filterberäkningar</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>Läser in</translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation>Testar anslutningen till servrarna</translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation>Ansluter till ”%1”</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation>Sessions-UUID</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>Återställ aktuell session</translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation>Det gick inte att logga felet, kod %1 (%2)</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Save project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>Spara projekt som</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>Läs in projekt</translation>
    </message>
    <message>
        <source>Resume previous session</source>
        <translation>Återuppta föregående session</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Logga ut</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>Textstorlek</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>Mycket liten</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Serverregion</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Utseende</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Tillgänglighet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>Global</translation>
    </message>
    <message>
        <source>China</source>
        <translation>Kina</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>Auto</translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation>Koppla från och logga in</translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation>Koppla från och logga ut</translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation>%1 (engelska)</translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation>%1 (franska)</translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation>%1 (tyska)</translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation>%1 (japanska)</translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation>%1 (mandarin)</translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation>%1 (svenska)</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>Auto (%1)</translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation>Mörkt tema med hög kontrast</translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation>Ljust tema med hög kontrast</translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation>Startvyns mörka tema</translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation>Startvyns ljusa tema</translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation>Systemtema</translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation>Växla tema</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>Skymning</translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation>Bärnstensgul monokrom</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>Rök</translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation>Grön monokrom</translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation>Kallgrå</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>Himmel</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>Stål</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>Accentfärg</translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation>klassiskt läge</translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation>ljudprofilläge</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>Byt till %1</translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation>Extraposition %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation>Mät</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>Lägg till position</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>NÄSTA</translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation>Mät igen</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Rensa</translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation>Mätningen av huvudpositionen klassades som oprecis. Sorvel kräver en precis huvudposition. Om du inte tänker använda Sorvel kan du behålla mätningen, men den bidrar då inte till faskorrigeringen.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation>Mätningen kan användas men klassades som oprecis, vilket innebär att den inte bidrar till faskorrigeringen och inte kan användas av Sorvel. Sorvel kräver minst tre precisa mätningar.</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation>Mätningen kan användas men klassades som oprecis, vilket innebär att den inte bidrar till faskorrigeringen.</translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation>Oprecis mätning</translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation>Mät extraposition</translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation>Mät nästa position</translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation>Mät vald position igen</translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation>Mät vald position</translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation>Rensa data för positionen</translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation>Mätfördröjning</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Av</translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation>Avbryt den här mätningen</translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation>Avbryt nedräkningen</translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation>rensning av mätning</translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation>start av mätning</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>mätning</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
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
        <translation>Skapa rum</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>Välj en enhet</translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation>Lägg till enhet via IP</translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation>Välj en enhet i nätverket. Om du inte hittar din enhet kontrollerar du att den är igång och ansluten till samma nätverk.</translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation>Enheter som hittats i nätverket ...</translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation>Inga nya enheter hittades</translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation>Namnge rummet</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Rummets namn</translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation>Bekräfta installationen</translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation>Kontrollera installationen och bekräfta.</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Enhet</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP-adress</translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation>Skapa ljudprofil</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Välj projektfil</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Välj</translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro-projektfiler</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation>Namnge ljudprofilen</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Ljudprofilens namn</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>Kalibrering</translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation>Du behöver en kalibrerad ljudprofil för att uppleva tekniken i Tamsel Kestro.</translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation>Fortsätt med</translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation>Ny kalibrering</translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation>Kalibrering från befintlig ljudprofil</translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation>Befintlig kestroproject-fil</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation>Den här projektfilen kan inte användas med den anslutna enheten.</translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation>Extraposition %1</translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation>Det gick inte att byta serverregion, fel %1 (%2).</translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation>Fel när mätningen initierades (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation>Kalibreringsfilen hittades inte: %1&lt;br&gt;i %2</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation>Filen %1 innehåller inga igenkännbara kalibreringsdata.</translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation>Det gick inte att uppdatera mikrofonkalibreringen (%1).</translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation>Ansluten till %1.</translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation>Volyminställningarna lästes inte in eftersom högtalarkonfigurationen inte stämde med de sparade inställningarna.</translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation>Uppdatering till version %1.%2.%3 finns tillgänglig.</translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation>Avsluta Kestro och installera uppdateringen</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation>&lt;p&gt;Uppdatering till version %1.%2.%3 finns tillgänglig.
&lt;a href=&apos;install&apos;&gt;Klicka här&lt;/a&gt; för att avsluta Kestro och installera uppdateringen.</translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation>Det gick inte att söka efter uppdateringar. Meddelande: ”%1”.</translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation>Det gick inte att ladda ned uppdateringen. Meddelande: ”%1”.</translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation>Det gick inte att spara installationsprogrammet på disken i %1.</translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation>Det gick inte att starta installationsprogrammet %1.</translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation>%1 har sparats.</translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation>Det gick inte att läsa in data för inspelningsenheten.</translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation>Det gick inte att återuppta mätningen.</translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation>Den valda mikrofonen är frånkopplad</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>Sparar projektet...</translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation>Projektet sparades automatiskt.</translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation>Det gick inte att spara projektet automatiskt (%1).</translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation>&lt;b&gt;Enheten har ändrats.&lt;/b&gt;&lt;br/&gt;Det kan bero på en firmwareuppdatering. Projektet lästes in. Om enheten har ändrats utöver sitt unika id kanske de inlästa mätningarna inte återspeglar den aktuella enheten korrekt.</translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation>Anslutningen till %1 bröts.</translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation>Det gick inte att slå på eller av Tamsel. Kontrollera att du är ansluten till ett rum och har valt en ljudprofil. (fel: %1)</translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation>Fel vid sökning efter enheter</translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation>Fel vid åtkomst till nätverket</translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation>Det gick inte att aktivera ljudprofilen.</translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation>Det gick inte att ansluta till ”%1”.</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation>Det gick inte att skapa rummet ”%1”. Samma enhet kan inte tilldelas flera rum.</translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation>Det gick inte att rensa mätningarna.</translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation>Det här rummet har inga ljudprofiler.</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Skapa ljudprofil</translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation>Det gick inte att byta namn på filtret.</translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation>Det gick inte att ta bort filtret.</translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation>Måljusteringen i realtid misslyckades (%1).</translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation>Det här programmet använder exklusivt läge för åtkomst till mikrofonen. Klicka här om du vill veta hur du stänger av det.</translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation>Det här programmet använder PortAudio för åtkomst till mikrofonen. Klicka här om du vill veta hur du stänger av det.</translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation>Tidsgränsen överskreds vid försök att kontakta %1. Kontrollera nätverksinställningarna och att enheten är ansluten till nätverket och försök igen.</translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation>Du har inte behörighet att ansluta till %1.</translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation>%1 har inte stöd för anslutningar.</translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation>%1 kan inte nås.</translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation>Fel när föregående filterberäkning återställdes (%1)</translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation>Fel under förbearbetningen (%1)</translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation>Oväntat fel i filterdesignen (%1)</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation>Filen %1 innehåller inga igenkännbara målkurvedata.</translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation>Målkurvan sparades till fil.</translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation>Den anslutna enheten %1 stöder inte Dazi Zavariv. Om det verkar felaktigt kontaktar du tillverkaren.</translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation>Beräkningen för Dazi Zavariv har sparats som en ögonblicksbild.</translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation>För mycket stöd är aktiverat. Inaktivera stödhögtalare tills du ligger inom enhetens resursgräns.</translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation>Filtret överfördes till plats %1.</translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation>Processen är klar och filtret kan användas på %1.</translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation>Ny enhet hittades.</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2.</translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation>Konfigurera nu</translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation>Filter %1 aktivt.</translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation>Filtreringen inaktiverad.</translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation>%1 fall av förlorade sampel upptäcktes</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation>Positionen ”%1” har mätts.</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation>Positionen ”%1” har mätts men är oprecis.
En oprecis mätning kan användas men kan inte bidra till faskorrigeringen.</translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Dock upptäcktes %n fall av förlorade sampel, vilket kan påverka korrigeringens kvalitet.</numerusform>
            <numerusform>Dock upptäcktes %n fall av förlorade sampel, vilket kan påverka korrigeringens kvalitet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>Dessutom upptäcktes %n fall av förlorade sampel, vilket kan påverka korrigeringens kvalitet.</numerusform>
            <numerusform>Dessutom upptäcktes %n fall av förlorade sampel, vilket kan påverka korrigeringens kvalitet.</numerusform>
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
        <translation>Fel vid bearbetning av mätningen (%1)</translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation>Fel under mätningen (%1)</translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation>Mätningen avbröts.</translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation>Observera att mätningen gjordes med en annan inspelningsenhet.&lt;br&gt; Du kan granska de sparade mätningarna utan inspelningsenhet, men för att göra nya mätningar måste en inspelningsenhet väljas, och om du väljer en annan inspelningsenhet än den som användes vid de ursprungliga mätningarna tas de bort.</translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation>För att använda Sorvel måste huvudpositionen vara giltigt uppmätt.</translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation>För att använda Sorvel rekommenderas att minst %1 giltiga positioner mäts.</translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation>Filen innehåller ingen giltig kalibrering.</translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation>Observera att det redan finns mätningar.&lt;br&gt;Om du väljer en ny inspelningsenhet tas de bort.</translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation>Det finns ingen inspelningsenhet. För att göra mätningar måste en inspelningsenhet väljas.</translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation>Inloggningsförsök %1 misslyckades.</translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation>Du är nu utloggad.
Logga in igen eller fortsätt med en anonym session.</translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation>Du är inloggad på kontot.</translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation>Tidsgränsen överskreds vid inloggning på användarkontot.
Du är inte inloggad på Tamsel-servern. Försök igen.</translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation>Nätverksfel vid inloggningsförsöket.
Du är inte inloggad på Tamsel-servern. Kontrollera nätverksanslutningarna eller brandväggsinställningarna och försök igen.</translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation>Använder en anonym session. Vissa funktioner kanske inte är tillgängliga.</translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation>Tidsgränsen överskreds när kontakt skulle upprättas med Tamsel-servern. Försök igen eller logga in på ditt konto.</translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation>Fel vid anslutning (%1)</translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation>Det gick inte att hämta information om förstärkning från enheten (%1)</translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation>Fel under mätning (%1)</translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation>Det gick inte att ställa in förstärkningen på enheten (%1)</translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation>Varning för hög volym
Högtalarförstärkningen ändrades till %1.</translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation>Högtalarförstärkningen ändrades till %1.</translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation>Mikrofonförstärkningen ändrades till %1.</translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation>Det gick inte att återställa förstärkningen.
Klicka här för att försöka igen.</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation>&lt;b&gt;Varning!&lt;/b&gt;&lt;br&gt;Enheten saknar volymkontroller och Kestro kan inte läsa av eller styra volymen. Mätningarna kan bli höga och farliga.</translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation>Ingen subwoofer hittades. Funktionen Dazi Zavariv är inte tillgänglig. Anslut en subwoofer och starta om programmet för att aktivera funktionen.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation>En grupp kan inte stödja en annan grupp längre ned än den stöder sig själv. Utöka gruppens område i dess egen grupp för att kunna utöka det i den här gruppen.</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation>En grupp kan inte stödja en annan grupp längre ned än den stöder sig själv. Begränsa gruppens område i andra grupper för att kunna begränsa det i den här gruppen.</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Försök igen</translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation>Välj en annan plats</translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation>Tillbaka till filterdesign</translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation>Filen %1 skapades för en annan enhet</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 kanaler</translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation>Projektet skapades för en annan enhetskonfiguration (%1).</translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation>Projektet kommer från mobilversionen av Tamsel Kestro och är inte kompatibelt med den här versionen.</translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation>Projektet tillhör en okänd session.</translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation>Om du har ett konto kan du försöka logga in.</translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation>Projektet kommer från en nyare version av programmet.</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>Det går inte att läsa in projekt från versioner av Tamsel Kestro före 2.0.</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>Den valda filen kändes inte igen som ett sparat projekt.</translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation>%1 (%2). Filen kan vara skadad.</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>Det finns osparade ändringar</translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation>Den begärda åtgärden leder till att alla osparade ändringar går förlorade. Du kan spara projektets aktuella tillstånd, ignorera ändringarna genom att fortsätta utan att spara eller avbryta åtgärden.</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>Spara projekt</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation>Ignorera ändringarna och fortsätt</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation>Det gick inte att nå eller ansluta till Tamsel-tjänsterna</translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation>Du kan försöka igen med de globala servrarna i stället för de lokala. </translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation>Om problemet kvarstår kontrollerar du inställningarna för nätverk och brandvägg.</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Avsluta</translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation>Försök igen med globala servrar</translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation>Ingen åtkomst till internet</translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Du behöver internetåtkomst för att använda Tamsel Kestro. Kontrollera att nätverket fungerar och är tillgängligt och försök sedan igen.</translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation>Det gick inte att initiera Tamsel Zazadiv</translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation>När anslutningar till våra servrar initierades uppstod ett fel med beskrivningen %1 (kod: %2).
Om du inte använder den senaste versionen av Tamsel Kestro bör du uppdatera till den.</translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation>Det gick inte att återställa sessionen</translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation>Den lokala sessionscachen kunde inte läsas och är troligen skadad.</translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation>Sessionen nekades av autentiseringssystemet. Troligen innehöll den lokala sessionscachen ogiltig information och kan vara skadad.</translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation>Logga ut och logga sedan in igen.</translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation>Du måste logga in eller återställa sessionen.</translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation>Sessionen löpte ut efter förnyelse</translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation>Sessionen visade sig ha löpt ut direkt efter att den förnyades. Det beror ofta på felaktig tid eller felaktigt datum på den här datorn.

Rätta datorns tids- och datuminställningar innan du fortsätter.</translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation>Fel när sessionen uppdaterades</translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation>Uppdateringen av sessionen hos Tamsel-tjänsterna misslyckades med felet %1 (%2). Vissa av programmets åtgärder kan misslyckas eller vara otillgängliga.

Kontrollera internetanslutningen och nätverksinställningarna.</translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation>Tidsgränsen överskreds i väntan på filterinformation från %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inget svar kom från %1 på begäran om de filter som redan finns lagrade på enheten.&lt;/p&gt;&lt;p&gt;Kontrollera nätverket och att enheten är ansluten till det och försök sedan igen. Du kan behöva starta om enheten. Om felet kvarstår sparar du ditt arbete och startar om programmet och enheten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 är upptagen</translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;När %1 tillfrågades om befintliga filter svarade den i stället att den var upptagen.&lt;/p&gt;&lt;p&gt;Kontrollera att enheten inte används till något annat. Försök igen. Enheten kan ha fastnat i ett tidigare eller annat tillstånd. Du kan behöva starta om enheten. Om problemet kvarstår kan du kontrollera om det finns en firmwareuppdatering för enheten.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>Det går inte att styra %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 beter sig oväntat och kan vara osynkroniserad med Tamsel Kestro.&lt;/p&gt;&lt;p&gt;Spara ditt arbete, starta sedan om %1 och försök igen. Om problemet kvarstår kan du kontrollera om det finns en firmwareuppdatering för enheten eller kontakta kundtjänst för %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>Begäran avvisades av %1</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 tog emot begäran om filterdata men vägrade utföra den.&lt;/p&gt;&lt;p&gt;Spara ditt arbete, starta sedan om %1 och försök igen. Om problemet kvarstår kan du kontrollera om det finns en firmwareuppdatering för enheten eller kontakta kundtjänst för %2.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation>Det gick inte att ansluta till mikrofonen %1.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Anslutningen till den valda mikrofonen misslyckades med felkoden ”%1”.&lt;/p&gt;&lt;p&gt;Om felkoden inte säger något kan mikrofonen ha kopplats från eller inaktiverats. Kontrollera den fysiska anslutningen och att mikrofonen är tillgänglig för operativsystemet.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation>%1 kan inte användas som inspelningsenhet.</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 valdes för att spela in mätningar men saknar inspelningsfunktion. Dessutom hittades inga mikrofoner anslutna till det lokala systemet.&lt;/p&gt;&lt;p&gt;Tamsel Kestro kräver en mikrofon som är ansluten antingen till ljudenheten eller till den lokala datorn.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inspelningsenheten är inte tillgänglig. Det kan bero på &lt;a href=&quot;%1&quot;&gt;sekretessinställningarna för mikrofonen i Windows&lt;/a&gt;.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation>Det gick inte att komma åt inspelningsenheten</translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation>&lt;p&gt;Ett fel uppstod vid åtkomst till inspelningsenheten %1. Felmeddelandet var ”%2”.&lt;/p&gt;
%3</translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation>Det gick inte att läsa in diagramdata.</translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Skadade data kan vara orsaken.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation>Det gick inte att läsa in gruppdata.</translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation>Det gick inte att komma åt den begärda filen.</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Det gick inte att komma åt filen %1. Det beror oftast på att skrivbehörighet saknas eller på fel i filsystemet.&lt;/p&gt;&lt;p&gt;Försök igen med ett annat filnamn eller på en annan plats.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation>Det gick inte att spara projektet</translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;Det gick inte att spara projektet, felkod ”%1” (%2).&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation>Fel vid inläsning av projektfil</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Det gick inte att öppna filen %1. Det beror oftast på att läsbehörighet saknas eller på fel i filsystemet.&lt;/p&gt;&lt;p&gt;Försök kopiera projektfilen till en annan plats och öppna den därifrån.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation>Fel vid läsning av projektfil</translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;Det gick inte att återställa ett projekt från filen %1. %2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation>Varning om versionsskillnad</translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation>Projektet %1 sparades med v%2 av Tamsel Kestro men programmet som körs är v%3. Funktioner som har tillkommit mellan v%3 och v%2 kanske inte stöds, och det återställda projektets tillstånd kan skilja sig från det sparade projektets.</translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation>Annan enhetsmodell</translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation>Projektet gjordes för enhetsmodellen %1, men den anslutna enheten är %2. Ett projekt som gjorts för en annan enhetsmodell kan inte läsas in på den här.</translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation>Allvarligt fel vid inläsning av projekt</translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Inläsningen av ett projekt från filen %1 misslyckades med felet ”%2” (%3). Återställningen av programmets tillstånd från före inläsningen misslyckades också, med felet ”%4” (%5).&lt;/p&gt;&lt;p&gt;Programmet kan vara i ett ogiltigt tillstånd och måste startas om.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation>Enhetsinformationen ändrad</translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation>Konfigurationen eller andra inställningar för %1 har ändrats. Anslutningen måste återställas för att mätningar och filterberäkningar ska bli korrekta.</translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation>

Programtillståndet sparades som %1.</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation>Mätningar ogiltiga efter ändrad kalibrering</translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation>Ändringen av mikrofonkalibreringen gjorde att mätningarna för vissa positioner inte längre är lämpliga för filterberäkningar, möjligen på grund av lågt signal-brusförhållande.

Om kalibreringen valdes av misstag kan mätningarna återställas om du ändrar den igen. Annars måste mätningarna göras om.</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>Initieringen misslyckades</translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation>Initieringen av filterdesignen misslyckades med felkoden %1 (%2).</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation>En befintlig anslutning blockerar enheten</translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation>Enheten kan inte nås eftersom den rapporteras som redan registrerad och aktiv hos en klient. Troligen har det gjorts flera försök att ansluta till en enhet samtidigt eller till flera enheter med samma id. Du kan behöva starta om enheten, programmet eller båda.</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>Enhetsdata är inkonsekventa eller stöds inte</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation>Anslutningen nekades eftersom enheten rapporterar data som är antingen inkonsekventa eller otillräckliga för användning med Kestro.

Om du är slutanvändare kontaktar du tillverkaren av enheten. Om du är tillverkaren hittar du mer information i loggen.</translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation>Inställningar för masterförstärkning stöds inte</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation>Anslutningen nekades eftersom enheten rapporterar att den inte stöder styrning av volyminställningar. Tamsel kan i så fall inte garantera att dina högtalare inte skadas.</translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation>Fel vid förbearbetning</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation>Ett fel med koden %2 (%1) uppstod under förbearbetningen</translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation>Tillbaka till mätning</translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation>Fel vid inläsning av målkurvefil</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Det gick inte att öppna filen %1. Det beror oftast på att behörighet saknas eller på fel i filsystemet.&lt;/p&gt;&lt;p&gt;Försök kopiera målkurvefilen till en annan plats och öppna den därifrån.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation>Det gick inte att initiera filteröverföringen</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation>Ett fel med koden %2 (%1) uppstod när filteröverföringen initierades.</translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation>Det gick inte att initiera filterexporten</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation>Ett fel med koden %2 (%1) uppstod när filterexporten initierades.</translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation>Fel vid filterkonvertering</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation>Ett fel med koden %2 (%1) uppstod när filtret konverterades.</translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation>Fel vid filteröverföring</translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation>Ett fel med koden %3 (%1) uppstod när filtret överfördes till %2.</translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation>Radera filter?</translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation>Radera filtret %1?</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation>Det gick inte att tillämpa ändringarna</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation>Ett fel med koden %2 (%1) uppstod när ändringarna tillämpades. Försök igen eller använd avancerad redigering för att lösa problemet</translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation>Avancerad redigering</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation>
            <numerusform>&lt;p&gt;För närvarande har %n position mätts.</numerusform>
            <numerusform>&lt;p&gt;För närvarande har %n positioner mätts.</numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Som en allmän riktlinje rekommenderar Tamsel att minst fem mätningar görs, inklusive huvudpositionen, för att Kestro ska kunna beräkna ett kompensationsfilter med säkerhet.&lt;/p&gt;&lt;br&gt;&lt;p&gt;Du kan fortsätta med bara dessa, men för att säkerställa resultatets kvalitet rekommenderas fler mätningar.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation> Om du tänker aktivera &lt;b&gt;Sorvel&lt;/b&gt; ska du mäta minst %1 positioner. Tamsel rekommenderar att minst 9 positioner mäts.&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation>Fler mätningar rekommenderas</translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation>Tillbaka till mätning</translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation>Fortsätt till filterdesign</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>Inspelningssignalen är för svag</translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;Signalen från en eller flera kanaler var för svag för att kunna extraheras tillförlitligt.&lt;/p&gt;&lt;p&gt;Höj volymen (uppspelningsförstärkningen) för alla högtalare som visar låg nivå, hela systemets masterförstärkning för uppspelning eller inspelningsenhetens inspelningsförstärkning.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation>Uppställningen har ändrats</translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;En annan uppställning valdes efter att %1 mätningar redan gjorts. Det kan försämra resultatet.&lt;/p&gt;&lt;p&gt;Med undantag för huvudpositionen är mätpositionerna för olika uppställningar inte utbytbara. Om du byter mätuppställning utan att mäta om kan rumskorrigeringen bli dålig.&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation>Bekräfta ny uppställning</translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation>Ta bort mätningar utom huvudpositionen</translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation>Behåll mätningarna (rekommenderas inte)</translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation>Fel vid inloggning</translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation>Autentiseringen av kontot misslyckades och du är inte inloggad.

Kontrollera användarnamn och lösenord och försök igen.</translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation>Det gick inte att återställa masterutgången</translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation>Programmet försökte sänka volyminställningen till en säker låg nivå, men det misslyckades med koden %2 (%1).

Av säkerhetsskäl kan Tamsel Kestro inte göra några mätningar förrän detta lyckas.</translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation>Återställ förstärkningen igen</translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation>Ta bort rummet ”%1”?</translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation>Alla ljudprofiler i det här rummet tas också bort, men filtren finns kvar på enheten ”%1”.
Enskilda ljudprofiler kan exporteras som Kestro-projekt via hjälpmenyn.</translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation>Ta bort ljudprofilen ”%1”?</translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation>Då tas även det tillhörande filtret på enheten ”%1” bort.</translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation>Masterförstärkningen är hög</translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>Masterförstärkningen är mycket högt inställd. Uppspelning med mycket hög volym kan skada dina högtalare eller din hörsel.

Fortsätt bara om du har försäkrat dig om att den aktuella inställningen är säker. Tamsel ansvarar inte för skador som uppstår om du fortsätter.</translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation>Fortsätt och riskera skador</translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation>Enheten saknar volymkontroller</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>&lt;b&gt;Varning!&lt;/b&gt;&lt;br&gt;Enheten saknar volymkontroller och Kestro kan inte läsa av eller styra volymen. Mätningarna kan bli höga och farliga.&lt;br&gt;&lt;br&gt;Fortsätt bara om du har försäkrat dig om att den aktuella inställningen är säker. Tamsel ansvarar inte för skador som uppstår om du fortsätter.</translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation>Välj en annan enhet</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>Stäng programmet</translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>Meddelande %1</translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation>Meddelande %1, felkod %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiera</translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation>Bekräfta</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Steg %1 av %2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Avbryt</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Nästa</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation>Inloggad som %1</translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation>anonym användare</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>Inte inloggad</translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation>Visa eller dölj filterplatserna</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>Stäng hjälpen</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Meny</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hjälp</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Ljudprofiler</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>Rum</translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation>Designsystem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation>Fortsätt till %1</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortsätt</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>Tillbaka till %1</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Tillbaka</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation>%1: inte tillgänglig.</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation>%1 Kortkommando: %2%3.</translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation>Fortsätt</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro-projektfiler</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alla filer</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>Välj projektfil</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation>formatfel i versionsdata</translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation>uppdateringsadressen är inte en https-adress</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation>Välj inspelningsenhet</translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation>Välj inspelningsenhet</translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation>En inspelningsenhet måste väljas för att gå vidare till nästa steg</translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation>Välj en mikrofonkalibrering</translation>
    </message>
    <message>
        <source>Local System</source>
        <translation>Lokalt system</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>Ångra ändringar</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Sök igen</translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation>Byter namn på ”%1”</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Spara</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>Rummets namn</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>Ljudprofilens namn</translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation>Rulla upp</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>Rulla ned</translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation>Välj lyssningszon</translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation>Välj lyssningszon</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>Hem</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>Fokuserad</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Bred</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>Utökad</translation>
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
        <translation>Klassrum</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>Teater</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>Scen</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>Stor</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation>Bilsäte</translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation>Vardagsrum och små särskilda lyssningsrum</translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation>Lyssningsmiljön som ska korrigeras är av en typ som finns i ett hem, till exempel ett privat lyssningsrum eller ett vardagsrum. Sådana miljöer kännetecknas av att man lyssnar från en bestämd och fast position, och därför blir rumskorrigeringen snäv.</translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation>Klassrum, föreläsningssalar och teatrar</translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation>Lyssningssituationen som ska rumskorrigeras är en presentation för flera sittande personer. Typiska miljöer av den här typen är klassrum, föreläsningssalar och teatrar.</translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation>Scener för liveframträdanden inomhus och utomhus</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation>Lyssningsmiljön som ska korrigeras är en publikyta framför en scen, inomhus eller utomhus. Typiska miljöer av den här typen är olika slags livescener som finns på klubbar eller i karaokebarer och karaokeboxar, men också fasta och tillfälliga utomhusscener.</translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation>Fokuserad lyssningszon</translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation>För en enskild lyssnare på en bestämd sittplats.</translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation>Bred lyssningszon</translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation>För en liten grupp lyssnare på några sittplatser, till exempel en soffa.</translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation>Utökad lyssningszon</translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation>För en större grupp lyssnare på många sittplatser, till exempel en hemmabio.</translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation>Musikstudio eller musikarbetsstation</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation>Lyssningsmiljön som ska korrigeras är en musikstudio där en tekniker arbetar framför en arbetsstation.</translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation>Klassrum och föreläsningssalar</translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation>Lyssningssituationen för rumskorrigeringen är en liten till medelstor föreläsningssal där deltagarna sitter framför presentationsytan. Typiska exempel är klassrum i skolor och mindre föreläsningssalar.</translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation>Presentationssalar och teatrar</translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation>Det här är en stor lokal för presentationer med en bred och/eller djup publikyta. Den typiska situationen är en biograf.</translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation>Liten scen</translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation>Miljöer inomhus och utomhus</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation>Lyssningsmiljön som ska korrigeras är en mindre yta, till exempel ett bås eller ett mindre rum. Den typiska situationen är ett litet utrymme där en eller ett fåtal artister uppträder direkt framför en grupp lyssnare, till exempel en karaokebar.</translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation>Stor scen</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation>Lyssningsmiljön som ska korrigeras är en stor och särskilt avsedd sluten yta. Den typiska situationen är en klubb med en scen där artister uppträder, avskild från ett dansgolv för publiken.</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>Bekräfta ändringen</translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation>Anslut till en inspelningsenhet för att återuppta mätningarna.</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation>Välj hifi-enhet</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>Välj enhet</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>Inga enheter hittades.</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>Sök igen</translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation>Ansluter till %1</translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation>Värdet anges i decibel.</translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation>Ljudprofiler</translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation>Fäll ihop ljudprofilpanelen</translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation>Fäll ut ljudprofilpanelen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Redigera</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Alternativ</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>Skapa ljudprofil</translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation>Ljudprofilredigerare</translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation>Ljudprofilredigerare</translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation>Välj ljudprofil</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>Ljudprofiler</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Mål</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>Korrigerad</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Uppmätt</translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation>Kalibrera din ljudprofil för att uppleva hela potentialen.</translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation>Kalibrera nu</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Bas&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>Basnivå</translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;Diskant&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>Diskantnivå</translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation>Redigera ljudprofil</translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation>Skapa ljudprofil</translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation>Rummet har nått det högsta antalet ljudprofiler. Ta bort en ljudprofil innan du skapar en ny.</translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation>Lediga platser: %1 av %2</translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation>Alternativ för ljudprofil</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>Byt namn på ljudprofil</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>Kalibrera ljudprofil</translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation>Ta bort från enheten</translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation>Lagra på enheten</translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation>Duplicera ljudprofil</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>Ta bort ljudprofil</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 kl. %2</translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation>Lagrad på enheten [plats %1]</translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation>Nivåförskjutning</translation>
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
        <translation>Fullregister</translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation>Begränsat register</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>Mellanregister</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>Woofer</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>Subwoofer</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>Tweeter</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>Liten</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Okänd</translation>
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
        <translation>Masterförstärkning</translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>Huvudposition</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>Fram uppe vänster</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>Fram uppe höger</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>Fram nere vänster</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>Fram nere höger</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>Bak uppe vänster</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>Bak uppe höger</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>Bak nere vänster</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>Bak nere höger</translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation>Gruppens område</translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation>(rekommenderas)</translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation>Bashantering</translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation>Använd rumskorrigeringstekniken %1</translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation>Rumskorrigering med %1 tillsammans med konventionell bashantering</translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation>Rumskorrigeringsteknikerna %1 och %2</translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation>Huvudpositionen måste vara giltig för att %1 ska kunna användas</translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation>Mät minst %1 positioner för att använda %2</translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation>Använd %1 som korrigeringsteknik</translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation>Hanterade kanaler</translation>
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
        <translation>Mer info</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>Visa inte igen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation>Autentisering</translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation>Fortsätt utan att logga in</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>Användarinloggning</translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation>Logga in på ditt Tamsel-konto</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>Ange en giltig e-postadress</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-postadress</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Lösenord</translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation>Skapa eller hantera ditt konto</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Logga in</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation>anonym session</translation>
    </message>
    <message>
        <source>login</source>
        <translation>inloggning</translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation>Grupp %1</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>Återställ standardvärden</translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation>%2 av %1 används</translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation>LFE-referens</translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation>Grupp %1
stöds av</translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation>Stöd PÅ</translation>
    </message>
    <message>
        <source>Support level</source>
        <translation>Stödnivå</translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation>F-stöd låg</translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation>F-stöd hög</translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation>Högtalare HP</translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation>Högtalare LP</translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation>Mätnivåer</translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation>Inställningar för mätnivåer</translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation>Master-
utgång</translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation>Mik-förstärkning</translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation>hämtning av förstärkning</translation>
    </message>
    <message>
        <source>set gain</source>
        <translation>inställning av förstärkning</translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation>Fram uppe ytterst höger</translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation>Fram uppe ytterst vänster</translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation>Fram nere ytterst höger</translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation>Fram nere ytterst vänster</translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation>Bak uppe ytterst höger</translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation>Bak uppe ytterst vänster</translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation>Bak nere ytterst höger</translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation>Bak nere ytterst vänster</translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation>Minimera</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Återställ</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>Maximera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Stäng</translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation>hämtning av enhetens filterstatus</translation>
    </message>
</context>
</TS>
