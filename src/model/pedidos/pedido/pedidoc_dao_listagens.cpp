// The order header DAO's listings (the DAV import search, orders with their
// invoice numbers, orders still to bill in one invoice) and the lookups of
// what imports left between orders.
#include "core/db/erro_banco.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/pedidos/parceiros/clientes/cliente.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/parceiros/vendedores/vendedor.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/filiais/filiais.h"

#include <QDate>

namespace {

// Carries only values, with no condition text, for statements that already contain their own
// WHERE. Such a statement must name its placeholders exactly CODEMPRESA, TIPOPEDIDO and CODPEDIDO,
// whichever columns it compares them with. The type comes before the number here, while some of
// the methods below receive the number first, so the arguments have to be reordered when they are
// passed on.
TCondicaoSQL chaveListagem(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    return TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                             {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                             {QStringLiteral("CODPEDIDO"), Codpedido}});
}

// Name must be a column of the open query's result, under its alias where the SELECT gives one,
// such as NOMECLIENTE.
QString textoListagem(TSQLQuery& q, const char* Nome)
{
    return q.FieldByName(QLatin1String(Nome)).AsString();
}

// The filter's dates are typed "dd/mm/yyyy"; the period runs from the start
// of the first day to the end of the last.
QDateTime limiteDoDia(const QString& Texto, bool Fim)
{
    // In Qt's format the month is the capital MM; a lower-case mm would mean minutes. Spaces
    // around the text are accepted. A text in another format, an empty text and an impossible day
    // such as 31 February all give an invalid date.
    const QDate dia = QDate::fromString(Texto.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!dia.isValid())
        throw Exception(QStringLiteral("'%1' is not a valid date").arg(Texto));
    // Both limits are meant for an inclusive BETWEEN. For a period of a single day they are
    // 00:00:00 and 23:59:59 of that day, so an order made at 15:00 falls inside it.
    return QDateTime(dia, Fim ? QTime(23, 59, 59) : QTime(0, 0, 0));
}

}  // namespace

