// The reads of the entry form's item rules that join several tables.

#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "invoicing/entryform/engine/consultas_dig_em_nf.h"

#include <QVariantHash>


namespace {

// CODPROD and QUANTIDADE of each row, as the kit reads hand them back.
QList<QPair<QString, double>> produtosEQuantidadesDoKit(const QList<QVariantHash>& Linhas)
{
    // Rows are copied one for one, in the order read. Two rows of the same CODPROD give two pairs,
    // so a caller that needs one quantity per product has to add them up.
    QList<QPair<QString, double>> r;
    for (const QVariantHash& l : Linhas)
        r.append({db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::RealDaLinha(l, QStringLiteral("QUANTIDADE"))});
    return r;
}

// TIPOMOV and QUANTIDADE of each consignment movement.
QList<QPair<QString, double>> movimentosConsignados(const QList<QVariantHash>& Linhas)
{
    QList<QPair<QString, double>> r;
    // Takes the QVariant conversions directly: a NULL TIPOMOV becomes a blank text and a NULL
    // QUANTIDADE becomes 0. The quantity goes out as stored, with no sign applied for the kind of
    // movement.
    for (const QVariantHash& l : Linhas)
        r.append({l.value(QStringLiteral("TIPOMOV")).toString(), l.value(QStringLiteral("QUANTIDADE")).toDouble()});
    return r;
}

}  // namespace

// --- kits --------------------------------------------------------------------

QList<TConsultasItensDigEmNf::TComponenteEstoque> TConsultasItensDigEmNf::ComponentesComEstoque(
    const QString& CodEmpresa, const QString& CodKit)
{
    // The stock comes from a scalar subquery and not from a join, so a component stocked in
    // several grades still gives one row. With COMPPROD rows of 4 and 6 it comes once with 10,
    // where a join would return it twice and make the kit look as if it held the component twice.
    // The LEFT JOIN keeps a kit row whose product is not registered.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT K.CODPROD, K.QUANTIDADE, P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE "
                       "C.CODEMPRESA = :PCODEMPRESA AND C.CODPROD = K.CODPROD) AS ESTOQUE FROM KITPADRAO K LEFT JOIN "
                       "PRODUTO P ON P.CODPROD = K.CODPROD WHERE K.CODKIT = :PCODKIT"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODKIT"), CodKit}});
    QList<TComponenteEstoque> componentes;
    // The braces fill TComponenteEstoque by position. Quantidade and Estoque are both double, so
    // swapping them would compile and hand back wrong figures.
    for (const QVariantHash& l : linhas)
        componentes.append({db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::RealDaLinha(l, QStringLiteral("QUANTIDADE")),
                            db::TextoDaLinha(l, QStringLiteral("TIPOPROD")), db::RealDaLinha(l, QStringLiteral("ESTOQUE"))});
    return componentes;
}

std::optional<std::pair<QString, double>> TConsultasItensDigEmNf::TipoEEstoqueProduto(const QString& CodEmpresa,
                                                                                     const QString& CodProd)
{
    // Starts from PRODUTO, so the row exists whenever the product does. Without COMPPROD rows the
    // SUM is NULL but the row still comes, which keeps a product without stock apart from one that
    // does not exist.
    const QVariantHash l = db::PrimeiraLinha(
        conexao_,
        QStringLiteral("SELECT P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE C.CODEMPRESA = :PCODEMPRESA "
                       "AND C.CODPROD = P.CODPROD) AS ESTOQUE FROM PRODUTO P WHERE P.CODPROD = :PCODPROD"),
        {{QStringLiteral("PCODEMPRESA"), CodEmpresa}, {QStringLiteral("PCODPROD"), CodProd}});
    // Tests the row and not the stock: a registered product with stock 0 must still return a pair.
    if (l.isEmpty())
        return std::nullopt;
    return std::make_pair(db::TextoDaLinha(l, QStringLiteral("TIPOPROD")), db::RealDaLinha(l, QStringLiteral("ESTOQUE")));
}

