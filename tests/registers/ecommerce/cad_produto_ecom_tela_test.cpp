// The rules of the store data register: the checks of the typed values, the
// information after a save (ten SKUs named at most in each text), and the
// save of a product with its family on a real database, all or nothing.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/excecao.h"
#include "core/sessao/valores_login.h"
#include "registers/ecommerce/cad_produto_ecom_tela.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_ecommerce_cad_produto_ecom_tela_test {

using namespace Qt::Literals::StringLiterals;

namespace {

std::unique_ptr<TInformacaoSKU> sku(const QString& Codigo, const QString& Ref, bool Armazenado)
{
    auto s = std::make_unique<TInformacaoSKU>();
    s->CodProd = Codigo;
    s->RefFabricante = Ref;
    s->TemDadosECommerce = Armazenado;
    return s;
}

}  // namespace

TEST(CadProdutoEComTela, ChecagemDosValoresDigitados)
{
    const struct {
        QString obtido;
        QString esperado;
    } casos[] = {
        {TCadProdutoEComTela::ChecaPrecoPor(120, 100), u"\"Preço Por\" não pode ser superior ao \"Preço Cheio\"."_s},
        // Without a full price the offer price is only refused at zero.
        {TCadProdutoEComTela::ChecaPrecoPor(120, 0), {}},
        {TCadProdutoEComTela::ChecaPrecoPor(100, 100), {}},
        {TCadProdutoEComTela::ChecaPrecoPor(0.001, 100), u"\"Preço Por\" não pode ser zero."_s},
        {TCadProdutoEComTela::ChecaPrecoCheio(0), u"\"Preço Cheio\" não pode ser zero."_s},
        {TCadProdutoEComTela::ChecaTipoProdWeb(0), u"Tipo de produto inválido."_s},
        {TCadProdutoEComTela::ChecaTipoProdWeb(5), u"Tipo de produto inválido."_s},
        {TCadProdutoEComTela::ChecaTipoProdWeb(4), {}},
        {TCadProdutoEComTela::ChecaPresente(3), u"Tipo de presente inválido."_s},
        {TCadProdutoEComTela::ChecaPresente(2), {}},
        {TCadProdutoEComTela::ChecaPeso(0), u"Peso não pode ser zero."_s},
        {TCadProdutoEComTela::ChecaNaoNegativo(u"Altura do produto"_s, -1),
         u"Altura do produto não pode ser inferior a zero."_s},
        {TCadProdutoEComTela::ChecaNaoNegativo(u"Altura do produto"_s, 0), {}},
    };
    for (const auto& c : casos)
        EXPECT_EQ(c.obtido, c.esperado);
    EXPECT_EQ(TCadProdutoEComTela::TipoProdWebDe(3.7), TTipoProdWeb::ProdutoGratis);
    EXPECT_THROW(TCadProdutoEComTela::PresenteDe(3), std::exception);
}

TEST(CadProdutoEComTela, MensagemDaGravacaoNomeiaDezSKUsDeCadaTipo)
{
    TListaInformacaoSKU so;
    so.Adiciona(sku(u"000100"_s, u"REF"_s, true));
    EXPECT_EQ(TCadProdutoEComTela::MensagemGravacao(u"000100"_s, u"A"_s, so),
              u"Dados de e-commerce do produto 000100 atualizados com sucesso."_s);
    EXPECT_EQ(TCadProdutoEComTela::MensagemGravacao(u"000100"_s, u"I"_s, so),
              u"Dados de e-commerce do produto 000100 incluídos com sucesso."_s);

    // 3 updated, 12 new: the updated ones all, ten new ones and ", etc.".
    TListaInformacaoSKU familia;
    for (int i = 0; i < 3; ++i)
        familia.Adiciona(sku(u"00010%1"_s.arg(i), u"R%1"_s.arg(i), true));
    QStringList novos;
    for (int i = 0; i < 12; ++i) {
        familia.Adiciona(sku(u"0002%1"_s.arg(i, 2, 10, QLatin1Char('0')), u"N%1"_s.arg(i), false));
        if (i < 10)
            novos << u"0002%1 (N%2)"_s.arg(i, 2, 10, QLatin1Char('0')).arg(i);
    }
    EXPECT_EQ(TCadProdutoEComTela::MensagemGravacao(u"000100"_s, u"A"_s, familia),
              u"Dados de e-commerce do produto 000100 atualizados com sucesso."
              "\rSKU's atualizados: 000100 (R0), 000101 (R1), 000102 (R2)"
              "\rSKU's incluídos: "_s
                  + novos.join(u", "_s) + u", etc."_s);
}

