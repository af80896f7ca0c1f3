/*
 * Answers two questions about issued invoices, the highest number and whether one exists, with
 * bound parameters.
 */
#include "registers/settings/consultas_parametros_numeracao.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

QString TConsultasParametrosNumeracao::MaiorNumero(const QString& CodEmpresa, const QString& Serie)
{
    // For numbers kept as text, MAX compares character by character; the zero padding is what
    // makes 00000010 beat 00000009.
    const QVariant maior = db::PrimeiroValor(
        conexao_, u"SELECT MAX(NUMNF) FROM NFSAIDC WHERE SERIE = :PSerie AND CODEMPRESA = :PCodEmpresa"_s,
        {{u"PSerie"_s, Serie}, {u"PCodEmpresa"_s, CodEmpresa}});
    // MAX over no rows yields null, which becomes the empty text.
    return maior.isNull() ? QString() : maior.toString().trimmed();
}

bool TConsultasParametrosNumeracao::ExisteNota(const QString& CodEmpresa, const QString& Serie,
                                               const QString& NumeroNF)
{
    return db::ExisteLinha(
        conexao_,
        u"SELECT NUMNF FROM NFSAIDC WHERE SERIE = :PSerie AND CODEMPRESA = :PCodEmpresa AND NUMNF = :PNumeroNF"_s,
        {{u"PSerie"_s, Serie}, {u"PCodEmpresa"_s, CodEmpresa}, {u"PNumeroNF"_s, NumeroNF}});
}
