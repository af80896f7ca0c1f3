// The tax-profile register's engine without its window, on a real
// database: the operations the user's level opens, the taxation buttons by
// level, and a deleted taxation dropping its per-state rows before a new
// taxation takes its ID.
#include "access/sessao/sessao.h"
#include "params/parametros_bo.h"
#include "registers/taxes/perfil/motor_perfil_imposto.h"
#include "registers/taxes/visao_perfil_imposto_falsa.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_motor_perfil_imposto_test {

using ::testing::ElementsAre;

namespace {

class MotorPerfilImposto : public TesteComBanco {
protected:
    // Branch 01 and operation 001 are written first, then the parameter connection is made, and
    // last the session is pointed at the branch that now has its row.
    void SetUp() override
    {
        banco.executar("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO, FILIALATIVA) "
                       "VALUES ('01', 'MATRIZ', 'SP', 'S', 'S') MATCHING (CODEMPRESA)");
        banco.executar("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, ATIVO) VALUES ('001', 'VENDA', '2', "
                       "'5102/6102', 'S')");
        parametros = std::make_unique<ConexaoDosParametros>();
        TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    }
    void TearDown() override
    {
        // Takes things down in the reverse order of their making: the engine goes before the
        // parameter connection and the session it was created under.
        motor.reset();
        parametros.reset();
        TSessao::destruirInstancia();
    }
    // Leaves one configuration row, with fiscal classification on and segment off, and the two
    // classifications the taxations use. TParametrosBO is destroyed last, so that its next use
    // starts from a new instance instead of one made before these rows. Call it before criar.
    void configurarClassificacao()
    {
        banco.executar("DELETE FROM PERFILIMPOSTO_CONFIG");
        banco.executar("INSERT INTO PERFILIMPOSTO_CONFIG (USACLASSIFICACAOFISCAL, USASEGMENTO) VALUES (1, 0)");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) VALUES ('0001', '2203', 0, "
                       "'22030000')");
        banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) VALUES ('0002', '2202', 0, "
                       "'22021000')");
        TParametrosBO::destruirInstancia();
    }
    // Builds and opens an engine for a user level. The new engine is built before the assignment
    // destroys the previous one, and both work on the same fakes. The returned reference is good
    // until the next call or TearDown.
    TMotorPerfilImposto& criar(int Nivel)
    {
        motor = std::make_unique<TMotorPerfilImposto>(visao, porta, impostos);
        motor->FormCreate(Nivel);
        motor->FormShow();
        return *motor;
    }
    // The taxation of that type (and classification) included and confirmed.
    void incluirTributacao(int Tipo, const QString& Classificacao = {})
    {
        // Plays the user's steps in order. The fake view is filled first and the matching change
        // handler is then called by hand, so the engine sees the new type before the
        // classification, and both before the taxes are loaded and confirmed.
        TTributacoesPerfilImposto& t = motor->Tributacoes();
        t.btnIncluirImpostoClick();
        visao.DefinirIndice(QStringLiteral("cmbTipoTributacao"), Tipo);
        t.cmbTipoTributacaoChange();
        visao.DefinirTexto(QStringLiteral("edtCodClasFiscal"), Classificacao);
        t.edtCodClasFiscalChange();
        t.btnCarregaImpostosClick();
        t.btnConfirmarImpostoClick();
    }

    VisaoPerfilImpostoFalsa visao;
    PortaPerfilImpostoFalsa porta;
    ImpostosTributacaoFalsos impostos;
    DialogosRoteirizados dialogos;
    std::unique_ptr<ConexaoDosParametros> parametros;
    // Declared after the fakes it is built on, so it is also destroyed before them.
    std::unique_ptr<TMotorPerfilImposto> motor;
};

}  // namespace

