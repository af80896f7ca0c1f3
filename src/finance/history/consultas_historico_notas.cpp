/*
 * Reads a customer's outgoing invoices, their items and their electronic authorisations, and finds
 * the invoices behind a receivable. The three searches by receivable differ in the joins that lead
 * from its origin document to an invoice; they share the conditions below and pass through
 * notas(), which binds the key and collects the results. The conditions are plain text that relies
 * on aliases, so each search must call the receivable D and the invoice N. The other reads bind
 * their own values and do not depend on an earlier call.
 */
#include "finance/history/consultas_historico_notas.h"

#include "core/db/sql_direto.h"

using namespace Qt::Literals::StringLiterals;

namespace {

// The receivable of the search, with an origin document.
const QString kDocumento = u"D.CODDOCTO = :PCODDOCTO AND D.CODCLIENTE = :PCODCLIENTE AND D.DT_EMISSAO = :PDT_EMISSAO "
                           "AND D.CODEMPRESA = :PCODEMPRESA AND TRIM(COALESCE(D.NUMDOCORIG, '')) <> ''"_s;
// A null CANCELADO counts as not cancelled. The parentheses are needed because the text is
// appended after AND, which binds tighter than OR: without them an invoice with a null flag would
// pass whatever the other conditions say.
const QString kNaoCancelada = u"(N.CANCELADO = 'N' OR N.CANCELADO IS NULL)"_s;

}  // namespace

QList<TNotaFiscalHistorico> TConsultasHistoricoNotas::NotasFiscais(const QString& CodCliente,
                                                                   const QString& CodEmpresa, bool SoCanceladas)
{
    // The left join keeps invoices whose payment term is not in CONDPAG. The optional conditions
    // are appended after this "WHERE", each with its own leading "\r" as separator, and the
    // ordering has to come last.
    QString sql = u"SELECT N.*, C.DESCRICAO FROM NFSAIDC N\r"
                  "LEFT JOIN CONDPAG C ON (C.CODPRAZO = N.CODPRAZO)\r"
                  "WHERE N.CODCLIENTE = :PCODCLIENTE"_s;
    db::ValoresSql valores{{u"PCODCLIENTE"_s, CodCliente}};
    // The value is added only when the text names it; a branch of blanks means every branch.
    if (!CodEmpresa.trimmed().isEmpty()) {
        sql += u"\rAND N.CODEMPRESA = :PCODEMPRESA"_s;
        valores.append({u"PCODEMPRESA"_s, CodEmpresa});
    }
    // Without this condition the list holds cancelled and valid invoices alike, and Cancelado
    // tells them apart.
    if (SoCanceladas)
        sql += u"\rAND N.CANCELADO = 'S'"_s;
    sql += u"\rORDER BY N.DT_EMISSAO"_s;
    QList<TNotaFiscalHistorico> notas;
    for (const QVariantHash& linha : db::TodasLinhas(conexao_, sql, valores)) {
        const db::TLinhaLida l(linha);
        TNotaFiscalHistorico n;
        n.CodEmpresa = l.Texto("CODEMPRESA");
        n.NumNF = l.Texto("NUMNF");
        n.Serie = l.Texto("SERIE");
        n.Descricao = l.Texto("DESCRICAO");
        n.Cancelado = l.Texto("CANCELADO");
        n.Anotacoes = l.Texto("ANOTACOES");
        n.TipoPedido = l.Texto("TIPOPEDIDO");
        n.CodPedido = l.Texto("CODPEDIDO");
        n.CodCliente = l.Texto("CODCLIENTE");
        n.Dt_Emissao = linha.value(u"DT_EMISSAO"_s).toDateTime();
        n.DescontoPerc = l.Real("DESCONTOPERC");
        n.DescontoVlr = l.Real("DESCONTOVLR");
        n.TotalICM = l.Real("TOTALICM");
        n.TotalNF = l.Real("TOTALNF");
        notas.append(n);
    }
    return notas;
}

