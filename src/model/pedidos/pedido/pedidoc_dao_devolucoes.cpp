// The order header DAO's queries for returns: the sale a return names, what
// it sold, the orders offered as origin documents with their balances, and
// where an order ended up.
#include "core/db/sql_query.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/tributos/cofins.h"
#include "model/impostos/tributos/icms.h"
#include "model/impostos/tributos/imposto.h"
#include "model/impostos/tributos/ipi.h"
#include "model/impostos/tributos/iss.h"
#include "model/impostos/tributos/pis.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/falha_dao.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/itens/pedidoi.h"
#include "model/pedidos/itens/pedidoi_dao.h"
#include "model/produto/grades/grade_dao.h"
#include "model/produto/cadastro/produto.h"
#include "params/faturamento/cdoperc.h"
#include "refdata/grades/grade.h"

#include <vector>

namespace {

// An order of the coupon sales is coded with its two-digit checkout and
// its six-digit coupon; the closing row keeps the checkout in four
// characters, of which the last two are the checkout's.
const char* const kJuncaoEncerraDevolucao =
    "ENCERRA ON ENCERRA.CODEMPRESA = PEDIDOC.CODEMPRESA "
    "AND SUBSTRING(ENCERRA.PDV FROM 3 FOR 2) = SUBSTRING(PEDIDOC.CODPEDIDO FROM 1 FOR 2) "
    "AND ENCERRA.CUPOM = SUBSTRING(PEDIDOC.CODPEDIDO FROM 3 FOR 6)";

// Starts with its own join keyword, while the closing-row join above leaves the choice of INNER or
// LEFT to the caller. It begins without a space, so the text in front of it must end in one. It
// yields one row for each item line, so header columns repeat when an order has several lines.
const char* const kJuncaoItensDevolucao =
    "INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
    "AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO";

// The server takes at most 1,500 values in one IN list.
constexpr int kChavesPorConsultaDevolucao = 500;

// The operation types of sales (every type but the sale returns), through
// the parameters layer.
QStringList operacoesDeVenda(TSQLConnection* Conexao)
{
    return TCdopercDaoImpl(Conexao).Codigos(TCondicaoSQL(QStringLiteral("DEVVENDA <> 'S'")));
}

// Nome must be the column name of the result, which is the alias where the SELECT gives one:
// NFSAIDC.NUMNF is read as NUMERONF.
QString textoCampoDevolucao(TSQLQuery& q, const char* Nome)
{
    return q.FieldByName(QLatin1String(Nome)).AsString();
}

// Follows the same naming rule as the text reader, for quantities, prices, rates and tax values.
double valorCampoDevolucao(TSQLQuery& q, const char* Nome)
{
    return q.FieldByName(QLatin1String(Nome)).AsFloat();
}

}  // namespace

// One row of the origin-document listing, read before the item lookups run.
struct TPedidocDaoImpl::LinhaOrigem {
    // The texts carry the header, the three possible fiscal documents (coupon, note, SAT) and the
    // item. The order's type and number are repeated on each row, and RetornaDocumentosOrigem
    // folds those repetitions into one document.
    QString codcliente, nomecliente, tipopedido, documento, cupom, pdv, numeroNF, serie, numSerieSat, numCupomSat;
    QDateTime data;
    QString codempresa, codprod, codgrade, unidade;
    QString codtribut, codcsosn, mensagemTrib, cstIpi, codEnqIpi, cstPis, cstCofins;
    double descontovlr = 0, quantidade = 0, precounit = 0, acrescimovlr = 0;
    double aliqIcm = 0, baseIcm = 0, aliqIpi = 0, aliqIss = 0, aliqPis = 0, aliqCofins = 0;
    double aliqIcmsSt = 0, baseIcmsSt = 0, valorIcmsSt = 0;
    // Together with company, type, order, product and grade these two form the key that
    // AdicionaItemOrigem passes to the item DAO.
    int sequencia = 0, idItem = 0;
};

