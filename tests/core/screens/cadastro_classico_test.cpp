/*
 * Takes a small register screen, kept over an in-memory map, through idle, inclusion, alteration,
 * consultation, browsing and grid search. TRegistroTeste supplies the hooks that show, save and
 * delete rows, while the fixture holds the map and the access level, opens the screen and sends it
 * clicks and keys. The level is set before the screen is opened, and the switches in variantes()
 * after it. Results are read from the widgets, from Opcao and Status, and from the map that the
 * screen writes to directly.
 */
#include "core/screens/cadastro_classico.h"

#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QFormLayout>
#include <QLineEdit>
#include <QMap>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_core_screens_cadastro_classico_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// A register of the older kind over rows kept by the test: key and
// description.
class TRegistroTeste : public TCadastroClassico {
public:
    // The map is held by reference and must outlive the screen. The lambda captures the parameter
    // because the base is built before the member linhas is bound. keys() comes in ascending
    // order, which is the order browsing follows.
    explicit TRegistroTeste(QMap<QString, QString>& Linhas)
        : TCadastroClassico(TConjuntoChaves::DeCodigos([&Linhas] { return Linhas.keys(); }), false, nullptr),
          linhas(Linhas)
    {
        // The fixture stores the level under FREGISTROTESTE, the upper-case form of this name, so
        // the two must change together.
        setObjectName(QStringLiteral("FRegistroTeste"));
        auto* form = new QFormLayout(AreaCampos);
        Codigo = new QLineEdit(AreaCampos);
        Codigo->setObjectName(QStringLiteral("Codigo"));
        Descricao = new QLineEdit(AreaCampos);
        Descricao->setObjectName(QStringLiteral("Descricao"));
        form->addRow(Codigo);
        form->addRow(Descricao);
        // Comes after the fields are created, because their pointers are handed to the base here.
        DefineCadastro(&conjunto_, Codigo, true, QStringLiteral("Registro"));
        DefineClassico(Descricao, QStringLiteral("Nenhum registro."), QStringLiteral("Não cadastrado."), 1,
                       QStringLiteral("AEC"));
    }

    void OpcaoConsulta() override
    {
        TFrmCadastroBasico::OpcaoConsulta();
        // Set after the base step, so that nothing the base does to the buttons can undo it.
        BtOk->setEnabled(true);
    }
    void PMostraDados() override
    {
        Codigo->setText(conjunto_.Atual(0));
        // value() gives an empty text for a key that is not in the map and, unlike operator[] on a
        // map open to changes, does not insert it.
        Descricao->setText(linhas.value(conjunto_.Atual(0)));
    }
    void OpcaoPesquisa() override
    {
        TFrmCadastroBasico::OpcaoPesquisa();
        // Filled in key order, so with the fixture's rows grid row 0 is 10 and row 1 is 20, which
        // the search test counts on.
        QList<QStringList> grade;
        for (auto it = linhas.cbegin(); it != linhas.cend(); ++it)
            grade << QStringList{it.key(), it.value()};
        cadastroClassico::PreencherGrade(GridPesq, modeloPesquisa_.get(),
                                         {QStringLiteral("Código"), QStringLiteral("Descrição")}, grade);
        cadastroClassico::MostraModos(*this, false);
        navegando_ = true;
        GridPesq->setFocus();
    }
    void PGravaDados() override
    {
        // Counts saves that the map cannot show, such as a row written back with the same text.
        ++gravacoes;
        // insert replaces the value of an existing key, so the same line serves inclusion and
        // alteration.
        linhas.insert(Codigo->text(), Descricao->text());
    }
    TProximoCodigo CodigoProposto() override
    {
        // The largest key is the last in text order, not in number order: X9 comes after 20.
        // lastKey() needs a non-empty map, hence the empty text for an empty one. With numera off
        // nothing is proposed.
        return numera ? TProximoCodigo::DoMaior(linhas.isEmpty() ? QString() : linhas.lastKey(), 2)
                      : TProximoCodigo();
    }
    // Returned by reference so that a test can change the switches of a screen already open.
    TVariantesCadastro& variantes() { return variantes_; }
    bool ExcluiExibido() override
    {
        linhas.remove(conjunto_.Atual(0));
        return true;
    }
    void ExibeConsulta() override
    {
        // The row is shown first, then the buttons are set; Opcao C together with navegando_ is
        // what marks the screen as browsing.
        PMostraDados();
        cadastroClassico::BotoesConsulta(*this);
        Opcao = QStringLiteral("C");
        navegando_ = true;
    }

