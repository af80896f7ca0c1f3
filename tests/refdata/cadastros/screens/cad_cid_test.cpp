/*
 * Drives the cities screen as a user would, by clicking buttons and filling fields found by name,
 * and then checks the messages shown, the focus, the screen status and the rows left in the
 * database. Dialogs do not block: their texts are collected in a list, and yes or no answers are
 * queued before the click that needs them. Rights, integration, parameters and the dialog executor
 * are global state, which the fixture or the test puts back. Windows are destroyed by delivering
 * their deferred deletion explicitly.
 */
#include "refdata/cadastros/screens/cad_cid.h"

#include "core/screens/dialogo_arquivo.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_sistema.h"
#include "params/parametros_bo.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/consultas_teste.h"
#include "support/planilha_xls_teste.h"
#include "support/sessao_teste.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_refdata_cadastros_screens_cad_cid_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The cities register of a clerk with full rights, on its own window, over
// the states MG, SP and EX (abroad).
class CadastroCidades : public TesteComDbMovanta, protected ComandosTela<TCadCid> {
protected:
    void SetUp() override
    {
        // The base class goes first because the state inserts below already need its database.
        TesteComDbMovanta::SetUp();
        // UPDATE OR INSERT with MATCHING works whether or not the state already exists, where a
        // plain insert could hit a duplicate.
        for (const char* uf : {"MG", "SP", "EX"})
            banco.executar(QStringLiteral("UPDATE OR INSERT INTO ESTADOS (ESTADO) VALUES ('%1') MATCHING (ESTADO)")
                               .arg(QLatin1String(uf)));
    }
    void TearDown() override
    {
        // The window is closed and its pending deletion delivered before the base class takes the
        // database away. Deferred deletions are normally handled by an event loop, and none is
        // running at this point.
        if (tela)
            tela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TabelaAcessos().Limpar();
        // These settings are shared by the whole process; left on, they would change what the next
        // test sees.
        ValoresSistema().UsaIntegracao = false;
        Registro<dialogoModal::Executor>::registrar({});
        TParametrosBO::destruirInstancia();
        TesteComDbMovanta::TearDown();
    }
    // Inserts straight into the table, past the screen's checks. The default municipality code is
    // shared by several cities in these tests, so it can't be relied on to tell them apart.
    void cidade(const char* codigo, const char* nome, const char* uf, const char* ibge = "3118601")
    {
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) VALUES ('%1', '%2', '%3', '%4')")
                           .arg(QLatin1String(codigo), QLatin1String(nome), QLatin1String(uf), QLatin1String(ibge)));
    }
    QStringList cidades()
    {
        // Each city becomes one text, such as 00001|CONTAGEM|MG|3118601|1.50|100.00. COALESCE is
        // needed because a null municipality code would make the whole line null, and the casts
        // fix two decimals. Ordering by code lets tests index the result.
        return consultaTeste::coluna(&bde, QStringLiteral("SELECT CODCIDADE || '|' || CIDADE || '|' || ESTADO || '|' || "
                                                          "COALESCE(CODMUNICIPIO, '') || '|' || CAST(ALIQIRRF AS NUMERIC(9, 2)) || '|' || "
                                                          "CAST(ALIQIRRFPROD AS NUMERIC(9, 2)) "
                                                          "FROM CIDADES ORDER BY CODCIDADE"));
    }
    // Fills the editable fields of an inclusion or alteration.
    void preencher(const QString& nome, const QString& uf, const QString& ibge)
    {
        // setText does not emit editingFinished as typing and leaving a field would, so the tests
        // that use this helper look for the refusals after the click on BtOk.
        campo("Cidade")->setText(nome);
        campo("Estado")->setText(uf);
        campo("CodMun")->setText(ibge);
    }
    void aliquotas(double servico, double produto)
    {
        // The cast is unchecked: both names must belong to TNumEdit fields, or the behaviour is
        // undefined.
        static_cast<TNumEdit*>(campo("AliqIRRF"))->SetValue(servico);
        static_cast<TNumEdit*>(campo("AliqIRRFProd"))->SetValue(produto);
    }
};