// Tells whether the client's order exists in the company and, if asked, copies its fiscal numbers
// out. Modo 0 demands a coupon or note for types 56 and 51, Modo 1 accepts just those still
// without one, and other values accept both. For the remaining types Modo has no effect. Orders
// marked 'X' are never found.
bool TPedidocDaoImpl::LocalizaDocumentoVenda(const QString& Tipopedido, const QString& Documento,
                                             const QString& Codempresa, const QString& Codprod,
                                             const QString& Codgrade, const QString& Codcliente,
                                             TDocumentoOrigem* DocumentoOrigem, int Modo)
{
    const bool cupom = Tipopedido == QLatin1String("56");
    const bool nota = Tipopedido == QLatin1String("51");
    // The join does the work of Modo 0: an inner join drops an order that has no fiscal row. The
    // other modes need the left join so that such an order survives to be tested or accepted.
    const QString juncao = Modo == 0 ? QStringLiteral(" INNER JOIN ") : QStringLiteral(" LEFT JOIN ");
    QString sql;
    // The type decides which columns exist in the result, so the reads after Open must follow the
    // same cupom and nota branches.
    if (cupom)
        sql = QStringLiteral("SELECT ENCERRA.CUPOM, ENCERRA.PDV FROM PEDIDOC ");
    else if (nota)
        sql = QStringLiteral("SELECT NFSAIDC.NUMNF AS NUMERONF, NFSAIDC.SERIE FROM PEDIDOC ");
    else
        sql = QStringLiteral("SELECT COUNT(*) AS QUANTOS FROM PEDIDOC ");
    sql += QLatin1String(kJuncaoItensDevolucao);
    // For example, order 01000123 splits into checkout 01 and coupon 000123, and meets the closing
    // row whose PDV is 0001 and whose CUPOM is 000123.
    if (cupom)
        sql += juncao + QLatin1String(kJuncaoEncerraDevolucao);
    else if (nota)
        sql += juncao
               + QStringLiteral("NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA "
                                "AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO");
    sql += QStringLiteral(" WHERE PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODPEDIDO = :CODPEDIDO "
                          "AND PEDIDOC.CODCLIENTE = :CODCLIENTE AND PEDIDOC.CODEMPRESA = :CODEMPRESA "
                          "AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X'");
    TCondicaoSQL valores({}, {{QStringLiteral("TIPOPEDIDO"), Tipopedido},
                              {QStringLiteral("CODPEDIDO"), Documento},
                              {QStringLiteral("CODCLIENTE"), Codcliente},
                              {QStringLiteral("CODEMPRESA"), Codempresa}});
    // Product and grade narrow the search as a pair. With one of them blank neither is applied,
    // and the order is matched on its header plus the presence of some item.
    if (!Codprod.trimmed().isEmpty() && !Codgrade.trimmed().isEmpty()) {
        sql += QStringLiteral(" AND PEDIDOI.CODPROD = :CODPROD AND PEDIDOI.CODGRADE = :CODGRADE");
        valores.Parametros += {{QStringLiteral("CODPROD"), Codprod}, {QStringLiteral("CODGRADE"), Codgrade}};
    }
    // After the left join a missing fiscal row shows as nulls, and COALESCE treats these like
    // blank numbers. Both columns must be blank, so an order with just one of them filled is not
    // returned here.
    if (Modo == 1) {
        if (cupom)
            sql += QStringLiteral(" AND COALESCE(ENCERRA.CUPOM, '') = '' AND COALESCE(ENCERRA.PDV, '') = ''");
        else if (nota)
            sql += QStringLiteral(" AND COALESCE(NFSAIDC.NUMNF, '') = '' AND COALESCE(NFSAIDC.SERIE, '') = ''");
    }
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    // For coupons and notes a row is the answer in itself. The item join may bring several rows
    // for the same order, and the first one is what gets read below.
    bool achou = !q.Eof();
    // A count always gives a row: a type without a fiscal document is found
    // only when it counted some.
    if (achou && !cupom && !nota)
        achou = q.FieldByName(QStringLiteral("QUANTOS")).AsInteger() > 0;
    // DocumentoOrigem may be null when the caller wants only the yes or no. When nothing is found,
    // or the type has no fiscal document, the object keeps the values it came with.
    if (achou && DocumentoOrigem) {
        if (cupom) {
            DocumentoOrigem->SetCupom(textoCampoDevolucao(q, "CUPOM"));
        } else if (nota) {
            DocumentoOrigem->SetDocumento(textoCampoDevolucao(q, "NUMERONF"));
            DocumentoOrigem->SetSerie(textoCampoDevolucao(q, "SERIE"));
        }
    }
    // The fields are read from the open result, so the close has to come after the copies above.
    q.Close();
    return achou;
}

// Adds up what a sale holds of one product and grade. Lines of 3 and 2 units give 5, unless a
// positive IdItem restricts the sum to a single line. Orders marked 'X' and orders whose operation
// is a sale return do not count. The item join here also requires the same client on header and
// item.
double TPedidocDaoImpl::RetornaQuantidadeVendida(const QString& Tipopedido, const QString& Documento,
                                                 const QString& Codempresa, const QString& Codprod,
                                                 const QString& Codgrade, int IdItem)
{
    QString sql = QStringLiteral(
        "SELECT SUM(PEDIDOI.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC "
        "INNER JOIN PEDIDOI ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO "
        "AND PEDIDOI.CODCLIENTE = PEDIDOC.CODCLIENTE AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "WHERE PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO AND PEDIDOC.CODPEDIDO = :CODPEDIDO "
        "AND PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOI.CODPROD = :CODPROD AND PEDIDOI.CODGRADE = :CODGRADE "
        "AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' AND PEDIDOC.CODOPER IN ");
    TCondicaoSQL valores({}, {{QStringLiteral("TIPOPEDIDO"), Tipopedido},
                              {QStringLiteral("CODPEDIDO"), Documento},
                              {QStringLiteral("CODEMPRESA"), Codempresa},
                              {QStringLiteral("CODPROD"), Codprod},
                              {QStringLiteral("CODGRADE"), Codgrade}});
    // The SQL so far ends in IN, so the list must be the next text added. The call also puts the
    // list's values into valores, which is why it has to run before Consulta receives them.
    sql += ListaEmParametros(QStringLiteral("OPER"), operacoesDeVenda(conexao_), valores);
    // Zero or a negative number stands for no particular line, and the quantity then covers all
    // lines of the product and grade.
    if (IdItem > 0) {
        sql += QStringLiteral(" AND PEDIDOI.ID_ITEM = :IDITEM");
        valores.Parametros.append({QStringLiteral("IDITEM"), IdItem});
    }
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    const double quantidade = q.Eof() ? 0 : valorCampoDevolucao(q, "QUANTIDADE");
    q.Close();
    return quantidade;
}

