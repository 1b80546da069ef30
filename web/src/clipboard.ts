// Puts a text on the system clipboard exactly as given (CR LF kept): the
// asynchronous clipboard where the page is a secure context (https, a file
// opened from disk, localhost), otherwise the copy command of the page,
// whose copy event hands the clipboard the text itself (a text field would
// turn CR LF into LF). Resolves with whether the clipboard took it.

function copyThroughCopyEvent(text: string): boolean {
  let written = false;
  const onCopy = (event: ClipboardEvent) => {
    if (!event.clipboardData) return;
    event.clipboardData.setData('text/plain', text);
    event.preventDefault();
    written = true;
  };
  document.addEventListener('copy', onCopy, true);
  try {
    // The command needs a selection in some browsers, and a user's click in all.
    const ok = document.execCommand('copy');
    return ok && written;
  } catch {
    return false;
  } finally {
    document.removeEventListener('copy', onCopy, true);
  }
}

function asyncClipboard(): boolean {
  return window.isSecureContext && typeof navigator.clipboard?.writeText === 'function';
}

export async function writeClipboardText(text: string): Promise<boolean> {
  if (asyncClipboard()) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      // Refused (no permission, no focus): try the copy command.
    }
  }
  return copyThroughCopyEvent(text);
}

/** Which way a copy would go, for the page's status line and the tests. */
export function clipboardWay(): 'async' | 'copy-command' {
  return asyncClipboard() ? 'async' : 'copy-command';
}