TEST_F(CadastroCidades, InclusaoProximoCodigoEVerificacoes)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Cidades"));
    clicar("BtIncluir");
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00001"));  // empty table
    // In inclusion the code is assigned by the screen, so its field is locked and typing starts at
    // the name.
    EXPECT_FALSE(campo("CodCidade")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), campo("Cidade"));

    struct Caso {
        const char* nome;
        const char* uf;
        const char* ibge;
        double servico;
        double produto;
        const char* mensagem;
        const char* foco;
    };
    // Each case breaks a single field and keeps the others valid, so just one message can appear.
    // The rates -0.01 and 100.01 sit just outside the accepted 0 to 100.
    const Caso casos[] = {
        {"", "MG", "3118601", 0, 0, "O campo nome não pode ficar em branco.", "Cidade"},
        {"CONTAGEM", "", "3118601", 0, 0, "O campo estado não pode ficar em branco.", "Estado"},
        {"CONTAGEM", "XX", "3118601", 0, 0, "Estado não cadastrado.", "Estado"},
        {"CONTAGEM", "MG", "", 0, 0, "O código do município não pode ficar em branco.", "CodMun"},
        {"CONTAGEM", "MG", "3118601", -0.01, 0, "A alíquota de IRRF de Serviço não pode ser negativa.", "AliqIRRF"},
        {"CONTAGEM", "MG", "3118601", 0, 100.01, "A alíquota de IRRF de Produto não pode ser superior a 100%.",
         "AliqIRRFProd"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mensagem);
        // Messages pile up across clicks; clearing them makes the exact match below speak for this
        // case alone.
        dialogos.limpar();
        preencher(QString::fromUtf8(c.nome), QLatin1String(c.uf), QLatin1String(c.ibge));
        aliquotas(c.servico, c.produto);
        clicar("BtOk");
        EXPECT_THAT(dialogos.textos(), ElementsAre(QString::fromUtf8(c.mensagem)));
        // A refusal also sends the user to the field that caused it.
        EXPECT_EQ(tela->focusWidget(), campo(c.foco));
    }
    // None of the refused attempts may have reached the table.
    EXPECT_THAT(cidades(), IsEmpty());

    // a rate of exactly 100 is accepted; the screen stays in inclusion with the next code
    dialogos.limpar();
    // The surrounding spaces are dropped on saving: the row below holds CONTAGEM without them.
    preencher(QStringLiteral(" CONTAGEM "), QStringLiteral("MG"), QStringLiteral("3118601"));
    aliquotas(1.5, 100);
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(cidades(), ElementsAre(QStringLiteral("00001|CONTAGEM|MG|3118601|1.50|100.00")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00002"));
    EXPECT_TRUE(campo("Cidade")->text().isEmpty());

    // a city abroad needs no IBGE code; the same name and state twice is refused
    preencher(QStringLiteral("BUENOS AIRES"), QStringLiteral("EX"), QString());
    clicar("BtOk");
    preencher(QStringLiteral("CONTAGEM"), QStringLiteral("MG"), QStringLiteral("3118601"));
    clicar("BtOk");
    // Two clicks on BtOk gave one message, so the city abroad was saved silently and the repeated
    // one was refused.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cidade/Município já cadastrado(s).")));
    EXPECT_EQ(cidades().size(), 2);
    // The rates were not set again for this city, so the zeros show that saving the first one
    // cleared its 1.50 and 100.00 from the screen.
    EXPECT_EQ(cidades()[1], QStringLiteral("00002|BUENOS AIRES|EX||0.00|0.00"));

    // after 00041 comes 00042
    cidade("00041", "BETIM", "MG");
    // Leaving inclusion and entering it again makes the screen compute a new code, which now takes
    // in the row inserted behind its back. The gap between 00002 and 00041 is not filled.
    clicar("BtCancelar");
    clicar("BtIncluir");
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00042"));
}

TEST_F(CadastroCidades, ConsultaNavegaEAlteraRenomeandoOCep)
{
    cidade("00007", "CONTAGEM", "MG");
    cidade("00008", "BETIM", "MG");
    // Two postal codes carry the same city name in different states, so the test can tell whether
    // a rename respects the state.
    banco.executar(QStringLiteral("INSERT INTO CEP (CEP, CIDADE, UF, RUA) VALUES ('32210161', 'CONTAGEM', 'MG', 'RUA A')"));
    banco.executar(QStringLiteral("INSERT INTO CEP (CEP, CIDADE, UF, RUA) VALUES ('99999999', 'CONTAGEM', 'SP', 'RUA B')"));
    abrir();
    clicar("BtConsulta");
    digitar("CodCidade", QStringLiteral("9"));
    // Entering the code is enough to run the lookup; BtOk is not clicked. An unknown code is
    // reported and then removed from the field.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código não cadastrado.")));
    EXPECT_TRUE(campo("CodCidade")->text().isEmpty());
    dialogos.limpar();
    digitar("CodCidade", QStringLiteral("7"));  // finds 00007
    EXPECT_EQ(campo("Cidade")->text(), QStringLiteral("CONTAGEM"));
    EXPECT_FALSE(campo("Cidade")->isEnabled());
    EXPECT_TRUE(tela->VeioDaConsulta());
    clicar("BtProximo");
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00008"));
    clicar("BtProximo");  // past the last: the first, with a beep
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00007"));

    // alteration from the consult display edits the record shown
    ASSERT_TRUE(botao("BtAlterar")->isEnabled());
    clicar("BtAlterar");
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_FALSE(campo("CodCidade")->isEnabled());
    EXPECT_EQ(tela->focusWidget(), campo("Cidade"));
    campo("Cidade")->setText(QStringLiteral("CONTAGEM NOVA"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O nome da cidade também será atualizado no Cadastro de CEP.")));
    // The MG entry follows the new name, while the SP one with the same old name stays untouched.
    EXPECT_THAT(consultaTeste::coluna(&bde, QStringLiteral("SELECT UF || ':' || CIDADE FROM CEP ORDER BY CEP")),
                ElementsAre(QStringLiteral("MG:CONTAGEM NOVA"), QStringLiteral("SP:CONTAGEM")));
    EXPECT_EQ(cidades()[0], QStringLiteral("00007|CONTAGEM NOVA|MG|3118601|0.00|0.00"));
    // back to the consult display
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(campo("Cidade")->text(), QStringLiteral("CONTAGEM NOVA"));
    EXPECT_FALSE(campo("Cidade")->isEnabled());

    // renaming onto another city of the state is refused
    dialogos.limpar();
    clicar("BtAlterar");
    // BETIM already belongs to 00008 in MG, so 00007 can't take it.
    campo("Cidade")->setText(QStringLiteral("BETIM"));
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Cidade/Município já cadastrado(s).")));

    // alteration by code: the first Ok only opens the city; changing only a
    // rate still tells about the postal-code register
    dialogos.limpar();
    // Cancelling first drops the refused rename and the displayed city, so BtAlterar now starts by
    // asking for a code.
    clicar("BtCancelar");
    clicar("BtAlterar");
    campo("CodCidade")->setText(QStringLiteral("7"));
    clicar("BtOk");
    EXPECT_TRUE(campo("Cidade")->isEnabled());
    aliquotas(2, 0);
    clicar("BtOk");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O nome da cidade também será atualizado no Cadastro de CEP.")));
    // The rate is saved and the name is still CONTAGEM NOVA, which confirms that the refused BETIM
    // was never stored.
    EXPECT_EQ(cidades()[0], QStringLiteral("00007|CONTAGEM NOVA|MG|3118601|2.00|0.00"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(campo("CodCidade")->isEnabled());
    EXPECT_TRUE(campo("CodCidade")->text().isEmpty());
}

TEST_F(CadastroCidades, ExclusaoRecusadaEmUso)
{
    cidade("00001", "CONTAGEM", "MG");
    cidade("00002", "BETIM", "MG");
    cidade("00003", "ARAXA", "MG");
    banco.executar(QStringLiteral("INSERT INTO CEP (CEP, CIDADE, UF) VALUES ('32600000', 'BETIM', 'MG')"));
    // One client refers to two cities through different columns: 00003 in CODCIDADE and 00001 in
    // CODCIDADECOB. Either reference has to block a deletion.
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CODCIDADE, CODCIDADECOB) VALUES ('00000001', 'MARIA', '00003', '00001')"));
    // 00001 is also used by a carrier, so its refusal must name both registers in one message.
    banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, CODCIDADE) VALUES ('001', 'RAPIDO', '00001')"));
    abrir();
    clicar("BtExcluir");
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    digitar("CodCidade", QStringLiteral("1"));
    digitar("CodCidade", QStringLiteral("2"));  // named in the postal-code register: refused before any other check
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Exclusão inválida. Existem registros cadastrado(s) de\r"
                                           "cliente(s),transportadora(s) com esta cidade."),
                            QStringLiteral("Esta cidade está sendo utilizada no cadastro de CEP,\rnão é possível excluí-la!")));
    EXPECT_EQ(cidades().size(), 3);

    // a city no register names goes after the user's yes; "no" keeps it
    banco.executar(QStringLiteral("DELETE FROM CLIENTE"));
    dialogos.limpar();
    // Answers are used in the order queued: the first deletion attempt gets no, the second yes.
    dialogos.responder(false).responder(true);
    clicar("BtCancelar");
    clicar("BtExcluir");
    digitar("CodCidade", QStringLiteral("3"));
    EXPECT_EQ(cidades().size(), 3);
    // The code is entered again because the refusal to confirm left the city in place and the
    // screen still in deletion.
    digitar("CodCidade", QStringLiteral("3"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma exclusão desta cidade?"),
                                               QStringLiteral("Confirma exclusão desta cidade?")));
    EXPECT_EQ(cidades().size(), 2);
    // After a deletion the screen stays in the same operation, ready for the next code.
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    EXPECT_TRUE(campo("CodCidade")->isEnabled());
}