QList<TItemNotaHistorico> TConsultasHistoricoNotas::ItensNota(const QString& CodEmpresa, const QString& NumNF,
                                                              const QString& Serie)
{
    QList<TItemNotaHistorico> itens;
    // The left join keeps an item whose product is no longer in PRODUTO. Branch, number and series
    // together identify the invoice, and the items come in no defined order.
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_,
                         u"SELECT I.*, P.DESCRICAO FROM NFSAIDI I\r"
                         "LEFT JOIN PRODUTO P ON (P.CODPROD = I.CODPROD)\r"
                         "WHERE I.CODEMPRESA = :PCODEMPRESA AND I.NUMNF = :PNUMNF AND I.SERIE = :PSERIE"_s,
                         {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PNUMNF"_s, NumNF}, {u"PSERIE"_s, Serie}})) {
        const db::TLinhaLida l(linha);
        TItemNotaHistorico i;
        i.CodEmpresa = l.Texto("CODEMPRESA");
        i.NumNF = l.Texto("NUMNF");
        i.Serie = l.Texto("SERIE");
        i.CodProd = l.Texto("CODPROD");
        i.Descricao = l.Texto("DESCRICAO");
        i.CodGrade = l.Texto("CODGRADE");
        i.UnidadeSaida = l.Texto("UNIDADESAIDA");
        i.Quantidade = l.Real("QUANTIDADE");
        i.PrecoUnit = l.Real("PRECOUNIT");
        i.DescontoVlr = l.Real("DESCONTOVLR");
        i.BaseICM = l.Real("BASEICM");
        i.AliqICM = l.Real("ALIQICM");
        itens.append(i);
    }
    return itens;
}

// Sql must use the four parameters of kDocumento and return NUMNF, SERIE and TIPOPEDIDO. The
// emission date is bound as a date and time at midnight, since Chave holds only the day. The
// results are filled by position in the order of the fields of TNotaEncontrada; all three are
// strings, so a swap would compile unnoticed.
QList<TNotaEncontrada> TConsultasHistoricoNotas::notas(const QString& Sql, const TChaveDocumentoNota& Chave)
{
    QList<TNotaEncontrada> encontradas;
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_, Sql,
                         {{u"PCODDOCTO"_s, Chave.CodDocto},
                          {u"PCODCLIENTE"_s, Chave.CodCliente},
                          {u"PDT_EMISSAO"_s, QDateTime(Chave.Dt_Emissao, QTime(0, 0))},
                          {u"PCODEMPRESA"_s, Chave.CodEmpresa}}))
        encontradas.append({db::TextoDaLinha(linha, u"NUMNF"_s), db::TextoDaLinha(linha, u"SERIE"_s),
                            db::TextoDaLinha(linha, u"TIPOPEDIDO"_s)});
    return encontradas;
}

QList<TNotaEncontrada> TConsultasHistoricoNotas::NotasDoPedido(const TChaveDocumentoNota& Chave)
{
    // The origin document is compared with the order type and code run together: type "51" and
    // code "00001234" match "5100001234". The comparison is on the whole text, so an origin with
    // anything more after the code is not found here.
    return notas(u"SELECT N.NUMNF, N.SERIE, N.TIPOPEDIDO FROM DOCUREC D\r"
                 "JOIN NFSAIDC N ON (N.CODEMPRESA = D.CODEMPRESA AND N.TIPOPEDIDO || N.CODPEDIDO = D.NUMDOCORIG)\r"
                 "WHERE "_s + kDocumento + u" AND "_s + kNaoCancelada,
                 Chave);
}

