// The product register's keyboard and page changes through its engine, the
// fake screen and a fresh database: Esc on a list, idle and in a mode, the
// F-keys, Enter and Up, the key filters, the first page's hint and what a
// page change refreshes.
#include "core/db/sql_connection.h"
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
#include <qnamespace.h>

namespace teste_registers_products_teclas_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

namespace {

class TeclasCadProd : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, u"3"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('000001', 'ARROZ')"_s);
        rotinas.aoMostrar = [this] {
            visao.DefinirTexto(u"CodProd"_s, motor->Estado().CodigoPendente);
            visao.DefinirTexto(u"Descricao"_s, u"ARROZ"_s);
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
    // The product on screen in the shown state.
    void mostrar()
    {
        porta.codigoPesquisa = u"000001"_s;
        motor->BtPesqClick();
    }
    bool tecla(int Tecla)
    {
        const bool tratada = motor->FormKeyDown(Tecla);
        motor->FormKeyUp();
        return tratada;
    }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
    RotinasModosCadProdFalsas rotinas;
    std::unique_ptr<TMotorCadProd> motor;
};

}  // namespace

// Esc first closes an open list (its code emptied, the focus moved on);
// idle it closes the window; in an alteration it asks as Cancelar does:
// No keeps the alteration, Yes abandons it, the stored product reloaded and
// the tax profile the partner lookup linked taken back.
TEST_F(TeclasCadProd, EscFechaListaJanelaOuAbandonaOperacao)
{
    banco.executar(u"INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES (1, 1, '000001')"_s);
    abrir();
    mostrar();
    motor->BtAltClick();
    ASSERT_EQ(motor->Estado().Opcao, u"A"_s);

    visao.DefinirTexto(u"Mensagem01"_s, u"007"_s);
    porta.listaAberta = u"MostraMensagem01"_s;
    EXPECT_TRUE(tecla(Qt::Key_Escape));
    EXPECT_THAT(porta.pedidos, Contains(u"FecharLista MostraMensagem01"_s));
    EXPECT_EQ(visao.Texto(u"Mensagem01"_s), QString());
    EXPECT_EQ(visao.Texto(u"edtValidadeMsgTrib01"_s), u"__/__/____"_s);
    EXPECT_EQ(visao.Focado(), u"AliqICMSReg02"_s);
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    dialogos.responder(false);
    tecla(Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"Deseja realmente abortar esta operação?"_s));
    EXPECT_EQ(motor->Estado().Opcao, u"A"_s);
    EXPECT_TRUE(visao.Habilitado(u"BtOk"_s));

    motor->Estado().PerfilVinculadoIntegracao = true;
    rotinas.perfil = true;
    rotinas.chamadas.clear();
    dialogos.responder(true);
    tecla(Qt::Key_Escape);
    EXPECT_EQ(motor->Estado().Opcao, QString());
    EXPECT_THAT(rotinas.chamadas, Contains(u"PMostraDados"_s));
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PERFILIMPOSTO_ITENS"_s).toInt(), 0);
    EXPECT_THAT(porta.pedidos, Not(Contains(u"FecharJanela"_s)));

    // Idle, with Consultar enabled: the window closes.
    tecla(Qt::Key_Escape);
    EXPECT_THAT(porta.pedidos, Contains(u"FecharJanela"_s));
}

// The F-keys click their buttons only when enabled and visible; F12 only
// on the prices page outside an inclusion; Enter and Up walk the fields
// except in a grid, the memo or over an open list.
TEST_F(TeclasCadProd, TeclasDeFuncaoEDeNavegacao)
{
    abrir();
    EXPECT_TRUE(tecla(Qt::Key_F2));
    visao.Habilitar(u"BtAlt"_s, false);
    EXPECT_FALSE(tecla(Qt::Key_F3));
    visao.Mostrar(u"BtCons"_s, false);
    EXPECT_FALSE(tecla(Qt::Key_F5));
    EXPECT_TRUE(tecla(Qt::Key_F8));
    EXPECT_THAT(visao.cliques, ElementsAre(u"BtInc"_s, u"BtPesq"_s));

    visao.cliques.clear();
    EXPECT_FALSE(tecla(Qt::Key_F12));
    visao.MostrarAba(u"Precos"_s);
    motor->Estado().Opcao = u"I"_s;
    EXPECT_FALSE(tecla(Qt::Key_F12));
    motor->Estado().Opcao = u"P"_s;
    EXPECT_TRUE(tecla(Qt::Key_F12));
    EXPECT_THAT(visao.cliques, ElementsAre(u"OutrosFornecedores"_s));

    porta.pedidos.clear();
    EXPECT_TRUE(tecla(Qt::Key_Return));
    visao.Focar(u"Observacao"_s);
    EXPECT_FALSE(tecla(Qt::Key_Return));
    visao.Focar(u"CodProd"_s);
    EXPECT_TRUE(tecla(Qt::Key_Up));
    porta.listaAberta = u"MostraTipoProd"_s;
    EXPECT_FALSE(tecla(Qt::Key_Up));
    EXPECT_THAT(porta.pedidos, ElementsAre(u"FocarProximo"_s, u"FocarAnterior"_s));

    // The last key is kept for the fields' exits until key-up.
    motor->FormKeyDown(Qt::Key_Return);
    EXPECT_TRUE(motor->Estado().SaiuComEnter());
    motor->FormKeyUp();
    EXPECT_EQ(motor->Estado().TeclaPressionada, 0);
    motor->FormShortCut(Qt::Key_Tab);
    EXPECT_EQ(motor->Estado().TeclaPressionada, Qt::Key_Tab);
}

