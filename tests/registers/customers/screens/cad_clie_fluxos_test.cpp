// The customer register as a user works it: the window opened by its menu
// item, the option buttons by the access level, an inclusion typed and
// confirmed, a customer found by its code and altered, consulted and
// deleted, Cancelar's question, a refused check and the inclusion the
// exchanges screen asks for, on a real database.
#include "access/menu/niveis_acesso_menu.h"
#include "access/sessao/sessao.h"
#include "core/conexao/credenciais_bde.h"
#include "core/interface/servicos_desktop.h"
#include "core/screens/dialogo_modal.h"
#include "core/sessao/sessao_atual.h"
#include "core/sessao/tabela_acessos.h"
#include "core/sessao/valores_login.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "registers/customers/screens/cad_clie.h"
#include "registers/screens/registro_telas_registers.h"
#include "shell/menu/screens/menu_itens.h"
#include "shell/menu/screens/menu_prin.h"
#include "shell/menu/valores_menu.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "registers/customers/screens/janela_cad_clie_teste.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace teste_registers_customers_screens_cad_clie_fluxos_test {

namespace {

// Runs the customer register through its buttons and keys and checks three things: the screen's
// state, the scripted dialogs and the rows in the database. Estado().Opcao tells the mode: empty
// when idle, otherwise I, A, E, C or P for inclusion, alteration, deletion, consultation and
// search. The helpers press a button, fill in a valid customer or look one up by code. Answers are
// scripted before the action that raises the question, and the dialog log is cleared before an
// action whose messages are compared.
class FluxosCadClie : public JanelaCadClieTeste {
protected:
    void prepararBanco() override
    {
        // The state is written with MATCHING, so a row for SP that already exists is updated
        // instead of duplicated. The city below refers to this state, and preencher uses its code,
        // 50308, for both the main and the NF-e address.
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('SP') MATCHING (ESTADO)"));
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, ESTADO, CIDADE, CODMUNICIPIO) "
                                      "VALUES ('50308', 'SP', 'SAO PAULO', '3550308')"));
    }
    void prepararLogin() override { ValoresLogin().DataMovimento = QStringLiteral("05/03/2024"); }

    static void clicar(TFCadClie* Tela, const char* Botao)
    {
        auto* b = Tela->findChild<QAbstractButton*>(QString::fromLatin1(Botao));
        ASSERT_NE(b, nullptr) << Botao;
        // A disabled button swallows click() silently, so it has to fail here. The ASSERT ends
        // this helper only, and the calling test goes on to its own checks.
        ASSERT_TRUE(b->isEnabled()) << Botao;
        b->click();
        QApplication::processEvents();
    }

    // A customer every check accepts, typed into the fields.
    static void preencher(TFCadClie* Tela, const QString& Nome)
    {
        // The street carries a double space inside and one at the end on purpose: "RUA  DAS FLORES
        // " is expected in the table as "RUA DAS FLORES". Passing an empty Nome gives a customer
        // whose other fields are all filled, which the refusal test uses.
        const QPair<const char*, QString> campos[] = {
            {"CodTipoPes", QStringLiteral("F")},          {"CGCCPF", QStringLiteral("11144477735")},
            {"Nome", Nome},                               {"Cep", QStringLiteral("01310100")},
            {"Endereco", QStringLiteral("RUA  DAS FLORES ")}, {"edtNumero", QStringLiteral("12A")},
            {"Bairro", QStringLiteral("CENTRO")},         {"Estado", QStringLiteral("SP")},
            {"CodCidade", QStringLiteral("50308")},       {"EMail", QStringLiteral("cliente@loja.com.br")},
            {"EnderecoNfe", QStringLiteral("RUA DAS FLORES")}, {"NumeroNfe", QStringLiteral("12")},
            {"edtBairroNfe", QStringLiteral("CENTRO")},   {"edtEstadoNfe", QStringLiteral("SP")},
            {"edtCodCidadeNfe", QStringLiteral("50308")}, {"edtCepNfe", QStringLiteral("01310100")},
        };
        // The fields are set in table order, so the person type is in place before the CGCCPF, and
        // the state before the city code.
        for (const auto& [campo, valor] : campos)
            Tela->DefinirTexto(QString::fromLatin1(campo), valor);
    }

    // The code typed into the code field and left with Enter.
    static void buscarCodigo(TFCadClie* Tela, const QString& Codigo)
    {
        // The Return below is sent to the focused widget, so the focus must reach the code field
        // before the key is sent.
        Tela->Focar(QStringLiteral("CodCliente"));
        QApplication::processEvents();
        Tela->DefinirTexto(QStringLiteral("CodCliente"), Codigo);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QApplication::processEvents();
    }

    // Returns the single value of the query as a number. It serves the COUNT(*) checks and also
    // reads the NUMEROCLIENTES counter.
    int linhas(const QString& Sql) { return banco.valor(Sql).toInt(); }
};

}  // namespace