// True when the order exists for this client, is not marked 'X' and has an operation type flagged
// DEVVENDA = 'S'. The query also fixes type 51, so a call with another Tipopedido gives false even
// if such an order exists.
bool TPedidocDaoImpl::EhDevolucaoDeVenda(const QString& Codcliente, const QString& Codempresa,
                                         const QString& Codpedido, const QString& Tipopedido)
{
    TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                              {QStringLiteral("CODPEDIDO"), Codpedido},
                              {QStringLiteral("CODCLIENTE"), Codcliente},
                              {QStringLiteral("TIPOPEDIDO"), Tipopedido}});
    // Built in a statement of its own because it extends valores. Inside the Consulta call the
    // order in which the arguments are evaluated would not be guaranteed, and the parameters might
    // be passed on before the list had added its own.
    const QString devolucoes = ListaEmParametros(
        QStringLiteral("OPER"), TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL(QStringLiteral("DEVVENDA = 'S'"))),
        valores);
    TSQLQuery& q = Consulta(QStringLiteral("SELECT 1 FROM PEDIDOC "
                                           "WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.CODPEDIDO = :CODPEDIDO "
                                           "AND PEDIDOC.CODCLIENTE = :CODCLIENTE AND PEDIDOC.TIPOPEDIDO = :TIPOPEDIDO "
                                           "AND PEDIDOC.TIPOPEDIDO = '51' AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' "
                                           "AND PEDIDOC.CODOPER IN ")
                                + devolucoes,
                            valores);
    q.Open();
    const bool eh = !q.Eof();
    q.Close();
    return eh;
}

// Looks from the target side: it searches for an order of type 51 or 56 that names this type 55
// order as its import source. The client must be the same on the importing order, and one marked
// 'X' does not count as an import.
bool TPedidocDaoImpl::DavImportadoPorPedido(const QString& Codcliente, const QString& Codempresa,
                                            const QString& Codpedido)
{
    // FIRST 1 ends the search at the first importing order, since its mere presence is the result
    // and no column is read.
    TSQLQuery& q = Consulta(QStringLiteral("SELECT FIRST 1 1 FROM PEDIDOC WHERE CODEMPRESAIMPORTADO = :CODEMPRESA "
                                           "AND CODPEDIDOIMPORTADO = :CODPEDIDO AND TIPOPEDIDOIMPORTADO = '55' "
                                           "AND CODCLIENTE = :CODCLIENTE AND TIPOPEDIDO IN ('51', '56') "
                                           "AND COALESCE(FATURADO, 'N') <> 'X'"),
                            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                                              {QStringLiteral("CODPEDIDO"), Codpedido},
                                              {QStringLiteral("CODCLIENTE"), Codcliente}}));
    q.Open();
    const bool importado = !q.Eof();
    q.Close();
    return importado;
}

// Picks the label from the order type, and for 51 and 56 from the fiscal data as well. Descricao
// is always overwritten, being emptied for an unknown type.
void TPedidocDaoImpl::DescricaoDocumento(const QString& Tipopedido, const QString& NumeroNF, int TipoFiscal,
                                         QString& Descricao)
{
    // Text that is not a number converts to 0 and so ends in the default branch.
    switch (Tipopedido.trimmed().toInt()) {
    case 51:
        // A type 51 order is called a note only once it has a number.
        Descricao = NumeroNF.trimmed().isEmpty() ? QStringLiteral("Pedido") : QStringLiteral("Nota Fiscal");
        break;
    case 55:
        Descricao = QStringLiteral("PDV");
        break;
    case 56:
        // Kinds 2 and 3 have labels of their own. Both 1 and 0 give the coupon label, so a type 56
        // order with no fiscal number found is still described as a coupon.
        Descricao = TipoFiscal == 2   ? QStringLiteral("NFC-e")
                    : TipoFiscal == 3 ? QStringLiteral("CF-e/SAT")
                                      : QStringLiteral("Cupom Fiscal");
        break;
    default:
        Descricao.clear();
        break;
    }
}