QList<TNotaEncontrada> TConsultasHistoricoNotas::NotasDoPedidoImportado(const TChaveDocumentoNota& Chave)
{
    // The origin names the order that was imported, not the one invoiced. The search goes from it
    // to the order that carries it in TIPOPEDIDOIMPORTADO and CODPEDIDOIMPORTADO, and from there
    // to the invoice, whose own order type is returned. Invoices still without a number are left
    // out.
    return notas(u"SELECT N.NUMNF, N.SERIE, N.TIPOPEDIDO FROM DOCUREC D\r"
                 "JOIN PEDIDOC P ON (P.CODEMPRESA = D.CODEMPRESA\r"
                 "  AND P.TIPOPEDIDOIMPORTADO || P.CODPEDIDOIMPORTADO = D.NUMDOCORIG)\r"
                 "JOIN NFSAIDC N ON (N.CODEMPRESA = P.CODEMPRESA AND N.TIPOPEDIDO = P.TIPOPEDIDO\r"
                 "  AND N.CODPEDIDO = P.CODPEDIDO)\r"
                 "WHERE "_s + kDocumento + u" AND TRIM(COALESCE(N.NUMNF, '')) <> '' AND "_s + kNaoCancelada,
                 Chave);
}

QList<TNotaEncontrada> TConsultasHistoricoNotas::NotasDeVariosPedidos(const TChaveDocumentoNota& Chave)
{
    // This piece ties the receivable to the invoice by branch alone. The real link is the
    // comparison with D.NUMDOCORIG that each select adds at its end; without it the receivable
    // would be paired with every invoice of the branch that has orders in NFEPEDI.
    const QString notaPedidos = u"JOIN NFEPEDI E ON (E.NUMNF = N.NUMNF AND E.SERIE = N.SERIE\r"
                                "  AND E.CODEMPRESA = N.CODEMPRESA)\r"
                                "JOIN DOCUREC D ON (D.CODEMPRESA = N.CODEMPRESA)\r"_s;
    const QString condicao = u"WHERE "_s + kDocumento + u" AND "_s + kNaoCancelada;
    // The three selects test the origin as an order of the invoice, as a service order and as a
    // "VP" document. Service order 123 is padded to eight digits and gives "OS00000123"; invoice
    // "000123" of series "01" gives "VP00012301". The service order select puts its extra joins
    // before the shared condition, which starts with "WHERE". UNION drops equal rows, and as no
    // order column is selected an invoice with three matching orders is returned once.
    return notas(u"SELECT N.NUMNF, N.SERIE, '51' AS TIPOPEDIDO FROM NFSAIDC N\r"_s + notaPedidos + condicao
                     + u"\rAND E.TIPOPEDIDO || E.CODPEDIDO = D.NUMDOCORIG\r"
                       "UNION\r"
                       "SELECT N.NUMNF, N.SERIE, '51' AS TIPOPEDIDO FROM NFSAIDC N\r"_s
                     + notaPedidos
                     + u"JOIN PEDIDOC P ON (P.CODEMPRESA = E.CODEMPRESAPEDIDO AND P.TIPOPEDIDO = E.TIPOPEDIDO\r"
                       "  AND P.CODPEDIDO = E.CODPEDIDO)\r"
                       "JOIN OS_OSENCERRAMENTO O ON (O.CODPEDIDO = P.CODPEDIDO)\r"_s
                     + condicao
                     + u"\rAND D.NUMDOCORIG = 'OS' || LPAD(CAST(O.IDOS_OSCABECALHO AS VARCHAR(18)), 8, '0')\r"
                       "UNION\r"
                       "SELECT N.NUMNF, N.SERIE, '51' AS TIPOPEDIDO FROM NFSAIDC N\r"_s
                     + notaPedidos + condicao + u"\rAND D.NUMDOCORIG = 'VP' || E.NUMNF || E.SERIE"_s,
                 Chave);
}

