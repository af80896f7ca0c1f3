/*
 * Reads banks, their agencies and their accounts for search lists, and tells whether a typed code
 * exists. The three levels form a chain: agencies are looked up within a bank, and accounts within
 * a bank and agency, so the caller supplies the upper codes first. Typed codes travel as bound
 * parameters, never as part of the SQL text.
 */
#include "registers/operations/consultas_operacoes_bancos.h"

#include "core/db/sql_direto.h"

#include <QVariantHash>

using namespace Qt::Literals::StringLiterals;

namespace operacoes {

namespace {

// Every list query must name its columns CHAVE and TEXTO, because the rows are read by those
// aliases; this lets one conversion serve all three tables. The order of the rows is kept, and no
// rows give an empty list.
QList<TItemBusca> consultasBancosItens(const QList<QVariantHash>& Linhas)
{
    QList<TItemBusca> itens;
    for (const QVariantHash& l : Linhas)
        itens << TItemBusca{db::TextoDaLinha(l, u"CHAVE"_s), db::TextoDaLinha(l, u"TEXTO"_s)};
    return itens;
}

}  // namespace

QList<TItemBusca> TConsultasBancosOperacao::Bancos()
{
    return consultasBancosItens(db::TodasLinhas(
        conexao_, u"SELECT CODBANCO AS CHAVE, NOMEBANCO AS TEXTO FROM BANCOS ORDER BY CODBANCO"_s));
}

QList<TItemBusca> TConsultasBancosOperacao::Agencias(const QString& CodBanco)
{
    return consultasBancosItens(
        db::TodasLinhas(conexao_,
                        u"SELECT CODAGEN AS CHAVE, NOMEAGEN AS TEXTO FROM AGENCIA WHERE CODBANCO = :CODBANCO "
                        "ORDER BY CODAGEN"_s,
                        {{u"CODBANCO"_s, CodBanco}}));
}

// An account has no separate name here, so its number serves as both key and text.
QList<TItemBusca> TConsultasBancosOperacao::Contas(const QString& CodBanco, const QString& CodAgen)
{
    return consultasBancosItens(
        db::TodasLinhas(conexao_,
                        u"SELECT CONTA AS CHAVE, CONTA AS TEXTO FROM CONTAS WHERE CODBANCO = :CODBANCO "
                        "AND CODAGEN = :CODAGEN ORDER BY CONTA"_s,
                        {{u"CODBANCO"_s, CodBanco}, {u"CODAGEN"_s, CodAgen}}));
}

bool TConsultasBancosOperacao::ExisteBanco(const QString& CodBanco)
{
    return db::ExisteLinha(conexao_, u"SELECT FIRST 1 1 FROM BANCOS WHERE CODBANCO = :CODBANCO"_s,
                           {{u"CODBANCO"_s, CodBanco}});
}

// The pair is tested, not the agency alone: a code found only under another bank does not count.
bool TConsultasBancosOperacao::ExisteAgencia(const QString& CodBanco, const QString& CodAgen)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM AGENCIA WHERE CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN"_s,
                           {{u"CODBANCO"_s, CodBanco}, {u"CODAGEN"_s, CodAgen}});
}

// All three codes must match in the same row; FIRST 1 stops the query at the first hit.
bool TConsultasBancosOperacao::ExisteConta(const QString& CodBanco, const QString& CodAgen, const QString& Conta)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FIRST 1 1 FROM CONTAS WHERE CODBANCO = :CODBANCO AND CODAGEN = :CODAGEN "
                           "AND CONTA = :CONTA"_s,
                           {{u"CODBANCO"_s, CodBanco}, {u"CODAGEN"_s, CodAgen}, {u"CONTA"_s, Conta}});
}

}  // namespace operacoes
