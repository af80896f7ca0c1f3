// The registration sheet screen through its real widgets, with recording
// storage and checks: every control its topics name, the window's size,
// the six wizard steps, the buttons of each mode, the search view and the
// printout's preview on a recording drawn-page printer.
#include "core/funcoes/registro.h"
#include "core/sessao/valores_login.h"
#include "printing/impressao_desenhada.h"
#include "registers/customers/controles_ficha_cadastral.h"
#include "registers/customers/modos_ficha_cadastral_teste.h"
#include "registers/customers/screens/ficha_cadastral.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tabela_controles_tela.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_customers_screens_ficha_cadastral {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using namespace Qt::Literals::StringLiterals;

// Stands in for the printer. Visualizar runs the drawing callback at once on a temporary PDF and
// keeps the title and the number it returns, while Imprimir only counts. A test can then tell a
// preview from a real print without showing or printing anything.
class PaginasDesenhadasGravadas : public IImpressaoDesenhada {
public:
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override
    {
        // Declared before the writer, so it is destroyed after it: the PDF is closed before its
        // folder is removed.
        QTemporaryDir pasta;
        QPdfWriter pdf(pasta.filePath(u"f.pdf"_s));
        titulos << Titulo;
        paginas << Paginas(pdf);
    }
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override { ++impressas; }
    QStringList titulos;
    QList<int> paginas;
    int impressas = 0;
};

// Gives each test a freshly shown window over recording storage, checks and services. Tests drive
// it through named controls and then read what the recorders kept.
class TelaFichaCadastral : public TesteComBanco {
protected:
    void SetUp() override
    {
        ValoresLogin().UsuarioLogado = u"ADMIN"_s;
        auto* a = new ArmazenamentoFichaGravador;
        auto* c = new ChecagensFichaGravador;
        // The topics take ownership of both recorders just below and are moved into the window.
        // These raw pointers only observe, so use them only while that window lives.
        armazenamento = a;
        checagens = c;
        TTopicosFichaCadastral topicos;
        topicos.Armazenamento.reset(a);
        topicos.Checagens.reset(c);
        // The services are passed by address and stay owned by the fixture, unlike the storage and
        // checks.
        tela = new TFFichaCadastral(std::move(topicos), &servicos);
        tela->show();
        QApplication::processEvents();
    }
    void TearDown() override
    {
        // The QPointer turns null when its window is destroyed, so this deletes whichever window
        // is current, including one a test put in place of the first, and does nothing if there is
        // none.
        delete tela.data();
        QApplication::processEvents();
    }
    template <class W = QWidget>
    W* controle(const QString& Nome)
    {
        // The cast gives null when the control is not a W. The habilitado and visivel helpers
        // dereference the result directly, so pass them only names the screen has.
        return qobject_cast<W*>(tela->ControlesNomeados().Controle(Nome));
    }
    // Clicks as a user would. A failed ASSERT leaves only this helper, not the calling test, so
    // the name is streamed to show which click failed.
    void clicar(const QString& Nome)
    {
        auto* b = controle<QAbstractButton>(Nome);
        ASSERT_NE(b, nullptr) << Nome.toStdString();
        // A disabled or hidden button would not react to the simulated click. Checking first makes
        // that a named failure here instead of a puzzling one later.
        ASSERT_TRUE(b->isEnabled() && b->isVisible()) << Nome.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
        QApplication::processEvents();
    }
    bool habilitado(const QString& Nome) { return controle(Nome)->isEnabled(); }
    // Qt reports a control as visible only when its parents are too, so a control on a tab page
    // that is not current gives false.
    bool visivel(const QString& Nome) { return controle(Nome)->isVisible(); }
    QString status() { return tela->Status(0); }

    DialogosRoteirizados dialogos;
    ServicosFichaGravador servicos;
    ArmazenamentoFichaGravador* armazenamento = nullptr;
    ChecagensFichaGravador* checagens = nullptr;
    QPointer<TFFichaCadastral> tela;
};

