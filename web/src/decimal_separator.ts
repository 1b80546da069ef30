// The decimal separator numbers are read and written with: the browser's
// language's (Intl), as the window takes the system locale's, unless the
// user chose one. The choice is kept in the browser's storage for the page.
//   separatorOfLocale('de-DE') -> ','   separatorOfLocale('en-GB') -> '.'

export type SeparatorChoice = 'browser' | '.' | ',';

const storageKey = 'quorvane.decimalSeparator';

/** The decimal separator of a locale, "." when Intl knows none. */
export function separatorOfLocale(locale: string | undefined): string {
  try {
    const parts = new Intl.NumberFormat(locale).formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value ?? '.';
  } catch {
    return '.';
  }
}

export function effectiveSeparator(choice: SeparatorChoice, browserLocale: string | undefined): string {
  return choice === 'browser' ? separatorOfLocale(browserLocale) : choice;
}

export function storedChoice(storage: Pick<Storage, 'getItem'> | null): SeparatorChoice {
  try {
    const value = storage?.getItem(storageKey);
    return value === '.' || value === ',' ? value : 'browser';
  } catch {
    return 'browser';
  }
}

export function storeChoice(storage: Pick<Storage, 'setItem' | 'removeItem'> | null, choice: SeparatorChoice): void {
  try {
    if (choice === 'browser') storage?.removeItem(storageKey);
    else storage?.setItem(storageKey, choice);
  } catch {
    // Storage refused (a private window, a file page): the choice lasts until the page closes.
  }
}
