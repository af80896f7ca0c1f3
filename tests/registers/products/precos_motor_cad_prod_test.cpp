// The prices of the product register through its whole engine (every topic
// and the hand-over between them) on a fresh database: the markup pricing
// switched on at creation, the markup dialog's answer, a sale unit's price
// log written and undone with the save, and the costs of the cuts of a
// carcass worked out again when its cost changes.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "model/produto/unidades/produnid.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/precos_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "porta_cad_prod_falsa.h"
#include "motor_cad_prod_no_banco.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_precos_motor_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

namespace {

class PrecosNoMotorCadProd : public MotorCadProdNoBanco {
protected:
    // The stored product on screen, to be altered.
    void mostraParaAlterar(const QString& Codigo)
    {
        motor().Estado().Opcao = u"A"_s;
        motor().Estado().CodigoPendente = Codigo;
        motor().Registro().PMostraDados();
    }
    bool confirma() { return motor().Confirmacao().Confirma(); }
    void produto(const QString& Codigo, const QString& Descricao, double Custo)
    {
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, DT_CADASTRO) "
                       "VALUES ('%1', '%2', 'S', 0, '05.01.2026')"_s.arg(Codigo, Descricao));
        banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                       "VALUES ('%1', '01', '0000', 0, %2)"_s.arg(Codigo).arg(Custo));
    }
    double custo(const char* CodProd)
    {
        return banco
            .valor(u"SELECT PRECOCUSTO FROM COMPPROD WHERE CODPROD = '%1' AND CODEMPRESA = '01'"_s.arg(
                QLatin1String(CodProd)))
            .toDouble();
    }
    double numero(const QString& Controle) { return visao.Texto(Controle).replace(u',', u'.').toDouble(); }

};

}  // namespace

// With markup pricing set, the register opens with markups: a markup of 20
// over a cost of 10 gives 12.5 (cost / (1 - 20 %)), and the markup button
// shows; without it, the margin leaves the price to the base rule (off
// here) and no markup button shows.
TEST_F(PrecosNoMotorCadProd, PrecoPeloMarkupQuandoOCadastroAbreComMarkup)
{
    for (const int markup : {1, 0}) {
        SCOPED_TRACE(markup);
        banco.executar(u"UPDATE PARAFAT SET CALCULAPRECOMARKUP = %1, CALCPRECOVENDA = 'N'"_s.arg(markup));
        motor_.reset();
        TMotorCadProd& m = motor();
        EXPECT_EQ(m.Precos().ModoMarkup(), markup == 1);
        EXPECT_EQ(visao.Visivel(u"btnMarkup"_s), markup == 1);
        visao.DefinirTexto(u"PrecoCusto"_s, u"10,00"_s);
        visao.DefinirTexto(u"Preco"_s, u"11,00"_s);
        visao.DefinirTexto(u"Lucro"_s, u"20,00"_s);
        m.Precos().LucroExit(1);
        EXPECT_DOUBLE_EQ(numero(u"Preco"_s), markup == 1 ? 12.5 : 11.0);
    }
}

// The markup button hands the window's dialog the screen's margins, prices
// and cost with the product; what it answers becomes the margins and the
// prices; left without, they stay as typed.
TEST_F(PrecosNoMotorCadProd, DialogoDeMarkupAtualizaOuDeixaOsPrecos)
{
    banco.executar(u"UPDATE PARAFAT SET CALCULAPRECOMARKUP = 1, DECIMAISPRECOSPRODUTO = 2"_s);
    TMotorCadProd& m = motor();
    m.Estado().Opcao = u"I"_s;
    visao.DefinirTexto(u"Descricao"_s, u"CAFÉ"_s);
    visao.DefinirTexto(u"CodGrupo"_s, u"007"_s);
    visao.DefinirTexto(u"PrecoCusto"_s, u"10,00"_s);
    visao.DefinirTexto(u"Lucro"_s, u"20,00"_s);
    visao.DefinirTexto(u"Preco"_s, u"12,50"_s);

    porta.markupDevolvido.reset();
    m.Precos().btnMarkupClick();
    EXPECT_THAT(porta.pedidos, testing::Contains(u"MostrarCalculoMarkup  007 CAFÉ 2"_s));
    EXPECT_DOUBLE_EQ(porta.markupRecebido.PrecoCusto, 10);
    EXPECT_DOUBLE_EQ(porta.markupRecebido.Markup1, 20);
    EXPECT_DOUBLE_EQ(porta.markupRecebido.Preco1, 12.5);
    EXPECT_EQ(porta.markupRecebido.Codempresa, u"01"_s);
    EXPECT_EQ(visao.Texto(u"Lucro"_s), u"20,00"_s);
    EXPECT_EQ(visao.Texto(u"Preco"_s), u"12,50"_s);

    TValoresMarkup novos = porta.markupRecebido;
    novos.Markup1 = 50;
    novos.Preco1 = 20;
    porta.markupDevolvido = novos;
    m.Precos().btnMarkupClick();
    EXPECT_DOUBLE_EQ(numero(u"Lucro"_s), 50);
    EXPECT_DOUBLE_EQ(numero(u"Preco"_s), 20);
    EXPECT_TRUE(m.Precos().MarkupAlterado());
    // The hourglass came back after each dialog.
    ASSERT_FALSE(porta.cursores.isEmpty());
    EXPECT_FALSE(porta.cursores.last());
}