// Builds light headers for a search list, with the client's and seller's names taken from joins
// instead of one read per order. The joins are LEFT, so an order whose client or seller is not
// found still appears, with empty names. The caller's condition may refer to PEDIDOC, CLIENTE and
// VENDEND. The result is null, not an empty list, when no order matches.
std::unique_ptr<TColPedidoc> TPedidocDaoImpl::RetornaPedidosPesquisa(const TCondicaoSQL& Condicao,
                                                                     const QString& Ordem)
{
    QString sql = ComCondicao(QStringLiteral("SELECT PEDIDOC.*, COALESCE(CLIENTE.NOME, '') AS NOMECLIENTE, "
                                             "COALESCE(CLIENTE.NOMEFANTASIA, '') AS NOMEFANTASIA, "
                                             "COALESCE(VENDEND.NOME, '') AS NOMEVENDEDOR FROM PEDIDOC\n"
                                             "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE\n"
                                             "LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = PEDIDOC.CODVENDEDOR"),
                              Condicao);
    // Ordem is joined to the statement as SQL text and cannot be bound as a value. It has to be a
    // list of columns without the words ORDER BY. A blank one leaves the order of the rows to the
    // database.
    if (!Ordem.trimmed().isEmpty())
        sql += QStringLiteral("\nORDER BY ") + Ordem;
    TSQLQuery& q = Consulta(sql, Condicao);
    q.Open();
    auto lista = std::make_unique<TColPedidoc>();
    // PEDIDOC.* brings whatever columns the table has in this database, and these two may be
    // missing. FindField answers with null for a missing column, where FieldByName would fail. The
    // test is made once, before the loop, and both columns must exist for either to be read.
    const bool impostosPrevenda = q.FindField(QStringLiteral("CODOPERIMPOSTOSPREVENDA"))
                                  && q.FindField(QStringLiteral("TOTALIMPOSTOSPREVENDA"));
    while (!q.Eof()) {
        auto p = std::make_unique<TPedidoc>();
        // The branch code goes into the order's branch object, not into the order's own
        // Codempresa. RetornaPedidoImportador reads it in the same way, preferring the branch
        // object when there is one.
        p->GetFilial()->SetCodempresa(textoListagem(q, "CODEMPRESA"));
        p->SetTipopedido(textoListagem(q, "TIPOPEDIDO"));
        p->SetCodpedido(textoListagem(q, "CODPEDIDO"));
        p->GetCliente()->SetCodcliente(textoListagem(q, "CODCLIENTE"));
        p->GetCliente()->SetNome(textoListagem(q, "NOMECLIENTE"));
        p->GetCliente()->SetNomefantasia(textoListagem(q, "NOMEFANTASIA"));
        p->SetDatapedido(q.FieldByName(QStringLiteral("DATAPEDIDO")).AsDateTime());
        p->SetHora(textoListagem(q, "HORA"));
        p->SetObservacao1(textoListagem(q, "OBSERVACAO1"));
        p->SetDescontovlr(q.FieldByName(QStringLiteral("DESCONTOVLR")).AsFloat());
        p->SetTotalpedido(q.FieldByName(QStringLiteral("TOTALPEDIDO")).AsFloat());
        p->SetObservacao2(textoListagem(q, "OBSERVACAO2"));
        p->SetObservacao3(textoListagem(q, "OBSERVACAO3"));
        p->SetObservacao(textoListagem(q, "OBSERVACAO"));
        p->SetUsuarioliberacao(textoListagem(q, "USUARIOLIBERACAO"));
        p->SetTipofrete(textoListagem(q, "TIPOFRETE"));
        p->SetFrete(q.FieldByName(QStringLiteral("FRETE")).AsFloat());
        p->SetVezesimpresso(q.FieldByName(QStringLiteral("VEZESIMPRESSO")).AsInteger());
        p->SetCodtvenda(textoListagem(q, "CODTVENDA"));
        // These columns are read only when TemColunasDav says so. Without them FieldByName could
        // not find the fields and the whole search would fail. For such a database FATURADO is
        // left unset on the listed orders too.
        if (TemColunasDav()) {
            p->SetDtvalidadedocto(q.FieldByName(QStringLiteral("DTVALIDADEDOCTO")).AsDateTime());
            p->SetTipodav(textoListagem(q, "TIPODAV"));
            p->SetId_davpv(textoListagem(q, "ID_DAVPV"));
            p->SetFaturado(textoListagem(q, "FATURADO"));
        }
        // An order without a seller code keeps its seller object as it was created; neither the
        // code nor the name is set.
        if (!textoListagem(q, "CODVENDEDOR").trimmed().isEmpty()) {
            p->GetVendedor()->SetCodvendedor(textoListagem(q, "CODVENDEDOR"));
            p->GetVendedor()->SetNome(textoListagem(q, "NOMEVENDEDOR"));
        }
        p->SetDestinoPedido(q.FieldByName(QStringLiteral("DESTINOPEDIDO")).AsInteger());
        if (impostosPrevenda) {
            p->SetCodoperImpostosPrevenda(textoListagem(q, "CODOPERIMPOSTOSPREVENDA"));
            p->SetTotalImpostosPrevenda(q.FieldByName(QStringLiteral("TOTALIMPOSTOSPREVENDA")).AsFloat());
        }
        // The list takes over the object and p is empty from here on, so all the setters have to
        // come before this line.
        lista->Add(std::move(p));
        q.Next();
    }
    q.Close();
    // Null is the answer for "nothing found", so callers must test the pointer before using the
    // list. The same holds for RetornaPedidosNotaFiscal and RetornaPedidosVariosPedidos.
    if (lista->Count() == 0)
        return nullptr;
    return lista;
}

