<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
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
</TS>
