/*
 * Covers the import data attached to an order, both built by hand and loaded from the database.
 * The first case fills a TInfoImportacaoNFE with products and follows totals, lookup and clearing
 * in memory. The fixture case writes rows to PEDIDOICOMPL and lets CreateDoPedido select them by
 * order, type, client and branch. The two factories leave different header values behind, and the
 * checks pin that difference down.
 */
#include "refdata/fiscal/info_importacao_nfe.h"

#include "core/db/sql_connection.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace teste_refdata_fiscal_info_importacao_nfe_test {

namespace {

// Returns ownership to the caller, which hands it on to AdicionaProduto; fields not given here
// keep the defaults of TProdutoAdicao.
std::unique_ptr<TProdutoAdicao> produto(const char* CodProd, double VlrII, double BCPisCofins = 0)
{
    auto p = std::make_unique<TProdutoAdicao>();
    p->CodProd = QLatin1String(CodProd);
    p->VlrII = VlrII;
    p->VlrBCPisCofins = BCPisCofins;
    return p;
}

TEST(InfoImportacao, TotaisLocalizacaoELimpeza)
{
    auto info = TInfoImportacaoNFE::CreateChavesPedido(QStringLiteral("00000123"), QStringLiteral("00000042"),
                                                       QStringLiteral("51"), QStringLiteral("01"));
    EXPECT_EQ(info->CodExportador, QStringLiteral("00000123"));
    EXPECT_EQ(info->CodPedido, QStringLiteral("00000042"));
    EXPECT_EQ(info->TipoPedido, QStringLiteral("51"));
    EXPECT_EQ(info->CodEmpresa, QStringLiteral("01"));
    EXPECT_EQ(info->TipoIntermediacao, 1);
    EXPECT_EQ(info->ViaTransporte, 0);
    EXPECT_TRUE(info->NumeroDI.isEmpty());
    // With no products yet, both totals must be plain zeros.
    EXPECT_DOUBLE_EQ(info->TotalVlrII(), 0);
    EXPECT_DOUBLE_EQ(info->TotalBCPisCofins(), 0);

    info->NumeroDI = QStringLiteral("2612345678");
    info->AdicionaProduto(produto("ABC001", 10.50, 100));
    info->AdicionaProduto(produto("ABC002", 4.25, 50.5));
    // Repeats the code of the first product on purpose: duplicates are kept as separate lines and
    // both count in the totals.
    info->AdicionaProduto(produto("ABC001", 1, 1));
    // 10.50 + 4.25 + 1 = 15.75, and for the other base 100 + 50.5 + 1 = 151.5.
    EXPECT_DOUBLE_EQ(info->TotalVlrII(), 15.75);
    EXPECT_DOUBLE_EQ(info->TotalBCPisCofins(), 151.5);
    // the first line of a product, by its exact code
    EXPECT_EQ(info->LocalizaProduto(QStringLiteral("ABC001")), info->GetProduto(0));
    EXPECT_EQ(info->LocalizaProduto(QStringLiteral("abc001")), nullptr);
    // Three products occupy indexes 0 to 2, so 3 is the first one out of range.
    EXPECT_THROW(info->GetProduto(3), std::out_of_range);

    // Clearing drops the products only; the declaration number and the keys must survive.
    info->LimpaProdutos();
    EXPECT_EQ(info->QuantidadeProdutos(), 0);
    EXPECT_EQ(info->NumeroDI, QStringLiteral("2612345678"));
    EXPECT_EQ(info->CodExportador, QStringLiteral("00000123"));
}

class InfoImportacaoDoPedido : public TesteComBanco {
protected:
    // Valores is pasted into the statement as raw SQL, so it must supply nine items in column
    // order from CODFABRIC to TOTALITEM, with text already quoted. That is what lets a test write
    // NULL for a column.
    void linha(const char* Cliente, const char* CodProd, const char* Grade, const char* Valores)
    {
        banco.executar(QStringLiteral("INSERT INTO PEDIDOICOMPL (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, "
                                      "CODPROD, CODGRADE, CHAVENFEORIGEM, CODFABRIC, VLRBCII, VLRDESPADU, VLRII, "
                                      "VLRIOF, VLRBCPISCOFINS, AFRMMITEM, SISCOMEXITEM, TOTALITEM) VALUES ('01', "
                                      "'51', '00000042', '%1', '%2', '%3', ' ', %4)")
                           .arg(QLatin1String(Cliente), QLatin1String(CodProd), QLatin1String(Grade),
                                QLatin1String(Valores)));
    }
};

TEST_F(InfoImportacaoDoPedido, LinhasDoPedidoEDoClienteSemCabecalho)
{
    linha("00000123", "ABC001", "0001", "'FAB01', 1000, 50, 10.5, 3, 1200, 7, 2, 1100");
    linha("00000123", "ABC001", "0002", "'FAB01', NULL, NULL, 4.25, NULL, NULL, NULL, NULL, NULL");
    // Same order, type and branch but another client: this row must stay out, which is why two
    // products are expected and not three.
    linha("00000999", "XYZ001", "0001", "'FAB02', 1, 1, 1, 1, 1, 1, 1, 1");
    auto conexao = banco.novaConexao();
    auto info = TInfoImportacaoNFE::CreateDoPedido(conexao.get(), QStringLiteral("00000042"), QStringLiteral("51"),
                                                   QStringLiteral("00000123"), QStringLiteral("01"));
    ASSERT_EQ(info->QuantidadeProdutos(), 2);
    const TProdutoAdicao& p = *info->GetProduto(0);
    EXPECT_EQ(p.CodProd, QStringLiteral("ABC001"));
    EXPECT_EQ(p.CodFabric, QStringLiteral("FAB01"));
    EXPECT_DOUBLE_EQ(p.VlrBCII, 1000);
    EXPECT_DOUBLE_EQ(p.VlrDespAdu, 50);
    EXPECT_DOUBLE_EQ(p.VlrII, 10.5);
    EXPECT_DOUBLE_EQ(p.VlrIOF, 3);
    EXPECT_DOUBLE_EQ(p.VlrBCPisCofins, 1200);
    EXPECT_DOUBLE_EQ(p.AFRMMItem, 7);
    EXPECT_DOUBLE_EQ(p.SISCOMEXItem, 2);
    EXPECT_DOUBLE_EQ(p.TOTALITEM, 1100);
    // Neither number is among the inserted columns, yet the first loaded line must report 1 for
    // both.
    EXPECT_EQ(p.NumeroAdicao, 1);
    EXPECT_EQ(p.SequencialAdicao, 1);
    // nulls read as 0
    EXPECT_DOUBLE_EQ(info->GetProduto(1)->VlrBCII, 0);
    // 10.5 from the first row plus 4.25 from the second.
    EXPECT_DOUBLE_EQ(info->TotalVlrII(), 14.75);
    // only the lines are loaded
    EXPECT_TRUE(info->CodExportador.isEmpty());
    EXPECT_TRUE(info->CodPedido.isEmpty());
    // CreateChavesPedido starts this field at 1, whereas loading from an order leaves it at 0.
    EXPECT_EQ(info->TipoIntermediacao, 0);

    auto nenhum = TInfoImportacaoNFE::CreateDoPedido(conexao.get(), QStringLiteral("00000043"), QStringLiteral("51"),
                                                     QStringLiteral("00000123"), QStringLiteral("01"));
    // An order without rows still yields an object, just with no products, so callers get no null
    // here.
    EXPECT_EQ(nenhum->QuantidadeProdutos(), 0);
}

}  // namespace

}  // namespace teste_refdata_fiscal_info_importacao_nfe_test
