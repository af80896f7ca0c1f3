/*
 * Answers the single-invoice switch and lists the card administrators and finance companies, both
 * lists going through one row converter.
 */
#include "registers/operations/consultas_operacoes_opcoes.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

namespace operacoes {

namespace {

// Must stay in upper case, because the queries compare it with UPPER(NOME).
const QString kOpcoesNomeNotaUnica = u"GERA NOTA UNICA"_s;

QList<TVinculoFinanceiro> opcoesVinculosDasLinhas(const QList<QVariantHash>& Linhas)
{
    QList<TVinculoFinanceiro> vinculos;
    for (const QVariantHash& l : Linhas)
        vinculos << TVinculoFinanceiro{db::TextoDaLinha(l, u"CODIGO"_s).trimmed(), db::TextoDaLinha(l, u"NOME"_s)};
    return vinculos;
}

}  // namespace

bool TConsultasOpcoesOperacao::GeraNotaUnica()
{
    // The branch layouts are queried just when the general table has no selected row, so either
    // table alone can turn the switch on.
    if (db::ExisteLinha(conexao_,
                        u"SELECT FIRST 1 1 FROM TABULANF WHERE UPPER(NOME) = :NOME AND SELECIONADO_IMPRESSO = 'S'"_s,
                        {{u"NOME"_s, kOpcoesNomeNotaUnica}}))
        return true;
    return db::ExisteLinha(
        conexao_, u"SELECT FIRST 1 1 FROM TABULANFEMP WHERE UPPER(NOME) = :NOME AND SELECIONADO_IMPRESSO = 'S'"_s,
        {{u"NOME"_s, kOpcoesNomeNotaUnica}});
}

QList<TVinculoFinanceiro> TConsultasOpcoesOperacao::AdministradorasCartao()
{
    return opcoesVinculosDasLinhas(
        db::TodasLinhas(conexao_, u"SELECT CODIGO, NOME FROM CARTCON ORDER BY NOME"_s));
}

QList<TVinculoFinanceiro> TConsultasOpcoesOperacao::Financeiras()
{
    // The aliases CODIGO and NOME give these columns the names opcoesVinculosDasLinhas reads.
    return opcoesVinculosDasLinhas(db::TodasLinhas(
        conexao_, u"SELECT CODFINANCEIRA AS CODIGO, DESCRICAO AS NOME FROM FINANCEIRA ORDER BY DESCRICAO"_s));
}

}  // namespace operacoes
