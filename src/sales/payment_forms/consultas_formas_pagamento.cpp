/*
 * Reads the lists that feed payment choices and answers questions about sale types and payment
 * terms. The simple lists share one helper that expects two fixed column names, while branches,
 * accounts and finance companies are read column by column into their own structures. Each call
 * queries the connection again and keeps no result, so a caller sees the data as it is at that
 * moment.
 */
#include "sales/payment_forms/consultas_formas_pagamento.h"

#include "core/db/sql_connection.h"
#include "core/db/field.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// Every statement passed here must name its columns CODIGO and NOME, which is why the callers use
// aliases. Both texts are trimmed so that padding from fixed-width columns does not get into codes
// that are later compared.
TConsultasFormasPagamento::TLista lista(TSQLConnection* Conexao, const QString& Sql)
{
    TConsultasFormasPagamento::TLista l;
    for (const QVariantHash& linha : db::TodasLinhas(Conexao, Sql))
        l.append({db::TextoDaLinha(linha, u"CODIGO"_s).trimmed(), db::TextoDaLinha(linha, u"NOME"_s).trimmed()});
    return l;
}

}  // namespace

TConsultasFormasPagamento::TCliente TConsultasFormasPagamento::Cliente(const QString& CodCliente)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, u"SELECT NOME, PRAZOPGTOLIBERADO FROM CLIENTE WHERE CODCLIENTE = :C"_s, {{u"C"_s, CodCliente}});
    // Only the name is trimmed; PRAZOPGTOLIBERADO is handed over with its blanks.
    return {db::TextoDaLinha(l, u"NOME"_s).trimmed(), db::TextoDaLinha(l, u"PRAZOPGTOLIBERADO"_s)};
}

TConsultasFormasPagamento::TLista TConsultasFormasPagamento::CartCon(bool SomenteTef)
{
    // The %1 takes either the extra TIPO = 2 filter or nothing. Only rows with DESATIVADO equal to
    // 'N' are listed, so a null there leaves the row out.
    return lista(conexao_, QStringLiteral("SELECT CODIGO, NOME FROM CARTCON WHERE DESATIVADO = 'N'%1 ORDER BY NOME")
                               .arg(SomenteTef ? u" AND TIPO = 2"_s : QString()));
}

TConsultasFormasPagamento::TLista TConsultasFormasPagamento::CondPag()
{
    // A null DESATIVADO is read as 'N' here, so such a term is listed; PrazoAtivo applies the same
    // rule to a single code.
    return lista(conexao_, u"SELECT CODPRAZO AS CODIGO, DESCRICAO AS NOME FROM CONDPAG "
                           "WHERE COALESCE(DESATIVADO, 'N') <> 'S' ORDER BY DESCRICAO"_s);
}

TConsultasFormasPagamento::TLista TConsultasFormasPagamento::TiposDocumento()
{
    return lista(conexao_, u"SELECT TIPODOCTO AS CODIGO, DESCTIPO AS NOME FROM TIPODOC ORDER BY DESCTIPO"_s);
}

TConsultasFormasPagamento::TLista TConsultasFormasPagamento::ContasCaixa()
{
    return lista(conexao_,
                 u"SELECT CONTACX AS CODIGO, DESCRICAO AS NOME FROM PCONTAS WHERE DC = 'C' ORDER BY DESCRICAO"_s);
}

TConsultasFormasPagamento::TLista TConsultasFormasPagamento::Bancos()
{
    return lista(conexao_, u"SELECT CODBANCO AS CODIGO, NOMEBANCO AS NOME FROM BANCOS ORDER BY NOMEBANCO"_s);
}

// Returns the agencies of all banks in one list. Each carries its bank's code, because an agency
// code alone does not say which bank it belongs to.
QList<TConsultasFormasPagamento::TAgencia> TConsultasFormasPagamento::Agencias()
{
    QList<TAgencia> l;
    for (const QVariantHash& r :
         db::TodasLinhas(conexao_, u"SELECT CODBANCO, CODAGEN, NOMEAGEN FROM AGENCIA ORDER BY NOMEAGEN"_s))
        l.append({db::TextoDaLinha(r, u"CODBANCO"_s).trimmed(), db::TextoDaLinha(r, u"CODAGEN"_s).trimmed(),
                  db::TextoDaLinha(r, u"NOMEAGEN"_s).trimmed()});
    return l;
}

