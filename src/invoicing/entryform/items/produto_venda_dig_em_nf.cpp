/*
 * Decides whether a product may go on an item for sale and looks up a few of its values. The
 * methods keep no state between calls: each takes the connection from the engine and reads the
 * database again. FProdutoComercializavel and FValidaFatorConversao show their own alert before
 * refusing, while FProdutoTemNCM and FProdutoTemClassificacao just answer, leaving any message to
 * the caller. A product that is not found passes the first two checks but fails the last two.
 */
#include "invoicing/entryform/items/produto_venda_dig_em_nf.h"

#include "core/db/sql_connection.h"
#include "core/funcoes/message_util.h"
#include "core/sessao/valores_login.h"
#include "invoicing/entryform/items/consultas_itens_dig_em_nf.h"
#include "invoicing/entryform/items/produto_dig_em_nf.h"
#include "invoicing/entryform/motor_dig_em_nf.h"
#include "invoicing/entryform/engine/visao_dig_em_nf.h"
#include "model/produto/cadastro/complementos/compprod.h"
#include "model/produto/cadastro/produto.h"
#include "model/produto/cadastro/produto_dao.h"
#include "model/produto/cadastro/detalhes/produtodetalhe_dao.h"
#include "model/produto/unidades/unidades.h"
#include "model/produto/unidades/unidades_dao.h"
#include "invoicing/entryform/header/gravacao_cabecalho_dig_em_nf.h"

namespace {

// The codes are compared as they come, without trimming, so a blank type or one with spaces around
// it does not count as use and consumption.
bool usoEConsumo(const QString& Tipo)
{
    return Tipo == QLatin1String("07") || Tipo == QLatin1String("08");
}

}  // namespace

// The three checks run from the product itself to the product whose stock it moves and then to the
// kit components. The first hit shows its alert and returns, so the user gets a single message.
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
    // A blank code means the product moves its own stock, so there is no second type to check.
    if (!produto->GetCodprodbaixa().trimmed().isEmpty()) {
        const QString tipoBaixa = TProdutoDaoImpl(cn).CodTipoProduto(produto->GetCodprodbaixa());
        if (usoEConsumo(tipoBaixa)) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Este produto baixa em outro que é somente para uso e consumo não podendo ser comercializado."));
            return false;
        }
    }
    // Either type of a pair is enough to refuse the kit. A product without components gives no
    // pairs and falls through to acceptance.
    for (const auto& [tipo, tipoBaixa] : TConsultasItensDigEmNf(cn).TiposDosComponentes(CodProd)) {
        if (usoEConsumo(tipo) || usoEConsumo(tipoBaixa)) {
            TMessageUtil::MostrarAlerta(QStringLiteral(
                "Este kit possui itens que são somente para uso e consumo não podendo ser comercializados."));
            return false;
        }
    }
    return true;
}

// Looks first at the factor kept on the product, then at the factor of the unit chosen on the
// form. Passing the first check does not skip the second.
bool TProdutoVendaDigEmNf::FValidaFatorConversao(const QString& CodProd)
{
    TSQLConnection* cn = m_.Conexao();
    const auto produto = digEmNf::LerProduto(cn, CodProd);
    if (!produto)
        return true;
    // A factor counts only together with its multiply-or-divide mark. With factor 12 and a blank
    // mark, comFator is false: the product is refused if its input and output units differ, and
    // passes this step if they are equal.
    const bool comFator = produto->GetFatorconversao() != 0 && !produto->GetMultdivide().trimmed().isEmpty();
    if (!comFator && produto->GetUnidadeent() != produto->GetUnidadesaida()) {
        TMessageUtil::MostrarAlerta(
            QStringLiteral("O produto %1 - %2 possui fator de conversão zerado ou em branco e possui unidade de entrada\n\r"
                           "diferente da unidade de saída. O produto deve ser desativado e cadastrado novamente.")
                .arg(produto->GetCodprod(), produto->GetDescricao()));
        return false;
    }
    // The second check depends on what the form shows at the moment of the call. No unit chosen,
    // or a unit without a row, leaves nothing to check and passes.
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

// A blank code passes, so an item still without a product is not refused. Type "S", a service,
// needs no NCM; other products need one that is not just spaces.
bool TProdutoVendaDigEmNf::FProdutoTemNCM(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return true;
    const auto produto = TConsultasItensDigEmNf(m_.Conexao()).TipoENcmProduto(CodProd);
    if (produto && produto->first == QLatin1String("S"))
        return true;
    return produto && !produto->second.trimmed().isEmpty();
}

// Follows the same path as FProdutoTemNCM, with the fiscal classification as the value that must
// be filled in.
bool TProdutoVendaDigEmNf::FProdutoTemClassificacao(const QString& CodProd)
{
    if (CodProd.trimmed().isEmpty())
        return true;
    const auto produto = TProdutoDaoImpl(m_.Conexao()).TipoEClassificacao(CodProd);
    if (produto && produto->first == QLatin1String("S"))
        return true;
    return produto && !produto->second.trimmed().isEmpty();
}

bool TProdutoVendaDigEmNf::FProdutoServico(const QString& CodProd)
{
    return TProdutoDaoImpl(m_.Conexao()).EhServico(CodProd);
}

void TProdutoVendaDigEmNf::FGradeProduto(const QString& CodProd, QString& Grade)
{
    Grade = TProdutoDaoImpl(m_.Conexao()).GradeTexto(CodProd);
}

double TProdutoVendaDigEmNf::FQuantReservaOrc(const QString& CodEmpresa, const QString& CodOrc, const QString& CodProd)
{
    return TConsultasItensDigEmNf(m_.Conexao()).QuantidadeReservadaOrcamento(CodEmpresa, CodOrc, CodProd);
}

void TProdutoVendaDigEmNf::PAvisaPrecoMaximo()
{
    if (!m_.GravacaoCab().EmiteNFe())
        return;
    const QString codProd = m_.Visao().Texto(QStringLiteral("CodProd"));
    const auto produto = digEmNf::LerProduto(m_.Conexao(), codProd);
    // toInt gives 0 for blank or non-numeric text, so only a list type that reads as a positive
    // number goes on: "1" does, "" and "N" stop here.
    if (!produto || produto->GetTipolista().trimmed().toInt() <= 0)
        return;
    if (FPrecoMaximoVenda(codProd) == 0)
        TMessageUtil::MostrarAlerta(
            QStringLiteral("Atenção: O campo \"Preço Máximo de Venda\" não foi informado no cadastro de produtos."));
}

double TProdutoVendaDigEmNf::FPrecoMaximoVenda(const QString& CodProd)
{
    return TProdutodetalheDao(m_.Conexao()).PrecoMaxVenda(CodProd);
}
