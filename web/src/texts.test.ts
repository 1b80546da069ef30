import { describe, expect, test } from 'vitest';
import { languages, setLanguage, texts, type Texts } from './texts';

type Entry = [path: string, value: unknown];

function entries(node: object, prefix = ''): Entry[] {
  return Object.entries(node).flatMap(([key, value]): Entry[] => {
    const path = prefix ? `${prefix}.${key}` : key;
    return value !== null && typeof value === 'object' ? entries(value, path) : [[path, value]];
  });
}

// A text with placeholders is a function; each argument is a placeholder,
// except those that choose a word (carriedOver.one's 'width' | 'number').
const wordChoices: Record<string, { argument: number; values: unknown[] }> = {
  'carriedOver.one': { argument: 0, values: ['width', 'number'] },
};
const marker = (index: number) => `\u27e6${index}\u27e7`;

function placeholders(path: string, text: (...args: unknown[]) => string): string[] {
  const args: unknown[] = Array.from({ length: text.length }, (_, index) => marker(index));
  const choice = wordChoices[path];
  if (choice) args[choice.argument] = choice.values[0];
  const shown = text(...args);
  return args.flatMap((_arg, index) => (index !== choice?.argument && shown.includes(marker(index)) ? [marker(index)] : []));
}

const english = new Map(entries(languages.en));
const japanese = new Map(entries(languages.ja));

test('English and Japanese have the same texts, each of the same kind', () => {
  expect([...japanese.keys()].sort()).toEqual([...english.keys()].sort());
  for (const [path, value] of english) {
    expect(typeof japanese.get(path), path).toBe(typeof value);
    if (typeof value === 'string') expect((japanese.get(path) as string).trim(), path).not.toBe('');
  }
});

test('every placeholder of an English text is in its Japanese text, and no other', () => {
  for (const [path, value] of english) {
    if (typeof value !== 'function') continue;
    const ja = japanese.get(path) as (...args: unknown[]) => string;
    expect(ja.length, path).toBe(value.length);
    const wanted = placeholders(path, value as (...args: unknown[]) => string);
    expect(wanted.length, `${path} shows its arguments`).toBe(value.length - (wordChoices[path] ? 1 : 0));
    expect(placeholders(path, ja), path).toEqual(wanted);
  }
});

test('a word-choosing argument gives a different text for each choice in both languages', () => {
  for (const [path, { argument, values }] of Object.entries(wordChoices)) {
    for (const table of [english, japanese]) {
      const text = table.get(path) as (...args: unknown[]) => string;
      const shown = values.map((value) => {
        const args: unknown[] = Array.from({ length: text.length }, (_, index) => marker(index));
        args[argument] = value;
        return text(...args);
      });
      expect(new Set(shown).size, path).toBe(values.length);
    }
  }
});

test("the designed captions and the page's name are the same in both languages", () => {
  const same = [...english.keys()].filter((path) => path.startsWith('captions.') && path !== 'captions.edit1');
  same.push('form1', 'pageTitle', 'errorBox.ok');
  for (const path of same) expect(japanese.get(path), path).toBe(english.get(path));
  expect(languages.ja.captions.sliceWidth).toBe('SliceWidth(mm)');
  expect(languages.ja.toolbar.language).not.toBe(languages.en.toolbar.language);
});

describe('setLanguage switches the texts the page reads', () => {
  test.each([
    ['ja', languages.ja],
    ['en', languages.en],
  ] as const)('%s', (code, expected: Texts) => {
    setLanguage(code);
    expect(texts).toBe(expected);
  });
});