TEST_F(CadastroCidades, FalhaDoBancoNaExclusaoAvisaENaoExclui)
{
    cidade("00001", "CONTAGEM", "MG");
    // a database whose sellers table is gone: the in-use check fails
    banco.executar(QStringLiteral("DROP TABLE VENDEND"));
    abrir();
    clicar("BtExcluir");
    digitar("CodCidade", QStringLiteral("1"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Ocorreu um erro ao excluir esta cidade. A mesma deve estar "
                                                              "sendo utilizada em algum cadastro. \rFavor verificar.")));
    EXPECT_EQ(cidades().size(), 1);
    // The error path has to end its transaction too; one left open would catch whatever the screen
    // does next.
    EXPECT_FALSE(bde.InTransaction());
    EXPECT_EQ(campo("Cidade")->text(), QStringLiteral("CONTAGEM"));  // the screen stays as it was
}

TEST_F(CadastroCidades, IntegracaoRegistraCadaMudanca)
{
    // The flag is set before the window opens so that it holds for the whole session of the
    // screen.
    ValoresSistema().UsaIntegracao = true;
    abrir();
    clicar("BtIncluir");
    preencher(QStringLiteral("CONTAGEM"), QStringLiteral("MG"), QStringLiteral("3118601"));
    clicar("BtOk");
    clicar("BtCancelar");
    clicar("BtConsulta");
    digitar("CodCidade", QStringLiteral("1"));
    clicar("BtAlterar");
    campo("Cidade")->setText(QStringLiteral("CONTAGEM MG"));
    clicar("BtOk");
    // The confirmation appears during the click itself, so the answer has to be queued beforehand.
    // No code is typed: the alteration went back to the display of 00001, and BtExcluir acts on
    // the city shown.
    dialogos.responder(true);
    clicar("BtExcluir");
    EXPECT_THAT(cidades(), IsEmpty());
    // The descending order is alphabetical, I, E, A, and not the order of events, which was
    // inclusion, alteration, deletion. One row is expected for each of the three.
    EXPECT_THAT(consultaTeste::coluna(&bde, QStringLiteral("SELECT TABELA || ':' || CHAVE || ':' || ACAO FROM MVINTEG "
                                                           "ORDER BY ACAO DESC")),
                ElementsAre(QStringLiteral("CIDADES:00001:I"), QStringLiteral("CIDADES:00001:E"),
                            QStringLiteral("CIDADES:00001:A")));
    // a deletion from the consult display leaves an empty screen when no city is left
    EXPECT_TRUE(botao("BtIncluir")->isEnabled());
}