    // The fixture's own map, so a save or deletion is visible to the test at once.
    QMap<QString, QString>& linhas;
    QLineEdit* Codigo;
    QLineEdit* Descricao;
    int gravacoes = 0;
    bool numera = false;
};

class CadastroClassico : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
        definirNivel(QStringLiteral("3"));
    }
    void TearDown() override
    {
        // The screen goes first, while the map it refers to still exists. If it has already closed
        // and deleted itself, the QPointer is null and delete does nothing.
        delete tela.data();
        TabelaAcessos().Limpar();
        ValoresLogin() = TValoresLogin();
    }
    void definirNivel(const QString& Nivel)
    {
        // Clearing first leaves at most one row in the table. An empty level adds none, which is
        // the case of a user without access to the screen.
        TabelaAcessos().Limpar();
        if (!Nivel.isEmpty())
            TabelaAcessos().Adicionar(QStringLiteral("FREGISTROTESTE"), Nivel);
    }
    TRegistroTeste* abrir()
    {
        // The screen has no parent and the QPointer does not own it. A test that opens a second
        // one must delete the first, or TearDown would reach just the latest.
        tela = new TRegistroTeste(linhas);
        mostrarAtiva(*tela);
        return tela;
    }
    void tecla(Qt::Key Tecla)
    {
        // The key goes where real typing would go, to the widget with the focus, or to the screen
        // itself when none has it.
        QWidget* alvo = tela->focusWidget() ? tela->focusWidget() : tela.data();
        QTest::keyClick(alvo, Tecla);
    }
    void digitarCodigo(const QString& Texto, Qt::Key Saida = Qt::Key_Return)
    {
        // setText does not move the focus, so the leaving key reaches Codigo only if it already
        // has the focus. Return asks for the key to be checked and Tab does not.
        tela->Codigo->setText(Texto);
        tecla(Saida);
    }
    // Consults the row of that key, which leaves it shown for browsing.
    void consultar(const QString& Codigo)
    {
        tela->BtConsultaClick();
        digitarCodigo(Codigo);
    }

    QMap<QString, QString> linhas{{QStringLiteral("10"), QStringLiteral("FERRAGENS")},
                                  {QStringLiteral("20"), QStringLiteral("TINTAS")}};
    void ativar()
    {
        // sendEvent delivers at once, so the test does not depend on the window system really
        // switching windows.
        QEvent ativacao(QEvent::WindowActivate);
        QCoreApplication::sendEvent(tela.data(), &ativacao);
    }
    int linhaDaGrade() const { return tela->GridPesq->currentIndex().row(); }

    // Becomes null when the screen is deleted, which is how the tests see that it has closed.
    QPointer<TRegistroTeste> tela;
    DialogosRoteirizados dialogos;
};

