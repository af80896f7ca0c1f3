#include "invoicing/entryform/itementry/consultas_item_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/params.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_direto.h"
#include "core/db/sql_query.h"

namespace {

// The order, product and grade of the exchange and return sums.
void vincularProdutoDoPedido(TSQLQuery& q, const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido,
                     const QString& CodProd, const QString& CodGrade)
{
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("PROD")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("G")).SetAsString(CodGrade);
}

}  // namespace

std::optional<std::pair<QString, QString>> TConsultasItemDigEmNf::PrimeiroProdutoAvulsoLivre(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodCliente, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT FIRST 1 P.CODPROD, P.UNIDADESAIDA FROM PRODUTO P "
        "WHERE (P.CODPROD STARTING WITH 'P' OR P.CODPROD STARTING WITH 'S') AND NOT EXISTS ("
        "SELECT 1 FROM PEDIDOI I WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODCLIENTE = :C "
        "AND I.CODPEDIDO = :P AND I.CODPROD = P.CODPROD AND I.CODGRADE = '0000' "
        "AND COALESCE(I.CANCELADO, 'N') = 'N') ORDER BY P.CODPROD");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("C")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                          q.FieldByName(QStringLiteral("UNIDADESAIDA")).AsString());
}

bool TConsultasItemDigEmNf::TemTrocaDoProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                              const QString& CodPedido, const QString& CodProd,
                                              const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT SUM(I.QUANTIDADE) AS QUANTIDADE FROM PEDIDOC C JOIN PEDIDOI I ON I.CODEMPRESA = C.CODEMPRESA "
        "AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO WHERE C.CODEMPRESA = :E AND "
        "C.TIPOPEDIDO = :T AND C.CODPEDIDOORIGINAL = :P AND COALESCE(C.FATURADO, '') <> 'X' AND "
        "I.CODPROD = :PROD AND I.CODGRADE = :G AND COALESCE(I.CANCELADO, 'N') = 'N'");
    vincularProdutoDoPedido(q, CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade);
    q.Open();
    return !q.Eof() && !q.FieldByName(QStringLiteral("QUANTIDADE")).IsNull();
}

double TConsultasItemDigEmNf::QuantidadeDevolvidaDoProduto(const QString& CodEmpresa, const QString& TipoPedido,
                                                           const QString& CodPedido, const QString& CodProd,
                                                           const QString& CodGrade)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT COALESCE(SUM(I.QUANTIDADE), 0) AS QUANTIDADE FROM PEDIDOC C JOIN PEDIDOI I ON "
        "I.CODEMPRESA = C.CODEMPRESA AND I.TIPOPEDIDO = C.TIPOPEDIDO AND I.CODPEDIDO = C.CODPEDIDO "
        "WHERE C.CODEMPRESA = :E AND C.CODPEDIDODEVOLUCAO = :P AND C.TIPOPEDIDODEVOLUCAO = :T AND "
        "COALESCE(C.FATURADO, '') <> 'X' AND I.CODPROD = :PROD AND I.CODGRADE = :G AND "
        "COALESCE(I.CANCELADO, 'N') = 'N'");
    vincularProdutoDoPedido(q, CodEmpresa, TipoPedido, CodPedido, CodProd, CodGrade);
    q.Open();
    return q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat();
}

QList<TConsultasItemDigEmNf::TItemBaixa> TConsultasItemDigEmNf::ItensQueBaixamNoProduto(
    const QString& CodEmpresa, const QString& CodPedido, const QString& CodCliente, const QString& CodProdBaixa,
    bool GradeComum, const QString& CodGrade, const std::optional<QString>& SemProdutoItem)
{
    TSQLQuery q(conexao_);
    QString sql = QStringLiteral(
        "SELECT PEDIDOI.CODPROD, PEDIDOI.QUANTIDADE, PRODUTO.FATORCONVBAIXA, PRODUTO.MULTDIVBAIXA "
        "FROM PEDIDOI JOIN PRODUTO ON PRODUTO.CODPROD = PEDIDOI.CODPROD "
        "JOIN PEDIDOC ON PEDIDOC.CODEMPRESA = PEDIDOI.CODEMPRESA AND PEDIDOC.TIPOPEDIDO = PEDIDOI.TIPOPEDIDO "
        "AND PEDIDOC.CODPEDIDO = PEDIDOI.CODPEDIDO "
        "WHERE PEDIDOI.CODEMPRESA = :CODEMPRESA AND PEDIDOI.TIPOPEDIDO = '51' AND PEDIDOI.CODPEDIDO = :CODPEDIDO "
        "AND PEDIDOI.CODCLIENTE = :CODCLIENTE AND COALESCE(PEDIDOI.CANCELADO, 'N') = 'N' "
        "AND COALESCE(PEDIDOC.FATURADO, ' ') <> 'X' "
        "AND (PEDIDOI.CODPROD = :CODPRODBAIXA OR PRODUTO.CODPRODBAIXA = :CODPRODBAIXA) ");
    if (!GradeComum) {
        sql += QStringLiteral("AND PEDIDOI.CODGRADE = :CODGRADE ");
        if (SemProdutoItem)
            sql += QStringLiteral("AND PEDIDOI.CODPROD <> :CODPRODITEM ");
    }
    q.SQL().append(sql + QStringLiteral("ORDER BY PEDIDOI.CODPROD"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODCLIENTE")).SetAsString(CodCliente);
    q.ParamByName(QStringLiteral("CODPRODBAIXA")).SetAsString(CodProdBaixa);
    if (!GradeComum) {
        q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
        if (SemProdutoItem)
            q.ParamByName(QStringLiteral("CODPRODITEM")).SetAsString(*SemProdutoItem);
    }
    q.Open();
    QList<TItemBaixa> itens;
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                      q.FieldByName(QStringLiteral("FATORCONVBAIXA")).AsFloat(),
                      q.FieldByName(QStringLiteral("MULTDIVBAIXA")).AsString()});
    return itens;
}