// Works in two steps: the orders are read first, then the invoice number of each one with its own
// query. Joining the items gives an order with three matching items three rows, which GROUP BY
// folds back into one. The join is INNER, so an order without items is not listed. The caller's
// condition is inserted before GROUP BY, as SQL requires, so it filters item rows and not groups.
std::unique_ptr<TColPedidoc> TPedidocDaoImpl::RetornaPedidosNotaFiscal(const TCondicaoSQL& Condicao)
{
    // One row per order: the items only take part in the caller's condition.
    const QString sql = ComCondicao(QStringLiteral("SELECT PEDIDOC.FATURADO, PEDIDOC.CODPEDIDO, PEDIDOC.CODEMPRESA, "
                                                   "PEDIDOC.TIPOPEDIDO FROM PEDIDOC\n"
                                                   "INNER JOIN PEDIDOI ON PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
                                                   "AND PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA "
                                                   "AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE"),
                                    Condicao)
                        + QStringLiteral("\nGROUP BY PEDIDOC.FATURADO, PEDIDOC.CODPEDIDO, PEDIDOC.CODEMPRESA, "
                                         "PEDIDOC.TIPOPEDIDO");
    // Holds a row between the two steps. Branch and type are kept because the invoice query needs
    // the full key.
    struct Linha {
        QString faturado, codpedido, codempresa, tipopedido;
    };
    std::vector<Linha> linhas;
    TSQLQuery& q = Consulta(sql, Condicao);
    q.Open();
    while (!q.Eof()) {
        // All rows are copied and the query is closed before the second loop calls Consulta again,
        // so the order listing is never open while an invoice is being looked up.
        linhas.push_back({textoListagem(q, "FATURADO"), textoListagem(q, "CODPEDIDO"), textoListagem(q, "CODEMPRESA"),
                          textoListagem(q, "TIPOPEDIDO")});
        q.Next();
    }
    q.Close();
    if (linhas.empty())
        return nullptr;
    auto lista = std::make_unique<TColPedidoc>();
    for (const Linha& l : linhas) {
        // Only the billed mark, the number and the invoice number are set on these orders. Branch
        // and type serve the search below and are not passed on, so the result should not be used
        // as a key to another read.
        auto p = std::make_unique<TPedidoc>();
        p->SetFaturado(l.faturado);
        p->SetCodpedido(l.codpedido);
        TSQLQuery& nf = Consulta(QStringLiteral("SELECT NUMNF FROM NFSAIDC WHERE CODEMPRESA = :PEMPRESA "
                                                "AND CODPEDIDO = :PCODPEDIDO AND TIPOPEDIDO = :PTIPOPEDIDO"),
                                 TCondicaoSQL({}, {{QStringLiteral("PEMPRESA"), l.codempresa},
                                                   {QStringLiteral("PCODPEDIDO"), l.codpedido},
                                                   {QStringLiteral("PTIPOPEDIDO"), l.tipopedido}}));
        nf.Open();
        // An order with no row in NFSAIDC stays in the list with an empty invoice number.
        p->SetNumeroNF(nf.Eof() ? QString() : textoListagem(nf, "NUMNF"));
        nf.Close();
        lista->Add(std::move(p));
    }
    return lista;
}

