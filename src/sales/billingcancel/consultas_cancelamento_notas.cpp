/*
 * Answers the cancellation's questions about one invoice: what it is linked to, how far its RPS or
 * NF-e got, and the figures for its ICMS. The methods are static and hold no state; each takes the
 * connection, binds the key and turns the rows into a flag, a text, a list or a struct. A missing
 * invoice is not an error: it gives false, an empty result or a struct at its defaults.
 * DadosIcmsNota is the one method that runs two statements, header first and then items.
 */
#include "sales/billingcancel/consultas_cancelamento_notas.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/funcoes/funcoes.h"

namespace {

// Parameters are matched by name, so one key serves statements that mention :E, :N and :S in
// differing order, or compare :S with SERIENF.
db::ValoresSql notasCancelamentoChave(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("S"), Serie}};
}

}  // namespace

// NFENTRC knows the supplier and not the customer, so the two are matched through
// CLIENTE.CODFORNEC. A customer without a supplier code finds nothing, since null equals nothing
// in SQL.
QString TConsultasCancelamentoNotas::NotaEntradaVinculada(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                         const QString& NumNF, const QString& CodCliente)
{
    const QVariant v = db::PrimeiroValor(
        Conexao,
        QStringLiteral("SELECT FIRST 1 E.NUMERONF FROM NFENTRC E JOIN CLIENTE C ON C.CODFORNEC = E.CODFORNEC "
                       "WHERE E.CODEMPRESA = :E AND E.NUMNFSAIDA = :N AND C.CODCLIENTE = :C"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF}, {QStringLiteral("C"), CodCliente}});
    return v.isValid() ? v.toString().trimmed() : QString();
}

bool TConsultasCancelamentoNotas::NotaTemPedidos(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                 const QString& NumNF, const QString& Serie)
{
    return db::ExisteLinha(Conexao,
                           QStringLiteral("SELECT FIRST 1 1 FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N AND "
                                          "SERIE = :S"),
                           notasCancelamentoChave(CodEmpresa, NumNF, Serie));
}

// Joins NFEPEDI to itself: A holds the invoice's links, B the links to the same orders within the
// branch. If invoice 10 covers orders 1 and 2 and invoice 11 covers order 2, the result is 10 and
// 11; DISTINCT is needed because 10 meets itself through both orders. The search goes one step
// only: an invoice 12 that shares just order 3 with 11 is not listed. An invoice without links
// gives an empty list, not itself.
QList<QPair<QString, QString>> TConsultasCancelamentoNotas::NotasDosMesmosPedidos(TSQLConnection* Conexao,
                                                                                 const QString& CodEmpresa,
                                                                                 const QString& NumNF,
                                                                                 const QString& Serie)
{
    const QList<QVariantHash> linhas = db::TodasLinhas(
        Conexao,
        QStringLiteral("SELECT DISTINCT B.NUMNF, B.SERIE FROM NFEPEDI A JOIN NFEPEDI B ON B.CODEMPRESA = A.CODEMPRESA "
                       "AND B.CODEMPRESAPEDIDO = A.CODEMPRESAPEDIDO AND B.TIPOPEDIDO = A.TIPOPEDIDO AND "
                       "B.CODPEDIDO = A.CODPEDIDO WHERE A.CODEMPRESA = :E AND A.NUMNF = :N AND A.SERIE = :S "
                       "ORDER BY B.NUMNF, B.SERIE"),
        notasCancelamentoChave(CodEmpresa, NumNF, Serie));
    QList<QPair<QString, QString>> notas;
    for (const QVariantHash& l : linhas)
        notas.append({db::TextoDaLinha(l, QStringLiteral("NUMNF")), db::TextoDaLinha(l, QStringLiteral("SERIE"))});
    return notas;
}

// The series come as stored, without trimming, which matters when comparing them with a trimmed
// one.
QStringList TConsultasCancelamentoNotas::SeriesServico(TSQLConnection* Conexao, const QString& CodEmpresa)
{
    QStringList series;
    for (const QVariant& v : db::ValoresColuna(Conexao,
                                               QStringLiteral("SELECT SERIE FROM FILIAISSERIESERVICO WHERE "
                                                              "CODEMPRESA = :E"),
                                               {{QStringLiteral("E"), CodEmpresa}}))
        series << v.toString();
    return series;
}

bool TConsultasCancelamentoNotas::RpsNaoEmitido(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                const QString& NumNF, const QString& SerieNF, bool PorStatus)
{
    const db::TLinhaLida l(db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT FIRST 1 L.NUMERONFSE, L.STATUS, C.LISTAERROS, C.PROTOCOLO FROM LOTENFSE L JOIN "
                       "COMPLNFSE C ON C.CODEMPRESA = L.CODEMPRESA AND C.LOTE = L.LOTE WHERE L.NUMNF = :N AND "
                       "L.SERIENF = :S AND L.CODEMPRESA = :E"),
        notasCancelamentoChave(CodEmpresa, NumNF, SerieNF)));
    // An NFS-e number settles the answer in both modes, before PorStatus is looked at. The inner
    // join means that an RPS without its batch row also counts as no row here.
    if (l.Vazia() || !l.Texto("NUMERONFSE").trimmed().isEmpty())
        return false;
    // In this mode the error list and protocol play no part, so an RPS with status 7 and a
    // protocol gives true here but false in the default mode.
    if (PorStatus)
        return l.Inteiro("STATUS") == 7;
    return l.Texto("LISTAERROS").trimmed().isEmpty() && l.Texto("PROTOCOLO").trimmed().isEmpty();
}

