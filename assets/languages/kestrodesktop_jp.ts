<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja_JP">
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
    <message>
        <source>Tamsel Kestro %1</source>
        <translation>Tamsel Kestro %1</translation>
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
    <message>
        <source>Red-Green</source>
        <translation>赤緑</translation>
    </message>
    <message>
        <source>Blue-Yellow</source>
        <translation>青黄</translation>
    </message>
    <message>
        <source>Monochromacy</source>
        <translation>1色覚</translation>
    </message>
    <message>
        <source>No colour blindness</source>
        <translation>色覚障害なし</translation>
    </message>
    <message>
        <source>Protanomaly</source>
        <translation>1型3色覚</translation>
    </message>
    <message>
        <source>Red-weak</source>
        <translation>赤色弱</translation>
    </message>
    <message>
        <source>Protanopia</source>
        <translation>1型2色覚</translation>
    </message>
    <message>
        <source>Red-blind</source>
        <translation>赤色盲</translation>
    </message>
    <message>
        <source>Deuteranomaly</source>
        <translation>2型3色覚</translation>
    </message>
    <message>
        <source>Green-weak</source>
        <translation>緑色弱</translation>
    </message>
    <message>
        <source>Deuteranopia</source>
        <translation>2型2色覚</translation>
    </message>
    <message>
        <source>Green-blind</source>
        <translation>緑色盲</translation>
    </message>
    <message>
        <source>Tritanomaly</source>
        <translation>3型3色覚</translation>
    </message>
    <message>
        <source>Blue-weak</source>
        <translation>青色弱</translation>
    </message>
    <message>
        <source>Tritanopia</source>
        <translation>3型2色覚</translation>
    </message>
    <message>
        <source>Blue-blind</source>
        <translation>青色盲</translation>
    </message>
    <message>
        <source>Blue cone monochromacy</source>
        <translation>青錐体1色覚</translation>
    </message>
    <message>
        <source>Only blue cones</source>
        <translation>青錐体のみ</translation>
    </message>
    <message>
        <source>Red cone monochromacy</source>
        <translation>赤錐体1色覚</translation>
    </message>
    <message>
        <source>Only red cones</source>
        <translation>赤錐体のみ</translation>
    </message>
    <message>
        <source>Green cone monochromacy</source>
        <translation>緑錐体1色覚</translation>
    </message>
    <message>
        <source>Only green cones</source>
        <translation>緑錐体のみ</translation>
    </message>
    <message>
        <source>Achromatopsia</source>
        <translation>杆体1色覚</translation>
    </message>
    <message>
        <source>Rods only</source>
        <translation>杆体のみ</translation>
    </message>
    <message>
        <source>&lt;p&gt;Choose your type of colour blindness in the list below to select a preset colour compensation scheme.&lt;/p&gt;</source>
        <translation>&lt;p&gt;下の一覧から色覚の特性を選択すると、あらかじめ用意された色補正が適用されます。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;You can also manually adjust the hues used in the program from the colour selector into values more visible for you.&lt;/p&gt;</source>
        <translation>&lt;p&gt;カラーセレクターで、プログラムで使用する色を見やすい色に手動で調整することもできます。&lt;/p&gt;</translation>
    </message>
</context>
<context>
    <name>ActiveDevice</name>
    <message>
        <source>Channels %1</source>
        <translation>チャンネル %1</translation>
    </message>
    <message>
        <source>%1.%2</source>
        <translation>%1.%2</translation>
    </message>
    <message>
        <source>Zazadived speakers</source>
        <translation>接続済みのスピーカー</translation>
    </message>
</context>
<context>
    <name>AppControllerDesktop</name>
    <message>
        <source>fetch filter slot data</source>
        <translation>フィルタースロットデータの取得</translation>
    </message>
</context>
<context>
    <name>ArrangementItem</name>
    <message>
        <source>%1 measurement positions</source>
        <translation>測定ポジション %1 か所</translation>
    </message>
</context>
<context>
    <name>AudienceAreaMeasureLayout</name>
    <message>
        <source>Centre position</source>
        <translation>中央ポジション</translation>
    </message>
    <message>
        <source>Front left</source>
        <translation>前方左</translation>
    </message>
    <message>
        <source>Front right</source>
        <translation>前方右</translation>
    </message>
    <message>
        <source>Back right</source>
        <translation>後方右</translation>
    </message>
    <message>
        <source>Back left</source>
        <translation>後方左</translation>
    </message>
    <message>
        <source>Middle of left edge</source>
        <translation>左端の中央</translation>
    </message>
    <message>
        <source>Middle of front edge</source>
        <translation>前端の中央</translation>
    </message>
    <message>
        <source>Middle of right edge</source>
        <translation>右端の中央</translation>
    </message>
    <message>
        <source>Middle of back edge</source>
        <translation>後端の中央</translation>
    </message>
    <message>
        <source>Back right of centre</source>
        <translation>中央の右後方</translation>
    </message>
    <message>
        <source>Front right of centre</source>
        <translation>中央の右前方</translation>
    </message>
    <message>
        <source>Front left of centre</source>
        <translation>中央の左前方</translation>
    </message>
    <message>
        <source>Back left of centre</source>
        <translation>中央の左後方</translation>
    </message>
</context>
<context>
    <name>BassControlProgress</name>
    <message>
        <source>Step 3 of 3: Optimising bass speakers vs. symmetric groups</source>
        <translation>ステップ 3/3: 低域スピーカーと対称グループの最適化</translation>
    </message>
    <message>
        <source>Step 2 of 3: Optimising symmetric groups</source>
        <translation>ステップ 2/3: 対称グループの最適化</translation>
    </message>
    <message>
        <source>Group %1 (%2)</source>
        <translation>グループ %1 (%2)</translation>
    </message>
    <message>
        <source>Calculating Dazi Zavariv filter</source>
        <translation>Dazi Zavariv フィルターを計算中</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CalculationResultMenu</name>
    <message>
        <source>Revert to %1</source>
        <translation>%1 に戻す</translation>
    </message>
    <message>
        <source>Calculated filter at %1</source>
        <translation>%1 に計算したフィルター</translation>
    </message>
    <message>
        <source>Take snapshot</source>
        <translation>スナップショットを作成</translation>
    </message>
    <message>
        <source>Calculated results</source>
        <translation>計算結果</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>CalibrationFileButton</name>
    <message>
        <source>Using calibration from device</source>
        <translation>デバイスのキャリブレーションを使用中</translation>
    </message>
    <message>
        <source>Use from device</source>
        <translation>デバイスから使用</translation>
    </message>
    <message>
        <source>Load from file</source>
        <translation>ファイルから読み込む</translation>
    </message>
    <message>
        <source>No calibration</source>
        <translation>キャリブレーションなし</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>No microphone calibration</source>
        <translation>マイクキャリブレーションなし</translation>
    </message>
</context>
<context>
    <name>ChairMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>メインポジション</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>前方右上</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>前方左上</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>前方右下</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>前方左下</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>後方右上</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>後方左上</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>後方右下</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>後方左下</translation>
    </message>
</context>
<context>
    <name>ChannelGroupBox</name>
    <message>
        <source>Bass channels</source>
        <translation>低域チャンネル</translation>
    </message>
    <message>
        <source>Bass channel</source>
        <translation>低域チャンネル</translation>
    </message>
    <message>
        <source>Concatenated set</source>
        <translation>連結セット</translation>
    </message>
    <message>
        <source>Symmetric set %1</source>
        <translation>対称セット %1</translation>
    </message>
    <message>
        <source>Group </source>
        <translation>グループ </translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>シェルフ</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>コントロールポイント</translation>
    </message>
</context>
<context>
    <name>ChannelGroups</name>
    <message>
        <source>Channels</source>
        <translation>チャンネル</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Channels: %1</source>
        <translation>チャンネル: %1</translation>
    </message>
    <message>
        <source>Hide channels</source>
        <translation>チャンネルを隠す</translation>
    </message>
    <message>
        <source>Show channels</source>
        <translation>チャンネルを表示</translation>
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
        <translation>yyyy年M月d日(ddd) H:mm</translation>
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
        <translation>成功</translation>
    </message>
    <message>
        <source>General error</source>
        <translation>一般エラー</translation>
    </message>
    <message>
        <source>Invalid argument</source>
        <translation>無効な引数</translation>
    </message>
    <message>
        <source>Bad state error</source>
        <translation>不正な状態エラー</translation>
    </message>
    <message>
        <source>Time out</source>
        <translation>タイムアウト</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>キャンセル済み</translation>
    </message>
    <message>
        <source>Not ready</source>
        <translation>準備未完了</translation>
    </message>
    <message>
        <source>Version error</source>
        <translation>バージョンエラー</translation>
    </message>
    <message>
        <source>Authentication error</source>
        <translation>認証エラー</translation>
    </message>
    <message>
        <source>Device collision</source>
        <translation>デバイスの競合</translation>
    </message>
    <message>
        <source>Device missing</source>
        <translation>デバイス未検出</translation>
    </message>
    <message>
        <source>Not implemented</source>
        <translation>未実装</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>サウンドカードエラー</translation>
    </message>
    <message>
        <source>Clipping error</source>
        <translation>クリッピングエラー</translation>
    </message>
    <message>
        <source>Clockdrift error</source>
        <translation>クロックドリフトエラー</translation>
    </message>
    <message>
        <source>Low volume error</source>
        <translation>低音量エラー</translation>
    </message>
    <message>
        <source>Latency error</source>
        <translation>遅延エラー</translation>
    </message>
    <message>
        <source>Low signal to noise ratio error</source>
        <translation>S/N比不足エラー</translation>
    </message>
    <message>
        <source>Missing samples error</source>
        <translation>サンプル欠落エラー</translation>
    </message>
    <message>
        <source>Volume changed error</source>
        <translation>音量変更エラー</translation>
    </message>
    <message>
        <source>Measurement discontinuity error</source>
        <translation>測定の不連続エラー</translation>
    </message>
    <message>
        <source>Network error</source>
        <translation>ネットワークエラー</translation>
    </message>
    <message>
        <source>Device busy</source>
        <translation>デバイス使用中</translation>
    </message>
    <message>
        <source>Device internal error</source>
        <translation>デバイス内部エラー</translation>
    </message>
    <message>
        <source>Device authorisation error</source>
        <translation>デバイス認可エラー</translation>
    </message>
    <message>
        <source>Recording endpoint general error</source>
        <translation>録音エンドポイントの一般エラー</translation>
    </message>
    <message>
        <source>Recording endpoint FIFO overflow error</source>
        <translation>録音エンドポイントの FIFO オーバーフローエラー</translation>
    </message>
    <message>
        <source>Recording endpoint data discontinuity error</source>
        <translation>録音エンドポイントのデータ不連続エラー</translation>
    </message>
    <message>
        <source>Recording endpoint data frame error</source>
        <translation>録音エンドポイントのデータフレームエラー</translation>
    </message>
    <message>
        <source>Device operation not implemented</source>
        <translation>デバイスの操作が実装されていません</translation>
    </message>
    <message>
        <source>Program state invalid from earlier errors</source>
        <translation>以前のエラーによりプログラムの状態が無効です</translation>
    </message>
    <message>
        <source>UUID information error</source>
        <translation>UUID 情報エラー</translation>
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
        <translation>TamselZazadiv Tamsel Kestro のバージョンが古すぎます</translation>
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
        <translation>TamselZazadiv Not found error</translation>
    </message>
    <message>
        <source>Device not connected</source>
        <translation>デバイスが接続されていません</translation>
    </message>
    <message>
        <source>Error creating UPnP session</source>
        <translation>UPnP セッションの作成中にエラーが発生しました</translation>
    </message>
    <message>
        <source>UPnP query failed</source>
        <translation>UPnP クエリに失敗しました</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>デバイスのデータに矛盾があるか、サポートされていません</translation>
    </message>
    <message>
        <source>Device does not support controlling master gain</source>
        <translation>デバイスはマスターゲインの制御に対応していません</translation>
    </message>
    <message>
        <source>Failed to initialise measurement</source>
        <translation>測定の初期化に失敗しました</translation>
    </message>
    <message>
        <source>Blocked by previous measurement process</source>
        <translation>以前の測定処理によりブロックされています</translation>
    </message>
    <message>
        <source>Failed to start measurement</source>
        <translation>測定の開始に失敗しました</translation>
    </message>
    <message>
        <source>Gain settings may be unsafe</source>
        <translation>ゲイン設定が安全でない可能性があります</translation>
    </message>
    <message>
        <source>Measurements not found</source>
        <translation>測定データが見つかりません</translation>
    </message>
    <message>
        <source>Filter design process not in correct start state</source>
        <translation>フィルター設計処理が正しい開始状態にありません</translation>
    </message>
    <message>
        <source>Filter design not initialised</source>
        <translation>フィルター設計が初期化されていません</translation>
    </message>
    <message>
        <source>Blocked by previous design process</source>
        <translation>以前の設計処理によりブロックされています</translation>
    </message>
    <message>
        <source>Channel index out of bounds</source>
        <translation>チャンネルインデックスが範囲外です</translation>
    </message>
    <message>
        <source>Could not write data to file</source>
        <translation>ファイルにデータを書き込めませんでした</translation>
    </message>
    <message>
        <source>Could not read data from file</source>
        <translation>ファイルからデータを読み込めませんでした</translation>
    </message>
    <message>
        <source>Data belongs to a different TQ session</source>
        <translation>データは別の TQ セッションのものです</translation>
    </message>
    <message>
        <source>Session data was created on a different device of the same model. This should not be an issue as long as the setup is otherwise unchanged.</source>
        <translation>セッションデータは同じモデルの別のデバイスで作成されました。その他のセットアップが変わっていなければ問題はありません。</translation>
    </message>
    <message>
        <source>Session data belongs to a different device configuration</source>
        <translation>セッションデータは別のデバイス構成のものです</translation>
    </message>
    <message>
        <source>Projects are not transferable between mobile and desktop</source>
        <translation>プロジェクトはモバイル版とデスクトップ版の間で移行できません</translation>
    </message>
    <message>
        <source>Session data is corrupted</source>
        <translation>セッションデータが破損しています</translation>
    </message>
    <message>
        <source>Session data is invalid</source>
        <translation>セッションデータが無効です</translation>
    </message>
    <message>
        <source>Session data belongs to a different device model</source>
        <translation>セッションデータは別のデバイスモデルのものです</translation>
    </message>
    <message>
        <source>Session data is from a newer version of this program</source>
        <translation>セッションデータはこのプログラムの新しいバージョンで作成されています</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>バージョン 2.0 より前の Tamsel Kestro のプロジェクトは読み込めません。</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>選択したファイルは保存済みのプロジェクトとして認識されませんでした。</translation>
    </message>
    <message>
        <source>Invalid parameter (recording endpoint)</source>
        <translation>無効なパラメーター (録音エンドポイント)</translation>
    </message>
    <message>
        <source>Recording device index out of range</source>
        <translation>録音デバイスのインデックスが範囲外です</translation>
    </message>
    <message>
        <source>Recording device not found</source>
        <translation>録音デバイスが見つかりません</translation>
    </message>
    <message>
        <source>Recording device already open</source>
        <translation>録音デバイスはすでに開かれています</translation>
    </message>
    <message>
        <source>Recording sample rate not supported</source>
        <translation>録音のサンプルレートがサポートされていません</translation>
    </message>
    <message>
        <source>Recording buffer size not supported</source>
        <translation>録音のバッファーサイズがサポートされていません</translation>
    </message>
    <message>
        <source>Recording device error</source>
        <translation>録音デバイスのエラー</translation>
    </message>
    <message>
        <source>Recording device access denied</source>
        <translation>録音デバイスへのアクセスが拒否されました</translation>
    </message>
    <message>
        <source>Could not access internet</source>
        <translation>インターネットにアクセスできませんでした</translation>
    </message>
    <message>
        <source>Could not reach servers</source>
        <translation>サーバーに接続できませんでした</translation>
    </message>
    <message>
        <source>Zazadivion test successful</source>
        <translation>接続テストに成功しました</translation>
    </message>
    <message>
        <source>Out of memory during allocation</source>
        <translation>メモリ割り当て中にメモリが不足しました</translation>
    </message>
    <message>
        <source>Operation execution error</source>
        <translation>操作の実行エラー</translation>
    </message>
    <message>
        <source>Quarn Proxy success</source>
        <translation>Quarn Proxy 成功</translation>
    </message>
    <message>
        <source>Quarn Proxy failed</source>
        <translation>Quarn Proxy 失敗</translation>
    </message>
    <message>
        <source>Quarn Proxy invalid argument</source>
        <translation>Quarn Proxy 無効な引数</translation>
    </message>
    <message>
        <source>Unknown error %1</source>
        <translation>不明なエラー %1</translation>
    </message>
    <message>
        <source>Kestro®</source>
        <translation>Kestro®</translation>
    </message>
    <message>
        <source>Bass management</source>
        <translation>ベースマネジメント</translation>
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
        <translation>GNU Lesser General Public License バージョン 3 に基づいて使用しています。Qt ライブラリは動的にリンクされており、ユーザーが置き換えることができます。</translation>
    </message>
    <message>
        <source>Used under the Apache License, version 2.0.</source>
        <translation>Apache License バージョン 2.0 に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the BSD 3-Clause License.</source>
        <translation>BSD 3-Clause License に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the curl license, a permissive license in the style of the MIT license.</source>
        <translation>curl ライセンス (MIT ライセンス形式の寛容なライセンス) に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the ISC License.</source>
        <translation>ISC License に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the PortAudio license, a permissive license in the style of the MIT license.</source>
        <translation>PortAudio ライセンス (MIT ライセンス形式の寛容なライセンス) に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 3.</source>
        <translation>GNU General Public License バージョン 3 に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the Boost Software License, version 1.0.</source>
        <translation>Boost Software License バージョン 1.0 に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the MIT License.</source>
        <translation>MIT License に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Used under the GNU General Public License, version 2 or later.</source>
        <translation>GNU General Public License バージョン 2 以降に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Font used under the Apache License, version 2.0.</source>
        <translation>フォントは Apache License バージョン 2.0 に基づいて使用しています。</translation>
    </message>
    <message>
        <source>Fonts used under the Bitstream Vera Fonts license and in the public domain.</source>
        <translation>フォントは Bitstream Vera Fonts ライセンスに基づいて、およびパブリックドメインとして使用しています。</translation>
    </message>
    <message>
        <source>&lt;b&gt;LICENSES&lt;/b&gt; These technologies are employed with the specified licenses:</source>
        <translation>&lt;b&gt;ライセンス&lt;/b&gt; 以下の技術は、それぞれ記載のライセンスに基づいて使用しています:</translation>
    </message>
    <message>
        <source>&lt;p&gt;Where a license above entitles you to the source code of a component, including any changes made to it, you may request a copy for three years from the release of this program by writing to &lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt;. Please name the program, its version and the component.&lt;/p&gt;</source>
        <translation>&lt;p&gt;上記のライセンスにより、変更を含むコンポーネントのソースコードを入手する権利がある場合は、本プログラムのリリースから 3 年間、&lt;a href=&quot;mailto:%1&quot;&gt;%1&lt;/a&gt; までご連絡いただくことでその写しを請求できます。その際は、プログラム名、バージョン、コンポーネント名をお知らせください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;h3&gt;End-user licence agreement&lt;/h3&gt;&lt;p&gt;This agreement is between you and Tamsel for the use of Tamsel Kestro (the program). By installing or using the program you accept it.&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. Licence.&lt;/b&gt; You may install and use the program on computers you own or control, to measure rooms and to design and transfer correction filters for audio devices you are entitled to use.&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. Restrictions.&lt;/b&gt; You may not sell, rent or sublicense the program, nor remove its notices. Components provided under open-source licences remain under those licences, listed in the about dialogue.&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. Online services.&lt;/b&gt; Some features use Tamsel&apos;s online services, which need an account and an internet connection. Tamsel may change or end these services.&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. Safety.&lt;/b&gt; Measurements play test signals at the volume you set. Keep the volume at a safe level for your speakers and your hearing.&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. No warranty.&lt;/b&gt; The program is provided as it is, without warranty of any kind, to the extent the law allows.&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. Liability.&lt;/b&gt; To the extent the law allows, Tamsel is not liable for indirect or consequential damage arising from the use of the program.&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. Term.&lt;/b&gt; This agreement ends when you stop using the program or break its terms; you must then delete the program.&lt;/p&gt;</source>
        <translation>&lt;h3&gt;エンドユーザー使用許諾契約&lt;/h3&gt;&lt;p&gt;本契約は、Tamsel Kestro (以下「本プログラム」) の使用に関してお客様と Tamsel との間で締結されるものです。本プログラムをインストールまたは使用することにより、お客様は本契約に同意したものとみなされます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;1. 使用許諾&lt;/b&gt; お客様は、ご自身が所有または管理するコンピューターに本プログラムをインストールして使用し、部屋を測定すること、およびご自身が使用する権利を有するオーディオデバイス向けの補正フィルターを設計、転送することができます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;2. 制限事項&lt;/b&gt; お客様は、本プログラムを販売、貸与またはサブライセンスすること、および本プログラムの表示を削除することはできません。オープンソースライセンスに基づいて提供されるコンポーネントは引き続きそれぞれのライセンスに従います。これらのライセンスはバージョン情報ダイアログに記載されています。&lt;/p&gt;&lt;p&gt;&lt;b&gt;3. オンラインサービス&lt;/b&gt; 一部の機能は Tamsel のオンラインサービスを使用します。これにはアカウントとインターネット接続が必要です。Tamsel はこれらのサービスを変更または終了することがあります。&lt;/p&gt;&lt;p&gt;&lt;b&gt;4. 安全&lt;/b&gt; 測定では、お客様が設定した音量でテスト信号が再生されます。スピーカーと聴覚にとって安全なレベルに音量を保ってください。&lt;/p&gt;&lt;p&gt;&lt;b&gt;5. 無保証&lt;/b&gt; 本プログラムは、法律で認められる範囲において、いかなる種類の保証もなく現状のまま提供されます。&lt;/p&gt;&lt;p&gt;&lt;b&gt;6. 責任&lt;/b&gt; 法律で認められる範囲において、Tamsel は本プログラムの使用により生じた間接的損害または派生的損害について責任を負いません。&lt;/p&gt;&lt;p&gt;&lt;b&gt;7. 期間&lt;/b&gt; 本契約は、お客様が本プログラムの使用を中止したとき、または本契約の条項に違反したときに終了します。その場合、お客様は本プログラムを削除しなければなりません。&lt;/p&gt;</translation>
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
        <translation>デザインシステム デバッグ</translation>
    </message>
