#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/produto/cadastro/compprod.h"
#include "model/produto/cadastro/compprod_dao.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/unidades/unidades.h"
#include "model/produto/unidades/unidades_dao.h"

namespace {

bool usoEConsumo(const QString& Tipo)
{
    return Tipo == QLatin1String("07") || Tipo == QLatin1String("08");
}

// One value of a query of the product's rows; Padrao when there is no row.
QVariant primeiroValor(TSQLConnection* Conexao, const QString& Sql, const QList<QPair<QString, QString>>& Parametros,
                       const QVariant& Padrao = {})
{
    TSQLQuery q(Conexao);
    q.SQL().append(Sql);
    for (const auto& [nome, valor] : Parametros)
        q.ParamByName(nome).SetAsString(valor);
    q.Open();
    if (q.IsEmpty() || q.Fields(0).IsNull())
        return Padrao;
    return q.Fields(0).Value();
}

}  // namespace

bool TProdutoVendaDigEmNf::FProdutoComercializavel(const QString& CodProd)
{
    TSQLConnection* cn = m_.Conexao();
    const auto produto = digEmNf::LerProduto(cn, CodProd);
    if (!produto)
        return true;
    if (usoEConsumo(produto->GetCodtipoproduto())) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Este produto é somente para uso e consumo não podendo ser comercializado."));
        return false;
    }
    if (!produto->GetCodprodbaixa().trimmed().isEmpty()) {
        const QString tipoBaixa = primeiroValor(cn, QStringLiteral("SELECT CODTIPOPRODUTO FROM PRODUTO WHERE CODPROD = :CODPROD"),
                                                {{QStringLiteral("CODPROD"), produto->GetCodprodbaixa()}})
                                      .toString();
        if (usoEConsumo(tipoBaixa)) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Este produto baixa em outro que é somente para uso e consumo não podendo ser comercializado."));
            return false;
        }
    }
    TSQLQuery q(cn);
    q.SQL().append(QStringLiteral(
        "SELECT P.CODTIPOPRODUTO, B.CODTIPOPRODUTO AS TIPOBAIXA FROM KITPADRAO K "
        "JOIN PRODUTO P ON P.CODPROD = K.CODPROD LEFT JOIN PRODUTO B ON B.CODPROD = P.CODPRODBAIXA "
        "WHERE K.CODKIT = :CODKIT"));
    q.ParamByName(QStringLiteral("CODKIT")).SetAsString(CodProd);
    q.Open();
    for (; !q.Eof(); q.Next()) {
        if (usoEConsumo(q.FieldByName(QStringLiteral("CODTIPOPRODUTO")).AsString())
            || usoEConsumo(q.FieldByName(QStringLiteral("TIPOBAIXA")).AsString())) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Este kit possui itens que são somente para uso e consumo não podendo ser comercializados."));
            return false;
        }
    }
    return true;
}

bool TProdutoVendaDigEmNf::FValidaFatorConversao(const QString& CodProd)
{
    TSQLConnection* cn = m_.Conexao();
    const auto produto = digEmNf::LerProduto(cn, CodProd);
    if (!produto)
        return true;
    const bool comFator = produto->GetFatorconversao() != 0 && !produto->GetMultdivide().trimmed().isEmpty();
    if (!comFator && produto->GetUnidadeent() != produto->GetUnidadesaida()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O produto %1 - %2 possui fator de conversão zerado ou em branco e possui unidade de entrada\n\r"
                           "diferente da unidade de saída. O produto deve ser desativado e cadastrado novamente.")
                .arg(produto->GetCodprod(), produto->GetDescricao()));
        return false;
    }
    const QString unidade = m_.Visao().Texto(QStringLiteral("Unidade"));
    if (unidade.isEmpty())
        return true;
    const auto u = TUnidadesDao(cn).RetornaUnidade(unidade);
    if (!u)
        return true;
    if (u->GetFatorconversao() == 0 || u->GetMultdivide().trimmed().isEmpty()) {
        TMessageUtil::MostrarAlerta(QStringLiteral(
            "O produto possui unidade de saída cadastrada com fator de conversão zerado ou em branco\n\r"
            "e possui unidade de entrada diferente da unidade de saída. O fator de conversão da unidade de\n\r"
            "saída deverá ser alterado, utilizar a opção \"unidades de venda\" em cadastros => produtos."));
        return false;
    }
    return true;
}