// The four parts form a chain on one customer, 00000001: the alteration needs the row the
// inclusion wrote, the consultation expects the altered name, and the deletion removes that row. A
// failure early on therefore shows up again in the later parts.
TEST_F(FluxosCadClie, IncluiAlteraConsultaEExcluiUmCliente)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->Estado().Opcao, QString());

    // Inclusion: the code is drawn at OK, the rows written, and a new
    // inclusion begins.
    clicar(tela, "BtInc");
    ASSERT_EQ(tela->Estado().Opcao, QStringLiteral("I"));
    EXPECT_FALSE(tela->Habilitado(QStringLiteral("CodCliente")));
    preencher(tela, QStringLiteral("MARIA DA SILVA"));
    dialogos.limpar();
    clicar(tela, "BtOk");
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O código deste cliente é 00000001")});
    // The stored street has lost the extra spaces preencher typed, and ATIVO is 'S' although it is
    // not among the typed fields.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000001' AND NOME = "
                                    "'MARIA DA SILVA' AND ENDERECO = 'RUA DAS FLORES' AND ATIVO = 'S'")),
              1);
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM COMPCLIE WHERE CODCLIENTE = '00000001'")), 1);
    // The counter of company '00' stands at 1 after the first code drawn, in step with 00000001.
    EXPECT_EQ(linhas(QStringLiteral("SELECT NUMEROCLIENTES FROM NCLIENTE WHERE CODEMPRESA = '00'")), 1);
    EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QString());
    // The save has already begun another inclusion, so leaving it raises the abort question; the
    // "Sim" must be scripted before the click.
    dialogos.responder(true);
    clicar(tela, "BtCancelar");
    EXPECT_EQ(tela->Estado().Opcao, QString());

    // Alteration: found by its code, the name changed and stored; the
    // alteration starts again for the next code.
    clicar(tela, "BtAlt");
    // A short code is enough: "1" is completed to 00000001 on leaving the field.
    buscarCodigo(tela, QStringLiteral("1"));
    EXPECT_EQ(tela->Texto(QStringLiteral("CodCliente")), QStringLiteral("00000001"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QStringLiteral("MARIA DA SILVA"));
    ASSERT_TRUE(tela->Habilitado(QStringLiteral("Nome")));
    tela->DefinirTexto(QStringLiteral("Nome"), QStringLiteral("MARIA SOUZA"));
    dialogos.limpar();
    clicar(tela, "BtOk");
    // An alteration saves without a message, unlike the inclusion, which announces the new code.
    // Any text that does appear is printed with the failure.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000001' AND NOME = "
                                    "'MARIA SOUZA'")),
              1);
    // Found by its code, the customer leaves the screen in alteration with blank fields after the
    // save. Found by its CPF/CNPJ, it returns the screen to idle, as the next test shows.
    EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("A"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QString());
    dialogos.responder(true);
    clicar(tela, "BtCancelar");

    // Consultation: the stored fields shown, none open.
    clicar(tela, "BtCons");
    buscarCodigo(tela, QStringLiteral("00000001"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QStringLiteral("MARIA SOUZA"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Bairro")), QStringLiteral("CENTRO"));
    EXPECT_EQ(tela->Texto(QStringLiteral("PNomeCliente")), QStringLiteral("00000001 - MARIA SOUZA"));
    EXPECT_FALSE(tela->Habilitado(QStringLiteral("Nome")));
    clicar(tela, "BtCancelar");

    // Deletion of a customer without movements, after "Sim".
    clicar(tela, "BtExc");
    dialogos.limpar();
    // The deletion has no BtOk step: Enter on the code field brings up the question, so the answer
    // must be ready before buscarCodigo.
    dialogos.responder(true);
    buscarCodigo(tela, QStringLiteral("1"));
    // Looks for the question among the messages and does not require it to be the only one.
    EXPECT_TRUE(dialogos.textos().contains(QStringLiteral("Confirma exclusão deste cliente?")))
        << dialogos.textos().join(u'|').toStdString();
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000001'")), 0);
}

// The customer is created through the screen itself, so the CPF/CNPJ searched for further down is
// the very one preencher typed.
TEST_F(FluxosCadClie, NaAlteracaoOCnpjCpfAchaOClienteEOOkVoltaAoRepouso)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    preencher(tela, QStringLiteral("ANA PEREIRA"));
    clicar(tela, "BtOk");
    dialogos.responder(true);
    clicar(tela, "BtCancelar");

    clicar(tela, "BtAlt");
    // Here the Return must leave the CPF/CNPJ field and not the code field, so that the number is
    // what finds the customer.
    tela->Focar(QStringLiteral("CGCCPF"));
    QApplication::processEvents();
    tela->DefinirTexto(QStringLiteral("CGCCPF"), QStringLiteral("11144477735"));
    dialogos.limpar();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tela->Texto(QStringLiteral("CodCliente")), QStringLiteral("00000001"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QStringLiteral("ANA PEREIRA"));
    ASSERT_TRUE(tela->Habilitado(QStringLiteral("Nome")));
    tela->DefinirTexto(QStringLiteral("Nome"), QStringLiteral("ANA P SILVA"));
    clicar(tela, "BtOk");
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE = '00000001' AND NOME = "
                                    "'ANA P SILVA'")),
              1);
    // Chosen by its number, the customer's save ends the alteration.
    EXPECT_EQ(tela->Estado().Opcao, QString());
    // The option button is open again, which confirms idle from the user's side.
    EXPECT_TRUE(tela->Habilitado(QStringLiteral("BtAlt")));
}