// Series 1 is searched as both 1 and 01. The given series is trimmed before either form is made,
// so padding in the argument does not spoil the match or the fill.
TComplementoNFeNota TConsultasCancelamentoNotas::ComplementoNFe(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                                const QString& NumNF, const QString& Serie)
{
    const db::TLinhaLida l(db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT FIRST 1 NUMNF, STATUS, MOTIVOCANC FROM COMPLNFE WHERE CODEMPRESA = :E AND NUMNF = :N "
                       "AND (SERIE = :S OR SERIE = :S2)"),
        notasCancelamentoChave(CodEmpresa, NumNF, Serie.trimmed())
            + db::ValoresSql{{QStringLiteral("S2"), TFuncoes::PreencherZerosEsquerda(Serie.trimmed(), 2)}}));
    TComplementoNFeNota c;
    // The defaults have StatusNulo true as well, so the caller must test Existe to tell a missing
    // complement from one whose status is null.
    if (l.Vazia())
        return c;
    c.Existe = true;
    c.NumNF = l.Texto("NUMNF");
    // Kept apart from Status, because the text alone would not separate a null from a blank.
    c.StatusNulo = l.Nulo("STATUS");
    c.Status = l.Texto("STATUS").trimmed();
    c.MotivoCanc = l.Texto("MOTIVOCANC").trimmed();
    return c;
}

// Collects figures and computes nothing. The left join keeps the invoice when its customer row is
// missing, so the discount, operation and items are still read.
TDadosIcmsNota TConsultasCancelamentoNotas::DadosIcmsNota(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                         const QString& NumNF, const QString& Serie)
{
    TDadosIcmsNota d;
    const db::TLinhaLida c(db::PrimeiraLinha(
        Conexao,
        QStringLiteral("SELECT N.DESCONTOPERC, N.CODOPER, C.PESSOA_FJ, C.ESTADO FROM NFSAIDC N LEFT JOIN CLIENTE C "
                       "ON C.CODCLIENTE = N.CODCLIENTE WHERE N.CODEMPRESA = :E AND N.NUMNF = :N AND N.SERIE = :S"),
        notasCancelamentoChave(CodEmpresa, NumNF, Serie)));
    // Leaves before the item query, so items are not returned without a header.
    if (c.Vazia())
        return d;
    d.DescontoPerc = c.Real("DESCONTOPERC");
    d.CodOper = c.Texto("CODOPER");
    d.PessoaFJ = c.Texto("PESSOA_FJ");
    d.EstadoCliente = c.Texto("ESTADO");
    for (const QVariantHash& i : db::TodasLinhas(
             Conexao,
             QStringLiteral("SELECT ALIQICM, BASEICM, QUANTIDADE, ALIQIPI, PRECOUNIT, DESCONTOVLR FROM NFSAIDI WHERE "
                            "CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S"),
             notasCancelamentoChave(CodEmpresa, NumNF, Serie))) {
        TItemIcmsNota item;
        item.AliqIcm = db::RealDaLinha(i, QStringLiteral("ALIQICM"));
        item.BaseIcm = db::RealDaLinha(i, QStringLiteral("BASEICM"));
        item.Quantidade = db::RealDaLinha(i, QStringLiteral("QUANTIDADE"));
        item.AliqIpi = db::RealDaLinha(i, QStringLiteral("ALIQIPI"));
        item.PrecoUnit = db::RealDaLinha(i, QStringLiteral("PRECOUNIT"));
        item.DescontoVlr = db::RealDaLinha(i, QStringLiteral("DESCONTOVLR"));
        d.Itens.append(item);
    }
    return d;
}

// One such item is enough. A product with no PRODUTODETALHE row, or with a null flag, does not
// count, because only an explicit 'N' matches.
bool TConsultasCancelamentoNotas::TemProdutoSemReducaoFrete(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                            const QString& NumNF, const QString& Serie)
{
    return db::ExisteLinha(Conexao,
                           QStringLiteral("SELECT FIRST 1 1 FROM NFSAIDI I JOIN PRODUTODETALHE P ON P.CODPROD = "
                                          "I.CODPROD WHERE I.CODEMPRESA = :E AND I.NUMNF = :N AND I.SERIE = :S AND "
                                          "P.REDUZBCICMSFRETE = 'N'"),
                           notasCancelamentoChave(CodEmpresa, NumNF, Serie));
}

// A null flag gives false, the same as a missing invoice; values other than 1 do too.
bool TConsultasCancelamentoNotas::NotaMultiSeries(TSQLConnection* Conexao, const QString& CodEmpresa,
                                                  const QString& NumNF, const QString& Serie)
{
    const QVariant v = db::PrimeiroValor(Conexao,
                                         QStringLiteral("SELECT FLAGMULTISERIES FROM NFSAIDC WHERE CODEMPRESA = :E AND "
                                                        "SERIE = :S AND NUMNF = :N"),
                                         notasCancelamentoChave(CodEmpresa, NumNF, Serie));
    return v.isValid() && !v.isNull() && v.toInt() == 1;
}