QList<TConsultasItensDigEmNf::TComponentePreco> TConsultasItensDigEmNf::ComponentesComPreco(
    const QString& CodKit, const QString& ColunaPreco)
{
    // A bound parameter can stand for a value but not for a column, so ColunaPreco is joined into
    // the statement as text. It has to be a fixed expression of the program, never something typed
    // by a user, and must come out under the name PRECO, because the loop below reads the price by
    // that name. The inner JOIN drops kit rows without a product, which ComponentesComEstoque
    // keeps.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT KITPADRAO.CODPROD, KITPADRAO.QUANTIDADE, ") + ColunaPreco +
            QStringLiteral(" FROM KITPADRAO JOIN PRODUTO ON PRODUTO.CODPROD = KITPADRAO.CODPROD WHERE "
                           "KITPADRAO.CODKIT = :PCODKIT"),
        {{QStringLiteral("PCODKIT"), CodKit}});
    QList<TComponentePreco> componentes;
    for (const QVariantHash& l : linhas)
        componentes.append({db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::RealDaLinha(l, QStringLiteral("QUANTIDADE")),
                            db::RealDaLinha(l, QStringLiteral("PRECO"))});
    return componentes;
}

QList<QPair<QString, QString>> TConsultasItensDigEmNf::TiposDosComponentes(const QString& CodKit)
{
    // PRODUTO is joined twice: P is the component itself and B the product named in its
    // CODPRODBAIXA. B needs the LEFT JOIN, or components that name no such product would vanish
    // from the list. The alias TIPOBAIXA keeps the two CODTIPOPRODUTO columns from sharing one key
    // in the row's hash.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT P.CODTIPOPRODUTO, B.CODTIPOPRODUTO AS TIPOBAIXA FROM KITPADRAO K "
                       "JOIN PRODUTO P ON P.CODPROD = K.CODPROD LEFT JOIN PRODUTO B ON B.CODPROD = P.CODPRODBAIXA "
                       "WHERE K.CODKIT = :CODKIT"),
        {{QStringLiteral("CODKIT"), CodKit}});
    QList<QPair<QString, QString>> tipos;
    for (const QVariantHash& l : linhas)
        tipos.append({db::TextoDaLinha(l, QStringLiteral("CODTIPOPRODUTO")), db::TextoDaLinha(l, QStringLiteral("TIPOBAIXA"))});
    return tipos;
}

QList<QPair<QString, double>> TConsultasItensDigEmNf::ComponentesDoKitVendido(const QString& CodEmpresa,
                                                                             const QString& CodPedido,
                                                                             const QString& CodKit)
{
    // Reads what was recorded with the order in PEDIDOIKIT, not the kit's registration in
    // KITPADRAO, so later changes to the kit do not alter the answer. Rows are not grouped: a
    // component recorded twice comes as two neighbouring pairs.
    return produtosEQuantidadesDoKit(db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT CODPROD, QUANTIDADE FROM PEDIDOIKIT WHERE CODEMPRESA = :CODEMPRESA AND "
                       "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODKIT = :CODKIT "
                       "ORDER BY CODPROD"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("TIPOPEDIDO"), QStringLiteral("55")},
         {QStringLiteral("CODPEDIDO"), CodPedido}, {QStringLiteral("CODKIT"), CodKit}}));
}

QList<QPair<QString, double>> TConsultasItensDigEmNf::BaixasDoKit(const QString& CodEmpresa,
                                                                 const QString& CodPedido, const QString& CodKit)
{
    // The counterpart of ComponentesDoKitVendido for write-offs, from BAIXANF. There is no ORDER
    // BY here, so the two lists must be matched by product and not by position.
    return produtosEQuantidadesDoKit(db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT CODPROD, QUANTIDADE FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO "
                       "= '51' AND CODKIT = :K AND CODPEDIDO = :P"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("K"), CodKit}, {QStringLiteral("P"), CodPedido}}));
}