TEST_F(CadastroCidades, PesquisaPorNomeEBuscaDoMunicipio)
{
    cidade("00001", "CONTAGEM", "MG");
    cidade("00002", "BETIM", "MG");
    cidade("00003", "ARAXA", "MG");
    banco.executar(QStringLiteral("INSERT INTO MUNICIPIOS (CODMUNICIPIO, CIDADE, ESTADO) VALUES ('3106705', 'BETIM', 'MG')"));
    banco.executar(QStringLiteral("INSERT INTO MUNICIPIOS (CODMUNICIPIO, CIDADE, ESTADO) VALUES ('3550308', 'SAO PAULO', 'SP')"));
    abrir();
    clicar("BtPesquisa");
    auto* grade = tela->findChild<QTableView*>(QStringLiteral("GridPesq"));
    ASSERT_TRUE(grade->isVisible());
    EXPECT_EQ(tela->Status(), QStringLiteral("Pesquisa"));
    // The grid is sorted by name, which gives ARAXA row 0, BETIM row 1 and CONTAGEM row 2,
    // whatever their codes. The row numbers below rest on this.
    EXPECT_EQ(grade->model()->index(0, 0).data().toString(), QStringLiteral("ARAXA"));
    // Typed letters accumulate into a search text, shown in capitals, and "BE" lands on BETIM.
    QTest::keyClicks(grade, QStringLiteral("be"));
    EXPECT_EQ(tela->TextoPesquisaIncremental(), QStringLiteral("BE"));
    EXPECT_EQ(grade->currentIndex().row(), 1);
    // Moving with an arrow ends the accumulated text. Otherwise the Z below would extend it to
    // "BEZ" instead of starting a new search.
    QTest::keyClick(grade, Qt::Key_Down);
    EXPECT_TRUE(tela->TextoPesquisaIncremental().isEmpty());
    QTest::keyClick(grade, Qt::Key_Z);  // past the last name: the first
    EXPECT_EQ(grade->currentIndex().row(), 0);
    // The search box works from the start of a name: "CON" moves from row 0 to CONTAGEM in row 2.
    campo("EdPesquisa")->setText(QStringLiteral("CON"));
    clicar("BtLocalizar");
    EXPECT_EQ(grade->currentIndex().row(), 2);
    // Return opens the selected city in the consult display and hides the grid.
    QTest::keyClick(grade, Qt::Key_Return);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(campo("CodCidade")->text(), QStringLiteral("00001"));
    EXPECT_FALSE(grade->isVisible());

    // Esc on the consult display goes back to the idle screen, Esc there closes
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->VeioDaConsulta());
    EXPECT_TRUE(campo("CodCidade")->text().isEmpty());

    // the municipality search fills Cod. Mun.; cancelling it empties the field
    clicar("BtAlterar");
    digitar("CodCidade", QStringLiteral("2"));
    // The field is emptied so that the code found later can't be the 3118601 already stored with
    // the city.
    campo("CodMun")->clear();
    QStringList vistos;
    // This function runs in place of the modal dialog and decides its result. It captures vistos
    // by reference, so it must be replaced before the test function ends, as happens below.
    Registro<dialogoModal::Executor>::registrar([&vistos](QDialog& d) {
        auto* g = d.findChild<QTableView*>(QStringLiteral("GridMunicipios"));
        for (int i = 0; i < g->model()->rowCount(); ++i)
            vistos << g->model()->index(i, 0).data().toString();
        // Accepting without choosing a row takes the one the dialog offers, here the single match.
        return int(QDialog::Accepted);
    });
    clicar("BtBusca");
    EXPECT_THAT(vistos, ElementsAre(QStringLiteral("3106705")));  // by the city and state on screen
    EXPECT_EQ(campo("CodMun")->text(), QStringLiteral("3106705"));
    // The first Esc still leaves the dialog open and the second closes it unaccepted, so
    // d.result() reports a cancellation to the screen.
    Registro<dialogoModal::Executor>::registrar([](QDialog& d) {
        QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("EdCidade")), Qt::Key_Escape);  // clears the filters
        QTest::keyClick(d.findChild<QLineEdit*>(QStringLiteral("EdCodMunicipio")), Qt::Key_Escape);  // closes
        return d.result();
    });
    clicar("BtBusca");
    EXPECT_TRUE(campo("CodMun")->text().isEmpty());
}