TEST_F(TelaFichaCadastral, TemOsControlesDosTopicosECabeNaTela)
{
    EXPECT_EQ(controlesAusentes(tela->ControlesNomeados(), controlesFichaCadastral::Nomes), std::string());
    EXPECT_EQ(tela->windowTitle(), u"Ficha Cadastral"_s);
    EXPECT_EQ(tela->size(), QSize(722, 501));
    // The frame geometry counts the title bar and borders, so the whole window must fit in 1366 by
    // 768, not just its 722 by 501 client area.
    EXPECT_LE(tela->frameGeometry().width(), 1366);
    EXPECT_LE(tela->frameGeometry().height(), 768);
    EXPECT_EQ(TFFichaCadastral::Instancia().data(), tela.data());
    // The ampersand is part of the compared text, so this also fixes the shortcut letter of each
    // button.
    for (const auto& [nome, legenda] :
         {std::pair{u"BtInc"_s, u"&Inclusão"_s}, std::pair{u"BtAlt"_s, u"&Alteração"_s},
          std::pair{u"BtExc"_s, u"&Exclusão"_s}, std::pair{u"Pesquisar"_s, u"&Pesquisa"_s},
          std::pair{u"btOk"_s, u"&OK"_s}, std::pair{u"btCancel"_s, u"&Cancelar"_s},
          std::pair{u"btnImprimiFicha"_s, u"&Imprimir"_s}, std::pair{u"BtSair"_s, u"&Sair"_s},
          std::pair{u"BtIniciaPesq"_s, u"&Localizar"_s}, std::pair{u"Voltar"_s, u"Esc - &Voltar"_s}})
        EXPECT_EQ(tela->Texto(nome), legenda);
    auto* principal = controle<QTabWidget>(u"PcPrincipal"_s);
    // Stops here on a different page count, since the loop below reads exactly four titles.
    ASSERT_EQ(principal->count(), 4);
    QStringList abas;
    for (int i = 0; i < 4; ++i)
        abas << principal->tabText(i);
    EXPECT_THAT(abas, ElementsAre(u"Cliente"_s, u"Referência / Cônjuge"_s, u"Devedor Solidário/Aposentadoria"_s,
                                  u"Observação"_s));
    EXPECT_EQ(controle<QTabWidget>(u"PcCliente"_s)->tabText(1), u"Cônjuge do Cliente"_s);
    EXPECT_EQ(controle<QTabWidget>(u"PcDevedor"_s)->tabText(0), u"Dados do Devedor Solidário"_s);
    // Created locked and idle: entry closed, OK and Cancelar off.
    EXPECT_FALSE(habilitado(u"NomeCli"_s));
    EXPECT_FALSE(habilitado(u"btOk"_s));
    EXPECT_FALSE(habilitado(u"btCancel"_s));
    EXPECT_TRUE(habilitado(u"BtExc"_s));
    EXPECT_FALSE(visivel(u"PnPesq"_s));
    EXPECT_FALSE(visivel(u"PesqCliente"_s));
}

TEST_F(TelaFichaCadastral, AListaDeCidadesMostraONomeEGuardaOCodigo)
{
    // Each pair is the code followed by the name. The code is text, so its leading zeros must
    // survive.
    tela->DefinirCidades(u"CODCIDADERESCLI"_s, {{u"00011"_s, u"ARAXA"_s}, {u"00012"_s, u"UBERABA"_s}});
    auto* cidades = controle<QComboBox>(u"CODCIDADERESCLI"_s);
    // Text is set and read as the code while the box displays the name: 00012 goes in, UBERABA is
    // shown, 00012 comes back.
    tela->DefinirTexto(u"CODCIDADERESCLI"_s, u"00012"_s);
    EXPECT_EQ(cidades->currentText(), u"UBERABA"_s);
    EXPECT_EQ(tela->Texto(u"CODCIDADERESCLI"_s), u"00012"_s);
    // Chosen in the list, or its name typed, the city is its code.
    cidades->setCurrentIndex(0);
    EXPECT_EQ(tela->Texto(u"CODCIDADERESCLI"_s), u"00011"_s);
    // setEditText does not move the selection by itself, so ARAXA may still be the selected row.
    // The typed name must win, and must match UBERABA whatever its case.
    cidades->setEditText(u"uberaba"_s);
    EXPECT_EQ(tela->Texto(u"CODCIDADERESCLI"_s), u"00012"_s);
    // A code outside the list stays as it is; empty is none.
    tela->DefinirTexto(u"CODCIDADERESCLI"_s, u"00099"_s);
    EXPECT_EQ(tela->Texto(u"CODCIDADERESCLI"_s), u"00099"_s);
    tela->DefinirTexto(u"CODCIDADERESCLI"_s, QString());
    EXPECT_EQ(tela->Texto(u"CODCIDADERESCLI"_s), QString());
}