// Builds the origin documents with their items for the order keys in Chaves. A key is the
// two-character type followed by the order number, as in 51000123. It works in two passes: the
// batches are first read into linhas, then the rows are grouped into documents. An empty Chaves
// runs no listing query and returns an empty list, never null.
std::unique_ptr<TColDocumentoOrigem> TPedidocDaoImpl::RetornaDocumentosOrigem(const QString& Codcliente,
                                                                              const QString& Codempresa,
                                                                              const QString& Codprod,
                                                                              const QStringList& Chaves)
{
    auto lista = std::make_unique<TColDocumentoOrigem>();
    // Holds the rows of all batches, so each listing is closed before AdicionaItemOrigem starts
    // running lookups of its own.
    std::vector<LinhaOrigem> linhas;
    const QStringList vendas = operacoesDeVenda(conexao_);
    // With 1,200 keys the loop runs three times, starting at 0, 500 and 1,000, and the last batch
    // takes the remaining 200.
    for (qsizetype inicio = 0; inicio < Chaves.size(); inicio += kChavesPorConsultaDevolucao) {
        const QStringList lote = Chaves.mid(inicio, kChavesPorConsultaDevolucao);
        // Created anew for each batch. Reusing it would carry the previous batch's operation and
        // key parameters into the next query.
        TCondicaoSQL valores({}, {{QStringLiteral("CODEMPRESA"), Codempresa}, {QStringLiteral("CODCLIENTE"), Codcliente}});
        QString sql = QStringLiteral(
            "SELECT PEDIDOC.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, PEDIDOC.TIPOPEDIDO, "
            "PEDIDOC.CODPEDIDO AS DOCUMENTO, PEDIDOC.DATAPEDIDO AS DATA, ENCERRA.CUPOM, ENCERRA.PDV, "
            "NFSAIDC.NUMNF AS NUMERONF, NFSAIDC.SERIE, CFESATC.NUMEROSERIE AS NUMSERIESAT, CFESATC.NUMCUPOMSAT, "
            "PEDIDOI.DESCONTOVLR, PEDIDOI.QUANTIDADE, PEDIDOI.PRECOUNIT, PEDIDOI.ACRESCIMOVLR, PEDIDOI.UNIDADESAIDA, "
            "PEDIDOI.CODTRIBUT, PEDIDOI.CODCSOSN, PEDIDOI.ALIQICM, PEDIDOI.BASEICM, PEDIDOI.ALIQIPI, PEDIDOI.CSTIPI, "
            "PEDIDOI.CODENQIPI, PEDIDOI.ALIQISS, PEDIDOI.CSTPIS, PEDIDOI.ALIQPIS, PEDIDOI.CSTCOFINS, "
            "PEDIDOI.ALIQCOFINS, PEDIDOI.MENSAGEMTRIB, PEDIDOI.ALIQICMSST, PEDIDOI.VLRBASEICMSST, PEDIDOI.VLRICMSST, "
            "PEDIDOI.CODEMPRESA, PEDIDOI.CODPROD, PEDIDOI.CODGRADE, PEDIDOI.SEQUENCIA, PEDIDOI.ID_ITEM "
            "FROM PEDIDOC ");
        sql += QLatin1String(kJuncaoItensDevolucao);
        sql += QStringLiteral(
            " LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE"
            " LEFT JOIN ");
        sql += QLatin1String(kJuncaoEncerraDevolucao);
        // The SAT conditions on order type and cancellation stand in the ON clause on purpose:
        // there they only decide whether a SAT row is attached. In the WHERE clause they would
        // remove every order that has none.
        sql += QStringLiteral(
            " LEFT JOIN NFSAIDC ON NFSAIDC.CODEMPRESA = PEDIDOC.CODEMPRESA AND NFSAIDC.CODPEDIDO = PEDIDOC.CODPEDIDO "
            "AND NFSAIDC.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO"
            " LEFT JOIN CFESATC ON CFESATC.CODEMPRESA = PEDIDOC.CODEMPRESA "
            "AND CFESATC.NUMCUPOMINTERNO = PEDIDOC.CODPEDIDO AND PEDIDOC.TIPOPEDIDO = '56' "
            "AND COALESCE(CFESATC.CANCELADO, 'N') <> 'S'"
            " WHERE PEDIDOC.CODEMPRESA = :CODEMPRESA AND PEDIDOC.CODCLIENTE = :CODCLIENTE");
        // A blank product lists all lines of the chosen orders; otherwise a document holds just
        // the lines of that product.
        if (!Codprod.trimmed().isEmpty()) {
            sql += QStringLiteral(" AND PEDIDOI.CODPROD = :CODPROD");
            valores.Parametros.append({QStringLiteral("CODPROD"), Codprod});
        }
        // A comparison with null is not true in SQL, so an order with neither a note nor a closing
        // row fails the cancellation test and is left out. One uncancelled document of the two is
        // enough. The key is compared as type and number joined, the same form the caller uses in
        // Chaves.
        sql += QStringLiteral(" AND COALESCE(PEDIDOC.FATURADO, 'N') <> 'X' AND PEDIDOC.CODOPER IN ")
               + ListaEmParametros(QStringLiteral("OPER"), vendas, valores)
               + QStringLiteral(" AND (NFSAIDC.CANCELADO <> 'S' OR ENCERRA.CANCELADO <> 'S')"
                              " AND PEDIDOC.TIPOPEDIDO || PEDIDOC.CODPEDIDO IN ")
               + ListaEmParametros(QStringLiteral("CHAVE"), lote, valores)
               + QStringLiteral(" ORDER BY PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO, PEDIDOI.SEQUENCIA, PEDIDOI.ID_ITEM");
        TSQLQuery& q = Consulta(sql, valores);
        q.Open();
        while (!q.Eof()) {
            // Declared inside the loop so that every row starts from fresh values, which also
            // makes it harmless to move the object away at the end of the pass.
            LinhaOrigem l;
            l.codcliente = textoCampoDevolucao(q, "CODCLIENTE");
            l.nomecliente = textoCampoDevolucao(q, "NOMECLIENTE");
            l.tipopedido = textoCampoDevolucao(q, "TIPOPEDIDO");
            l.documento = textoCampoDevolucao(q, "DOCUMENTO");
            l.data = q.FieldByName(QStringLiteral("DATA")).AsDateTime();
            l.cupom = textoCampoDevolucao(q, "CUPOM");
            l.pdv = textoCampoDevolucao(q, "PDV");
            l.numeroNF = textoCampoDevolucao(q, "NUMERONF");
            l.serie = textoCampoDevolucao(q, "SERIE");
            l.numSerieSat = textoCampoDevolucao(q, "NUMSERIESAT");
            l.numCupomSat = textoCampoDevolucao(q, "NUMCUPOMSAT");
            l.descontovlr = valorCampoDevolucao(q, "DESCONTOVLR");
            l.quantidade = valorCampoDevolucao(q, "QUANTIDADE");
            l.precounit = valorCampoDevolucao(q, "PRECOUNIT");
            l.acrescimovlr = valorCampoDevolucao(q, "ACRESCIMOVLR");
            l.unidade = textoCampoDevolucao(q, "UNIDADESAIDA");
            l.codtribut = textoCampoDevolucao(q, "CODTRIBUT");
            l.codcsosn = textoCampoDevolucao(q, "CODCSOSN");
            l.aliqIcm = valorCampoDevolucao(q, "ALIQICM");
            l.baseIcm = valorCampoDevolucao(q, "BASEICM");
            l.aliqIpi = valorCampoDevolucao(q, "ALIQIPI");
            l.cstIpi = textoCampoDevolucao(q, "CSTIPI");
            l.codEnqIpi = textoCampoDevolucao(q, "CODENQIPI");
            l.aliqIss = valorCampoDevolucao(q, "ALIQISS");
            l.cstPis = textoCampoDevolucao(q, "CSTPIS");
            l.aliqPis = valorCampoDevolucao(q, "ALIQPIS");
            l.cstCofins = textoCampoDevolucao(q, "CSTCOFINS");
            l.aliqCofins = valorCampoDevolucao(q, "ALIQCOFINS");
            l.mensagemTrib = textoCampoDevolucao(q, "MENSAGEMTRIB");
            l.aliqIcmsSt = valorCampoDevolucao(q, "ALIQICMSST");
            l.baseIcmsSt = valorCampoDevolucao(q, "VLRBASEICMSST");
            l.valorIcmsSt = valorCampoDevolucao(q, "VLRICMSST");
            l.codempresa = textoCampoDevolucao(q, "CODEMPRESA");
            l.codprod = textoCampoDevolucao(q, "CODPROD");
            l.codgrade = textoCampoDevolucao(q, "CODGRADE");
            l.sequencia = q.FieldByName(QStringLiteral("SEQUENCIA")).AsInteger();
            l.idItem = q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger();
            linhas.push_back(std::move(l));
            q.Next();
        }
        q.Close();
    }

    // Points at the document being filled, which the list owns. Moving the unique_ptr into the
    // list leaves the object where it is, so the pointer stays valid for the following rows.
    TDocumentoOrigem* atual = nullptr;
    QString anterior;
    for (const LinhaOrigem& l : linhas) {
        if (!atual || l.documento != anterior) {
            anterior = l.documento;
            // The first number present decides, in the order coupon, note, SAT. A type 56 row with
            // a blank coupon and note number 000123 gets kind 2 and the label NFC-e, even if a SAT
            // number is there too. Types other than 56 keep kind 0.
            int tipoFiscal = 0;
            if (l.tipopedido == QLatin1String("56")) {
                if (!l.cupom.trimmed().isEmpty())
                    tipoFiscal = 1;
                else if (!l.numeroNF.trimmed().isEmpty())
                    tipoFiscal = 2;
                else if (!l.numCupomSat.trimmed().isEmpty())
                    tipoFiscal = 3;
            }
            auto doc = std::make_unique<TDocumentoOrigem>();
            doc->SetTipopedido(l.tipopedido.left(2));
            QString descricao;
            DescricaoDocumento(l.tipopedido.left(2), l.numeroNF, tipoFiscal, descricao);
            doc->SetDescricao(descricao);
            doc->SetCodpedido(l.documento);
            doc->SetData(l.data);
            doc->SetCodcliente(l.codcliente);
            doc->SetNomecliente(l.nomecliente);
            doc->SetDocumento(l.numeroNF);
            // A SAT document has no coupon or series fields of its own in TDocumentoOrigem as used
            // here: its coupon number and equipment serial go into the coupon and the series.
            if (tipoFiscal == 3) {
                doc->SetCupom(l.numCupomSat);
                doc->SetSerie(l.numSerieSat);
            } else {
                doc->SetCupom(l.cupom);
                doc->SetSerie(l.serie);
            }
            doc->SetPdv(l.pdv);
            // The cast relies on the enumeration using the same numbers as tipoFiscal, 0 to 3, so
            // renumbering it would change the kind of the documents without a compile error.
            doc->SetTipoDocumentoPedido(static_cast<tiposPedido::TTipoDocumentoPedido>(tipoFiscal));
            atual = doc.get();
            lista->Add(std::move(doc));
        }
        // Runs for every row, including the one that has just opened a document. The header must
        // be complete by now because the item takes its series from it.
        AdicionaItemOrigem(*atual, l);
    }
    return lista;
}

