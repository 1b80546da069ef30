import { describe, expect, test } from 'vitest';
import { effectiveLanguage, languageOfBrowser, storeLanguage, storedLanguage } from './language_choice';

describe("the browser's languages: the first decides", () => {
  test.each([
    [['ja'], 'ja'],
    [['ja-JP', 'en-US'], 'ja'],
    [['JA-jp'], 'ja'],
    [['en-US', 'ja-JP'], 'en'],
    [['de-DE', 'ja'], 'en'],
    [['jam'], 'en'],
    [['fr'], 'en'],
    [[], 'en'],
  ] as const)('%j -> %s', (languages, expected) => {
    expect(languageOfBrowser(languages)).toBe(expected);
  });
});

test("the menu's choice wins over the browser's languages", () => {
  expect(effectiveLanguage('en', ['ja-JP'])).toBe('en');
  expect(effectiveLanguage('ja', ['en-GB'])).toBe('ja');
  expect(effectiveLanguage('browser', ['ja-JP'])).toBe('ja');
});

test('the choice is remembered, and "as the browser" forgets it', () => {
  const kept = new Map<string, string>();
  const storage = {
    getItem: (key: string) => kept.get(key) ?? null,
    setItem: (key: string, value: string) => void kept.set(key, value),
    removeItem: (key: string) => void kept.delete(key),
  };
  expect(storedLanguage(storage)).toBe('browser');
  storeLanguage(storage, 'ja');
  expect(storedLanguage(storage)).toBe('ja');
  storeLanguage(storage, 'browser');
  expect(storedLanguage(storage)).toBe('browser');
  kept.set('quorvane.language', 'xx');
  expect(storedLanguage(storage)).toBe('browser');
  expect(storedLanguage(null)).toBe('browser');
});