// Two refusals in the same inclusion: first a blank name, then a bad e-mail on another tab. After
// each one no customer may have been written.
TEST_F(FluxosCadClie, UmaChecagemRecusadaNoOkNaoGravaNada)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    // Every field but the name holds an accepted value, so the name is the one left to refuse.
    preencher(tela, QString());
    dialogos.limpar();
    clicar(tela, "BtOk");
    EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("O nome não pode ficar em branco.")});
    EXPECT_EQ(tela->Focado(), QStringLiteral("Nome"));
    EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("I"));
    // A row with code '00000000' is left out of the count, so its presence does not disturb the
    // check.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE <> '00000000'")), 0);
    // The refused save has not used up a number either: the counter table is still empty, whereas
    // a successful inclusion leaves a row in it.
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM NCLIENTE")), 0);

    // A field refused on another tab: its tab comes forward with the focus.
    preencher(tela, QStringLiteral("MARIA"));
    // Must come after preencher, which writes a valid address into the same field. The text has a
    // space and no @.
    tela->DefinirTexto(QStringLiteral("EMail"), QStringLiteral("maria loja"));
    // The other tab is brought forward first; otherwise finding "Complementares" in front
    // afterwards would prove nothing.
    tela->MostrarAba(QStringLiteral("Dados Iniciais"));
    dialogos.limpar();
    clicar(tela, "BtOk");
    EXPECT_EQ(dialogos.textos(),
              QStringList{QStringLiteral("O e-mail informado não é válido ou possui caracteres especiais.")});
    EXPECT_EQ(tela->AbaAtual(), QStringLiteral("Complementares"));
    EXPECT_EQ(tela->Focado(), QStringLiteral("EMail"));
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODCLIENTE <> '00000000'")), 0);
}

TEST_F(FluxosCadClie, AbandonarUmaInclusaoPerguntaAntes)
{
    // "Cancelar", Esc and "Sair" in an inclusion: "Não" keeps it, "Sim"
    // leaves it (Sair closing the window).
    enum class Modo { Cancelar, Esc, Sair };
    for (const Modo modo : {Modo::Cancelar, Modo::Esc, Modo::Sair}) {
        TFCadClie* tela = abrir();
        ASSERT_NE(tela, nullptr);
        // Sair destroys the window and leaves tela dangling. The QPointer turns null by itself, so
        // it is asked before tela is used again.
        QPointer<TFCadClie> guarda(tela);
        clicar(tela, "BtInc");
        // "Não" goes first because it keeps the inclusion open, which lets the same window be
        // tried again with "Sim".
        for (const bool sim : {false, true}) {
            tela->DefinirTexto(QStringLiteral("Nome"), QStringLiteral("JOAO"));
            dialogos.limpar();
            dialogos.responder(sim);
            if (modo == Modo::Cancelar) {
                clicar(tela, "BtCancelar");
            } else if (modo == Modo::Esc) {
                // Esc is sent to the focused widget, so a field of this window has to hold the
                // focus.
                tela->Focar(QStringLiteral("Nome"));
                QApplication::processEvents();
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
                QApplication::processEvents();
            } else {
                clicar(tela, "BtSair");
            }
            // processEvents does not deliver deferred deletes when no event loop is running, so
            // they are sent explicitly. Without this the closed window would still exist when
            // guarda is checked.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Deseja realmente abortar esta operação?")})
                << static_cast<int>(modo) << sim;
            if (!sim) {
                ASSERT_FALSE(guarda.isNull());
                EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("I"));
                EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QStringLiteral("JOAO"));
            } else if (modo == Modo::Sair) {
                EXPECT_TRUE(guarda.isNull());
            } else {
                ASSERT_FALSE(guarda.isNull());
                EXPECT_EQ(tela->Estado().Opcao, QString()) << static_cast<int>(modo);
                EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QString()) << static_cast<int>(modo);
            }
        }
        // After Cancelar or Esc the window is idle but still open. It is closed here so that the
        // next way of leaving starts on a new one; after Sair there is nothing left to close.
        if (!guarda.isNull()) {
            clicar(tela, "BtSair");
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
}