namespace {

// The form as the save reads it: the title and price typed, the child's
// reference changed in the SKU table.
class VisaoFalsa : public IVisaoCadProdutoECom {
public:
    void LeCampos(TProdutoECom& Produto) override
    {
        Produto.TituloProd = u"CAMISA NOVA"_s;
        Produto.DadosReferencia.PrecoPor = 55;
        Produto.DadosReferencia.PrecoCheio = 60;
    }
    void LeCaracteristicas(const QString&, const QString&, TListaEComDadoCaracteGrupo&) override {}
    void LeSKUs(TListaInformacaoSKU& Lista) override
    {
        // The product's own row follows its price in the table.
        if (TInformacaoSKU* proprio = Lista.Busca(u"000100"_s))
            proprio->PrecoPor = 55;
        if (TInformacaoSKU* filho = Lista.Busca(u"000101"_s))
            filho->RefFabricante = u"REF-NOVA"_s;
    }
    bool PaginaSKUVisivel() const override { return true; }
};

class GravacaoProdutoECom : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, ATIVO, PRECO, PRECO2, UNIDADESAIDA, "
                       "CODTRIBUT00) VALUES ('000100', 'CAMISA', 'REF', 'S', 40, 45, 'UN', '000')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, REFFABRICANTE, CODPRODPAI, ATIVO, PRECO, "
                       "UNIDADESAIDA, CODTRIBUT00) VALUES ('000101', 'CAMISA P', 'REF-P', '000100', 'S', 40, 'UN', "
                       "'000')"_s);
        banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, ATIVOECOM, TIPOPRODWEB, PRESENTE) VALUES "
                       "('000100', 'CAMISA', 'S', 1, 2)"_s);
    }
    QString linha() const
    {
        return banco
            .valor(u"SELECT CAST(P.PRECO AS INTEGER) || '/' || CAST(P.PRECO2 AS INTEGER) || '/' || TRIM(E.TITULOPROD) || '/' || TRIM(F.REFFABRICANTE) "
                   "FROM PRODUTO P JOIN ECOM_PRODUTO E ON E.CODPROD = P.CODPROD JOIN PRODUTO F ON F.CODPRODPAI = "
                   "P.CODPROD WHERE P.CODPROD = '000100'"_s)
            .toString();
    }
    DialogosRoteirizados dialogos;
};

}  // namespace

// A failure in the SKU writes undoes the whole save, the PRODUTO and
// ECOM_PRODUTO rows written before it included; without the failure the
// same save writes everything.
TEST_F(GravacaoProdutoECom, FalhaNosSKUsNaoDeixaNada)
{
    const QString antes = linha();
    ASSERT_EQ(antes.toStdString(), "40/45/CAMISA/REF-P");
    banco.executar(u"CREATE EXCEPTION FALHA_SKU_TESTE 'sku recusado'"_s);
    banco.executar(u"CREATE TRIGGER PRODUTO_FALHA_SKU FOR PRODUTO BEFORE UPDATE AS BEGIN "
                   "IF (NEW.CODPROD = '000101') THEN EXCEPTION FALHA_SKU_TESTE; END"_s);

    TCadProdutoEComTela motor(TConexao::getInstancia()->GetConexao());
    motor.Carrega(u"000100"_s);
    VisaoFalsa visao;
    try {
        motor.Salva(visao, u"A"_s);
        ADD_FAILURE() << "the save went through";
    } catch (const std::exception& e) {
        EXPECT_THAT(MensagemDe(e).toStdString(), ::testing::HasSubstr("sku recusado"));
    }
    EXPECT_EQ(linha(), antes);

    banco.executar(u"DROP TRIGGER PRODUTO_FALHA_SKU"_s);
    motor.Carrega(u"000100"_s);
    EXPECT_EQ(motor.Salva(visao, u"A"_s),
              u"Dados de e-commerce do produto 000100 atualizados com sucesso."
              "\rSKU's atualizados: 000100 (REF)\rSKU's incluídos: 000101 (REF-NOVA)"_s);
    EXPECT_EQ(linha().toStdString(), "55/60/CAMISA NOVA/REF-NOVA");
}

// Deleting a product's store data: one with children is only deactivated
// (its store row kept, after the warning); one without loses its store row
// and characteristics; a "No" to the question touches nothing.
TEST_F(GravacaoProdutoECom, ExclusaoDesativaUmPaiEApagaOsDadosDeUmProdutoSemFilhos)
{
    banco.executar(u"INSERT INTO ECOM_PRODUTO (CODPROD, TITULOPROD, ATIVOECOM, TIPOPRODWEB, PRESENTE) VALUES "
                   "('000101', 'CAMISA P', 'S', 1, 2)"_s);
    TCadProdutoEComTela motor(TConexao::getInstancia()->GetConexao());
    auto estado = [this](const char* Codigo) {
        return banco
            .valor(u"SELECT P.ATIVO || '/' || (SELECT COUNT(*) FROM ECOM_PRODUTO E WHERE E.CODPROD = P.CODPROD) "
                   "FROM PRODUTO P WHERE P.CODPROD = '%1'"_s.arg(QLatin1String(Codigo)))
            .toString()
            .toStdString();
    };

    dialogos.responder(false);
    EXPECT_FALSE(motor.ExcluiRegistro(u"000100"_s));
    EXPECT_EQ(estado("000100"), "S/1");

    dialogos.limpar();
    dialogos.responder(true);
    EXPECT_TRUE(motor.ExcluiRegistro(u"000100"_s));
    EXPECT_THAT(dialogos.textos(), ::testing::Contains(u"Esse produto possui filhos. Será efetuada apenas uma "
                                                       "desativação."_s));
    EXPECT_EQ(estado("000100"), "N/1");

    dialogos.limpar();
    dialogos.responder(true);
    EXPECT_TRUE(motor.ExcluiRegistro(u"000101"_s));
    EXPECT_EQ(estado("000101"), "N/0");
}

}  // namespace teste_registers_ecommerce_cad_produto_ecom_tela_test