// A sale unit whose price changes in an alteration: the log gets the old
// and the new price of that unit, written in the save; a fault later in the
// same save takes the log row away with everything else.
TEST_F(PrecosNoMotorCadProd, PrecoDaUnidadeAlteradoVaiAoLogNaGravacaoEVoltaComEla)
{
    produto(u"000100"_s, u"CAFÉ"_s, 5);
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, MULTDIVIDE, FATORCONVERSAO, CODEMPRESA, PRECO, "
                   "PRECO2, PRECO3, PRECO4) VALUES ('000100', 'CX', 'M', 12, '', 10, 20, 0, 0)"_s);
    const auto unidadeCx = [&]() -> TProdunid* {
        for (TProdunid* u : motor().Unidades().UnidadesVenda().Itens())
            if (u->GetUnidade() == u"CX")
                return u;
        return nullptr;
    };
    const auto logs = [&] {
        return banco
            .valor(u"SELECT LIST(TIPOPRECO || ':' || CAST(PRECOANTERIOR AS INTEGER) || '>' || "
                   "CAST(PRECO AS INTEGER) || ':' || UNIDADEPRODUTO || ':' || USUARIO, ' ') FROM LOGPRECOSPRODUTO "
                   "WHERE CODPROD = '000100'"_s)
            .toString();
    };
    const auto precoGravado = [&] {
        return banco.valor(u"SELECT PRECO FROM PRODUNID WHERE CODPROD = '000100' AND UNIDADE = 'CX'"_s).toDouble();
    };

    // A fault after the units were written: nothing of the save is kept.
    banco.executar(u"CREATE EXCEPTION E_TIPO_SERVICO_TESTE 'tipo de servico recusado'"_s);
    banco.executar(u"CREATE TRIGGER T_TIPO_SERVICO_TESTE FOR TIPOSERVICOPRODUTO BEFORE INSERT AS BEGIN "
                   "EXCEPTION E_TIPO_SERVICO_TESTE; END"_s);
    mostraParaAlterar(u"000100"_s);
    ASSERT_NE(unidadeCx(), nullptr);
    unidadeCx()->SetPreco(12);
    EXPECT_FALSE(confirma());
    EXPECT_THAT(dialogos.textos().join(u" | "_s).toStdString(), testing::HasSubstr("tipo de servico recusado"));
    EXPECT_EQ(logs(), QString());
    EXPECT_DOUBLE_EQ(precoGravado(), 10);

    banco.executar(u"DROP TRIGGER T_TIPO_SERVICO_TESTE"_s);
    dialogos.limpar();
    mostraParaAlterar(u"000100"_s);
    ASSERT_NE(unidadeCx(), nullptr);
    unidadeCx()->SetPreco(12);
    ASSERT_TRUE(confirma()) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(logs(), u"U1:10>12:CX:ANA"_s);
    EXPECT_DOUBLE_EQ(precoGravado(), 12);
}

// A carcass whose cuts are made from it: a new cost on the carcass gives
// each cut its share again (its conversion percentage of the carcass's
// cost) in the save; an unchanged cost leaves the cuts alone.
TEST_F(PrecosNoMotorCadProd, CustoNovoDaCarcacaRefazOCustoDosCortes)
{
    banco.executar(u"UPDATE PARAFAT SET CONTROLEACOUGUE = 'S', PRECOCUSTOINT = 'N'"_s);
    banco.executar(u"UPDATE PARACAD SET DECIMAISPRECOCUSTO = 2"_s);
    produto(u"000100"_s, u"BOI CARCACA"_s, 5);
    produto(u"000101"_s, u"PICANHA"_s, 99);
    produto(u"000102"_s, u"ALCATRA"_s, 99);
    banco.executar(u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
                   "VALUES ('000101', '000100', 100, 40)"_s);
    banco.executar(u"INSERT INTO ITEMBAIXAR (CODPRODBASE, CODPROD, PERCENTUAL, FATORCONVERSAO) "
                   "VALUES ('000102', '000100', 100, 60)"_s);
    struct Caso {
        const char* custo;
        double picanha;
        double alcatra;
    };
    for (const Caso& c : {Caso{"5,00", 99, 99}, Caso{"10,00", 4, 6}}) {
        SCOPED_TRACE(c.custo);
        mostraParaAlterar(u"000100"_s);
        visao.DefinirTexto(u"PrecoCusto"_s, QLatin1String(c.custo));
        ASSERT_TRUE(confirma()) << dialogos.textos().join(u" | "_s).toStdString();
        EXPECT_DOUBLE_EQ(custo("000101"), c.picanha);
        EXPECT_DOUBLE_EQ(custo("000102"), c.alcatra);
    }
    EXPECT_DOUBLE_EQ(custo("000100"), 10);
}

}  // namespace teste_registers_products_precos_motor_cad_prod_test
