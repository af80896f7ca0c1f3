/*
 * Parameterised reads for the checks of the closing, each method running one SELECT on the shared
 * connection and turning the result into plain values. Aggregates go through PrimeiroValor, single
 * records through PrimeiraLinha and lists through TodasLinhas. The methods keep no state between
 * calls, so they can run in any order, and each call reads the database again.
 */
#include "sales/closing/consultas_checagens_pdv_enc.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

int TConsultasChecagensPDVEnc::NumDividas(const QString& CodCliente, const QDate& DtVencimento)
{
    // The comparison is strict: with 10 March as DtVencimento, a document due on 9 March counts
    // and one due on 10 March does not. COUNT yields a row even when nothing matches, so a client
    // without debts gives 0.
    return db::PrimeiroValor(conexao_,
                             u"SELECT COUNT(CODDOCTO) AS NUMDIVIDAS FROM DOCUREC WHERE CODCLIENTE = :CODCLIENTE "
                             "AND SITUACAO IN ('1','3','5') AND DT_VENCIMENTO < :DT_VENCIMENTO"_s,
                             {{u"CODCLIENTE"_s, CodCliente}, {u"DT_VENCIMENTO"_s, DtVencimento}})
        .toInt();
}

TConsultasChecagensPDVEnc::TCliente TConsultasChecagensPDVEnc::Cliente(const QString& CodCliente)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, u"SELECT CARENCIADEBITOPDV, PRAZOPGTOLIBERADO FROM CLIENTE WHERE CODCLIENTE = :C"_s,
        {{u"C"_s, CodCliente}});
    // The default TCliente has Existe false, which lets the caller tell an unknown client from a
    // registered one whose grace is 0 days.
    if (l.isEmpty())
        return {};
    return {true, db::InteiroDaLinha(l, u"CARENCIADEBITOPDV"_s), db::TextoDaLinha(l, u"PRAZOPGTOLIBERADO"_s)};
}

QString TConsultasChecagensPDVEnc::NomeCidade(const QString& CodCidade)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, u"SELECT CODCIDADE, CIDADE FROM CIDADES WHERE CODCIDADE = :PCODCIDADE"_s,
        {{u"PCODCIDADE"_s, CodCidade}});
    // No test for an empty row is needed here, because a missing city and a blank name both end as
    // empty text.
    return db::TextoDaLinha(l, u"CIDADE"_s);
}

bool TConsultasChecagensPDVEnc::ExisteTipoDocto(const QString& TipoDocto)
{
    return db::ExisteLinha(conexao_, u"SELECT TIPODOCTO FROM TIPODOC WHERE TIPODOCTO = :T"_s,
                           {{u"T"_s, TipoDocto}});
}

QList<QPair<QString, QString>> TConsultasChecagensPDVEnc::TiposDocto()
{
    QList<QPair<QString, QString>> l;
    // Code and description are trimmed, so blanks stored around them do not reach the list.
    for (const QVariantHash& r :
         db::TodasLinhas(conexao_, u"SELECT TIPODOCTO, DESCTIPO FROM TIPODOC ORDER BY DESCTIPO"_s))
        l.append({db::TextoDaLinha(r, u"TIPODOCTO"_s).trimmed(), db::TextoDaLinha(r, u"DESCTIPO"_s).trimmed()});
    return l;
}

QList<TConsultasChecagensPDVEnc::TItemPedido>
TConsultasChecagensPDVEnc::ItensPedido(const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                                      const QString& CodCliente)
{
    QList<TItemPedido> l;
    // The outer join keeps an item whose product is not in PRODUTO; its CONTROLESERIE is then
    // NULL. The client is part of the filter, so an order that exists under another client gives
    // an empty list. There is no ORDER BY, so callers must not rely on the sequence of the items.
    const auto linhas = db::TodasLinhas(
        conexao_,
        u"SELECT PI.CODEMPRESA, PI.CODPEDIDO, PI.CODCLIENTE, PI.CODPROD, PI.QUANTIDADE, PR.CONTROLESERIE "
        "FROM PEDIDOI PI LEFT OUTER JOIN PRODUTO PR ON PR.CODPROD = PI.CODPROD "
        "WHERE PI.CODEMPRESA = :CODEMPRESA AND PI.TIPOPEDIDO = :TIPOPEDIDO AND PI.CODPEDIDO = :CODPEDIDO "
        "AND PI.CODCLIENTE = :CODCLIENTE"_s,
        {{u"CODEMPRESA"_s, CodEmpresa},
         {u"TIPOPEDIDO"_s, TipoPedido},
         {u"CODPEDIDO"_s, CodPedido},
         {u"CODCLIENTE"_s, CodCliente}});
    // The braces fill TItemPedido by position, so these values must stay in the order of its
    // fields.
    for (const QVariantHash& r : linhas)
        l.append({db::TextoDaLinha(r, u"CODEMPRESA"_s), db::TextoDaLinha(r, u"CODPEDIDO"_s),
                  db::TextoDaLinha(r, u"CODCLIENTE"_s), db::TextoDaLinha(r, u"CODPROD"_s),
                  db::RealDaLinha(r, u"QUANTIDADE"_s), db::TextoDaLinha(r, u"CONTROLESERIE"_s)});
    return l;
}

double TConsultasChecagensPDVEnc::SomaCheques(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT SUM(VLRCHEQUE) FROM PRETERC WHERE CODEMPRESA = :PCODEMPRESA "
                             "AND NUMDOCORIG = :PNUMDOC"_s,
                             {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PNUMDOC"_s, NumDocOrig}})
        .toDouble();
}
