// Starts the page: the WebAssembly core, then Form1, the toolbar and the
// readouts panel over one workspace; the focus goes to the profile table,
// as in the window. window.quorvane lets the tests and the benchmark see
// when the page is ready and what it holds.
import { startCore } from './core';
import { QuorvanePage } from './page';
import './style.css';
import { texts } from './texts';

declare global {
  interface Window {
    quorvane?: { page: QuorvanePage; readyAt: number };
  }
}

async function start(): Promise<void> {
  const root = document.getElementById('app')!;
  document.title = texts.pageTitle;
  const loading = document.getElementById('loading');
  if (loading) loading.textContent = texts.loading;
  try {
    const core = await startCore();
    loading?.remove();
    const page = new QuorvanePage(root, core);
    page.focusTable();
    page.setStatus(texts.ready);
    window.quorvane = { page, readyAt: performance.now() };
    document.documentElement.dataset.ready = 'true';
  } catch (error) {
    if (loading) loading.textContent = texts.coreFailed(String((error as Error)?.message ?? error));
  }
}

void start();