// Collects the orders that can still go into one invoice for several orders. Documents that
// already took an order are found with LEFT JOINs, and the WHERE keeps the rows where those joins
// found nothing. The filter's options then add conditions, each together with its value. The
// orders are read in full first, and their related data is loaded afterwards, one order at a time.
std::unique_ptr<TColPedidoc> TPedidocDaoImpl::RetornaPedidosVariosPedidos(
    const TFiltros& Filtros, const std::function<void(void*, int, int)>& Progresso, void* Contexto)
{
    // An invalid date throws here, before any SQL is run. CODEMPRESAOS is bound in every case
    // because the service order join always uses it. The CODEMPRESA value of the branch filter is
    // separate and is added only when that condition is.
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESAOS"), Filtros.Codempresa},
                              {QStringLiteral("DATAINI"), limiteDoDia(Filtros.DataInicial, false)},
                              {QStringLiteral("DATAFIM"), limiteDoDia(Filtros.DataFinal, true)}});
    // The test for a cancelled invoice belongs in the ON part. For an order linked to a cancelled
    // invoice, NFEPEDI matches but NFCVP stays NULL, so the row passes "NFCVP.NUMNF IS NULL" and
    // the order can be billed again. With an invoice that stands, NFCVP is filled and the row is
    // dropped. Moving the test to the WHERE would change this result.
    QString sql = QStringLiteral(
        "SELECT PEDIDOC.* FROM PEDIDOC\n"
        "LEFT JOIN PEDIDOC PEDC ON PEDC.CODEMPRESAIMPORTADO = PEDIDOC.CODEMPRESA "
        "AND PEDC.TIPOPEDIDOIMPORTADO = PEDIDOC.TIPOPEDIDO AND PEDC.CODPEDIDOIMPORTADO = PEDIDOC.CODPEDIDO "
        "AND PEDC.TIPOPEDIDO <> '55'\n"
        // A several-orders invoice takes the order only while it stands.
        "LEFT JOIN NFEPEDI ON NFEPEDI.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA "
        "AND NFEPEDI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND NFEPEDI.CODPEDIDO = PEDIDOC.CODPEDIDO\n"
        "LEFT JOIN NFSAIDC NFCVP ON NFCVP.CODEMPRESA = NFEPEDI.CODEMPRESA AND NFCVP.NUMNF = NFEPEDI.NUMNF "
        "AND NFCVP.SERIE = NFEPEDI.SERIE AND COALESCE(NFCVP.CANCELADO, 'N') <> 'S'\n");
    // The invoice a coupon of the order became: the coupon's link to the
    // invoice (NFECUPOM) names the invoice, which counts while it stands.
    const bool temNfeCupom = !conexao_->ColunasDaTabela(QStringLiteral("NFECUPOM")).isEmpty();
    // Some databases may lack this table, and naming it there would make the whole statement fail.
    // The join here and the NFCCF condition after the WHERE depend on the same flag and must stay
    // together, since the condition refers to the alias made here.
    if (temNfeCupom)
        sql += QStringLiteral(
            "LEFT JOIN NFECUPOM ON NFECUPOM.CODEMPRESAPEDIDO = PEDIDOC.CODEMPRESA "
            "AND NFECUPOM.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO AND NFECUPOM.CODPEDIDO = PEDIDOC.CODPEDIDO\n"
            "LEFT JOIN NFSAIDC NFCCF ON NFCCF.CODEMPRESA = NFECUPOM.CODEMPRESA AND NFCCF.NUMNF = NFECUPOM.NUMNF "
            "AND NFCCF.SERIE = NFECUPOM.SERIE AND COALESCE(NFCCF.CANCELADO, 'N') <> 'S'\n");
    // COALESCE in these conditions keeps the orders whose column is NULL. Without it, an order
    // with no COMPLNFE row would compare NULL <> 'A', which is not true, and would vanish from the
    // list. The service order join compares the branch with the filter's own, so orders of other
    // branches never get an OS row, even when all branches are listed.
    sql += QStringLiteral(
        "LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'\n"
        "LEFT JOIN COMPLNFE ON COMPLNFE.CODEMPRESA = NFSAIDC.CODEMPRESA AND COMPLNFE.NUMNF = NFSAIDC.NUMNF "
        "AND COMPLNFE.SERIE = NFSAIDC.SERIE\n"
        "LEFT JOIN OS_OSENCERRAMENTO OS ON PEDIDOC.CODEMPRESA = :CODEMPRESAOS AND OS.CODPEDIDO = PEDIDOC.CODPEDIDO\n"
        "WHERE PEDIDOC.DATAPEDIDO BETWEEN :DATAINI AND :DATAFIM AND PEDIDOC.FATURADO = 'S'\n"
        "AND COALESCE(PEDIDOC.CODPEDIDOVENDA, '') = ''\n"
        "AND (PEDIDOC.TOTALPEDIDO > 0 OR PEDIDOC.DESCCREDITO > 0)\n"
        "AND COALESCE(PEDIDOC.NUMCUPOM, '') = ''\n"
        "AND PEDC.CODPEDIDO IS NULL AND NFCVP.NUMNF IS NULL\n"
        "AND COALESCE(COMPLNFE.STATUS, '') <> 'A'");
    if (temNfeCupom)
        sql += QStringLiteral(" AND NFCCF.NUMNF IS NULL");
    // With SemOperacao the operation type is not looked at at all, and SemAtualizaEstoque then has
    // no effect.
    if (!Filtros.SemOperacao) {
        // Orders of a known operation type (that moves stock, unless told
        // otherwise), the types read through the parameters layer.
        const QStringList tipos = TCdopercDaoImpl(conexao_).Codigos(
            Filtros.SemAtualizaEstoque ? TCondicaoSQL() : TCondicaoSQL(QStringLiteral("ATUALEST = 'S'")));
        // The values behind the list go into valores, so this has to happen before the query is
        // made at the end. The prefixes OPER and TIPO keep the parameter names of the two lists
        // apart.
        sql += QStringLiteral("\nAND PEDIDOC.CODOPER IN ") + ListaEmParametros(QStringLiteral("OPER"), tipos, valores);
    }
    // The value is added only along with its placeholder, so the statement and the list of values
    // always agree. The branch condition below follows the same rule.
    if (!Filtros.TodosClientes) {
        sql += QStringLiteral("\nAND PEDIDOC.CODCLIENTE = :CODCLIENTE");
        valores.Parametros.append({QStringLiteral("CODCLIENTE"), Filtros.Codcliente});
    }
    if (!Filtros.TiposPedido.isEmpty())
        sql += QStringLiteral("\nAND PEDIDOC.TIPOPEDIDO IN ")
               + ListaEmParametros(QStringLiteral("TIPO"), Filtros.TiposPedido, valores);
    if (!Filtros.TodasFiliais) {
        sql += QStringLiteral("\nAND PEDIDOC.CODEMPRESA = :CODEMPRESA");
        valores.Parametros.append({QStringLiteral("CODEMPRESA"), Filtros.Codempresa});
    }
    // The type options are joined with AND and do not replace one another. A TiposPedido list of
    // only '11' together with ExcluiTipo11 returns nothing, and SomenteTipo66 with a list that
    // lacks '66' does the same.
    if (Filtros.ExcluiTipo11)
        sql += QStringLiteral("\nAND PEDIDOC.TIPOPEDIDO <> '11'");
    if (Filtros.SomenteTipo66)
        sql += QStringLiteral("\nAND PEDIDOC.TIPOPEDIDO = '66'");
    // A NULL TIPOENCERRAMENTO counts as 0 and therefore passes; a plain <> 2 would drop those
    // orders.
    if (!Filtros.IncluiEncerramento2)
        sql += QStringLiteral("\nAND COALESCE(PEDIDOC.TIPOENCERRAMENTO, 0) <> 2");
    // From 2 upwards the receivables are not checked. Below that, a receivable of the same branch
    // and client must exist whose origin is the order or its service order. Type '51' with number
    // '000123' is sought as '51000123', and service order 42 as 'OS00000042'. Without a service
    // order the second text is NULL and only the first can match. EXISTS keeps several receivables
    // from repeating the order.
    if (Filtros.SituacaoReceber < 2) {
        sql += QStringLiteral(
            "\nAND EXISTS (SELECT 1 FROM DOCUREC WHERE DOCUREC.CODEMPRESA = PEDIDOC.CODEMPRESA "
            "AND DOCUREC.CODCLIENTE = PEDIDOC.CODCLIENTE AND (DOCUREC.NUMDOCORIG = PEDIDOC.TIPOPEDIDO || "
            "PEDIDOC.CODPEDIDO OR DOCUREC.NUMDOCORIG = 'OS' || LPAD(CAST(OS.IDOS_OSCABECALHO AS VARCHAR(8)), 8, '0'))");
        // Value 0 asks for at least one receivable in SITUACAO '2', and 1 for at least one in
        // another situation. An order having both kinds is found by either value. These texts must
        // be added before the parenthesis that closes EXISTS.
        if (Filtros.SituacaoReceber == 0)
            sql += QStringLiteral(" AND DOCUREC.SITUACAO = '2'");
        else if (Filtros.SituacaoReceber == 1)
            sql += QStringLiteral(" AND DOCUREC.SITUACAO <> '2'");
        sql += QLatin1Char(')');
    }
    // Sorting comes last, after all optional conditions, because each of them extends the WHERE.
    sql += QStringLiteral("\nORDER BY PEDIDOC.CODEMPRESA, PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO");

    auto lista = std::make_unique<TColPedidoc>();
    Acrescentar(*lista, Consulta(sql, valores));
    if (lista->Count() == 0)
        return nullptr;
    // The total is known before the related data is loaded, so the progress can be shown as a
    // share of it.
    const int total = lista->Count();
    for (int i = 0; i < total; ++i) {
        // Runs only after the listing has been read to its end, so loading one order's data does
        // not interfere with stepping through the others.
        CarregaRelacionados(*lista->GetItem(i), false, {}, false, true);
        // The callback is optional. It is called after each order is complete and counts from 1:
        // for three orders it receives 3 and 1, 3 and 2, then 3 and 3.
        if (Progresso)
            Progresso(Contexto, total, i + 1);
    }
    return lista;
}

