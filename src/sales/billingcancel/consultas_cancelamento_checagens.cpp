/*
 * Looks up the rows tied to an order, an invoice or a receivable that bear on cancelling its
 * billing. Each method runs one query and holds no state, so repeated calls read the database
 * again. Those that touch orders, invoices or DOCUREC mostly go through conexaoNF_, and those on
 * cheques, grouped invoices, deliveries and lots through conexao_. Some results feed other calls:
 * the invoice key from NotaVariosPedidos suits PedidosDaNota, the number from ProjetoDoReceber
 * suits ProjetoConcluido, and TemAutorizacaoSaida tells whether AutorizacoesSaida can run.
 */
#include "sales/billingcancel/consultas_cancelamento_checagens.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "params/dao_parametros.h"

using namespace Qt::Literals::StringLiterals;

// Searches by CODPEDIDOORIGINAL and returns CODPEDIDOVENDA. For order 000200, a billed row with
// original 000200 and sale 000215 gives "000215", while a row whose sale is 000200 itself is
// skipped, so an order is not reported as its own exchange. The text is returned untrimmed, unlike
// most texts here.
QString TConsultasCancelamentoChecagens::PedidoTrocaFaturado(const QString& CodEmpresa, const QString& TipoPedido,
                                                            const QString& CodPedido)
{
    return db::TextoDaLinha(
        db::PrimeiraLinha(conexaoNF_,
                          u"SELECT CODPEDIDOVENDA FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                          "AND CODPEDIDOORIGINAL = :P AND COALESCE(CODPEDIDOVENDA, '') <> :P "
                          "AND FATURADO = 'S'"_s,
                          {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}}),
        u"CODPEDIDOVENDA"_s);
}

TConsultasCancelamentoChecagens::TNotaVariosPedidos
TConsultasCancelamentoChecagens::NotaVariosPedidos(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    // The search uses the order's branch (CODEMPRESAPEDIDO), but the branch returned is the
    // invoice's, and later reads of that invoice need the latter. The orders are not counted: an
    // invoice with a single order also sets Existe, and PedidosDaNota gives the full list.
    const QVariantHash l = db::PrimeiraLinha(
        conexaoNF_,
        u"SELECT N.NUMNF, N.SERIE, N.CODEMPRESA FROM NFEPEDI N JOIN NFSAIDC C ON C.CODEMPRESA = N.CODEMPRESA "
        "AND C.NUMNF = N.NUMNF AND C.SERIE = N.SERIE WHERE N.TIPOPEDIDO = :T AND N.CODPEDIDO = :P "
        "AND N.CODEMPRESAPEDIDO = :E AND C.CANCELADO = 'N'"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
    // The empty braces give the struct's defaults, Existe false and blank texts, so callers test
    // Existe before using the key.
    if (l.isEmpty())
        return {};
    return {true, db::TextoDaLinha(l, u"NUMNF"_s).trimmed(), db::TextoDaLinha(l, u"SERIE"_s).trimmed(),
            db::TextoDaLinha(l, u"CODEMPRESA"_s).trimmed()};
}

// An invoice that does not exist gives false, just as a cancelled one does; the result alone
// cannot tell them apart.
bool TConsultasCancelamentoChecagens::NotaAtiva(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    return db::ExisteLinha(conexaoNF_,
                           u"SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :E AND NUMNF = :N AND SERIE = :S "
                           "AND COALESCE(CANCELADO, 'N') = 'N'"_s,
                           {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}});
}

QList<TConsultasCancelamentoChecagens::TPedidoDaNota>
TConsultasCancelamentoChecagens::PedidosDaNota(const QString& CodEmpresa, const QString& NumNF, const QString& Serie)
{
    QList<TPedidoDaNota> r;
    // One entry per link row, with neither DISTINCT nor ORDER BY, so callers should not rely on
    // the sequence.
    for (const QVariantHash& l :
         db::TodasLinhas(conexaoNF_,
                         u"SELECT TIPOPEDIDO, CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :E AND NUMNF = :N "
                         "AND SERIE = :S"_s,
                         {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}, {u"S"_s, Serie}}))
        r.append({db::TextoDaLinha(l, u"TIPOPEDIDO"_s).trimmed(), db::TextoDaLinha(l, u"CODPEDIDO"_s).trimmed()});
    return r;
}

