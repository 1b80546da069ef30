<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>quorvane::ImportDialog</name>
    <message>
        <source>     ... %1 lines in all</source>
        <translation>     ... %1 lines in all</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>Import %1</source>
        <translation>Import %1</translation>
    </message>
    <message>
        <source>Import into the table</source>
        <translation>Import into the table</translation>
    </message>
    <message>
        <source>&lt;b&gt;First lines of the file&lt;/b&gt;</source>
        <translation>&lt;b&gt;First lines of the file&lt;/b&gt;</translation>
    </message>
    <message>
        <source>Detected</source>
        <translation>Detected</translation>
    </message>
    <message>
        <source>Columns and units</source>
        <translation>Columns and units</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimiter</translation>
    </message>
    <message>
        <source>. (point)</source>
        <translation>. (point)</translation>
    </message>
    <message>
        <source>, (comma)</source>
        <translation>, (comma)</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Decimal mark</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>detected</translation>
    </message>
    <message>
        <source>A column number from 1, or the column's name in the header</source>
        <translation>A column number from 1, or the column's name in the header</translation>
    </message>
    <message>
        <source>Position column</source>
        <translation>Position column</translation>
    </message>
    <message>
        <source>Dose column</source>
        <translation>Dose column</translation>
    </message>
    <message>
        <source>Position unit</source>
        <translation>Position unit</translation>
    </message>
    <message>
        <source>A dose rate (mGy/s ...), a dose per rotation (mGy, uGy) or relative values (gray values, uncalibrated): the readouts follow it</source>
        <translation>A dose rate (mGy/s ...), a dose per rotation (mGy, uGy) or relative values (gray values, uncalibrated): the readouts follow it</translation>
    </message>
    <message>
        <source>Dose unit</source>
        <translation>Dose unit</translation>
    </message>
    <message>
        <source>Recorded scan (positions in s or ms)</source>
        <translation>Recorded scan (positions in s or ms)</translation>
    </message>
    <message>
        <source>A probe recording under a moving table gives times: position = table speed x time. The table speed is that of the scan recorded, not of the scan to simulate: pitch x beam width / rotation time.</source>
        <translation>A probe recording under a moving table gives times: position = table speed x time. The table speed is that of the scan recorded, not of the scan to simulate: pitch x beam width / rotation time.</translation>
    </message>
    <message>
        <source>Table speed</source>
        <translation>Table speed</translation>
    </message>
    <message>
        <source>mm/s</source>
        <translation>mm/s</translation>
    </message>
    <message>
        <source>From the scan:</source>
        <translation>From the scan:</translation>
    </message>
    <message>
        <source>The nominal beam width: slice width x slice number</source>
        <translation>The nominal beam width: slice width x slice number</translation>
    </message>
    <message>
        <source>    Pitch</source>
        <translation>    Pitch</translation>
    </message>
    <message>
        <source>    Rotation time</source>
        <translation>    Rotation time</translation>
    </message>
    <message>
        <source>s</source>
        <translation>s</translation>
    </message>
    <message>
        <source>    Beam width</source>
        <translation>    Beam width</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>the median step</source>
        <translation>the median step</translation>
    </message>
    <message>
        <source>Spacing</source>
        <translation>Spacing</translation>
    </message>
    <message>
        <source>Put 0 at the half-maximum centre</source>
        <translation>Put 0 at the half-maximum centre</translation>
    </message>
    <message>
        <source>Slice width</source>
        <translation>Slice width</translation>
    </message>
    <message>
        <source>Slice number</source>
        <translation>Slice number</translation>
    </message>
    <message>
        <source>Slice width and number go into the slice fields when given.</source>
        <translation>Slice width and number go into the slice fields when given.</translation>
    </message>
    <message>
        <source>The profile the import gives</source>
        <translation>The profile the import gives</translation>
    </message>
    <message>
        <source>Position (mm)</source>
        <translation>Position (mm)</translation>
    </message>
    <message>
        <source>Table speed (mm/s)</source>
        <translation>Table speed (mm/s)</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Rotation time (s)</source>
        <translation>Rotation time (s)</translation>
    </message>
    <message>
        <source>Beam width (mm)</source>
        <translation>Beam width (mm)</translation>
    </message>
    <message>
        <source>Spacing (mm)</source>
        <translation>Spacing (mm)</translation>
    </message>
    <message>
        <source>Resampling: %1</source>
        <translation>Resampling: %1</translation>
    </message>
    <message>
        <source>Nothing imported: the import stops at the error below.</source>
        <translation>Nothing imported: the import stops at the error below.</translation>
    </message>
    <message>
        <source>Detected: %1</source>
        <translation>Detected: %1</translation>
    </message>
    <message>
        <source>detected: %1</source>
        <translation>detected: %1</translation>
    </message>
    <message>
        <source>now %1</source>
        <translation>now %1</translation>
    </message>
    <message>
        <source>Import a measured profile</source>
        <translation>Import a measured profile</translation>
    </message>
    <message>
        <source>Measurements (*.csv *.txt *.tsv *.dat *.asc);;All files (*)</source>
        <translation>Measurements (*.csv *.txt *.tsv *.dat *.asc);;All files (*)</translation>
    </message>