TEST_F(MotorPerfilImposto, NivelDoUsuarioAbreAsOperacoesDoOcioso)
{
    // The position in this list picks the letter in IAEFCLP, so both must keep the same order. For
    // level 2, "IA--CLP" means that exclusion and configuration are closed and the other five are
    // open.
    const QStringList botoes{"btnInclusao", "btnAlteracao", "btnExclusao", "btnConfigurar",
                             "btnConsulta", "btnLista",     "btnPesquisa"};
    const struct {
        int nivel;
        QString abertos;  // one letter per button above
    } casos[] = {{0, "-------"}, {1, "----CLP"}, {2, "IA--CLP"}, {3, "IAEFCLP"}};
    for (const auto& c : casos) {
        // The view is shared by all four levels, so opening the form must also undo the button
        // states left by the level before.
        criar(c.nivel);
        QString abertos;
        for (int i = 0; i < botoes.size(); ++i)
            abertos += visao.Habilitado(botoes[i]) ? QString("IAEFCLP").at(i) : QChar('-');
        EXPECT_EQ(abertos, c.abertos) << "level " << c.nivel;
        for (const char* b : {"btnOK", "btnCancelar", "btnAnterior", "btnProximo"})
            EXPECT_FALSE(visao.Habilitado(QString::fromLatin1(b))) << b;
    }
}

TEST_F(MotorPerfilImposto, BotoesDasTributacoesPeloNivel)
{
    configurarClassificacao();
    const struct {
        int nivel;
        bool exclui;
    } casos[] = {{2, false}, {3, true}};
    for (const auto& c : casos) {
        criar(c.nivel).btnInclusaoClick();
        EXPECT_EQ(visao.Painel(0), QStringLiteral("Inclusão"));
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnIncluirImposto")));
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnAlterarImposto")));
        EXPECT_TRUE(visao.Habilitado(QStringLiteral("btnConsultarImposto")));
        // This is the one button that differs between the two levels: level 2 may include, change
        // and consult taxations, but deleting one takes level 3.
        EXPECT_EQ(visao.Habilitado(QStringLiteral("btnExcluirImposto")), c.exclui) << "level " << c.nivel;
        EXPECT_FALSE(visao.Habilitado(QStringLiteral("btnConfirmarImposto")));
    }
}

TEST_F(MotorPerfilImposto, TributacaoExcluidaLevaSeusEstadosAntesQueOutraTomeSeuId)
{
    configurarClassificacao();
    criar(3).btnInclusaoClick();
    motor->dbgTipoOperDblClick(0);
    incluirTributacao(0);
    incluirTributacao(1, QStringLiteral("0001"));
    TTributacoesPerfilImposto& t = motor->Tributacoes();
    // The rows are indexed below, so the test stops here if an inclusion was refused and prints
    // the dialogs that tell why.
    ASSERT_EQ(t.Linhas().size(), 2) << dialogos.textos().join('\n').toStdString();
    EXPECT_EQ(impostos.guardadas, QSet<int>({1, 2}));

    // Index 1 is the second row, which carries ID 2. The deletion is expected to act on the opened
    // row, so its ID is made certain first.
    t.dbgTiposTributacoesVinculadasDblClick(1);
    ASSERT_EQ(t.IdAtual(), 2);
    // Drops the texts of the two inclusions and queues the Yes before the click, so that just the
    // deletion's question and its success message are compared.
    dialogos.limpar();
    dialogos.responder(true);
    t.btnExcluirImpostoClick();
    EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma exclusão da tributação definida para a classificação fiscal "
                                               "\"0001\" de NCM \"22030000\"?",
                                               "Tributação excluída com sucesso."));
    // The per-state rows of ID 2 go at the moment of the deletion, with no saving of the profile
    // in between, and those of ID 1 stay.
    EXPECT_THAT(impostos.excluidas, ElementsAre(2));
    EXPECT_EQ(impostos.guardadas, QSet<int>({1}));

    // The next taxation takes the freed ID with only its own rows.
    incluirTributacao(1, QStringLiteral("0002"));
    ASSERT_EQ(t.Linhas().size(), 2);
    // ID 2 is handed out again, now for classification 0002. Had the old per-state rows stayed
    // under 2, they would have passed to this taxation.
    EXPECT_EQ(t.Linhas().last().Dados.GetId(), 2);
    EXPECT_EQ(t.Linhas().last().Dados.GetCodClassificacaoFiscal(), QStringLiteral("0002"));
}

}  // namespace teste_registers_taxes_motor_perfil_imposto_test