TConsultasCancelamentoChecagens::TNotaContabil
TConsultasCancelamentoChecagens::NotaDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido)
{
    // Matches the order columns held in NFSAIDC itself, not the NFEPEDI links. An order that is
    // only linked to an invoice through NFEPEDI is therefore found by NotaVariosPedidos and not
    // here.
    const QVariantHash l = db::PrimeiraLinha(
        conexaoNF_,
        u"SELECT NUMNF, CODOPER, DT_EMISSAO FROM NFSAIDC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
        "AND CODPEDIDO = :P AND COALESCE(CANCELADO, 'N') <> 'S'"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
    if (l.isEmpty())
        return {};
    // toDate drops any time of day; a null DT_EMISSAO gives an invalid QDate even though Existe is
    // true.
    return {true, db::TextoDaLinha(l, u"NUMNF"_s).trimmed(), db::TextoDaLinha(l, u"CODOPER"_s).trimmed(),
            l.value(u"DT_EMISSAO"_s).toDate()};
}

// Zero stands both for no receivable and for a receivable without a project, since a null converts
// to 0.
int TConsultasCancelamentoChecagens::ProjetoDoReceber(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return db::PrimeiroValor(conexaoNF_,
                             u"SELECT CODPROJ FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :D"_s,
                             {{u"E"_s, CodEmpresa}, {u"D"_s, NumDocOrig}})
        .toInt();
}

// A project counts as concluded once it has a conclusion date, whatever that date is. An unknown
// project gives false.
bool TConsultasCancelamentoChecagens::ProjetoConcluido(const QString& CodEmpresa, int CodProj)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT CODPROJ FROM PROJETOC WHERE CODEMPRESA = :E AND CODPROJ = :P "
                           "AND DATACONCLUSAO IS NOT NULL"_s,
                           {{u"E"_s, CodEmpresa}, {u"P"_s, CodProj}});
}

bool TConsultasCancelamentoChecagens::ProjetoConcluidoDaNota(const QString& CodEmpresa, const QString& NumNF)
{
    // Goes from the invoice's links to their orders and on to the orders' projects, all three in
    // the same branch. Cancelled orders are left out, so a concluded project reached only through
    // one of them does not count.
    return db::ExisteLinha(
        conexaoNF_,
        u"SELECT PR.CODPROJ FROM PROJETOC PR JOIN PEDIDOC C ON C.CODEMPRESA = PR.CODEMPRESA "
        "AND C.CODPROJ = PR.CODPROJ AND COALESCE(C.FATURADO, 'N') <> 'X' JOIN NFEPEDI N "
        "ON N.CODEMPRESA = C.CODEMPRESA AND N.TIPOPEDIDO = C.TIPOPEDIDO AND N.CODPEDIDO = C.CODPEDIDO "
        "WHERE PR.CODEMPRESA = :E AND N.NUMNF = :N AND PR.DATACONCLUSAO IS NOT NULL"_s,
        {{u"E"_s, CodEmpresa}, {u"N"_s, NumNF}});
}