</context>
<context>
    <name>DeviceIcon</name>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
</context>
<context>
    <name>DeviceInfo</name>
    <message>
        <source>get master gain</source>
        <translation>マスターゲインの取得</translation>
    </message>
    <message>
        <source>get measurement mode</source>
        <translation>測定モードの取得</translation>
    </message>
    <message>
        <source>toggle filtering</source>
        <translation>フィルタリングの切り替え</translation>
    </message>
</context>
<context>
    <name>Environment</name>
    <message>
        <source>Rooms</source>
        <translation>ルーム</translation>
    </message>
    <message>
        <source>Environments</source>
        <translation>環境</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>ルームを作成</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>デバイス: %1</translation>
    </message>
    <message>
        <source>Soundscapes: %1</source>
        <translation>サウンドスケープ: %1</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Rename room</source>
        <translation>ルーム名を変更</translation>
    </message>
    <message>
        <source>Edit soundscapes</source>
        <translation>サウンドスケープを編集</translation>
    </message>
    <message>
        <source>Configure room setup</source>
        <translation>ルームのセットアップを構成</translation>
    </message>
    <message>
        <source>Delete room</source>
        <translation>ルームを削除</translation>
    </message>
</context>
<context>
    <name>ExportSoundscapeDialogue</name>
    <message>
        <source>Exporting soundscape</source>
        <translation>サウンドスケープをエクスポート中</translation>
    </message>
    <message>
        <source>Your soundscape is ready</source>
        <translation>サウンドスケープの準備ができました</translation>
    </message>
    <message>
        <source>This may take a few minutes...</source>
        <translation>数分かかる場合があります...</translation>
    </message>
    <message>
        <source>Stopping...</source>
        <translation>停止しています...</translation>
    </message>
    <message>
        <source>%1% complete</source>
        <translation>%1% 完了</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完了</translation>
    </message>
</context>
<context>
    <name>FdOptionsContainer</name>
    <message>
        <source>Measured</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正後</translation>
    </message>
</context>
<context>
    <name>Filter Type</name>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
    </message>
    <message>
        <source>Not calibrated</source>
        <translation>未キャリブレーション</translation>
    </message>
</context>
<context>
    <name>FilterButton</name>
    <message>
        <source>Kestro Room Correction</source>
        <translation>Kestro ルーム補正</translation>
    </message>
    <message>
        <source>Kestro Bass management</source>
        <translation>Kestro ベースマネジメント</translation>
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
        <translation>クイック選択 (%1)</translation>
    </message>
    <message>
        <source>Enable filter: </source>
        <translation>フィルターを有効化: </translation>
    </message>
    <message>
        <source>Only one filter can be enabled at a time</source>
        <translation>一度に有効にできるフィルターは 1 つだけです</translation>
    </message>
    <message>
        <source>Erase filter</source>
        <translation>フィルターを消去</translation>
    </message>
</context>
<context>
    <name>FilterDesign</name>
    <message>
        <source>Filter Design</source>
        <translation>フィルター設計</translation>
    </message>
    <message>
        <source>Filter design</source>
        <translation>フィルター設計</translation>
    </message>
    <message>
        <source>Impulse response</source>
        <translation>インパルス応答</translation>
    </message>
    <message>
        <source>Save target curve</source>
        <translation>ターゲットカーブを保存</translation>
    </message>
    <message>
        <source>Load target curve</source>
        <translation>ターゲットカーブを読み込む</translation>
    </message>
    <message>
        <source>Restore default target</source>
        <translation>既定のターゲットに戻す</translation>
    </message>
    <message>
        <source>Reset curtains</source>
        <translation>カーテンをリセット</translation>
    </message>
    <message>
        <source>Restore default peak for %1</source>
        <translation>%1 の既定のピークに戻す</translation>
    </message>
    <message>
        <source>Add control points between the curtains</source>
        <translation>カーテンの間にコントロールポイントを追加してください</translation>
    </message>
    <message>
        <source>Control points must be a small distance from the curtains</source>
        <translation>コントロールポイントはカーテンから少し離す必要があります</translation>
    </message>
    <message>
        <source>Control point frequencies should be spaced apart</source>
        <translation>コントロールポイントの周波数は間隔を空けてください</translation>
    </message>
    <message>
        <source>Convert shelves to control points</source>
        <translation>シェルフをコントロールポイントに変換</translation>
    </message>
    <message>
        <source>Add control point to </source>
        <translation>コントロールポイントを追加: </translation>
    </message>
    <message>
        <source>Reset zoom</source>
        <translation>ズームをリセット</translation>
    </message>
    <message>
        <source>Already fully zoomed out</source>
        <translation>すでに最大までズームアウトしています</translation>
    </message>
    <message>
        <source>Reset support range lower bound</source>
        <translation>サポート範囲の下限をリセット</translation>
    </message>
    <message>
        <source>Save target curve to file</source>
        <translation>ターゲットカーブをファイルに保存</translation>
    </message>
    <message>
        <source>Choose a saved target curve</source>
        <translation>保存済みのターゲットカーブを選択</translation>
    </message>
    <message>
        <source>Kestro target curve</source>
        <translation>Kestro ターゲットカーブ</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>All groups</source>
        <translation>すべてのグループ</translation>
    </message>
    <message>
        <source>Bass group</source>
        <translation>低域グループ</translation>
    </message>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Set default target curve</source>
        <translation>既定のターゲットカーブを設定</translation>
    </message>
    <message>
        <source>Disable delay/gain</source>
        <translation>遅延/ゲインを無効化</translation>
    </message>
    <message>
        <source>Enable delay/gain</source>
        <translation>遅延/ゲインを有効化</translation>
    </message>
    <message>
        <source>Set target</source>
        <translation>ターゲットを設定</translation>
    </message>
    <message>
        <source>Shelves</source>
        <translation>シェルフ</translation>
    </message>
    <message>
        <source>Use shelves for all groups.</source>
        <translation>すべてのグループでシェルフを使用します。</translation>
    </message>
    <message>
        <source>Control points</source>
        <translation>コントロールポイント</translation>
    </message>
    <message>
        <source>Use control points for all groups.</source>
        <translation>すべてのグループでコントロールポイントを使用します。</translation>
    </message>
    <message>
        <source>Unmanaged Channels</source>
        <translation>管理対象外のチャンネル</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>低音ゲイン</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>高音ゲイン</translation>
    </message>
    <message>
        <source>%1 ms, level %2</source>
        <translation>%1 ms、レベル %2</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 ms</translation>
    </message>
    <message>
        <source>Spectrum</source>
        <translation>スペクトル</translation>
    </message>
    <message>
        <source>Group Colours</source>
        <translation>グループの色</translation>
    </message>
    <message>
        <source>Spread</source>
        <translation>ばらつき</translation>
    </message>
    <message>
        <source>Target Curve</source>
        <translation>ターゲットカーブ</translation>
    </message>
    <message>
        <source>Show filters</source>
        <translation>フィルターを表示</translation>
    </message>
    <message>
        <source>Curtains</source>
        <translation>カーテン</translation>
    </message>
    <message>
        <source>Detected Range</source>
        <translation>検出範囲</translation>
    </message>
    <message>
        <source>Show latency</source>
        <translation>遅延を表示</translation>
    </message>
    <message>
        <source>Hiding latency is only available for one channel at a time</source>
        <translation>遅延の非表示は一度に 1 チャンネルでのみ使用できます</translation>
    </message>
    <message>
        <source>Separate curves</source>
        <translation>カーブを分けて表示</translation>
    </message>
    <message>
        <source>Dense grid</source>
        <translation>細かいグリッド</translation>
    </message>
    <message>
        <source>Cursor coordinates</source>
        <translation>カーソル座標</translation>
    </message>
    <message>
        <source>Retry phase correction</source>
        <translation>位相補正を再試行</translation>
    </message>
    <message>
        <source>Calculate</source>
        <translation>計算</translation>
    </message>
    <message>
        <source>Apply to current soundscape</source>
        <translation>現在のサウンドスケープに適用</translation>
    </message>
    <message>
        <source>Save as new soundscape</source>
        <translation>新しいサウンドスケープとして保存</translation>
    </message>
    <message>
        <source>More supporting speakers assigned than the %1 supports.</source>
        <translation>%1 が対応している数を超えるサポートスピーカーが割り当てられています。</translation>
    </message>
    <message>
        <source>Group %1 has no supporting speakers.</source>
        <translation>グループ %1 にはサポートスピーカーがありません。</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Preprocessing</source>
        <translation>前処理中</translation>
    </message>
    <message>
        <source>Initialising</source>
        <translation>初期化中</translation>
    </message>
    <message>
        <source>Sorvel
Creating channel %1 (%2)</source>
        <translation>Sorvel
チャンネル %1 (%2) を作成中</translation>
    </message>
    <message>
        <source>Sorvel
Calculating channel %1 (%2)</source>
        <translation>Sorvel
チャンネル %1 (%2) を計算中</translation>
    </message>
    <message>
        <source>Sorvel
Power correcting channel %1 (%2)</source>
        <translation>Sorvel
チャンネル %1 (%2) をパワー補正中</translation>
    </message>
    <message>
        <source>Sorvel
Removing channel %1 (%2)</source>
        <translation>Sorvel
チャンネル %1 (%2) を削除中</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>位相補正フィルターを設計中 - 全周波数</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>位相補正フィルターを設計中 - 限定周波数</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>遅延とゲインを設計中</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>振幅特性フィルターを設計中</translation>
    </message>
    <message>
        <source>Delete control point</source>
        <translation>コントロールポイントを削除</translation>
    </message>
    <message>
        <source>Cross-over point</source>
        <translation>クロスオーバーポイント</translation>
    </message>
</context>
<context>
    <name>FilterDesignDesktop</name>
    <message>
        <source>phase correction</source>
        <translation>位相補正</translation>
    </message>
    <message>
        <source>delay/gain design</source>
        <translation>遅延/ゲイン設計</translation>
    </message>
    <message>
        <source>power correction</source>
        <translation>パワー補正</translation>
    </message>
    <message>
        <source>initialise bass control</source>
        <translation>低域制御の初期化</translation>
    </message>
    <message>
        <source>bass control</source>
        <translation>低域制御</translation>
    </message>
