// Every text the page shows of its own, in one place, so that a language
// menu can hand the page another set. The designed captions of Form1
// ("Load", "draw", "CalMS", "SliceWidth(mm)" ...) are the window's names
// and stay as they are in every language; the error box's messages come
// from the core. Only English exists yet: `languages` is where another
// language is added, `setLanguage` where a menu would switch.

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
    of: string;
    on: string;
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
    of: 'of',
    on: 'on',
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

/** The languages the page can show; a language menu lists these. */
export const languages: Record<string, Texts> = { en: english };

export let texts: Texts = english;

/**
 * Switches the page's own texts. The page reads `texts` as it builds its
 * controls, so a language menu rebuilds the page (or reloads it) after the
 * switch.
 */
export function setLanguage(code: string): void {
  texts = languages[code] ?? english;
}
