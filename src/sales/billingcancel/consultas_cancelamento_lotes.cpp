/*
 * Runs the SELECTs that tell a billing cancellation which serials, consignment movements, imported
 * orders and invoice items a document touched. The methods do not call each other and share only
 * the connection pointer, so they may run in any order and nothing is cached between calls.
 * Arguments travel to the db helpers as named parameters, and rows come back as plain structs,
 * pairs or texts. What is not found shows as nullopt, an empty list or an empty text, depending on
 * the return type.
 */
#include "sales/billingcancel/consultas_cancelamento_lotes.h"

#include "core/db/condicao_sql.h"
#include "core/db/sql_direto.h"

// Builds one statement from a fixed head, one of two document filters and an ORDER BY, so the
// lowest NUMSERIE wins and SEQUENCIA decides between rows of the same serial. Take a row with
// MOVATUAL S, DOCTORESERVA 100 and DOCUMENTO 200: with Reserva it is found for document 100 and
// not for 200, without Reserva for 200 and not for 100.
std::optional<TConsultasCancelamentoLotes::TSerie> TConsultasCancelamentoLotes::PrimeiraSerieDoDocumento(
    const QString& CodProd, const QString& CodEmpresa, const QString& Documento, bool Reserva)
{
    QString sql = QStringLiteral("SELECT FIRST 1 NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, MOVATUAL, "
                                 "DOCTORESERVA, TIPODOCRESERVA FROM CONTSER WHERE CODPROD = :P AND CODEMPRESA = :E ");
    // A filled DOCTORESERVA takes precedence; DOCUMENTO counts only where the reservation is null
    // or blank. The outer parentheses keep the product, branch and MOVATUAL tests on both halves
    // of the OR, since AND binds tighter in SQL. :D stands twice in the text but is supplied once,
    // by name.
    if (Reserva)
        sql += QStringLiteral("AND MOVATUAL = 'S' AND ((COALESCE(DOCTORESERVA, '') <> '' AND DOCTORESERVA = :D) "
                              "OR (DOCUMENTO = :D AND COALESCE(DOCTORESERVA, '') = '')) ");
    else
        sql += QStringLiteral("AND DOCUMENTO = :D ");
    const QVariantHash l = db::PrimeiraLinha(
        conexao_, sql + QStringLiteral("ORDER BY NUMSERIE, SEQUENCIA"),
        {{QStringLiteral("P"), CodProd}, {QStringLiteral("E"), CodEmpresa}, {QStringLiteral("D"), Documento}});
    if (l.isEmpty())
        return std::nullopt;
    // Holds l by reference, so it is usable only while l lives, that is, inside this method.
    const auto texto = [&l](const char* Coluna) { return db::TextoDaLinha(l, QString::fromLatin1(Coluna)).trimmed(); };
    TSerie s;
    s.NumSerie = texto("NUMSERIE");
    s.CodProd = texto("CODPROD");
    s.CodEmpresa = texto("CODEMPRESA");
    s.TipoMov = texto("TIPOMOV");
    s.Documento = texto("DOCUMENTO");
    s.MovAtual = texto("MOVATUAL");
    s.DoctoReserva = texto("DOCTORESERVA");
    s.TipoDocReserva = texto("TIPODOCRESERVA");
    return s;
}

// A serial stored in two matching rows is listed twice, as nothing removes duplicates.
QStringList TConsultasCancelamentoLotes::SeriesUsadas(const QString& CodProd, const QString& CodEmpresa,
                                                      const QString& TipoDocto, const QString& CodDocto)
{
    QStringList lista;
    for (const QVariant& v : db::ValoresColuna(
             conexao_,
             QStringLiteral("SELECT NUMSERIE FROM MVUSOSERIAL WHERE CODPROD = :P AND CODEMPRESA = :E "
                            "AND TIPODOCTO = :T AND CODDOCTO = :D ORDER BY NUMSERIE"),
             {{QStringLiteral("P"), CodProd}, {QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoDocto},
              {QStringLiteral("D"), CodDocto}}))
        lista << v.toString().trimmed();
    return lista;
}

// COALESCE keeps an order whose FATURADO is null; a bare comparison with 'X' would be unknown for
// null and drop the row. The pair is (type, code), the reverse of
// TConsultasCancelamentoNFe::PedidoDaNota, and as both halves are QString a mix-up still compiles.
std::optional<QPair<QString, QString>> TConsultasCancelamentoLotes::PedidoImportado(const QString& CodEmpresa,
                                                                                   const QString& TipoPedido,
                                                                                   const QString& CodPedido)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO FROM PEDIDOC WHERE CODEMPRESA = :E "
                       "AND TIPOPEDIDO = :T AND CODPEDIDO = :D AND COALESCE(FATURADO, '') <> 'X'"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("D"), CodPedido}});
    // nullopt speaks only of the order itself. An order that names no source still gives a pair,
    // so the caller has to look at the texts too.
    if (l.isEmpty())
        return std::nullopt;
    return qMakePair(db::TextoDaLinha(l, QStringLiteral("TIPOPEDIDOIMPORTADO")).trimmed(),
                     db::TextoDaLinha(l, QStringLiteral("CODPEDIDOIMPORTADO")).trimmed());
}

// Unlike PedidoImportado, this does not look at FATURADO, so an order marked X still answers. A
// missing order and a blank column both end as an empty text.
QString TConsultasCancelamentoLotes::SistemaOrigem(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT SISTEMAORIGEM FROM PEDIDOC WHERE CODEMPRESA = :E "
                                            "AND TIPOPEDIDO = :T AND CODPEDIDO = :D"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
                              {QStringLiteral("D"), CodPedido}})
        .toString()
        .trimmed();
}