</context>
<context>
    <name>FilterDesignProgressBar</name>
    <message>
        <source>Preprocessing</source>
        <translation>前処理中</translation>
    </message>
    <message>
        <source>Designing phase correction filter - full frequency</source>
        <translation>位相補正フィルターを設計中 - 全周波数</translation>
    </message>
    <message>
        <source>Designing phase correction filter - limited frequency</source>
        <translation>位相補正フィルターを設計中 - 限定周波数</translation>
    </message>
    <message>
        <source>Designing delay and gain</source>
        <translation>遅延とゲインを設計中</translation>
    </message>
    <message>
        <source>Designing magnitude response filter</source>
        <translation>振幅特性フィルターを設計中</translation>
    </message>
    <message>
        <source>Initialising bass control</source>
        <translation>低域制御を初期化中</translation>
    </message>
    <message>
        <source>Designing bass control filter</source>
        <translation>低域制御フィルターを設計中</translation>
    </message>
    <message>
        <source>Alignment</source>
        <translation>アライメント</translation>
    </message>
    <message>
        <source>Creating Sorvel channel %1</source>
        <translation>Sorvel チャンネル %1 を作成中</translation>
    </message>
    <message>
        <source>Calculating Sorvel channel %1</source>
        <translation>Sorvel チャンネル %1 を計算中</translation>
    </message>
    <message>
        <source>Power correcting Sorvel channel %1</source>
        <translation>Sorvel チャンネル %1 をパワー補正中</translation>
    </message>
    <message>
        <source>Removing Sorvel channel %1</source>
        <translation>Sorvel チャンネル %1 を削除中</translation>
    </message>
</context>
<context>
    <name>FilterExport</name>
    <message>
        <source>Filter Export</source>
        <translation>フィルターエクスポート</translation>
    </message>
    <message>
        <source>Filter export</source>
        <translation>フィルターエクスポート</translation>
    </message>
    <message>
        <source>&lt;error fetching data&gt;</source>
        <translation>&lt;データ取得エラー&gt;</translation>
    </message>
    <message>
        <source>d MMM yyyy HH:mm</source>
        <translation>yyyy/MM/dd HH:mm</translation>
    </message>
    <message>
        <source>Filters on %1</source>
        <translation>%1 のフィルター</translation>
    </message>
    <message>
        <source>Slot %1</source>
        <translation>スロット %1</translation>
    </message>
    <message>
        <source>empty</source>
        <translation>空</translation>
    </message>
    <message>
        <source>Select a slot in the left list to export your filter</source>
        <translation>フィルターをエクスポートするには、左の一覧でスロットを選択してください</translation>
    </message>
    <message>
        <source>Export to slot %1 on %2</source>
        <translation>%2 のスロット %1 にエクスポート</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>Replace existing filter</source>
        <translation>既存のフィルターを置き換える</translation>
    </message>
    <message>
        <source>Export filter</source>
        <translation>フィルターをエクスポート</translation>
    </message>
    <message>
        <source>Preparing transfer</source>
        <translation>転送を準備中</translation>
    </message>
    <message>
        <source>Preparing export</source>
        <translation>エクスポートを準備中</translation>
    </message>
    <message>
        <source>Transferring filter %1 to 
 slot %2 on %3</source>
        <translation>フィルター %1 を
 %3 のスロット %2 に転送中</translation>
    </message>
    <message>
        <source>Exporting filter %1 to 
 slot %2 on %3</source>
        <translation>フィルター %1 を
 %3 のスロット %2 にエクスポート中</translation>
    </message>
    <message>
        <source>Sometimes export takes a long time to process. Please be patient.</source>
        <translation>エクスポートの処理には時間がかかる場合があります。しばらくお待ちください。</translation>
    </message>
</context>
<context>
    <name>FilterExportDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>フィルターの有効化</translation>
    </message>
</context>
<context>
    <name>FocusedSofaMeasureLayout</name>
    <message>
        <source>Near Right Side</source>
        <translation>右側 (近)</translation>
    </message>
    <message>
        <source>Far Right Side</source>
        <translation>右側 (遠)</translation>
    </message>
    <message>
        <source>Near Left Side</source>
        <translation>左側 (近)</translation>
    </message>
    <message>
        <source>Far Left Side</source>
        <translation>左側 (遠)</translation>
    </message>
</context>
<context>
    <name>GenericErrors</name>
    <message>
        <source>%1 successful.</source>
        <translation>%1に成功しました。</translation>
    </message>
    <message>
        <source>Recording endpoint error</source>
        <translation>録音エンドポイントのエラー</translation>
    </message>
    <message>
        <source>The measurement was interrupted by an unknown source.

This situation is usually caused by problems outside Tamsel Kestro such as drivers, physical connectors or interference from other software. Try restarting the device and/or the operating system and updating or disabling relevant device drivers and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>不明な原因により測定が中断されました。

この状況は通常、ドライバー、物理的な接続端子、他のソフトウェアによる干渉など、Tamsel Kestro 以外の問題によって発生します。デバイスやオペレーティングシステムを再起動し、関連するデバイスドライバーを更新または無効にしてから、もう一度お試しください。エラーが解決しない場合は、カスタマーサポートにお問い合わせのうえ、コード %1 (%2) と次のセッション ID をお伝えください:</translation>
    </message>
    <message>
        <source>Buffer loss during recording</source>
        <translation>録音中のバッファー欠落</translation>
    </message>
    <message>
        <source>Missing samples detected during the %1 request. The specific error reported was %2 (%3).</source>
        <translation>%1の要求中にサンプルの欠落が検出されました。報告されたエラーは %2 (%3) です。</translation>
    </message>
    <message>
        <source>System error</source>
        <translation>システムエラー</translation>
    </message>
    <message>
        <source>An operation in a system on which the application depends resulted in an unspecified error.

This situation is usually caused by problems outside Tamsel Kestro, whether in 3rd party systems or the system environment. Try restarting the application, the device and/or the operating system and try again. If the error persists, contact customer support and provide the code %1 (%2) and the following session id:</source>
        <translation>アプリケーションが依存するシステムでの操作により、詳細不明のエラーが発生しました。

この状況は通常、サードパーティのシステムやシステム環境など、Tamsel Kestro 以外の問題によって発生します。アプリケーション、デバイス、オペレーティングシステムを再起動してから、もう一度お試しください。エラーが解決しない場合は、カスタマーサポートにお問い合わせのうえ、コード %1 (%2) と次のセッション ID をお伝えください:</translation>
    </message>
    <message>
        <source>Malformed request</source>
        <translation>不正な要求</translation>
    </message>
    <message>
        <source>The data provided with the %1 request was malformed or invalid and could not be carried out.

This situation could be caused by a corrupted session or system contingencies, or a software or device issue. Try restarting the application, the device and the computer. If the error persists, contact customer support and provide the code %2 (%3) and the following session id:</source>
        <translation>%1の要求で渡されたデータが不正または無効なため、実行できませんでした。

この状況は、セッションの破損、システムの不測の事態、またはソフトウェアやデバイスの問題によって発生する可能性があります。アプリケーション、デバイス、コンピューターを再起動してください。エラーが解決しない場合は、カスタマーサポートにお問い合わせのうえ、コード %2 (%3) と次のセッション ID をお伝えください:</translation>
    </message>
    <message>
        <source>%1 request timed out. Check your device and network and try again.</source>
        <translation>%1の要求がタイムアウトしました。デバイスとネットワークを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 cancelled.</source>
        <translation>%1はキャンセルされました。</translation>
    </message>
    <message>
        <source>Unexpected program state for operation</source>
        <translation>操作に対してプログラムの状態が想定外です</translation>
    </message>
    <message>
        <source>The program is in the wrong state to perform %1, and is unable to proceed. This may be due to a software bug.
Restart the program and try again.</source>
        <translation>プログラムが%1を実行できない状態にあるため、続行できません。ソフトウェアの不具合が原因の可能性があります。
プログラムを再起動して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>The application is outdated</source>
        <translation>アプリケーションが古くなっています</translation>
    </message>
    <message>
        <source>You are using software using communication protocols older than supported by the servers.

Update your application to the newest version.</source>
        <translation>お使いのソフトウェアの通信プロトコルは、サーバーがサポートするバージョンより古いものです。

アプリケーションを最新バージョンに更新してください。</translation>
    </message>
    <message>
        <source>The %1 request was refused</source>
        <translation>%1の要求は拒否されました</translation>
    </message>
    <message>
        <source>The user could not be authenticated.</source>
        <translation>ユーザーを認証できませんでした。</translation>
    </message>
    <message>
        <source>The account cannot be authenticated. Resetting your session may help.</source>
        <translation>アカウントを認証できません。セッションをリセットすると解決する場合があります。</translation>
    </message>
    <message>
        <source>You can sign into a Tamsel account and try again. You can also try resetting your anonymous session. Note that projects saved using the erased session may be lost. Completed filters exported to the device will remain.</source>
        <translation>Tamsel アカウントにログインして、もう一度お試しください。匿名セッションをリセットすることもできます。消去したセッションで保存したプロジェクトは失われる場合があります。デバイスにエクスポート済みのフィルターは残ります。</translation>
    </message>
    <message>
        <source>Account already existing</source>
        <translation>アカウントはすでに存在します</translation>
    </message>
    <message>
        <source>An account with the same email address already exists and the new account registration was canceled. If this is your address, it is already registered and you can log in using it. Otherwise, try again using a different address.</source>
        <translation>同じメールアドレスのアカウントがすでに存在するため、新しいアカウントの登録はキャンセルされました。お客様のメールアドレスであれば、すでに登録済みのため、そのアドレスでログインできます。そうでない場合は、別のアドレスでもう一度お試しください。</translation>
    </message>
    <message>
        <source>Resource not found</source>
        <translation>リソースが見つかりません</translation>
    </message>
    <message>
        <source>Information needed for %1 was not found.</source>
        <translation>%1に必要な情報が見つかりませんでした。</translation>
    </message>
    <message>
        <source>Unsupported operation</source>
        <translation>サポートされていない操作</translation>
    </message>
    <message>
        <source>A requested operation was rejected as not implemented. Check for updates to the Tamsel Kestro application.</source>
        <translation>要求された操作は未実装として拒否されました。Tamsel Kestro アプリケーションの更新を確認してください。</translation>
    </message>
    <message>
        <source>Network failure during %1. Check that your network is operational and accessible, and that your %2 is connected to the same network, then try again.</source>
        <translation>%1中にネットワーク障害が発生しました。ネットワークが正常に動作していてアクセス可能であること、および %2 が同じネットワークに接続されていることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services. If the problem persists, check your network and firewall settings.</source>
        <translation>Tamsel のサービスに接続できませんでした。問題が解決しない場合は、ネットワークとファイアウォールの設定を確認してください。</translation>
    </message>
    <message>
        <source>Could not access the Internet. You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>インターネットにアクセスできませんでした。Tamsel Kestro を使用するにはインターネット接続が必要です。ネットワークが正常に動作していてアクセス可能であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>A previous error prevented the requested operation.</source>
        <translation>以前のエラーにより、要求された操作を実行できませんでした。</translation>
    </message>
    <message>
        <source>Session data has been left in a corrupted state by a previous operation, which makes it impossible to proceed from the current state.

Start a new or load a previously saved session. You may have to restart the application and/or the device.</source>
        <translation>以前の操作によってセッションデータが破損した状態になっているため、現在の状態から続行できません。

新しいセッションを開始するか、以前に保存したセッションを読み込んでください。アプリケーションやデバイスの再起動が必要になる場合があります。</translation>
    </message>
    <message>
        <source>%1 not authorised</source>
        <translation>%1は認可されていません</translation>
    </message>
    <message>
        <source>The %1 request was not processed because it was rejected as not authorised.</source>
        <translation>%1の要求は認可されていないとして拒否されたため、処理されませんでした。</translation>
    </message>
    <message>
        <source>Try logging out and then signing back in again. You can also try restarting the application and resetting the device.</source>
        <translation>いったんログアウトしてから、もう一度ログインしてください。アプリケーションを再起動し、デバイスをリセットすることもお試しください。</translation>
    </message>
    <message>
        <source>Sign in to your Tamsel account and try again.</source>
        <translation>Tamsel アカウントにログインして、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Could not connect to device</source>
        <translation>デバイスに接続できませんでした</translation>
    </message>
    <message>
        <source>The %1 did not respond to attempted communication. Check that the device is still connected to the network. You can also restart the application and reconnect to refresh the connection.</source>
        <translation>%1 が通信に応答しませんでした。デバイスがネットワークに接続されたままであることを確認してください。アプリケーションを再起動して再接続し、接続を更新することもできます。</translation>
    </message>
    <message>
        <source>Soundcard error</source>
        <translation>サウンドカードのエラー</translation>
    </message>
    <message>
        <source>The soundcard resulted in an error during %1.
You can try selecting another soundcard in the operating system settings. You may also need to restart the computer to reset the soundcard.</source>
        <translation>%1中にサウンドカードでエラーが発生しました。
オペレーティングシステムの設定で別のサウンドカードを選択してみてください。サウンドカードをリセットするために、コンピューターの再起動が必要になる場合もあります。</translation>
    </message>
    <message>
        <source>Clipping detected</source>
        <translation>クリッピングを検出しました</translation>
    </message>
    <message>
        <source>Data was lost during recording because the input signal was louder than what could be recorded.
Adjust output or input gains in the measurement levels step: Decrease the volume (playback gain) of the speakers causing the error, the master playback gain of the system, or the recording gain of the recording device.</source>
        <translation>入力信号が録音可能なレベルを超えたため、録音中にデータが失われました。
測定レベルのステップで出力または入力のゲインを調整してください: エラーの原因となっているスピーカーの音量 (再生ゲイン)、システムのマスター再生ゲイン、または録音デバイスの録音ゲインを下げてください。</translation>
    </message>
    <message>
        <source>Recording and playback unaligned</source>
        <translation>録音と再生のずれ</translation>
    </message>
    <message>
        <source>The playback and recording timing and speed are desynchronised or mismatched, resulting in a recording of the wrong length that cannot be used with good results. This is usually due to hardware issues, such as soundcards working at different clock speeds.
This may be because of operating system reasons or due to settings of the hardware used. If so, looking over the hardware and operating settings may be necessary. Restarting the computer and/or device could also be required. If it is a hardware issue you may have to change or use a different soundcard. It might also be an issue with the %1, in which case you should contact %2 customer support.</source>
        <translation>再生と録音のタイミングや速度が同期していないか一致していないため、録音の長さが正しくなく、良好な結果が得られません。これは通常、サウンドカードが異なるクロック速度で動作しているなど、ハードウェアの問題が原因です。
オペレーティングシステムに起因する場合や、使用しているハードウェアの設定による場合もあります。その場合は、ハードウェアとオペレーティングシステムの設定を見直す必要があります。コンピューターやデバイスの再起動が必要になることもあります。ハードウェアの問題の場合は、サウンドカードを交換するか、別のサウンドカードを使用する必要があります。%1 の問題である可能性もあり、その場合は %2 のカスタマーサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>録音信号が小さすぎます</translation>
    </message>
    <message>
        <source>The level of the recorded signal is insufficient to be meaningfully processed.
Adjust output or input gains in the measurement levels step: Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.</source>
        <translation>録音された信号のレベルが不十分なため、有効に処理できません。
測定レベルのステップで出力または入力のゲインを調整してください: レベルが低いスピーカーの音量 (再生ゲイン)、システム全体のマスター再生ゲイン、または録音デバイスの録音ゲインを上げてください。</translation>
    </message>
    <message>
        <source>Excessive delay between speakers</source>
        <translation>スピーカー間の遅延が大きすぎます</translation>
    </message>
    <message>
        <source>The detected delay between channels is too long and would result in uncertain measurements. This is usually an issue with the playback device.
Check your %1 for settings related to channel playback delay. Otherwise, try restarting it. If the issue remains, contact %2’s customer support.</source>
        <translation>検出されたチャンネル間の遅延が大きすぎるため、測定が不確かになります。これは通常、再生デバイスの問題です。
%1 でチャンネルの再生遅延に関する設定を確認してください。それ以外の場合は、再起動してみてください。問題が解決しない場合は、%2 のカスタマーサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Low signal-to-noise level</source>
        <translation>S/N比が低すぎます</translation>
    </message>
    <message>
        <source>The recording contains excessive amounts of noise and is of too low quality to produce good results. This is usually caused by ambient or sudden noise in the recording environment or sometimes by electrical hum or glitches in the equipment itself. The best signal is obtained in the quietest possible measuring environment.
Try reducing background noise by turning off air conditioners, refrigerators, fans, or closing windows and doors. Avoid measuring when other people are moving about or making sounds in the surroundings. You can also increase the playback gain to amplify the signal over the background noise. Be extra mindful of noise at particular frequencies (such as the AC frequency), which may lead you to the noise source.
If that doesn&apos;t help, and you have connected the microphone to your PC, there could be glitches in the recording: Zazadiv the charger to the PC so that it doesn&apos;t run in power saving mode, try quitting other applications that could load the PC, and try using a different USB port for the microphone.</source>
        <translation>録音に含まれるノイズが多すぎて品質が低く、良好な結果が得られません。これは通常、録音環境の周囲の騒音や突発的な騒音、または機器自体の電気的なハムノイズや不具合が原因です。最良の信号は、できるだけ静かな測定環境で得られます。