QList<TConsultasCancelamentoChecagens::TReceber>
TConsultasCancelamentoChecagens::Receber(const QString& CodEmpresa, const QString& NumDocOrig,
                                         const QString& CodCliente)
{
    QString sql = u"SELECT TIPODOCTO, CODDOCTO, CODCLIENTE, CODEMPRESA, SITUACAO, VALORPAGO, VALORDOCTO "
                  "FROM DOCUREC WHERE CODEMPRESA = :E AND NUMDOCORIG = :D"_s;
    db::ValoresSql v{{u"E"_s, CodEmpresa}, {u"D"_s, NumDocOrig}};
    // The customer is an optional filter. The SQL text and its value are added together because
    // every placeholder needs its value: without a customer there are two (E and D), with one
    // there are three.
    if (!CodCliente.isEmpty()) {
        sql += u" AND CODCLIENTE = :C"_s;
        v.append({u"C"_s, CodCliente});
    }
    QList<TReceber> r;
    // The struct is filled by position, and its first five fields are all texts, so a swapped pair
    // would compile without complaint; keep this order equal to that of TReceber.
    for (const QVariantHash& l : db::TodasLinhas(conexaoNF_, sql, v))
        r.append({db::TextoDaLinha(l, u"TIPODOCTO"_s).trimmed(), db::TextoDaLinha(l, u"CODDOCTO"_s).trimmed(),
                  db::TextoDaLinha(l, u"CODCLIENTE"_s).trimmed(), db::TextoDaLinha(l, u"CODEMPRESA"_s).trimmed(),
                  db::TextoDaLinha(l, u"SITUACAO"_s).trimmed(), db::RealDaLinha(l, u"VALORPAGO"_s),
                  db::RealDaLinha(l, u"VALORDOCTO"_s)});
    return r;
}

// Tests for the row and not for its content: a row whose FATURA is null still gives true, while
// Fatura returns an empty text for it.
bool TConsultasCancelamentoChecagens::ExisteFatura(const QString& CodEmpresa, const QString& CodCliente,
                                                   const QString& NumDocOrig)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                           "AND NUMDOCORIG = :D"_s,
                           {{u"E"_s, CodEmpresa}, {u"C"_s, CodCliente}, {u"D"_s, NumDocOrig}});
}

// Uses the same key as ExisteFatura, so an empty result may mean either no row or a row without a
// number; ask ExisteFatura when the difference matters.
QString TConsultasCancelamentoChecagens::Fatura(const QString& CodEmpresa, const QString& CodCliente,
                                                const QString& NumDocOrig)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT FATURA FROM DOCURECFATURA WHERE CODEMPRESA = :E AND CODCLIENTE = :C "
                             "AND NUMDOCORIG = :D"_s,
                             {{u"E"_s, CodEmpresa}, {u"C"_s, CodCliente}, {u"D"_s, NumDocOrig}})
        .toString()
        .trimmed();
}

// COUNT(*) returns a row even when nothing matches, so no cheques gives 0. Cheques with a null
// LANCADO are not counted.
int TConsultasCancelamentoChecagens::ChequesLancados(const QString& CodEmpresa, const QString& NumDocOrig)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT COUNT(*) FROM PRETERC WHERE NUMDOCORIG = :D AND CODEMPRESA = :E "
                             "AND LANCADO = 'S'"_s,
                             {{u"E"_s, CodEmpresa}, {u"D"_s, NumDocOrig}})
        .toInt();
}

// The origin type is fixed at '55' in the condition, which is why only the order code is asked
// for. A return with three rows that match appears once thanks to DISTINCT, and the codes come
// sorted.
QStringList TConsultasCancelamentoChecagens::Devolucoes(const QString& CodEmpresa, const QString& CodPedido)
{
    QStringList r;
    for (const QVariant& v :
         db::ValoresColuna(conexaoNF_,
                           u"SELECT DISTINCT CODPEDIDO FROM PEDIDOIDEVOLUCAO WHERE CODEMPRESA = :E "
                           "AND DOCTOORIGEM = :P AND COMPDOCTOORIGEM = '55' ORDER BY CODPEDIDO"_s,
                           {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}}))
        r << v.toString().trimmed();
    return r;
}

// Follows the import link backwards: the order given is the origin, and the row sought is the one
// whose import columns name it. The importing order may belong to another branch, as only the
// origin's branch is tested and only the code is returned.
QString TConsultasCancelamentoChecagens::PedidoImportadoNF(const QString& CodEmpresa, const QString& TipoPedido,
                                                          const QString& CodPedido)
{
    return db::PrimeiroValor(conexaoNF_,
                             u"SELECT CODPEDIDO FROM PEDIDOC WHERE TIPOPEDIDO = '51' "
                             "AND COALESCE(FATURADO, 'N') <> 'X' AND CODEMPRESAIMPORTADO = :E "
                             "AND TIPOPEDIDOIMPORTADO = :T AND CODPEDIDOIMPORTADO = :P"_s,
                             {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}})
        .toString()
        .trimmed();
}

