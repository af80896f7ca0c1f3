// The engine's hand-over between the product register's topics, on a fresh
// database: what the confirmation asks of the grades reaches PRODGRADE; the
// grade relation to the derived product is one list from the display through
// the dialog to the save; the pending sale units are the form's own.
#include "access/sessao/sessao.h"
#include "core/db/sql_connection.h"
#include "core/funcoes/relogio.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "model/produto/unidades/produnid.h"
#include "params/parametros_bo.h"
#include "registers/products/confirmacao_cad_prod.h"
#include "registers/products/grades_cad_prod.h"
#include "registers/products/gravacao_cad_prod.h"
#include "registers/products/modos_cad_prod.h"
#include "registers/products/motor_cad_prod.h"
#include "registers/products/porta_cad_prod_falsa.h"
#include "registers/products/registro_cad_prod.h"
#include "registers/products/unidades_derivados_cad_prod.h"
#include "registers/products/verificacao_cad_prod.h"
#include "registers/products/visao_cad_prod_falsa.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

namespace teste_registers_products_rotinas_cad_prod_test {

using namespace Qt::Literals::StringLiterals;

class RotinasCadProd : public TesteComConexao {
protected:
    void SetUp() override
    {
        TesteComConexao::SetUp();
        TParametrosBO::destruirInstancia();
    }
    void TearDown() override { TParametrosBO::destruirInstancia(); }

    VisaoCadProdFalsa visao;
    PortaCadProdFalsa porta;
};

// A product of grade kind "Comum" (0001, 0002) that writes off the stock of
// another "Comum" product (0001, 0002, 0003), with grade-to-grade write-off
// on, shown for an alteration by the whole engine.
class CadProdComDerivado : public RotinasCadProd {
protected:
    void SetUp() override
    {
        RotinasCadProd::SetUp();
        ValoresLogin().UsuarioLogado = u"ANA"_s;
        ValoresLogin().FilialLogada = u"01"_s;
        TabelaAcessos().Limpar();
        TabelaAcessos().Adicionar(u"FCDPROD"_s, u"3"_s);
        banco.executar(u"INSERT INTO CADUSUA (USUARIO, PERMISSAOABAPRECO) VALUES ('ANA', 1)"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        TSessao::get()->DefineUsuario(u"ANA"_s);
        banco.executar(u"UPDATE PARACAD SET GRAVARRECEITAS = 'P', DADOSOFTALMOLOGICOSCLI = 'S'"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE, CODPRODBAIXA, FATORCONVBAIXA, "
                       u"MULTDIVBAIXA) VALUES ('000100', 'CAMISA', 1, '000200', 1, 'M')"_s);
        banco.executar(u"INSERT INTO PRODUTO (CODPROD, DESCRICAO, GRADE) VALUES ('000200', 'TECIDO', 1)"_s);
        for (const char* g : {"('000100', '0001')", "('000100', '0002')", "('000200', '0001')",
                              "('000200', '0002')", "('000200', '0003')"})
            banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE) VALUES "_s + QLatin1String(g));
        motor = std::make_unique<TMotorCadProd>(visao, porta, cn.get());
        motor->FormCreate();
        motor->FormShow();
    }
    void TearDown() override
    {
        motor.reset();
        relogio::fixar({});
        TSessao::destruirInstancia();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin{};
        RotinasCadProd::TearDown();
    }
    // The stored product shown for an alteration, as the register shows it.
    void mostrar()
    {
        motor->Estado().Opcao = u"A"_s;
        motor->Estado().CodigoPendente = u"000100"_s;
        motor->Registro().PMostraDados();
    }
    QStringList relacaoNaTela() const
    {
        QStringList r;
        for (const TProdGrade& g : motor->Registro().GradesBaixar())
            r << g.CodGrade + u"->"_s + g.CodGradeBaixar;
        return r;
    }
    QStringList relacaoGravada() const
    {
        QStringList r;
        for (const QString g : {u"0001"_s, u"0002"_s})
            r << g + u"->"_s
                     + banco
                           .valor(u"SELECT COALESCE(CODGRADEBAIXAR, '') FROM PRODGRADE WHERE CODPROD = '000100' "
                                  u"AND CODGRADE = '%1'"_s.arg(g))
                           .toString();
        return r;
    }
    IRotinasConfirmacaoCadProd& confirmacao() { return dynamic_cast<IRotinasConfirmacaoCadProd&>(motor->Rotinas()); }
    IRotinasVerificacaoCadProd& verificacao() { return dynamic_cast<IRotinasVerificacaoCadProd&>(motor->Rotinas()); }

