/*
 * Answers the credit listing with two forms of one query on CREDITOS, detailed by row or summed by
 * customer, plus the lookups and the order items that go with it. Both forms take their WHERE from
 * condicoes, which writes the text and collects the matching values in one pass, so a filter
 * changed there affects both. SomasAnteriores covers the time before the listing's first date. The
 * two item queries differ in how they reach the items and share one row reader, itens. The
 * CREDITOS and CLIENTE aliases C and L are fixed, since the helpers' text relies on them.
 */
#include "finance/history/consultas_lista_creditos.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

#include <QDateTime>
#include <QTime>

using namespace Qt::Literals::StringLiterals;

namespace {

QVariant dataHora(const QDate& Data)
{
    // Binds a date as midnight at its start. The listing takes rows from the first date's midnight
    // on and SomasAnteriores takes those before it, so a movement isn't counted in both.
    return QDateTime(Data, QTime(0, 0));
}

// The conditions both forms of the listing share, on CREDITOS C: the
// branch and date ranges, the customer when one is given, and the
// situation of the credit row the row belongs to.
QString condicoes(const TFiltroCreditos& F, db::ValoresSql& Valores)
{
    // The text relies on the caller's FROM naming CREDITOS as C. The branch range includes both
    // ends: equal codes select one branch, and a first code above the second selects nothing.
    QStringList w{u"WHERE C.CODEMPRESA BETWEEN :PCodEmpresa1 AND :PCodEmpresa2"_s,
                  u"  AND C.DATAMOVIMENTO BETWEEN :PDataIni AND :PDataFim"_s};
    Valores << qMakePair(u"PCodEmpresa1"_s, QVariant(F.CodEmpresa1))
            << qMakePair(u"PCodEmpresa2"_s, QVariant(F.CodEmpresa2)) << qMakePair(u"PDataIni"_s, dataHora(F.DataIni))
            << qMakePair(u"PDataFim"_s, dataHora(F.DataFim));
    // An empty customer adds neither the condition nor the value, so the listing then covers all
    // customers in the range.
    if (!F.CodCliente.isEmpty()) {
        w << u"  AND C.CODCLIENTE = :PCodCliente"_s;
        Valores << qMakePair(u"PCodCliente"_s, QVariant(F.CodCliente));
    }
    // The balance tested is that of the matching 'C' row, with nulls read as 0: a credit of 100
    // with 100 used leaves 0 and is settled, while one with 40 used leaves 60 and goes to the
    // other choice. A balance below zero meets neither test and shows only under Ambos. Without
    // the COALESCE on the write-off columns, two nulls would not compare as equal and the row
    // would fail to match itself.
    if (F.Situacao != TSituacaoCredito::Ambos) {
        // A credit row matches itself: its write-off columns are compared
        // with blanks standing for nulls.
        w << u"  AND EXISTS (SELECT 1 FROM CREDITOS X WHERE X.TIPOREGISTRO = 'C'"_s
          << u"    AND X.CODEMPRESA = C.CODEMPRESA AND X.TIPODOCUMENTO = C.TIPODOCUMENTO"_s
          << u"    AND X.DOCUMENTO = C.DOCUMENTO AND X.CODCLIENTE = C.CODCLIENTE"_s
          << u"    AND COALESCE(X.TIPODOCUMENTOBAIXA, '') = COALESCE(C.TIPODOCUMENTOBAIXA, '')"_s
          << u"    AND COALESCE(X.DOCUMENTOBAIXA, '') = COALESCE(C.DOCUMENTOBAIXA, '')"_s
          << (F.Situacao == TSituacaoCredito::Liquidados
                  ? u"    AND COALESCE(X.VALORMOVIMENTO, 0) - COALESCE(X.VALORAPROVEITADO, 0) = 0)"_s
                  : u"    AND COALESCE(X.VALORMOVIMENTO, 0) - COALESCE(X.VALORAPROVEITADO, 0) > 0)"_s);
    }
    return w.join(u'\n');
}

// Gives the whole ORDER BY clause for the detailed listing. L.NOME needs the CLIENTE join, and the
// columns used here are all in the GROUP BY of Creditos; a new sort column must be added there
// too.
QString ordem(TOrdemCredito Ordem)
{
    switch (Ordem) {
    case TOrdemCredito::CodigoCliente:
        return u"ORDER BY C.CODCLIENTE, C.DATAMOVIMENTO, C.TIPODOCUMENTO DESC"_s;
    case TOrdemCredito::NomeCliente:
        return u"ORDER BY L.NOME, C.DATAMOVIMENTO, C.TIPODOCUMENTO DESC"_s;
    case TOrdemCredito::DataMovimento:
        return u"ORDER BY C.DATAMOVIMENTO, C.CODCLIENTE, C.TIPODOCUMENTO DESC"_s;
    // Documento shares the final return with any value outside the enum. That order keeps the rows
    // of one document together, by record type and then by write-off document.
    case TOrdemCredito::Documento:
        break;
    }
    return u"ORDER BY C.CODCLIENTE, C.TIPODOCUMENTO, C.DOCUMENTO, C.TIPOREGISTRO, C.TIPODOCUMENTOBAIXA, "
           "C.DOCUMENTOBAIXA"_s;
}

// Sql must return the five columns under the names read below, which is why both callers select
// the same list.
QList<TItemCredito> itens(TSQLConnection* Conexao, const QString& Sql, const db::ValoresSql& Valores)
{
    QList<TItemCredito> r;
    for (const QVariantHash& l : db::TodasLinhas(Conexao, Sql, Valores)) {
        TItemCredito i;
        i.CodProd = db::TextoDaLinha(l, u"CODPROD"_s);
        i.Descricao = db::TextoDaLinha(l, u"DESCRICAO"_s);
        i.PrecoUnit = db::RealDaLinha(l, u"PRECOUNIT"_s);
        i.Quantidade = db::RealDaLinha(l, u"QUANTIDADE"_s);
        i.TotalRateado = db::RealDaLinha(l, u"TOTALRATEADO"_s);
        r << i;
    }
    return r;
}

}  // namespace

