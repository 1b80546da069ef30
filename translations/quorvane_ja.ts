<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name>quorvane::ImportDialog</name>
    <message>
        <source>     ... %1 lines in all</source>
        <translation>     ... 全 %1 行</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>%1 の取り込み</translation>
    </message>
    <message>
        <source>Import into the table</source>
        <translation>表に取り込む</translation>
    </message>
    <message>
        <source>&lt;b&gt;First lines of the file&lt;/b&gt;</source>
        <translation>&lt;b&gt;ファイルの最初の行&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>検出結果</translation>
    </message>
    <message>
        <source>Columns and units</source>
        <translation>列と単位</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>. (point)</source>
        <translation>. (ピリオド)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (コンマ)</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>A column number from 1, or the column's name in the header</source>
        <translation>1 から数えた列の番号、またはヘッダーの列名</translation>
    </message>
    <message>
        <source>Position column</source>
        <translation>位置の列</translation>
    </message>
    <message>
        <source>Dose column</source>
        <translation>線量の列</translation>
    </message>
    <message>
        <source>Position unit</source>
        <translation>位置の単位</translation>
    </message>
    <message>
        <source>A dose rate (mGy/s ...), a dose per rotation (mGy, uGy) or relative values (gray values, uncalibrated): the readouts follow it</source>
        <translation>線量率 (mGy/s ...)、1 回転あたりの線量 (mGy、uGy)、または相対値 (グレー値、未校正): 読み値はこれに従います</translation>
    </message>
    <message>
        <source>Dose unit</source>
        <translation>線量の単位</translation>
    </message>
    <message>
        <source>Recorded scan (positions in s or ms)</source>
        <translation>記録したスキャン (位置が s または ms のとき)</translation>
    </message>
    <message>
        <source>A probe recording under a moving table gives times: position = table speed x time. The table speed is that of the scan recorded, not of the scan to simulate: pitch x beam width / rotation time.</source>
        <translation>動くテーブルの下でのプローブの記録は時間を与えます: 位置 = テーブル速度 x 時間。テーブル速度は、シミュレーションするスキャンではなく記録したスキャンのものです: ピッチ x ビーム幅 / 回転時間。</translation>
    </message>
    <message>
        <source>Table speed</source>
        <translation>テーブル速度</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>From the scan:</source>
        <translation>スキャンから:</translation>
    </message>
    <message>
        <source>The nominal beam width: slice width x slice number</source>
        <translation>公称ビーム幅: スライス幅 x スライス数</translation>
    </message>
    <message>
        <source>    Pitch</source>
        <translation>    ピッチ</translation>
    </message>
    <message>
        <source>    Rotation time</source>
        <translation>    回転時間</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>    Beam width</source>
        <translation>    ビーム幅</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>the median step</source>
        <translation>間隔の中央値</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>間隔</translation>
    </message>
    <message>
        <source>Put 0 at the half-maximum centre</source>
        <translation>半値の中心を 0 にする</translation>
    </message>
    <message>
        <source>Slice width</source>
        <translation>スライス幅</translation>
    </message>
    <message>
        <source>Slice number</source>
        <translation>スライス数</translation>
    </message>
    <message>
        <source>Slice width and number go into the slice fields when given.</source>
        <translation>スライス幅とスライス数は、指定したとき入力欄に入ります。</translation>
    </message>
    <message>
        <source>The profile the import gives</source>
        <translation>取り込みで得られるプロファイル</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>位置 (mm)</translation>
    </message>
    <message>
        <source>Table speed (mm/s)</source>
        <translation>テーブル速度 (mm/s)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>Rotation time (s)</source>
        <translation>回転時間 (s)</translation>
    </message>
    <message>
        <source>Beam width (mm)</source>
        <translation>ビーム幅 (mm)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>間隔 (mm)</translation>
    </message>
    <message>
        <source>Resampling: %1</source>
        <translation>再標本化: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the import stops at the error below.</source>
        <translation>取り込んでいません: 取り込みは下のエラーで止まります。</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>検出: %1</translation>
    </message>
    <message>
        <source>detected: %1</source>
        <translation>検出: %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>現在 %1</translation>
    </message>
    <message>
        <source>Import a measured profile</source>
        <translation>測定プロファイルの取り込み</translation>
    </message>
    <message>
        <source>Measurements (*.csv *.txt *.tsv *.dat *.asc);;All files (*)</source>
        <translation>測定 (*.csv *.txt *.tsv *.dat *.asc);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>chosen</source>
        <translation>指定</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>検出</translation>
    </message>
    <message>
        <source>from the header</source>
        <translation>ヘッダーから</translation>
    </message>
    <message>
        <source>from the column name</source>
        <translation>列名から</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>仮定</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>空白</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>%1 列目</translation>
    </message>
    <message>
        <source>%1 in all; header rows: %2; data from line %3 to %4; skipped: %5</source>
        <translation>全 %1; ヘッダー行: %2; データは %3 行目から %4 行目; 飛ばした行: %5</translation>
    </message>
    <message>
        <source>equal steps of %1 mm</source>
        <translation>%1 mm の等間隔</translation>
    </message>
    <message>
        <source>unequal steps, the median %1 mm</source>
        <translation>不等間隔、中央値 %1 mm</translation>
    </message>
    <message>
        <source>%1 from %2 to %3 mm, %4, %5</source>
        <translation>%1、%2 から %3 mm、%4、%5</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>降順</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>昇順</translation>
    </message>
    <message>
        <source>none: the samples are the profile</source>
        <translation>なし: サンプルがそのままプロファイル</translation>
    </message>
    <message>
        <source>linear interpolation onto steps of %1 mm</source>
        <translation>%1 mm 間隔への線形補間</translation>
    </message>
    <message>
        <source>the mean of the samples in each step of %1 mm (%2 steps without a sample interpolated)</source>
        <translation>%1 mm の各間隔内のサンプルの平均 (サンプルのない %2 間隔は補間)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>文字コード</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>区切り文字</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>行</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>位置</translation>
    </message>
    <message>
        <source>%1, in %2 (%3)</source>
        <translation>%1、単位 %2 (%3)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>線量</translation>
    </message>
    <message>
        <source>%1, in %2 (%3): %4</source>
        <translation>%1、単位 %2 (%3): %4</translation>
    </message>
    <message>
        <source>Table speed</source>
        <translation>テーブル速度</translation>
    </message>
    <message>
        <source>%1 mm/s (%2)</source>
        <translation>%1 mm/s (%2)</translation>
    </message>
    <message>
        <source>pitch x beam width / rotation time</source>
        <translation>ピッチ x ビーム幅 / 回転時間</translation>
    </message>
    <message>
        <source>as given</source>
        <translation>指定どおり</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>サンプル</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>再標本化</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>half maximum centred at %1 mm, every position shifted by %2 mm</source>
        <translation>半値の中心は %1 mm、すべての位置を %2 mm ずらしました</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>%1 points, %2 mm apart</source>
        <translation>%1 点、間隔 %2 mm</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Import</source>
        <translation>取り込み</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>取り込み(&amp;I)...</translation>
    </message>