// The consignment row supplies product, grade, branch and total, and the inner join leaves out a
// movement without one. The customer is matched by CODIGOAGENTE together with TIPOAGENTE 'C', so
// the same code under another agent type is not picked up.
QList<TConsultasCancelamentoLotes::TMovConsignacao> TConsultasCancelamentoLotes::MovimentosConsignacao(
    const QString& CodEmpresa, const QString& Documento, const QString& CodCliente)
{
    QList<TMovConsignacao> lista;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT M.IDMVCONSIGNACAO, M.IDCONSIGNACAO, C.CODPROD, C.CODGRADE, "
                            "C.QUANTIDADE AS TOTAL, M.QUANTIDADE FROM MVCONSIGNACAO M "
                            "INNER JOIN CONSIGNACAO C ON C.IDCONSIGNACAO = M.IDCONSIGNACAO "
                            "WHERE M.DOCUMENTO = :D AND M.TIPOAGENTE = 'C' AND M.CODIGOAGENTE = :C "
                            "AND C.CODEMPRESA = :E ORDER BY M.IDMVCONSIGNACAO"),
             {{QStringLiteral("D"), Documento}, {QStringLiteral("C"), CodCliente}, {QStringLiteral("E"), CodEmpresa}})) {
        TMovConsignacao m;
        m.IdMvConsignacao = db::InteiroDaLinha(l, QStringLiteral("IDMVCONSIGNACAO"));
        m.IdConsignacao = db::InteiroDaLinha(l, QStringLiteral("IDCONSIGNACAO"));
        m.CodProd = db::TextoDaLinha(l, QStringLiteral("CODPROD"));
        m.CodGrade = db::TextoDaLinha(l, QStringLiteral("CODGRADE"));
        // Both tables have a QUANTIDADE, hence the alias for the consignment's. A movement of 3 on
        // a consignment of 10 gives Total 10 and Quantidade 3; two movements of one consignment
        // each repeat the 10, so Total must not be summed over the list.
        m.Total = db::RealDaLinha(l, QStringLiteral("TOTAL"));
        m.Quantidade = db::RealDaLinha(l, QStringLiteral("QUANTIDADE"));
        lista << m;
    }
    return lista;
}

// When the invoice covers several orders, the type returned is that of one row and need not hold
// for the others.
QString TConsultasCancelamentoLotes::TipoPedidoDaNota(const QString& CodEmpresa, const QString& Serie,
                                                      const QString& NumNF)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 TIPOPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E "
                                            "AND SERIE = :S AND NUMNF = :N"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("S"), Serie},
                              {QStringLiteral("N"), NumNF}})
        .toString()
        .trimmed();
}

// Gives one pair per item line in ID_ITEM order, so a product billed on two lines comes twice. The
// left join keeps an item whose product row is missing. Only the flag is trimmed; the product code
// stays as stored.
QList<QPair<QString, QString>> TConsultasCancelamentoLotes::ItensDaNota(const QString& CodEmpresa,
                                                                        const QString& Serie, const QString& NumNF)
{
    QList<QPair<QString, QString>> lista;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT I.CODPROD, P.CONTROLELOTE FROM NFSAIDI I LEFT JOIN PRODUTO P "
                            "ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.SERIE = :S AND I.NUMNF = :N "
                            "ORDER BY I.ID_ITEM"),
             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("S"), Serie}, {QStringLiteral("N"), NumNF}}))
        lista << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODPROD")),
                           db::TextoDaLinha(l, QStringLiteral("CONTROLELOTE")).trimmed());
    return lista;
}

// CANCELADO is not tested, so the number may belong to a cancelled invoice;
// TConsultasCancelamentoPassos::NumeroNotaAtiva is the read that demands 'N'.
QString TConsultasCancelamentoLotes::NumNFDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             QStringLiteral("SELECT FIRST 1 NUMNF FROM NFSAIDC WHERE CODEMPRESA = :E "
                                            "AND TIPOPEDIDO = :T AND CODPEDIDO = :D"),
                             {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido},
                              {QStringLiteral("D"), CodPedido}})
        .toString()
        .trimmed();
}

QList<QPair<QString, QString>> TConsultasCancelamentoLotes::ItensDosGrupos(const QString& CodEmpresa,
                                                                           const QString& NumNF,
                                                                           const QString& Serie,
                                                                           const QStringList& Grupos)
{
    QList<QPair<QString, QString>> lista;
    // With no groups nothing can match and the IN list would have no member, so the database is
    // not asked.
    if (Grupos.isEmpty())
        return lista;
    TCondicaoSQL grupos;
    // The text for IN comes back as the result and its values land in grupos.Parametros, so both
    // must reach the same statement. The prefix G keeps their names apart from E, N and S.
    const QString emGrupos = ListaEmParametros(QStringLiteral("G"), Grupos, grupos);
    db::ValoresSql valores{{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("N"), NumNF},
                           {QStringLiteral("S"), Serie}};
    valores << grupos.Parametros;
    for (const QVariantHash& l : db::TodasLinhas(
             conexao_,
             QStringLiteral("SELECT DISTINCT I.CODPROD, I.CODGRADE FROM NFSAIDI I INNER JOIN PRODUTO P "
                            "ON P.CODPROD = I.CODPROD WHERE I.NUMNF = :N AND I.SERIE = :S AND I.CODEMPRESA = :E "
                            "AND P.CODGRUPO IN ")
                 + emGrupos,
             valores))
        lista << qMakePair(db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::TextoDaLinha(l, QStringLiteral("CODGRADE")));
    return lista;
}