TEST_F(CadastroCidades, PainelDeImportacao)
{
    abrir();
    clicar("BtImpMunicipio");
    auto* painel = tela->findChild<QWidget*>(QStringLiteral("PnImportacao"));
    ASSERT_TRUE(painel->isVisible());
    // Import is unavailable until a path is present, whether chosen through BtProcurar or written
    // into the field.
    EXPECT_FALSE(botao("BtImportar")->isEnabled());  // no path yet
    // Takes the place of the file dialog: it checks the filter requested and returns a fixed path
    // without opening any window.
    Registro<dialogoArquivo::Abridor>::registrar([](const dialogoArquivo::PedidoAbrir& p) {
        EXPECT_EQ(p.Filtro, QStringLiteral("Arquivos do Microsoft Excel |*.xls"));
        return QStringLiteral("/tmp/municipios.ods");
    });
    clicar("BtProcurar");
    // TearDown does not reset the file opener, so it is removed here, right after its one use.
    Registro<dialogoArquivo::Abridor>::registrar({});
    EXPECT_EQ(campo("EdCaminho")->text(), QStringLiteral("/tmp/municipios.ods"));
    ASSERT_TRUE(botao("BtImportar")->isEnabled());
    clicar("BtImportar");
    // The path chosen ends in .ods, outside the .xls filter, and is refused with a message that
    // has no row number.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("O caminho informado não contém um arquivo válido.")));
    // the panel closes as its Cancelar does
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(campo("EdCaminho")->text().isEmpty());

    // a file that is not a workbook is reported with the row reached
    dialogos.limpar();
    clicar("BtImpMunicipio");
    campo("EdCaminho")->setText(banco.pasta().arquivo(QStringLiteral("nada.xls")));
    clicar("BtImportar");
    ASSERT_EQ(dialogos.textos().size(), 1);
    // Row 0 means the failure came before any row was counted. The comparison stops there because
    // the rest of the text depends on the error.
    EXPECT_TRUE(dialogos.textos()[0].startsWith(QStringLiteral("Erro na importação de dados.\r Linha: 0  ")));

    // a workbook of the official list is imported through the panel
    dialogos.limpar();
    const QString caminho = banco.pasta().arquivo(QStringLiteral("municipios.xls"));
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    // The sheet has a heading, a two-cell state row and one municipality. The state row must not
    // become a city. Codes are numeric cells, so 3106705.0 has to be stored as 3106705, without
    // decimals.
    arquivo.write(planilhaXlsTeste({{QStringLiteral("CoMunicipio"), QStringLiteral("NoMunicipio"), QStringLiteral("CoCep")},
                                    {31.0, QStringLiteral("MINAS GERAIS")},
                                    {3106705.0, QStringLiteral("BETIM"), QStringLiteral("32600000")}}));
    // Closing flushes the buffered bytes to disk; the import opens the file by its path and could
    // otherwise read it incomplete.
    arquivo.close();
    clicar("BtImpMunicipio");
    campo("EdCaminho")->setText(caminho);
    clicar("BtImportar");
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The city receives the first free code, 00001, its state as MG and zero rates, though none of
    // these is in its own row.
    EXPECT_THAT(cidades(), ElementsAre(QStringLiteral("00001|BETIM|MG|3106705|0.00|0.00")));
    EXPECT_FALSE(painel->isVisible());

    // Esc with the panel open closes only the panel
    clicar("BtImpMunicipio");
    // Esc is handled by the innermost open part first, so the window survives this one.
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(painel->isVisible());
    EXPECT_TRUE(tela->isVisible());
}

