// The tax-profile register as the running program opens it, from its menu
// item after the program's registration, driven through its real widgets:
// the branches of one regime, entry and exit kinds never together, the
// standard taxation first and never deleted, a deleted taxation taking its
// per-state rows along, the include message with the new code, browsing,
// and the links a profile with linked products keeps.
#include "registers/taxes/screens/frm_perfil_imposto.h"

#include "core/screens/num_edit.h"
#include "params/faturamento/perfilimposto_config.h"
#include "printing/impressao_desenhada.h"
#include "params/parametros_bo.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/perfil/controles_perfil_imposto.h"
#include "registers/taxes/perfil/motor_perfil_imposto.h"
#include "registers/taxes/screens/frm_perfil_imposto_pesq.h"
#include "registers/taxes/screens/perfil/painel_tributacao_uf.h"
#include "registers/taxes/screens/perfil/painel_tributacoes_gerais.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_perfil_imposto_test {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Opens the register through its menu item and drives it by control name. The helpers build on
// each other: clicar, duploClique and coluna find widgets through controle, and incluirTributacao
// and incluirPerfilPadrao chain those steps into whole entries. Branches, operations and settings
// must be in the database before abrir(), as the tests arrange them. Warnings and questions pile
// up in dialogos, so a test clears it before the step whose texts it compares.
class PerfilImpostoPeloMenu : public JanelaRegistrosTeste {
protected:
    // The same item name that abrir() executes on the main window.
    PerfilImpostoPeloMenu() : JanelaRegistrosTeste({QStringLiteral("PerfImpo")}) {}

    void SetUp() override
    {
        JanelaRegistrosTeste::SetUp();
        // The user is set both in the login values and in the session before the form opens. As
        // administrator it finds every maintenance button enabled, which the first test checks.
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
        // The regime matters even where a test is not about it: with an active branch that has
        // none, the include, change, delete and configure buttons only give a warning.
        filial("01", "MATRIZ", "SP", "S");
        // These three rows are the codes that preencherTributacao enters: CST IPI 53, CSOSN 0102
        // and CFOP 5102. They go in by UPDATE OR INSERT, since a table may already hold them.
        banco.executar("UPDATE OR INSERT INTO CST_IPI (CODCSTIPI, DESCRICAO) VALUES ('53', 'SAIDA NAO TRIBUTADA') "
                       "MATCHING (CODCSTIPI)");
        banco.executar("UPDATE OR INSERT INTO CSOSN (CODCSOSN, DESCRICAO) VALUES ('0102', 'SEM PERMISSAO DE "
                       "CREDITO') MATCHING (CODCSOSN)");
        banco.executar("UPDATE OR INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('5102', 'VENDA') MATCHING (CFOP)");
    }

