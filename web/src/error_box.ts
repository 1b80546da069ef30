// The error box: a modal dialog captioned with the program's title, a stop
// icon, the error's text (as text, never markup) and one OK button, closed
// by OK, Enter or Esc as the window's message box is. The Enter that closes
// it must not reach the button behind it: the box swallows that key press
// (its repeats included) until the key is released.
import { texts } from './texts';

export class ErrorBox {
  private readonly dialog: HTMLDialogElement;
  private readonly message: HTMLElement;
  private readonly ok: HTMLButtonElement;
  private swallowEnter = false;
  // Ends the box's listeners on the window when the box is taken off the page.
  private readonly listening = new AbortController();
  private waiting: Array<() => void> = [];
  shownCount = 0;

  constructor(parent: HTMLElement, caption: string) {
    this.dialog = document.createElement('dialog');
    this.dialog.id = 'ErrorBox';
    this.dialog.setAttribute('role', 'alertdialog');
    this.dialog.setAttribute('aria-labelledby', 'ErrorBoxCaption');
    this.dialog.setAttribute('aria-describedby', 'ErrorBoxText');
    const title = document.createElement('h2');
    title.id = 'ErrorBoxCaption';
    title.textContent = caption;
    const body = document.createElement('div');
    body.className = 'error-body';
    body.innerHTML = '<svg class="stop-icon" viewBox="0 0 32 32" aria-hidden="true" focusable="false">'
      + '<circle cx="16" cy="16" r="15" fill="#d40000"/>'
      + '<path d="M10 10 L22 22 M22 10 L10 22" stroke="#ffffff" stroke-width="3.5" stroke-linecap="round"/></svg>';
    this.message = document.createElement('p');
    this.message.id = 'ErrorBoxText';
    body.append(this.message);
    this.ok = document.createElement('button');
    this.ok.type = 'button';
    this.ok.id = 'ErrorBoxOK';
    this.ok.textContent = texts.errorBox.ok;
    const buttons = document.createElement('div');
    buttons.className = 'error-buttons';
    buttons.append(this.ok);
    this.dialog.append(title, body, buttons);
    parent.append(this.dialog);

    this.ok.addEventListener('click', () => this.close());
    this.dialog.addEventListener('keydown', (event) => {
      if (event.key === 'Enter') {
        event.preventDefault();
        this.swallowEnter = true;
        this.close();
      }
    });
    this.dialog.addEventListener('close', () => this.closed());
    // The Enter that closed the box, held down or repeated, presses nothing behind it.
    window.addEventListener('keydown', (event) => {
      if (this.swallowEnter && event.key === 'Enter') {
        event.preventDefault();
        event.stopImmediatePropagation();
      }
    }, { capture: true, signal: this.listening.signal });
    window.addEventListener('keyup', (event) => {
      if (event.key === 'Enter' && this.swallowEnter) {
        event.preventDefault();
        event.stopImmediatePropagation();
        this.swallowEnter = false;
      }
    }, { capture: true, signal: this.listening.signal });
    window.addEventListener('blur', () => { this.swallowEnter = false; }, { signal: this.listening.signal });
  }

  /** Shows the box with the error box's text; resolves once it is closed. */
  show(text: string): Promise<void> {
    this.message.textContent = text;
    this.shownCount += 1;
    if (!this.dialog.open) this.dialog.showModal();
    this.ok.focus();
    return new Promise((resolve) => this.waiting.push(resolve));
  }

  /** Takes the box off the page (the page is built again in another language). */
  remove(): void {
    this.close();
    this.dialog.remove();
    this.listening.abort();
  }

  get isOpen(): boolean {
    return this.dialog.open;
  }

  private close(): void {
    if (this.dialog.open) this.dialog.close();
  }

  private closed(): void {
    const waiting = this.waiting;
    this.waiting = [];
    for (const resolve of waiting) resolve();
  }
}