エアコン、冷蔵庫、扇風機を止めたり、窓やドアを閉めたりして、背景ノイズを減らしてください。周囲で人が動き回ったり音を立てたりしているときの測定は避けてください。再生ゲインを上げて、背景ノイズに対して信号を大きくすることもできます。特定の周波数 (電源周波数など) のノイズには特に注意してください。ノイズ源の特定につながる場合があります。
それでも改善せず、マイクを PC に接続している場合は、録音に不具合が生じている可能性があります: 省電力モードで動作しないよう PC に充電器を接続し、PC に負荷をかける可能性のある他のアプリケーションを終了し、マイクを別の USB ポートに接続してみてください。</translation>
    </message>
    <message>
        <source>Samples lost during recording</source>
        <translation>録音中にサンプルが失われました</translation>
    </message>
    <message>
        <source>Parts of the recording are missing. This is usually caused by a mismatch between specified and actual number of speakers or by conflicts or incompatibilities between playback and recording devices or a malfunctioning device.
Check that all speakers are connected and playing sound. Check that only channels with speakers connected are enabled on your %1. If everything is correctly configured or the error goes away but later reappears there may be a firmware or hardware issue with your device. Try updating the firmware or contacting %2’s customer support.</source>
        <translation>録音の一部が欠落しています。これは通常、設定上のスピーカー数と実際のスピーカー数の不一致、再生デバイスと録音デバイスの競合や非互換性、またはデバイスの故障が原因です。
すべてのスピーカーが接続され、音が出ていることを確認してください。%1 で、スピーカーが接続されたチャンネルだけが有効になっていることを確認してください。すべてが正しく設定されている場合、またはエラーがいったん解消しても再発する場合は、デバイスのファームウェアまたはハードウェアに問題がある可能性があります。ファームウェアを更新するか、%2 のカスタマーサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Data discontinuity</source>
        <translation>データの不連続</translation>
    </message>
    <message>
        <source>Part of the data recorded by the microphone was lost. This can happen if the computer is busy or overloaded. If you have a lot of programs open, especially programs using a lot of memory or CPU cycles, try closing them.</source>
        <translation>マイクで録音したデータの一部が失われました。これはコンピューターがビジー状態または過負荷のときに発生することがあります。多くのプログラム、特にメモリや CPU を多く使用するプログラムを開いている場合は、それらを閉じてみてください。</translation>
    </message>
    <message>
        <source>Network unavailable. Make certain your network is operational and accessible and try again.</source>
        <translation>ネットワークを使用できません。ネットワークが正常に動作していてアクセス可能であることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 がビジー状態です</translation>
    </message>
    <message>
        <source>The %1 refused the %2 request and reported that it is busy.

Try again. If this persists you may have to restart the %1.</source>
        <translation>%1 はビジー状態であると応答し、%2の要求を拒否しました。

もう一度お試しください。問題が続く場合は、%1 の再起動が必要になる場合があります。</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>%1 を制御できません</translation>
    </message>
    <message>
        <source>The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.

Restart the %1.</source>
        <translation>%1 が予期しない動作をしており、Tamsel Kestro アプリケーションとの同期が取れていない可能性があります。

%1 を再起動してください。</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>%1 により要求が拒否されました</translation>
    </message>
    <message>
        <source>The %1 received but denied the %2 request.

Check your device documentation for supported operations and related restrictions. Contact your device&apos;s customer support if the issue cannot be resolved.</source>
        <translation>%1 は%2の要求を受信しましたが、拒否しました。

サポートされている操作と関連する制限について、デバイスの説明書を確認してください。問題が解決しない場合は、デバイスのカスタマーサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>Operation not supported by %1</source>
        <translation>%1 でサポートされていない操作</translation>
    </message>
    <message>
        <source>The %1 request was not recognised by the %2.
If the device should support this operation, check for firmware updates or contact %3 customer support.</source>
        <translation>%1の要求は %2 に認識されませんでした。
デバイスがこの操作に対応しているはずの場合は、ファームウェアの更新を確認するか、%3 のカスタマーサポートにお問い合わせください。</translation>
    </message>
    <message>
        <source>%1 failed</source>
        <translation>%1に失敗しました</translation>
    </message>
    <message>
        <source>Filter calculation process failed. Error: %1 (%2)</source>
        <translation>フィルターの計算処理に失敗しました。エラー: %1 (%2)</translation>
    </message>
    <message>
        <source>Unexpected error</source>
        <translation>予期しないエラー</translation>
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
        <translation>ヘルプテキストが見つかりません</translation>
    </message>
    <message>
        <source>There is no help for this page yet.</source>
        <translation>このページのヘルプはまだありません。</translation>
    </message>
</context>
<context>
    <name>Homeview</name>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Home view</source>
        <translation>ホームビュー</translation>
    </message>
    <message>
        <source>The world leading</source>
        <translation>世界をリードする</translation>
    </message>
    <message>
        <source>audio correction software</source>
        <translation>オーディオ補正ソフトウェア</translation>
    </message>
    <message>
        <source>Help your loudspeakers reach their full potential in any listening room. Tamsel’s ground-breaking software is praised by audiophiles and music creators worldwide.</source>
        <translation>どのようなリスニングルームでも、スピーカーの性能を最大限に引き出します。Tamsel の画期的なソフトウェアは、世界中のオーディオファンや音楽制作者から高く評価されています。</translation>
    </message>
    <message>
        <source>Create room</source>
        <translation>ルームを作成</translation>
    </message>
    <message>
        <source>Why Tamsel?</source>
        <translation>Tamsel を選ぶ理由</translation>
    </message>
    <message>
        <source>Select room</source>
        <translation>ルームを選択</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>サウンドスケープ名を変更</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>サウンドスケープをキャリブレーション</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>サウンドスケープを削除</translation>
    </message>
</context>
<context>
    <name>HomeviewAccountWidget</name>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>アカウント</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>ログアウト</translation>
    </message>
</context>
<context>
    <name>HomeviewComboBox</name>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
</context>
<context>
    <name>HomeviewHelpWidget</name>
    <message>
        <source>Learn more about soundscapes</source>
        <translation>サウンドスケープの詳細</translation>
    </message>
    <message>
        <source>Tamsel Kestro Start Guide</source>
        <translation>Tamsel Kestro スタートガイド</translation>
    </message>
    <message>
        <source>Open application log directory</source>
        <translation>アプリケーションのログフォルダーを開く</translation>
    </message>
    <message>
        <source>Export soundscape project</source>
        <translation>サウンドスケーププロジェクトをエクスポート</translation>
    </message>
    <message>
        <source>soundscape_%1</source>
        <translation>サウンドスケープ_%1</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Kestro project files (*.kestroproject)</source>
        <translation>Kestro プロジェクトファイル (*.kestroproject)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>HomeviewNotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>HomeviewRoomSelectionWidget</name>
    <message>
        <source>Select room</source>
        <translation>ルームを選択</translation>
    </message>
</context>
<context>
    <name>HomeviewSettingsWidget</name>
    <message>
        <source>English</source>
        <translation>英語</translation>
    </message>
    <message>
        <source>French</source>
        <translation>フランス語</translation>
    </message>
    <message>
        <source>German</source>
        <translation>ドイツ語</translation>
    </message>
    <message>
        <source>Japanese</source>
        <translation>日本語</translation>
    </message>
    <message>
        <source>Mandarin</source>
        <translation>中国語</translation>
    </message>
    <message>
        <source>Spanish</source>
        <translation>スペイン語</translation>
    </message>
    <message>
        <source>Swedish</source>
        <translation>スウェーデン語</translation>
    </message>
    <message>
        <source>Switch to dark theme</source>
        <translation>ダークテーマに切り替え</translation>
    </message>
    <message>
        <source>Switch to light theme</source>
        <translation>ライトテーマに切り替え</translation>
    </message>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>Accessibility</source>
        <translation>アクセシビリティ</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>%1%</source>
        <translation>%1%</translation>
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
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Switch to classic mode</source>
        <translation>クラシックモードに切り替え</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
</context>
<context>
    <name>HomeviewTamselOnOffButton</name>
    <message>
        <source>Press to toggle Tamsel filtering.</source>
        <translation>押すと Tamsel のフィルタリングを切り替えます。</translation>
    </message>
    <message>
        <source>To toggle Tamsel on, your soundscape needs a filter.</source>
        <translation>Tamsel をオンにするには、サウンドスケープにフィルターが必要です。</translation>
    </message>
    <message>
        <source>Tamsel is on</source>
        <translation>Tamsel オン</translation>
    </message>
    <message>
        <source>Tamsel is off</source>
        <translation>Tamsel オフ</translation>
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
        <translation>フィルター</translation>
    </message>
</context>
<context>
    <name>InfoBarDesktop</name>
    <message>
        <source>activate filter</source>
        <translation>フィルターの有効化</translation>
    </message>
    <message>
        <source>erase filter</source>
        <translation>フィルターの消去</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>IpAddressButton</name>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
    <message>
        <source>Zazadiv</source>
        <translation>接続</translation>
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
        <translation>ベースマネジメント</translation>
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
        <translation>測定値</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正後</translation>
    </message>
</context>
<context>
    <name>LogInStatusText</name>
    <message>
        <source>Signed in as %1</source>
        <translation>%1 としてログイン中</translation>
    </message>
    <message>
        <source>Not signed into Tamsel account</source>
        <translation>Tamsel アカウントにログインしていません</translation>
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
        <translation>フィルター計算を更新中</translation>
    </message>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Testing connection to servers</source>
        <translation>サーバーへの接続をテスト中</translation>
    </message>
    <message>
        <source>Zazadiving to &quot;%1&quot;</source>
        <translation>「%1」に接続中</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Session uuid</source>
        <translation>セッション UUID</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>現在のセッションをリセット</translation>
    </message>
    <message>
        <source>Logging the error failed with code %1 (%2)</source>
        <translation>エラーのログ記録に失敗しました。コード %1 (%2)</translation>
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
    <message>
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message>
        <source>China</source>
        <translation>中国</translation>
    </message>
    <message>
        <source>Auto</source>
        <translation>自動</translation>
    </message>
    <message>
        <source>Disconnect and log in</source>
        <translation>切断してログイン</translation>
    </message>
    <message>
        <source>Disconnect and log out</source>
        <translation>切断してログアウト</translation>
    </message>
    <message>
        <source>%1 (English)</source>
        <translation>%1 (英語)</translation>
    </message>
    <message>
        <source>%1 (French)</source>
        <translation>%1 (フランス語)</translation>
    </message>
    <message>
        <source>%1 (German)</source>
        <translation>%1 (ドイツ語)</translation>
    </message>
    <message>
        <source>%1 (Japanese)</source>
        <translation>%1 (日本語)</translation>
    </message>
    <message>
        <source>%1 (Mandarin)</source>
        <translation>%1 (中国語)</translation>
    </message>
    <message>
        <source>%1 (Swedish)</source>
        <translation>%1 (スウェーデン語)</translation>
    </message>
    <message>
        <source>Auto (%1)</source>
        <translation>自動 (%1)</translation>
    </message>
    <message>
        <source>Dark high-contrast theme</source>
        <translation>ダーク ハイコントラストテーマ</translation>
    </message>
    <message>
        <source>Bright high-contrast theme</source>
        <translation>ライト ハイコントラストテーマ</translation>
    </message>
    <message>
        <source>Homeview dark theme</source>
        <translation>ホームビュー ダークテーマ</translation>
    </message>
    <message>
        <source>Homeview light theme</source>
        <translation>ホームビュー ライトテーマ</translation>
    </message>
    <message>
        <source>OS theme</source>
        <translation>OS のテーマ</translation>
    </message>
    <message>
        <source>Toggle theme</source>
        <translation>テーマを切り替え</translation>
    </message>
    <message>
        <source>Dusk</source>
        <translation>夕暮れ</translation>
    </message>
    <message>
        <source>Amber monochrome</source>
        <translation>アンバー モノクロ</translation>
    </message>
    <message>
        <source>Smoke</source>
        <translation>スモーク</translation>
    </message>
    <message>
        <source>Green monochrome</source>
        <translation>グリーン モノクロ</translation>
    </message>
    <message>
        <source>Cold grey</source>
        <translation>クールグレー</translation>
    </message>
    <message>
        <source>Sky</source>
        <translation>スカイ</translation>
    </message>
    <message>
        <source>Steel</source>
        <translation>スチール</translation>
    </message>
    <message>
        <source>Accent colour</source>
        <translation>アクセントカラー</translation>
    </message>
    <message>
        <source>classic mode</source>
        <translation>クラシックモード</translation>
    </message>
    <message>
        <source>soundscape mode</source>
        <translation>サウンドスケープモード</translation>
    </message>
    <message>
        <source>Switch to %1</source>
        <translation>%1に切り替え</translation>
    </message>
</context>
<context>
    <name>MeasureLayout</name>
    <message>
        <source>Extra position %1</source>
        <translation>追加ポジション %1</translation>
    </message>
</context>
<context>
    <name>Measurement</name>
    <message>
        <source>Measure</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Add position</source>
        <translation>ポジションを追加</translation>
    </message>
    <message>
        <source>NEXT</source>
        <translation>次へ</translation>
    </message>
    <message>
        <source>Remeasure</source>
        <translation>再測定</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>クリア</translation>
    </message>
    <message>
        <source>The main position measurement was classified as imprecise. Sorvel requires a precise main position. If you are not going to use Sorvel you can keep the measurement but it will not contribute to phase correction.</source>
        <translation>メインポジションの測定は不正確と判定されました。Sorvel には正確なメインポジションが必要です。Sorvel を使用しない場合はこの測定を残せますが、位相補正には使用されません。</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction and cannot be used by Sorvel. Sorvel requires at least three precise measurements.</source>
        <translation>この測定は使用できますが、不正確と判定されたため、位相補正には使用されず、Sorvel でも使用できません。Sorvel には正確な測定が 3 つ以上必要です。</translation>
    </message>
    <message>
        <source>The measurement can be used but was classified as imprecise, meaning it will not contribute to phase correction.</source>
        <translation>この測定は使用できますが、不正確と判定されたため、位相補正には使用されません。</translation>
    </message>
    <message>
        <source>Imprecise measurement</source>
        <translation>不正確な測定</translation>
    </message>
    <message>
        <source>Measure extra position</source>
        <translation>追加ポジションを測定</translation>
    </message>
    <message>
        <source>Measure next position</source>
        <translation>次のポジションを測定</translation>
    </message>
    <message>
        <source>Re-measure selected position</source>
        <translation>選択したポジションを再測定</translation>
    </message>
    <message>
        <source>Measure selected position</source>
        <translation>選択したポジションを測定</translation>
    </message>
    <message>
        <source>Clear data for position</source>
        <translation>ポジションのデータをクリア</translation>
    </message>
    <message>
        <source>Measurement delay</source>
        <translation>測定ディレイ</translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>オフ</translation>
    </message>
    <message>
        <source>Abort this measurement</source>
        <translation>この測定を中止</translation>
    </message>
    <message>
        <source>Abort countdown</source>
        <translation>カウントダウンを中止</translation>
    </message>
</context>
<context>
    <name>MeasurementDesktop</name>
    <message>
        <source>clear measurement</source>
        <translation>測定のクリア</translation>
    </message>
    <message>
        <source>start measurement</source>
        <translation>測定の開始</translation>
    </message>
    <message>
        <source>measure</source>
        <translation>測定</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
</context>
<context>
    <name>MicButton</name>
    <message>
        <source>Channel %1</source>
        <translation>チャンネル %1</translation>
    </message>
</context>
<context>
    <name>NewEnvironmentDialogue</name>
    <message>
        <source>Create room</source>
        <translation>ルームを作成</translation>
    </message>
    <message>
        <source>Choose a device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>Add device by IP</source>
        <translation>IP でデバイスを追加</translation>
    </message>
    <message>
        <source>Select a device on your network. If you cannot find your device, make sure it is running and is connected to the same network.</source>
        <translation>ネットワーク上のデバイスを選択してください。デバイスが見つからない場合は、デバイスが起動していて、同じネットワークに接続されていることを確認してください。</translation>
    </message>
    <message>
        <source>Devices found on your network ...</source>
        <translation>ネットワーク上で見つかったデバイス...</translation>
    </message>
    <message>
        <source>No new devices found</source>
        <translation>新しいデバイスは見つかりませんでした</translation>
    </message>
    <message>
        <source>Name your room</source>
        <translation>ルームに名前を付ける</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Confirm setup</source>
        <translation>セットアップの確認</translation>
    </message>
    <message>
        <source>Check your setup and confirm.</source>
        <translation>セットアップを確認して確定してください。</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>デバイス</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>IP address</source>
        <translation>IP アドレス</translation>
    </message>