// Returns the imported order's key as one text made of branch, type and number: '01', '55' and
// '000123' become '0155000123'. There is no separator, so a caller that splits it has to know the
// widths of the parts. Note that the number comes before the type in the arguments.
void TPedidocDaoImpl::RetornaPedidoImportado(const QString& Codempresa, const QString& Codpedido,
                                             const QString& Tipopedido, QString& PedidoImportado)
{
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT CODEMPRESAIMPORTADO, TIPOPEDIDOIMPORTADO, CODPEDIDOIMPORTADO "
                                               "FROM PEDIDOC WHERE CODEMPRESA = :CODEMPRESA "
                                               "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO"),
                                chaveListagem(Codempresa, Tipopedido, Codpedido));
        q.Open();
        // The output is always assigned when the query succeeds, and is empty when the order does
        // not exist. After a failure it keeps what the caller had in it.
        PedidoImportado = q.Eof() ? QString()
                                  : textoListagem(q, "CODEMPRESAIMPORTADO") + textoListagem(q, "TIPOPEDIDOIMPORTADO")
                                        + textoListagem(q, "CODPEDIDOIMPORTADO");
        q.Close();
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao consultar o pedido importado."), e);
    }
}

// Looks in the opposite direction to RetornaPedidoImportado: from an order to the one that
// imported it. When there are several, the latest by date and hour is taken, so of two made on the
// same day at 09:15 and 14:30 the second is returned. Without any, Importador is not touched, so
// the caller should pass one that is still empty.
void TPedidocDaoImpl::RetornaPedidoImportador(const TPedidoc& Pedidoc, TPedidoImportador& Importador)
{
    // The branch object has priority, and the order's own code is used only when there is no such
    // object.
    const QString filial = Pedidoc.GetFilial() ? Pedidoc.GetFilial()->GetCodempresa() : Pedidoc.GetCodempresa();
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                           "TIPODOCUMENTOPEDIDO FROM PEDIDOC WHERE CODPEDIDOIMPORTADO = :CODPEDIDO "
                                           "AND TIPOPEDIDOIMPORTADO = :TIPOPEDIDO AND CODEMPRESAIMPORTADO = :CODEMPRESA "
                                           "ORDER BY DATAPEDIDO DESC, HORA DESC"),
                            chaveListagem(filial, Pedidoc.GetTipopedido(), Pedidoc.GetCodpedido()));
    q.Open();
    if (!q.Eof()) {
        Importador.Codpedido = textoListagem(q, "CODPEDIDO");
        Importador.Tipopedido = textoListagem(q, "TIPOPEDIDO");
        Importador.TipoDocumentoPedido = q.FieldByName(QStringLiteral("TIPODOCUMENTOPEDIDO")).AsInteger();
        Importador.Codempresa = textoListagem(q, "CODEMPRESA");
        Importador.Codcliente = textoListagem(q, "CODCLIENTE");
    }
    q.Close();
}