QList<QPair<QString, QString>> TConsultasListaCreditos::Filiais()
{
    QList<QPair<QString, QString>> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexao_, u"SELECT CODEMPRESA, NOMEEMPRESA FROM FILIAIS ORDER BY CODEMPRESA"_s))
        r << qMakePair(db::TextoDaLinha(l, u"CODEMPRESA"_s), db::TextoDaLinha(l, u"NOMEEMPRESA"_s));
    return r;
}

bool TConsultasListaCreditos::ExisteFilial(const QString& CodEmpresa)
{
    return db::ExisteLinha(conexao_, u"SELECT CODEMPRESA FROM FILIAIS WHERE CODEMPRESA = :PCodEmpresa"_s,
                           {{u"PCodEmpresa"_s, CodEmpresa}});
}

std::optional<QString> TConsultasListaCreditos::NomeCliente(const QString& CodCliente)
{
    const QVariantHash l = db::PrimeiraLinha(conexao_, u"SELECT NOME FROM CLIENTE WHERE CODCLIENTE = :PCODCLIENTE"_s,
                                             {{u"PCODCLIENTE"_s, CodCliente}});
    // An empty row means the code is not registered; a customer with a blank name still gives a
    // value.
    if (l.isEmpty())
        return std::nullopt;
    return db::TextoDaLinha(l, u"NOME"_s);
}