TEST_F(FluxosCadClie, OsBotoesDasOpcoesSeguemONivelDeAcesso)
{
    struct Caso {
        int Nivel;
        bool Inc, Alt, Exc, Cons;
    };
    // The numbers are not a ranking: level 1 may only consult, 4 may also include, and 3 has all
    // four options, so 4 grants less than 3.
    const Caso casos[] = {
        {1, false, false, false, true},
        {4, true, false, false, true},
        {3, true, true, true, true},
    };
    for (const Caso& c : casos) {
        // The level the login recorded for the register's form.
        TSessao::getInstancia()->DefineNivelAcesso(QString::number(c.Nivel), QStringLiteral("FCadClie"));
        // The level is recorded before the window opens, and the window must be gone at the end of
        // each turn. Otherwise a turn could read buttons set up under the previous level.
        TFCadClie* tela = abrir();
        ASSERT_NE(tela, nullptr);
        EXPECT_EQ(tela->Habilitado(QStringLiteral("BtInc")), c.Inc) << c.Nivel;
        EXPECT_EQ(tela->Habilitado(QStringLiteral("BtAlt")), c.Alt) << c.Nivel;
        EXPECT_EQ(tela->Habilitado(QStringLiteral("BtExc")), c.Exc) << c.Nivel;
        EXPECT_EQ(tela->Habilitado(QStringLiteral("BtCons")), c.Cons) << c.Nivel;
        QPointer<TFCadClie> guarda(tela);
        clicar(tela, "BtSair");
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(guarda.isNull()) << c.Nivel;
    }
}

// The inclusion starts from a static call with a callback, without abrir() or BtInc. The callback
// writes to a local by reference, so the window must not outlive this test; the check that it is
// gone covers that too.
TEST_F(FluxosCadClie, AOrigemOSIncluiEDevolveOCodigo)
{
    QString devolvido;
    TFCadClie::IncluirParaOS([&devolvido](const QString& Codigo) { devolvido = Codigo; });
    QPointer<TFCadClie> tela = TFCadClie::Instancia();
    ASSERT_FALSE(tela.isNull());
    // The window is already in inclusion, with no button pressed.
    EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("I"));
    preencher(tela, QStringLiteral("CLIENTE DA OS"));
    dialogos.limpar();
    clicar(tela, "BtOk");
    // The window closes itself after the save, and its deferred delete has to be delivered before
    // tela can turn null.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(devolvido, QStringLiteral("00000001"));
    // No message: the exchanges screen takes the code, the window closes.
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    EXPECT_TRUE(tela.isNull());
    EXPECT_EQ(linhas(QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE NOME = 'CLIENTE DA OS'")), 1);
}

TEST_F(FluxosCadClie, AEscolhaNaListaMostraOClienteEOProximoSegueONome)
{
    // The rows go in as EDSON, DALVA, FABIO, so the sequence DALVA, EDSON, FABIO expected below
    // does not come from the order of insertion.
    for (const char* linha : {"'00000005', 'EDSON COMERCIO'", "'00000003', 'DALVA MATERIAIS'",
                              "'00000009', 'FABIO LTDA'"})
        banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES (%1)").arg(QLatin1String(linha)));
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtPesq");
    EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("P"));
    // The search hides the option buttons; they return once a customer has been chosen from the
    // grid.
    EXPECT_FALSE(tela->Visivel(QStringLiteral("BtInc")));
    tela->DefinirTexto(QStringLiteral("EdtPesquisa"), QStringLiteral("DALVA"));
    clicar(tela, "BtLocalizar");
    auto* grade = tela->findChild<TGradePesquisa*>(QStringLiteral("GridCliente"));
    ASSERT_NE(grade, nullptr);
    // With a single row in the grid, Enter can choose no customer but DALVA.
    ASSERT_EQ(grade->model()->rowCount(), 1);
    grade->setFocus();
    QTest::keyClick(grade, Qt::Key_Return);
    QApplication::processEvents();
    // Choosing a row leaves the search for a consultation of that customer, and the grid gives way
    // to the fields.
    EXPECT_EQ(tela->Estado().Opcao, QStringLiteral("C"));
    EXPECT_EQ(tela->Texto(QStringLiteral("CodCliente")), QStringLiteral("00000003"));
    EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QStringLiteral("DALVA MATERIAIS"));
    EXPECT_FALSE(tela->Visivel(QStringLiteral("GridCliente")));
    EXPECT_TRUE(tela->Visivel(QStringLiteral("BtInc")));
    // Reached from the list, browsing follows the names.
    for (const char* nome : {"EDSON COMERCIO", "FABIO LTDA"}) {
        clicar(tela, "BtProximo");
        EXPECT_EQ(tela->Texto(QStringLiteral("Nome")), QString::fromLatin1(nome));
    }
    // The last step forward ended on FABIO, so one step back lands on EDSON, code 00000005.
    clicar(tela, "BtAnterior");
    EXPECT_EQ(tela->Texto(QStringLiteral("CodCliente")), QStringLiteral("00000005"));
}