    // Writes an active branch, replacing the row if the code exists, as SetUp does for 01. An
    // empty Regime stands for a branch whose tax regime was not filled in. Call it before abrir(),
    // since the branch grid is read from these rows.
    void filial(const char* Codigo, const char* Nome, const char* Estado, const char* Regime)
    {
        banco.executar(
            QStringLiteral("UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, REGIMETRIBUTARIO, "
                           "FILIALATIVA) VALUES ('%1', '%2', '%3', '%4', 'S') MATCHING (CODEMPRESA)")
                .arg(QLatin1String(Codigo), QLatin1String(Nome), QLatin1String(Estado), QLatin1String(Regime)));
    }
    // The code fills %1 in both places, so "001" is described as "OPERACAO 001", the text the grid
    // shows beside it. Nop takes CFOPs parted by a slash: "5102/6102" comes back from the engine
    // as two CFOPs.
    void operacao(const char* Codigo, const char* Tipo, const char* Nop, const char* Nop2 = "")
    {
        banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DESCRICAO, TPOPERACAO, NOP, NOP2, ATIVO) VALUES "
                                      "('%1', 'OPERACAO %1', '%2', '%3', '%4', 'S')")
                           .arg(QLatin1String(Codigo), QLatin1String(Tipo), QLatin1String(Nop), QLatin1String(Nop2)));
    }
    // Replaces the configuration by a single row, so the values read do not depend on what was
    // there before. It must run before abrir(), because the taxation types offered and the
    // taxation buttons follow from it. Tests that do not call it work with the standard taxation
    // alone.
    void configuracao(bool Classificacao, bool Segmento)
    {
        banco.executar("DELETE FROM PERFILIMPOSTO_CONFIG");
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO, USACLASSIFICACAOFISCAL, "
                                      "USASEGMENTO, CONSIDERARCSOSNPERFIL) VALUES (0, %1, %2, 0)")
                           .arg(Classificacao ? 1 : 0)
                           .arg(Segmento ? 1 : 0));
        // The settings are read once per instance.
        TParametrosBO::destruirInstancia();
    }

    // Goes through the menu so that the program's own registration creates the form. The result is
    // null if no such window opened, which is why each test asserts it before use. The window is
    // not owned by the caller.
    TfrmPerfilImposto* abrir()
    {
        janela->ExecutaItem(QStringLiteral("PerfImpo"));
        auto* tela = aberta<TfrmPerfilImposto>();
        if (tela)
            QApplication::processEvents();
        return tela;
    }
    // Looks the control up by the name the engine uses and casts it to the wanted class. A widget
    // of another class gives null, and apart from clicar the helpers use the result without a
    // check, so name and class must agree.
    template <class W = QWidget>
    W* controle(TfrmPerfilImposto& Tela, const char* Nome)
    {
        return qobject_cast<W*>(Tela.Controles().Controle(QString::fromLatin1(Nome)));
    }
    // The button must be enabled, since a disabled one would swallow the click in silence and the
    // test would fail somewhere later. A fatal assertion here ends only this helper, not the test
    // that called it.
    void clicar(TfrmPerfilImposto& Tela, const char* Botao)
    {
        auto* b = controle<QPushButton>(Tela, Botao);
        ASSERT_NE(b, nullptr) << Botao;
        ASSERT_TRUE(b->isEnabled()) << Botao;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    // Makes the cell current first, as a real double click would, and then emits the signal
    // directly. The signal arrives even if the grid is disabled, so a test that cares about that
    // checks isEnabled itself.
    void duploClique(TfrmPerfilImposto& Tela, const char* Grade, int Linha)
    {
        auto* g = controle<QTableWidget>(Tela, Grade);
        g->setCurrentCell(Linha, 1);
        emit g->cellDoubleClicked(Linha, 1);
    }
    // Reads one column from top to bottom in the order shown. A cell without an item counts as
    // empty text, so an unmarked row reads "" in the mark column.
    QStringList coluna(TfrmPerfilImposto& Tela, const char* Grade, int Coluna)
    {
        QStringList valores;
        auto* g = controle<QTableWidget>(Tela, Grade);
        for (int l = 0; l < g->rowCount(); ++l)
            valores << (g->item(l, Coluna) ? g->item(l, Coluna)->text() : QString());
        return valores;
    }
    // The general fields and the state of the branch of a taxation that
    // passes every check: CST IPI 53 and the Simples row of SP.
    void preencherTributacao(TfrmPerfilImposto& Tela, const char* Cfop = "5102")
    {
        Tela.PainelTributacoesGerais().edtCodCSTIPI->setText(QStringLiteral("53"));
        // The per-state values go in through the engine and not by typing in the grid.
        // AlteraCelula tells by its result whether a value was taken, so a refused one stops the
        // helper at the cell concerned.
        TTributacaoUFPerfil& uf = Tela.PainelTributacaoUF().Motor();
        // The row is looked up by state because its position is not fixed here. SP is the state of
        // branch 01, the one whose row must be filled for the taxation to pass.
        const int sp = uf.LinhaDaUF(QStringLiteral("SP"));
        ASSERT_GE(sp, 0);
        ASSERT_TRUE(uf.AlteraCelula(sp, TColunaUF::CSOSN, QStringLiteral("0102")));
        ASSERT_TRUE(uf.AlteraCelula(sp, TColunaUF::CFOP, QString::fromLatin1(Cfop)));
        ASSERT_TRUE(uf.AlteraCelula(sp, TColunaUF::AliquotaICMS, QStringLiteral("18")));
        ASSERT_TRUE(uf.AlteraCelula(sp, TColunaUF::BaseICMS, QStringLiteral("100")));
    }
    // The taxation include sub-mode of that type (and classification)
    // loaded for typing.
    void incluirTributacao(TfrmPerfilImposto& Tela, int Tipo, const char* Classificacao)
    {
        // The order is that of the form: the include button opens the sub-mode, type and code say
        // which taxation it is, and btnCarregaImpostos checks them and loads the fields.
        // Afterwards the caller fills in the values and confirms, or cancels.
        clicar(Tela, "btnIncluirImposto");
        // Tipo is a position in the list, which depends on the configuration: 0 is the standard
        // taxation and 1 the classification; with both settings on, 2 is the segment and 3 the
        // pair.
        controle<QComboBox>(Tela, "cmbTipoTributacao")->setCurrentIndex(Tipo);
        if (Classificacao) {
            auto* edit = controle<QLineEdit>(Tela, "edtCodClasFiscal");
            edit->setFocus();
            // The code may be typed short, as in "1", which the form completes to "0001" once the
            // field is left.
            QTest::keyClicks(edit, QString::fromLatin1(Classificacao));
        }
        clicar(Tela, "btnCarregaImpostos");
    }
    // A profile of branch 01 and operation 001 saved with its standard
    // taxation (no classification or segment configured); its code.
    int incluirPerfilPadrao(TfrmPerfilImposto& Tela, const char* Descricao)
    {
        // Marks row 0 of the operation grid, so an operation must have been inserted before the
        // form was opened. The logged branch comes marked by itself.
        clicar(Tela, "btnInclusao");
        controle<QLineEdit>(Tela, "edtDescricao")->setText(QString::fromLatin1(Descricao));
        duploClique(Tela, "dbgTipoOper", 0);
        preencherTributacao(Tela);
        clicar(Tela, "btnOK");
        // New codes grow, so the highest is the one just saved. Were the save refused, this would
        // be an earlier profile's code, or 0 from an empty table. The success message stays in
        // dialogos, so callers clear it before checking texts of their own.
        return banco.valor("SELECT MAX(ID) FROM PERFILIMPOSTO").toInt();
    }
};

}  // namespace

TEST_F(PerfilImpostoPeloMenu, AbrePeloItemDoMenuCabeNaTelaComOsControlesDoMotor)
{
    // The second part is blanks only, to show that it counts as no CFOP at all.
    operacao("001", "2", "5102/    ");
    // The width of the area is taken before the form opens, so that the form itself cannot
    // influence it.
    const int areaMdi = janela->AreaMdi()->viewport()->width();
    ASSERT_NE(ItemMenu(QStringLiteral("PerfImpo")), nullptr);
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Perfil de Imposto"));
    EXPECT_TRUE(cabe(*tela, areaMdi));
    // Every control the engine names is a widget of the form by that name.
    for (const std::string_view nome : controlesPerfilImposto::Nomes) {
        // A string_view need not end in a zero character, so its length is passed along.
        const QString n = QString::fromLatin1(nome.data(), static_cast<qsizetype>(nome.size()));
        ASSERT_TRUE(tela->Controles().Tem(n)) << n.toStdString();
        EXPECT_EQ(tela->Controles().Controle(n)->objectName(), n);
    }
    // Idle for the administrator: every operation open, the record closed.
    for (const char* b : {"btnInclusao", "btnAlteracao", "btnExclusao", "btnConsulta", "btnLista", "btnPesquisa",
                          "btnConfigurar"})
        EXPECT_TRUE(controle(*tela, b)->isEnabled()) << b;
    for (const char* b : {"btnOK", "btnCancelar", "btnAnterior", "btnProximo"})
        EXPECT_FALSE(controle(*tela, b)->isEnabled()) << b;
    // One CFOP in NOP and none in NOP2 read as the CFOP and a slash.
    EXPECT_THAT(coluna(*tela, "dbgTipoOper", 1), ElementsAre("001 - OPERACAO 001"));
    EXPECT_THAT(coluna(*tela, "dbgTipoOper", 2), ElementsAre("5102/"));
    // The only branch is marked and cannot be unmarked.
    EXPECT_THAT(coluna(*tela, "dbgFiliais", 0), ElementsAre(QStringLiteral("✔")));
    // Checked in include mode, where the branches could otherwise be changed: with a single
    // branch, grid and check box stay closed, so the profile cannot end up without one.
    clicar(*tela, "btnInclusao");
    EXPECT_FALSE(controle(*tela, "dbgFiliais")->isEnabled());
    EXPECT_FALSE(controle(*tela, "chkTodasFiliais")->isEnabled());
    // Without classification or segment configured the taxation tab has no
    // type panel nor taxation buttons.
    EXPECT_TRUE(controle(*tela, "pnlTipoTributacao")->isHidden());
    EXPECT_TRUE(controle(*tela, "pnlBotoesTributacao")->isHidden());
    // The answer is set before the click, as the question is asked and answered while the click is
    // being handled.
    dialogos.responder(true);
    clicar(*tela, "btnCancelar");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja realmente abortar esta operação?"));
    // An empty first panel is the sign of the idle state; the mode's name stands there otherwise.
    EXPECT_TRUE(tela->Painel(0).isEmpty());
}

