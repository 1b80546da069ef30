// The report for a QA record: one page with the program and version, the
// date and time, the profile's name, the four parameter texts, the chart
// (vector), the readouts of both columns with their units and keys, the
// calculation details and the notes. The page builds it into a section that
// only the print style shows, then opens the browser's print dialog, whose
// "Save as PDF" gives the report as a file.
import { texts } from './texts';

export interface ReportContent {
  program: string;
  created: Date;
  profilePath: string;
  parameters: Array<[string, string]>;
  chartSvg: string;
  readoutRows: string[][]; // name, key, measured, accumulated, unit
  details: Array<[string, string]>;
  notes: string[];
}

function table(caption: string, headings: string[], rows: string[][]): HTMLTableElement {
  const made = document.createElement('table');
  const title = document.createElement('caption');
  title.textContent = caption;
  const head = document.createElement('thead');
  const headRow = document.createElement('tr');
  for (const heading of headings) {
    const cell = document.createElement('th');
    cell.scope = 'col';
    cell.textContent = heading;
    headRow.append(cell);
  }
  head.append(headRow);
  const body = document.createElement('tbody');
  for (const row of rows) {
    const line = document.createElement('tr');
    for (const text of row) {
      const cell = document.createElement('td');
      cell.textContent = text;
      line.append(cell);
    }
    body.append(line);
  }
  made.append(title, head, body);
  return made;
}

export function fillReport(section: HTMLElement, content: ReportContent): void {
  section.replaceChildren();
  const title = document.createElement('h1');
  title.textContent = texts.report.title(content.program);
  const created = document.createElement('p');
  created.textContent = texts.report.created(content.created.toLocaleString());
  const profile = document.createElement('p');
  profile.textContent = texts.report.profile(content.profilePath);
  const chart = document.createElement('img');
  chart.className = 'report-chart';
  chart.alt = 'Quorvane chart';
  chart.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(content.chartSvg)}`;
  section.append(title, created, profile,
    table(texts.report.parameters, [texts.report.item, texts.report.value], content.parameters),
    chart,
    table(texts.report.readouts, [texts.panel.quantity, texts.report.key, texts.panel.measured, texts.panel.accumulated, texts.panel.unit], content.readoutRows),
    table(texts.report.details, [texts.report.item, texts.report.value], content.details));
  if (content.notes.length > 0) {
    const heading = document.createElement('h2');
    heading.textContent = texts.report.notes;
    const list = document.createElement('ul');
    for (const note of content.notes) {
      const item = document.createElement('li');
      item.textContent = note;
      list.append(item);
    }
    section.append(heading, list);
  }
}
