#pragma once

class QAction;
class QLabel;
class TSQLConnection;

// The main window's background picture, kept per user (and per branch where
// IMAGEMFUNDO has the column CODEMPRESA) in the database; the user "ALL"
// holds the picture of users who have none. The user and branch are the
// logged ones (ValoresLogin). Carregada is the window's own mark, true while
// a stored picture is on display; the routines below keep it.

// Shows the user's picture (the branch's, else any of the user's, else the
// one of "ALL"); nothing when there is none. A picture in the old bitmap
// form is shown with a notice; a blob that is no picture raises.
void PCarregaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem, bool& Carregada);
// Deletes the user's picture (of the branch, else the user's first) and
// clears the display. A database error is shown and the display still
// cleared.
void PApagaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem, bool& Carregada);
// Lets the user choose a JPEG or BMP file, shows it and stores it for the
// user (and branch): a BMP stored as JPEG, any other file as its bytes.
void PGravaImagemFundo(TSQLConnection* Conexao, QLabel* Imagem, bool& Carregada);
// Stretched or natural-size picture, following the menu item's check mark.
void PAlternaAjusteImagemFundo(QLabel* Imagem, QAction* Item);