TEST_F(PerfilImpostoPeloMenu, FiliaisDeDoisRegimesSoSeMarcamDoMesmoRegime)
{
    // Branch 02 has another regime than 01, and 03 the same one, so each further mark can be tried
    // both as refused and as accepted.
    filial("02", "FILIAL RJ", "RJ", "R");
    filial("03", "FILIAL MG", "MG", "S");
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* todas = controle<QCheckBox>(*tela, "chkTodasFiliais");
    EXPECT_EQ(todas->text(), QStringLiteral("Todas do mesmo regime tributário"));
    EXPECT_THAT(coluna(*tela, "dbgFiliais", 2), ElementsAre("Simples Nacional", "Lucro Real", "Simples Nacional"));

    clicar(*tela, "btnInclusao");
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Inclusão"));
    // The logged branch comes marked with its regime.
    EXPECT_THAT(coluna(*tela, "dbgFiliais", 0), ElementsAre(QStringLiteral("✔"), "", ""));
    // Branch 01 is marked and sets the regime to Simples Nacional, so the Lucro Real branch is
    // refused and its mark stays blank.
    duploClique(*tela, "dbgFiliais", 1);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Será permitido selecionar apenas filiais que pertencem \rao mesmo regime tributário."));
    duploClique(*tela, "dbgFiliais", 2);
    EXPECT_THAT(coluna(*tela, "dbgFiliais", 0), ElementsAre(QStringLiteral("✔"), "", QStringLiteral("✔")));
    // Both Simples branches marked: "Todas" reads checked.
    EXPECT_TRUE(todas->isChecked());
    // Unmarking them all clears the regime and lets the other be chosen.
    duploClique(*tela, "dbgFiliais", 0);
    duploClique(*tela, "dbgFiliais", 2);
    // With no branch marked there is no regime for "the same regime" to refer to, so the box is
    // not only unchecked but closed.
    EXPECT_FALSE(todas->isChecked());
    EXPECT_FALSE(todas->isEnabled());
    duploClique(*tela, "dbgFiliais", 1);
    EXPECT_THAT(coluna(*tela, "dbgFiliais", 0), ElementsAre("", QStringLiteral("✔"), ""));
    // The first mark after the clearing sets the regime anew, now that of branch 02.
    EXPECT_EQ(tela->Motor().Filiais().RegimeSelecionado(), QStringLiteral("R"));
    // Only the first refusal gave a message: unmarking, and marking under a new regime, are
    // silent.
    EXPECT_EQ(dialogos.textos().size(), 1);
}

TEST_F(PerfilImpostoPeloMenu, FilialSemRegimeFechaAsManutencoes)
{
    // Branch 01 has its regime; a single active branch without one is enough to close the
    // maintenance for the whole register.
    filial("02", "FILIAL SEM", "RJ", "");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // Each button must give the same warning, naming the branch by code and name, and leave the
    // form idle. The texts are cleared each time, so a button that says nothing fails its own
    // round.
    for (const char* botao : {"btnInclusao", "btnAlteracao", "btnExclusao", "btnConfigurar"}) {
        dialogos.limpar();
        clicar(*tela, botao);
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre("A(s) filial(is) abaixo esta(ão) sem a informação do regime tributário em seu "
                                "cadastro.\rAntes de acessar o Perfil de Imposto, corrija o(s) cadastro(s) da(s) "
                                "filial(is).\r\r02 - FILIAL SEM"))
            << botao;
        EXPECT_TRUE(tela->Painel(0).isEmpty()) << botao;
    }
}

