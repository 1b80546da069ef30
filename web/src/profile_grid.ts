// StringGridRProf: the profile table of the window as a grid of text cells
// over the workspace's table. Column 0 holds the row numbers and row 0 the
// headings, drawn as headings and never edited; the data cells, the
// trailing row's included, are edited in place: one editor is always open
// on the current cell, and every change typed goes into the cell's text at
// once, with no recomputation, so that the next action reads it. Tab and
// Shift+Tab move from cell to cell, row by row, as in the window; the arrow
// keys and Page Up/Down move between rows; Esc, then Tab, leaves the table.
//
// Only the rows in view (and the current one) are in the page, so that
// 1 025 rows and more scroll smoothly.
import type { Workspace } from '@quorvane/core';
import { texts } from './texts';

type Column = 1 | 2;

export interface GridEvents {
  /** The user changed a cell's text. */
  edited(column: Column, row: number): void;
}

const rowHeight = 20;
const overscan = 8;

export class ProfileGrid {
  readonly element: HTMLElement;
  readonly editor: HTMLInputElement;
  private readonly scroller: HTMLElement;
  private readonly spacer: HTMLElement;
  private readonly headings: HTMLElement[];
  private readonly rows = new Map<number, HTMLElement>();
  private current = { row: 1, column: 1 as Column };
  private leaveArmed = false;
  private rowCount = 0;

  constructor(private readonly workspace: Workspace, private readonly events: GridEvents) {
    this.element = document.createElement('div');
    this.element.id = 'StringGridRProf';
    this.element.className = 'profile-grid';
    this.element.setAttribute('role', 'grid');
    this.element.setAttribute('aria-label', texts.table.name);
    this.element.setAttribute('aria-colcount', '3');
    this.element.setAttribute('aria-describedby', 'StringGridRProfHint');

    const head = document.createElement('div');
    head.className = 'grid-head';
    head.setAttribute('role', 'rowgroup');
    const headRow = document.createElement('div');
    headRow.className = 'grid-row';
    headRow.setAttribute('role', 'row');
    headRow.setAttribute('aria-rowindex', '1');
    const headingNames = [texts.table.rowHeading, texts.table.position, texts.table.dose];
    this.headings = headingNames.map((name, column) => {
      const cell = document.createElement('div');
      cell.className = `grid-cell grid-heading c${column}`;
      cell.setAttribute('role', 'columnheader');
      cell.setAttribute('aria-label', name);
      headRow.append(cell);
      return cell;
    });
    head.append(headRow);

    this.scroller = document.createElement('div');
    this.scroller.className = 'grid-scroll';
    this.spacer = document.createElement('div');
    this.spacer.className = 'grid-spacer';
    this.scroller.append(this.spacer);
    this.element.append(head, this.scroller);

    this.editor = document.createElement('input');
    this.editor.type = 'text';
    this.editor.id = 'StringGridRProfEditor';
    this.editor.className = 'grid-editor';
    this.editor.autocomplete = 'off';
    this.editor.spellcheck = false;
    this.editor.addEventListener('input', () => this.typed());
    this.editor.addEventListener('keydown', (event) => this.key(event));
    this.editor.addEventListener('blur', () => { this.leaveArmed = false; });

    this.scroller.addEventListener('scroll', () => this.renderRows());
    this.scroller.addEventListener('mousedown', (event) => this.clicked(event));
    new ResizeObserver(() => this.renderRows()).observe(this.scroller);
  }

  /** The current cell: the one the editor is open on. */
  get currentCell(): { row: number; column: Column } {
    return { ...this.current };
  }

  /** Reads the table again: row count, headings and the rows in view (after an action). */
  refresh(): void {
    this.rowCount = this.workspace.rowCount;
    this.element.setAttribute('aria-rowcount', String(this.rowCount));
    this.spacer.style.height = `${Math.max(0, this.rowCount - 1) * rowHeight}px`;
    this.headings.forEach((cell, column) => { cell.textContent = this.workspace.cell(column as 0 | 1 | 2, 0); });
    if (this.current.row > this.rowCount - 1) this.current.row = Math.max(1, this.rowCount - 1);
    for (const row of [...this.rows.keys()]) {
      if (row > this.rowCount - 1) this.removeRow(row);
    }
    for (const [row, element] of this.rows) this.fillRow(row, element);
    this.renderRows();
    this.showEditor(false);
  }

  /** Puts the keyboard focus into the current cell's editor. */
  focus(): void {
    this.scrollIntoView(this.current.row);
    this.showEditor(true);
  }

  /** Moves the current cell (rows 1 to row count - 1, columns 1 and 2). */
  moveTo(row: number, column: Column, focus = true): void {
    const last = Math.max(1, this.rowCount - 1);
    this.current = { row: Math.min(last, Math.max(1, row)), column };
    this.scrollIntoView(this.current.row);
    this.renderRows();
    this.showEditor(focus);
  }

  private typed(): void {
    const { row, column } = this.current;
    this.workspace.setCell(column, row, this.editor.value);
    this.events.edited(column, row);
  }