bool TProdutoVendaDigEmNf::FProdutoTemNCM(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return true;
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral(
        "SELECT P.TIPOPROD, TRIM(C.CODIGONCM) AS NCM FROM PRODUTO P "
        "LEFT JOIN CLASFISC C ON C.CODCLASFIS = P.CODCLASFIS WHERE P.CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("TIPOPROD")).AsString() == QLatin1String("S"))
        return true;
    return !q.IsEmpty() && !q.FieldByName(QStringLiteral("NCM")).AsString().trimmed().isEmpty();
}

bool TProdutoVendaDigEmNf::FProdutoTemClassificacao(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return true;
    TSQLQuery q(m_.Conexao());
    q.SQL().append(QStringLiteral("SELECT TIPOPROD, CODCLASFIS FROM PRODUTO WHERE CODPROD = :CODPROD"));
    q.ParamByName(QStringLiteral("CODPROD")).SetAsString(CodProd);
    q.Open();
    if (!q.IsEmpty() && q.FieldByName(QStringLiteral("TIPOPROD")).AsString() == QLatin1String("S"))
        return true;
    return !q.IsEmpty() && !q.FieldByName(QStringLiteral("CODCLASFIS")).AsString().trimmed().isEmpty();
}

bool TProdutoVendaDigEmNf::FProdutoServico(const QString& CodProd)
{
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT 1 FROM PRODUTO WHERE CODPROD = :CODPROD AND TIPOPROD = 'S'"),
                         {{QStringLiteral("CODPROD"), CodProd}}, false)
        .toBool();
}

void TProdutoVendaDigEmNf::FGradeProduto(const QString& CodProd, QString& Grade)
{
    Grade = primeiroValor(m_.Conexao(), QStringLiteral("SELECT GRADE FROM PRODUTO WHERE CODPROD = :CODPROD"),
                          {{QStringLiteral("CODPROD"), CodProd}})
                .toString();
}

double TProdutoVendaDigEmNf::FEstoqueCompProd(const QString& CodProd)
{
    const auto c = TCompprodDaoImpl(m_.Conexao()).RetornaPrimeiroCompprod(CodProd, ValoresLogin().FilialLogada);
    return c ? c->GetEstoque() : 0;
}

double TProdutoVendaDigEmNf::FQuantReservaOrc(const QString& CodEmpresa, const QString& CodOrc, const QString& CodProd)
{
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT I.QUANTIDADE FROM RESERVASC C JOIN RESERVASI I ON I.CODRESERVA = "
                                        "C.CODRESERVA WHERE C.CODEMPRESA = :CODEMPRESA AND C.CODORC = :CODORC AND "
                                        "I.CODPROD = :CODPROD"),
                         {{QStringLiteral("CODEMPRESA"), CodEmpresa},
                          {QStringLiteral("CODORC"), CodOrc},
                          {QStringLiteral("CODPROD"), CodProd}},
                         0.0)
        .toDouble();
}

void TProdutoVendaDigEmNf::PAvisaPrecoMaximo()
{
    if (!m_.EmiteNFe)
        return;
    const QString codProd = m_.Visao().Texto(QStringLiteral("CodProd"));
    const auto produto = digEmNf::LerProduto(m_.Conexao(), codProd);
    if (!produto || produto->GetTipolista().trimmed().toInt() <= 0)
        return;
    if (FPrecoMaximoVenda(codProd) == 0)
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção: O campo \"Preço Máximo de Venda\" não foi informado no cadastro de produtos."));
}

double TProdutoVendaDigEmNf::FPrecoMaximoVenda(const QString& CodProd)
{
    return primeiroValor(m_.Conexao(),
                         QStringLiteral("SELECT PRECOMAXVENDA FROM PRODUTODETALHE WHERE CODPROD = :CODPROD"),
                         {{QStringLiteral("CODPROD"), CodProd}}, 0.0)
        .toDouble();
}
