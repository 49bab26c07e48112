<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save project as</source>
        <translation>名前を付けてプロジェクトを保存</translation>
    </message>
    <message>
        <source>Load project</source>
        <translation>プロジェクトを読み込む</translation>
    </message>
    <message>
        <source>Resume previous session</source>
        <translation>前回のセッションを再開</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
    <message>
        <source>Text Size</source>
        <translation>文字サイズ</translation>
    </message>
    <message>
        <source>Tiny</source>
        <translation>極小</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>サーバー地域</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Server region</source>
        <translation>サーバー地域</translation>
    </message>
</context>
<context>
    <name>AccessibilityDialogue</name>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>既定に戻す</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>適用</translation>
    </message>
    <message>
        <source>Custom setting</source>
        <translation>カスタム設定</translation>
    </message>
    <message>
        <source>Trichromatic</source>
        <translation>三色型色覚</translation>
    </message>
</context>
<context>
    <name>AboutDialogue</name>
    <message>
        <source>Licences</source>
        <translation>ライセンス</translation>
    </message>
    <message>
        <source>EULA</source>
        <translation>使用許諾契約</translation>
    </message>
    <message>
        <source>Build %1</source>
        <translation>ビルド %1</translation>
    </message>
</context>
</TS>