</context>
<context>
    <name>ImportSummary</name>
    <message>
        <source>chosen</source>
        <translation>chosen</translation>
    </message>
    <message>
        <source>detected</source>
        <translation>detected</translation>
    </message>
    <message>
        <source>from the header</source>
        <translation>from the header</translation>
    </message>
    <message>
        <source>from the column name</source>
        <translation>from the column name</translation>
    </message>
    <message>
        <source>assumed</source>
        <translation>assumed</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>spaces</source>
        <translation>spaces</translation>
    </message>
    <message>
        <source>column %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>%1 in all; header rows: %2; data from line %3 to %4; skipped: %5</source>
        <translation>%1 in all; header rows: %2; data from line %3 to %4; skipped: %5</translation>
    </message>
    <message>
        <source>equal steps of %1 mm</source>
        <translation>equal steps of %1 mm</translation>
    </message>
    <message>
        <source>unequal steps, the median %1 mm</source>
        <translation>unequal steps, the median %1 mm</translation>
    </message>
    <message>
        <source>%1 from %2 to %3 mm, %4, %5</source>
        <translation>%1 from %2 to %3 mm, %4, %5</translation>
    </message>
    <message>
        <source>descending</source>
        <translation>descending</translation>
    </message>
    <message>
        <source>ascending</source>
        <translation>ascending</translation>
    </message>
    <message>
        <source>none: the samples are the profile</source>
        <translation>none: the samples are the profile</translation>
    </message>
    <message>
        <source>linear interpolation onto steps of %1 mm</source>
        <translation>linear interpolation onto steps of %1 mm</translation>
    </message>
    <message>
        <source>the mean of the samples in each step of %1 mm (%2 steps without a sample interpolated)</source>
        <translation>the mean of the samples in each step of %1 mm (%2 steps without a sample interpolated)</translation>
    </message>
    <message>
        <source>Encoding</source>
        <translation>Encoding</translation>
    </message>
    <message>
        <source>Delimiter</source>
        <translation>Delimiter</translation>
    </message>
    <message>
        <source>Decimal mark</source>
        <translation>Decimal mark</translation>
    </message>
    <message>
        <source>Lines</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>%1, in %2 (%3)</source>
        <translation>%1, in %2 (%3)</translation>
    </message>
    <message>
        <source>Dose</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>%1, in %2 (%3): %4</source>
        <translation>%1, in %2 (%3): %4</translation>
    </message>
    <message>
        <source>Table speed</source>
        <translation>Table speed</translation>
    </message>
    <message>
        <source>%1 mm/s (%2)</source>
        <translation>%1 mm/s (%2)</translation>
    </message>
    <message>
        <source>pitch x beam width / rotation time</source>
        <translation>pitch x beam width / rotation time</translation>
    </message>
    <message>
        <source>as given</source>
        <translation>as given</translation>
    </message>
    <message>
        <source>Samples</source>
        <translation>Samples</translation>
    </message>
    <message>
        <source>Resampling</source>
        <translation>Resampling</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>half maximum centred at %1 mm, every position shifted by %2 mm</source>
        <translation>half maximum centred at %1 mm, every position shifted by %2 mm</translation>
    </message>
    <message>
        <source>Profile</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>%1 points, %2 mm apart</source>
        <translation>%1 points, %2 mm apart</translation>
    </message>