QList<TConsultasItensDigEmNf::TComponenteBaixado> TConsultasItensDigEmNf::ComponentesBaixadosDoKit(
    const QString& CodEmpresa, const QString& CodGrade, const QString& CodPedido, const QString& CodKit)
{
    // The conditions on C stand in the ON clause on purpose: in the WHERE they would discard each
    // component without a COMPPROD row in this grade. The stock is that of the one grade asked
    // for, whereas ComponentesComEstoque sums the grades. FILIAL is named twice in the statement,
    // for the stock and for the write-off, and both take the same branch.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral(
            "SELECT B.CODPROD, B.QUANTIDADE, P.DESCRICAO, P.TIPOPROD, C.ESTOQUE FROM BAIXANF B "
            "JOIN PRODUTO P ON P.CODPROD = B.CODPROD "
            "LEFT JOIN COMPPROD C ON C.CODEMPRESA = :FILIAL AND C.CODPROD = B.CODPROD AND C.CODGRADE = :CODGRADE "
            "WHERE B.CODEMPRESA = :FILIAL AND B.TIPOPEDIDO = '51' AND B.CODPEDIDO = :CODPEDIDO AND B.CODKIT = :CODKIT"),
        {{QStringLiteral("FILIAL"), CodEmpresa}, {QStringLiteral("CODGRADE"), CodGrade},
         {QStringLiteral("CODPEDIDO"), CodPedido}, {QStringLiteral("CODKIT"), CodKit}});
    QList<TComponenteBaixado> componentes;
    // Filled by position again, with two texts side by side: Descricao has to come before
    // TipoProd, as in the struct.
    for (const QVariantHash& l : linhas)
        componentes.append({db::TextoDaLinha(l, QStringLiteral("CODPROD")), db::RealDaLinha(l, QStringLiteral("QUANTIDADE")),
                            db::TextoDaLinha(l, QStringLiteral("DESCRICAO")), db::TextoDaLinha(l, QStringLiteral("TIPOPROD")),
                            db::RealDaLinha(l, QStringLiteral("ESTOQUE"))});
    return componentes;
}

// --- lots and consignments ---------------------------------------------------

QList<QPair<QString, double>> TConsultasItensDigEmNf::MovimentosDoLoteConsignado(int IdConsignacao,
                                                                                const QString& CodLote)
{
    // The quantity is taken from the lot row and not from the movement, which may cover several
    // lots. A movement of 10 split into 6 of lot A and 4 of lot B gives 6 when A is asked for.
    return movimentosConsignados(db::TodasLinhas(
        conexao_,
        QStringLiteral("SELECT M.TIPOMOV, L.QUANTIDADE FROM MVCONSIGNACAO M INNER JOIN MVCONSIGNACAOLOTE L ON "
                       "L.IDMVCONSIGNACAO = M.IDMVCONSIGNACAO WHERE M.IDCONSIGNACAO = :C AND L.CODLOTE = :L"),
        {{QStringLiteral("C"), IdConsignacao}, {QStringLiteral("L"), CodLote}}));
}

QList<QPair<QString, double>> TConsultasItensDigEmNf::MovimentosConsignadosDoAgente(
    const QString& TipoAgente, const QString& CodigoAgente, const QString& CodProd, const QString& CodGrade,
    const std::optional<QString>& CodEmpresa, const std::optional<QString>& Documento)
{
    // A NULL SITUACAO counts as not closed. Without the COALESCE the comparison with '2' would be
    // unknown for NULL, and the server would leave those consignments out. The text ends inside
    // the WHERE clause so that the optional filters can be added with AND.
    QString sql = QStringLiteral(
        "SELECT M.TIPOMOV, M.QUANTIDADE FROM CONSIGNACAO C JOIN MVCONSIGNACAO M ON M.IDCONSIGNACAO = C.IDCONSIGNACAO "
        "WHERE C.TIPOAGENTE = :T AND C.CODIGOAGENTE = :A AND C.CODPROD = :P AND C.CODGRADE = :G AND "
        "COALESCE(C.SITUACAO, '') <> '2'");
    db::ValoresSql valores{{QStringLiteral("T"), TipoAgente}, {QStringLiteral("A"), CodigoAgente},
                           {QStringLiteral("P"), CodProd}, {QStringLiteral("G"), CodGrade}};
    // Each optional filter adds its condition and its value together, so the statement never names
    // a parameter that has no value. Only an absent optional skips the filter: a blank text that
    // is present still filters, by blank.
    if (CodEmpresa) {
        sql += QStringLiteral(" AND C.CODEMPRESA = :E");
        valores.append({QStringLiteral("E"), *CodEmpresa});
    }
    if (Documento) {
        sql += QStringLiteral(" AND C.DOCUMENTO = :D");
        valores.append({QStringLiteral("D"), *Documento});
    }
    return movimentosConsignados(db::TodasLinhas(conexao_, sql, valores));
}

