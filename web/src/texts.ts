// Every text the page shows of its own, in one place, in English and in
// Japanese: the language menu hands the page one set. The designed captions
// of Form1 ("Load", "draw", "CalMS", "SliceWidth(mm)" ...) are the window's
// names and stay as they are in every language; the error box's messages
// come from the core in the language set there. The readout names
// ("CTDI100", "Peak" ...) come from the core too, which gives them in
// English only: they stay English in both languages.

export interface Texts {
  pageTitle: string;
  form1: string;
  captions: {
    load: string;
    draw: string;
    calMS: string;
    calHS: string;
    sliceWidth: string;
    sliceNumber: string;
    peakValue: string;
    fwhm: string;
    beamPitch: string;
    rotNumber: string;
    edit1: string;
    chartTitle: string;
  };
  table: {
    name: string;
    hint: string;
    rowHeading: string;
    cell: (row: number, column: string) => string;
    position: string;
    dose: string;
  };
  toolbar: {
    name: string;
    importFile: string;
    saveTable: string;
    saveAccumulatedTsv: string;
    saveAccumulatedCsv: string;
    exportPng: string;
    exportSvg: string;
    report: string;
    copyAgain: string;
    zoomIn: string;
    zoomOut: string;
    zoomReset: string;
    separator: string;
    separatorFromBrowser: (separator: string) => string;
    separatorPoint: string;
    separatorComma: string;
    quantity: string;
    quantityRate: string;
    quantityDose: string;
    quantityRelative: string;
    rotationTime: string;
    language: string;
    languageFromBrowser: string;
    about: string;
  };
  chart: {
    name: (measured: number, accumulated: number) => string;
    positionAxis: string;
    doseAxis: string;
    measured: string;
    accumulated: string;
    hint: string;
  };
  errorBox: {
    ok: string;
  };
  panel: {
    name: string;
    readoutsTab: string;
    notesTab: string;
    quantity: string;
    measured: string;
    accumulated: string;
    unit: string;
    noMeasured: string;
    noAccumulated: string;
    copyTable: string;
    approachTitle: string;
    approachLength: string;
    pitchWarning: (effective: string, typed: string) => string;
    theTable: string;
    edited: (name: string) => string;
    noNotes: string;
  };
  headings: {
    measured: string;
    accumulated: string;
    nothingMeasured: string;
    nothingAccumulated: string;
    of: (action: string, profile: string) => string;
    on: (action: string, profile: string) => string;
    lastAction: (action: string) => string;
    lastActionOfFile: (action: string, file: string) => string;
    failed: (failedAction: string, reason: string) => string;
    fromPrevious: (column: string, source: string, failure: string) => string;
    sliceFieldsNotUsed: string;
    notCopied: (column: string, source: string, reason: string) => string;
    none: (column: string, failure: string) => string;
    noneAfterEmptying: (column: string, failedAction: string, reason: string) => string;
    redPartlyDrawn: string;
    greenPartlyDrawn: string;
  };
  carriedOver: {
    both: (file: string) => string;
    one: (which: 'width' | 'number', file: string) => string;
    tooltip: (caption: string, file: string) => string;
  };
  importBox: {
    title: string;
    intro: string;
    detected: string;
    delimiter: string;
    tab: string;
    spaces: string;
    decimal: string;
    columns: string;
    columnsHint: string;
    positionUnit: string;
    doseUnit: string;
    spacing: string;
    spacingHint: string;
    tableSpeed: string;
    centre: string;
    choose: string;
    close: string;
    reportTitle: string;
    noImportYet: string;
  };
  report: {
    title: (program: string) => string;
    created: (when: string) => string;
    profile: (path: string) => string;
    parameters: string;
    readouts: string;
    key: string;
    details: string;
    item: string;
    value: string;
    measuredColumn: string;
    accumulatedColumn: string;
    pitch: string;
    peakField: string;
    fwhmField: string;
    resultsBy: string;
    dataRows: string;
    decimalSeparator: string;
    notes: string;
  };
  about: {
    title: string;
    body: (version: string) => string;
    licence: string;
    close: string;
  };
  status: {
    loaded: (action: string, file: string) => string;
    copied: (action: string, bytes: number) => string;
  };
  loading: string;
  ready: string;
  coreFailed: (reason: string) => string;
}