</context>
<context>
    <name>quorvane::MainWindow</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>&amp;Import...</source>
        <translation>&amp;Import...</translation>
    </message>
</context>
<context>
    <name>Quorvane</name>
    <message>
        <source>Quorvane chart</source>
        <translation>Quorvane chart</translation>
    </message>
    <message>
        <source>PNG image (*.png)</source>
        <translation>PNG image (*.png)</translation>
    </message>
    <message>
        <source>SVG drawing (*.svg)</source>
        <translation>SVG drawing (*.svg)</translation>
    </message>
    <message>
        <source>PDF document (*.pdf)</source>
        <translation>PDF document (*.pdf)</translation>
    </message>
    <message>
        <source>Profiles (*.txt *.tsv *.csv *.dat)</source>
        <translation>Profiles (*.txt *.tsv *.csv *.dat)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>All files (*)</translation>
    </message>
    <message>
        <source>measured profile</source>
        <translation>measured profile</translation>
    </message>
    <message>
        <source>accumulated profile</source>
        <translation>accumulated profile</translation>
    </message>
    <message>
        <source>dose rate</source>
        <translation>dose rate</translation>
    </message>
    <message>
        <source>dose</source>
        <translation>dose</translation>
    </message>
    <message>
        <source>%1
position %2 mm
%3 %4</source>
        <translation>%1
