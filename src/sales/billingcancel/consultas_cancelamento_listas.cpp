/*
 * Fetches the rows and counts that show what a billing left behind: stock movements, financing,
 * receivables, cash, cheques, invoices and orders. Each method runs one SELECT and fills plain
 * records by position, so the order of the values must follow the order of the record's fields.
 * Two connections are shared by the methods: financing, cash and cheques are read on conexao_, and
 * stock movements, order headers, receivables and invoices on conexaoNF_. Both are only borrowed
 * and must outlive the object. No method depends on another having run first.
 */
#include "sales/billingcancel/consultas_cancelamento_listas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

// Counts movement rows, not quantities. The agent type is fixed to 'C', so an agent of another
// type with the same code is not counted.
int TConsultasCancelamentoListas::MovimentosEstoque(const QString& CodEmpresa, const QString& CodCliente,
                                                    const QString& Documento)
{
    return db::PrimeiroValor(conexaoNF_,
                             u"SELECT COUNT(*) FROM MVGERAL WHERE CODEMPRESA = :E AND TIPOAGENTE = 'C' "
                             "AND CODIGOAGENTE = :C AND DOCUMENTO = :D"_s,
                             {{u"E"_s, CodEmpresa}, {u"C"_s, CodCliente}, {u"D"_s, Documento}})
        .toInt();
}

// Only the presence of a row matters; the selected column is not used.
bool TConsultasCancelamentoListas::ExisteFinanciamento(const QString& CodEmpresa, const QString& CodVenda,
                                                       const QString& TipoVenda)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT CODVENDA FROM FINANCIAMENTO WHERE CODEMPRESA = :E AND CODVENDA = :C "
                           "AND TIPOVENDA = :T"_s,
                           {{u"E"_s, CodEmpresa}, {u"C"_s, CodVenda}, {u"T"_s, TipoVenda}});
}

// Callers must test Existe before reading the rest, because a missing order also has a TotalPedido
// of 0. A null FATURADO is taken as "N", so such an order is found.
TConsultasCancelamentoListas::TPedido TConsultasCancelamentoListas::Pedido(const QString& CodEmpresa,
                                                                           const QString& TipoPedido,
                                                                           const QString& CodPedido)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexaoNF_,
        u"SELECT TIPOPEDIDO, CODPEDIDO, TOTALPEDIDO FROM PEDIDOC WHERE CODEMPRESA = :E AND CODPEDIDO = :P "
        "AND TIPOPEDIDO = :T AND COALESCE(FATURADO, 'N') <> 'X'"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
    // The default record has Existe false, empty codes and a total of 0.
    if (l.isEmpty())
        return {};
    return {true, db::TextoDaLinha(l, u"TIPOPEDIDO"_s).trimmed(), db::TextoDaLinha(l, u"CODPEDIDO"_s).trimmed(),
            db::RealDaLinha(l, u"TOTALPEDIDO"_s)};
}

// SomentePositivos drops zero and negative values, and null ones too, as a comparison with null is
// not true. For values 100, 0 and -20 it leaves only the 100. Documents due on the same day are
// ordered by code, which keeps the list stable.
QList<TDadosReceber> TConsultasCancelamentoListas::Receber(const QString& CodEmpresa, const QString& NumDocOrig,
                                                          bool SomentePositivos)
{
    QList<TDadosReceber> r;
    const QString sql = u"SELECT TIPODOCTO, CODDOCTO, DT_VENCIMENTO, VALORDOCTO FROM DOCUREC "
                        "WHERE CODEMPRESA = :E AND NUMDOCORIG = :D"_s
                        + (SomentePositivos ? u" AND VALORDOCTO > 0"_s : QString())
                        + u" ORDER BY DT_VENCIMENTO, CODDOCTO"_s;
    for (const QVariantHash& l : db::TodasLinhas(conexaoNF_, sql, {{u"E"_s, CodEmpresa}, {u"D"_s, NumDocOrig}}))
        r.append({db::TextoDaLinha(l, u"TIPODOCTO"_s).trimmed(), db::TextoDaLinha(l, u"CODDOCTO"_s).trimmed(),
                  l.value(u"DT_VENCIMENTO"_s).toDate(), db::RealDaLinha(l, u"VALORDOCTO"_s)});
    return r;
}

// The two flags work independently. PorEmpresaDespesa changes only which column is compared with
// the branch, and the same E value is bound either way. ComEstornados adds the reversed rows to
// the others and does not select them alone.
QList<TDadosCaixa> TConsultasCancelamentoListas::Caixa(const QString& CodEmpresa, const QString& NumDocOrig,
                                                      bool PorEmpresaDespesa, bool ComEstornados)
{
    QList<TDadosCaixa> r;
    const QString sql = u"SELECT CONTACX, DT_MOVIMENTO, VALORMOV FROM MOVIMEN WHERE NUMDOCORIG = :D AND "_s
                        + (PorEmpresaDespesa ? u"CODEMPRESADESPESA = :E"_s : u"CODEMPRESA = :E"_s)
                        + (ComEstornados ? QString() : u" AND COALESCE(ESTORNADO, 0) = 0"_s)
                        + u" ORDER BY DT_MOVIMENTO, NUMORD"_s;
    for (const QVariantHash& l : db::TodasLinhas(conexao_, sql, {{u"E"_s, CodEmpresa}, {u"D"_s, NumDocOrig}}))
        r.append({db::TextoDaLinha(l, u"CONTACX"_s).trimmed(), l.value(u"DT_MOVIMENTO"_s).toDate(),
                  db::RealDaLinha(l, u"VALORMOV"_s)});
    return r;
}

