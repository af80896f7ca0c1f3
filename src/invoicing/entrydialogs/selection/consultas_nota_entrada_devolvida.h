#pragma once

#include <QString>

// The list "Selecione a entrada a ser devolvida" of a purchase return: the
// incoming invoices (NFENTRC) of a branch from one supplier, with the
// supplier's number, the issue and entry dates, the total and the internal
// number NUMERONF. The search window binds one value only: the key is the
// branch (2 characters) followed by the supplier, both bound.
namespace notaEntradaDevolvida {

inline QString TextoConsulta()
{
    return QStringLiteral(
        "SELECT NUMERONFORIGINAL, DT_EMISSAO, DT_ENTRADA, TOTALNF, NUMERONF FROM NFENTRC "
        "WHERE CODEMPRESA = SUBSTRING(CAST(:PCodComp AS VARCHAR(20)) FROM 1 FOR 2) "
        "AND CODFORNEC = SUBSTRING(CAST(:PCodComp AS VARCHAR(20)) FROM 3 FOR 18) "
        "ORDER BY DT_ENTRADA, NUMERONF");
}

inline QString Chave(const QString& CodEmpresa, const QString& CodFornec)
{
    return CodEmpresa.trimmed().rightJustified(2, u'0').left(2) + CodFornec.trimmed();
}

}  // namespace notaEntradaDevolvida
