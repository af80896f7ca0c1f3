// The reads of the entry form's item rules that join several tables.

#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"

#include "core/db/field.h"
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"

// --- kits --------------------------------------------------------------------

QList<TConsultasItensDigEmNf::TComponenteEstoque> TConsultasItensDigEmNf::ComponentesComEstoque(
    const QString& CodEmpresa, const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT K.CODPROD, K.QUANTIDADE, P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE C.CODEMPRESA = "
        ":PCODEMPRESA AND C.CODPROD = K.CODPROD) AS ESTOQUE FROM KITPADRAO K LEFT JOIN PRODUTO P ON P.CODPROD = "
        "K.CODPROD WHERE K.CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodKit);
    q.Open();
    QList<TComponenteEstoque> componentes;
    for (; !q.Eof(); q.Next())
        componentes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                            q.FieldByName(QStringLiteral("TIPOPROD")).AsString(),
                            q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat()});
    return componentes;
}

std::optional<std::pair<QString, double>> TConsultasItensDigEmNf::TipoEEstoqueProduto(const QString& CodEmpresa,
                                                                                     const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT P.TIPOPROD, (SELECT SUM(C.ESTOQUE) FROM COMPPROD C WHERE C.CODEMPRESA = :PCODEMPRESA AND "
        "C.CODPROD = P.CODPROD) AS ESTOQUE FROM PRODUTO P WHERE P.CODPROD = :PCODPROD"));
    q.ParamByName(QStringLiteral("PCODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("PCODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.Eof())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("TIPOPROD")).AsString(),
                          q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat());
}

QList<TConsultasItensDigEmNf::TComponentePreco> TConsultasItensDigEmNf::ComponentesComPreco(
    const QString& CodKit, const QString& ColunaPreco)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT KITPADRAO.CODPROD, KITPADRAO.QUANTIDADE, ") + ColunaPreco +
                   QStringLiteral(" FROM KITPADRAO JOIN PRODUTO ON PRODUTO.CODPROD = KITPADRAO.CODPROD WHERE "
                                  "KITPADRAO.CODKIT = :PCODKIT"));
    q.ParamByName(QStringLiteral("PCODKIT")).SetAsString(CodKit);
    q.Open();
    QList<TComponentePreco> componentes;
    for (; !q.Eof(); q.Next())
        componentes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                            q.FieldByName(QStringLiteral("PRECO")).AsFloat()});
    return componentes;
}

QList<QPair<QString, QString>> TConsultasItensDigEmNf::TiposDosComponentes(const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT P.CODTIPOPRODUTO, B.CODTIPOPRODUTO AS TIPOBAIXA FROM KITPADRAO K "
        "JOIN PRODUTO P ON P.CODPROD = K.CODPROD LEFT JOIN PRODUTO B ON B.CODPROD = P.CODPRODBAIXA "
        "WHERE K.CODKIT = :CODKIT"));
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    q.Open();
    QList<QPair<QString, QString>> tipos;
    for (; !q.Eof(); q.Next())
        tipos.append({q.FieldByName(QStringLiteral("CODTIPOPRODUTO")).AsString(),
                      q.FieldByName(QStringLiteral("TIPOBAIXA")).AsString()});
    return tipos;
}

QList<QPair<QString, double>> TConsultasItensDigEmNf::ComponentesDoKitVendido(const QString& CodEmpresa,
                                                                             const QString& CodPedido,
                                                                             const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT CODPROD, QUANTIDADE FROM PEDIDOIKIT WHERE CODEMPRESA = :CODEMPRESA AND "
                                  "TIPOPEDIDO = :TIPOPEDIDO AND CODPEDIDO = :CODPEDIDO AND CODKIT = :CODKIT "
                                  "ORDER BY CODPROD"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("TIPOPEDIDO")).SetAsString(QStringLiteral("55"));
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    q.Open();
    QList<QPair<QString, double>> componentes;
    for (; !q.Eof(); q.Next())
        componentes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
    return componentes;
}