// Price, rate and percentage fields take digits, a comma or a period; the
// CST and message codes of the regional groups take digits only; other
// fields take anything.
TEST_F(TeclasCadProd, FiltrosDeTecla)
{
    abrir();
    struct Caso {
        const char* campo;
        char16_t caractere;
        bool passa;
    };
    const Caso casos[] = {
        {"Preco", u'7', true},     {"Preco", u',', true},      {"Preco", u'.', true},
        {"Preco", u'a', false},    {"AliqIPI", u'x', false},   {"Preco", u'\b', true},
        {"CodTribut01", u'5', true}, {"CodTribut01", u',', false}, {"Mensagem00", u'.', false},
        {"CodProd", u'a', true},
    };
    for (const Caso& c : casos) {
        visao.foco = QLatin1String(c.campo);
        EXPECT_EQ(motor->FormKeyPress(QChar(c.caractere)), c.passa) << c.campo << char(c.caractere);
    }
}

// A page change names the product in the caption and the status bar (not
// on the first page); the prices page takes the focus to the manufacturer
// in an alteration and to the main supplier when only shown.
TEST_F(TeclasCadProd, TrocaDePagina)
{
    abrir();
    mostrar();
    visao.MostrarAba(u"DadosTributarios"_s);
    motor->PageProdutosChange();
    EXPECT_EQ(visao.titulo, u"Cadastro de Produtos - 000001 - ARROZ"_s);
    EXPECT_EQ(visao.Status(1), u"ARROZ"_s);
    EXPECT_FALSE(visao.Habilitado(u"AliqISS"_s));
    visao.MostrarAba(u"Precos"_s);
    motor->PageProdutosChange();
    EXPECT_EQ(visao.Focado(), u"edCodFornec"_s);
    EXPECT_EQ(visao.AbaAtual(u"pgcPrecosProduto"_s), u"tbsPrecoPadrao"_s);

    motor->BtAltClick();
    visao.DefinirTexto(u"TipoProd"_s, u"S"_s);
    visao.MostrarAba(u"Precos"_s);
    motor->PageProdutosChange();
    EXPECT_EQ(visao.Focado(), u"CodFabric"_s);
    EXPECT_TRUE(visao.Habilitado(u"AliqISS"_s));
    visao.MostrarAba(u"DadosIniciais"_s);
    motor->PageProdutosChange();
    EXPECT_EQ(visao.Status(1), QString());
}

// Over the fraction switch's place on the first page, with a mode set and
// fractions not controlled, the page tells where to switch them on.
TEST_F(TeclasCadProd, DicaDaPrimeiraPagina)
{
    banco.executar(u"DELETE FROM PARAFAT"_s);
    banco.executar(u"INSERT INTO PARAFAT (CONTROLAPRODUTOFRACIONADO) VALUES ('N')"_s);
    abrir();
    motor->DadosIniciaisMouseMove(260, 160);
    EXPECT_EQ(visao.dicas.value(u"DadosIniciais"_s), QString());
    motor->BtIncClick();
    motor->DadosIniciaisMouseMove(260, 160);
    EXPECT_EQ(visao.dicas.value(u"DadosIniciais"_s),
              u"Para habilitar marque a opção \"Controla Venda de Produto Fracionado\" \rno Cadastro de Parâmetros "
              "Locais."_s);
    EXPECT_EQ(porta.pausaDica, 1000000);
    motor->DadosIniciaisMouseMove(10, 160);
    EXPECT_EQ(visao.dicas.value(u"DadosIniciais"_s), QString());
}

}  // namespace teste_registers_products_teclas_cad_prod_test