QList<TConsultasItensDigEmNf::TItemComLote> TConsultasItensDigEmNf::ItensComControleLote(const QString& CodEmpresa,
                                                                                       const QString& TipoPedido,
                                                                                       const QString& CodPedido)
{
    // The two flags treat NULL differently: a NULL CANCELADO counts as not cancelled, while a NULL
    // CONTROLELOTE fails the comparison and leaves the item out. ID_ITEM settles the order between
    // items of equal SEQUENCIA.
    const QList<QVariantHash> linhas = db::TodasLinhas(
        conexao_,
        QStringLiteral(
            "SELECT I.CODEMPRESA, I.CODPEDIDO, I.CODPROD, I.ID_ITEM, I.QTDEUNIDPADRAO FROM PEDIDOI I JOIN PRODUTO P ON "
            "P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND "
            "COALESCE(I.CANCELADO, 'N') <> 'S' AND P.CONTROLELOTE = 'S' ORDER BY I.SEQUENCIA, I.ID_ITEM"),
        {{QStringLiteral("E"), CodEmpresa}, {QStringLiteral("T"), TipoPedido}, {QStringLiteral("P"), CodPedido}});
    QList<TItemComLote> itens;
    // The quantity handed back is QTDEUNIDPADRAO, not the item's QUANTIDADE, so it must not be
    // compared with quantities in the unit of sale without converting them.
    for (const QVariantHash& l : linhas)
        itens.append({db::TextoDaLinha(l, QStringLiteral("CODEMPRESA")), db::TextoDaLinha(l, QStringLiteral("CODPEDIDO")),
                      db::TextoDaLinha(l, QStringLiteral("CODPROD")),
                      db::InteiroDaLinha(l, QStringLiteral("ID_ITEM")),
                      db::RealDaLinha(l, QStringLiteral("QTDEUNIDPADRAO"))});
    return itens;
}

// --- products ----------------------------------------------------------------

std::optional<std::pair<QString, QString>> TConsultasItensDigEmNf::TipoENcmProduto(const QString& CodProd)
{
    // The LEFT JOIN keeps a product whose CODCLASFIS is blank or matches no class. TRIM would
    // leave the column without a dependable name, so the alias NCM gives the key read below.
    const QVariantHash l = db::PrimeiraLinha(conexao_,
                                             QStringLiteral("SELECT P.TIPOPROD, TRIM(C.CODIGONCM) AS NCM FROM PRODUTO P "
                                                            "LEFT JOIN CLASFISC C ON C.CODCLASFIS = P.CODCLASFIS WHERE "
                                                            "P.CODPROD = :CODPROD"),
                                             {{QStringLiteral("CODPROD"), CodProd}});
    if (l.isEmpty())
        return std::nullopt;
    // A pair with a blank NCM means the product exists but has no code, which the caller can tell
    // from nullopt, the missing product.
    return std::make_pair(db::TextoDaLinha(l, QStringLiteral("TIPOPROD")), db::TextoDaLinha(l, QStringLiteral("NCM")));
}

double TConsultasItensDigEmNf::QuantidadeReservadaOrcamento(const QString& CodEmpresa, const QString& CodOrc,
                                                            const QString& CodProd)
{
    // Takes a single value and does not sum: with reservation items of 3 and 5 for the product the
    // answer is one of them, never 8.
    const QVariant quantidade = db::PrimeiroValor(
        conexao_,
        QStringLiteral("SELECT I.QUANTIDADE FROM RESERVASC C JOIN RESERVASI I ON I.CODRESERVA = "
                       "C.CODRESERVA WHERE C.CODEMPRESA = :CODEMPRESA AND C.CODORC = :CODORC AND "
                       "I.CODPROD = :CODPROD"),
        {{QStringLiteral("CODEMPRESA"), CodEmpresa}, {QStringLiteral("CODORC"), CodOrc}, {QStringLiteral("CODPROD"), CodProd}});
    // A missing reservation and a NULL quantity both end as 0, so the caller cannot tell one from
    // the other.
    if (quantidade.isNull())
        return 0;
    return quantidade.toDouble();
}
