#pragma once

class QWidget;

// Every single-line edit box of Form gets its text trimmed and each run of
// blanks reduced to one blank, before the screen saves what was typed.
// Masked edits and the edit parts of numeric and combo boxes are left alone.
void PNormalizaEspacosEdits(QWidget* Form);
