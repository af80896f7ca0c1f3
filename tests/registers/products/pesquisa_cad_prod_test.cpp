// Finding a product from the product register through its engine, the fake
// screen and a fresh database: the search dialog's answer, its
// configuration entry, and stepping to the previous or next product by
// code or by description with the branch prefix of the code setting.
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "params/parametros_bo.h"
#include "registers/products/motor_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "motor_cad_prod_falsos.h"
#include "visao_cad_prod_falsa.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_pesquisa_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class PesquisaCadProd : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, u"3"_s);
        // The display stands for itself: the pending product's code and
        // description come into the controls.
        rotinas.aoMostrar = [this] {
            const QString codigo = motor->Estado().CodigoPendente;
            visao.DefinirTexto(u"CodProd"_s, codigo);
            visao.DefinirTexto(u"Descricao"_s,
                               banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '%1'"_s.arg(codigo))
                                   .toString());
        };
    }
    void TearDown() override
    {
        motor.reset();
        TParametrosBO::destruirInstancia();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin{};
    }

    void abrir()
    {
        motor = std::make_unique<TMotorCadProd>(visao, porta, cn.get(), &rotinas);
        motor->FormCreate();
        motor->FormShow();
    }
    void produtos(std::initializer_list<std::pair<const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao] : Linhas)
            banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', '%2')"_s.arg(
                QLatin1String(codigo), QLatin1String(descricao)));
    }
    // The product found by the search dialog, then each step in turn: the
    // codes shown after each, "-" when the step found nothing.
    QStringList passos(const QString& Inicio, std::initializer_list<bool> Posteriores)
    {
        porta.codigoPesquisa = Inicio;
        motor->BtPesqClick();
        QStringList mostrados;
        for (const bool posterior : Posteriores) {
            dialogos.limpar();
            posterior ? motor->BtProximoClick() : motor->BtAnteriorClick();
            mostrados << (dialogos.textos().isEmpty() ? visao.Texto(u"CodProd"_s) : u"-"_s);
        }
        return mostrados;
    }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
    RotinasModosCadProdFalsas rotinas;
    std::unique_ptr<TMotorCadProd> motor;
};

}  // namespace

// The code the dialog answers is shown in the shown state; an empty
// answer returns the form to idle.
TEST_F(PesquisaCadProd, DialogoDePesquisa)
{
    produtos({{"000001", "ARROZ"}});
    abrir();
    porta.codigoPesquisa = u" 000001 "_s;
    motor->BtPesqClick();
    const TEstadoCadProd& e = motor->Estado();
    EXPECT_EQ(e.Opcao, u"P"_s);
    EXPECT_EQ(e.ChavePesquisa, u"Descrição"_s);
    EXPECT_TRUE(e.RegistroCarregado);
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000001"_s);
    EXPECT_EQ(TabelaPesquisa(), u"PRODUTO"_s);
    EXPECT_EQ(visao.Status(0), u"Consulta"_s);
    EXPECT_THAT(rotinas.chamadas, Contains(u"PCarregaOutrasUnidades"_s));
    for (const char* b : {"BtInc", "BtPesq", "BtLista", "BtCons", "BtOk"})
        EXPECT_FALSE(visao.Habilitado(QLatin1String(b))) << b;

    porta.codigoPesquisa.clear();
    motor->BtPesqClick();
    EXPECT_EQ(e.Opcao, QString());
    EXPECT_FALSE(e.RegistroCarregado);
    EXPECT_TRUE(visao.Habilitado(u"BtInc"_s));

    dialogos.limpar();
    motor->PesquisaClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Você não tem acesso a configuração dos campos de pesquisa."_s));
    EXPECT_THAT(porta.pedidos, Not(Contains(u"ConfigurarPesquisa"_s)));
}

// By code, the steps skip the generic "P" and "S" codes and stop at both
// ends with their messages, the product staying on screen.
TEST_F(PesquisaCadProd, NavegacaoPorCodigo)
{
    produtos({{"000001", "A"}, {"000003", "B"}, {"000005", "C"}, {"P00001", "D"}, {"S00001", "E"}});
    abrir();
    motor->BtConsClick();
    ASSERT_EQ(motor->Estado().ChavePesquisa, u"Código"_s);
    // The search dialog leaves the key at "Descrição": the purchase-order
    // screen's way in keeps "Código".
    porta.codigoPesquisa = u"000003"_s;
    motor->BtPesqClick();
    motor->Estado().ChavePesquisa = u"Código"_s;

    dialogos.limpar();
    motor->BtProximoClick();
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000005"_s);
    motor->BtProximoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto posterior não encontrado."_s));
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000005"_s);
    motor->BtAnteriorClick();
    motor->BtAnteriorClick();
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000001"_s);
    dialogos.limpar();
    motor->BtAnteriorClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto anterior não encontrado."_s));
    EXPECT_EQ(visao.Texto(u"CodProd"_s), u"000001"_s);
}

// By description, a step goes through the products of the same
// description in code order before moving to the neighbouring description.
TEST_F(PesquisaCadProd, NavegacaoPorDescricao)
{
    produtos({{"000007", "ARROZ"}, {"000002", "ARROZ"}, {"000005", "ARROZ"}, {"000009", "FEIJAO"},
              {"000001", "FEIJAO"}, {"000004", "ACUCAR"}, {"P00001", "ABACATE"}});
    abrir();
    EXPECT_EQ(passos(u"000007"_s, {false, false, false, false}),
              (QStringList{u"000005"_s, u"000002"_s, u"000004"_s, u"-"_s}));
    EXPECT_EQ(passos(u"000005"_s, {true, true, true, true}),
              (QStringList{u"000007"_s, u"000001"_s, u"000009"_s, u"-"_s}));
}

// With codes drawn from the branch code, stepping never leaves the logged
// branch's codes.
TEST_F(PesquisaCadProd, NavegacaoPresaAFilial)
{
    banco.executar(u"DELETE FROM PARACAD"_s);
    banco.executar(u"INSERT INTO PARACAD (CODEMPRESAPROD) VALUES ('S')"_s);
    ValoresLogin().FilialLogada = u"02"_s;
    produtos({{"010009", "A"}, {"020001", "A"}, {"020005", "A"}, {"030001", "A"}});
    abrir();
    ASSERT_EQ(motor->Estado().ModoCodigoProduto, 1);
    EXPECT_EQ(passos(u"020001"_s, {true, true}), (QStringList{u"020005"_s, u"-"_s}));
    EXPECT_EQ(passos(u"020001"_s, {false}), (QStringList{u"-"_s}));
    motor->Estado().ChavePesquisa = u"Código"_s;
    dialogos.limpar();
    motor->BtProximoClick();
    motor->BtProximoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Produto posterior não encontrado."_s));
}

}  // namespace teste_registers_products_pesquisa_cad_prod_test