TEST_F(PerfilImpostoPeloMenu, TiposDeEntradaESaidaNuncaJuntos)
{
    // Three kinds of operation with different CFOPs, so that the list of CFOPs at the end tells
    // which rows are marked.
    operacao("001", "2", "5102/6102");
    operacao("002", "9", "1102/2102");
    operacao("003", "A", "1202/2202");
    const QString recusa = QStringLiteral(
        "Não é possível marcar simultaneamente operações de entrada e saída para o mesmo perfil de imposto.");
    // Rows in kind order: 001 (2), 002 (9), 003 (A).
    const struct {
        // The first row is marked and the second then tried. Rows 0 and 1 are tried in both
        // orders, because the refusal must keep whichever came first.
        int primeira, segunda;
        bool aceita;
    } casos[] = {{0, 1, false}, {1, 0, false}, {1, 2, false}, {0, 2, true}};
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    for (const auto& c : casos) {
        // Each pair starts from a fresh inclusion and ends with a cancel, so that no marks carry
        // over to the next pair.
        clicar(*tela, "btnInclusao");
        dialogos.limpar();
        duploClique(*tela, "dbgTipoOper", c.primeira);
        duploClique(*tela, "dbgTipoOper", c.segunda);
        // A refused pair leaves one mark, that of the first row. An accepted one leaves two and no
        // message.
        EXPECT_EQ(tela->Motor().Operacoes().Marcadas(), c.aceita ? 2 : 1) << c.primeira << "," << c.segunda;
        EXPECT_EQ(dialogos.textos(), c.aceita ? QStringList() : QStringList{recusa}) << c.primeira << "," << c.segunda;
        dialogos.responder(true);
        clicar(*tela, "btnCancelar");
    }
    // Exit and "A" together: the per-state rules see both kinds.
    clicar(*tela, "btnInclusao");
    duploClique(*tela, "dbgTipoOper", 0);
    duploClique(*tela, "dbgTipoOper", 2);
    // Kind "2" is accepted together with "A", and the engine then reports exit and entry at the
    // same time. Code that reads one of the two must not take the other to be false.
    EXPECT_TRUE(tela->Motor().Operacoes().Saida());
    EXPECT_TRUE(tela->Motor().Operacoes().Entrada());
    // The CFOPs follow the marked rows in grid order, each split at its slash. Those of 002, which
    // is not marked, are absent.
    EXPECT_THAT(tela->Motor().Operacoes().CFOPs(), ElementsAre("5102", "6102", "1202", "2202"));
}

TEST_F(PerfilImpostoPeloMenu, InclusaoMostraOCodigoGeradoEGravaUmaTributacaoPadrao)
{
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(*tela, "btnInclusao");
    // Nothing is written while a check refuses.
    clicar(*tela, "btnOK");
    // One Ok reports both problems in turn, description first, and does not stop at the first one.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Descrição do Perfil de Imposto não pode ficar em branco.",
                                               "Selecione pelo menos um tipo de operação."));
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO").toInt(), 0);
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Inclusão"));
    dialogos.limpar();

    controle<QLineEdit>(*tela, "edtDescricao")->setText(QStringLiteral("REVENDA SIMPLES"));
    duploClique(*tela, "dbgTipoOper", 0);
    preencherTributacao(*tela);
    clicar(*tela, "btnOK");
    const int id = banco.valor("SELECT MAX(ID) FROM PERFILIMPOSTO").toInt();
    // If the save was refused, the collected messages are printed, since they give the reason.
    ASSERT_GT(id, 0) << dialogos.textos().join(QLatin1Char(10)).toStdString();
    EXPECT_THAT(
        dialogos.textos(),
        ElementsAre(QStringLiteral("Perfil de Imposto cadastrado com sucesso.\rCódigo cadastrado: %1.").arg(id)));
    EXPECT_TRUE(tela->Painel(0).isEmpty());
    // ATIVO is 1 though the test did not touch the check box: a new profile starts active.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DESCRICAO || '/' || ATIVO FROM PERFILIMPOSTO WHERE ID = %1").arg(id))
                  .toString(),
              QStringLiteral("REVENDA SIMPLES/1"));
    // LIST joins the values of all rows with commas, so one comparison covers both the value and
    // the number of rows; a second branch would read "01,...".
    EXPECT_EQ(
        banco
            .valor(
                QStringLiteral("SELECT LIST(CODEMPRESA) FROM PERFILIMPOSTO_FILIAL WHERE ID_PERFILIMPOSTO = %1").arg(id))
            .toString(),
        QStringLiteral("01"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(CODOPER) FROM PERFILIMPOSTO_OPERACAO WHERE ID_PERFILIMPOSTO = %1")
                              .arg(id))
                  .toString(),
              QStringLiteral("001"));
    // Exactly one taxation, the standard one, with the state's row.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(PADRAO || '/' || TRIM(CSTIPI)) FROM PERFILIMPOSTO_TRIBUTACAO "
                                         "WHERE ID_PERFILIMPOSTO = %1")
                              .arg(id))
                  .toString(),
              QStringLiteral("1/53"));
    // Only SP was filled in, and only SP may be stored: any other state would show up in the list.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT LIST(UF || '/' || TRIM(CSOSN) || '/' || CFOP) FROM "
                                         "PERFILIMPOSTO_TRIBUTACAO_UF WHERE ID_PERFILIMPOSTO = %1")
                              .arg(id))
                  .toString(),
              QStringLiteral("SP/0102/5102"));
}

TEST_F(PerfilImpostoPeloMenu, ConsultaNavegaEVoltaAoOciosoNoMenorCodigo)
{
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    // Two profiles saved in a row, so that stepping back from the second has exactly one place to
    // go.
    const int primeiro = incluirPerfilPadrao(*tela, "PRIMEIRO");
    const int segundo = incluirPerfilPadrao(*tela, "SEGUNDO");
    // The rest of the test needs the codes in this order, since btnAnterior moves to the lower
    // code.
    ASSERT_GT(segundo, primeiro);
    dialogos.limpar();

    clicar(*tela, "btnConsulta");
    auto* codigo = controle<QLineEdit>(*tela, "edtCodigo");
    ASSERT_TRUE(codigo->isEnabled());
    codigo->setFocus();
    codigo->setText(QString::number(segundo));
    // Enter on the code loads the profile. The form then stays in consultation, which is what
    // allows stepping with btnAnterior.
    QTest::keyClick(codigo, Qt::Key_Return);
    EXPECT_EQ(controle<QLineEdit>(*tela, "edtDescricao")->text(), QStringLiteral("SEGUNDO"));
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Consulta"));
    EXPECT_THAT(coluna(*tela, "dbgTipoOper", 0), ElementsAre(QStringLiteral("✔")));
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 0), ElementsAre("Padrão"));
    clicar(*tela, "btnAnterior");
    EXPECT_EQ(controle<QLineEdit>(*tela, "edtDescricao")->text(), QStringLiteral("PRIMEIRO"));
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
    // There is no code below the first one: the form says so and goes back to idle with the code
    // emptied, instead of staying on the profile it showed.
    clicar(*tela, "btnAnterior");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nenhum Perfil de Imposto encontrado para o código informado."));
    EXPECT_TRUE(tela->Painel(0).isEmpty());
    EXPECT_TRUE(codigo->text().isEmpty());
}