// AutorizacoesSaida names PEDIDOI.CODPEDIDOANT, and a statement with an unknown column fails as a
// whole. Ask this first, and skip that query on a database without the column.
bool TConsultasCancelamentoChecagens::TemAutorizacaoSaida()
{
    return parametros::TemColuna(conexaoNF_, u"PEDIDOI"_s, u"CODPEDIDOANT"_s);
}

QList<TConsultasCancelamentoChecagens::TAutorizacao>
TConsultasCancelamentoChecagens::AutorizacoesSaida(const QString& CodEmpresa, const QString& CodPedido,
                                                   const QString& CodCliente)
{
    QList<TAutorizacao> r;
    // The link to the earlier order sits on the item, while the customer and the cancelled state
    // of the authorisation sit on its header, hence the join to PEDIDOC. Both the item and the
    // header must be uncancelled. The LEFT JOIN keeps items whose product is not registered, with
    // an empty description.
    for (const QVariantHash& l : db::TodasLinhas(
             conexaoNF_,
             u"SELECT I.CODPEDIDO, I.CODPROD, PR.DESCRICAO, I.QUANTIDADE FROM PEDIDOI I "
             "JOIN PEDIDOC C ON C.CODEMPRESA = I.CODEMPRESA AND C.TIPOPEDIDO = I.TIPOPEDIDO "
             "AND C.CODPEDIDO = I.CODPEDIDO LEFT JOIN PRODUTO PR ON PR.CODPROD = I.CODPROD "
             "WHERE I.TIPOPEDIDO = '66' AND I.CODEMPRESAPEDIDOANT = :E AND I.CODPEDIDOANT = :P "
             "AND COALESCE(I.CANCELADO, 'N') <> 'S' AND COALESCE(C.FATURADO, 'N') <> 'X' "
             "AND C.CODCLIENTE = :C ORDER BY I.CODPEDIDO, I.SEQUENCIA"_s,
             {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"C"_s, CodCliente}}))
        r.append({db::TextoDaLinha(l, u"CODPEDIDO"_s).trimmed(), db::TextoDaLinha(l, u"CODPROD"_s).trimmed(),
                  db::TextoDaLinha(l, u"DESCRICAO"_s).trimmed(), db::RealDaLinha(l, u"QUANTIDADE"_s)});
    return r;
}

// A row for exactly this branch and day means closed; later closings say nothing about the day
// asked for.
bool TConsultasCancelamentoChecagens::CaixaCheckoutFechado(const QString& CodEmpresa, const QDate& Data)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT CODEMPRESA FROM FECHAMENTOCHECKOUT WHERE CODEMPRESA = :E AND DATA = :D"_s,
                           {{u"E"_s, CodEmpresa}, {u"D"_s, Data}});
}

QString TConsultasCancelamentoChecagens::ControleEntrega(const QString& CodEmpresa, const QString& TipoPedido,
                                                        const QString& CodPedido)
{
    return db::PrimeiroValor(conexao_,
                             u"SELECT CODCONTENTREGA FROM CONTROLEENTREGA WHERE CODEMPRESA = :E "
                             "AND TIPOPEDIDO = :T AND CODPEDIDO = :P"_s,
                             {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}})
        .toString()
        .trimmed();
}

