/*
 * Reads the chart-of-accounts entries a supplier's account may be picked from, as a whole list or
 * one by its reduced code, and hands on the branches from their own DAO. Both account reads share
 * one SELECT prefix and one row converter, so the single lookup accepts a code only if the list
 * would also show it.
 */
#include "registers/partners/consultas_contas_fornecedor.h"

#include "core/db/sql_direto.h"
#include "refdata/filiais/filiais_dao.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Stops inside the WHERE clause with a trailing space, so a caller can append either ORDER BY or
// one more AND condition.
const QString kContasFornecedorLista = u"SELECT CONTAREDU, CONTAANAL, DESCRICAO FROM CONTACT "
                                       "WHERE ((CONTAANAL LIKE '2%') OR (CONTAANAL LIKE '3%')) "
                                       "AND (ANALSINT = 'A') "_s;

TContaListaFornecedor contasFornecedorDaLinha(const QVariantHash& Linha)
{
    return {db::TextoDaLinha(Linha, u"CONTAREDU"_s).trimmed(), db::TextoDaLinha(Linha, u"CONTAANAL"_s),
            db::TextoDaLinha(Linha, u"DESCRICAO"_s)};
}

}  // namespace

QList<TContaListaFornecedor> TConsultasContasFornecedor::ContasDaLista()
{
    QList<TContaListaFornecedor> contas;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, kContasFornecedorLista + u"ORDER BY DESCRICAO, CONTAANAL"_s))
        contas << contasFornecedorDaLinha(l);
    return contas;
}

std::optional<TContaListaFornecedor> TConsultasContasFornecedor::ContaDaLista(const QString& Conta)
{
    if (Conta.trimmed().isEmpty())
        return std::nullopt;
    // The cast makes this a text comparison, so Conta never has to convert to a number.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, kContasFornecedorLista + u"AND (CAST(CONTAREDU AS VARCHAR(12)) = :PCONTA) ORDER BY DESCRICAO, CONTAANAL"_s,
        {{u"PCONTA"_s, Conta.trimmed()}});
    if (l.isEmpty())
        return std::nullopt;
    return contasFornecedorDaLinha(l);
}

QList<QPair<QString, QString>> TConsultasContasFornecedor::Filiais()
{
    return TFiliaisDao(conexao_).CodigosENomes();
}