TEST_F(PerfilImpostoPeloMenu, ProdutosVinculadosRecusamMudarVinculosEExcluir)
{
    operacao("001", "2", "5102/6102");
    // incluirPerfilPadrao marks only row 0, so this second operation is left as row 1, the link to
    // try to add later.
    operacao("002", "3", "5405/6405");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    const int id = incluirPerfilPadrao(*tela, "VINCULADO");
    // The link is written straight to the table, behind the form's back, so the profile must be
    // opened again to be judged with it.
    banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES (1, %1, "
                                  "'000001')")
                       .arg(id));
    dialogos.limpar();
    // AbrePerfil is static and finds the form already open: its state is read through the same
    // pointer right after.
    TfrmPerfilImposto::AbrePerfil(id);
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Consulta"));
    clicar(*tela, "btnAlteracao");
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Alteração"));
    // No to the question whether to view the linked products, so that no further window opens.
    dialogos.responder(false);
    duploClique(*tela, "dbgTipoOper", 1);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não será permitido alterar o(s) tipo(s) de operação, pois existem produtos \rvinculados a "
                            "este perfil de imposto.\rDeseja visualizar os produtos vinculados a este perfil de "
                            "imposto?"));
    // The operation is refused before it is marked, so the count is still that of the saved
    // profile.
    EXPECT_EQ(tela->Motor().Operacoes().Marcadas(), 1);
    dialogos.limpar();
    dialogos.responder(true);
    clicar(*tela, "btnCancelar");

    TfrmPerfilImposto::AbrePerfil(id);
    dialogos.limpar();
    // Two answers in the order of the questions: yes to the deletion, no to viewing the products
    // that prevent it.
    dialogos.responder(true).responder(false);
    clicar(*tela, "btnExclusao");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Confirma exclusão do Perfil de Imposto?",
                            "Não será permitido excluir o perfil de imposto, pois existem produtos \rvinculados a "
                            "este perfil de imposto.\rDeseja visualizar os produtos vinculados a este perfil de "
                            "imposto?"));
    // The confirmation alone deletes nothing: the linked products are checked after it and stop
    // the deletion.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COUNT(*) FROM PERFILIMPOSTO WHERE ID = %1").arg(id)).toInt(), 1);

    // Without linked products the deletion goes, with every row.
    banco.executar("DELETE FROM PERFILIMPOSTO_ITENS");
    dialogos.limpar();
    dialogos.responder(true);
    // The refusal left the form in deletion mode with the profile loaded, so btnOK takes it up
    // again. It asks once more and looks at the links afresh.
    clicar(*tela, "btnOK");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma exclusão do Perfil de Imposto?",
                                               "Perfil de Imposto excluído com sucesso."));
    // The three counts are added up so that a single 0 proves the profile, its taxations and their
    // state rows all gone. RDB$DATABASE is Firebird's one-row system table, used to select a plain
    // expression.
    EXPECT_EQ(banco.valor("SELECT (SELECT COUNT(*) FROM PERFILIMPOSTO) + (SELECT COUNT(*) FROM "
                          "PERFILIMPOSTO_TRIBUTACAO) + (SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF) FROM "
                          "RDB$DATABASE")
                  .toInt(),
              0);
}