// Bringing the address tab forward triggers the copy, so the main address must be filled in before
// MostrarAba. Blank fields take the main value, while a delivery street already typed, "AV
// BRASIL", is kept.
TEST_F(FluxosCadClie, NaInclusaoOsEnderecosVaziosCopiamOPrincipal)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    tela->DefinirTexto(QStringLiteral("Endereco"), QStringLiteral("RUA DAS FLORES"));
    tela->DefinirTexto(QStringLiteral("Bairro"), QStringLiteral("CENTRO"));
    tela->DefinirTexto(QStringLiteral("EnderecoEnt"), QStringLiteral("AV BRASIL"));
    tela->MostrarAba(QStringLiteral("Cobrança/Entrega/NF-e"));
    EXPECT_EQ(tela->Texto(QStringLiteral("EnderecoCob")), QStringLiteral("RUA DAS FLORES"));
    EXPECT_EQ(tela->Texto(QStringLiteral("BairroCob")), QStringLiteral("CENTRO"));
    EXPECT_EQ(tela->Texto(QStringLiteral("EnderecoEnt")), QStringLiteral("AV BRASIL"));
}

TEST_F(FluxosCadClie, CodigosEListasDosCadastrosRelacionadosEDasCidadesSeAcompanham)
{
    // The classifications are inserted before the window opens, so they are there when its list is
    // filled.
    banco.executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('001', 'BOM PAGADOR')"));
    banco.executar(QStringLiteral("INSERT INTO CLASCLI (CODCLASCLI, DESCRICAO) VALUES ('002', 'ATRASA')"));
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    // The code typed shows its description; a row chosen fills the code.
    tela->DefinirTexto(QStringLiteral("CodClasCli"), QStringLiteral("001"));
    auto* status = tela->findChild<QComboBox*>(QStringLiteral("MostraStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->currentText(), QStringLiteral("BOM PAGADOR"));
    tela->MostrarAba(QStringLiteral("Complementares"));
    tela->Focar(QStringLiteral("MostraStatus"));
    QApplication::processEvents();
    const int atrasa = status->findText(QStringLiteral("ATRASA"));
    // findText gives -1 when the text is absent, and setCurrentIndex(-1) would just clear the
    // selection, so the test stops here instead.
    ASSERT_GE(atrasa, 0);
    status->setCurrentIndex(atrasa);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user.
    // The signal is emitted by hand to stand for that choice.
    emit status->activated(atrasa);
    EXPECT_EQ(tela->Texto(QStringLiteral("CodClasCli")), QStringLiteral("002"));

    // The city code left with Enter: padded, and its picker names it.
    tela->MostrarAba(QStringLiteral("Dados Iniciais"));
    // The state comes before the city code, as the city belongs to it.
    tela->DefinirTexto(QStringLiteral("Estado"), QStringLiteral("SP"));
    tela->Focar(QStringLiteral("CodCidade"));
    QApplication::processEvents();
    tela->DefinirTexto(QStringLiteral("CodCidade"), QStringLiteral("50308"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tela->findChild<QComboBox*>(QStringLiteral("MostraCidade"))->currentText(), QStringLiteral("SAO PAULO"));
}

// Each case types characters the field should drop or change: "xf" leaves "F", "S1P" leaves "SP",
// "a5b0" leaves "50", and "D'AVILA" leaves "DAVILA" with one message.
TEST_F(FluxosCadClie, CadaCampoAceitaSoOsCaracteresQueLheCabem)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    clicar(tela, "BtInc");
    struct Caso {
        const char* Campo;
        const char* Digitado;
        const char* Fica;
        bool Aviso;  // the information about characters unusable in XML files
    };
    const Caso casos[] = {
        {"CodTipoPes", "xf", "F", false},
        {"Estado", "S1P", "SP", false},
        {"CodCidade", "a5b0", "50", false},
        {"Nome", "D'AVILA", "DAVILA", true},
    };
    for (const Caso& c : casos) {
        const QString campo = QString::fromLatin1(c.Campo);
        // The field is emptied first, so what remains is the result of these keys alone.
        tela->DefinirTexto(campo, QString());
        tela->Focar(campo);
        QApplication::processEvents();
        // Cleared after the focus has moved, so that messages raised by leaving the previous field
        // are not counted.
        dialogos.limpar();
        // Real key presses are needed here: DefinirTexto sets the whole text at once and would not
        // exercise the typing one character at a time.
        QTest::keyClicks(QApplication::focusWidget(), QString::fromLatin1(c.Digitado));
        EXPECT_EQ(tela->Texto(campo), QString::fromLatin1(c.Fica)) << c.Campo;
        EXPECT_EQ(dialogos.textos().size(), c.Aviso ? 1 : 0) << c.Campo;
    }
}

TEST_F(FluxosCadClie, OsBotoesDeTelasAindaPorVirDizemQueNaoEstaoProntos)
{
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    for (const char* botao : {"BtProcura", "BtEtiquetas"}) {
        // Cleared for each button, since the comparison below expects exactly one message.
        dialogos.limpar();
        clicar(tela, botao);
        EXPECT_EQ(dialogos.textos(), QStringList{QStringLiteral("Rotina não implementada!")}) << botao;
    }
}

TEST_F(FluxosCadClie, AsTeclasDeFuncaoClicamOsBotoesDasOpcoes)
{
    // From idle each key runs its enabled button; F9 in an inclusion takes
    // the postal code.
    struct Caso {
        Qt::Key tecla;
        const char* opcao;
    };
    const Caso casos[] = {
        {Qt::Key_F2, "I"}, {Qt::Key_F3, "A"}, {Qt::Key_F4, "E"}, {Qt::Key_F5, "C"}, {Qt::Key_F8, "P"},
    };
    TFCadClie* tela = abrir();
    ASSERT_NE(tela, nullptr);
    for (const Caso& c : casos) {
        // Names the option in every failure of this turn, including those raised inside clicar.
        SCOPED_TRACE(c.opcao);
        // Each turn depends on the previous one having returned to idle; if it did not, the test
        // stops here instead of blaming the next key.
        ASSERT_EQ(tela->Estado().Opcao, QString());
        // focusWidget() can be null, for instance after the focused control is hidden or disabled;
        // the key then goes to the window itself.
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela, c.tecla);
        QApplication::processEvents();
        EXPECT_EQ(tela->Estado().Opcao, QLatin1String(c.opcao));
        if (c.tecla == Qt::Key_F2) {
            // F9 is tried while the inclusion opened by F2 is still active, and the focus must
            // move to the postal code field.
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : tela, Qt::Key_F9);
            QApplication::processEvents();
            EXPECT_EQ(tela->Focado(), QStringLiteral("Cep"));
        }
        // Back to idle: leaving an inclusion or an alteration asks first.
        if (c.tecla == Qt::Key_F2 || c.tecla == Qt::Key_F3)
            dialogos.responder(true);
        // The search is left with BtVoltar, the other four modes with BtCancelar.
        if (c.tecla == Qt::Key_F8)
            clicar(tela, "BtVoltar");
        else
            clicar(tela, "BtCancelar");
        QApplication::processEvents();
    }
    EXPECT_EQ(tela->Estado().Opcao, QString());
}

}  // namespace teste_registers_customers_screens_cad_clie_fluxos_test
