// OK on the product register through its whole engine on a fresh database:
// the question over the inconsistencies the checks gathered, whose "no"
// leaves the stored product as it was, and the prices per grade, whose
// failure takes the whole save back with its reason.
#include "access/sessao/sessao.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/movimento/item_baixar_bo.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/identificacao_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/registro_cad_prod.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "porta_cad_prod_falsa.h"
#include "motor_cad_prod_no_banco.h"

#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_products_confirmacao_motor_cad_prod_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::HasSubstr;

namespace {

class ConfirmacaoNoMotorCadProd : public MotorCadProdNoBanco {
protected:
    // The stored product found by its code in a consultation, Antes run on
    // it, then "Alterar" pressed.
    void consultaEAltera(const QString& Codigo, const std::function<void()>& Antes = {})
    {
        motor().BtConsClick();
        visao.DefinirTexto(u"CodProd"_s, Codigo);
        ASSERT_TRUE(motor().Identificacao().CodProdExit2()) << mensagens().toStdString();
        if (Antes)
            Antes();
        motor().BtAltClick();
        ASSERT_EQ(motor().Estado().Opcao, u"A"_s) << mensagens().toStdString();
    }
    QString descricaoGravada()
    {
        return banco.valor(u"SELECT DESCRICAO FROM PRODUTO WHERE CODPROD = '000100'"_s).toString();
    }
    QString mensagens() const { return dialogos.textos().join(u" | "_s); }

};

}  // namespace

// CST 060 without a tax profile, entry ST or CEST: the two findings are
// put to the user as one question; "no" stops OK with nothing written and
// the form still altering, "yes" saves.
TEST_F(ConfirmacaoNoMotorCadProd, InconsistenciasPerguntadasENaoDeixaOProdutoComoEstava)
{
    banco.executar(u"DELETE FROM TIPODEPRODUTO"_s);  // the test's own types only
    banco.executar(u"INSERT INTO TIPODEPRODUTO (CODTIPOPRODUTO, DESCRICAO) VALUES ('00', 'REVENDA')"_s);
    banco.executar(u"INSERT INTO UNIDADES (UNIDADE, FATORCONVERSAO) VALUES ('UN', 1)"_s);
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('000')"_s);
    banco.executar(u"UPDATE OR INSERT INTO CST (CODTRIBUT) VALUES ('060')"_s);
    banco.executar(u"UPDATE PARACAD SET ICMSPORREGIAO = 'N'"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, DT_CADASTRO, TIPOPROD, CODTIPOPRODUTO, "
                   "UNIDADEENT, UNIDADESAIDA, CODTRIBUT00, PRECO, PRECO2, PRECO3, PRECO4) VALUES ('000100', 'CAFE', "
                   "'S', 0, '05.01.2026', 'T', '00', 'UN', 'UN', '000', 12, 12, 12, 12)"_s);
    banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                   "VALUES ('000100', '01', '0000', 0, 10)"_s);
    const QString pergunta =
        u"Foram encontradas as seguintes inconsistências no cadastro do produto. Deseja continuar mesmo assim?"_s;
    for (const bool continuar : {false, true}) {
        SCOPED_TRACE(continuar);
        porta.pedidos.clear();
        porta.linhasInconsistencias.clear();
        porta.continuarInconsistencias = continuar;
        consultaEAltera(u"000100"_s);
        visao.DefinirTexto(u"CodTribut00"_s, u"060"_s);
        visao.DefinirTexto(u"SubsTrib"_s, u"N"_s);
        visao.DefinirTexto(u"CodCEST"_s, QString());
        visao.DefinirTexto(u"Descricao"_s, u"CAFE TORRADO"_s);
        // No PIS/COFINS on entry: their checks stay out of the way.
        for (const QString& campo : {u"CstPisEnt"_s, u"AliqPisEnt"_s, u"CstCofinsEnt"_s, u"AliqCofinsEnt"_s})
            visao.DefinirTexto(campo, QString());

        motor().BtOkClick();
        EXPECT_THAT(porta.pedidos, testing::Contains(u"PerguntarInconsistencias "_s + pergunta))
            << mensagens().toStdString();
        ASSERT_EQ(porta.linhasInconsistencias.size(), 1);
        const QList<TInconsistenciaCadProd>& linhas = porta.linhasInconsistencias.first();
        ASSERT_EQ(linhas.size(), 2);
        EXPECT_EQ(linhas[0].Codigo, u"000100"_s);
        EXPECT_EQ(linhas[0].Descricao, u"CAFE TORRADO"_s);
        EXPECT_EQ(linhas[0].Problema, u"Foi informado o código tributário 060, mas não foi marcado o parâmetro "
                                      u"'ICMS ST (Entrada)'."_s);
        EXPECT_EQ(linhas[1].Recomendacao, u"Para CST 060, recomenda-se preencher CEST"_s);
        EXPECT_EQ(descricaoGravada(), continuar ? u"CAFE TORRADO"_s : u"CAFE"_s) << mensagens().toStdString();
        if (!continuar)
            EXPECT_EQ(motor().Estado().Opcao, u"A"_s);
    }
}

