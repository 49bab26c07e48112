<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="sv_SE">
<context>
    <name>Main</name>
    <message>
        <source>Tamsel Kestro</source>
        <translation>Tamsel Kestro</translation>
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
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Settings</source>
        <translation>Inställningar</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Om</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>Tillgänglighet</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Språk</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>Serverregion</translation>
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
</context>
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
</context>
</TS>