TEST_F(TelaFichaCadastral, OsSeisPassosPelosBotoes)
{
    auto* principal = controle<QTabWidget>(u"PcPrincipal"_s);
    auto* cliente = controle<QTabWidget>(u"PcCliente"_s);
    auto* devedor = controle<QTabWidget>(u"PcDevedor"_s);
    // Names the step as main page, dot, inner tab. Only pages 1 and 2 have inner tabs, so the
    // others end in 0: page 2 with the second tab of PcDevedor gives 2.1.
    const auto onde = [&] {
        const int p = principal->currentIndex();
        return QStringLiteral("%1.%2").arg(p).arg(p == 1 ? cliente->currentIndex() : p == 2 ? devedor->currentIndex() : 0);
    };
    EXPECT_FALSE(habilitado(u"AntPasso"_s));
    QStringList ida;
    // Five clicks cross the six steps, starting from 0.0, which is why 0.0 is missing from the
    // expected list.
    for (int i = 0; i < 5; ++i) {
        clicar(u"ProxPasso"_s);
        ida << onde();
        EXPECT_TRUE(habilitado(u"AntPasso"_s));
    }
    EXPECT_THAT(ida, ElementsAre(u"1.0"_s, u"1.1"_s, u"2.0"_s, u"2.1"_s, u"3.0"_s));
    EXPECT_FALSE(habilitado(u"ProxPasso"_s));
    QStringList volta;
    for (int i = 0; i < 5; ++i) {
        clicar(u"AntPasso"_s);
        volta << onde();
        EXPECT_TRUE(habilitado(u"ProxPasso"_s));
    }
    // Going back must enter a page by its last inner tab: from 2.0 the step before is 1.1, not
    // 1.0.
    EXPECT_THAT(volta, ElementsAre(u"2.1"_s, u"2.0"_s, u"1.1"_s, u"1.0"_s, u"0.0"_s));
    EXPECT_FALSE(habilitado(u"AntPasso"_s));
    // The main page's tab runs the same enabling.
    principal->setCurrentIndex(3);
    QApplication::processEvents();
    EXPECT_FALSE(habilitado(u"ProxPasso"_s));
    EXPECT_TRUE(habilitado(u"AntPasso"_s));
}

TEST_F(TelaFichaCadastral, InclusaoEAlteracaoPelosBotoes)
{
    clicar(u"BtInc"_s);
    EXPECT_EQ(status(), u"Inclusão"_s);
    EXPECT_TRUE(habilitado(u"NomeCli"_s));
    EXPECT_TRUE(habilitado(u"Observacao"_s));
    EXPECT_TRUE(habilitado(u"TIPOTELCLI"_s));
    EXPECT_TRUE(habilitado(u"TELEFONERESDEV"_s));
    EXPECT_FALSE(habilitado(u"BtAlt"_s));
    EXPECT_FALSE(habilitado(u"Pesquisar"_s));
    EXPECT_TRUE(habilitado(u"btOk"_s));
    // ElementsAre demands the exact list, so this also shows that opening the screen recorded no
    // storage call.
    EXPECT_THAT(armazenamento->chamadas, ElementsAre(u"PNovaFicha"_s));
    EXPECT_EQ(tela->Focado(), u"NomeCli"_s);

    // Cancelling returns to the idle state: no mode in the status and the entry locked again.
    clicar(u"btCancel"_s);
    EXPECT_TRUE(status().isEmpty());
    EXPECT_FALSE(habilitado(u"NomeCli"_s));

    // Alteração asks for the code; Enter in the box loads the sheet.
    clicar(u"BtAlt"_s);
    EXPECT_EQ(status(), u"Alteração"_s);
    ASSERT_TRUE(visivel(u"PesqCliente"_s));
    EXPECT_FALSE(visivel(u"CodCliente"_s));
    // Must be set before Enter is pressed, and in the padded form, because that is the code the
    // screen looks up.
    armazenamento->codigosComFicha = {u"00000042"_s};
    auto* pesq = controle<QLineEdit>(u"PesqCliente"_s);
    // The box drops the letter and keeps the digits, so 4x2 becomes 42.
    QTest::keyClicks(pesq, u"4x2"_s);
    EXPECT_EQ(pesq->text(), u"42"_s);
    QTest::keyClick(pesq, Qt::Key_Return);
    QApplication::processEvents();
    // The typed 42 is padded with zeros to eight digits before the sheet is opened. Contains is
    // used because the list still holds the calls of the earlier inclusion.
    EXPECT_THAT(armazenamento->chamadas, Contains(u"AbrirFichasCliente 00000042"_s));
    EXPECT_THAT(armazenamento->chamadas, Contains(u"EditarFicha"_s));
    EXPECT_FALSE(visivel(u"PesqCliente"_s));
    EXPECT_TRUE(habilitado(u"NomeCli"_s));
}