</context>
<context>
    <name>NewSoundscapeDialogue</name>
    <message>
        <source>Create soundscape</source>
        <translation>サウンドスケープを作成</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>プロジェクトファイルを選択</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro プロジェクトファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Name your soundscape</source>
        <translation>サウンドスケープに名前を付ける</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>サウンドスケープ名</translation>
    </message>
    <message>
        <source>Calibration</source>
        <translation>キャリブレーション</translation>
    </message>
    <message>
        <source>You need a calibrated soundscape to experience Tamsel Kestro’s technology.</source>
        <translation>Tamsel Kestro のテクノロジーを体験するには、キャリブレーション済みのサウンドスケープが必要です。</translation>
    </message>
    <message>
        <source>Continue with</source>
        <translation>続行方法</translation>
    </message>
    <message>
        <source>New calibration</source>
        <translation>新規キャリブレーション</translation>
    </message>
    <message>
        <source>Existing soundscape calibration</source>
        <translation>既存のサウンドスケープのキャリブレーション</translation>
    </message>
    <message>
        <source>Existing kestroproject file</source>
        <translation>既存の kestroproject ファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>This project file cannot be used with the connected device.</source>
        <translation>このプロジェクトファイルは、接続中のデバイスでは使用できません。</translation>
    </message>
</context>
<context>
    <name>NotificationData</name>
    <message>
        <source>Extra position %1</source>
        <translation>追加ポジション %1</translation>
    </message>
    <message>
        <source>Changing server region failed with error %1 (%2).</source>
        <translation>サーバー地域の変更に失敗しました。エラー %1 (%2)。</translation>
    </message>
    <message>
        <source>Error initialising measurement (%1)</source>
        <translation>測定の初期化エラー (%1)</translation>
    </message>
    <message>
        <source>Can&apos;t find calibration file: %1&lt;br&gt;in %2</source>
        <translation>キャリブレーションファイルが見つかりません: %1&lt;br&gt;場所: %2</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable calibration data.</source>
        <translation>ファイル %1 には認識可能なキャリブレーションデータが含まれていません。</translation>
    </message>
    <message>
        <source>Failed to update microphone calibration (%1).</source>
        <translation>マイクキャリブレーションの更新に失敗しました (%1)。</translation>
    </message>
    <message>
        <source>Zazadived to %1.</source>
        <translation>%1 に接続しました。</translation>
    </message>
    <message>
        <source>Did not load volume settings; speaker configuration did not match saved settings.</source>
        <translation>スピーカー構成が保存された設定と一致しないため、音量設定を読み込みませんでした。</translation>
    </message>
    <message>
        <source>Update to version %1.%2.%3 available.</source>
        <translation>バージョン %1.%2.%3 へのアップデートがあります。</translation>
    </message>
    <message>
        <source>Exit Kestro and install it</source>
        <translation>Kestro を終了してインストール</translation>
    </message>
    <message>
        <source>&lt;p&gt;Update to version %1.%2.%3 available.
&lt;a href=&apos;install&apos;&gt;Click here&lt;/a&gt; to exit Kestro and install it.</source>
        <translation>&lt;p&gt;バージョン %1.%2.%3 へのアップデートがあります。
&lt;a href=&apos;install&apos;&gt;ここをクリック&lt;/a&gt;すると Kestro を終了してインストールします。</translation>
    </message>
    <message>
        <source>Checking for updates failed with message &quot;%1&quot;.</source>
        <translation>アップデートの確認に失敗しました。メッセージ: 「%1」</translation>
    </message>
    <message>
        <source>Downloading update failed with message &quot;%1&quot;.</source>
        <translation>アップデートのダウンロードに失敗しました。メッセージ: 「%1」</translation>
    </message>
    <message>
        <source>Failed to write installer to disk at %1.</source>
        <translation>インストーラーをディスク (%1) に書き込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to start installer %1.</source>
        <translation>インストーラー %1 を起動できませんでした。</translation>
    </message>
    <message>
        <source>%1 has been saved.</source>
        <translation>%1 を保存しました。</translation>
    </message>
    <message>
        <source>Failed to load recording device data.</source>
        <translation>録音デバイスのデータを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Failed to resume measurement.</source>
        <translation>測定を再開できませんでした。</translation>
    </message>
    <message>
        <source>The selected microphone is disconnected</source>
        <translation>選択したマイクが切断されています</translation>
    </message>
    <message>
        <source>Saving project...</source>
        <translation>プロジェクトを保存中...</translation>
    </message>
    <message>
        <source>Automatically saved project.</source>
        <translation>プロジェクトを自動保存しました。</translation>
    </message>
    <message>
        <source>Failed to auto-save project (%1).</source>
        <translation>プロジェクトを自動保存できませんでした (%1)。</translation>
    </message>
    <message>
        <source>&lt;b&gt;The device has changed.&lt;/b&gt;&lt;br/&gt;This may be due to a firmware update. Project was loaded successfully. If the device has changed beyond the unique ID the loaded measurements may not accurately represent the current device.</source>
        <translation>&lt;b&gt;デバイスが変更されました。&lt;/b&gt;&lt;br/&gt;ファームウェアの更新が原因の可能性があります。プロジェクトは正常に読み込まれました。固有 ID 以外にもデバイスが変更されている場合、読み込んだ測定データは現在のデバイスを正確に表していない可能性があります。</translation>
    </message>
    <message>
        <source>Zazadivion to %1 was lost.</source>
        <translation>%1 との接続が失われました。</translation>
    </message>
    <message>
        <source>Failed to toggle Tamsel. Make sure you are connected to a room and selected a soundscape. (error: %1)</source>
        <translation>Tamsel を切り替えられませんでした。ルームに接続し、サウンドスケープを選択していることを確認してください。(エラー: %1)</translation>
    </message>
    <message>
        <source>Failure searching for devices</source>
        <translation>デバイスの検索に失敗しました</translation>
    </message>
    <message>
        <source>Failure accessing network</source>
        <translation>ネットワークへのアクセスに失敗しました</translation>
    </message>
    <message>
        <source>Failed to activate soundscape.</source>
        <translation>サウンドスケープを有効にできませんでした。</translation>
    </message>
    <message>
        <source>Could not connect to &quot;%1&quot;.</source>
        <translation>「%1」に接続できませんでした。</translation>
    </message>
    <message>
        <source>Try again</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Failed to create room &quot;%1&quot;. The same device cannot be assigned to multiple rooms.</source>
        <translation>ルーム「%1」を作成できませんでした。同じデバイスを複数のルームに割り当てることはできません。</translation>
    </message>
    <message>
        <source>Failed to clear measurements.</source>
        <translation>測定データをクリアできませんでした。</translation>
    </message>
    <message>
        <source>This room has no soundscapes.</source>
        <translation>このルームにはサウンドスケープがありません。</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>サウンドスケープを作成</translation>
    </message>
    <message>
        <source>Failed to rename filter.</source>
        <translation>フィルターの名前を変更できませんでした。</translation>
    </message>
    <message>
        <source>Failed to delete filter.</source>
        <translation>フィルターを削除できませんでした。</translation>
    </message>
    <message>
        <source>Real time target tuning failed (%1).</source>
        <translation>リアルタイムのターゲット調整に失敗しました (%1)。</translation>
    </message>
    <message>
        <source>This application uses exclusive mode for microphone access. To find out how to opt out, click here.</source>
        <translation>このアプリケーションは、マイクへのアクセスに排他モードを使用します。無効にする方法については、ここをクリックしてください。</translation>
    </message>
    <message>
        <source>This application uses PortAudio for microphone access. To find out how to opt out, click here.</source>
        <translation>このアプリケーションは、マイクへのアクセスに PortAudio を使用します。無効にする方法については、ここをクリックしてください。</translation>
    </message>
    <message>
        <source>Time-out when trying to contact %1. Check your network settings and that the device is connected to the network and try again.</source>
        <translation>%1 への接続中にタイムアウトしました。ネットワーク設定と、デバイスがネットワークに接続されていることを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>You are not authorised to connect to the %1.</source>
        <translation>%1 に接続する権限がありません。</translation>
    </message>
    <message>
        <source>The %1 does not support being connected to.</source>
        <translation>%1 は接続に対応していません。</translation>
    </message>
    <message>
        <source>The %1 is unreachable.</source>
        <translation>%1 に到達できません。</translation>
    </message>
    <message>
        <source>Error restoring previous filter calculation (%1)</source>
        <translation>以前のフィルター計算の復元中にエラーが発生しました (%1)</translation>
    </message>
    <message>
        <source>Error during preprocessing (%1)</source>
        <translation>前処理中にエラーが発生しました (%1)</translation>
    </message>
    <message>
        <source>Unexpected filter design error (%1)</source>
        <translation>予期しないフィルター設計エラー (%1)</translation>
    </message>
    <message>
        <source>File %1 does not contain recognisable target curve data.</source>
        <translation>ファイル %1 には認識可能なターゲットカーブデータが含まれていません。</translation>
    </message>
    <message>
        <source>Target curve saved to file.</source>
        <translation>ターゲットカーブをファイルに保存しました。</translation>
    </message>
    <message>
        <source>The connected %1 does not support Dazi Zavariv. If this seems incorrect, contact the manufacturer.</source>
        <translation>接続中の %1 は Dazi Zavariv に対応していません。誤りと思われる場合は、メーカーにお問い合わせください。</translation>
    </message>
    <message>
        <source>Dazi Zavariv calculation has been saved as a snapshot.</source>
        <translation>Dazi Zavariv の計算結果をスナップショットとして保存しました。</translation>
    </message>
    <message>
        <source>There is too much support enabled. Disable support speakers until you are inside the device resource limit.</source>
        <translation>有効になっているサポートが多すぎます。デバイスのリソース制限内に収まるまで、サポートスピーカーを無効にしてください。</translation>
    </message>
    <message>
        <source>Filter transferred to slot %1.</source>
        <translation>フィルターをスロット %1 に転送しました。</translation>
    </message>
    <message>
        <source>You have completed the process and the filter is ready to be used on your %1.</source>
        <translation>処理が完了しました。%1 でフィルターを使用できます。</translation>
    </message>
    <message>
        <source>New device found.</source>
        <translation>新しいデバイスが見つかりました。</translation>
    </message>
    <message>
        <source>%1 %2.</source>
        <translation>%1 %2。</translation>
    </message>
    <message>
        <source>Setup now</source>
        <translation>今すぐ設定</translation>
    </message>
    <message>
        <source>Filter %1 active.</source>
        <translation>フィルター %1 が有効です。</translation>
    </message>
    <message>
        <source>Filtering deactivated.</source>
        <translation>フィルタリングを無効にしました。</translation>
    </message>
    <message>
        <source>%1 instances of lost samples detected</source>
        <translation>サンプルの欠落を %1 件検出しました</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; successfully measured.</source>
        <translation>ポジション「%1」の測定が完了しました。</translation>
    </message>
    <message>
        <source>Position &quot;%1&quot; measured but is imprecise.
An imprecise measurement is usable but cannot contribute to phase correction.</source>
        <translation>ポジション「%1」を測定しましたが、不正確です。
不正確な測定は使用できますが、位相補正には使用されません。</translation>
    </message>
    <message numerus="yes">
        <source>However, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>ただし、サンプルの欠落が %n 件検出されました。補正の品質に影響する可能性があります。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Further, %n instances of lost samples were detected, which may affect correction quality.</source>
        <translation>
            <numerusform>さらに、サンプルの欠落が %n 件検出されました。補正の品質に影響する可能性があります。</numerusform>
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
        <translation>測定の処理に失敗しました (%1)</translation>
    </message>
    <message>
        <source>Failure during measurement (%1)</source>
        <translation>測定中に失敗しました (%1)</translation>
    </message>
    <message>
        <source>Measurement cancelled.</source>
        <translation>測定をキャンセルしました。</translation>
    </message>
    <message>
        <source>Note that the measurement was done using a different recording device.&lt;br&gt; You can inspect the saved measurements without a recording device, but to perform new measurements a recording device must be selected, and selecting any other recording device than the one used with the original measurements will discard them.</source>
        <translation>この測定は別の録音デバイスで行われたものです。&lt;br&gt; 保存された測定データは録音デバイスがなくても確認できますが、新しく測定するには録音デバイスを選択する必要があります。元の測定で使用したもの以外の録音デバイスを選択すると、測定データは破棄されます。</translation>
    </message>
    <message>
        <source>To use Sorvel, the main position must be validly measured.</source>
        <translation>Sorvel を使用するには、メインポジションを正しく測定する必要があります。</translation>
    </message>
    <message>
        <source>To use Sorvel, it is recommended to have at least %1 valid positions measured.</source>
        <translation>Sorvel を使用するには、有効なポジションを %1 か所以上測定することをお勧めします。</translation>
    </message>
    <message>
        <source>File does not contain a valid calibration.</source>
        <translation>ファイルに有効なキャリブレーションが含まれていません。</translation>
    </message>
    <message>
        <source>Note that you have existing measurements.&lt;br&gt;If you select a new recording device these will be discarded.</source>
        <translation>既存の測定データがあります。&lt;br&gt;新しい録音デバイスを選択すると、これらは破棄されます。</translation>
    </message>
    <message>
        <source>There is no recording device. To perform measurements a recording device must be selected.</source>
        <translation>録音デバイスがありません。測定を行うには録音デバイスを選択する必要があります。</translation>
    </message>
    <message>
        <source>Login attempt %1 failed.</source>
        <translation>%1 回目のログイン試行に失敗しました。</translation>
    </message>
    <message>
        <source>You are now logged out.
Log in again or proceed with an anynomous session.</source>
        <translation>ログアウトしました。
もう一度ログインするか、匿名セッションで続行してください。</translation>
    </message>
    <message>
        <source>Successfully logged in to account.</source>
        <translation>アカウントにログインしました。</translation>
    </message>
    <message>
        <source>Time-out when logging in to user account.
You are not logged into the Tamsel server. Please try again.</source>
        <translation>ユーザーアカウントへのログイン中にタイムアウトしました。
Tamsel サーバーにログインしていません。もう一度お試しください。</translation>
    </message>
    <message>
        <source>Network error when attempting to log in.
You are not logged into the Tamsel server. Please check your network connections or firewall settings and try again.</source>
        <translation>ログイン中にネットワークエラーが発生しました。
Tamsel サーバーにログインしていません。ネットワーク接続またはファイアウォールの設定を確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Using an anonymous session. Certain features may not be available.</source>
        <translation>匿名セッションを使用しています。一部の機能は使用できない場合があります。</translation>
    </message>
    <message>
        <source>Time-out when establishing contact with the Tamsel server. Please try again or try signing into your account.</source>
        <translation>Tamsel サーバーとの接続確立中にタイムアウトしました。もう一度お試しいただくか、アカウントにログインしてください。</translation>
    </message>
    <message>
        <source>Error during connection (%1)</source>
        <translation>接続中にエラーが発生しました (%1)</translation>
    </message>
    <message>
        <source>Failed to get information about gain from device (%1)</source>
        <translation>デバイスからゲイン情報を取得できませんでした (%1)</translation>
    </message>
    <message>
        <source>Error during measurement (%1)</source>
        <translation>測定中にエラーが発生しました (%1)</translation>
    </message>
    <message>
        <source>Failed to set gain on device (%1)</source>
        <translation>デバイスのゲインを設定できませんでした (%1)</translation>
    </message>
    <message>
        <source>High volume warning
Speaker gain changed to %1.</source>
        <translation>大音量の警告
スピーカーゲインを %1 に変更しました。</translation>
    </message>
    <message>
        <source>Speaker gain changed to %1.</source>
        <translation>スピーカーゲインを %1 に変更しました。</translation>
    </message>
    <message>
        <source>Microphone gain changed to %1.</source>
        <translation>マイクゲインを %1 に変更しました。</translation>
    </message>
    <message>
        <source>Resetting gain failed.
Click here to retry.</source>
        <translation>ゲインのリセットに失敗しました。