const english: Texts = {
  pageTitle: 'Quorvane',
  form1: 'Form1',
  captions: {
    load: 'Load',
    draw: 'draw',
    calMS: 'CalMS',
    calHS: 'CalHS',
    sliceWidth: 'SliceWidth(mm)',
    sliceNumber: 'SliceNumber',
    peakValue: 'PeakValue',
    fwhm: 'FWHM(mm)',
    beamPitch: 'BeamPitch',
    rotNumber: 'Rot.Number',
    edit1: 'Profile file',
    chartTitle: 'Quorvane',
  },
  table: {
    name: 'Profile table',
    hint: 'Tab and Shift+Tab move from cell to cell, the arrow keys from row to row; Esc, then Tab, leaves the table.',
    rowHeading: 'Row',
    cell: (row, column) => `row ${row}, ${column}`,
    position: 'position (mm)',
    dose: 'dose rate (mGy/s)',
  },
  toolbar: {
    name: 'Commands',
    importFile: 'Import\u2026',
    saveTable: 'Save profile table',
    saveAccumulatedTsv: 'Save accumulated profile (TSV)',
    saveAccumulatedCsv: 'Save accumulated profile (CSV)',
    exportPng: 'Export chart (PNG)',
    exportSvg: 'Export chart (SVG)',
    report: 'Report',
    copyAgain: 'Copy',
    zoomIn: 'Zoom in',
    zoomOut: 'Zoom out',
    zoomReset: 'Whole chart',
    separator: 'Decimal separator',
    separatorFromBrowser: (separator) => `as the browser's language ("${separator}")`,
    separatorPoint: 'point (".")',
    separatorComma: 'comma (",")',
    quantity: 'Profile holds',
    quantityRate: 'dose rate (mGy/s)',
    quantityDose: 'dose per rotation (mGy)',
    quantityRelative: 'relative values',
    rotationTime: 'Rotation time (s)',
    language: 'Language',
    languageFromBrowser: "as the browser's languages",
    about: 'About',
  },
  chart: {
    name: (measured, accumulated) =>
      `Chart: measured profile in red (${measured} points), accumulated profile in green (${accumulated} points)`,
    positionAxis: 'Position (mm)',
    doseAxis: 'Dose rate (mGy/s)',
    measured: 'Measured profile',
    accumulated: 'Accumulated profile',
    hint: 'Drag to zoom, right-drag or Shift+drag to pan, wheel to zoom, double-click to see everything.',
  },
  errorBox: {
    ok: 'OK',
  },
  panel: {
    name: 'Readouts',
    readoutsTab: 'Readouts',
    notesTab: 'Notes',
    quantity: 'Quantity',
    measured: 'Measured',
    accumulated: 'Accumulated',
    unit: 'Unit',
    noMeasured: 'Measured: no profile drawn yet',
    noAccumulated: 'Accumulated: no CalMS or CalHS yet',
    copyTable: 'Copy whole table',
    approachTitle: 'Approach to equilibrium h(L)',
    approachLength: 'L (mm)',
    pitchWarning: (effective, typed) =>
      `Effective pitch ${effective} \u2260 typed pitch ${typed}: the step was snapped to whole samples`,
    theTable: 'the table',
    edited: (name) => `${name} (edited)`,
    noNotes: 'No notes.',
  },
  headings: {
    measured: 'Measured',
    accumulated: 'Accumulated',
    nothingMeasured: 'no profile drawn yet',
    nothingAccumulated: 'no CalMS or CalHS yet',
    of: (action, profile) => `${action} of ${profile}`,
    on: (action, profile) => `${action} on ${profile}`,
    lastAction: (action) => `the last ${action}`,
    lastActionOfFile: (action, file) => `the last ${action} of ${file}`,
    failed: (failedAction, reason) => `${failedAction} failed: ${reason}`,
    fromPrevious: (column, source, failure) => `${column}: from the previous ${source} (${failure})`,
    sliceFieldsNotUsed: ' The slice width and number a failed Load set are used from the next draw on.',
    notCopied: (column, source, reason) =>
      `${column}: ${source} (its curve is drawn, but copying it to the clipboard failed: ${reason})`,
    none: (column, failure) => `${column}: none (${failure})`,
    noneAfterEmptying: (column, failedAction, reason) =>
      `${column}: none (${failedAction} failed after emptying its curve: ${reason})`,
    redPartlyDrawn: ' The red curve shows the rows read before the error.',
    greenPartlyDrawn: ' The green curve shows the part drawn before the error.',
  },
  carriedOver: {
    both: (file) => `slice width and number were not in ${file}: the values from before are used`,
    one: (which, file) => `slice ${which} was not in ${file}: the value from before is used`,
    tooltip: (caption, file) =>
      `${caption} was not in ${file}: the value from before is used. Type a value to take one for this profile.`,
  },
  importBox: {
    title: 'Import a measurement',
    intro: 'What instruments and spreadsheets write: the import finds the encoding, delimiter, decimal mark, header rows, columns and units itself. Choose here only what it should not detect.',
    detected: 'detect',
    delimiter: 'Delimiter',
    tab: 'tab',
    spaces: 'spaces',
    decimal: 'Decimal mark',
    columns: 'Columns (position, dose)',
    columnsHint: 'e.g. 1,3 or names',
    positionUnit: 'Position unit',
    doseUnit: 'Dose unit',
    spacing: 'Spacing (mm)',
    spacingHint: 'the median step',
    tableSpeed: 'Table speed (mm/s)',
    centre: 'Centre on the half-maximum edges',
    choose: 'Choose file and import',
    close: 'Close',
    reportTitle: 'What the last import found',
    noImportYet: 'No import yet.',
  },
  report: {
    title: (program) => `${program} \u2014 CT dose profile report`,
    created: (when) => `Created ${when}`,
    profile: (path) => `Profile: ${path}`,
    parameters: 'Parameters',
    readouts: 'Readouts',
    key: 'Key',
    details: 'Calculation details',
    item: 'Item',
    value: 'Value',
    measuredColumn: 'Measured column',
    accumulatedColumn: 'Accumulated column',
    pitch: 'Pitch',
    peakField: 'PeakValue (result field)',
    fwhmField: 'FWHM(mm) (result field)',
    resultsBy: 'Result fields written by',
    dataRows: 'Data rows of the table',
    decimalSeparator: 'Decimal separator',
    notes: 'Notes',
  },
  about: {
    title: 'About Quorvane',
    body: (version) =>
      `Quorvane ${version}: CT scanner dosimetry in your browser. It computes on this computer; no profile leaves it.`,
    licence: 'Licence: GNU General Public License, version 3 or later (GPL-3.0-or-later).',
    close: 'Close',
  },
  status: {
    loaded: (action, file) => `${action}: ${file}`,
    copied: (action, bytes) => `${action}: the accumulated profile (${bytes} bytes) is on the clipboard.`,
  },
  loading: 'Loading the calculation core\u2026',
  ready: 'Ready.',
  coreFailed: (reason) => `The calculation core could not start: ${reason}`,
};