QList<QPair<QString, double>> TConsultasItensDigEmNf::BaixasDoKit(const QString& CodEmpresa,
                                                                 const QString& CodPedido, const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT CODPROD, QUANTIDADE FROM BAIXANF WHERE CODEMPRESA = :E AND TIPOPEDIDO "
                                  "= '51' AND CODKIT = :K AND CODPEDIDO = :P"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("K")).SetAsString(CodKit);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.Open();
    QList<QPair<QString, double>> baixas;
    for (; !q.Eof(); q.Next())
        baixas.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                       q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat()});
    return baixas;
}

QList<TConsultasItensDigEmNf::TComponenteBaixado> TConsultasItensDigEmNf::ComponentesBaixadosDoKit(
    const QString& CodEmpresa, const QString& CodGrade, const QString& CodPedido, const QString& CodKit)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT B.CODPROD, B.QUANTIDADE, P.DESCRICAO, P.TIPOPROD, C.ESTOQUE FROM BAIXANF B "
        "JOIN PRODUTO P ON P.CODPROD = B.CODPROD "
        "LEFT JOIN COMPPROD C ON C.CODEMPRESA = :FILIAL AND C.CODPROD = B.CODPROD AND C.CODGRADE = :CODGRADE "
        "WHERE B.CODEMPRESA = :FILIAL AND B.TIPOPEDIDO = '51' AND B.CODPEDIDO = :CODPEDIDO AND B.CODKIT = :CODKIT"));
    q.ParamByName(QStringLiteral("FILIAL")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODGRADE")).SetAsString(CodGrade);
    q.ParamByName(QStringLiteral("CODPEDIDO")).SetAsString(CodPedido);
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodKit);
    q.Open();
    QList<TComponenteBaixado> componentes;
    for (; !q.Eof(); q.Next())
        componentes.append({q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                            q.FieldByName(QStringLiteral("QUANTIDADE")).AsFloat(),
                            q.FieldByName(QStringLiteral("DESCRICAO")).AsString(),
                            q.FieldByName(QStringLiteral("TIPOPROD")).AsString(),
                            q.FieldByName(QStringLiteral("ESTOQUE")).AsFloat()});
    return componentes;
}

// --- lots and consignments ---------------------------------------------------

QList<QPair<QString, double>> TConsultasItensDigEmNf::MovimentosDoLoteConsignado(int IdConsignacao,
                                                                                const QString& CodLote)
{
    TSQLQuery q(conexao_);
    q.SQL() << QStringLiteral("SELECT M.TIPOMOV, L.QUANTIDADE FROM MVCONSIGNACAO M INNER JOIN MVCONSIGNACAOLOTE L ON "
                              "L.IDMVCONSIGNACAO = M.IDMVCONSIGNACAO WHERE M.IDCONSIGNACAO = :C AND L.CODLOTE = :L");
    q.ParamByName(QStringLiteral("C")).Value = QVariant(IdConsignacao);
    q.ParamByName(QStringLiteral("L")).Value = QVariant(CodLote);
    QList<QPair<QString, double>> movimentos;
    for (q.Open(); !q.Eof(); q.Next())
        movimentos.append({q.FieldByName(QStringLiteral("TIPOMOV")).Value().toString(),
                           q.FieldByName(QStringLiteral("QUANTIDADE")).Value().toDouble()});
    q.Close();
    return movimentos;
}

