// The language the page speaks: the one chosen in its language menu, else
// the browser's. Of the browser's languages (navigator.languages, most
// wanted first) the first decides: Japanese (ja, ja-JP ...) gives Japanese,
// any other English. A browser always names a language, so the command
// line's third case -- no language set at all, the texts exactly as always --
// does not arise on the page. The choice is kept in the browser's storage.
//   languageOfBrowser(['ja-JP', 'en-US']) -> 'ja'
//   languageOfBrowser(['de-DE', 'ja'])    -> 'en'

export type Language = 'en' | 'ja';
export type LanguageChoice = 'browser' | Language;

const storageKey = 'quorvane.language';

export function languageOfBrowser(languages: readonly string[] | undefined): Language {
  const first = languages?.find((tag) => tag.trim() !== '');
  if (first === undefined) return 'en';
  return /^ja(?:[-_]|$)/i.test(first.trim()) ? 'ja' : 'en';
}

export function effectiveLanguage(choice: LanguageChoice, browserLanguages: readonly string[] | undefined): Language {
  return choice === 'browser' ? languageOfBrowser(browserLanguages) : choice;
}

export function storedLanguage(storage: Pick<Storage, 'getItem'> | null): LanguageChoice {
  try {
    const value = storage?.getItem(storageKey);
    return value === 'en' || value === 'ja' ? value : 'browser';
  } catch {
    return 'browser';
  }
}

export function storeLanguage(storage: Pick<Storage, 'setItem' | 'removeItem'> | null, choice: LanguageChoice): void {
  try {
    if (choice === 'browser') storage?.removeItem(storageKey);
    else storage?.setItem(storageKey, choice);
  } catch {
    // Storage refused (a private window, a file page): the choice lasts until the page closes.
  }
}