// A shorter form of RetornaPedidoImportador that gives only the number, not the type or branch.
// The statement has no ORDER BY, so with several importers it is not defined which one is
// returned; where the latest matters, the other method is the one to use.
void TPedidocDaoImpl::RetornaCodigoImportador(const QString& Codempresa, const QString& Tipopedido,
                                              const QString& Codpedido, QString& Codigo)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 CODPEDIDO FROM PEDIDOC WHERE CODPEDIDOIMPORTADO = :CODPEDIDO "
                                           "AND TIPOPEDIDOIMPORTADO = :TIPOPEDIDO AND CODEMPRESAIMPORTADO = :CODEMPRESA"),
                            chaveListagem(Codempresa, Tipopedido, Codpedido));
    q.Open();
    // Unlike Importador in the method above, Codigo is emptied when nothing is found, so no
    // earlier value remains.
    Codigo = q.Eof() ? QString() : textoListagem(q, "CODPEDIDO");
    q.Close();
}

// Goes from an order, through its link in NFEPEDI, to the invoice that took it, and returns the
// order number stored on that invoice. The given branch is compared with CODEMPRESAPEDIDO, the
// branch of the order, while the invoice is joined by CODEMPRESA, which may differ. Links to
// cancelled invoices are ignored, and Codigo becomes empty when no other remains.
void TPedidocDaoImpl::RetornaPedidoDaNotaVariosPedidos(const QString& Codempresa, const QString& Tipopedido,
                                                       const QString& Codpedido, QString& Codigo)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 NFSAIDC.CODPEDIDO FROM NFEPEDI "
                                           "INNER JOIN NFSAIDC ON NFSAIDC.NUMNF = NFEPEDI.NUMNF "
                                           "AND NFSAIDC.CODEMPRESA = NFEPEDI.CODEMPRESA AND NFSAIDC.SERIE = NFEPEDI.SERIE "
                                           "WHERE NFEPEDI.CODPEDIDO = :CODPEDIDO AND NFEPEDI.TIPOPEDIDO = :TIPOPEDIDO "
                                           "AND NFEPEDI.CODEMPRESAPEDIDO = :CODEMPRESA "
                                           "AND COALESCE(NFSAIDC.CANCELADO, 'N') <> 'S'"),
                            chaveListagem(Codempresa, Tipopedido, Codpedido));
    q.Open();
    Codigo = q.Eof() ? QString() : textoListagem(q, "CODPEDIDO");
    q.Close();
}