QList<TLinhaListaCreditos> TConsultasListaCreditos::Creditos(const TFiltroCreditos& Filtro)
{
    db::ValoresSql valores;
    // Building this text also fills valores through condicoes, so it has to be complete before the
    // query runs. VALORATUAL is what remains of the credit, with nulls read as 0: 100 moved and 40
    // used give 60. Because of the SUM, the other selected columns have to be repeated in the
    // GROUP BY, so a column added to the SELECT goes there as well.
    const QString sql =
        QStringList{u"SELECT C.CODEMPRESA, C.TIPODOCUMENTO, C.DOCUMENTO, C.CODCLIENTE, C.TIPOREGISTRO,"_s,
                    u"  C.TIPODOCUMENTOBAIXA, C.DOCUMENTOBAIXA, C.DATAMOVIMENTO, C.VALORMOVIMENTO,"_s,
                    u"  C.VALORAPROVEITADO, L.NOME,"_s,
                    u"  SUM(COALESCE(C.VALORMOVIMENTO, 0) - COALESCE(C.VALORAPROVEITADO, 0)) AS VALORATUAL"_s,
                    u"FROM CREDITOS C JOIN CLIENTE L ON L.CODCLIENTE = C.CODCLIENTE"_s, condicoes(Filtro, valores),
                    u"GROUP BY C.CODEMPRESA, C.TIPODOCUMENTO, C.DOCUMENTO, C.CODCLIENTE, C.TIPOREGISTRO,"_s,
                    u"  C.TIPODOCUMENTOBAIXA, C.DOCUMENTOBAIXA, C.DATAMOVIMENTO, C.VALORMOVIMENTO,"_s,
                    u"  C.VALORAPROVEITADO, L.NOME"_s,
                    ordem(Filtro.Ordem)}
            .join(u'\n');
    QList<TLinhaListaCreditos> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        TLinhaListaCreditos c;
        c.CodEmpresa = db::TextoDaLinha(l, u"CODEMPRESA"_s);
        c.TipoDocumento = db::TextoDaLinha(l, u"TIPODOCUMENTO"_s);
        c.Documento = db::TextoDaLinha(l, u"DOCUMENTO"_s);
        c.CodCliente = db::TextoDaLinha(l, u"CODCLIENTE"_s);
        c.TipoRegistro = db::TextoDaLinha(l, u"TIPOREGISTRO"_s);
        c.TipoDocumentoBaixa = db::TextoDaLinha(l, u"TIPODOCUMENTOBAIXA"_s);
        c.DocumentoBaixa = db::TextoDaLinha(l, u"DOCUMENTOBAIXA"_s);
        // Only the day is kept; the time of the movement is dropped.
        c.DataMovimento = db::comoDataHora(l.value(u"DATAMOVIMENTO"_s)).date();
        c.ValorMovimento = db::RealDaLinha(l, u"VALORMOVIMENTO"_s);
        c.ValorAproveitado = db::RealDaLinha(l, u"VALORAPROVEITADO"_s);
        c.Nome = db::TextoDaLinha(l, u"NOME"_s);
        c.ValorAtual = db::RealDaLinha(l, u"VALORATUAL"_s);
        r << c;
    }
    return r;
}

QList<TLinhaListaCreditosSintetico> TConsultasListaCreditos::CreditosSinteticos(const TFiltroCreditos& Filtro)
{
    db::ValoresSql valores;
    // Gives one line per customer and record type, so a customer with two record types takes two
    // lines, whose order between them is not fixed. The situation filter works on the single rows
    // before they are summed: with 100 fully used and 50 untouched, choosing Liquidados sums only
    // the 100. Filtro.Ordem has no effect here, as the order is by customer code.
    const QString sql = QStringList{u"SELECT C.CODCLIENTE, C.TIPOREGISTRO, L.NOME,"_s,
                                    u"  SUM(C.VALORMOVIMENTO) AS VALORMOVIMENTO,"_s,
                                    u"  SUM(C.VALORAPROVEITADO) AS VALORAPROVEITADO"_s,
                                    u"FROM CREDITOS C JOIN CLIENTE L ON L.CODCLIENTE = C.CODCLIENTE"_s,
                                    condicoes(Filtro, valores),
                                    u"GROUP BY C.CODCLIENTE, C.TIPOREGISTRO, L.NOME"_s,
                                    u"ORDER BY C.CODCLIENTE"_s}
                            .join(u'\n');
    QList<TLinhaListaCreditosSintetico> r;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, valores)) {
        TLinhaListaCreditosSintetico c;
        c.CodCliente = db::TextoDaLinha(l, u"CODCLIENTE"_s);
        c.TipoRegistro = db::TextoDaLinha(l, u"TIPOREGISTRO"_s);
        c.Nome = db::TextoDaLinha(l, u"NOME"_s);
        c.ValorMovimento = db::RealDaLinha(l, u"VALORMOVIMENTO"_s);
        c.ValorAproveitado = db::RealDaLinha(l, u"VALORAPROVEITADO"_s);
        r << c;
    }
    return r;
}