// Turns one row into an item of Documento. Quantities, prices and taxes come from the row as sold;
// the item DAO supplies the product and its description, and the grade DAO the grade.
void TPedidocDaoImpl::AdicionaItemOrigem(TDocumentoOrigem& Documento, const LinhaOrigem& Linha)
{
    // Uses the full key with sequence and item id, since the same product and grade may stand on
    // several lines of one order.
    const auto itemPedido = itens().RetornaItemChave(Linha.codempresa, Linha.tipopedido, Linha.documento,
                                                     Linha.codprod, Linha.codgrade, Linha.sequencia, Linha.idItem);
    auto item = std::make_unique<TDocumentoOrigemItem>();
    item->SetCodempresa(Linha.codempresa);
    item->SetDocumento(Linha.documento);
    item->SetId_item(Linha.idItem);
    // If the item or its product cannot be loaded, the line is still listed, with the product code
    // of the row and no description set.
    if (itemPedido && itemPedido->GetProduto()) {
        item->SetCodprod(itemPedido->GetProduto()->GetCodprod());
        item->SetDescricao(itemPedido->GetProduto()->GetDescricao());
    } else {
        item->SetCodprod(Linha.codprod);
    }
    item->SetGrade(grades::TGradeDaoImpl(conexao_).RetornarPorCodigo(Linha.codgrade));
    // For kind 3 this is the serial number of the SAT equipment, because the header was given that
    // as its series.
    item->SetSerie(Documento.GetSerie());
    item->SetQuantidade(Linha.quantidade);
    item->SetDescontovlr(Linha.descontovlr);
    item->SetAcrescimovlr(Linha.acrescimovlr);
    item->SetPrecounit(Linha.precounit);
    item->SetUnidade(Linha.unidade);

    // Each tax object is dereferenced directly, so a newly made item has to come with its complete
    // set. The setters copy the sale's rates and codes, which lets a return start from the taxes
    // of the original sale and not from those of the product today.
    TImposto& imp = *item->GetImpostos();
    TICMS& icms = *imp.GetICMS();
    icms.SetCST(Linha.codtribut);
    icms.SetCSOSN(Linha.codcsosn);
    icms.SetAliquota(Linha.aliqIcm);
    icms.SetBasePerc(Linha.baseIcm);
    icms.SetAliquotaICMSST(Linha.aliqIcmsSt);
    icms.SetBaseICMSST(Linha.baseIcmsSt);
    icms.SetValorICMSST(Linha.valorIcmsSt);
    icms.SetMensagemTrib(Linha.mensagemTrib);
    imp.GetIPI()->SetAliquota(Linha.aliqIpi);
    imp.GetIPI()->SetCST(Linha.cstIpi);
    imp.GetIPI()->SetCodEnq(Linha.codEnqIpi);
    imp.GetISS()->SetAliquota(Linha.aliqIss);
    imp.GetPIS()->SetCST(Linha.cstPis);
    imp.GetPIS()->SetAliquota(Linha.aliqPis);
    imp.GetCOFINS()->SetCST(Linha.cstCofins);
    imp.GetCOFINS()->SetAliquota(Linha.aliqCofins);
    // Ownership passes to the document's item list, so item must not be used after this.
    Documento.GetItens()->Add(std::move(item));
}