TEST_F(TelaFichaCadastral, AVisaoDePesquisaEAEscolhaNaGrade)
{
    clicar(u"Pesquisar"_s);
    EXPECT_EQ(status(), u"Pesquisa"_s);
    EXPECT_TRUE(visivel(u"PnPesq"_s));
    EXPECT_TRUE(visivel(u"GridPesquisar"_s));
    EXPECT_FALSE(visivel(u"PcPrincipal"_s));
    // In the search view these buttons are hidden, not merely disabled; only the print button is
    // checked as remaining.
    for (const QString& b : {u"BtInc"_s, u"BtAlt"_s, u"BtExc"_s, u"btOk"_s, u"btCancel"_s, u"BtSair"_s,
                             u"ProxPasso"_s, u"AntPasso"_s, u"Pesquisar"_s})
        EXPECT_FALSE(visivel(b)) << b.toStdString();
    EXPECT_TRUE(visivel(u"btnImprimiFicha"_s));
    auto* grade = controle<QTableWidget>(u"GridPesquisar"_s);
    // The rows fed below have 26 cells to match, and the header read next needs column 24 to
    // exist.
    ASSERT_EQ(grade->columnCount(), 26);
    EXPECT_EQ(grade->horizontalHeaderItem(24)->text(), u"Conjuje"_s);

    auto* nome = controle<QLineEdit>(u"EdtPesq"_s);
    // Lower case typing is turned to upper case in the box, and the search below receives it in
    // that form.
    QTest::keyClicks(nome, u"an"_s);
    EXPECT_EQ(nome->text(), u"AN"_s);
    QStringList linha(26, QString());
    linha[0] = u"00000042"_s;
    linha[2] = u"ANA"_s;
    // The recorder hands back these rows on the next search, so they are set before clicking
    // BtIniciaPesq.
    armazenamento->linhas = {linha};
    clicar(u"BtIniciaPesq"_s);
    EXPECT_EQ(armazenamento->prefixo, u"AN"_s);
    ASSERT_EQ(grade->rowCount(), 1);
    EXPECT_EQ(grade->item(0, 2)->text(), u"ANA"_s);

    // The item rectangle is in viewport coordinates, so the mouse events go to the viewport and
    // not to the grid itself.
    const QPoint celula = grade->visualItemRect(grade->item(0, 0)).center();
    QTest::mouseClick(grade->viewport(), Qt::LeftButton, {}, celula);
    QTest::mouseDClick(grade->viewport(), Qt::LeftButton, {}, celula);
    QApplication::processEvents();
    // Row numbers count from zero, so the only row found is 0.
    EXPECT_EQ(armazenamento->linhaEscolhida, 0);
    EXPECT_FALSE(visivel(u"GridPesquisar"_s));
    EXPECT_TRUE(visivel(u"PcPrincipal"_s));
    EXPECT_TRUE(visivel(u"BtAlt"_s));
    // Choosing a row opens the sheet for viewing: the entry stays locked and inclusion is off, but
    // cancelling is available.
    EXPECT_FALSE(habilitado(u"NomeCli"_s));
    EXPECT_FALSE(habilitado(u"BtInc"_s));
    EXPECT_TRUE(habilitado(u"btCancel"_s));
}