  private key(event: KeyboardEvent): void {
    const { row, column } = this.current;
    const page = Math.max(1, Math.floor(this.scroller.clientHeight / rowHeight) - 1);
    if (event.key === 'Escape') {
      this.leaveArmed = true;
      return;
    }
    if (event.key === 'Tab') {
      if (this.leaveArmed) return;  // the browser moves the focus on
      const forward = !event.shiftKey;
      const last = this.rowCount - 1;
      if (forward && row >= last && column === 2) return;
      if (!forward && row <= 1 && column === 1) return;
      event.preventDefault();
      if (forward) this.moveTo(column === 1 ? row : row + 1, column === 1 ? 2 : 1);
      else this.moveTo(column === 2 ? row : row - 1, column === 2 ? 1 : 2);
      return;
    }
    const moves: Record<string, () => void> = {
      ArrowUp: () => this.moveTo(row - 1, column),
      ArrowDown: () => this.moveTo(row + 1, column),
      PageUp: () => this.moveTo(row - page, column),
      PageDown: () => this.moveTo(row + page, column),
    };
    if (event.ctrlKey && event.key === 'Home') moves.Home = () => this.moveTo(1, 1);
    if (event.ctrlKey && event.key === 'End') moves.End = () => this.moveTo(this.rowCount - 1, 2);
    const move = moves[event.key];
    if (move && !event.altKey) {
      event.preventDefault();
      move();
    }
  }

  private clicked(event: MouseEvent): void {
    const target = (event.target as HTMLElement).closest<HTMLElement>('[data-column]');
    if (!target || target === this.editor) return;
    const column = Number(target.dataset.column);
    const row = Number(target.parentElement?.dataset.row);
    if ((column === 1 || column === 2) && row >= 1) {
      event.preventDefault();
      this.moveTo(row, column);
    }
  }

  private scrollIntoView(row: number): void {
    const top = (row - 1) * rowHeight;
    const view = this.scroller;
    if (top < view.scrollTop) view.scrollTop = top;
    else if (top + rowHeight > view.scrollTop + view.clientHeight) view.scrollTop = top + rowHeight - view.clientHeight;
  }

  // The rows in view, the current one, and no others.
  private renderRows(): void {
    const last = this.rowCount - 1;
    const first = Math.max(1, Math.floor(this.scroller.scrollTop / rowHeight) + 1 - overscan);
    const end = Math.min(last, Math.ceil((this.scroller.scrollTop + this.scroller.clientHeight) / rowHeight) + overscan);
    for (const row of [...this.rows.keys()]) {
      if ((row < first || row > end) && row !== this.current.row) this.removeRow(row);
    }
    for (let row = first; row <= end; ++row) if (!this.rows.has(row)) this.addRow(row);
    if (last >= 1 && !this.rows.has(this.current.row)) this.addRow(this.current.row);
  }

  private addRow(row: number): void {
    const element = document.createElement('div');
    element.className = 'grid-row';
    element.setAttribute('role', 'row');
    element.setAttribute('aria-rowindex', String(row + 1));
    element.dataset.row = String(row);
    element.style.transform = `translateY(${(row - 1) * rowHeight}px)`;
    for (const column of [0, 1, 2] as const) {
      const cell = document.createElement('div');
      cell.className = `grid-cell c${column}`;
      cell.setAttribute('role', column === 0 ? 'rowheader' : 'gridcell');
      if (column !== 0) cell.dataset.column = String(column);
      element.append(cell);
    }
    this.fillRow(row, element);
    this.rows.set(row, element);
    this.spacer.append(element);
    if (row === this.current.row) this.placeEditor(element);
  }

  // The cells' texts as the table holds them; the editor's cell keeps its editor.
  private fillRow(row: number, element: HTMLElement): void {
    for (const column of [0, 1, 2] as const) {
      const cell = element.children[column] as HTMLElement;
      if (!cell.contains(this.editor)) cell.textContent = this.workspace.cell(column, row);
    }
  }

  private removeRow(row: number): void {
    const element = this.rows.get(row);
    if (!element) return;
    if (element.contains(this.editor)) return;
    element.remove();
    this.rows.delete(row);
  }

  // The editor goes into the current cell, with the cell's text, selected.
  private showEditor(focus: boolean): void {
    const row = this.rows.get(this.current.row);
    if (!row) return;
    const hadFocus = document.activeElement === this.editor;
    this.placeEditor(row);
    if (focus || hadFocus) {
      this.editor.focus({ preventScroll: true });
      this.editor.select();
    }
  }

  private placeEditor(rowElement: HTMLElement): void {
    const { row, column } = this.current;
    const oldCell = this.editor.parentElement;
    const cell = rowElement.children[column] as HTMLElement;
    if (oldCell && oldCell !== cell) {
      oldCell.classList.remove('current');
      const oldRow = Number(oldCell.parentElement?.dataset.row);
      const oldColumn = Number(oldCell.dataset.column) as Column;
      const hadFocus = document.activeElement === this.editor;
      this.editor.remove();
      oldCell.textContent = this.workspace.cell(oldColumn, oldRow);
      if (!this.isInView(oldRow) && oldRow !== row) {
        oldCell.parentElement?.remove();
        this.rows.delete(oldRow);
      }
      if (hadFocus) queueMicrotask(() => this.editor.focus({ preventScroll: true }));
    }
    if (this.editor.parentElement !== cell) {
      cell.textContent = '';
      cell.append(this.editor);
    }
    cell.classList.add('current');
    this.editor.value = this.workspace.cell(column, row);
    this.editor.setAttribute('aria-label', texts.table.cell(row, column === 1 ? texts.table.position : texts.table.dose));
  }

  private isInView(row: number): boolean {
    const top = (row - 1) * rowHeight;
    return top + rowHeight > this.scroller.scrollTop - overscan * rowHeight
      && top < this.scroller.scrollTop + this.scroller.clientHeight + overscan * rowHeight;
  }
}