TEST_F(CadastroClassico, BotoesEmEsperaENaConsultaSeguemONivel)
{
    struct Caso {
        const char* nivel;
        bool incluir, alterar, excluir, consultar, listar;
    };
    // Level 1 consults, level 2 adds inclusion, alteration and listing, and level 3 adds deletion.
    const Caso casos[] = {
        {"3", true, true, true, true, true},
        {"2", true, true, false, true, true},
        {"1", false, false, false, true, false},
        {"", false, false, false, false, false},  // no level: nothing
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nivel);
        definirNivel(QString::fromLatin1(c.nivel));
        abrir();
        EXPECT_EQ(tela->BtIncluir->isEnabled(), c.incluir);
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.alterar);
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.excluir);
        EXPECT_EQ(tela->BtConsulta->isEnabled(), c.consultar);
        EXPECT_EQ(tela->BtPesquisa->isEnabled(), c.consultar);
        EXPECT_EQ(tela->BtLista->isEnabled(), c.listar);
        EXPECT_FALSE(tela->BtOk->isEnabled());
        EXPECT_FALSE(tela->BtCancelar->isEnabled());
        EXPECT_FALSE(tela->Descricao->isEnabled());
        // Without a level Consulta is off, so there is no row to browse.
        if (c.consultar) {
            consultar(QStringLiteral("10"));
            EXPECT_TRUE(tela->Navegando());
            EXPECT_EQ(tela->Descricao->text(), QStringLiteral("FERRAGENS"));
            // Alteration and deletion keep following the level while a row is shown.
            EXPECT_EQ(tela->BtAlterar->isEnabled(), c.alterar);
            EXPECT_EQ(tela->BtExcluir->isEnabled(), c.excluir);
            EXPECT_FALSE(tela->BtOk->isEnabled());
            EXPECT_TRUE(tela->BtProximo->isVisible());
            EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
        }
        // The next turn opens a new screen, which takes up the next level.
        delete tela.data();
    }
}