// Lists orders with the quantity still open for return, which is the quantity sold less the
// quantity in PEDIDOIDEVOLUCAO. Condicao supplies the filter and its parameters. The SQL has no
// HAVING clause, so an order returned in full stays in the result with a balance of 0.
std::unique_ptr<TColDocumentoOrigem> TPedidocDaoImpl::RetornaSaldosDevolucao(const TCondicaoSQL& Condicao)
{
    // Items and return rows are both summed per product and grade of the
    // order before they meet: an item returned in several rows, or a
    // product sold in several lines, is counted once. Orders of a known
    // operation type only.
    TCondicaoSQL valores = Condicao;
    const QString tipos =
        ListaEmParametros(QStringLiteral("OPER"), TCdopercDaoImpl(conexao_).Codigos(TCondicaoSQL()), valores);
    // Take sales lines of 3 and 2 and two returns of 1. Summed first they give 5 - 2 = 3; joined
    // line by line, each sale would meet each return and give 10 - 4 = 6. COALESCE covers orders
    // without returns, where the subtraction would otherwise be null.
    const QString base = QStringLiteral(
        "SELECT 'PD' AS TIPO, PEDIDOC.CODCLIENTE, CLIENTE.NOME AS NOMECLIENTE, PEDIDOC.TIPOPEDIDO, "
        "PEDIDOC.TIPOPEDIDO AS COMPLDOCFISCAL, PEDIDOC.CODPEDIDO, PEDIDOC.CODPEDIDO AS DOCUMENTO, "
        "PEDIDOC.DATAPEDIDO AS DATA, "
        "SUM(PEDIDOI.QUANTIDADE) - COALESCE(SUM(PID.QUANTIDADE), 0) AS SALDO\n"
        "FROM PEDIDOC\n"
        "INNER JOIN (SELECT CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE, SUM(QUANTIDADE) AS QUANTIDADE "
        "FROM PEDIDOI GROUP BY CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODPROD, CODGRADE) PEDIDOI "
        "ON PEDIDOI.CODEMPRESA = PEDIDOC.CODEMPRESA AND PEDIDOI.TIPOPEDIDO = PEDIDOC.TIPOPEDIDO "
        "AND PEDIDOI.CODPEDIDO = PEDIDOC.CODPEDIDO AND PEDIDOC.CODOPER IN %1\n"
        "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PEDIDOC.CODCLIENTE\n"
        "LEFT JOIN (SELECT CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE, "
        "SUM(QUANTIDADE) AS QUANTIDADE FROM PEDIDOIDEVOLUCAO "
        "GROUP BY CODEMPRESA, DOCTOORIGEM, COMPDOCTOORIGEM, CODPROD, CODGRADE) PID "
        "ON PID.CODEMPRESA = PEDIDOC.CODEMPRESA AND PID.DOCTOORIGEM = PEDIDOC.CODPEDIDO "
        "AND PID.COMPDOCTOORIGEM = PEDIDOC.TIPOPEDIDO AND PID.CODPROD = PEDIDOI.CODPROD "
        "AND PID.CODGRADE = PEDIDOI.CODGRADE")
                             .arg(tipos);
    // The condition joins the text after arg has filled %1, so a percent sign in the filter, as in
    // a LIKE pattern, is not taken for a placeholder. GROUP BY has to follow it, and must name
    // each selected column that is not a sum or a constant.
    const QString sql = ComCondicao(base, Condicao)
                        + QStringLiteral("\nGROUP BY PEDIDOC.CODCLIENTE, CLIENTE.NOME, PEDIDOC.TIPOPEDIDO, "
                                         "PEDIDOC.CODPEDIDO, PEDIDOC.DATAPEDIDO\n"
                                         "ORDER BY PEDIDOC.DATAPEDIDO, PEDIDOC.TIPOPEDIDO, PEDIDOC.CODPEDIDO");
    TSQLQuery& q = Consulta(sql, valores);
    q.Open();
    // The shared reader builds the documents from the rows, and the callback sets what the
    // listing's columns do not supply. The label depends on the type already read, so it can be
    // chosen only at that point.
    return TColDocumentoOrigem::LeListagemDeSaldos(q, [](TDocumentoOrigem& Doc, TSQLQuery&) {
        Doc.SetDescricao(Doc.GetTipopedido() == QLatin1String("55") ? QStringLiteral("PDV") : QStringLiteral("PEDIDO"));
        // Orders offered for a return carry fiscal kind 3, as the return screens expect.
        Doc.SetTipoDocumentoPedido(tiposPedido::tdSAT);
    });
}

