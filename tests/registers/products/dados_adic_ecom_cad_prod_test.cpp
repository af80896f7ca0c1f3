// The store data the product register holds for the product on screen:
// loaded with the sale price the installation chooses, and written with the
// confirmation as an insert or an update.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "registers/ecommerce/dadosadicecom.h"
#include "registers/products/dados_adic_ecom_cad_prod.h"
#include "registers/products/estado_cad_prod.h"
#include "support/banco_teste.h"
#include "visao_cad_prod_falsa.h"

#include <gtest/gtest.h>

namespace teste_registers_products_dados_adic_ecom_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class DadosAdicEcomCadProd : public TesteComBanco {
protected:
    void SetUp() override
    {
        contexto = std::make_unique<TContextoCadProd>(
            TContextoCadProd{visao, estado, TConexao::getInstancia()->GetConexao()});
        dados = std::make_unique<TDadosAdicEcomCadProd>(*contexto);
    }
    VisaoCadProdFalsa visao;
    TEstadoCadProd estado;
    std::unique_ptr<TContextoCadProd> contexto;
    std::unique_ptr<TDadosAdicEcomCadProd> dados;
};

}  // namespace

TEST_F(DadosAdicEcomCadProd, CarregaComOPrecoEscolhido)
{
    dados->PCarregaDadosAdicEcom(u"000010"_s, 2, 9.9);
    EXPECT_EQ(dados->DadosAdicEcom(), nullptr);

    banco.executar(u"INSERT INTO DADOSADICECOM (CODPROD, NOMEPROD, PRECO) VALUES ('000010', 'CANETA', 5)"_s);
    dados->PCarregaDadosAdicEcom(u"000010"_s, 2, 9.9);
    ASSERT_NE(dados->DadosAdicEcom(), nullptr);
    EXPECT_EQ(dados->DadosAdicEcom()->GetPreco(), 9.9);
    dados->PCarregaDadosAdicEcom(u"000010"_s, 0, 9.9);
    EXPECT_EQ(dados->DadosAdicEcom()->GetPreco(), 5);
}

// An inclusion inserts the record under the new code; an alteration updates
// the stored row, or inserts one for a product that had none; without a
// record nothing is written.
TEST_F(DadosAdicEcomCadProd, GravaInsereOuAtualiza)
{
    dados->PGravaDadosAdicEcom(u"000010"_s, true);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM DADOSADICECOM"_s).toInt(), 0);

    auto novo = std::make_unique<TDadosadicecom>();
    novo->SetNomeprod(u"CANETA"_s);
    novo->Imagens = {u"a.png"_s};
    dados->DefinirDadosAdicEcom(std::move(novo));
    dados->PGravaDadosAdicEcom(u"000010"_s, true);
    dados->DadosAdicEcom()->SetNomeprod(u"CANETA AZUL"_s);
    dados->PGravaDadosAdicEcom(u"000010"_s, false);
    dados->PGravaDadosAdicEcom(u"000011"_s, false);

    EXPECT_EQ(banco.valor(u"SELECT LIST(CODPROD || ':' || NOMEPROD) FROM (SELECT CODPROD, NOMEPROD FROM "
                          "DADOSADICECOM ORDER BY CODPROD)"_s)
                  .toString(),
              u"000010:CANETA AZUL,000011:CANETA AZUL"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM IMGPRODECOMMERCE"_s).toInt(), 2);
}

}  // namespace teste_registers_products_dados_adic_ecom_cad_prod_test