TEST_F(CadastroCidades, CodigoSiafiSoParaAPrefeituraQueOUsa)
{
    struct Caso {
        const char* ambiente;
        int prefeitura;
        bool usa;
    };
    // Both conditions must hold: TIPOAMBIENTE 1 or 2 together with PREFEITURA 3. The last two
    // cases each break one of them.
    const Caso casos[] = {{"1", 3, true}, {"2", 3, true}, {"0", 3, false}, {"1", 2, false}};
    // The session's branch 01 has to match the CODEMPRESA written below, or the screen would look
    // for the parameters of another company.
    SessaoDeTeste sessao(QStringLiteral("01"), QStringLiteral("ADMIN"));
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.ambiente << "/" << c.prefeitura);
        banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFSE (CODEMPRESA, TIPOAMBIENTE, PREFEITURA) "
                                      "VALUES ('01', '%1', %2) MATCHING (CODEMPRESA)")
                           .arg(QLatin1String(c.ambiente))
                           .arg(c.prefeitura));
        // The parameters object is dropped so that the next use builds it again from the row just
        // changed, not from values read in the previous round.
        TParametrosBO::destruirInstancia();
        abrir();
        clicar("BtIncluir");
        EXPECT_EQ(campo("CodSiafi")->isEnabled(), c.usa);
        EXPECT_TRUE(campo("CodMun")->isEnabled());
        // Each round needs a new window, because the field's state is checked right after opening.
        // The old one is fully deleted before the next is created.
        tela->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(CadastroCidades, NivelUmSoConsultaEPesquisa)
{
    cidade("00001", "CONTAGEM", "MG");
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");  // a clerk, whose rights come from the access table
    // The argument is the access level the screen opens with, here 1.
    abrir(QStringLiteral("1"));
    for (const char* b : {"BtIncluir", "BtAlterar", "BtExcluir", "BtLista"})
        EXPECT_FALSE(botao(b)->isEnabled()) << b;
    EXPECT_TRUE(botao("BtConsulta")->isEnabled());
    EXPECT_TRUE(botao("BtPesquisa")->isEnabled());
    clicar("BtConsulta");
    digitar("CodCidade", QStringLiteral("1"));
    // Showing a city would normally enable these two buttons; the level has to win over the record
    // on display.
    EXPECT_FALSE(botao("BtAlterar")->isEnabled());
    EXPECT_FALSE(botao("BtExcluir")->isEnabled());
}