QHash<QString, QString> TConsultasItemDigEmNf::DescricoesDosProdutosDoPedido(const QString& CodEmpresa,
                                                                            const QString& TipoPedido,
                                                                            const QString& CodPedido)
{
    QHash<QString, QString> descricoes;
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT P.CODPROD, P.DESCRICAO FROM PRODUTO P WHERE P.CODPROD IN (SELECT I.CODPROD "
                              "FROM PEDIDOI I WHERE I.CODEMPRESA = :PCODEMPRESA AND I.TIPOPEDIDO = :PTIPOPEDIDO "
                              "AND I.CODPEDIDO = :PCODPEDIDO)");
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PTIPOPEDIDO")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("PCODPEDIDO")).SetAsString(CodPedido);
    for (q.Open(); !q.Eof(); q.Next())
        descricoes.insert(q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                          q.FieldByName(QStringLiteral("DESCRICAO")).AsString());
    return descricoes;
}

QList<TConsultasItemDigEmNf::TReservaSerieItem> TConsultasItemDigEmNf::ReservasDeSerieDosItens(
    const QString& CodEmpresa, const QString& TipoPedido, const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral(
        "SELECT I.CODPROD, I.ID_ITEM, I.QUANTIDADE, P.DESCRICAO, (SELECT COUNT(*) FROM CONTSER S WHERE "
        "S.CODEMPRESA = I.CODEMPRESA AND S.CODPROD = I.CODPROD AND S.DOCTORESERVA = I.CODPEDIDO AND "
        "S.TIPODOCRESERVA = I.TIPOPEDIDO AND S.ID_ITEM_RESERVA = I.ID_ITEM) AS RESERVADOS "
        "FROM PEDIDOI I JOIN PRODUTO P ON P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND "
        "I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND COALESCE(I.CANCELADO, 'N') = 'N' AND "
        "P.CONTROLESERIE = 'S' AND NOT (I.CODPROD STARTING WITH 'P' OR I.CODPROD STARTING WITH 'S') "
        "ORDER BY I.ID_ITEM");
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.Open();
    QList<TReservaSerieItem> itens;
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                      q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                      q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                      q.FieldByName(QStringLiteral("RESERVADOS")).AsInteger()});
    return itens;
}

int TConsultasItemDigEmNf::QuantidadeSeriesDoItem(const QString& CodEmpresa, const QString& Documento,
                                                  const QString& CodProd, int IdItem, const QString& TipoMov,
                                                  const std::optional<QString>& DoFornecedorDe)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT COUNT(*) AS QTDE FROM CONTSER S WHERE S.CODEMPRESA = :E AND S.DOCUMENTO = :D "
                              "AND S.CODPROD = :P AND S.ID_ITEM = :I AND S.TIPOMOV = :T")
            << (DoFornecedorDe
                    ? QStringLiteral("AND S.CODIGOAGENTE = (SELECT CODFORNEC FROM CLIENTE WHERE CODCLIENTE = :C)")
                    : QString());
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("D")).SetAsString(Documento);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodProd);
    q.ParamByName(QStringLiteral("I")).SetAsInteger(IdItem);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoMov);
    if (DoFornecedorDe)
        q.ParamByName(QStringLiteral("C")).SetAsString(*DoFornecedorDe);
    q.Open();
    return q.FieldByName(QStringLiteral("QTDE")).AsInteger();
}

QList<QVariant> TConsultasItemDigEmNf::TiposDosComponentesDoKit(const QString& CodKit)
{
    return db::ValoresColuna(
        conexao_,
        QStringLiteral("SELECT PRODUTO.TIPOPROD FROM KITCAB JOIN KITITEM ON KITITEM.ID_KIT = KITCAB.ID_KIT"
                       " LEFT JOIN PRODUTO ON PRODUTO.CODPROD = KITITEM.CODPROD WHERE KITCAB.CODPROD = :P"),
        {{QStringLiteral("P"), CodKit}});
}

QList<QVariant> TConsultasItemDigEmNf::TiposProdutoDoKitPadrao(const QString& CodKit)
{
    return db::ValoresColuna(conexao_,
                             QStringLiteral("SELECT PRODUTO.CODTIPOPRODUTO FROM KITPADRAO JOIN PRODUTO ON "
                                            "PRODUTO.CODPROD = KITPADRAO.CODPROD WHERE KITPADRAO.CODKIT = :K"),
                             {{QStringLiteral("K"), CodKit}});
}