TEST_F(PerfilImpostoPeloMenu, TributacaoPadraoPrimeiroENuncaExcluidaEAsDaClassificacaoLevamSeusEstados)
{
    // Classification on and segment off, set before the form opens. The type list then has two
    // entries and index 1 is the classification.
    configuracao(true, false);
    operacao("001", "2", "5102/6102");
    banco.executar(
        "INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) VALUES ('0001', '2203', 0, '22030000')");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    TTributacoesPerfilImposto& tributacoes = tela->Motor().Tributacoes();
    auto* classificacao = controle<QLineEdit>(*tela, "edtCodClasFiscal");
    // Shortens the calls below; a null code means that no classification is typed.
    const auto incluir = [&](int Tipo, const char* Codigo) { incluirTributacao(*tela, Tipo, Codigo); };

    clicar(*tela, "btnInclusao");
    controle<QLineEdit>(*tela, "edtDescricao")->setText(QStringLiteral("POR CLASSIFICACAO"));
    duploClique(*tela, "dbgTipoOper", 0);
    EXPECT_FALSE(controle(*tela, "pnlTipoTributacao")->isHidden());
    EXPECT_FALSE(controle(*tela, "pnlBotoesTributacao")->isHidden());
    EXPECT_EQ(tela->Controles().Itens(QStringLiteral("cmbTipoTributacao")),
              QStringList({"Padrão", "Classificação fiscal"}));
    // The profile's Ok waits for a taxation being edited.
    EXPECT_TRUE(controle(*tela, "btnOK")->isEnabled());

    // A specific taxation before the standard one is refused.
    incluir(1, "1");
    // The refusal comes when the taxation is loaded, not at the confirmation, so the sub-mode
    // stays open. That is why btnOK is closed now and btnCancelarImposto has to follow.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Para realizar o vínculo de uma tributação específica, primeiro deve "
                            "ser inserido \ruma tributação \"Padrão\" para este Perfil de Imposto."));
    EXPECT_FALSE(controle(*tela, "btnOK")->isEnabled());
    clicar(*tela, "btnCancelarImposto");
    dialogos.limpar();

    incluir(0, nullptr);
    preencherTributacao(*tela);
    clicar(*tela, "btnConfirmarImposto");
    incluir(1, "1");
    // Typed as "1" and completed with zeros, so the same classification cannot be linked twice
    // under two spellings.
    EXPECT_EQ(classificacao->text(), QStringLiteral("0001"));
    // Each taxation has fields and state rows of its own, so they are filled in again and not
    // taken over from the standard one.
    preencherTributacao(*tela);
    clicar(*tela, "btnConfirmarImposto");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Imposto Padrão cadastrado com sucesso.",
                                               "Imposto definido por classificação fiscal cadastrado com sucesso."));
    // The standard taxation comes first and shows "-" where it has no code. The last column shows
    // the classification's NCM, 22030000, and not its internal code 0001.
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 0), ElementsAre("Padrão", "Classificação fiscal"));
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 1), ElementsAre("-", "0001"));
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 3), ElementsAre("Padrão", "22030000"));
    dialogos.limpar();

    // Neither twice.
    incluir(0, nullptr);
    clicar(*tela, "btnCancelarImposto");
    incluir(1, "0001");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Tributação Padrão já foi vinculada a este Perfil de Imposto.",
                            "Classificação fiscal \"0001\" de NCM \"22030000\" já foi vinculada a este Perfil de "
                            "Imposto."));
    clicar(*tela, "btnCancelarImposto");
    dialogos.limpar();

    // The standard taxation is never deleted.
    duploClique(*tela, "dbgTiposTributacoesVinculadas", 0);
    EXPECT_EQ(tributacoes.SubModoAtual(), TTributacoesPerfilImposto::Consultar);
    clicar(*tela, "btnExcluirImposto");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Não será permitido excluir a tributação \"Padrão\" do Perfil de Imposto."));
    EXPECT_EQ(tributacoes.Linhas().size(), 2);
    dialogos.limpar();

    // The classification's goes with its per-state rows.
    duploClique(*tela, "dbgTiposTributacoesVinculadas", 1);
    // The key is taken before the deletion, as it is needed afterwards to look for leftover state
    // rows.
    const int idClassificacao = tributacoes.IdAtual();
    // There must be state rows to begin with, or finding none after the deletion would prove
    // nothing.
    ASSERT_FALSE(tela->PainelTributacaoUF().Motor().ArmazenadasDe(idClassificacao).isEmpty());
    dialogos.responder(true);
    clicar(*tela, "btnExcluirImposto");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Confirma exclusão da tributação definida para a classificação fiscal \"0001\" de NCM "
                            "\"22030000\"?",
                            "Tributação excluída com sucesso."));
    // The deletion so far is in the engine's memory; the profile itself is saved only by the btnOK
    // below.
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 0), ElementsAre("Padrão"));
    EXPECT_TRUE(tela->PainelTributacaoUF().Motor().ArmazenadasDe(idClassificacao).isEmpty());
    dialogos.limpar();

    clicar(*tela, "btnOK");
    const int id = banco.valor("SELECT MAX(ID) FROM PERFILIMPOSTO").toInt();
    EXPECT_THAT(
        dialogos.textos(),
        ElementsAre(QStringLiteral("Perfil de Imposto cadastrado com sucesso.\rCódigo cadastrado: %1.").arg(id)));
    // Joining text with NULL gives NULL, and LIST skips NULLs, so without COALESCE a standard
    // taxation lacking a classification would drop out of the result. With it the single row reads
    // "1/".
    EXPECT_EQ(banco.valor("SELECT LIST(PADRAO || '/' || COALESCE(TRIM(CODCLASSIFICACAOFISCAL), '')) FROM "
                          "PERFILIMPOSTO_TRIBUTACAO")
                  .toString(),
              QStringLiteral("1/"));
    // One row is left, SP of the standard taxation: the state rows of the deleted one did not
    // reach the database.
    EXPECT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO_UF").toInt(), 1);
}

TEST_F(PerfilImpostoPeloMenu, PesquisaAbreOEscolhidoEConfigurarVoltaAoOcioso)
{
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    const int id = incluirPerfilPadrao(*tela, "ESCOLHIDO");
    dialogos.limpar();
    QStringList abertos;
    // Takes the place of the code that runs modal dialogs. It notes the class of each dialog and
    // returns without showing it, since a real modal loop would hold the test up. For the search
    // it sets the chosen code, as a user's choice would have done.
    Registro<dialogoModal::Executor>::registrar([&abertos, id](QDialog& d) {
        abertos << d.metaObject()->className();
        if (auto* pesquisa = qobject_cast<TfrmPerfilImpostoPesq*>(&d))
            pesquisa->IdPerfilSelecionado = id;
        return d.result();
    });
    clicar(*tela, "btnPesquisa");
    // The dialog was not accepted by anyone; the chosen code alone leads the register to load the
    // profile for consultation.
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Consulta"));
    EXPECT_EQ(controle<QLineEdit>(*tela, "edtDescricao")->text(), QStringLiteral("ESCOLHIDO"));
    // The consultation is closed first, so that btnConfigurar is pressed from the idle state.
    dialogos.responder(true);
    clicar(*tela, "btnCancelar");
    clicar(*tela, "btnConfigurar");
    // The names come in the order opened, one dialog per button.
    EXPECT_THAT(abertos, ElementsAre("TfrmPerfilImpostoPesq", "TfrmPerfilImpostoConfig"));
    EXPECT_TRUE(tela->Painel(0).isEmpty());
    EXPECT_TRUE(controle(*tela, "btnInclusao")->isEnabled());
}

