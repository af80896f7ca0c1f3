/*
 * The customer search screen is driven here with real key presses and clicks, against a database
 * holding four customers. A test opens the screen with abrir, searches with buscar, reads the rows
 * with codigos and, where it closes the screen, checks the shared answer in ResultadoPesqCliente.
 * Message boxes are collected by the scripted dialogs, so a test can compare their texts in order.
 * Parameters, the logged user and the history factory have to be in place before abrir, because
 * the screen takes them up while opening.
 */
#include "access/usuarios/usuario_bo.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "shell/pesquisa/pesquisa_cliente.h"
#include "shell/pesquisa/screens/pesq_cliente.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_shell_pesquisa_screens_pesq_cliente_test {

using ::testing::ElementsAre;

namespace {

// The login values, the search answer and the registries are shared by the whole process, so the
// fixture sets what it needs and puts everything back afterwards.
class PesqCliente : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Each row serves a case: 1 has every field filled, 2 has a null ATIVO and still counts as
        // active, 3 is the deactivated one, and 4 carries an apostrophe, doubled here because the
        // text goes into an SQL literal.
        const char* clientes[] = {
            "'00000001', 'MARIA DA SILVA', 'LOJA DA MARIA', '12345678000190', '(11) 3333-4444', '(11)', '98888-7777', 'S', "
            "'RUA A, 10', 'CENTRO', 'SP', '01001000', 'ISENTO'",
            "'00000002', 'MARCOS PEREIRA', 'MP TINTAS', '12345678901', '1122223333', NULL, NULL, NULL, "
            "'RUA B', 'BAIRRO B', 'RJ', NULL, NULL",
            "'00000003', 'MARCIA ANTIGA', NULL, '98765432100', NULL, NULL, NULL, 'N', NULL, NULL, NULL, NULL, NULL",
            "'00000004', 'JOAO D''AVILA', NULL, NULL, NULL, NULL, NULL, 'S', NULL, NULL, NULL, NULL, NULL",
        };
        // The values are pasted into the statement as they stand, so every entry must already be
        // valid SQL with thirteen values in the order of the column list.
        for (const char* c : clientes)
            banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, NOMEFANTASIA, CGCCPF, FONE, PREFIXCELULAR, CELULAR, "
                                          "ATIVO, ENDERECO, BAIRRO, ESTADO, CEP, INSCEST) VALUES (%1)")
                               .arg(QLatin1String(c)));
        banco.executar("INSERT INTO CADUSUA (USUARIO, NOME) VALUES ('MARIA', 'MARIA')");
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        ValoresLogin().UsuarioLogado = QStringLiteral("MARIA");
    }
    void TearDown() override
    {
        // The pointer becomes null by itself if the screen has already been deleted, so only a
        // surviving screen is deleted here. This comes first, while the connection and the
        // registries the screen may use are still there.
        if (form)
            delete form.data();
        Registro<historicoClientePesquisa::Fabrica>::registrar({});
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        // The user object is a single shared instance. Dropping it keeps the user of one test from
        // being carried into the next.
        TUsuarioBO::destruirInstancia();
        ValoresLogin() = TValoresLogin{};
        ResultadoPesqCliente() = {};
    }

    TFPesqCliente* abrir()
    {
        form = new TFPesqCliente;
        mostrarAtiva(*form);
        return form;
    }
    // The mode is chosen before the text is set, since changing the mode empties the field.
    // Searching takes two Enters: the first only moves the focus from the field to BtOk, the
    // second presses the button. Cases where the first Enter is refused therefore cannot use this
    // helper.
    void buscar(int modo, const QString& texto)
    {
        form->rgPesquisarPor->SetItemIndex(modo);
        form->edtPesquisa->setFocus();
        form->edtPesquisa->setText(texto);
        QTest::keyClick(form->edtPesquisa, Qt::Key_Return);
        EXPECT_EQ(form->focusWidget(), form->BtOk);
        QTest::keyClick(form->BtOk, Qt::Key_Return);
    }
    // Active() is tested before the row count, so a closed result gives an empty list. Tests rely
    // on that to tell a cleared screen from one that shows rows.
    QStringList codigos()
    {
        QStringList r;
        TClientDataSet* ds = form->Resultado();
        for (int i = 0; ds->Active() && i < ds->RecordCount(); ++i)
            r << ds->ValorNaLinha(i, ds->FieldByName(QStringLiteral("CODCLIENTE")).Index()).toString();
        return r;
    }

    ConexaoDosParametros conexaoDosParametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
    QPointer<TFPesqCliente> form;
};