クリックして再試行してください。</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.</source>
        <translation>&lt;b&gt;警告&lt;/b&gt;&lt;br&gt;このデバイスには音量調整機能がなく、Kestro は音量を読み取ることも制御することもできません。測定音が大きく、危険な場合があります。</translation>
    </message>
    <message>
        <source>No subwoofer detected. The Dazi Zavariv feature will not be available. Zazadiv a subwoofer and restart the program to enable this feature.</source>
        <translation>サブウーファーが検出されませんでした。Dazi Zavariv 機能は使用できません。この機能を有効にするには、サブウーファーを接続してプログラムを再起動してください。</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Extend its range in its own group to be able to extend its range in this group.</source>
        <translation>グループは、自身のグループで受け持つ範囲より低い帯域まで他のグループをサポートすることはできません。このグループで範囲を広げるには、まず自身のグループで範囲を広げてください。</translation>
    </message>
    <message>
        <source>A group cannot support another group lower than it supports itself. Restrict its range in other groups to be able to restrict its range in this group.</source>
        <translation>グループは、自身のグループで受け持つ範囲より低い帯域まで他のグループをサポートすることはできません。このグループで範囲を狭めるには、まず他のグループでの範囲を狭めてください。</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message>
        <source>Select another slot</source>
        <translation>別のスロットを選択</translation>
    </message>
    <message>
        <source>Return to filter design</source>
        <translation>フィルター設計に戻る</translation>
    </message>
    <message>
        <source>The file %1 was created for a different device</source>
        <translation>ファイル %1 は別のデバイス用に作成されています</translation>
    </message>
    <message>
        <source>%1 channels</source>
        <translation>%1 チャンネル</translation>
    </message>
    <message>
        <source>The project was created for a different device configuration (%1).</source>
        <translation>このプロジェクトは別のデバイス構成 (%1) 用に作成されています。</translation>
    </message>
    <message>
        <source>The project is from the mobile version of Tamsel Kestro and is not compatible with this version.</source>
        <translation>このプロジェクトはモバイル版の Tamsel Kestro で作成されたもので、このバージョンとは互換性がありません。</translation>
    </message>
    <message>
        <source>The project belongs to an unknown session.</source>
        <translation>このプロジェクトは不明なセッションに属しています。</translation>
    </message>
    <message>
        <source>If you have an account, try logging in.</source>
        <translation>アカウントをお持ちの場合は、ログインしてみてください。</translation>
    </message>
    <message>
        <source>The project is from a newer version of this program.</source>
        <translation>このプロジェクトはこのプログラムの新しいバージョンで作成されています。</translation>
    </message>
    <message>
        <source>Loading projects from versions of Tamsel Kestro before 2.0 is not supported.</source>
        <translation>バージョン 2.0 より前の Tamsel Kestro のプロジェクトは読み込めません。</translation>
    </message>
    <message>
        <source>The chosen file was not recognised as a saved project.</source>
        <translation>選択したファイルは保存済みのプロジェクトとして認識されませんでした。</translation>
    </message>
    <message>
        <source>%1 (%2). The file might be corrupted.</source>
        <translation>%1 (%2)。ファイルが破損している可能性があります。</translation>
    </message>
    <message>
        <source>There are unsaved changes</source>
        <translation>保存されていない変更があります</translation>
    </message>
    <message>
        <source>The requested operation will result in the loss of any unsaved changes. You can save the current project state, discard any changes by continuing without saving, or abort the operation.</source>
        <translation>要求された操作を行うと、保存されていない変更はすべて失われます。現在のプロジェクトの状態を保存するか、保存せずに続行して変更を破棄するか、操作を中止してください。</translation>
    </message>
    <message>
        <source>Save project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Discard changes and proceed</source>
        <translation>変更を破棄して続行</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Could not reach or connect to the Tamsel services</source>
        <translation>Tamsel のサービスに接続できませんでした</translation>
    </message>
    <message>
        <source>You may retry using the global servers, instead of your local ones. </source>
        <translation>ローカルのサーバーの代わりに、グローバルサーバーを使用して再試行できます。</translation>
    </message>
    <message>
        <source>If the problem persists, check your network and firewall settings.</source>
        <translation>問題が解決しない場合は、ネットワークとファイアウォールの設定を確認してください。</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Retry using global servers</source>
        <translation>グローバルサーバーで再試行</translation>
    </message>
    <message>
        <source>Could not access the Internet</source>
        <translation>インターネットにアクセスできませんでした</translation>
    </message>
    <message>
        <source>You need internet access to use Tamsel Kestro. Check that your network is operational and accessible, then try again.</source>
        <translation>Tamsel Kestro を使用するにはインターネット接続が必要です。ネットワークが正常に動作していてアクセス可能であることを確認してから、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to initialise Tamsel Zazadiv</source>
        <translation>Tamsel Zazadiv を初期化できませんでした</translation>
    </message>
    <message>
        <source>When initialising connections to our servers, an error with description %1 (code: %2) occurred.
If you are not using the latest version of Tamsel Kestro, update to it.</source>
        <translation>サーバーへの接続の初期化中に、エラー %1 (コード: %2) が発生しました。
最新バージョンの Tamsel Kestro を使用していない場合は、更新してください。</translation>
    </message>
    <message>
        <source>Could not restore session</source>
        <translation>セッションを復元できませんでした</translation>
    </message>
    <message>
        <source>The local session cache could not be read and is likely corrupt.</source>
        <translation>ローカルのセッションキャッシュを読み取れませんでした。破損している可能性があります。</translation>
    </message>
    <message>
        <source>The session was refused by the authentication system. Likely, the local session cache contained invalid information and might be corrupt.</source>
        <translation>セッションは認証システムによって拒否されました。ローカルのセッションキャッシュに無効な情報が含まれており、破損している可能性があります。</translation>
    </message>
    <message>
        <source>Log out and then log back in again.</source>
        <translation>いったんログアウトしてから、もう一度ログインしてください。</translation>
    </message>
    <message>
        <source>You will need to log in or reset your session.</source>
        <translation>ログインするか、セッションをリセットする必要があります。</translation>
    </message>
    <message>
        <source>Session expired after renewal</source>
        <translation>更新直後にセッションの有効期限が切れました</translation>
    </message>
    <message>
        <source>The session was found to have expired immediately after it was renewed. This is commonly caused by an incorrect time or date setting on this computer.

Correct the computer&apos;s time and date settings before proceeding.</source>
        <translation>セッションを更新した直後に、有効期限が切れていることが判明しました。これは通常、このコンピューターの日付や時刻の設定が正しくないことが原因です。

続行する前に、コンピューターの日付と時刻の設定を修正してください。</translation>
    </message>
    <message>
        <source>Error while refreshing the session</source>
        <translation>セッションの更新中にエラーが発生しました</translation>
    </message>
    <message>
        <source>Refreshing the session with the Tamsel services failed with the error %1 (%2). Some operations of the program may fail or not be available.

Check your internet connection and network settings.</source>
        <translation>Tamsel のサービスとのセッションの更新に失敗しました。エラー %1 (%2)。プログラムの一部の操作が失敗するか、使用できない場合があります。

インターネット接続とネットワーク設定を確認してください。</translation>
    </message>
    <message>
        <source>Timed out when waiting for filter information from %1.</source>
        <translation>%1 からのフィルター情報の待機中にタイムアウトしました。</translation>
    </message>
    <message>
        <source>&lt;p&gt;No response came from the %1 when requested to provide the filters already stored on the device.&lt;/p&gt;&lt;p&gt;Check your network and that the device is connected to it, then try again. You may have to restart your device. If the error persists, save your work and restart the application and the device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;デバイスに保存されているフィルターを要求しましたが、%1 から応答がありませんでした。&lt;/p&gt;&lt;p&gt;ネットワークと、デバイスがネットワークに接続されていることを確認して、もう一度お試しください。デバイスの再起動が必要になる場合があります。エラーが解決しない場合は、作業内容を保存してから、アプリケーションとデバイスを再起動してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>%1 busy</source>
        <translation>%1 がビジー状態です</translation>
    </message>
    <message>
        <source>&lt;p&gt;When queried for existing filters the %1 instead returned that it was busy.&lt;/p&gt;&lt;p&gt;Make certain the device has not been put to other use. Try again. It is possible that the device has gotten stuck in an earlier or different state. You may have to restart the device. If this persists, try checking if there is a firmware update for your device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;既存のフィルターを問い合わせたところ、%1 からビジー状態であるとの応答がありました。&lt;/p&gt;&lt;p&gt;デバイスが他の用途に使用されていないことを確認して、もう一度お試しください。デバイスが以前の状態または別の状態のまま停止している可能性があります。デバイスの再起動が必要になる場合があります。問題が続く場合は、デバイスのファームウェアの更新がないか確認してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Cannot control the %1</source>
        <translation>%1 を制御できません</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 is behaving in an unexpected way and may be out of sync with the Tamsel Kestro application.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 が予期しない動作をしており、Tamsel Kestro アプリケーションとの同期が取れていない可能性があります。&lt;/p&gt;&lt;p&gt;作業内容を保存してから %1 を再起動し、もう一度お試しください。問題が続く場合は、デバイスのファームウェアの更新がないか確認するか、%2 のカスタマーサービスにお問い合わせください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Request rejected by %1</source>
        <translation>%1 により要求が拒否されました</translation>
    </message>
    <message>
        <source>&lt;p&gt;The %1 received the request for filter data but denied performing it.&lt;/p&gt;&lt;p&gt;Save your work, then restart the %1 and try again. If this persists, try checking if there is a firmware update for your device or contact the %2 customer service.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 はフィルターデータの要求を受信しましたが、実行を拒否しました。&lt;/p&gt;&lt;p&gt;作業内容を保存してから %1 を再起動し、もう一度お試しください。問題が続く場合は、デバイスのファームウェアの更新がないか確認するか、%2 のカスタマーサービスにお問い合わせください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to connect to the microphone %1.</source>
        <translation>マイク %1 に接続できませんでした。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Zazadiving to the selected microphone failed with error code &quot;%1&quot;.&lt;/p&gt;&lt;p&gt;If the error code is not informative, the microphone may have been disconnected or deactivated. Check the physical connection and that it is available to the operating system.&lt;/p&gt;</source>
        <translation>&lt;p&gt;選択したマイクへの接続に失敗しました。エラーコード「%1」。&lt;/p&gt;&lt;p&gt;エラーコードから原因がわからない場合は、マイクが切断されているか無効になっている可能性があります。物理的な接続と、マイクがオペレーティングシステムで使用可能であることを確認してください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>The %1 cannot be used as a recording device.</source>
        <translation>%1 は録音デバイスとして使用できません。</translation>
    </message>
    <message>
        <source>&lt;p&gt;%1 was selected to record measurements but has no recording capabilities. Also, no microphones connected to the local system could be found.&lt;/p&gt;&lt;p&gt;Tamsel Kestro requires a microphone either connected to the audio device or to the local computer.&lt;/p&gt;</source>
        <translation>&lt;p&gt;測定の録音に %1 が選択されましたが、録音機能がありません。また、ローカルシステムに接続されたマイクも見つかりませんでした。&lt;/p&gt;&lt;p&gt;Tamsel Kestro には、オーディオデバイスまたはローカルコンピューターに接続されたマイクが必要です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>&lt;p&gt;The recording device is not accessable. This may be caused by the &lt;a href=&quot;%1&quot;&gt;Windows microphone privacy settings&lt;/a&gt;.&lt;/p&gt;</source>
        <translation>&lt;p&gt;録音デバイスにアクセスできません。&lt;a href=&quot;%1&quot;&gt;Windows のマイクのプライバシー設定&lt;/a&gt;が原因の可能性があります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to access recording device</source>
        <translation>録音デバイスにアクセスできませんでした</translation>
    </message>
    <message>
        <source>&lt;p&gt;An error occurred when accessing the recording device %1. The error message was &quot;%2&quot;.&lt;/p&gt;
%3</source>
        <translation>&lt;p&gt;録音デバイス %1 へのアクセス中にエラーが発生しました。エラーメッセージ: 「%2」&lt;/p&gt;
%3</translation>
    </message>
    <message>
        <source>Failed to load plot data.</source>
        <translation>プロットデータを読み込めませんでした。</translation>
    </message>
    <message>
        <source>&lt;p&gt;Corrupt data could be a cause.&lt;/p&gt;</source>
        <translation>&lt;p&gt;データの破損が原因の可能性があります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to load group data.</source>
        <translation>グループデータを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Requested file could not be accessed.</source>
        <translation>要求されたファイルにアクセスできませんでした。</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be accessed. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try again with another filename or in another save location.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ファイル %1 にアクセスできませんでした。これは通常、書き込み権限の不足やファイルシステムのエラーが原因です。&lt;/p&gt;&lt;p&gt;別のファイル名または別の保存場所で、もう一度お試しください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to save project</source>
        <translation>プロジェクトを保存できませんでした</translation>
    </message>
    <message>
        <source>&lt;p&gt;Saving the project failed with error code &quot;%1&quot; (%2).&lt;/p&gt;</source>
        <translation>&lt;p&gt;プロジェクトの保存に失敗しました。エラーコード「%1」(%2)。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure loading project file</source>
        <translation>プロジェクトファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking read privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the project file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ファイル %1 を開けませんでした。これは通常、読み取り権限の不足やファイルシステムのエラーが原因です。&lt;/p&gt;&lt;p&gt;プロジェクトファイルを別の場所にコピーして、そこから開いてみてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failure reading project file</source>
        <translation>プロジェクトファイルの読み取りエラー</translation>
    </message>
    <message>
        <source>&lt;p&gt;Could not restore a project from the file %1. %2&lt;/p&gt;</source>
        <translation>&lt;p&gt;ファイル %1 からプロジェクトを復元できませんでした。%2&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Version mismatch warning</source>
        <translation>バージョン不一致の警告</translation>
    </message>
    <message>
        <source>The project %1 was saved with v%2 of Tamsel Kestro but the running application is v%3. Any features introduced between v%3 and v%2 may be unsupported and the restored project state may differ from that of the saved project.</source>
        <translation>プロジェクト %1 は Tamsel Kestro v%2 で保存されましたが、実行中のアプリケーションは v%3 です。v%3 と v%2 の間で追加された機能はサポートされない可能性があり、復元されたプロジェクトの状態は保存時と異なる場合があります。</translation>
    </message>
    <message>
        <source>Different device model</source>
        <translation>異なるデバイスモデル</translation>
    </message>
    <message>
        <source>The project was made for the device model %1, but the connected device is %2. A project made for another device model cannot be loaded on this one.</source>
        <translation>このプロジェクトはデバイスモデル %1 用に作成されましたが、接続中のデバイスは %2 です。別のデバイスモデル用に作成されたプロジェクトは、このデバイスでは読み込めません。</translation>
    </message>
    <message>
        <source>Unrecoverable error loading project</source>
        <translation>プロジェクトの読み込み中に回復不能なエラーが発生しました</translation>
    </message>
    <message>
        <source>&lt;p&gt;Loading a project from the file %1 failed with the error &quot;%2&quot; (%3). Restoring the program state to before loading started also failed, with the error &quot;%4&quot; (%5).&lt;/p&gt;&lt;p&gt;The program may be in an invalid state, and needs to be restarted.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ファイル %1 からのプロジェクトの読み込みに失敗しました。エラー「%2」(%3)。読み込み開始前の状態へのプログラムの復元にも失敗しました。エラー「%4」(%5)。&lt;/p&gt;&lt;p&gt;プログラムが無効な状態になっている可能性があるため、再起動が必要です。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Device info changed</source>
        <translation>デバイス情報が変更されました</translation>
    </message>
    <message>
        <source>The configuration or other settings of the connected %1 changed. Resetting the connection is necessary in order to ensure correctness of measurements and filter calculations.</source>
        <translation>接続中の %1 の構成またはその他の設定が変更されました。測定とフィルター計算の正確性を確保するため、接続をリセットする必要があります。</translation>
    </message>
    <message>
        <source>

The program state was saved as %1.</source>
        <translation>

プログラムの状態は %1 として保存されました。</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Measurements invalidified by calibration change</source>
        <translation>キャリブレーションの変更により測定データが無効になりました</translation>
    </message>
    <message>
        <source>The change in microphone calibration resulted in the measurements of some positions no longer being suitable for filter calculations, possibly due to low signal-to-noise ratio.

If the calibration was chosen in error, changing it may restore the measurements. Otherwise, the measurements will need to be repeated.</source>
        <translation>マイクキャリブレーションを変更したことにより、一部のポジションの測定データがフィルター計算に適さなくなりました。S/N比の低下が原因の可能性があります。