TEST_F(PerfilImpostoPeloMenu, ExcluirTributacaoDaClassificacaoDeUmProdutoVinculadoPedeASenhaAlcada)
{
    configuracao(true, false);
    operacao("001", "2", "5102/6102");
    banco.executar(
        "INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) VALUES ('0001', '2203', 0, '22030000')");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(*tela, "btnInclusao");
    controle<QLineEdit>(*tela, "edtDescricao")->setText(QStringLiteral("CERVEJAS"));
    duploClique(*tela, "dbgTipoOper", 0);
    // The standard taxation goes first, as the one by classification is refused without it.
    for (const auto& [tipo, classificacao] : {std::pair<int, const char*>{0, nullptr}, {1, "0001"}}) {
        incluirTributacao(*tela, tipo, classificacao);
        preencherTributacao(*tela);
        clicar(*tela, "btnConfirmarImposto");
    }
    clicar(*tela, "btnOK");
    const int id = banco.valor("SELECT MAX(ID) FROM PERFILIMPOSTO").toInt();
    // Both taxations must have been saved, or there would be no row 1 to delete further down; the
    // messages explain a failure.
    ASSERT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO").toInt(), 2)
        << dialogos.textos().join(QLatin1Char('\n')).toStdString();
    // Two facts together call for the release: the product carries classification 0001 and is
    // linked to this profile.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODCLASFIS) VALUES ('000001', 'CERVEJA', '0001')");
    banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_ITENS (ID, ID_PERFILIMPOSTO, CODPROD) VALUES (1, %1, "
                                  "'000001')")
                       .arg(id));
    // The same words occur in both questions, so they are kept in one place.
    const QString assunto = QStringLiteral("a classificação fiscal \"0001\" de NCM \"22030000\"");

    // The product carries the classification: the release is asked, and
    // refused (the runner closes the dialog at once) nothing goes.
    TfrmPerfilImposto::AbrePerfil(id);
    clicar(*tela, "btnAlteracao");
    dialogos.limpar();
    duploClique(*tela, "dbgTiposTributacoesVinculadas", 1);
    // The first yes confirms the deletion, the second agrees to give the password. The password
    // dialog that follows ends without a release, so the taxation stays.
    dialogos.responder(true).responder(true);
    clicar(*tela, "btnExcluirImposto");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Confirma exclusão da tributação definida para " + assunto + "?",
                            "Existem produtos vinculados a tributação definida para \r" + assunto +
                                ", antes de realizar \ra exclusão será solicitado a senha alçada.\rInformar senha "
                                "alçada para continuar?"));
    EXPECT_EQ(tela->Motor().Tributacoes().Linhas().size(), 2);

    // Without such a product it goes without the release.
    banco.executar("UPDATE PRODUTO SET CODCLASFIS = NULL");
    dialogos.limpar();
    // The taxation is opened again, so that the deletion works on it in consultation as in the
    // first attempt.
    duploClique(*tela, "dbgTiposTributacoesVinculadas", 1);
    dialogos.responder(true);
    clicar(*tela, "btnExcluirImposto");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Confirma exclusão da tributação definida para " + assunto + "?",
                                               "Tributação excluída com sucesso."));
    EXPECT_EQ(tela->Motor().Tributacoes().Linhas().size(), 1);
}

TEST_F(PerfilImpostoPeloMenu, TeclasDaJanela)
{
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    auto* inclusao = controle<QPushButton>(*tela, "btnInclusao");
    inclusao->setFocus();
    // F2 does the same as btnInclusao; the key goes to the focused button and is handled by the
    // form.
    QTest::keyClick(inclusao, Qt::Key_F2);
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Inclusão"));
    // The description left blank with Enter keeps the focus.
    auto* descricao = controle<QLineEdit>(*tela, "edtDescricao");
    descricao->setFocus();
    QTest::keyClick(descricao, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Descrição do Perfil de Imposto não pode ficar em branco."));
    EXPECT_EQ(tela->focusWidget(), descricao);
    // PageDown and PageUp change the tab from within a field. The second key is sent to the same
    // field although its tab is no longer the current one.
    QTest::keyClick(descricao, Qt::Key_PageDown);
    EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Tributações"));
    QTest::keyClick(descricao, Qt::Key_PageUp);
    EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Identificadores"));
    dialogos.limpar();
    // The same Esc means two things: during an inclusion it offers to abort, in the idle state to
    // leave. The yes therefore ends the inclusion and the no keeps the window open.
    dialogos.responder(true).responder(false);
    QTest::keyClick(descricao, Qt::Key_Escape);
    EXPECT_TRUE(tela->Painel(0).isEmpty());
    // Aborting may close the field that had the focus, and focusWidget() is then null; in that
    // case the key goes to the form itself.
    QTest::keyClick(tela->focusWidget() ? tela->focusWidget() : tela, Qt::Key_Escape);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Deseja realmente abortar esta operação?", "Deseja sair da rotina?"));
    EXPECT_EQ(aberta<TfrmPerfilImposto>(), tela);

    dialogos.limpar();
    // Code 0 belongs to no profile and is refused with its own message, not with the one for a
    // code that is not found.
    TfrmPerfilImposto::AbrePerfil(0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Código do Perfil de Imposto inválido."));
}

TEST_F(PerfilImpostoPeloMenu, ClassificacaoComSegmentoAoLadoDaClassificacaoSoEClassificacaoSemCadastroSemVinculo)
{
    // With both settings on the list has four entries, and the pair of classification and segment
    // is index 3.
    configuracao(true, true);
    operacao("001", "2", "5102/6102");
    banco.executar(
        "INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) VALUES ('0001', '2203', 0, '22030000')");
    banco.executar("UPDATE OR INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO) VALUES ('001', 'VAREJO') MATCHING "
                   "(CODSEGMENTO)");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Controles().Itens(QStringLiteral("cmbTipoTributacao")),
              QStringList({"Padrão", "Classificação fiscal", "Segmento de mercado",
                           "Classificação fiscal/Segmento de mercado"}));
    clicar(*tela, "btnInclusao");
    controle<QLineEdit>(*tela, "edtDescricao")->setText(QStringLiteral("VAREJO"));
    duploClique(*tela, "dbgTipoOper", 0);
    // Type 2, the segment alone, is left out. Types 1 and 3 use the same classification, to show
    // that it does not count as a repeat when a segment goes with it.
    for (const auto& [tipo, classificacao] : {std::pair<int, const char*>{0, nullptr}, {1, "0001"}, {3, "0001"}}) {
        clicar(*tela, "btnIncluirImposto");
        controle<QComboBox>(*tela, "cmbTipoTributacao")->setCurrentIndex(tipo);
        if (classificacao)
            QTest::keyClicks(controle<QLineEdit>(*tela, "edtCodClasFiscal"), QString::fromLatin1(classificacao));
        if (tipo == 3) {
            // Asked with isHidden, which looks at the check box alone and not at whether its tab
            // is in front.
            EXPECT_FALSE(tela->PainelTributacoesGerais().chkAlteraValorTagICMSUFDest->isHidden());
            QTest::keyClicks(controle<QLineEdit>(*tela, "edtCodSegmento"), QStringLiteral("1"));
        }
        clicar(*tela, "btnCarregaImpostos");
        preencherTributacao(*tela);
        clicar(*tela, "btnConfirmarImposto");
    }
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("Imposto Padrão cadastrado com sucesso.",
                            "Imposto definido por classificação fiscal cadastrado com sucesso.",
                            "Imposto definido por classificação fiscal e segmento de mercado cadastrado com sucesso."));
    // The column holds the segment code, typed as "1" and completed to "001"; "-" marks the
    // taxations without one.
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 2), ElementsAre("-", "-", "001"));
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 3),
                ElementsAre("Padrão", "22030000", "22030000/VAREJO"));
    // A title click sorts by the column, a second one the other way round.
    auto* titulos = controle<QTableWidget>(*tela, "dbgTiposTributacoesVinculadas")->horizontalHeader();
    // The header's signal is emitted by hand. Sorting goes by the text shown: "Classificação
    // fiscal" comes before the longer text that begins with it, and "Padrão" last, so the standard
    // taxation is first only until the user sorts.
    emit titulos->sectionClicked(0);
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 0),
                ElementsAre("Classificação fiscal", "Classificação fiscal/Segmento de mercado", "Padrão"));
    emit titulos->sectionClicked(0);
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 0),
                ElementsAre("Padrão", "Classificação fiscal/Segmento de mercado", "Classificação fiscal"));
    clicar(*tela, "btnOK");
    const int id = banco.valor("SELECT MAX(ID) FROM PERFILIMPOSTO").toInt();
    ASSERT_EQ(banco.valor("SELECT COUNT(*) FROM PERFILIMPOSTO_TRIBUTACAO").toInt(), 3);

    // A classification no longer registered keeps its taxation, unlinked.
    banco.executar(
        "UPDATE PERFILIMPOSTO_TRIBUTACAO SET CODCLASSIFICACAOFISCAL = '0009' WHERE COALESCE(TRIM(CODSEGMENTO), '') = "
        "'' "
        "AND PADRAO = 0");
    // The update above meets one row only, the one that is not standard and has a blank segment,
    // and gives it code 0009, which CLASFISC does not have.
    TfrmPerfilImposto::AbrePerfil(id);
    // The engine still holds three taxations while the grid shows two. The number of grid rows
    // therefore cannot stand for the number of taxations.
    EXPECT_EQ(tela->Motor().Tributacoes().Linhas().size(), 3);
    EXPECT_THAT(coluna(*tela, "dbgTiposTributacoesVinculadas", 0),
                ElementsAre("Padrão", "Classificação fiscal/Segmento de mercado"));
}