TEST_F(PesqCliente, EnterNaGradeDevolveOClienteEscolhidoComSeusDados)
{
    abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pesquisa Cliente"));
    EXPECT_FALSE(form->BtConfigurar->isVisible()) << "only ADMIN and MESTRE configure";
    buscar(mpcNome, QStringLiteral("mar"));
    // Three names start with MAR, but MARCIA ANTIGA is stored with ATIVO 'N'. The other two come
    // in name order, MARCOS before MARIA, which is why code 2 precedes code 1. The lower-case text
    // also shows that case does not matter.
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("00000002"), QStringLiteral("00000001")))
        << "by name, the deactivated customer left out";
    EXPECT_TRUE(form->edtPesquisa->text().isEmpty());
    ASSERT_EQ(form->focusWidget(), form->DbGridPesquisa);
    // The grid starts on MARCOS, so one Down reaches MARIA. Had Enter returned the first row
    // instead of the current one, the checks below would see code 2.
    QTest::keyClick(form->DbGridPesquisa, Qt::Key_Down);
    QTest::keyClick(form->DbGridPesquisa, Qt::Key_Return);
    EXPECT_TRUE(telaFechada(form));
    const auto& r = ResultadoPesqCliente();
    EXPECT_EQ(r.CodClientePesq, QStringLiteral("00000001"));
    EXPECT_EQ(r.NomeClientePesq, QStringLiteral("MARIA DA SILVA"));
    EXPECT_EQ(r.EnderecoClientePesq, QStringLiteral("RUA A, 10"));
    EXPECT_EQ(r.BairroClientePesq, QStringLiteral("CENTRO"));
    EXPECT_EQ(r.EstadoClientePesq, QStringLiteral("SP"));
    EXPECT_EQ(r.CepClientePesq, QStringLiteral("01001000"));
    EXPECT_EQ(r.CgcCpfClientePesq, QStringLiteral("12345678000190"));
    EXPECT_EQ(r.InscEstClientePesq, QStringLiteral("ISENTO"));
    // A normal search and choice must pass without any message.
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(PesqCliente, CadaModoAchaPeloSeuCampo)
{
    struct Caso {
        int modo;
        const char* texto;
        QStringList esperados;
    };
    // The texts are typed differently from what is stored. " mp " finds MP TINTAS once the blanks
    // go and the case is ignored; "12.345.678/0001-90" matches the bare digits 12345678000190. For
    // the phone, "22223333" is found inside 1122223333, so the match need not be at the start, and
    // "988887777" finds the mobile stored as 98888-7777.
    const Caso casos[] = {
        {mpcNome, "JOAO D'A", {QStringLiteral("00000004")}},  // the apostrophe is searched as typed
        {mpcNome, "%SILVA", {QStringLiteral("00000001")}},    // a typed wildcard keeps its meaning
        {mpcNomeFantasia, " mp ", {QStringLiteral("00000002")}},
        {mpcCnpjCpf, "12.345.678/0001-90", {QStringLiteral("00000001")}},
        {mpcCnpjCpf, "123.456.789-01", {QStringLiteral("00000002")}},
        {mpcTelefone, "3333-4444", {QStringLiteral("00000001")}},   // the phone as stored
        {mpcTelefone, "988887777", {QStringLiteral("00000001")}},   // the mobile without its mask
        {mpcTelefone, "22223333", {QStringLiteral("00000002")}},
    };
    abrir();
    for (const auto& c : casos) {
        buscar(c.modo, QString::fromUtf8(c.texto));
        EXPECT_EQ(codigos(), c.esperados) << c.texto;
        // Each case starts from a cleared screen, so rows left by one search cannot satisfy the
        // next.
        form->Limpar();
    }
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(PesqCliente, PesquisaVaziaListaOsAtivosEADesativadosSoQuandoMarcado)
{
    abrir();
    // A blank text applies no name filter: the three active customers come back by name, JOAO,
    // MARCOS, MARIA.
    buscar(mpcNome, QString());
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("00000004"), QStringLiteral("00000002"), QStringLiteral("00000001")));
    form->cbMostrarDesativados->setChecked(true);
    buscar(mpcNome, QStringLiteral("MARC"));
    // With the box ticked the deactivated customer joins the active ones rather than replacing
    // them: MARCIA, then MARCOS.
    EXPECT_THAT(codigos(), ElementsAre(QStringLiteral("00000003"), QStringLiteral("00000002")));
    form->Limpar();
    // Limpar resets the box too, so the next search leaves the deactivated customers out again.
    EXPECT_FALSE(form->cbMostrarDesativados->isChecked());
}

