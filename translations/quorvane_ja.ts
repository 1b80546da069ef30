<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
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
</TS>