    SessaoDeTeste sessao{u"01"_s, u"ANA"_s};
    DialogosRoteirizados dialogos;
    std::unique_ptr<TMotorCadProd> motor;
};

// The prices typed in the grid of prices per grade are the ones the
// confirmation writes, grade by grade, on the register's connection; a grade
// of another product keeps its price.
TEST_F(RotinasCadProd, OsPrecosDaGradeDigitadosVaoParaCadaGradeDoProduto)
{
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000123', '0001', 1)"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000123', '0002', 1)"_s);
    banco.executar(u"INSERT INTO PRODGRADE (CODPROD, CODGRADE, PRECOGRADE) VALUES ('000124', '0001', 1)"_s);
    TMotorCadProd motor(visao, porta, cn.get());
    visao.DefinirLinhas(u"GridCustos"_s, {{{u"CODGRADE"_s, u"0001"_s}, {u"GRADE"_s, u"12,50"_s}},
                                          {{u"CODGRADE"_s, u"0002"_s}, {u"GRADE"_s, u"7,25"_s}}});

    auto& rotinas = dynamic_cast<IRotinasConfirmacaoCadProd&>(motor.Rotinas());
    cn->ExecutarEmTransacao([&] { rotinas.FGravaPrecosGrade(u"000123"_s); });

    const auto preco = [&](const char* Prod, const char* Grade) {
        return banco
            .valor(u"SELECT PRECOGRADE FROM PRODGRADE WHERE CODPROD = '%1' AND CODGRADE = '%2'"_s.arg(
                QString::fromLatin1(Prod), QString::fromLatin1(Grade)))
            .toDouble();
    };
    EXPECT_DOUBLE_EQ(preco("000123", "0001"), 12.5);
    EXPECT_DOUBLE_EQ(preco("000123", "0002"), 7.25);
    EXPECT_DOUBLE_EQ(preco("000124", "0001"), 1.0);
}

// The relation the dialog hands back is the one OK saves with the product;
// the next display loads it and gives it to the dialog again.
TEST_F(CadProdComDerivado, RelacaoEditadaNoDialogoGravadaComOProdutoEMostradaDeNovo)
{
    mostrar();
    EXPECT_THAT(relacaoNaTela(), ::testing::IsEmpty());
    ASSERT_TRUE(visao.Habilitado(u"btGradeBaixar"_s)) << dialogos.textos().join(u" | "_s).toStdString();

    porta.relacaoEditada = QList<QPair<QString, QString>>{{u"0001"_s, u"0003"_s}, {u"0002"_s, u"0001"_s}};
    motor->Unidades().btGradeBaixarClick();
    EXPECT_THAT(porta.abertas, ::testing::Contains(u"TFGradeBaixar:1:0001,0002:000200:000100"_s));
    EXPECT_THAT(relacaoNaTela(), ::testing::ElementsAre(u"0001->0003"_s, u"0002->0001"_s));
    dialogos.limpar();
    EXPECT_TRUE(motor->Confirmacao().Confirma()) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_THAT(relacaoGravada(), ::testing::ElementsAre(u"0001->0003"_s, u"0002->0001"_s));

    motor->Modos().PCamposLimpa();
    EXPECT_THAT(relacaoNaTela(), ::testing::IsEmpty());
    mostrar();
    EXPECT_THAT(relacaoNaTela(), ::testing::ElementsAre(u"0001->0003"_s, u"0002->0001"_s));
    porta.relacaoEditada.reset();
    motor->Unidades().btGradeBaixarClick();
    ASSERT_EQ(porta.relacaoRecebida.size(), 2);
    EXPECT_EQ(porta.relacaoRecebida.at(0).CodGradeBaixar, u"0003"_s);
}