// Finds the quote an order was imported from, but only if no other order imported it too. The
// quote must have TIPODAV 'O' and is sought in the order's own branch. A null result covers every
// other case: a blank key, no such order, no quote behind it, or a quote used more than once. The
// returned object holds only the three key fields.
std::unique_ptr<TPedidoc> TPedidocDaoImpl::RetornaOrcamentoUnico(const QString& Codempresa, const QString& Codpedido,
                                                                 const QString& Tipopedido)
{
    // An incomplete key cannot identify an order, so the database is not asked.
    if (Codempresa.trimmed().isEmpty() || Codpedido.trimmed().isEmpty() || Tipopedido.trimmed().isEmpty())
        return nullptr;
    try {
        TSQLQuery& q = Consulta(
            QStringLiteral("SELECT ORC.CODEMPRESA, ORC.CODPEDIDO, ORC.TIPOPEDIDO, "
                           "(SELECT COUNT(*) FROM PEDIDOC IMP WHERE IMP.CODEMPRESAIMPORTADO = ORC.CODEMPRESA "
                           "AND IMP.TIPOPEDIDOIMPORTADO = ORC.TIPOPEDIDO AND IMP.CODPEDIDOIMPORTADO = ORC.CODPEDIDO) "
                           "AS IMPORTADORES FROM PEDIDOC P "
                           "INNER JOIN PEDIDOC ORC ON ORC.CODEMPRESA = P.CODEMPRESA "
                           "AND ORC.TIPOPEDIDO = P.TIPOPEDIDOIMPORTADO AND ORC.CODPEDIDO = P.CODPEDIDOIMPORTADO "
                           "AND ORC.TIPODAV = 'O' "
                           "WHERE P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO AND P.CODPEDIDO = :CODPEDIDO"),
            chaveListagem(Codempresa, Tipopedido, Codpedido));
        q.Open();
        std::unique_ptr<TPedidoc> orcamento;
        // The count includes the order the search started from when it names the quote's branch as
        // its import branch. A count of 1 then means that it is the sole importer and the quote is
        // returned; with 2 the quote is shared and the result stays null.
        if (!q.Eof() && q.FieldByName(QStringLiteral("IMPORTADORES")).AsInteger() < 2) {
            orcamento = std::make_unique<TPedidoc>();
            orcamento->SetCodempresa(textoListagem(q, "CODEMPRESA"));
            orcamento->SetCodpedido(textoListagem(q, "CODPEDIDO"));
            orcamento->SetTipopedido(textoListagem(q, "TIPOPEDIDO"));
        }
        q.Close();
        return orcamento;
    } catch (const std::exception& e) {
        // No return follows this call, so the method relies on FalhaComClasse leaving by an
        // exception.
        pedidos::FalhaComClasse(QStringLiteral("Houve um problema ao consultar o código do pedido importado."), e);
    }
}

// An item counts here when its product code begins with a capital 'P' or 'S'; STARTING WITH
// distinguishes upper and lower case. One matching item is enough, so FIRST 1 stops the search
// there, and the selected 1 is never read: only the presence of a row matters.
bool TPedidocDaoImpl::PossuiItemAvulso(const QString& Codempresa, const QString& Tipopedido, const QString& Codpedido)
{
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOI WHERE CODEMPRESA = :CODEMPRESA "
                                           "AND TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO "
                                           "AND (CODPROD STARTING WITH 'P' OR CODPROD STARTING WITH 'S')"),
                            chaveListagem(Codempresa, Tipopedido, Codpedido));
    q.Open();
    const bool possui = !q.Eof();
    q.Close();
    return possui;
}

// Tells whether at least one order linked to the invoice through NFEPEDI appears in
// OS_OSENCERRAMENTO. The two are matched by order number alone. An incomplete invoice key gives
// false without a query.
bool TPedidocDaoImpl::PedidoDeOrdemServico(const QString& Codempresa, const QString& NumNF, const QString& Serie)
{
    if (Codempresa.trimmed().isEmpty() || NumNF.trimmed().isEmpty() || Serie.trimmed().isEmpty())
        return false;
    try {
        TSQLQuery& q = Consulta(QStringLiteral("SELECT COUNT(*) AS QUANTOS FROM OS_OSENCERRAMENTO WHERE CODPEDIDO IN "
                                               "(SELECT CODPEDIDO FROM NFEPEDI WHERE CODEMPRESA = :CODEMP "
                                               "AND NUMNF = :NUMNF AND SERIE = :SERIE)"),
                                TCondicaoSQL({}, {{QStringLiteral("CODEMP"), Codempresa},
                                                  {QStringLiteral("NUMNF"), NumNF},
                                                  {QStringLiteral("SERIE"), Serie}}));
        q.Open();
        // No test for an empty result is needed, since COUNT without grouping always returns
        // exactly one row, with 0 when nothing matches.
        const bool daOS = q.FieldByName(QStringLiteral("QUANTOS")).AsInteger() > 0;
        q.Close();
        return daOS;
    } catch (const std::exception& e) {
        // The new exception carries the original message and class name as text, separated by
        // carriage returns. Its type is always Exception, so callers cannot catch the original
        // type from here.
        throw Exception(QStringLiteral("Houve um erro ao verificar se o pedido é proveniente de uma O.S.\r")
                        + MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e));
    }
}