TEST_F(TelaFichaCadastral, ImprimirMostraAPreviaDasPaginasDesenhadas)
{
    // The program's own services over the test database's sheet.
    banco.executar("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000042', 'ANA')");
    // Creates the table only when the test database does not have it. Firebird stores unquoted
    // names in upper case, hence the upper case name in the catalogue query.
    if (banco.valor("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'FICHACADASTRAL'").toInt() == 0)
        banco.executar("CREATE TABLE FICHACADASTRAL (CODCLIENTE VARCHAR(8) NOT NULL, CODFICHA INTEGER NOT NULL, "
                       "NOMECLI VARCHAR(60), DATANASCIMENTOCLI DATE, CGCCPFCLI VARCHAR(18), RGCLI VARCHAR(18), "
                       "NOMEMAECLI VARCHAR(60), NOMEPAICLI VARCHAR(60), NATURALIDADE VARCHAR(30), "
                       "ENDERECORESCLI VARCHAR(60), NUMERORESCLI VARCHAR(5), BAIRRORESCLI VARCHAR(30), "
                       "UFRESCLI VARCHAR(2), CODCIDADERESCLI VARCHAR(5), CEPRESCLI VARCHAR(8), TELEFONECLI "
                       "VARCHAR(15), CELULARCLI VARCHAR(15), EMAILCLI VARCHAR(60), NOMEEMP VARCHAR(60), "
                       "ENDERECOEMP VARCHAR(60), UFEMP VARCHAR(2), CODCIDADEEMP VARCHAR(5), TELEFONEEMP VARCHAR(15), "
                       "CARGOFUNCAOCLI VARCHAR(40), RENDACLI NUMERIC(15,2), OUTRASRENDASCLI NUMERIC(15,2), "
                       "NOMEREF1 VARCHAR(60), TELEFONEREF1 VARCHAR(15), NOMEREF2 VARCHAR(60), TELEFONEREF2 "
                       "VARCHAR(15), REFCOMERCIAL1 VARCHAR(80), REFCOMERCIAL2 VARCHAR(80), REFCOMERCIAL3 "
                       "VARCHAR(80), NOMECON VARCHAR(60), DATANASCIMENTOCON DATE, RENDACON NUMERIC(15,2), "
                       "OBSERVACAO BLOB SUB_TYPE 1, PRIMARY KEY (CODCLIENTE, CODFICHA))");
    banco.executar("INSERT INTO FICHACADASTRAL (CODCLIENTE, CODFICHA, NOMECLI, CGCCPFCLI) "
                   "VALUES ('00000042', 1, 'ANA', '12345678909')");
    // The window from SetUp uses the recording services, so it is replaced. Its storage goes with
    // it, which is why the rest of this test uses the local pointer and not armazenamento.
    delete tela.data();
    PaginasDesenhadasGravadas impressora;
    // The printer is declared first so that it outlives the substitution holding its address.
    Registro<IImpressaoDesenhada>::Substituicao substituta(&impressora);
    auto* a = new ArmazenamentoFichaGravador;
    TTopicosFichaCadastral topicos;
    topicos.Armazenamento.reset(a);
    topicos.Checagens = std::make_unique<ChecagensFichaGravador>();
    // Plays the part of the storage filling the screen, with the code and CPF of the row inserted
    // above. It captures the fixture and reads tela only when it runs, so it can be set before the
    // new window exists.
    a->aoAtribuir = [this] {
        tela->DefinirTexto(u"CodCliente"_s, u"00000042"_s);
        tela->DefinirTexto(u"CGCCPFCLI"_s, u"12345678909"_s);
    };
    tela = new TFFichaCadastral(std::move(topicos), nullptr);
    tela->show();
    QApplication::processEvents();

    // Idle with no sheet: the notice, then the search.
    clicar(u"btnImprimiFicha"_s);
    EXPECT_THAT(dialogos.textos(), ElementsAre(u"É necessário que uma ficha esteja sendo visualizada!"_s));
    EXPECT_TRUE(visivel(u"PnPesq"_s));
    EXPECT_THAT(impressora.paginas, IsEmpty());

    // A sheet chosen in the grid previews.
    a->linhas = {QStringList(26, u"x"_s)};
    clicar(u"BtIniciaPesq"_s);
    // Enter in the grid chooses a sheet just as the double click does in the search test, here
    // without clicking a row first.
    QTest::keyClick(controle(u"GridPesquisar"_s), Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_TRUE(visivel(u"PcPrincipal"_s));
    clicar(u"btnImprimiFicha"_s);
    EXPECT_THAT(impressora.titulos, ElementsAre(u"Ficha Cadastral"_s));
    // One entry means one preview, and its value 1 is the page count the drawing returned. The
    // earlier refused attempt added nothing.
    EXPECT_THAT(impressora.paginas, ElementsAre(1));
    EXPECT_EQ(impressora.impressas, 0);
}

}  // namespace teste_registers_customers_screens_ficha_cadastral
