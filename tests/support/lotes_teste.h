#pragma once

#include "support/banco_teste.h"

#include <QString>

// One entry of a lot into branch "01"'s stock (a LOTES row), written as the
// entry invoices write it: kind "01", supplier "000009", the entry's
// document, product and lot, entry and expiry days ('YYYY-MM-DD'; empty: no
// date), the quantity that came in and what the lot movements have already
// written off and reserved of it.
struct EntradaDeLote {
    const char* documento = "NF1";
    const char* produto = "000001";
    const char* lote = "A1";
    const char* entrada = "2026-01-10";
    const char* validade = "2027-01-31";
    double quantidade = 10;
    double baixada = 0;
    double reservada = 0;
    double precoVenda = 0;
    const char* numDocOrig = nullptr;  // NULL when none
};

inline void gravarEntradaDeLote(const BancoDeTeste& Banco, const EntradaDeLote& e)
{
    const auto data = [](const char* d) {
        return (d && *d) ? QStringLiteral("'%1'").arg(QLatin1String(d)) : QStringLiteral("NULL");
    };
    Banco.executar(QStringLiteral("INSERT INTO LOTES (CODEMPRESA, TIPOMOV, CODFORNEC, DOCUMENTO, CODPROD, CODLOTE, "
                                  "DT_ENTRADA, DT_FABRICACAO, DT_VALIDADE, QUANTIDADE, QTDEBAIXADA, QTDERESERVADA, "
                                  "PRECOVENDA, NUMDOCORIG) VALUES ('01', '01', '000009', '%1', '%2', '%3', %4, "
                                  "'2026-01-01', %5, %6, %7, %8, %9, %10)")
                       .arg(QLatin1String(e.documento), QLatin1String(e.produto), QLatin1String(e.lote),
                            data(e.entrada), data(e.validade))
                       .arg(e.quantidade)
                       .arg(e.baixada)
                       .arg(e.reservada)
                       .arg(e.precoVenda)
                       .arg(e.numDocOrig ? QStringLiteral("'%1'").arg(QLatin1String(e.numDocOrig))
                                         : QStringLiteral("NULL")));
}