// Reads PRETERC by the same document and branch key as TConsultasCancelamentoCreditos, but returns
// the cheque's value and sorts by cheque number.
QList<TDadosCheque> TConsultasCancelamentoListas::Cheques(const QString& CodEmpresa, const QString& NumDocOrig)
{
    QList<TDadosCheque> r;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             u"SELECT CODBANCO, CODAGEN, NUMCHEQUE, VLRCHEQUE FROM PRETERC WHERE CODEMPRESA = :E "
             "AND NUMDOCORIG = :D ORDER BY NUMCHEQUE"_s,
             {{u"E"_s, CodEmpresa}, {u"D"_s, NumDocOrig}}))
        r.append({db::TextoDaLinha(l, u"CODBANCO"_s).trimmed(), db::TextoDaLinha(l, u"CODAGEN"_s).trimmed(),
                  db::TextoDaLinha(l, u"NUMCHEQUE"_s).trimmed(), db::RealDaLinha(l, u"VLRCHEQUE"_s)});
    return r;
}

// The EXISTS looks for an order that the candidate N shares with the given invoice G. If invoice
// 10 lists orders A and B and invoice 11 lists B, asking for 10 returns both 10 and 11. The given
// invoice is itself in the result while it is active. The search goes one step only: an invoice
// that shares an order with 11 but none with 10 is not reached.
QList<TConsultasCancelamentoListas::TNumeroSerie>
TConsultasCancelamentoListas::NotasDosMesmosPedidos(const QString& CodEmpresa, const QString& NumNF,
                                                    const QString& Serie)
{
    QList<TNumeroSerie> r;
    for (const QVariantHash& l : db::TodasLinhas(
             conexaoNF_,
             u"SELECT DISTINCT N.NUMNF, N.SERIE FROM NFEPEDI N JOIN NFSAIDC C ON C.CODEMPRESA = N.CODEMPRESA "
             "AND C.NUMNF = N.NUMNF AND C.SERIE = N.SERIE WHERE N.CODEMPRESA = :E AND C.CANCELADO = 'N' "
             "AND EXISTS (SELECT 1 FROM NFEPEDI G WHERE G.CODEMPRESA = :E AND G.NUMNF = :N AND G.SERIE = :S "
             "AND G.TIPOPEDIDO = N.TIPOPEDIDO AND G.CODPEDIDO = N.CODPEDIDO) ORDER BY N.NUMNF, N.SERIE"_s,
             {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}}))
        r.append({db::TextoDaLinha(l, u"NUMNF"_s).trimmed(), db::TextoDaLinha(l, u"SERIE"_s).trimmed()});
    return r;
}

// CANCELADO is not tested, so a cancelled invoice is listed too, unlike in NotasDosMesmosPedidos.
QList<TDadosNF> TConsultasCancelamentoListas::Notas(const QString& CodEmpresa, const QString& NumNF,
                                                   const QString& Serie)
{
    QList<TDadosNF> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexaoNF_,
                         u"SELECT NUMNF, SERIE, DT_EMISSAO, TOTALNF FROM NFSAIDC WHERE CODEMPRESA = :E "
                         "AND NUMNF = :N AND SERIE = :S"_s,
                         {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}}))
        r.append({db::TextoDaLinha(l, u"NUMNF"_s).trimmed(), db::TextoDaLinha(l, u"SERIE"_s).trimmed(),
                  l.value(u"DT_EMISSAO"_s).toDate(), db::RealDaLinha(l, u"TOTALNF"_s)});
    return r;
}

// A null flag also becomes 0 through toInt, so 0 does not prove that the invoice exists.
int TConsultasCancelamentoListas::FlagMultiSeries(const QString& CodEmpresa, const QString& NumNF,
                                                  const QString& Serie)
{
    return db::PrimeiroValor(conexaoNF_,
                             u"SELECT FLAGMULTISERIES FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N "
                             "AND SERIE = :S"_s,
                             {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}})
        .toInt();
}

// Gives one entry for each NFEPEDI row without removing repeats, sorted by type and then by code.
// An invoice with no linked order gives an empty list.
QList<TDadosPedidoNF> TConsultasCancelamentoListas::PedidosDaNota(const QString& CodEmpresa, const QString& NumNF,
                                                                 const QString& Serie)
{
    QList<TDadosPedidoNF> r;
    for (const QVariantHash& l :
         db::TodasLinhas(conexaoNF_,
                         u"SELECT TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N "
                         "AND SERIE = :S ORDER BY TIPOPEDIDO, CODPEDIDO"_s,
                         {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}}))
        r.append({db::TextoDaLinha(l, u"TIPOPEDIDO"_s).trimmed(), db::TextoDaLinha(l, u"CODPEDIDO"_s).trimmed()});
    return r;
}