QList<TNotaEncontrada> TConsultasHistoricoNotas::NotaPorNumero(const QString& CodEmpresa, const QString& NumNF,
                                                               const QString& Serie)
{
    QList<TNotaEncontrada> encontradas;
    // An invoice with rows in NFEPEDI can come back twice, once with its own order type and once
    // with "51"; if its own type is "51", UNION merges the two. Cancelled invoices are included,
    // unlike in the searches by receivable.
    for (const QVariantHash& linha :
         db::TodasLinhas(conexao_,
                         u"SELECT N.NUMNF, N.SERIE, N.TIPOPEDIDO FROM NFSAIDC N\r"
                         "WHERE N.NUMNF = :PNUMNF AND N.SERIE = :PSERIE AND N.CODEMPRESA = :PCODEMPRESA\r"
                         "UNION\r"
                         "SELECT N.NUMNF, N.SERIE, '51' AS TIPOPEDIDO FROM NFSAIDC N\r"
                         "JOIN NFEPEDI E ON (E.NUMNF = N.NUMNF AND E.SERIE = N.SERIE AND E.CODEMPRESA = N.CODEMPRESA)\r"
                         "WHERE N.NUMNF = :PNUMNF AND N.SERIE = :PSERIE AND N.CODEMPRESA = :PCODEMPRESA"_s,
                         {{u"PNUMNF"_s, NumNF}, {u"PSERIE"_s, Serie}, {u"PCODEMPRESA"_s, CodEmpresa}}))
        encontradas.append({db::TextoDaLinha(linha, u"NUMNF"_s), db::TextoDaLinha(linha, u"SERIE"_s),
                            db::TextoDaLinha(linha, u"TIPOPEDIDO"_s)});
    return encontradas;
}

TAutorizacaoNota TConsultasHistoricoNotas::AutorizacaoNFe(const QString& CodEmpresa, const QString& NumNF,
                                                          const QString& Serie)
{
    // An empty row is how a missing authorisation is recognised, and Encontrada records it, so
    // that it can be told from a row with a blank status.
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT STATUS, PROTOCOLO FROM COMPLNFE\r"
        "WHERE CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND SERIE = :PSERIE"_s,
        {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PNUMNF"_s, NumNF}, {u"PSERIE"_s, Serie}});
    const db::TLinhaLida l(linha);
    // The values follow the field order of TAutorizacaoNota. The last one stays empty because
    // NumeroNFSe belongs to service invoices.
    return {!linha.isEmpty(), l.Texto("STATUS").trimmed(), l.Texto("PROTOCOLO").trimmed(), {}};
}

TAutorizacaoNota TConsultasHistoricoNotas::AutorizacaoNFSe(const QString& CodEmpresa, const QString& NumNF,
                                                           const QString& Serie)
{
    // The row in LOTENFSE decides whether anything is found. The batch and the invoice are left
    // joined, so an RPS whose batch has no COMPLNFSE row yet still counts as found and keeps its
    // status. The status comes from LOTENFSE, the protocol from COMPLNFSE and the NFS-e number
    // from NFSAIDC.
    const QVariantHash linha = db::PrimeiraLinha(
        conexao_,
        u"SELECT C.PROTOCOLO, L.STATUS, N.NUMERONFSE FROM LOTENFSE L\r"
        "LEFT JOIN COMPLNFSE C ON (C.LOTE = L.LOTE AND C.CODEMPRESA = L.CODEMPRESA)\r"
        "LEFT JOIN NFSAIDC N ON (N.CODEMPRESA = L.CODEMPRESA AND N.NUMNF = L.NUMNF AND N.SERIE = L.SERIENF)\r"
        "WHERE L.CODEMPRESA = :PCODEMPRESA AND L.NUMNF = :PNUMNF AND L.SERIENF = :PSERIE"_s,
        {{u"PCODEMPRESA"_s, CodEmpresa}, {u"PNUMNF"_s, NumNF}, {u"PSERIE"_s, Serie}});
    const db::TLinhaLida l(linha);
    // Filled by position, so the three texts must stay in the order Status, Protocolo, NumeroNFSe,
    // whatever the order of the columns in the select.
    return {!linha.isEmpty(), l.Texto("STATUS").trimmed(), l.Texto("PROTOCOLO").trimmed(),
            l.Texto("NUMERONFSE").trimmed()};
}
