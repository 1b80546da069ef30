// Starts the page: the WebAssembly core, then Form1, the toolbar and the
// readouts panel over one workspace; the focus goes to the profile table,
// as in the window. The page speaks the language its menu chose, else the
// browser's; another choice builds the page again over the same workspace.
// window.quorvane lets the tests and the benchmark see when the page is
// ready and what it holds.
import type { Quorvane } from '@quorvane/core';
import { startCore } from './core';
import { effectiveLanguage, storedLanguage } from './language_choice';
import { QuorvanePage } from './page';
import './style.css';
import { setLanguage, texts } from './texts';

declare global {
  interface Window {
    quorvane?: { page: QuorvanePage; readyAt: number };
  }
}

function applyLanguage(): void {
  let choice = storedLanguage(null);
  try {
    choice = storedLanguage(window.localStorage);
  } catch {
    // No storage (a file page in some browsers): the browser's languages decide.
  }
  const language = effectiveLanguage(choice, navigator.languages);
  setLanguage(language);
  document.documentElement.lang = language;
  document.title = texts.pageTitle;
}

function showPage(root: HTMLElement, core: Quorvane, previous?: QuorvanePage): QuorvanePage {
  const page = new QuorvanePage(root, core, previous);
  page.onLanguageChange = () => {
    page.remove();
    applyLanguage();
    showPage(root, core, page).focusLanguageMenu();
  };
  window.quorvane = { page, readyAt: window.quorvane?.readyAt ?? performance.now() };
  return page;
}

async function start(): Promise<void> {
  const root = document.getElementById('app')!;
  applyLanguage();
  const loading = document.getElementById('loading');
  if (loading) loading.textContent = texts.loading;
  try {
    const core = await startCore();
    loading?.remove();
    const page = showPage(root, core);
    page.focusTable();
    page.setStatus(texts.ready);
    document.documentElement.dataset.ready = 'true';
  } catch (error) {
    if (loading) loading.textContent = texts.coreFailed(String((error as Error)?.message ?? error));
  }
}

void start();