キャリブレーションを誤って選択した場合は、変更すると測定データが復元される可能性があります。それ以外の場合は、測定をやり直す必要があります。</translation>
    </message>
    <message>
        <source>Initialisation failed</source>
        <translation>初期化に失敗しました</translation>
    </message>
    <message>
        <source>Initialising filter design failed with the error code %1 (%2).</source>
        <translation>フィルター設計の初期化に失敗しました。エラーコード %1 (%2)。</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Existing connection blocking device</source>
        <translation>既存の接続がデバイスをブロックしています</translation>
    </message>
    <message>
        <source>The device cannot be accessed since it is reported as already registered and active with a client. This is likely because there has been multiple attempts to connect to a device at the same time or to several devices sharing the same ID. You may have to restart the device, the application, or both.</source>
        <translation>デバイスはすでにクライアントに登録済みかつアクティブと報告されているため、アクセスできません。デバイスへの接続が同時に複数回試行されたか、同じ ID を共有する複数のデバイスに接続しようとしたことが原因と考えられます。デバイス、アプリケーション、またはその両方の再起動が必要になる場合があります。</translation>
    </message>
    <message>
        <source>Device data inconsistent or unsupported</source>
        <translation>デバイスのデータに矛盾があるか、サポートされていません</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting data that is either inconsistent or insufficient for use with Kestro.

If you are an end user, contact the manufacturer of your device. If you are the manufacturer, check the log for details.</source>
        <translation>デバイスから報告されたデータに矛盾があるか、Kestro での使用には不十分なため、接続が拒否されました。

エンドユーザーの方は、デバイスのメーカーにお問い合わせください。メーカーの方は、ログで詳細を確認してください。</translation>
    </message>
    <message>
        <source>Master gain settings unsupported</source>
        <translation>マスターゲイン設定はサポートされていません</translation>
    </message>
    <message>
        <source>The connection was refused due to the device reporting that it does not support controlling volume settings. Tamsel cannot guarantee that damage will not occur to your speakers in this circumstance.</source>
        <translation>デバイスが音量設定の制御に対応していないと報告したため、接続が拒否されました。この状況では、Tamsel はスピーカーが損傷しないことを保証できません。</translation>
    </message>
    <message>
        <source>Preprocessing error</source>
        <translation>前処理エラー</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred during the preprocessing stage</source>
        <translation>前処理の段階でエラー (コード %2 (%1)) が発生しました</translation>
    </message>
    <message>
        <source>Return to measurement</source>
        <translation>測定に戻る</translation>
    </message>
    <message>
        <source>Failure loading target curve file</source>
        <translation>ターゲットカーブファイルの読み込みエラー</translation>
    </message>
    <message>
        <source>&lt;p&gt;The file %1 could not be opened. This is usually caused by lacking write privileges or by file system errors.&lt;/p&gt;&lt;p&gt;Try copying the target curve file to another location and opening it from there.&lt;/p&gt;</source>
        <translation>&lt;p&gt;ファイル %1 を開けませんでした。これは通常、書き込み権限の不足やファイルシステムのエラーが原因です。&lt;/p&gt;&lt;p&gt;ターゲットカーブファイルを別の場所にコピーして、そこから開いてみてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Failed to initialise filter transfer</source>
        <translation>フィルター転送の初期化に失敗しました</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter transfer.</source>
        <translation>フィルター転送の初期化中にエラー (コード %2 (%1)) が発生しました。</translation>
    </message>
    <message>
        <source>Failed to initialise filter export</source>
        <translation>フィルターエクスポートの初期化に失敗しました</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when initialising the filter export.</source>
        <translation>フィルターエクスポートの初期化中にエラー (コード %2 (%1)) が発生しました。</translation>
    </message>
    <message>
        <source>Filter conversion error</source>
        <translation>フィルター変換エラー</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred when converting the filter.</source>
        <translation>フィルターの変換中にエラー (コード %2 (%1)) が発生しました。</translation>
    </message>
    <message>
        <source>Filter transmission error</source>
        <translation>フィルター送信エラー</translation>
    </message>
    <message>
        <source>An error with code %3 (%1) occurred when transferring the filter to %2.</source>
        <translation>%2 へのフィルター転送中にエラー (コード %3 (%1)) が発生しました。</translation>
    </message>
    <message>
        <source>Erase filter?</source>
        <translation>フィルターを消去しますか？</translation>
    </message>
    <message>
        <source>Erase the filter named %1?</source>
        <translation>フィルター %1 を消去しますか？</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Failed to apply changes</source>
        <translation>変更を適用できませんでした</translation>
    </message>
    <message>
        <source>An error with code %2 (%1) occurred while applying the changes, try again or use advanced editing to solve the problem</source>
        <translation>変更の適用中にエラー (コード %2 (%1)) が発生しました。もう一度お試しいただくか、詳細編集を使用して問題を解決してください</translation>
    </message>
    <message>
        <source>Advanced editing</source>
        <translation>詳細編集</translation>
    </message>
    <message numerus="yes">
        <source>&lt;p&gt;Currently %n position(s) measured.</source>
        <translation>
            <numerusform>&lt;p&gt;現在、%n か所のポジションが測定済みです。</numerusform>
        </translation>
    </message>
    <message>
        <source> As a general guideline Tamsel recommends that at least five measurements be taken, including the main position, for Kestro to confidently calculate a compensation filter.&lt;/p&gt;&lt;br&gt;&lt;p&gt;You may continue with only these, but to ensure the quality of the result it is recommended to perform additional measurements.&lt;/p&gt;&lt;br&gt;</source>
        <translation>一般的な目安として、Kestro が補正フィルターを確実に計算できるよう、メインポジションを含めて 5 か所以上で測定することを Tamsel はお勧めします。&lt;/p&gt;&lt;br&gt;&lt;p&gt;このまま続行することもできますが、結果の品質を確保するために追加の測定をお勧めします。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source> If you plan to enable &lt;b&gt;Sorvel&lt;/b&gt;, measure at least %1 positions. Tamsel recommends at least 9 positions to be measured.&lt;/p&gt;&lt;br&gt;</source>
        <translation>&lt;b&gt;Sorvel&lt;/b&gt; を有効にする予定の場合は、%1 か所以上のポジションを測定してください。Tamsel は 9 か所以上の測定をお勧めします。&lt;/p&gt;&lt;br&gt;</translation>
    </message>
    <message>
        <source>Additional measurements are recommended</source>
        <translation>追加の測定をお勧めします</translation>
    </message>
    <message>
        <source>Return to Measure</source>
        <translation>測定に戻る</translation>
    </message>
    <message>
        <source>Proceed to Filter Design</source>
        <translation>フィルター設計に進む</translation>
    </message>
    <message>
        <source>Recording signal too low</source>
        <translation>録音信号が小さすぎます</translation>
    </message>
    <message>
        <source>&lt;p&gt;The signal of one or more channels were too low to be reliably extracted.&lt;/p&gt;&lt;p&gt;Increase the volume (playback gain) of any speakers showing a low level, the master playback gain of the entire system, or the recording gain of the recording device.&lt;/p&gt;</source>
        <translation>&lt;p&gt;1 つ以上のチャンネルの信号が小さすぎて、確実に抽出できませんでした。&lt;/p&gt;&lt;p&gt;レベルが低いスピーカーの音量 (再生ゲイン)、システム全体のマスター再生ゲイン、または録音デバイスの録音ゲインを上げてください。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Arrangement changed</source>
        <translation>配置が変更されました</translation>
    </message>
    <message>
        <source>&lt;p&gt;A different arrangement was selected after %1 measurements had been completed. This may compromise the results.&lt;/p&gt;&lt;p&gt;Except for the main position, the measurement positions of different arrangements are not interchangeable. Changing measurement arrangement without remeasuring may lead to a poor room correction.&lt;/p&gt;</source>
        <translation>&lt;p&gt;%1 か所の測定が完了した後に、別の配置が選択されました。結果が損なわれる可能性があります。&lt;/p&gt;&lt;p&gt;メインポジションを除き、異なる配置の測定ポジションは互換性がありません。再測定せずに測定配置を変更すると、ルーム補正の品質が低下する可能性があります。&lt;/p&gt;</translation>
    </message>
    <message>
        <source>Confirm new arrangement</source>
        <translation>新しい配置を確定</translation>
    </message>
    <message>
        <source>Discard non-main position measurements</source>
        <translation>メインポジション以外の測定データを破棄</translation>
    </message>
    <message>
        <source>Keep measurements (not recommended)</source>
        <translation>測定データを保持 (非推奨)</translation>
    </message>
    <message>
        <source>Error when signing in</source>
        <translation>ログインエラー</translation>
    </message>
    <message>
        <source>The account authentication failed and you are not signed in.

Check your user name and password and try again.</source>
        <translation>アカウントの認証に失敗したため、ログインしていません。

ユーザー名とパスワードを確認して、もう一度お試しください。</translation>
    </message>
    <message>
        <source>Failed to reset master output</source>
        <translation>マスター出力のリセットに失敗しました</translation>
    </message>
    <message>
        <source>The application tried to lower the volume setting to a safely low level, but this failed with code %2 (%1).

For safety reasons, Tamsel Kestro will not be able to perform any measurements until this succeeds.</source>
        <translation>アプリケーションは音量設定を安全な低いレベルに下げようとしましたが、失敗しました。コード %2 (%1)。

安全上の理由から、この操作が成功するまで Tamsel Kestro は測定を行えません。</translation>
    </message>
    <message>
        <source>Retry resetting gain</source>
        <translation>ゲインのリセットを再試行</translation>
    </message>
    <message>
        <source>Delete the room named &quot;%1&quot;?</source>
        <translation>ルーム「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>All the soundscapes in this room will also be deleted, but the filters will stay on the device &quot;%1&quot;.
Individual soundscapes can be exported as kestro projects via the help menu.</source>
        <translation>このルームのサウンドスケープもすべて削除されますが、フィルターはデバイス「%1」に残ります。
個々のサウンドスケープは、ヘルプメニューから Kestro プロジェクトとしてエクスポートできます。</translation>
    </message>
    <message>
        <source>Delete the soundscape named &quot;%1&quot;?</source>
        <translation>サウンドスケープ「%1」を削除しますか？</translation>
    </message>
    <message>
        <source>This will also delete the associated filter on the device &quot;%1&quot;.</source>
        <translation>デバイス「%1」上の関連するフィルターも削除されます。</translation>
    </message>
    <message>
        <source>Master gain is high</source>
        <translation>マスターゲインが高すぎます</translation>
    </message>
    <message>
        <source>The master gain setting is very high. Playing sounds at a very high volume may damage your speakers or your ears.

Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>マスターゲインの設定が非常に高くなっています。非常に大きな音量で再生すると、スピーカーや耳を傷める可能性があります。

現在の設定が安全であることを確認した場合にのみ続行してください。続行した場合に生じた損害について、Tamsel は責任を負いません。</translation>
    </message>
    <message>
        <source>Proceed, and risk damage</source>
        <translation>リスクを承知で続行</translation>
    </message>
    <message>
        <source>Device lacks volume controls</source>
        <translation>デバイスに音量調整機能がありません</translation>
    </message>
    <message>
        <source>&lt;b&gt;Warning!&lt;/b&gt;&lt;br&gt;The device has no volume controls and Kestro cannot read or control the volume. Measurements may be loud and dangerous.&lt;br&gt;&lt;br&gt;Only proceed if you have confirmed that the current setting is safe. Tamsel is not responsible for any damage that occurs if you proceed.</source>
        <translation>&lt;b&gt;警告&lt;/b&gt;&lt;br&gt;このデバイスには音量調整機能がなく、Kestro は音量を読み取ることも制御することもできません。測定音が大きく、危険な場合があります。&lt;br&gt;&lt;br&gt;現在の設定が安全であることを確認した場合にのみ続行してください。続行した場合に生じた損害について、Tamsel は責任を負いません。</translation>
    </message>
    <message>
        <source>Choose other device</source>
        <translation>別のデバイスを選択</translation>
    </message>
    <message>
        <source>Close program</source>
        <translation>プログラムを終了</translation>
    </message>
</context>
<context>
    <name>NotificationDialogue</name>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Msg %1</source>
        <translation>メッセージ %1</translation>
    </message>
    <message>
        <source>Msg %1, error code %2</source>
        <translation>メッセージ %1、エラーコード %2</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>OverlayDialogue</name>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>ステップ %1/%2</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>次へ</translation>
    </message>
</context>
<context>
    <name>PageFrame</name>
    <message>
        <source>Logged in as %1</source>
        <translation>%1 としてログイン中</translation>
    </message>
    <message>
        <source>anonymous user</source>
        <translation>匿名ユーザー</translation>
    </message>
    <message>
        <source>Not logged in</source>
        <translation>ログインしていません</translation>
    </message>
    <message>
        <source>Expand or collapse the filter slots</source>
        <translation>フィルタースロットを展開/折りたたむ</translation>
    </message>
    <message>
        <source>Close help</source>
        <translation>ヘルプを閉じる</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>メニュー</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>ホーム</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>サウンドスケープ</translation>
    </message>
    <message>
        <source>Rooms</source>
        <translation>ルーム</translation>
    </message>
    <message>
        <source>Designsystem</source>
        <translation>デザインシステム</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>PageTemplate</name>
    <message>
        <source>Proceed to %1</source>
        <translation>%1に進む</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>進む</translation>
    </message>
    <message>
        <source>Back to %1</source>
        <translation>%1に戻る</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>戻る</translation>
    </message>
</context>
<context>
    <name>PopupMenu</name>
    <message>
        <source>%1: unavailable.</source>
        <translation>%1: 使用できません。</translation>
    </message>
    <message>
        <source>%1 Shortcut: %2%3.</source>
        <translation>%1 ショートカット: %2%3。</translation>
    </message>
</context>
<context>
    <name>ProceedButton</name>
    <message>
        <source>Proceed</source>
        <translation>進む</translation>
    </message>
</context>
<context>
    <name>ProjectFileDialogues</name>
    <message>
        <source>Kestro project files</source>
        <translation>Kestro プロジェクトファイル</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Choose project file</source>
        <translation>プロジェクトファイルを選択</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>version data format error</source>
        <translation>バージョンデータの形式エラー</translation>
    </message>
    <message>
        <source>update address is not an https address</source>
        <translation>アップデートのアドレスが https アドレスではありません</translation>
    </message>
</context>
<context>
    <name>RecordingDevice</name>
    <message>
        <source>Select Recording Device</source>
        <translation>録音デバイスの選択</translation>
    </message>
    <message>
        <source>Select recording device</source>
        <translation>録音デバイスを選択</translation>
    </message>
    <message>
        <source>A recording device must be selected to proceed to the next step</source>
        <translation>次のステップに進むには、録音デバイスを選択する必要があります</translation>
    </message>
    <message>
        <source>Choose a microphone calibration</source>
        <translation>マイクキャリブレーションを選択</translation>
    </message>
    <message>
        <source>Local System</source>
        <translation>ローカルシステム</translation>
    </message>
    <message>
        <source>Undo changes</source>
        <translation>変更を元に戻す</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>デバイスを再スキャン</translation>
    </message>
</context>
<context>
    <name>RenameDialogue</name>
    <message>
        <source>Renaming &quot;%1&quot;</source>
        <translation>「%1」の名前を変更</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Room name</source>
        <translation>ルーム名</translation>
    </message>
    <message>
        <source>Soundscape name</source>
        <translation>サウンドスケープ名</translation>
    </message>
</context>
<context>
    <name>ScrollButton</name>
    <message>
        <source>Scroll up</source>
        <translation>上にスクロール</translation>
    </message>
    <message>
        <source>Scroll down</source>
        <translation>下にスクロール</translation>
    </message>