</context>
<context>
    <name>Quorvane</name>
    <message>
        <source>Quorvane chart</source>
        <translation>Quorvane グラフ</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG 画像 (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG 図 (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF 文書 (*.pdf)</translation>
    </message>
    <message>
        <source>Profiles (*.txt *.tsv *.csv *.dat)</source>
        <translation>プロファイル (*.txt *.tsv *.csv *.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>すべてのファイル (*)</translation>
    </message>
    <message>
        <source>measured profile</source>
        <translation>測定プロファイル</translation>
    </message>
    <message>
        <source>accumulated profile</source>
        <translation>積算プロファイル</translation>
    </message>
    <message>
        <source>dose rate</source>
        <translation>線量率</translation>
    </message>
    <message>
        <source>dose</source>
        <translation>線量</translation>
    </message>
    <message>
        <source>%1
position %2 mm
%3 %4</source>
        <translation>%1
位置 %2 mm
%3 %4</translation>
    </message>
    <message>
        <source>Approach to equilibrium h(L)</source>
        <translation>平衡への接近 h(L)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>測定</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>積算</translation>
    </message>
    <message>
        <source>no profile drawn yet</source>
        <translation>まだプロファイルを描いていません</translation>
    </message>
    <message>
        <source>no CalMS or CalHS yet</source>
        <translation>まだ CalMS も CalHS も実行していません</translation>
    </message>
    <message>
        <source>the last %1</source>
        <translation>直前の %1</translation>
    </message>
    <message>
        <source>the last %1 of %2</source>
        <translation>直前の %2 の %1</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 が失敗しました: %2</translation>
    </message>
    <message>
        <source>%1: from the previous %2 (%3)</source>
        <translation>%1: 前回の %2 から (%3)</translation>
    </message>
    <message>
        <source> The slice width and number a failed Load set are used from the next draw on.</source>
        <translation> 失敗した Load が設定したスライス幅とスライス数は、次の draw から使われます。</translation>
    </message>
    <message>
        <source>%1: %2 (its curve is drawn, but copying it to the clipboard failed: %3)</source>
        <translation>%1: %2 (曲線は描きましたが、クリップボードへのコピーに失敗しました: %3)</translation>
    </message>
    <message>
        <source>%1: none (%2)</source>
        <translation>%1: なし (%2)</translation>
    </message>
    <message>
        <source>%1: none (%2 failed after emptying its curve: %3)</source>
        <translation>%1: なし (%2 は曲線を消した後に失敗しました: %3)</translation>
    </message>
    <message>
        <source> The red curve shows the rows read before the error.</source>
        <translation> 赤い曲線はエラーの前に読んだ行を示します。</translation>
    </message>
    <message>
        <source> The green curve shows the part drawn before the error.</source>
        <translation> 緑の曲線はエラーの前に描いた部分を示します。</translation>
    </message>
    <message>
        <source>Dose rate (mGy/s)</source>
        <translation>線量率 (mGy/s)</translation>
    </message>
    <message>
        <source>Dose per rotation (mGy)</source>
        <translation>1 回転あたりの線量 (mGy)</translation>
    </message>
    <message>
        <source>Relative (uncalibrated)</source>
        <translation>相対値 (未校正)</translation>
    </message>
    <message>
        <source>Dose (mGy)</source>
        <translation>線量 (mGy)</translation>
    </message>
    <message>
        <source>Relative dose</source>
        <translation>相対線量</translation>
    </message>
    <message>
        <source>Dose per rotation (rates × %1 s)</source>
        <translation>1 回転あたりの線量 (線量率 × %1 s)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>量</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>単位</translation>
    </message>
    <message>
        <source>not equally spaced</source>
        <translation>等間隔ではありません</translation>
    </message>
    <message>
        <source>Readouts</source>
        <translation>読み値</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>注記</translation>
    </message>
    <message>
        <source>Profile values</source>
        <translation>プロファイルの値</translation>
    </message>
    <message>
        <source>Measured: no profile drawn yet</source>
        <translation>測定: まだプロファイルを描いていません</translation>
    </message>
    <message>
        <source>Accumulated: no CalMS or CalHS yet</source>
        <translation>積算: まだ CalMS も CalHS も実行していません</translation>
    </message>
    <message>
        <source>What the profile's second column holds; the readouts' units follow it</source>
        <translation>プロファイルの 2 列目が表すもの。読み値の単位はこれに従います</translation>
    </message>
    <message>
        <source>Rotation time (s)</source>
        <translation>回転時間 (s)</translation>
    </message>
    <message>
        <source>The exposure time of one rotation, in seconds: the dose-rate readouts times it are the dose per rotation, in mGy</source>
        <translation>1 回転の照射時間 (秒): 線量率の読み値にこれを掛けると 1 回転あたりの線量 (mGy) になります</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>Copy whole table</source>
        <translation>表全体をコピー</translation>
    </message>
    <message>
        <source>Effective pitch %1 ≠ typed pitch %2: the step was snapped to whole samples</source>
        <translation>実効ピッチ %1 ≠ 入力したピッチ %2: 送りをサンプル単位に丸めました</translation>
    </message>
    <message>
        <source>Measured and accumulated profile: positions </source>
        <translation>測定プロファイルと積算プロファイル: 位置 </translation>
    </message>
    <message>
        <source>Measured profile: positions </source>
        <translation>測定プロファイル: 位置 </translation>
    </message>
    <message>
        <source>Table of the accumulation: positions </source>
        <translation>積算の表: 位置 </translation>
    </message>
    <message>
        <source>CalMS and CalHS take row 2 - row 1 as the step of the whole profile.</source>
        <translation>CalMS と CalHS は 2 行目 - 1 行目 をプロファイル全体の間隔とします。</translation>
    </message>
    <message>
        <source>Rotation time "%1" is not a positive number of seconds: no dose per rotation is shown</source>
        <translation>回転時間 "%1" は正の秒数ではありません: 1 回転あたりの線量は表示しません</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>キー</translation>
    </message>
    <message>
        <source> report</source>
        <translation> 報告書</translation>
    </message>
    <message>
        <source> — CT dose profile report</source>
        <translation> — CT 線量プロファイル報告書</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>作成 %1</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>プロファイル: %1</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>Quorvane について</translation>
    </message>
    <message>
        <source>%1 was not in %2: the value from before is used. Type a value to take one for this profile.</source>
        <translation>%1 は %2 にありませんでした: 前の値を使います。このプロファイルの値を使うには値を入力してください。</translation>
    </message>
    <message>
        <source>slice width and number were not in %1: the values from before are used</source>
        <translation>スライス幅とスライス数は %1 にありませんでした: 前の値を使います</translation>
    </message>
    <message>
        <source>slice %1 was not in %2: the value from before is used</source>
        <translation>スライス%1は %2 にありませんでした: 前の値を使います</translation>
    </message>
    <message>
        <source>width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>number</source>
        <translation>数</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>表</translation>
    </message>
    <message>
        <source> (edited)</source>
        <translation> (編集済み)</translation>
    </message>
    <message>
        <source>The profile table has edits that are not saved. Save them before closing?</source>
        <translation>プロファイルの表に保存していない編集があります。閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>The profile table (from %1) has edits that are not saved. Save them before closing?</source>
        <translation>プロファイルの表 (%1 から) に保存していない編集があります。閉じる前に保存しますか?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>読み込み(&amp;L)...</translation>
    </message>
    <message>
        <source>&amp;Recent profiles</source>
        <translation>最近使ったプロファイル(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Save profile table as...</source>
        <translation>プロファイルの表に名前を付けて保存(&amp;S)...</translation>
    </message>
    <message>
        <source>Save &amp;accumulated profile as...</source>
        <translation>積算プロファイルに名前を付けて保存(&amp;A)...</translation>
    </message>
    <message>
        <source>&amp;Export chart...</source>
        <translation>グラフを書き出す(&amp;E)...</translation>
    </message>
    <message>
        <source>&amp;Report (PDF)...</source>
        <translation>報告書 (PDF)(&amp;R)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>終了(&amp;Q)</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>プロファイル(&amp;P)</translation>
    </message>
    <message>
        <source>&amp;Draw (measure the table)</source>
        <translation>描画 (表を測定)(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>Quorvane について(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>言語(&amp;L)</translation>
    </message>
    <message>
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message>
        <source>(applies at the next start)</source>
        <translation>(次回の起動から有効)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(なし)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>消去(&amp;C)</translation>
    </message>
    <message>
        <source>Save profile table as</source>
        <translation>プロファイルの表に名前を付けて保存</translation>
    </message>
    <message>
        <source>Save accumulated profile as</source>
        <translation>積算プロファイルに名前を付けて保存</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>グラフを書き出す</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>報告書 (PDF)</translation>
    </message>
    <message>
        <source>Calculation details</source>
        <translation>計算の詳細</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
    <message>
        <source>Measured column</source>
        <translation>測定の列</translation>
    </message>
    <message>
        <source>Accumulated column</source>
        <translation>積算の列</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>ピッチ</translation>
    </message>
    <message>
        <source>Sample spacing</source>
        <translation>サンプル間隔</translation>
    </message>
    <message>
        <source>Rotation time</source>
        <translation>回転時間</translation>
    </message>
    <message>
        <source>PeakValue (result field)</source>
        <translation>PeakValue (結果欄)</translation>
    </message>
    <message>
        <source>FWHM(mm) (result field)</source>
        <translation>FWHM(mm) (結果欄)</translation>
    </message>
    <message>
        <source>Result fields written by</source>
        <translation>結果欄を書いたアクション</translation>
    </message>
    <message>
        <source>Data rows of the table</source>
        <translation>表のデータ行</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数点</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%2 の %1</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%2 での %1</translation>
    </message>
</context>
<context>
    <name>quorvane::ImportChoices</name>
    <message>
        <source>give both the position and the dose column, or neither for the first two numeric columns</source>
        <translation>位置と線量の列を両方指定するか、最初の 2 つの数値の列を使うならどちらも指定しないでください</translation>
    </message>
</context>
</TS>