QList<TConsultasFormasPagamento::TConta> TConsultasFormasPagamento::Contas()
{
    QList<TConta> l;
    // Accounts of every branch are returned together, each with its CODEMPRESA, so any choice by
    // branch is left to the caller.
    for (const QVariantHash& r :
         db::TodasLinhas(conexao_, u"SELECT CODBANCO, CODAGEN, CONTA, CODEMPRESA FROM CONTAS ORDER BY CONTA"_s))
        l.append({db::TextoDaLinha(r, u"CODBANCO"_s).trimmed(), db::TextoDaLinha(r, u"CODAGEN"_s).trimmed(),
                  db::TextoDaLinha(r, u"CONTA"_s).trimmed(), db::TextoDaLinha(r, u"CODEMPRESA"_s).trimmed()});
    return l;
}

QList<TConsultasFormasPagamento::TFinanceira> TConsultasFormasPagamento::Financeiras(bool Todas)
{
    // Without Todas, the inner join keeps only finance companies whose term exists in CONDPAG with
    // TIPOVENDA 3; one with a missing term drops out. Both statements select the same columns, so
    // one loop reads either result.
    const QString sql =
        Todas ? u"SELECT F.CODFINANCEIRA, F.DESCRICAO, F.CODCLIENTE, F.CODPRAZO, F.CONTACX, F.CENTROCUSTO "
                "FROM FINANCEIRA F ORDER BY F.DESCRICAO"_s
              : u"SELECT F.CODFINANCEIRA, F.DESCRICAO, F.CODCLIENTE, F.CODPRAZO, F.CONTACX, F.CENTROCUSTO "
                "FROM FINANCEIRA F JOIN CONDPAG C ON C.CODPRAZO = F.CODPRAZO WHERE C.TIPOVENDA = 3 "
                "ORDER BY F.DESCRICAO"_s;
    QList<TFinanceira> l;
    for (const QVariantHash& r : db::TodasLinhas(conexao_, sql))
        l.append({db::TextoDaLinha(r, u"CODFINANCEIRA"_s).trimmed(), db::TextoDaLinha(r, u"DESCRICAO"_s).trimmed(),
                  db::TextoDaLinha(r, u"CODCLIENTE"_s).trimmed(), db::TextoDaLinha(r, u"CODPRAZO"_s).trimmed(),
                  db::TextoDaLinha(r, u"CONTACX"_s).trimmed(), db::TextoDaLinha(r, u"CENTROCUSTO"_s).trimmed()});
    return l;
}

// The order is identified by branch, code and the fixed type '51', the same type that the wallet
// tab writes in its payments.
QString TConsultasFormasPagamento::TipoVendaPedido(const QString& CodEmpresa, const QString& CodPedido)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT CODTVENDA FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = '51' "
                                           "AND CODPEDIDO = :P"_s,
                                           {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}}))
        .trimmed();
}

// Only "S" turns the validation on; any other content leaves it off.
bool TConsultasFormasPagamento::ValidaPrazoFinanceira(const QString& CodTVenda)
{
    return db::comoTexto(db::PrimeiroValor(conexao_,
                                           u"SELECT VALIDAPRAZOFINANCEIRA FROM TIPOVENDA WHERE CODTVENDA = :T"_s,
                                           {{u"T"_s, CodTVenda}}))
               .trimmed() == QLatin1String("S");
}

// A sale type with no terms registered accepts every term. Once it has at least one, only those
// listed pass: with terms 1 and 2 registered, 2 is accepted and 3 refused. Hence the first query
// looks at the type alone.
bool TConsultasFormasPagamento::PrazoDoTipoVenda(const QString& CodTVenda, const QString& CodPrazo)
{
    if (!db::ExisteLinha(conexao_, u"SELECT 1 FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T"_s, {{u"T"_s, CodTVenda}}))
        return true;
    return db::ExisteLinha(conexao_, u"SELECT 1 FROM PRAZOSTIPOVENDA WHERE CODTVENDA = :T AND CODPRAZO = :P"_s,
                           {{u"T"_s, CodTVenda}, {u"P"_s, CodPrazo}});
}

// False both for a deactivated term and for a code that does not exist.
bool TConsultasFormasPagamento::PrazoAtivo(const QString& CodPrazo)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT 1 FROM CONDPAG WHERE CODPRAZO = :P AND COALESCE(DESATIVADO, 'N') <> 'S'"_s,
                           {{u"P"_s, CodPrazo}});
}