// Looks for undelivered goods of one product in two places: the delivery of the document itself
// and, if that has none, the delivery of the pre-sale it was imported from. Only the quantity
// decides, so pending lines whose quantities add up to 0 count as nothing pending.
bool TPedidocDaoImpl::ExisteEntregaPendente(const QString& Codempresa, const QString& Codprod,
                                            const QString& Documento, const QString& Tipo)
{
    try {
        // Both queries share this text, so that "pending" means the same in each: a status that is
        // filled in, is not '09', and no delivery date yet. A NULL status becomes '' through
        // COALESCE and is therefore not pending. Both statements must keep the table name ENTREGAI
        // without an alias.
        const QString pendente = QStringLiteral(
            "COALESCE(ENTREGAI.STATUS, '') <> '' AND ENTREGAI.STATUS <> '09' AND ENTREGAI.DATAENTREGA IS NULL");
        TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                  {QStringLiteral("CODPROD"), Codprod},
                                  {QStringLiteral("DOCUMENTO"), Documento},
                                  {QStringLiteral("TIPO"), Tipo}});
        // The delivery header gives the document and type, while branch and product come from the
        // delivery's items.
        TSQLQuery& q = Consulta(QStringLiteral("SELECT SUM(ENTREGAI.QUANTIDADE) AS QUANTIDADE FROM ENTREGAI "
                                               "INNER JOIN ENTREGAC ON ENTREGAC.IDENTREGAC = ENTREGAI.IDENTREGAC "
                                               "WHERE ENTREGAI.CODEMPRESA = :CODEMPRESA AND ENTREGAI.CODPROD = :CODPROD "
                                               "AND ENTREGAC.DOCUMENTO = :DOCUMENTO AND ENTREGAC.TIPO = :TIPO AND ")
                                    + pendente,
                                valores);
        q.Open();
        double quantidade = q.Eof() ? 0 : q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        q.Close();
        if (quantidade > 0)
            return true;
        // Type '55' is itself a pre-sale, so the search ends with its own delivery and does not
        // follow an import any further.
        if (Tipo.trimmed() == QLatin1String("55"))
            return false;
        // Goods of a pre-sale the order was imported from wait under the
        // pre-sale's own delivery.
        TSQLQuery& o = Consulta(QStringLiteral("SELECT SUM(ENTREGAI.QUANTIDADE) AS QUANTIDADE FROM ENTREGAI "
                                               "INNER JOIN ENTREGAC ON ENTREGAC.IDENTREGAC = ENTREGAI.IDENTREGAC "
                                               "INNER JOIN PEDIDOC ON PEDIDOC.CODEMPRESAIMPORTADO = ENTREGAC.CODEMPRESA "
                                               "AND PEDIDOC.CODPEDIDOIMPORTADO = ENTREGAC.DOCUMENTO "
                                               "AND PEDIDOC.TIPOPEDIDOIMPORTADO = ENTREGAC.TIPO "
                                               "WHERE PEDIDOC.CODPEDIDO = :DOCUMENTO AND PEDIDOC.TIPOPEDIDO = :TIPO "
                                               "AND ENTREGAI.CODEMPRESA = :CODEMPRESA AND ENTREGAI.CODPROD = :CODPROD "
                                               "AND ")
                                    + pendente,
                                valores);
        // The same four values serve here, but DOCUMENTO and TIPO now select the order in PEDIDOC,
        // whose import columns lead to the pre-sale's delivery. The first query is already closed
        // at this point.
        o.Open();
        quantidade = o.Eof() ? 0 : o.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
        o.Close();
        return quantidade > 0;
    } catch (const std::exception& e) {
        // As nothing is returned after this call, it has to leave by an exception. It receives the
        // original one as well as the new text, which adds the class name to the message.
        db::RelancarComMensagem(MensagemDe(e) + QLatin1Char('\r') + pedidos::ClasseDe(e), e);
    }
}