TEST_F(CadastroCidades, TabelaVaziaAvisa)
{
    abrir();
    // Each operation needs an existing city, so it is refused on the spot and leaves the screen
    // idle for the next click.
    for (const char* b : {"BtAlterar", "BtConsulta", "BtPesquisa"})
        clicar(b);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhuma cidade cadastrada."),
                                               QStringLiteral("Nenhuma cidade cadastrada."),
                                               QStringLiteral("Nenhuma cidade cadastrada.")));
    // Inclusion stays open, since it is the way to get a first city into the table.
    EXPECT_TRUE(botao("BtIncluir")->isEnabled());
}

}  // namespace

// Returning to the window makes it read the access level again, but a started operation must
// survive the switch. The test goes away and back twice, once in each situation.
TEST_F(CadastroCidades, AoVoltarAJanelaSemOperacaoRefazOEstadoInicialPeloNivel)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    abrir();
    // A second window exists just to take the activation away, so that showing tela again counts
    // as coming back to it.
    QWidget outra;
    // An operation under way is kept when the user comes back
    clicar("BtIncluir");
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    // Opcao still holds the inclusion and BtOk is usable: the return has not reset the work in
    // progress.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_TRUE(botao("BtOk")->isEnabled());
    clicar("BtCancelar");
    ASSERT_TRUE(tela->Opcao.isEmpty());
    // With no operation the buttons follow the level read again
    TabelaAcessos().Limpar();
    // The table is keyed by the window's object name in capitals. Lowering the level while the
    // window is open shows that it is read again on return and not remembered from opening.
    TabelaAcessos().Adicionar(tela->objectName().toUpper(), QStringLiteral("1"));
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    for (const char* b : {"BtIncluir", "BtAlterar", "BtExcluir", "BtLista", "BtOk", "BtCancelar"})
        EXPECT_FALSE(botao(b)->isEnabled()) << b;
    EXPECT_TRUE(botao("BtConsulta")->isEnabled());
    // Focus must land on a button that level 1 leaves enabled, and BtIncluir is not one of them.
    EXPECT_EQ(tela->focusWidget(), botao("BtConsulta"));
}

}  // namespace teste_refdata_cadastros_screens_cad_cid_test