</context>
<context>
    <name>SelectArrangement</name>
    <message>
        <source>Select Sweet Spot</source>
        <translation>スイートスポットの選択</translation>
    </message>
    <message>
        <source>Select sweet spot</source>
        <translation>スイートスポットを選択</translation>
    </message>
    <message>
        <source>Home</source>
        <translation>家庭</translation>
    </message>
    <message>
        <source>Focused</source>
        <translation>フォーカス</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>ワイド</translation>
    </message>
    <message>
        <source>Expanded</source>
        <translation>拡張</translation>
    </message>
    <message>
        <source>Studio</source>
        <translation>スタジオ</translation>
    </message>
    <message>
        <source>Auditorium</source>
        <translation>講堂</translation>
    </message>
    <message>
        <source>Classroom</source>
        <translation>教室</translation>
    </message>
    <message>
        <source>Theatre</source>
        <translation>シアター</translation>
    </message>
    <message>
        <source>Stage</source>
        <translation>ステージ</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Large</source>
        <translation>大</translation>
    </message>
    <message>
        <source>CarSeat</source>
        <translation>車の座席</translation>
    </message>
    <message>
        <source>Living rooms and small dedicated listening spaces</source>
        <translation>リビングルームや小規模な専用リスニングスペース</translation>
    </message>
    <message>
        <source>The listening space to be corrected is of a type you would find in a home, such as a private listening room or a living room. These spaces are characterised by that listening is done from a particular and stable position, and therefore the room correction will be tight.</source>
        <translation>補正するリスニングスペースは、プライベートなリスニングルームやリビングルームなど、住宅にあるタイプの空間です。このような空間では特定の固定された位置で聴くため、ルーム補正は狭い範囲に絞り込まれます。</translation>
    </message>
    <message>
        <source>Classrooms, lecture halls and theatres</source>
        <translation>教室、講義室、劇場</translation>
    </message>
    <message>
        <source>The listening situation to be room corrected is that of a presentation for several seated individuals. Typical spaces of this type are classrooms, lecture halls and theatres.</source>
        <translation>ルーム補正の対象となるリスニング環境は、着席した複数の人に向けたプレゼンテーションです。このタイプの代表的な空間は、教室、講義室、劇場です。</translation>
    </message>
    <message>
        <source>Indoors and outdoors live performance stages</source>
        <translation>屋内外のライブステージ</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of an audience area in front of a stage, indoors or outdoors. Typical spaces of this type include live stages of various types as found in live houses or karaoke bars and boxes, but also fixed and temporary outdoor stages.</source>
        <translation>補正するリスニングスペースは、屋内または屋外のステージ前の客席エリアです。このタイプの代表的な空間には、ライブハウスやカラオケバー、カラオケボックスにあるさまざまな種類のライブステージのほか、常設および仮設の屋外ステージが含まれます。</translation>
    </message>
    <message>
        <source>Focused sweet spot</source>
        <translation>フォーカス型スイートスポット</translation>
    </message>
    <message>
        <source>For a single listener in a dedicated seating position.</source>
        <translation>専用の座席にいる 1 人のリスナー向けです。</translation>
    </message>
    <message>
        <source>Wide sweet spot</source>
        <translation>ワイド型スイートスポット</translation>
    </message>
    <message>
        <source>For a small group of listeners across a few seating positions, like a sofa.</source>
        <translation>ソファなど、いくつかの座席にいる少人数のリスナー向けです。</translation>
    </message>
    <message>
        <source>Expanded sweet spot</source>
        <translation>拡張型スイートスポット</translation>
    </message>
    <message>
        <source>For a larger group of listeners across many seating positions, like a home theater.</source>
        <translation>ホームシアターなど、多くの座席にいる大人数のリスナー向けです。</translation>
    </message>
    <message>
        <source>Music studio or music workstation</source>
        <translation>音楽スタジオまたは音楽ワークステーション</translation>
    </message>
    <message>
        <source>The listening space to be corrected is that of a music studio with a technician working in front of a workstation.</source>
        <translation>補正するリスニングスペースは、エンジニアがワークステーションの前で作業する音楽スタジオです。</translation>
    </message>
    <message>
        <source>Classrooms and lecture halls</source>
        <translation>教室と講義室</translation>
    </message>
    <message>
        <source>The listening situation for room correction is that of a small- to medium sized lecture room with the participants seated in front of the presentation area. Typical examples of this are school classrooms and smaller lecture halls.</source>
        <translation>ルーム補正の対象となるリスニング環境は、参加者がプレゼンテーションエリアの前に着席する小〜中規模の講義室です。代表的な例は、学校の教室や小規模な講義室です。</translation>
    </message>
    <message>
        <source>Presentation halls and theatres</source>
        <translation>プレゼンテーションホールと劇場</translation>
    </message>
    <message>
        <source>This is a large presentation avenue with an wide and/or deep audience area. The typical situation is a movie theatre.</source>
        <translation>幅や奥行きのある客席エリアを備えた大規模なプレゼンテーション会場です。代表的な例は映画館です。</translation>
    </message>
    <message>
        <source>Small Stage</source>
        <translation>小ステージ</translation>
    </message>
    <message>
        <source>Indoor and outdoor environments</source>
        <translation>屋内および屋外の環境</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a smaller area, such as a booth or smaller room. The typical situation is a small space where a single or few artists perform directly in front of a group of listeners, such as a karaoke bar.</source>
        <translation>補正するリスニングスペースは、ブースや小さな部屋など、比較的狭いエリアです。代表的な例は、カラオケバーのように、1 人または少人数のアーティストがリスナーのすぐ前で演奏する小さな空間です。</translation>
    </message>
    <message>
        <source>Large Stage</source>
        <translation>大ステージ</translation>
    </message>
    <message>
        <source>The listening space to be corrected is a large and dedicated enclosed area. The typical situation is a live house with a stage from which artists perfrom separated from a dance floor for audience.</source>
        <translation>補正するリスニングスペースは、大規模な専用の屋内エリアです。代表的な例は、アーティストが演奏するステージと観客用のダンスフロアが分かれているライブハウスです。</translation>
    </message>
    <message>
        <source>Confirm change</source>
        <translation>変更を確定</translation>
    </message>
    <message>
        <source>In order to resume measurements, connect to a recording device.</source>
        <translation>測定を再開するには、録音デバイスに接続してください。</translation>
    </message>
</context>
<context>
    <name>SelectDevice</name>
    <message>
        <source>Select Device</source>
        <translation>デバイスの選択</translation>
    </message>
    <message>
        <source>Select HiFi device</source>
        <translation>HiFi デバイスを選択</translation>
    </message>
    <message>
        <source>Select device</source>
        <translation>デバイスを選択</translation>
    </message>
    <message>
        <source>No devices found.</source>
        <translation>デバイスが見つかりません。</translation>
    </message>
    <message>
        <source>Rescan devices</source>
        <translation>デバイスを再スキャン</translation>
    </message>
    <message>
        <source>Zazadiving to %1</source>
        <translation>%1 に接続中</translation>
    </message>
</context>
<context>
    <name>ShelfHandle</name>
    <message>
        <source>Value is given in decibel.</source>
        <translation>値はデシベル単位です。</translation>
    </message>
</context>
<context>
    <name>SoundscapeDrawer</name>
    <message>
        <source>Soundscapes</source>
        <translation>サウンドスケープ</translation>
    </message>
    <message>
        <source>Collapse the soundscape drawer</source>
        <translation>サウンドスケープドロワーを折りたたむ</translation>
    </message>
    <message>
        <source>Expand the soundscape drawer</source>
        <translation>サウンドスケープドロワーを展開</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Create soundscape</source>
        <translation>サウンドスケープを作成</translation>
    </message>
</context>
<context>
    <name>SoundscapeEditor</name>
    <message>
        <source>Soundscape Editor</source>
        <translation>サウンドスケープエディター</translation>
    </message>
    <message>
        <source>Soundscape editor</source>
        <translation>サウンドスケープエディター</translation>
    </message>
    <message>
        <source>Select soundscape</source>
        <translation>サウンドスケープを選択</translation>
    </message>
    <message>
        <source>Soundscapes</source>
        <translation>サウンドスケープ</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>ターゲット</translation>
    </message>
    <message>
        <source>Corrected</source>
        <translation>補正後</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測定値</translation>
    </message>
    <message>
        <source>Calibrate your soundscape to experience the full potential.</source>
        <translation>サウンドスケープをキャリブレーションして、その可能性を最大限に引き出しましょう。</translation>
    </message>
    <message>
        <source>Calibrate now</source>
        <translation>今すぐキャリブレーション</translation>
    </message>
    <message>
        <source>&lt;b&gt;Bass&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;低音&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Bass gain</source>
        <translation>低音ゲイン</translation>
    </message>
    <message>
        <source>&lt;b&gt;Treble&lt;/b&gt; %1</source>
        <translation>&lt;b&gt;高音&lt;/b&gt; %1</translation>
    </message>
    <message>
        <source>Treble gain</source>
        <translation>高音ゲイン</translation>
    </message>
    <message>
        <source>Edit soundscape</source>
        <translation>サウンドスケープを編集</translation>
    </message>
</context>
<context>
    <name>SoundscapeList</name>
    <message>
        <source>Create soundscape</source>
        <translation>サウンドスケープを作成</translation>
    </message>
    <message>
        <source>The room has reached the maximum number of soundscapes, please remove a soundscape before creating a new one.</source>
        <translation>このルームのサウンドスケープ数が上限に達しました。新しいサウンドスケープを作成する前に、サウンドスケープを削除してください。</translation>
    </message>
    <message>
        <source>Available slots: %1 of %2</source>
        <translation>使用可能なスロット: %1/%2</translation>
    </message>
</context>
<context>
    <name>SoundscapePanel</name>
    <message>
        <source>Soundscape options</source>
        <translation>サウンドスケープのオプション</translation>
    </message>
    <message>
        <source>Rename soundscape</source>
        <translation>サウンドスケープ名を変更</translation>
    </message>
    <message>
        <source>Calibrate soundscape</source>
        <translation>サウンドスケープをキャリブレーション</translation>
    </message>
    <message>
        <source>Remove from device</source>
        <translation>デバイスから削除</translation>
    </message>
    <message>
        <source>Store on device</source>
        <translation>デバイスに保存</translation>
    </message>
    <message>
        <source>Duplicate soundscape</source>
        <translation>サウンドスケープを複製</translation>
    </message>
    <message>
        <source>Delete soundscape</source>
        <translation>サウンドスケープを削除</translation>
    </message>
    <message>
        <source>%1 at %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>Stored on device [slot %1]</source>
        <translation>デバイスに保存済み [スロット %1]</translation>
    </message>
    <message>
        <source>Offset gain</source>
        <translation>オフセットゲイン</translation>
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
        <translation>フルレンジ</translation>
    </message>
    <message>
        <source>Limited range</source>
        <translation>限定帯域</translation>
    </message>
    <message>
        <source>Midrange</source>
        <translation>ミッドレンジ</translation>
    </message>
    <message>
        <source>Woofer</source>
        <translation>ウーファー</translation>
    </message>
    <message>
        <source>Subwoofer</source>
        <translation>サブウーファー</translation>
    </message>
    <message>
        <source>Tweeter</source>
        <translation>ツイーター</translation>
    </message>
    <message>
        <source>Small</source>
        <translation>小</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>不明</translation>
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
        <translation>マスターゲイン</translation>
    </message>
</context>
<context>
    <name>StudioMeasureLayout</name>
    <message>
        <source>Main Position</source>
        <translation>メインポジション</translation>
    </message>
    <message>
        <source>Front Top Left</source>
        <translation>前方左上</translation>
    </message>
    <message>
        <source>Front Top Right</source>
        <translation>前方右上</translation>
    </message>
    <message>
        <source>Front Bottom Left</source>
        <translation>前方左下</translation>
    </message>
    <message>
        <source>Front Bottom Right</source>
        <translation>前方右下</translation>
    </message>
    <message>
        <source>Back Top Left</source>
        <translation>後方左上</translation>
    </message>
    <message>
        <source>Back Top Right</source>
        <translation>後方右上</translation>
    </message>
    <message>
        <source>Back Bottom Left</source>
        <translation>後方左下</translation>
    </message>
    <message>
        <source>Back Bottom Right</source>
        <translation>後方右下</translation>
    </message>
</context>
<context>
    <name>SupportRangeBar</name>
    <message>
        <source>Group range</source>
        <translation>グループの範囲</translation>
    </message>
    <message>
        <source>(recommended)</source>
        <translation>(推奨)</translation>
    </message>
</context>
<context>
    <name>TechnologySidebar</name>
    <message>
        <source>Bass management</source>
        <translation>ベースマネジメント</translation>
    </message>
    <message>
        <source>Use %1 Room Correction technology</source>
        <translation>%1 ルーム補正テクノロジーを使用</translation>
    </message>
    <message>
        <source>%1 Room Correction together with conventional bass management</source>
        <translation>%1 ルーム補正と従来のベースマネジメントを併用</translation>
    </message>
    <message>
        <source>%1 and %2 Room Correction technologies</source>
        <translation>%1 と %2 のルーム補正テクノロジー</translation>
    </message>
    <message>
        <source>The main position must be valid to use %1</source>
        <translation>%1 を使用するには、メインポジションが有効である必要があります</translation>
    </message>
    <message>
        <source>Measure at least %1 positions to use %2</source>
        <translation>%2 を使用するには、%1 か所以上のポジションを測定してください</translation>
    </message>
    <message>
        <source>Use %1 as correction technology</source>
        <translation>%1 を補正テクノロジーとして使用</translation>
    </message>
    <message>
        <source>Managed channels</source>
        <translation>管理対象のチャンネル</translation>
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
        <translation>詳細情報</translation>
    </message>
    <message>
        <source>Don&apos;t show again</source>
        <translation>今後表示しない</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>UserLogin</name>
    <message>
        <source>Authentication</source>
        <translation>認証</translation>
    </message>
    <message>
        <source>Proceed without logging in</source>
        <translation>ログインせずに続行</translation>
    </message>
    <message>
        <source>User login</source>
        <translation>ユーザーログイン</translation>
    </message>
    <message>
        <source>Log in to your Tamsel account</source>
        <translation>Tamsel アカウントにログイン</translation>
    </message>
    <message>
        <source>Please enter a valid email</source>
        <translation>有効なメールアドレスを入力してください</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>メールアドレス</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Create or manage your account</source>
        <translation>アカウントの作成・管理</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>UserLoginDesktop</name>
    <message>
        <source>proceed anonymously</source>
        <translation>匿名での続行</translation>
    </message>
    <message>
        <source>login</source>
        <translation>ログイン</translation>
    </message>
</context>
<context>
    <name>VeltraGroupPanel</name>
    <message>
        <source>Group %1</source>
        <translation>グループ %1</translation>
    </message>
    <message>
        <source>Reset to defaults</source>
        <translation>既定値にリセット</translation>
    </message>
    <message>
        <source>%2 out of %1 used</source>
        <translation>%2/%1 使用中</translation>
    </message>
    <message>
        <source>LFE reference</source>
        <translation>LFE 基準</translation>
    </message>
    <message>
        <source>Group %1
is supported by</source>
        <translation>グループ %1 を
サポートするグループ</translation>
    </message>
    <message>
        <source>Support ON</source>
        <translation>サポート オン</translation>
    </message>
    <message>
        <source>Support level</source>
        <translation>サポートレベル</translation>
    </message>
    <message>
        <source>F-support Low</source>
        <translation>サポート周波数 下限</translation>
    </message>
    <message>
        <source>F-support High</source>
        <translation>サポート周波数 上限</translation>
    </message>
    <message>
        <source>Speaker HP</source>
        <translation>スピーカー HP</translation>
    </message>
    <message>
        <source>Speaker LP</source>
        <translation>スピーカー LP</translation>
    </message>
</context>
<context>
    <name>VolumeCalibration</name>
    <message>
        <source>Measurement Levels</source>
        <translation>測定レベル</translation>
    </message>
    <message>
        <source>Measurement level settings</source>
        <translation>測定レベルの設定</translation>
    </message>
    <message>
        <source>Master
output</source>
        <translation>マスター
出力</translation>
    </message>
    <message>
        <source>Mic gain</source>
        <translation>マイクゲイン</translation>
    </message>
</context>
<context>
    <name>VolumeCalibrationDesktop</name>
    <message>
        <source>get gain</source>
        <translation>ゲインの取得</translation>
    </message>
    <message>
        <source>set gain</source>
        <translation>ゲインの設定</translation>
    </message>
</context>
<context>
    <name>WideSofaMeasureLayout</name>
    <message>
        <source>Front Top Far Right</source>
        <translation>前方右端 (上)</translation>
    </message>
    <message>
        <source>Front Top Far Left</source>
        <translation>前方左端 (上)</translation>
    </message>
    <message>
        <source>Front Bottom Far Right</source>
        <translation>前方右端 (下)</translation>
    </message>
    <message>
        <source>Front Bottom Far Left</source>
        <translation>前方左端 (下)</translation>
    </message>
    <message>
        <source>Back Top Far Right</source>
        <translation>後方右端 (上)</translation>
    </message>
    <message>
        <source>Back Top Far Left</source>
        <translation>後方左端 (上)</translation>
    </message>
    <message>
        <source>Back Bottom Far Right</source>
        <translation>後方右端 (下)</translation>
    </message>
    <message>
        <source>Back Bottom Far Left</source>
        <translation>後方左端 (下)</translation>
    </message>
</context>
<context>
    <name>WindowControlButton</name>
    <message>
        <source>Minimise</source>
        <translation>最小化</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>元のサイズに戻す</translation>
    </message>
    <message>
        <source>Maximise</source>
        <translation>最大化</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>brel::Device</name>
    <message>
        <source>get device filter state</source>
        <translation>デバイスのフィルター状態の取得</translation>
    </message>
</context>
</TS>