TEST_F(PesqCliente, NadaEncontradoAvisaConformeOModoELimpaOCampo)
{
    abrir();
    // Three searches run in a row without clearing, and each failure adds one message. The list
    // below thus checks both the wording for each mode and that no search gave two.
    buscar(mpcCnpjCpf, QStringLiteral("11111111111"));
    buscar(mpcTelefone, QStringLiteral("5555"));
    buscar(mpcNome, QStringLiteral("ZZ"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não há nenhum cliente com este CNPJ/CPF."),
                                               QStringLiteral("Não há nenhum cliente com este telefone ou celular."),
                                               QStringLiteral("Não existem clientes cadastrados com essas iniciais.")));
    EXPECT_EQ(dialogos.mensagens().first().tipo, TipoMensagem::Informacao);
    EXPECT_EQ(form->focusWidget(), form->edtPesquisa);
    EXPECT_FALSE(form->PageControl->isTabVisible(1));
}

TEST_F(PesqCliente, ModoCnpjAceitaSoDigitosEMudaOPrompt)
{
    abrir();
    // Setting the index from code has to trigger the same handling as a click: a new prompt, an
    // emptied field and a new rule for the accepted characters.
    form->rgPesquisarPor->SetItemIndex(mpcCnpjCpf);
    EXPECT_EQ(form->lblPesquisa->text(), QStringLiteral("Digite o CNPJ ou CPF do cliente desejado"));
    EXPECT_TRUE(form->edtPesquisa->text().isEmpty()) << "the design text went with the change";
    // The keys are sent one by one because the filter is about typing: of "12.3a4" the dot and the
    // letter are dropped and 1234 stays.
    QTest::keyClicks(form->edtPesquisa, QStringLiteral("12.3a4"));
    EXPECT_EQ(form->edtPesquisa->text(), QStringLiteral("1234"));
    form->rgPesquisarPor->SetItemIndex(mpcTelefone);
    EXPECT_EQ(form->lblPesquisa->text(), QStringLiteral("Digite o telefone ou celular do cliente desejado"));
}

TEST_F(PesqCliente, UsuarioSoPorCpfNaoMudaOModoNemPesquisaEmBranco)
{
    // The restriction belongs to the user's record and must be stored before abrir, which fixes
    // the mode and disables the choice.
    banco.executar("UPDATE CADUSUA SET PESQCLIENTECPFCNPJ = 1 WHERE USUARIO = 'MARIA'");
    abrir();
    EXPECT_EQ(form->rgPesquisarPor->ItemIndex(), static_cast<int>(mpcCnpjCpf));
    EXPECT_FALSE(form->rgPesquisarPor->isEnabled());
    // The keys are sent by hand because buscar expects the focus on BtOk after the first Enter.
    // Here the blank field is refused at once and keeps the focus, whereas an unrestricted user
    // gets the full list from a blank text.
    form->edtPesquisa->setFocus();
    form->edtPesquisa->clear();
    QTest::keyClick(form->edtPesquisa, Qt::Key_Return);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Campo de pesquisa não pode ficar em branco!")));
    EXPECT_EQ(form->focusWidget(), form->edtPesquisa);
    // Limpar brings back the user's mode, not the first one.
    form->Limpar();
    EXPECT_EQ(form->rgPesquisarPor->ItemIndex(), static_cast<int>(mpcCnpjCpf));
}