TEST_F(CadastroClassico, ProximoEAnteriorDaoAVoltaNasPontas)
{
    abrir();
    consultar(QStringLiteral("20"));
    tela->BtProximoClick();  // past the last: the first, with a beep
    EXPECT_EQ(tela->Codigo->text(), QStringLiteral("10"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("FERRAGENS"));
    tela->BtAnteriorClick();  // before the first: the last
    EXPECT_EQ(tela->Codigo->text(), QStringLiteral("20"));
    // Browsing shows a row without opening it for typing.
    EXPECT_FALSE(tela->Descricao->isEnabled());
}

TEST_F(CadastroClassico, ChaveSoEConferidaAoSairComEnter)
{
    abrir();
    tela->BtConsultaClick();
    digitarCodigo(QStringLiteral("99"), Qt::Key_Tab);  // left with Tab: not checked
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(tela->Codigo->text(), QStringLiteral("99"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("C"));

    // Tab took the focus away; without this Enter would go to another widget and the key would not
    // be checked.
    tela->Codigo->setFocus();
    digitarCodigo(QStringLiteral("99"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não cadastrado.")));
    // An unknown key is cleared and the field keeps the focus, ready for another try.
    EXPECT_TRUE(tela->Codigo->text().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->Codigo);
    EXPECT_FALSE(tela->Navegando());
}

TEST_F(CadastroClassico, EscVoltaAEsperaEFechaQuandoOcioso)
{
    abrir();
    tela->BtIncluirClick();
    ASSERT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    tecla(Qt::Key_Escape);  // in a mode: idle
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_FALSE(tela->Codigo->isEnabled());

    consultar(QStringLiteral("10"));
    ASSERT_TRUE(tela->Navegando());
    tecla(Qt::Key_Escape);  // browsing: idle
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_FALSE(tela->Navegando());
    EXPECT_FALSE(tela->BtProximo->isVisible());
    EXPECT_TRUE(tela->Codigo->text().isEmpty());
    ASSERT_TRUE(tela);

    tecla(Qt::Key_Escape);  // idle: the screen closes
    // The closed screen is deleted by a posted event. Sending the pending deletions here runs it
    // without an event loop, so the pointer can turn null.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tela);
}

TEST_F(CadastroClassico, OkPorModo)
{
    abrir();
    // inclusion: saved, and the screen stays in inclusion with empty fields
    tela->BtIncluirClick();
    digitarCodigo(QStringLiteral("30"));
    tela->Descricao->setText(QStringLiteral("COLAS"));
    tela->BtOkClick();
    EXPECT_EQ(linhas.value(QStringLiteral("30")), QStringLiteral("COLAS"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(tela->Codigo->text().isEmpty());
    EXPECT_TRUE(tela->Descricao->text().isEmpty());
    tela->BtCancelarClick();

    // alteration by a typed key: the first Ok opens the row, the second saves
    tela->BtAlterarClick();
    tela->Codigo->setText(QStringLiteral("10"));
    tela->BtOkClick();
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("FERRAGENS"));
    EXPECT_TRUE(tela->Descricao->isEnabled());
    // PGravaDados saves under the text of this field, so the key is locked while the row is being
    // changed.
    EXPECT_FALSE(tela->Codigo->isEnabled());
    tela->Descricao->setText(QStringLiteral("FERRAGENS NOVAS"));
    // The typed text is still just in the field: the first Ok loaded the row and saved nothing.
    EXPECT_EQ(linhas.value(QStringLiteral("10")), QStringLiteral("FERRAGENS"));
    tela->BtOkClick();
    EXPECT_EQ(linhas.value(QStringLiteral("10")), QStringLiteral("FERRAGENS NOVAS"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));

    // alteration of a row shown for browsing goes back to showing it
    tela->BtCancelarClick();
    consultar(QStringLiteral("20"));
    // The row is already loaded from browsing, so the fields open at once and a single Ok saves.
    tela->BtAlterarClick();
    EXPECT_TRUE(tela->Descricao->isEnabled());
    tela->Descricao->setText(QStringLiteral("TINTAS E VERNIZES"));
    tela->BtOkClick();
    EXPECT_EQ(linhas.value(QStringLiteral("20")), QStringLiteral("TINTAS E VERNIZES"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("TINTAS E VERNIZES"));
}

TEST_F(CadastroClassico, PesquisaDigitaAdianteEExcluiComDeleteConformeAsChaves)
{
    using Exclusao = TVariantesCadastro::ExclusaoNaPesquisa;
    struct Caso {
        const char* nivel;
        bool buscaIncremental;
        Exclusao exclusao;
        int linhaAposT;
        bool excluiu;
    };
    const Caso casos[] = {
        {"3", true, Exclusao::NivelQueExclui, 1, true},
        {"2", true, Exclusao::NivelQueExclui, 1, false},  // only for the level that deletes
        {"2", true, Exclusao::QualquerNivel, 1, true},
        {"3", false, Exclusao::Nenhuma, 0, false},  // switches off: the grid keeps its row
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.nivel << " " << static_cast<int>(c.exclusao));
        // Put back on each turn, because an earlier case may have deleted row 20.
        linhas = {{QStringLiteral("10"), QStringLiteral("FERRAGENS")}, {QStringLiteral("20"), QStringLiteral("TINTAS")}};
        definirNivel(QString::fromLatin1(c.nivel));
        abrir();
        tela->variantes().BuscaIncremental = c.buscaIncremental;
        // Column 1 is the description, so typing T moves from FERRAGENS in row 0 to TINTAS in row
        // 1.
        tela->variantes().ColunaBusca = 1;
        tela->variantes().ExcluiNaPesquisa = c.exclusao;
        tela->BtPesquisaClick();
        ASSERT_TRUE(tela->GridPesq->isVisible());
        ASSERT_EQ(linhaDaGrade(), 0);
        QTest::keyClicks(tela->GridPesq, QStringLiteral("T"));
        EXPECT_EQ(linhaDaGrade(), c.linhaAposT);
        if (c.buscaIncremental) {
            EXPECT_EQ(tela->TextoBusca(), QStringLiteral("T"));
        }
        // Delete acts on the row the search has reached. In the first case that is 20, which
        // leaves the map; at level 2 it goes only under QualquerNivel.
        QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
        EXPECT_EQ(linhas.contains(QStringLiteral("20")), !c.excluiu);
        delete tela.data();
    }
}

TEST_F(CadastroClassico, EscOciosoSoFechaComConsultaQuandoPedido)
{
    definirNivel(QString());
    abrir();
    // With this switch an idle Esc closes the screen only while Consulta is enabled.
    tela->variantes().FechaSoComConsulta = true;
    tecla(Qt::Key_Escape);  // no level: Consulta is off and the screen stays
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(tela);
    EXPECT_TRUE(tela->isVisible());

    // The first screen is still open and has to go before another is opened.
    delete tela.data();
    // Level 1 is the lowest that enables Consulta, which is enough for Esc to close.
    definirNivel(QStringLiteral("1"));
    abrir();
    tela->variantes().FechaSoComConsulta = true;
    tecla(Qt::Key_Escape);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(tela);
}

TEST_F(CadastroClassico, VoltarAJanelaReleONivelOuLargaOQueEstavaEmCurso)
{
    abrir();
    tela->variantes().ReleNivelOcioso = true;
    // Changes the table behind an open screen; its buttons stay at level 3 until the window is
    // activated.
    definirNivel(QStringLiteral("1"));
    ativar();  // idle: the level is read anew
    EXPECT_FALSE(tela->BtIncluir->isEnabled());
    EXPECT_TRUE(tela->BtConsulta->isEnabled());

    tela->BtConsultaClick();
    ativar();  // a mode under way is kept
    EXPECT_EQ(tela->Opcao, QStringLiteral("C"));

    tela->variantes().LargaAoVoltar = true;
    ativar();  // now dropped
    EXPECT_TRUE(tela->Opcao.isEmpty());
    EXPECT_EQ(tela->Status(), QString());

    // With both switches off the table says 3 but the screen still works with level 1, so Incluir
    // stays disabled.
    tela->variantes().ReleNivelOcioso = false;
    tela->variantes().LargaAoVoltar = false;
    definirNivel(QStringLiteral("3"));
    ativar();  // nothing read again
    EXPECT_FALSE(tela->BtIncluir->isEnabled());
}

TEST_F(CadastroClassico, AlteracaoNumOkSoQuandoPedido)
{
    abrir();
    // Without this switch turned off, alteration takes two Oks, as the test of the modes shows.
    tela->variantes().AlteracaoEmDoisOks = false;
    tela->BtAlterarClick();
    tela->Codigo->setText(QStringLiteral("10"));
    tela->BtOkClick();  // loads the row and saves it at once
    // The row went back unchanged, so the count is the sign that it was saved.
    EXPECT_EQ(tela->gravacoes, 1);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    // The key field is open again for the next row, where the two-step form keeps it locked during
    // the change.
    EXPECT_TRUE(tela->Codigo->isEnabled());

    // Enter loads the row; the Ok after it saves what was changed
    digitarCodigo(QStringLiteral("20"));
    EXPECT_TRUE(tela->Descricao->isEnabled());
    tela->Descricao->setText(QStringLiteral("VERNIZES"));
    tela->BtOkClick();
    EXPECT_EQ(tela->gravacoes, 2);
    EXPECT_EQ(linhas.value(QStringLiteral("20")), QStringLiteral("VERNIZES"));
}

TEST_F(CadastroClassico, InclusaoPropoeOCodigoSeguinteOuAvisaDoMaiorQueNaoENumero)
{
    abrir();
    tela->numera = true;
    tela->BtIncluirClick();
    // The largest of the keys 10 and 20 is 20, so 21 is proposed.
    EXPECT_EQ(tela->Codigo->text(), QStringLiteral("21"));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    tela->BtCancelarClick();

    // Letters sort after digits, so X9 becomes the last key and takes the place of 20 as the
    // largest.
    linhas.insert(QStringLiteral("X9"), QStringLiteral("OUTROS"));
    tela->BtIncluirClick();
    // No number can follow X9, so the field is left empty; the inclusion still starts and the user
    // types the code.
    EXPECT_TRUE(tela->Codigo->text().isEmpty());
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral(
                                       u"Não foi possível propor o próximo código: o maior código cadastrado (X9) "
                                       u"não é numérico.")));
}

}  // namespace

}  // namespace teste_core_screens_cadastro_classico_test