// Writes into Destino a short text naming the document an order ended up in. Four sources are
// searched together: a type 55 order made from it, a note of an order that imported it, a note
// that lists it in NFEPEDI, and a coupon closed from it. When several exist, the latest by date
// and then time wins.
void TPedidocDaoImpl::LocalizaDocumentoDestino(const QString& Codpedido, const QString& Tipopedido,
                                               const QString& Codempresa, QString& Destino)
{
    // Emptied first so that text from an earlier call does not remain when no destination is found
    // or the query fails.
    Destino.clear();
    try {
        // The branches of a UNION share columns by position, so each must keep the same order:
        // number, series, type, order, date, time, source. The first branch fixes the names.
        // DESTINO is cast to 10 characters, the length of NFE_VARPED, its longest value.
        TSQLQuery& q = Consulta(
            QStringLiteral(
                "SELECT FIRST 1 * FROM (\n"
                "SELECT CAST('' AS VARCHAR(10)) AS NUMERO, CAST('' AS VARCHAR(4)) AS SERIE, D.TIPOPEDIDO, "
                "D.CODPEDIDO, D.DATAFATURA, D.HORAFATURA, CAST('DAV' AS VARCHAR(10)) AS DESTINO\n"
                "FROM PEDIDOC D INNER JOIN PEDIDOC O ON O.CODEMPRESA = D.CODEMPRESAIMPORTADO "
                "AND O.TIPOPEDIDO = D.TIPOPEDIDOIMPORTADO AND O.CODPEDIDO = D.CODPEDIDOIMPORTADO\n"
                "WHERE O.CODEMPRESA = :CODEMPRESA AND O.TIPOPEDIDO = :TIPOPEDIDO AND O.CODPEDIDO = :CODPEDIDO "
                "AND O.TIPODAV = 'O' AND D.TIPOPEDIDO = '55' AND D.TIPODAV = 'F'\n"
                "UNION ALL\n"
                "SELECT N.NUMNF, N.SERIE, I.TIPOPEDIDO, I.CODPEDIDO, N.DT_EMISSAO, N.HORASAIDA, 'NFE_NFCE'\n"
                "FROM PEDIDOC I INNER JOIN NFSAIDC N ON N.CODEMPRESA = I.CODEMPRESA "
                "AND N.TIPOPEDIDO = I.TIPOPEDIDO AND N.CODPEDIDO = I.CODPEDIDO\n"
                "WHERE I.CODEMPRESAIMPORTADO = :CODEMPRESA AND I.TIPOPEDIDOIMPORTADO = :TIPOPEDIDO "
                "AND I.CODPEDIDOIMPORTADO = :CODPEDIDO\n"
                "UNION ALL\n"
                "SELECT E.NUMNF, E.SERIE, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAFATURA, P.HORAFATURA, 'NFE_VARPED'\n"
                "FROM NFEPEDI E INNER JOIN PEDIDOC P ON P.CODEMPRESA = E.CODEMPRESAPEDIDO "
                "AND P.TIPOPEDIDO = E.TIPOPEDIDO AND P.CODPEDIDO = E.CODPEDIDO\n"
                "WHERE P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO AND P.CODPEDIDO = :CODPEDIDO\n"
                "UNION ALL\n"
                "SELECT C.CUPOM, C.PDV, P.TIPOPEDIDO, P.CODPEDIDO, P.DATAFATURA, P.HORAFATURA, 'CUPOM'\n"
                "FROM ENCERRA C INNER JOIN PEDIDOC P ON P.CODEMPRESA = C.CODEMPRESADAV AND P.CODPEDIDO = C.CODDAV\n"
                "WHERE C.TIPODAV = 'P' AND P.CODEMPRESA = :CODEMPRESA AND P.TIPOPEDIDO = :TIPOPEDIDO "
                "AND P.CODPEDIDO = :CODPEDIDO\n"
                ") X ORDER BY X.DATAFATURA DESC, X.HORAFATURA DESC"),
            TCondicaoSQL({}, {{QStringLiteral("CODEMPRESA"), Codempresa},
                              {QStringLiteral("TIPOPEDIDO"), Tipopedido},
                              {QStringLiteral("CODPEDIDO"), Codpedido}}));
        q.Open();
        if (!q.Eof()) {
            // Trimmed before the comparisons so that padding from the database cannot make a
            // source name miss its branch.
            const QString destino = textoCampoDevolucao(q, "DESTINO").trimmed();
            const QString numero = textoCampoDevolucao(q, "NUMERO").trimmed();
            const QString serie = textoCampoDevolucao(q, "SERIE").trimmed();
            // For a coupon the two parts are the coupon number and the checkout, giving for
            // example Cupom: 000123/0001. The first source has no number or series, so its branch
            // shows the order number instead.
            const QString numeroSerie = numero + QLatin1Char('/') + serie;
            if (destino == QLatin1String("DAV"))
                Destino = QStringLiteral("Pré-Venda: ") + textoCampoDevolucao(q, "CODPEDIDO").trimmed();
            else if (destino == QLatin1String("NFE_NFCE"))
                Destino = (textoCampoDevolucao(q, "TIPOPEDIDO") == QLatin1String("56") ? QStringLiteral("NFC-e: ")
                                                                                        : QStringLiteral("NF-e: "))
                          + numeroSerie;
            else if (destino == QLatin1String("NFE_VARPED"))
                Destino = QStringLiteral("NF-e: ") + numeroSerie;
            else if (destino == QLatin1String("CUPOM"))
                Destino = QStringLiteral("Cupom: ") + numeroSerie;
        }
        q.Close();
    } catch (const std::exception& e) {
        pedidos::FalhaComClasse(QStringLiteral("Não foi possível localizar o documento de destino. Motivo: "),
                                e);
    }
}