TEST_F(PesqCliente, EscLimpaPrimeiroEFechaSemResultadoDepois)
{
    abrir();
    buscar(mpcNome, QStringLiteral("MAR"));
    ASSERT_FALSE(codigos().isEmpty());
    // Esc goes to whichever widget has the focus after the search. With a result open it only
    // closes the data set and returns to the field; it takes a second Esc, with nothing left to
    // clear, to close the screen.
    QTest::keyClick(form->focusWidget(), Qt::Key_Escape);
    ASSERT_FALSE(telaFechada(form));
    EXPECT_FALSE(form->Resultado()->Active());
    EXPECT_EQ(form->focusWidget(), form->edtPesquisa);
    QTest::keyClick(form->edtPesquisa, Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(form));
    EXPECT_TRUE(ResultadoPesqCliente().CodClientePesq.isEmpty());

    // Sair with a result shown returns nothing either.
    abrir();
    buscar(mpcNome, QStringLiteral("MAR"));
    QTest::mouseClick(form->BtSair, Qt::LeftButton);
    EXPECT_TRUE(telaFechada(form));
    EXPECT_TRUE(ResultadoPesqCliente().CodClientePesq.isEmpty());
}

// The inserted codes run from 00010000 to 00010229, but MOD 7 gives only seven names, each
// repeated 32 or 33 times. Ordering by name alone would leave the place of equal names open
// between two pages, so a row could come twice or be missed.
TEST_F(PesqCliente, ResultadoGrandeVemEmPaginasAoDescerNaGrade)
{
    // Repeated names: the code orders them.
    banco.executar("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 230) DO BEGIN "
                   "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES (LPAD(10000 + :I, 8, '0'), 'ZE ' || MOD(:I, 7), 'S'); "
                   "I = I + 1; END END");
    abrir();
    buscar(mpcNome, QStringLiteral("ZE"));
    // Only the first page is read at the start, although 230 rows match.
    ASSERT_EQ(form->Resultado()->RecordCount(), pesquisaCliente::kTamanhoPagina);
    // Each walk to the last row read brings the next page.
    for (int lidas = 0; lidas != form->Resultado()->RecordCount();) {
        // The count is noted before the key press, so the loop ends at the first walk that brings
        // no new rows. Starting from 0 makes sure that it runs at least once.
        lidas = form->Resultado()->RecordCount();
        QTest::keyClick(form->DbGridPesquisa, Qt::Key_End, Qt::ControlModifier);
        // Pending events are processed before the count is compared again, so that page loading
        // left to the event loop is included.
        QApplication::processEvents();
    }
    EXPECT_EQ(form->Resultado()->RecordCount(), 230);
    QStringList vistos = codigos();
    // Dropping repeated codes would make the list shorter than 230. Together with the row count
    // above this shows that no row was repeated and none was missed.
    vistos.removeDuplicates();
    EXPECT_EQ(vistos.size(), 230) << "no row twice across pages";
}