// The prices typed per grade go to the grade rows in the save; a grade row
// that refuses its price takes everything back (the product's new
// description too) and says why.
TEST_F(ConfirmacaoNoMotorCadProd, FalhaNoPrecoDaGradeDesfazOProduto)
{
    // A database without the store's variants, whose grade rows are written
    // again by the grade step.
    banco.executar(u"DROP TABLE ECOM_PRODUTO_FILHO"_s);
    banco.executar(u"UPDATE PARAFAT SET CONTROLEGRADE = 'S'"_s);
    banco.executar(u"INSERT INTO GRADE (CODGRADE, DESCRICAO) VALUES ('0001', 'P')"_s);
    banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, ATIVO, GRADE, DT_CADASTRO) "
                   "VALUES ('000100', 'CAMISA', 'S', 1, '05.01.2026')"_s);
    banco.executar(
        u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA, PRECOGRADE) VALUES ('000100', '0001', 'S', 15)"_s);
    banco.executar(u"INSERT INTO COMPPROD (CODPROD, CODEMPRESA, CODGRADE, ESTOQUE, PRECOCUSTO) "
                   "VALUES ('000100', '01', '0001', 0, 5)"_s);
    banco.executar(u"CREATE EXCEPTION E_PRECO_GRADE_TESTE 'preco da grade recusado'"_s);
    banco.executar(u"CREATE TRIGGER T_PRECO_GRADE_TESTE FOR PRODGRADE BEFORE UPDATE AS BEGIN "
                   "EXCEPTION E_PRECO_GRADE_TESTE; END"_s);
    const auto precoGrade = [&] {
        return banco.valor(u"SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = '000100' AND CODGRADE = '0001'"_s)
            .toDouble();
    };
    // Shown, its grade prices looked at, then altered: a new description
    // and a new price typed for the grade.
    const auto digitaPrecoGrade = [&](const QString& Preco) {
        consultaEAltera(u"000100"_s, [&] {
            visao.MostrarAba(u"tbsPrecoGrade"_s);
            motor().Grades().pgcPrecosProdutoChange();
        });
        ASSERT_EQ(visao.Linhas(u"GridCustos"_s).size(), 1) << mensagens().toStdString();
        visao.DefinirTexto(u"Descricao"_s, u"CAMISA POLO"_s);
        motor().Estado().TeclaPressionada = Qt::Key_Return;
        motor().Grades().cdsPrecosGradeGRADESetText(2, Preco);
        motor().Estado().TeclaPressionada = 0;
    };

    digitaPrecoGrade(u"20,00"_s);
    EXPECT_FALSE(motor().Confirmacao().Confirma());
    EXPECT_THAT(mensagens().toStdString(),
                HasSubstr("Ocorreu um erro ao gravar os dados dos preços das grades!\rMotivo: "));
    EXPECT_THAT(mensagens().toStdString(), HasSubstr("preco da grade recusado"));
    EXPECT_DOUBLE_EQ(precoGrade(), 15);
    EXPECT_EQ(descricaoGravada(), u"CAMISA"_s);

    banco.executar(u"DROP TRIGGER T_PRECO_GRADE_TESTE"_s);
    dialogos.limpar();
    digitaPrecoGrade(u"20,00"_s);
    ASSERT_TRUE(motor().Confirmacao().Confirma()) << mensagens().toStdString();
    EXPECT_DOUBLE_EQ(precoGrade(), 20);
    EXPECT_EQ(descricaoGravada(), u"CAMISA POLO"_s);
}

}  // namespace teste_registers_products_confirmacao_motor_cad_prod_test
