/*
 * Gives derived fixtures two suppliers and a one-call insert for their entry invoices; a derived
 * SetUp() calls this one before inserting, so that the supplier codes already exist.
 */
#pragma once

// Entry invoices of branch "01" from suppliers 000001 and 000002 on a fresh
// database, for the lookup of a supplier invoice number.
#include "core/conexao/conexao.h"
#include "invoicing/dialogs/notas_mesmo_num_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

class NotasMesmoNum : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'ALFA')"));
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'BETA')"));
    }
    void entrada(const QString& Fornec, const QString& Numero, const QString& Original, const QString& Nfse = {},
                 const QString& Filial = QStringLiteral("01"))
    {
        // Placeholders follow the order of the arguments, not of the columns: %1 is the supplier,
        // %2 the entry number. An omitted Nfse goes in as '' and not as NULL.
        banco.executar(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, NUMERONFORIGINAL, "
                                      "NUMERONFSE, DT_EMISSAO, DT_ENTRADA, TOTALNF) VALUES ('%5', '%2', '%1', '1', '%3', "
                                      "'%4', '2026-12-01', '2026-12-02', 99.9)")
                           .arg(Fornec, Numero, Original, Nfse, Filial));
    }
};
