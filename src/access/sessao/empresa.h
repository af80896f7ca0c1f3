#pragma once

#include "core/db/coluna_modelo.h"

#include <QMetaType>
#include <QString>

class TCustomConnection;

// The installation record: the single row of EMPRESA, of which the program
// keeps only the registered company name that screens, reports and the
// session show. Read once when created; the main window keeps the object for
// the run.
class TEmpresa {
    Q_GADGET
    Q_PROPERTY(QString Empresa MEMBER Empresa)
    MOVANTA_FATOS(Empresa, "coluna=EMPRESA")

public:
    // Reads the row through the database given (not owned); nullptr: the
    // main window's registered database ("DbMovanta").
    explicit TEmpresa(TCustomConnection* Banco = nullptr);

    // Reads the first row of EMPRESA again. An empty table leaves the name
    // blank; a table without the column EMPRESA raises the missing-field error.
    void Carrega();

    // The column EMPRESA as stored: not trimmed, converted or checked.
    QString Empresa;

private:
    TCustomConnection* banco_;
};