class HistoricoFalso : public IHistoricoClientePesquisa {
public:
    explicit HistoricoFalso(QStringList& Registro) : registro(Registro), quadro(new QLabel(QStringLiteral("historico"))) {}
    QWidget* Quadro() override { return quadro; }
    // The answer turns true once Inicializa has run, as a screen that asks first would expect. The
    // log would show a second call if one were made.
    bool Inicializado() const override { return inicializado; }
    void Inicializa() override
    {
        inicializado = true;
        registro << QStringLiteral("Inicializa");
    }
    void DefinirCodCliente(const QString& CodCliente) override { registro << CodCliente; }
    void CarregaCliente() override { registro << QStringLiteral("CarregaCliente"); }
    void AtivaPaginaHistorico() override { registro << QStringLiteral("Historico"); }
    void CarregaHistorico() override { registro << QStringLiteral("CarregaHistorico"); }
    // The list is a local variable of the test, while the screen may live until TearDown deletes
    // it. Nothing in this class may therefore write to it during destruction.
    QStringList& registro;
    QWidget* quadro;
    bool inicializado = false;
};

TEST_F(PesqCliente, HistoricoSoApareceParaResultadoComLinhas)
{
    QStringList registro;
    // The factory must be registered before abrir, since the panel is created and initialised
    // while the screen opens.
    Registro<historicoClientePesquisa::Fabrica>::registrar(
        [&registro](QWidget*) { return std::make_unique<HistoricoFalso>(registro); });
    abrir();
    EXPECT_THAT(registro, ElementsAre(QStringLiteral("Inicializa")));
    buscar(mpcNome, QStringLiteral("ZZ"));
    // A search without rows leaves no customer to show, so the tab stays hidden even though the
    // panel exists.
    EXPECT_FALSE(form->PageControl->isTabVisible(1));
    buscar(mpcNome, QStringLiteral("MARIA"));
    ASSERT_TRUE(form->PageControl->isTabVisible(1));
    form->PageControl->setCurrentIndex(1);
    // The customer's code has to reach the panel before anything is loaded, then the customer, and
    // the history only after its page is active. Inicializa appears once, from the opening.
    EXPECT_THAT(registro, ElementsAre(QStringLiteral("Inicializa"), QStringLiteral("00000001"), QStringLiteral("CarregaCliente"),
                                      QStringLiteral("Historico"), QStringLiteral("CarregaHistorico")));
    form->Limpar();
    EXPECT_FALSE(form->PageControl->isTabVisible(1));
}

TEST_F(PesqCliente, HistoricoDesligadoNoParametroNaoApareceEConfigurarGrava)
{
    // Both the user and the parameter are set before abrir: the first decides whether BtConfigurar
    // is visible, the second whether there is a history at all.
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    banco.executar("UPDATE PARAORC SET MOSTRAHISTORICOPESQCLI = 1");
    QStringList registro;
    Registro<historicoClientePesquisa::Fabrica>::registrar(
        [&registro](QWidget*) { return std::make_unique<HistoricoFalso>(registro); });
    abrir();
    EXPECT_TRUE(form->BtConfigurar->isVisible());
    buscar(mpcNome, QStringLiteral("MARIA"));
    EXPECT_FALSE(form->PageControl->isTabVisible(1));
    // With the history turned off the panel is not even initialised, in contrast to the previous
    // test, where opening alone logged a call.
    EXPECT_TRUE(registro.isEmpty());

    // This runs in place of the modal loop. It ticks the box, presses the dialog's own OK button,
    // so that the dialog itself does the saving, and hands back the result code the button left.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Configuração"));
        auto* caixa = d.findChild<QCheckBox*>(QStringLiteral("cbMostrarHistorico"));
        EXPECT_FALSE(caixa->isChecked());
        caixa->setChecked(true);
        QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("BtOkConfiguracao")), Qt::LeftButton);
        return d.result();
    });
    QTest::mouseClick(form->BtConfigurar, Qt::LeftButton);
    // The stored value is the reverse of the box: 1 hides the history and shows the box unticked,
    // and ticking it writes 0.
    EXPECT_EQ(banco.valor("SELECT MOSTRAHISTORICOPESQCLI FROM PARAORC").toInt(), 0);
    // The open screen keeps its old settings, and the message tells the user to leave it for the
    // new ones to count.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("É necessário sair desta tela para validar as novas configurações.")));
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_pesq_cliente_test