QList<QPair<QString, double>> TConsultasItensDigEmNf::MovimentosConsignadosDoAgente(
    const QString& TipoAgente, const QString& CodigoAgente, const QString& CodProd, const QString& CodGrade,
    const std::optional<QString>& CodEmpresa, const std::optional<QString>& Documento)
{
    QString sql = QStringLiteral(
        "SELECT M.TIPOMOV, M.QUANTIDADE FROM CONSIGNACAO C JOIN MVCONSIGNACAO M ON M.IDCONSIGNACAO = C.IDCONSIGNACAO "
        "WHERE C.TIPOAGENTE = :T AND C.CODIGOAGENTE = :A AND C.CODPROD = :P AND C.CODGRADE = :G AND "
        "COALESCE(C.SITUACAO, '') <> '2'");
    if (CodEmpresa)
        sql += QStringLiteral(" AND C.CODEMPRESA = :E");
    if (Documento)
        sql += QStringLiteral(" AND C.DOCUMENTO = :D");
    TSQLQuery q(conexao_);
    q.SQL() << sql;
    q.ParamByName(QStringLiteral("T")).Value = QVariant(TipoAgente);
    q.ParamByName(QStringLiteral("A")).Value = QVariant(CodigoAgente);
    q.ParamByName(QStringLiteral("P")).Value = QVariant(CodProd);
    q.ParamByName(QStringLiteral("G")).Value = QVariant(CodGrade);
    if (CodEmpresa)
        q.ParamByName(QStringLiteral("E")).Value = QVariant(*CodEmpresa);
    if (Documento)
        q.ParamByName(QStringLiteral("D")).Value = QVariant(*Documento);
    QList<QPair<QString, double>> movimentos;
    for (q.Open(); !q.Eof(); q.Next())
        movimentos.append({q.FieldByName(QStringLiteral("TIPOMOV")).Value().toString(),
                           q.FieldByName(QStringLiteral("QUANTIDADE")).Value().toDouble()});
    q.Close();
    return movimentos;
}

QList<TConsultasItensDigEmNf::TItemComLote> TConsultasItensDigEmNf::ItensComControleLote(const QString& CodEmpresa,
                                                                                       const QString& TipoPedido,
                                                                                       const QString& CodPedido)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT I.CODEMPRESA, I.CODPEDIDO, I.CODPROD, I.ID_ITEM, I.QTDEUNIDPADRAO FROM PEDIDOI I JOIN PRODUTO P ON "
        "P.CODPROD = I.CODPROD WHERE I.CODEMPRESA = :E AND I.TIPOPEDIDO = :T AND I.CODPEDIDO = :P AND "
        "COALESCE(I.CANCELADO, 'N') <> 'S' AND P.CONTROLELOTE = 'S' ORDER BY I.SEQUENCIA, I.ID_ITEM"));
    q.ParamByName(QStringLiteral("E")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("T")).SetAsString(TipoPedido);
    q.ParamByName(QStringLiteral("P")).SetAsString(CodPedido);
    q.Open();
    QList<TItemComLote> itens;
    for (; !q.Eof(); q.Next())
        itens.append({q.FieldByName(QStringLiteral("CODEMPRESA")).AsString(),
                      q.FieldByName(QStringLiteral("CODPEDIDO")).AsString(),
                      q.FieldByName(QStringLiteral("CODPROD")).AsString(),
                      q.FieldByName(QStringLiteral("ID_ITEM")).AsInteger(),
                      q.FieldByName(QStringLiteral("QTDEUNIDPADRAO")).AsFloat()});
    return itens;
}

// --- products ----------------------------------------------------------------

std::optional<std::pair<QString, QString>> TConsultasItensDigEmNf::TipoENcmProduto(const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral(
        "SELECT P.TIPOPROD, TRIM(C.CODIGONCM) AS NCM FROM PRODUTO P "
        "LEFT JOIN CLASFISC C ON C.CODCLASFIS = P.CODCLASFIS WHERE P.CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty())
        return std::nullopt;
    return std::make_pair(q.FieldByName(QStringLiteral("TIPOPROD")).AsString(),
                          q.FieldByName(QStringLiteral("NCM")).AsString());
}

double TConsultasItensDigEmNf::QuantidadeReservadaOrcamento(const QString& CodEmpresa, const QString& CodOrc,
                                                            const QString& CodProd)
{
    TSQLQuery q(conexao_);
    q.SQL().append(QStringLiteral("SELECT I.QUANTIDADE FROM RESERVASC C JOIN RESERVASI I ON I.CODRESERVA = "
                                  "C.CODRESERVA WHERE C.CODEMPRESA = :CODEMPRESA AND C.CODORC = :CODORC AND "
                                  "I.CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODEMPRESA")).SetAsString(CodEmpresa);
    q.ParamByName(QStringLiteral("CODORC")).SetAsString(CodOrc);
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return 0;
    return q.Fields(0).Value().toDouble();
}
