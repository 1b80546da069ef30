// The names the saves suggest, as the window's save dialogs do: after the
// table's file and, for the accumulated profile, the action that made it.
//   accumulatedName('/data/axial_4x5mm_header.txt', 'CalMS', 'tsv')
//     -> 'axial_4x5mm_header_CalMS_accumulated.txt'

/** "profile" for "/data/profile.txt" or "C:\\data\\profile.txt"; `fallback` without a file. */
export function baseName(path: string, fallback: string): string {
  const file = path.split(/[\\/]/).pop() ?? '';
  const dot = file.lastIndexOf('.');
  const base = dot > 0 ? file.slice(0, dot) : file;
  return base === '' ? fallback : base;
}

/** The file name alone: "axial.txt" for "/data/axial.txt". */
export function fileName(path: string): string {
  return path.split(/[\\/]/).pop() ?? '';
}

export function tableName(tablePath: string): string {
  const name = fileName(tablePath);
  return name === '' ? 'profile.txt' : name;
}

export function accumulatedName(tablePath: string, action: string, format: 'tsv' | 'csv'): string {
  return `${baseName(tablePath, 'profile')}_${action}_accumulated.${format === 'csv' ? 'csv' : 'txt'}`;
}

export function chartName(tablePath: string, type: 'png' | 'svg'): string {
  return `${baseName(tablePath, 'chart')}_chart.${type}`;
}