position %2 mm
%3 %4</translation>
    </message>
    <message>
        <source>Approach to equilibrium h(L)</source>
        <translation>Approach to equilibrium h(L)</translation>
    </message>
    <message>
        <source>Measured</source>
        <translation>Measured</translation>
    </message>
    <message>
        <source>Accumulated</source>
        <translation>Accumulated</translation>
    </message>
    <message>
        <source>no profile drawn yet</source>
        <translation>no profile drawn yet</translation>
    </message>
    <message>
        <source>no CalMS or CalHS yet</source>
        <translation>no CalMS or CalHS yet</translation>
    </message>
    <message>
        <source>the last %1</source>
        <translation>the last %1</translation>
    </message>
    <message>
        <source>the last %1 of %2</source>
        <translation>the last %1 of %2</translation>
    </message>
    <message>
        <source>%1 failed: %2</source>
        <translation>%1 failed: %2</translation>
    </message>
    <message>
        <source>%1: from the previous %2 (%3)</source>
        <translation>%1: from the previous %2 (%3)</translation>
    </message>
    <message>
        <source> The slice width and number a failed Load set are used from the next draw on.</source>
        <translation> The slice width and number a failed Load set are used from the next draw on.</translation>
    </message>
    <message>
        <source>%1: %2 (its curve is drawn, but copying it to the clipboard failed: %3)</source>
        <translation>%1: %2 (its curve is drawn, but copying it to the clipboard failed: %3)</translation>
    </message>
    <message>
        <source>%1: none (%2)</source>
        <translation>%1: none (%2)</translation>
    </message>
    <message>
        <source>%1: none (%2 failed after emptying its curve: %3)</source>
        <translation>%1: none (%2 failed after emptying its curve: %3)</translation>
    </message>
    <message>
        <source> The red curve shows the rows read before the error.</source>
        <translation> The red curve shows the rows read before the error.</translation>
    </message>
    <message>
        <source> The green curve shows the part drawn before the error.</source>
        <translation> The green curve shows the part drawn before the error.</translation>
    </message>
    <message>
        <source>Dose rate (mGy/s)</source>
        <translation>Dose rate (mGy/s)</translation>
    </message>
    <message>
        <source>Dose per rotation (mGy)</source>
        <translation>Dose per rotation (mGy)</translation>
    </message>
    <message>
        <source>Relative (uncalibrated)</source>
        <translation>Relative (uncalibrated)</translation>
    </message>
    <message>
        <source>Dose (mGy)</source>
        <translation>Dose (mGy)</translation>
    </message>
    <message>
        <source>Relative dose</source>
        <translation>Relative dose</translation>
    </message>
    <message>
        <source>Dose per rotation (rates × %1 s)</source>
        <translation>Dose per rotation (rates × %1 s)</translation>
    </message>
    <message>
        <source>Quantity</source>
        <translation>Quantity</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>not equally spaced</source>
        <translation>not equally spaced</translation>
    </message>
    <message>
        <source>Readouts</source>
        <translation>Readouts</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Profile values</source>
        <translation>Profile values</translation>
    </message>
    <message>
        <source>Measured: no profile drawn yet</source>
        <translation>Measured: no profile drawn yet</translation>
    </message>
    <message>
        <source>Accumulated: no CalMS or CalHS yet</source>
        <translation>Accumulated: no CalMS or CalHS yet</translation>
    </message>
    <message>
        <source>What the profile's second column holds; the readouts' units follow it</source>
        <translation>What the profile's second column holds; the readouts' units follow it</translation>
    </message>
    <message>
        <source>Rotation time (s)</source>
        <translation>Rotation time (s)</translation>
    </message>
    <message>
        <source>The exposure time of one rotation, in seconds: the dose-rate readouts times it are the dose per rotation, in mGy</source>
        <translation>The exposure time of one rotation, in seconds: the dose-rate readouts times it are the dose per rotation, in mGy</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Copy whole table</source>
        <translation>Copy whole table</translation>
    </message>
    <message>
        <source>Effective pitch %1 ≠ typed pitch %2: the step was snapped to whole samples</source>
        <translation>Effective pitch %1 ≠ typed pitch %2: the step was snapped to whole samples</translation>
    </message>
    <message>
        <source>Measured and accumulated profile: positions </source>
        <translation>Measured and accumulated profile: positions </translation>
    </message>
    <message>
        <source>Measured profile: positions </source>
        <translation>Measured profile: positions </translation>
    </message>
    <message>
        <source>Table of the accumulation: positions </source>
        <translation>Table of the accumulation: positions </translation>
    </message>
    <message>
        <source>CalMS and CalHS take row 2 - row 1 as the step of the whole profile.</source>
        <translation>CalMS and CalHS take row 2 - row 1 as the step of the whole profile.</translation>
    </message>
    <message>
        <source>Rotation time "%1" is not a positive number of seconds: no dose per rotation is shown</source>
        <translation>Rotation time "%1" is not a positive number of seconds: no dose per rotation is shown</translation>
    </message>
    <message>
        <source>Key</source>
        <translation>Key</translation>
    </message>
    <message>
        <source> report</source>
        <translation> report</translation>
    </message>
    <message>
        <source> — CT dose profile report</source>
        <translation> — CT dose profile report</translation>
    </message>
    <message>
        <source>Created %1</source>
        <translation>Created %1</translation>
    </message>
    <message>
        <source>Profile: %1</source>
        <translation>Profile: %1</translation>
    </message>
    <message>
        <source>About Quorvane</source>
        <translation>About Quorvane</translation>
    </message>
    <message>
        <source>%1 was not in %2: the value from before is used. Type a value to take one for this profile.</source>
        <translation>%1 was not in %2: the value from before is used. Type a value to take one for this profile.</translation>
    </message>
    <message>
        <source>slice width and number were not in %1: the values from before are used</source>
        <translation>slice width and number were not in %1: the values from before are used</translation>
    </message>
    <message>
        <source>slice %1 was not in %2: the value from before is used</source>
        <translation>slice %1 was not in %2: the value from before is used</translation>
    </message>
    <message>
        <source>width</source>
        <translation>width</translation>
    </message>
    <message>
        <source>number</source>
        <translation>number</translation>
    </message>
    <message>
        <source>the table</source>
        <translation>the table</translation>
    </message>
    <message>
        <source> (edited)</source>
        <translation> (edited)</translation>
    </message>
    <message>
        <source>The profile table has edits that are not saved. Save them before closing?</source>
        <translation>The profile table has edits that are not saved. Save them before closing?</translation>
    </message>
    <message>
        <source>The profile table (from %1) has edits that are not saved. Save them before closing?</source>
        <translation>The profile table (from %1) has edits that are not saved. Save them before closing?</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Load...</source>
        <translation>&amp;Load...</translation>
    </message>
    <message>
        <source>&amp;Recent profiles</source>
        <translation>&amp;Recent profiles</translation>
    </message>
    <message>
        <source>&amp;Save profile table as...</source>
        <translation>&amp;Save profile table as...</translation>
    </message>
    <message>
        <source>Save &amp;accumulated profile as...</source>
        <translation>Save &amp;accumulated profile as...</translation>
    </message>
    <message>
        <source>&amp;Export chart...</source>
        <translation>&amp;Export chart...</translation>
    </message>
    <message>
        <source>&amp;Report (PDF)...</source>
        <translation>&amp;Report (PDF)...</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Profile</source>
        <translation>&amp;Profile</translation>
    </message>
    <message>
        <source>&amp;Draw (measure the table)</source>
        <translation>&amp;Draw (measure the table)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;About Quorvane</source>
        <translation>&amp;About Quorvane</translation>
    </message>
    <message>
        <source>&amp;Language</source>
        <translation>&amp;Language</translation>
    </message>
    <message>
        <source>System</source>
        <translation>System</translation>
    </message>
    <message>
        <source>(applies at the next start)</source>
        <translation>(applies at the next start)</translation>
    </message>
    <message>
        <source>(none)</source>
        <translation>(none)</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Clear</translation>
    </message>
    <message>
        <source>Save profile table as</source>
        <translation>Save profile table as</translation>
    </message>
    <message>
        <source>Save accumulated profile as</source>
        <translation>Save accumulated profile as</translation>
    </message>
    <message>
        <source>Export chart</source>
        <translation>Export chart</translation>
    </message>
    <message>
        <source>Report (PDF)</source>
        <translation>Report (PDF)</translation>
    </message>
    <message>
        <source>Calculation details</source>
        <translation>Calculation details</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Item</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Value</translation>
    </message>
    <message>
        <source>Measured column</source>
        <translation>Measured column</translation>
    </message>
    <message>
        <source>Accumulated column</source>
        <translation>Accumulated column</translation>
    </message>
    <message>
        <source>Pitch</source>
        <translation>Pitch</translation>
    </message>
    <message>
        <source>Sample spacing</source>
        <translation>Sample spacing</translation>
    </message>
    <message>
        <source>Rotation time</source>
        <translation>Rotation time</translation>
    </message>
    <message>
        <source>PeakValue (result field)</source>
        <translation>PeakValue (result field)</translation>
    </message>
    <message>
        <source>FWHM(mm) (result field)</source>
        <translation>FWHM(mm) (result field)</translation>
    </message>
    <message>
        <source>Result fields written by</source>
        <translation>Result fields written by</translation>
    </message>
    <message>
        <source>Data rows of the table</source>
        <translation>Data rows of the table</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
    <message>
        <source>%1 on %2</source>
        <translation>%1 on %2</translation>
    </message>
</context>
<context>
    <name>quorvane::ImportChoices</name>
    <message>
        <source>give both the position and the dose column, or neither for the first two numeric columns</source>
        <translation>give both the position and the dose column, or neither for the first two numeric columns</translation>
    </message>
</context>
</TS>