QList<QPair<QString, double>> TConsultasListaCreditos::SomasAnteriores(const QString& CodEmpresa1,
                                                                      const QString& CodEmpresa2,
                                                                      const QString& CodCliente, const QDate& DataIni)
{
    // Sums by record type what was moved before DataIni, that day left out: with DataIni on the
    // 10th, a movement of the 9th counts and one of the 10th does not. CodCliente is compared as
    // it is, so unlike in the listing an empty code does not mean all customers.
    const QString sql =
        QStringList{u"SELECT TIPOREGISTRO, SUM(VALORMOVIMENTO) AS VALOR FROM CREDITOS"_s,
                    u"WHERE CODEMPRESA BETWEEN :PCodEmpresa1 AND :PCodEmpresa2 AND CODCLIENTE = :PCodCliente"_s,
                    u"  AND DATAMOVIMENTO < :PDataIni"_s, u"GROUP BY TIPOREGISTRO"_s}
            .join(u'\n');
    QList<QPair<QString, double>> r;
    // A record type without earlier rows has no entry in the result, so callers should take a
    // missing type as zero.
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql,
                                                 {{u"PCodEmpresa1"_s, CodEmpresa1},
                                                  {u"PCodEmpresa2"_s, CodEmpresa2},
                                                  {u"PCodCliente"_s, CodCliente},
                                                  {u"PDataIni"_s, dataHora(DataIni)}}))
        r << qMakePair(db::TextoDaLinha(l, u"TIPOREGISTRO"_s), db::RealDaLinha(l, u"VALOR"_s));
    return r;
}

QList<TItemCredito> TConsultasListaCreditos::ItensPedido(const QString& CodEmpresa, const QString& CodCliente,
                                                         const QString& TipoPedido, const QString& CodPedido)
{
    // Reads the items straight from the order's own key. A null or blank CANCELADO counts as not
    // cancelled, the same as 'N'. The PRODUTO join is inner, so an item shows only when its
    // product exists.
    const QString sql =
        QStringList{u"SELECT I.CODPROD, P.DESCRICAO, I.QUANTIDADE, I.PRECOUNIT, I.TOTALRATEADO"_s,
                    u"FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD"_s,
                    u"WHERE I.CODEMPRESA = :PCodEmpresa AND I.CODCLIENTE = :PCodCliente"_s,
                    u"  AND I.TIPOPEDIDO = :PTipoPedido AND I.CODPEDIDO = :PCodPedido"_s,
                    u"  AND COALESCE(I.CANCELADO, '') IN ('N', '')"_s, u"ORDER BY I.CODPROD"_s}
            .join(u'\n');
    return itens(conexao_, sql,
                 {{u"PCodEmpresa"_s, CodEmpresa},
                  {u"PCodCliente"_s, CodCliente},
                  {u"PTipoPedido"_s, TipoPedido},
                  {u"PCodPedido"_s, CodPedido}});
}

QList<TItemCredito> TConsultasListaCreditos::ItensTroca(const QString& CodEmpresa, const QString& CodCliente,
                                                        const QString& TipoPedido, const QString& CodPedido)
{
    // Starts from the order given and follows its CODPEDIDOTROCA to the items of that other order:
    // if order 100 names 90 there, the items listed are those of 90. The exchange order is looked
    // up in the same branch and with the same type, while the customer is checked on the order
    // given and not on the items. An order that names no exchange, or whose FATURADO is 'X', gives
    // an empty list.
    const QString sql =
        QStringList{u"SELECT I.CODPROD, P.DESCRICAO, I.QUANTIDADE, I.PRECOUNIT, I.TOTALRATEADO"_s,
                    u"FROM PEDIDOC C"_s,
                    u"JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO"_s,
                    u"  AND I.CODPEDIDO = C.CODPEDIDOTROCA AND COALESCE(I.CANCELADO, '') IN ('N', '')"_s,
                    u"JOIN PRODUTO P ON P.CODPROD = I.CODPROD"_s,
                    u"WHERE C.CODEMPRESA = :PCodEmpresa AND C.CODCLIENTE = :PCodCliente"_s,
                    u"  AND C.TIPOPEDIDO = :PTipoPedido AND C.CODPEDIDO = :PCodPedido"_s,
                    u"  AND COALESCE(C.CODPEDIDOTROCA, '') <> '' AND COALESCE(C.FATURADO, 'N') <> 'X'"_s,
                    u"ORDER BY I.CODPROD"_s}
            .join(u'\n');
    // The parameters identify the starting order, not the exchange order whose items come back.
    return itens(conexao_, sql,
                 {{u"PCodEmpresa"_s, CodEmpresa},
                  {u"PCodCliente"_s, CodCliente},
                  {u"PTipoPedido"_s, TipoPedido},
                  {u"PCodPedido"_s, CodPedido}});
}