// A fault later in the same confirmation (the description history) leaves
// the stored relation as it was.
TEST_F(CadProdComDerivado, FalhaDepoisNaConfirmacaoDeixaARelacaoComoEstava)
{
    relogio::fixar(QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    banco.executar(u"UPDATE PRODGRADE SET CODGRADEBAIXAR = CODGRADE WHERE CODPROD = '000100'"_s);
    banco.executar(u"CREATE EXCEPTION E_FALHA 'historico recusado'"_s);
    banco.executar(u"CREATE TRIGGER T_FALHA FOR REGISTRO_0205 BEFORE INSERT AS BEGIN EXCEPTION E_FALHA; END"_s);
    mostrar();
    porta.relacaoEditada = QList<QPair<QString, QString>>{{u"0001"_s, u"0002"_s}, {u"0002"_s, u"0003"_s}};
    motor->Unidades().btGradeBaixarClick();
    visao.DefinirTexto(u"Descricao"_s, u"CAMISA LISA"_s);
    dialogos.limpar();
    EXPECT_FALSE(motor->Confirmacao().Confirma());
    EXPECT_TRUE(dialogos.textos().join(u" "_s).contains(u"historico recusado"_s))
        << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_THAT(relacaoGravada(), ::testing::ElementsAre(u"0001->0001"_s, u"0002->0002"_s));
}

// OK refuses a relation that leaves a chosen grade without its pair; with
// "Especial" ticked every grade is related to the derived "0000".
TEST_F(CadProdComDerivado, RelacaoIncompletaRecusadaEEspecialBaixaNaGradePadrao)
{
    mostrar();
    porta.relacaoEditada = QList<QPair<QString, QString>>{{u"0001"_s, u"0003"_s}};
    motor->Unidades().btGradeBaixarClick();
    dialogos.limpar();
    EXPECT_FALSE(verificacao().FValidaGradesBaixar());
    EXPECT_THAT(dialogos.textos(), ::testing::ElementsAre(u"Existem grades do produto que não foram relacionadas "
                                                          u"com grades do produto a baixar."_s));

    visao.DefinirTexto(u"Grade"_s, u"NSN"_s);
    visao.Habilitar(u"btGradeBaixar"_s, false);
    EXPECT_TRUE(verificacao().FValidaGradesBaixar());
    EXPECT_THAT(relacaoNaTela(), ::testing::ElementsAre(u"0001->0000"_s, u"0002->0000"_s));
}

// A display that finds no grade row for a product with grades counts the
// grades as touched: "Grade Baixar" stays closed afterwards.
TEST_F(CadProdComDerivado, SemLinhasDeGradeAsGradesContamComoTocadas)
{
    mostrar();
    EXPECT_FALSE(motor->Grades().GradeAlterada());
    EXPECT_TRUE(motor->Registro().FTemProdGrade());
    banco.executar(u"DELETE FROM PRODGRADE WHERE CODPROD = '000100'"_s);
    EXPECT_FALSE(motor->Registro().FTemProdGrade());
    motor->Grades().PHabilitaGradeBaixar();
    EXPECT_TRUE(motor->Grades().GradeAlterada());
    EXPECT_FALSE(visao.Habilitado(u"btGradeBaixar"_s));
}

// The display gives the grade topic the stored kind; showing the form and
// starting an inclusion bring it back to -1.
TEST_F(CadProdComDerivado, TipoDeGradeLidoVaiParaAsGrades)
{
    mostrar();
    EXPECT_EQ(motor->Grades().GradeLida(), 1);
    motor->Rotinas().PReiniciaIndiceGrade();
    EXPECT_EQ(motor->Grades().GradeLida(), -1);
}

// The units typed in this form before the product had a code are its pending
// units: the save gives them the new code; a row another form left without a
// code is not taken.
TEST_F(RotinasCadProd, UnidadesPendentesSaoAsDoFormulario)
{
    ValoresLogin().UsuarioLogado = u"ANA"_s;
    ValoresLogin().FilialLogada = u"01"_s;
    banco.executar(u"UPDATE PARAFAT SET PRECOPORFILIAL = 'S'"_s);
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('', 'PC', '01')"_s);
    DialogosRoteirizados dialogos;
    TMotorCadProd motor(visao, porta, cn.get());
    motor.Estado().Opcao = u"I"_s;
    visao.DefinirTexto(u"Descricao"_s, u"CANETA"_s);
    auto* caixa = new TProdunid;
    caixa->SetUnidade(u"CX"_s);
    caixa->SetCodempresa(u"01"_s);
    caixa->SetFatorconversao(12);
    motor.Unidades().UnidadesVenda().Adicionar(caixa);

    EXPECT_EQ(motor.Rotinas().UnidadesPendentes(), (QList<TUnidadePendenteCadProd>{{u"CX"_s, u"01"_s}}));

    QString codigo;
    cn->ExecutarEmTransacao([&] { codigo = motor.Gravacao().PGravaDados(); });
    ASSERT_FALSE(codigo.isEmpty()) << dialogos.textos().join(u" | "_s).toStdString();
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '%1' AND UNIDADE = 'CX'"_s.arg(codigo))
                  .toInt(),
              1);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '' AND UNIDADE = 'PC'"_s).toInt(), 1);
    EXPECT_TRUE(motor.Rotinas().UnidadesPendentes().isEmpty());
}

// Abandoning an inclusion drops the units typed in it; the row another form
// left without a code with the same unit and branch stays.
TEST_F(CadProdComDerivado, AbandonarInclusaoDescartaSoAsUnidadesDoFormulario)
{
    banco.executar(u"INSERT INTO PRODUNID (CODPROD, UNIDADE, CODEMPRESA) VALUES ('', 'CX', '01')"_s);
    motor->BtIncClick();
    ASSERT_EQ(motor->Estado().Opcao, u"I"_s) << dialogos.textos().join(u" | "_s).toStdString();
    auto* caixa = new TProdunid;
    caixa->SetUnidade(u"CX"_s);
    caixa->SetCodempresa(u"01"_s);
    motor->Unidades().UnidadesVenda().Adicionar(caixa);
    dialogos.responder(true);
    motor->BtCancelarClick();
    EXPECT_EQ(motor->Estado().Opcao, QString());
    EXPECT_EQ(motor->Unidades().UnidadesVenda().Count(), 0);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM PRODUNID WHERE CODPROD = '' AND UNIDADE = 'CX'"_s).toInt(), 1);
}

}  // namespace teste_registers_products_rotinas_cad_prod_test