bool TConsultasCancelamentoChecagens::NFeNaEntrega(const QString& CodEmpresa, const QString& TipoPedido,
                                                   const QString& CodPedido)
{
    // Goes from the document's delivery to its items and then to invoice links of type 'CE', whose
    // order code is the item's id as text. Item 731 is sought as "731", without leading zeros, so
    // the cast must keep to the form in which those links are written.
    return db::ExisteLinha(
        conexao_,
        u"SELECT E.IDENTREGAC FROM ENTREGAC E JOIN ENTREGAI I ON I.IDENTREGAC = E.IDENTREGAC "
        "AND I.CODEMPRESA = E.CODEMPRESA JOIN NFEPEDI N ON N.TIPOPEDIDO = 'CE' "
        "AND N.CODPEDIDO = CAST(I.IDENTREGAI AS VARCHAR(8)) "
        "WHERE E.DOCUMENTO = :P AND E.CODEMPRESA = :E AND E.TIPO = :T"_s,
        {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}});
}

// A cancelled order gives an empty text, the same as an order without an operation. The method of
// the same name in TConsultasCancelamentoCaixa differs: it answers for cancelled orders too.
QString TConsultasCancelamentoChecagens::OperacaoDoPedido(const QString& CodEmpresa, const QString& TipoPedido,
                                                         const QString& CodPedido)
{
    return db::PrimeiroValor(conexaoNF_,
                             u"SELECT CODOPER FROM PEDIDOC WHERE CODEMPRESA = :E AND TIPOPEDIDO = :T "
                             "AND CODPEDIDO = :P AND COALESCE(FATURADO, 'N') <> 'X'"_s,
                             {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}})
        .toString()
        .trimmed();
}

// One lot movement with this origin document is enough; its direction and quantity are not
// examined.
bool TConsultasCancelamentoChecagens::ExisteMovimentoLote(const QString& CodEmpresa, const QString& DoctoOrig)
{
    return db::ExisteLinha(conexao_,
                           u"SELECT DOCTOORIG FROM MVLOTES WHERE CODEMPRESA = :E AND DOCTOORIG = :D"_s,
                           {{u"E"_s, CodEmpresa}, {u"D"_s, DoctoOrig}});
}

TConsultasCancelamentoChecagens::TPreVendaImportada
TConsultasCancelamentoChecagens::PreVendaImportada(const QString& CodEmpresa, const QString& CodPedido,
                                                   const QString& CodCliente)
{
    const QVariantHash l = db::PrimeiraLinha(
        conexaoNF_,
        u"SELECT P.CODPEDIDOIMPORTADO, I.ID_DAVPV, I.TIPODAV FROM PEDIDOC P LEFT JOIN PEDIDOC I "
        "ON I.CODEMPRESA = P.CODEMPRESAIMPORTADO AND I.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO "
        "AND I.CODPEDIDO = P.CODPEDIDOIMPORTADO WHERE P.CODEMPRESA = :E AND P.CODPEDIDO = :P "
        "AND P.CODCLIENTE = :C AND P.TIPOPEDIDO = '51'"_s,
        {{u"E"_s, CodEmpresa}, {u"P"_s, CodPedido}, {u"C"_s, CodCliente}});
    if (l.isEmpty())
        return {};
    return {true, db::TextoDaLinha(l, u"CODPEDIDOIMPORTADO"_s).trimmed(), db::TextoDaLinha(l, u"ID_DAVPV"_s).trimmed(),
            db::TextoDaLinha(l, u"TIPODAV"_s).trimmed()};
}

QString TConsultasCancelamentoChecagens::SerieUltimaNF(const QString& CodEmpresa, const QString& TipoPedido,
                                                      const QString& CodPedido)
{
    // The sort is applied before FIRST 1 cuts the result. If an order has live invoices 500 of
    // series 1 and 512 of series 2, the answer is "2"; were 512 cancelled, it would be "1".
    return db::PrimeiroValor(conexaoNF_,
                             u"SELECT FIRST 1 SERIE FROM NFSAIDC WHERE CODEMPRESA = :E AND CODPEDIDO = :P "
                             "AND TIPOPEDIDO = :T AND COALESCE(CANCELADO, 'N') <> 'S' ORDER BY NUMNF DESC"_s,
                             {{u"E"_s, CodEmpresa}, {u"T"_s, TipoPedido}, {u"P"_s, CodPedido}})
        .toString()
        .trimmed();
}
