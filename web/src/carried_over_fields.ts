// EditSW and EditSN while they hold values carried over from before a Load
// whose file had no header line: each is tinted and says so in its tooltip
// until the user types into it or a Load with a header line writes both;
// the panel shows a note. The fields keep their texts.
//   mark('helical.txt') -> note() 'slice width and number were not in helical.txt: ...'
import { texts } from './texts';

interface MarkedField {
  input: HTMLInputElement;
  caption: string;
  marked: boolean;
}

export class CarriedOverFields {
  private readonly width: MarkedField;
  private readonly number: MarkedField;
  private file = '';

  constructor(sliceWidth: HTMLInputElement, sliceNumber: HTMLInputElement, private readonly changed: () => void) {
    this.width = { input: sliceWidth, caption: texts.captions.sliceWidth, marked: false };
    this.number = { input: sliceNumber, caption: texts.captions.sliceNumber, marked: false };
    // Only what the user types counts as taking the value for this profile.
    sliceWidth.addEventListener('input', () => this.show(this.width, false));
    sliceNumber.addEventListener('input', () => this.show(this.number, false));
  }

  mark(file: string): void {
    this.file = file;
    this.show(this.width, true);
    this.show(this.number, true);
  }

  /** The marks of the same fields on the page as it was before it was built again (another language). */
  takeOver(previous: CarriedOverFields): void {
    this.file = previous.file;
    this.show(this.width, previous.width.marked);
    this.show(this.number, previous.number.marked);
  }

  clear(): void {
    this.show(this.width, false);
    this.show(this.number, false);
  }

  /** The panel's note; empty while neither field is marked. */
  note(): string {
    if (this.width.marked && this.number.marked) return texts.carriedOver.both(this.file);
    if (!this.width.marked && !this.number.marked) return '';
    return texts.carriedOver.one(this.width.marked ? 'width' : 'number', this.file);
  }

  private show(field: MarkedField, marked: boolean): void {
    const wasMarked = field.marked;
    field.marked = marked;
    field.input.classList.toggle('carried-over', marked);
    if (marked) field.input.title = texts.carriedOver.tooltip(field.caption, this.file);
    else field.input.removeAttribute('title');
    if (marked || wasMarked) this.changed();
  }
}