const japanese: Texts = {
  pageTitle: 'Quorvane',
  form1: 'Form1',
  captions: {
    load: 'Load',
    draw: 'draw',
    calMS: 'CalMS',
    calHS: 'CalHS',
    sliceWidth: 'SliceWidth(mm)',
    sliceNumber: 'SliceNumber',
    peakValue: 'PeakValue',
    fwhm: 'FWHM(mm)',
    beamPitch: 'BeamPitch',
    rotNumber: 'Rot.Number',
    edit1: 'プロファイルファイル',
    chartTitle: 'Quorvane',
  },
  table: {
    name: 'プロファイル表',
    hint: 'Tab と Shift+Tab でセルからセルへ、矢印キーで行から行へ移動します。Esc の後 Tab で表を離れます。',
    rowHeading: '行',
    cell: (row, column) => `${row} 行目, ${column}`,
    position: '位置 (mm)',
    dose: '線量率 (mGy/s)',
  },
  toolbar: {
    name: 'コマンド',
    importFile: 'インポート\u2026',
    saveTable: 'プロファイル表を保存',
    saveAccumulatedTsv: '積算プロファイルを保存 (TSV)',
    saveAccumulatedCsv: '積算プロファイルを保存 (CSV)',
    exportPng: 'グラフを書き出す (PNG)',
    exportSvg: 'グラフを書き出す (SVG)',
    report: 'レポート',
    copyAgain: 'コピー',
    zoomIn: '拡大',
    zoomOut: '縮小',
    zoomReset: 'グラフ全体',
    separator: '小数点記号',
    separatorFromBrowser: (separator) => `ブラウザーの言語に従う ("${separator}")`,
    separatorPoint: 'ピリオド (".")',
    separatorComma: 'コンマ (",")',
    quantity: 'プロファイルの量',
    quantityRate: '線量率 (mGy/s)',
    quantityDose: '1 回転あたりの線量 (mGy)',
    quantityRelative: '相対値',
    rotationTime: '回転時間 (s)',
    language: '言語',
    languageFromBrowser: 'ブラウザーの言語に従う',
    about: 'Quorvane について',
  },
  chart: {
    name: (measured, accumulated) =>
      `グラフ: 赤は測定プロファイル (${measured} 点)、緑は積算プロファイル (${accumulated} 点)`,
    positionAxis: '位置 (mm)',
    doseAxis: '線量率 (mGy/s)',
    measured: '測定プロファイル',
    accumulated: '積算プロファイル',
    hint: 'ドラッグで拡大、右ドラッグまたは Shift+ドラッグで移動、ホイールで拡大縮小、ダブルクリックで全体を表示します。',
  },
  errorBox: {
    ok: 'OK',
  },
  panel: {
    name: '計算結果',
    readoutsTab: '計算結果',
    notesTab: '注記',
    quantity: '項目',
    measured: '測定',
    accumulated: '積算',
    unit: '単位',
    noMeasured: '測定: まだプロファイルが描かれていません',
    noAccumulated: '積算: まだ CalMS も CalHS も実行されていません',
    copyTable: '表全体をコピー',
    approachTitle: '平衡への接近 h(L)',
    approachLength: 'L (mm)',
    pitchWarning: (effective, typed) =>
      `実効ピッチ ${effective} \u2260 入力したピッチ ${typed}: 送りをサンプル間隔の整数倍に丸めました`,
    theTable: '表',
    edited: (name) => `${name} (編集済み)`,
    noNotes: '注記はありません。',
  },
  headings: {
    measured: '測定',
    accumulated: '積算',
    nothingMeasured: 'まだプロファイルが描かれていません',
    nothingAccumulated: 'まだ CalMS も CalHS も実行されていません',
    of: (action, profile) => `${profile} の ${action}`,
    on: (action, profile) => `${profile} での ${action}`,
    lastAction: (action) => `最後の ${action}`,
    lastActionOfFile: (action, file) => `${file} の最後の ${action}`,
    failed: (failedAction, reason) => `${failedAction} が失敗しました: ${reason}`,
    fromPrevious: (column, source, failure) => `${column}: 前回の ${source} (${failure})`,
    sliceFieldsNotUsed: ' 失敗した Load が設定したスライス幅と数は次の draw から使われます。',
    notCopied: (column, source, reason) =>
      `${column}: ${source} (曲線は描かれましたが、クリップボードへのコピーに失敗しました: ${reason})`,
    none: (column, failure) => `${column}: なし (${failure})`,
    noneAfterEmptying: (column, failedAction, reason) =>
      `${column}: なし (${failedAction} が曲線を消した後に失敗しました: ${reason})`,
    redPartlyDrawn: ' 赤い曲線はエラーの前に読んだ行を示します。',
    greenPartlyDrawn: ' 緑の曲線はエラーの前に描いた部分を示します。',
  },
  carriedOver: {
    both: (file) => `スライス幅と数は ${file} にありません: 前の値を使います`,
    one: (which, file) => `スライス${which === 'width' ? '幅' : '数'}は ${file} にありません: 前の値を使います`,
    tooltip: (caption, file) =>
      `${caption} は ${file} にありません: 前の値を使います。このプロファイルの値を使うには値を入力してください。`,
  },
  importBox: {
    title: '測定のインポート',
    intro: '測定器や表計算ソフトが書くファイル: インポートは文字コード、区切り文字、小数点記号、見出し行、列、単位を自分で見つけます。ここでは見つけてほしくないものだけを選んでください。',
    detected: '自動',
    delimiter: '区切り文字',
    tab: 'タブ',
    spaces: '空白',
    decimal: '小数点記号',
    columns: '列 (位置, 線量)',
    columnsHint: '例: 1,3 または列名',
    positionUnit: '位置の単位',
    doseUnit: '線量の単位',
    spacing: '間隔 (mm)',
    spacingHint: '間隔の中央値',
    tableSpeed: '寝台速度 (mm/s)',
    centre: '半値の端で中心を合わせる',
    choose: 'ファイルを選んでインポート',
    close: '閉じる',
    reportTitle: '最後のインポートで見つかったもの',
    noImportYet: 'まだインポートしていません。',
  },
  report: {
    title: (program) => `${program} \u2014 CT 線量プロファイルのレポート`,
    created: (when) => `作成 ${when}`,
    profile: (path) => `プロファイル: ${path}`,
    parameters: 'パラメーター',
    readouts: '計算結果',
    key: 'キー',
    details: '計算の詳細',
    item: '項目',
    value: '値',
    measuredColumn: '測定の列',
    accumulatedColumn: '積算の列',
    pitch: 'ピッチ',
    peakField: 'PeakValue (結果の欄)',
    fwhmField: 'FWHM(mm) (結果の欄)',
    resultsBy: '結果の欄を書いた操作',
    dataRows: '表のデータ行',
    decimalSeparator: '小数点記号',
    notes: '注記',
  },
  about: {
    title: 'Quorvane について',
    body: (version) =>
      `Quorvane ${version}: ブラウザーで行う CT スキャナーの線量測定。計算はこのコンピューターで行われ、プロファイルが外へ出ることはありません。`,
    licence: 'ライセンス: GNU 一般公衆利用許諾書 バージョン 3 以降 (GPL-3.0-or-later)。',
    close: '閉じる',
  },
  status: {
    loaded: (action, file) => `${action}: ${file}`,
    copied: (action, bytes) => `${action}: 積算プロファイル (${bytes} バイト) をクリップボードに置きました。`,
  },
  loading: '計算コアを読み込んでいます\u2026',
  ready: '準備ができました。',
  coreFailed: (reason) => `計算コアを開始できませんでした: ${reason}`,
};

/** The languages the page can show, keyed by the language menu's values. */
export const languages = { en: english, ja: japanese } satisfies Record<string, Texts>;

export type TextsLanguage = keyof typeof languages;

export let texts: Texts = english;
export let language: TextsLanguage = 'en';

/**
 * Switches the page's own texts. The page reads `texts` as it builds its
 * controls, so after a switch the page builds them again.
 */
export function setLanguage(code: TextsLanguage): void {
  language = code in languages ? code : 'en';
  texts = languages[language];
}