TEST_F(PerfilImpostoPeloMenu, AlteracaoGravaOPerfilComSuaUnicaTributacao)
{
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    const int id = incluirPerfilPadrao(*tela, "ANTES");
    // The key is noted before the change, to tell an updated row from one deleted and inserted
    // again.
    const int tributacao = banco.valor("SELECT ID FROM PERFILIMPOSTO_TRIBUTACAO").toInt();
    dialogos.limpar();
    TfrmPerfilImposto::AbrePerfil(id);
    clicar(*tela, "btnAlteracao");
    EXPECT_EQ(tela->Painel(0), QStringLiteral("Alteração"));
    // Only fields of the profile itself are changed. The taxation is not opened, yet it must come
    // through the save unharmed.
    controle<QLineEdit>(*tela, "edtDescricao")->setText(QStringLiteral("DEPOIS"));
    controle<QCheckBox>(*tela, "chkAtivo")->setChecked(false);
    clicar(*tela, "btnOK");
    EXPECT_THAT(dialogos.textos(), ElementsAre("Dados alterados com sucesso."));
    EXPECT_TRUE(tela->Painel(0).isEmpty());
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT DESCRICAO || '/' || ATIVO FROM PERFILIMPOSTO WHERE ID = %1").arg(id))
                  .toString(),
              QStringLiteral("DEPOIS/0"));
    // The standard taxation keeps its key and its state row.
    EXPECT_EQ(banco.valor("SELECT LIST(ID) FROM PERFILIMPOSTO_TRIBUTACAO").toInt(), tributacao);
    EXPECT_EQ(banco.valor("SELECT LIST(UF || '/' || TRIM(CSOSN)) FROM PERFILIMPOSTO_TRIBUTACAO_UF").toString(),
              QStringLiteral("SP/0102"));
}

TEST_F(PerfilImpostoPeloMenu, ListaDoPerfilConsultadoVaiAPreviaEVoltaAoOcioso)
{
    // The preview window, recorded.
    class Previa : public IImpressaoDesenhada {
    public:
        // Keeps only the title; the drawing is not carried out, so the layout of the listing is
        // not covered here.
        void Visualizar(const QString& Titulo, const Desenho&) override { titulos << Titulo; }
        // Does nothing, so a listing sent straight to the printer would leave titulos empty and
        // fail the test.
        void Imprimir(const QString&, const Desenho&, const QString&, bool) override {}
        QStringList titulos;
    } previa;
    // Declared after previa and so destroyed before it: the replacement does not outlast the
    // object it points to.
    Registro<IImpressaoDesenhada>::Substituicao substituicao(&previa);
    operacao("001", "2", "5102/6102");
    TfrmPerfilImposto* tela = abrir();
    ASSERT_NE(tela, nullptr);
    const int id = incluirPerfilPadrao(*tela, "LISTADO");
    dialogos.limpar();
    TfrmPerfilImposto::AbrePerfil(id);
    // The listing is asked for from the consultation that AbrePerfil opened, so it has a profile
    // to work on.
    clicar(*tela, "btnLista");
    // Exactly one preview, so the notice about the missing products does not keep the listing from
    // being shown.
    EXPECT_EQ(previa.titulos.size(), 1);
    EXPECT_TRUE(tela->Painel(0).isEmpty());
    // No linked product: the listing says so and lists the taxations.
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Only the start of the message is compared. It is converted to std::string because StartsWith
    // works on standard strings.
    EXPECT_THAT(dialogos.textos().first().toStdString(), ::testing::StartsWith("Não existe(m) produto(s) vinculados"));
}

}  // namespace teste_registers_taxes_screens_frm_perfil_imposto_test
