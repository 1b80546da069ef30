// Starts the WebAssembly core: from quorvane-core.wasm beside the page, or,
// in the single-file page, from the bytes inlined into it as base64.
import { loadQuorvane, type Quorvane } from '@quorvane/core';

declare global {
  interface Window {
    /** The core's bytes as base64, set by the single-file page. */
    QUORVANE_CORE_WASM?: string;
  }
}

function decodeBase64(text: string): Uint8Array {
  const binary = atob(text);
  const bytes = new Uint8Array(binary.length);
  for (let i = 0; i < binary.length; ++i) bytes[i] = binary.charCodeAt(i);
  return bytes;
}

export async function startCore(): Promise<Quorvane> {
  const inlined = window.QUORVANE_CORE_WASM;
  return loadQuorvane(inlined ? { wasmBinary: decodeBase64(inlined) } : {});
}
