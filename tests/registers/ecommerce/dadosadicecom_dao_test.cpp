// A product's additional store data on a real database: loading and
// writing the record with its gallery in order and its categories, the
// unset promotion, an older table without the promotion columns, and the
// removal with the product.
#include "core/conexao/conexao.h"
#include "core/datas/datas.h"
#include "core/db/sql_connection.h"
#include "registers/ecommerce/class_dados_adic_ecom.h"
#include "registers/ecommerce/dadosadicecom_dao.h"
#include "support/banco_teste.h"

#include <gtest/gtest.h>

namespace teste_registers_ecommerce_dadosadicecom_dao_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class DadosAdicEcom : public TesteComBanco {
protected:
    void SetUp() override { conexao = TConexao::getInstancia()->GetConexao(); }
    static TDadosadicecom registro()
    {
        TDadosadicecom d;
        d.SetCodprod(u"000010"_s);
        d.SetNomeprod(u"CANETA AZUL"_s);
        d.SetPreco(12.5);
        d.SetCondicao(1);
        d.SetDescricaocompleta(u"<p>Caneta</p>"_s);
        d.Imagens = {u"b.png"_s, u"a.png"_s, u"c.png"_s};
        TProdutoCategoriaEcom c;
        c.SetCodCategoria(u"7"_s);
        d.Categorias.Adiciona(c);
        return d;
    }
    int conta(const QString& Sql) const { return banco.valor(Sql).toInt(); }

    TSQLConnection* conexao = nullptr;
};

}  // namespace

// No row: nullptr. A saved record reloads with its gallery in the saved
// order (positions 1, 2, 3), its category, and an unset promotion stored as
// 30/12/1899 that reads back unset. An update replaces the gallery.
TEST_F(DadosAdicEcom, GravaEReleOsDados)
{
    TDadosadicecomDao dao(conexao);
    EXPECT_EQ(dao.Retornar(u"000010"_s), nullptr);

    ASSERT_TRUE(dao.Inserir(registro()));
    auto lido = dao.Retornar(u"000010"_s);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->GetNomeprod(), u"CANETA AZUL"_s);
    EXPECT_EQ(lido->GetPreco(), 12.5);
    EXPECT_EQ(lido->GetCondicao(), 1);
    EXPECT_EQ(lido->GetDescricaocompleta(), u"<p>Caneta</p>"_s);
    EXPECT_EQ(lido->Imagens, (QStringList{u"b.png"_s, u"a.png"_s, u"c.png"_s}));
    EXPECT_EQ(banco.valor(u"SELECT LIST(POSICAO || URLIMAGEM) FROM (SELECT POSICAO, URLIMAGEM FROM IMGPRODECOMMERCE "
                          "ORDER BY POSICAO)"_s)
                  .toString(),
              u"1b.png,2a.png,3c.png"_s);
    ASSERT_EQ(lido->Categorias.Count(), 1);
    EXPECT_EQ(lido->Categorias.Item(0).GetCodCategoria(), u"7"_s);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM DADOSADICECOM WHERE DATAINICIOPROMOCAO = '30.12.1899 00:00:00' "
                          "AND DATAFIMPROMOCAO = '30.12.1899 00:00:00' AND PRECOPROMOCAO = 0"_s)
                  .toInt(),
              1);
    EXPECT_TRUE(datas::ehDataZero(lido->GetDataInicioPromocao()));
    EXPECT_EQ(lido->GetPrecoPromocao(), 0);

    lido->Imagens = {u"d.png"_s};
    lido->SetNomeprod(u"CANETA"_s);
    ASSERT_TRUE(dao.Atualizar(*lido));
    lido = dao.Retornar(u"000010"_s);
    EXPECT_EQ(lido->GetNomeprod(), u"CANETA"_s);
    EXPECT_EQ(lido->Imagens, QStringList{u"d.png"_s});
    EXPECT_EQ(lido->Categorias.Count(), 1);

    // A row without pictures or categories gives empty lists.
    banco.executar(u"INSERT INTO DADOSADICECOM (CODPROD, NOMEPROD) VALUES ('000011', 'LAPIS')"_s);
    lido = dao.Retornar(u"000011"_s);
    ASSERT_NE(lido, nullptr);
    EXPECT_TRUE(lido->Imagens.isEmpty());
    EXPECT_EQ(lido->Categorias.Count(), 0);
}

// A database from before the promotion columns loads the record with them
// unset.
TEST_F(DadosAdicEcom, TabelaSemPromocaoCarrega)
{
    banco.executar(u"ALTER TABLE DADOSADICECOM DROP DATAINICIOPROMOCAO, DROP DATAFIMPROMOCAO, DROP PRECOPROMOCAO"_s);
    banco.executar(u"INSERT INTO DADOSADICECOM (CODPROD, NOMEPROD) VALUES ('000010', 'CANETA')"_s);
    auto lido = TDadosadicecomDao(TConexao::getInstancia()->GetConexao()).Retornar(u"000010"_s);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->GetNomeprod(), u"CANETA"_s);
    EXPECT_EQ(lido->GetPrecoPromocao(), 0);
    EXPECT_TRUE(datas::ehDataZero(lido->GetDataFimPromocao()));
}

// The removal takes the row, the pictures and the categories of that
// product only; a failure is raised with the reason for the caller to tell.
TEST_F(DadosAdicEcom, ExcluiRemoveDadosImagensECategorias)
{
    TDadosadicecomDao dao(conexao);
    dao.Inserir(registro());
    TDadosadicecom outro = registro();
    outro.SetCodprod(u"000011"_s);
    dao.Inserir(outro);
    TClassDadosAdicEcom ecommerce(conexao);
    ASSERT_TRUE(ecommerce.Existe(u"000010"_s));

    ecommerce.Exclui(u"000010"_s);

    EXPECT_FALSE(ecommerce.Existe(u"000010"_s));
    for (const char* t : {"DADOSADICECOM", "IMGPRODECOMMERCE", "CATEGORIASPRODUTOECOM"}) {
        EXPECT_EQ(conta(u"SELECT COUNT(*) FROM %1 WHERE CODPROD = '000010'"_s.arg(QLatin1String(t))), 0) << t;
        EXPECT_GT(conta(u"SELECT COUNT(*) FROM %1 WHERE CODPROD = '000011'"_s.arg(QLatin1String(t))), 0) << t;
    }

    banco.executar(u"CREATE EXCEPTION E_IMG_PRESA 'imagem presa'"_s);
    banco.executar(u"CREATE TRIGGER IMG_PRESA FOR IMGPRODECOMMERCE BEFORE DELETE AS BEGIN EXCEPTION E_IMG_PRESA; END"_s);
    try {
        ecommerce.Exclui(u"000011"_s);
        FAIL() << "a failed removal must be raised";
    } catch (const std::exception& e) {
        EXPECT_TRUE(QString::fromUtf8(e.what()).contains(u"imagem presa"_s)) << e.what();
    }
    EXPECT_TRUE(ecommerce.Existe(u"000011"_s));
}

}  // namespace teste_registers_ecommerce_dadosadicecom_dao_test
