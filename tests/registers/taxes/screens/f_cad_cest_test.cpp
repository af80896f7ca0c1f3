// The CEST register and pick-list through their real widgets: a typed code
// made seven digits and loaded, an inclusion of a code already there,
// Anterior and Próximo going round, a changed code, the consulting level,
// the search panel, the previewed list, and both opened through the entry
// points the product register calls.
#include "registers/taxes/screens/f_cad_cest.h"

#include "printing/impressao_desenhada.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/frm_pesq_cest.h"
#include "support/banco_dbmovanta.h"
#include "support/comandos_tela_teste.h"
#include "support/conexao_parametros.h"

#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_f_cad_cest_test {

// Readable failures for the texts compared here.
[[maybe_unused]] static void PrintTo(const QString& Texto, std::ostream* os)
{
    *os << '"' << Texto.toStdString() << '"';
}

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// The preview, counting the pages drawn.
class PreviaCest : public IImpressaoDesenhada {
public:
    // Runs the drawing callback against a throwaway PDF and records the title and the page count
    // it returns as one string, such as "title|1", so a test checks both with a single comparison.
    void Visualizar(const QString& Titulo, const Desenho& Paginas) override
    {
        // Declared before the writer on purpose: locals are destroyed in reverse order, so the PDF
        // is finished before its folder is removed.
        QTemporaryDir pasta;
        QPdfWriter pdf(pasta.filePath(QStringLiteral("p.pdf")));
        chamadas << Titulo + u'|' + QString::number(Paginas(pdf));
    }
    // Direct printing is recorded as "I" without drawing anything, so a listing sent to the
    // printer would differ visibly from a previewed one.
    void Imprimir(const QString&, const Desenho&, const QString&, bool) override { chamadas << QStringLiteral("I"); }
    QStringList chamadas;
};

class FCadCest : public TesteComDbMovanta, protected ComandosTela<TfCadCEST> {
protected:
    // The window is deleted first, while the database and access table it worked with still exist,
    // and the base class tears down last. Deleting a null pointer does nothing, so a window that
    // is already gone is no problem. The empty executor replaces one left registered by a test.
    void TearDown() override
    {
        delete tela.data();
        TabelaAcessos().Limpar();
        Registro<dialogoModal::Executor>::registrar({});
        TesteComDbMovanta::TearDown();
    }
    // Each seeded row gets IDCESTJAVA 9, a mark that linhas() shows later, telling rows the
    // register kept from rows it inserted. The texts are pasted into the SQL, so they must not
    // contain an apostrophe.
    void cests(std::initializer_list<std::pair<const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO CODCEST (CODIGO, DESCRICAO, IDCESTJAVA) VALUES ('%1', '%2', 9)")
                               .arg(QLatin1String(codigo), QLatin1String(descricao)));
    }
    // Folds the whole table into one string, for example "0100100=PNEUS/9 0100200=CAMARAS/9", so
    // one comparison also catches extra or missing rows. The inner query fixes the order by code.
    // A null in one of the three columns would make the concatenation null and drop that row from
    // the list.
    QString linhas() const
    {
        return banco.valor("SELECT LIST(TRIM(CODIGO) || '=' || CAST(DESCRICAO AS VARCHAR(600)) || '/' || IDCESTJAVA, ' ') "
                           "FROM (SELECT * FROM CODCEST ORDER BY CODIGO)")
            .toString();
    }
    ConexaoDosParametros parametros;
};

}  // namespace

TEST_F(FCadCest, ConsultaCompletaOCodigoENavegaDandoAVolta)
{
    cests({{"0001234", "PECAS"}, {"0100100", "PNEUS"}, {"2800100", "RACAO"}});
    abrir();
    EXPECT_FALSE(tela->btnOk->isEnabled());
    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->focusWidget(), tela->edtCodigo);
    // The letter is dropped while typing, leaving "1234"; Return then completes it with zeros on
    // the left to "0001234" and loads that row.
    QTest::keyClicks(tela->edtCodigo, QStringLiteral("12a34"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("1234"));
    QTest::keyClick(tela->edtCodigo, Qt::Key_Return);
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("0001234"));
    EXPECT_EQ(tela->mmoDescricao->toPlainText(), QStringLiteral("PECAS"));
    EXPECT_FALSE(tela->edtCodigo->isEnabled());
    EXPECT_TRUE(tela->btnProximo->isEnabled());
    clicar(tela->btnAnterior);  // the lowest goes round to the highest
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("2800100"));
    // The opposite turn: from 2800100, the highest code, the next one is 0001234, the lowest.
    clicar(tela->btnProximo);
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("0001234"));
    // A code not registered is told.
    tecla(Qt::Key_Escape);
    // Escape has left the loaded record, so this F5 starts a fresh consultation with the code
    // field open again.
    tecla(Qt::Key_F5);
    digitar(tela->edtCodigo, QStringLiteral("99"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código CEST não cadastrado.")));
    EXPECT_EQ(tela->RegistroAtual(), nullptr);
}

TEST_F(FCadCest, InclusaoRecusaCodigoExistenteEGravaDescricaoDe500)
{
    cests({{"0100100", "PNEUS"}});
    abrir();
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // The first of three refused confirmations, here with no code at all. The messages pile up in
    // dialogos and are compared together further down, in the order they appeared.
    clicar(tela->btnOk);
    digitar(tela->edtCodigo, QStringLiteral("100100"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("0100100"));
    // The code already exists, yet the message expected here is about the empty description: the
    // duplicate is only reported once both fields are filled.
    clicar(tela->btnOk);
    tela->mmoDescricao->setFocus();
    // Parentheses are filtered out as they are typed, so the duplicate attempt below runs with
    // "Pneus usados".
    QTest::keyClicks(tela->mmoDescricao, QStringLiteral("Pneus (usados)"));
    EXPECT_EQ(tela->mmoDescricao->toPlainText(), QStringLiteral("Pneus usados"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código CEST não pode ficar vazio."),
                                               QStringLiteral("Descrição do CEST não pode ficar vazio."),
                                               QStringLiteral("Código CEST já cadastrado!")));
    // After the duplicate is refused the user is put back on the code, and the existing row keeps
    // both its description and its 9.
    EXPECT_EQ(tela->focusWidget(), tela->edtCodigo);
    EXPECT_EQ(linhas(), QStringLiteral("0100100=PNEUS/9"));

    dialogos.limpar();
    // The refusal did not end the inclusion, so changing the fields and confirming again is
    // enough.
    tela->edtCodigo->setText(QStringLiteral("0100200"));
    // Quotes never stay; the memo takes 500 characters.
    tela->mmoDescricao->setPlainText(QStringLiteral("A\"'") + QString(510, QLatin1Char('B')));
    // 513 characters go in: A, two quotes and 510 B. Without the quotes 511 remain, and the cut at
    // 500 leaves A and 499 B. Cutting before removing the quotes would leave only 497 B.
    EXPECT_EQ(tela->mmoDescricao->toPlainText(), QStringLiteral("A") + QString(499, QLatin1Char('B')));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro gravado com sucesso!")));
    // The row written by the register ends in /0, while the seeded one still ends in /9.
    EXPECT_EQ(linhas(), QStringLiteral("0100100=PNEUS/9 0100200=A") + QString(499, QLatin1Char('B')) + "/0");
    EXPECT_TRUE(tela->Modo.isEmpty());
}

TEST_F(FCadCest, AlteracaoMudaOCodigoEExclusaoConfirmada)
{
    cests({{"0100100", "PNEUS"}, {"0100200", "CAMARAS"}});
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->edtCodigo, QStringLiteral("100100"));
    clicar(tela->btnAlteracao);
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    // Unlike in consultation, the code can be edited during an alteration, although the focus
    // starts on the description.
    EXPECT_TRUE(tela->edtCodigo->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->mmoDescricao);
    tela->edtCodigo->setText(QStringLiteral("0100101"));
    tela->mmoDescricao->setPlainText(QStringLiteral("PNEUS NOVOS"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registro atualizado com sucesso!")));
    // The row was renamed in place: no 0100100 is left behind, and the 9 shows that IDCESTJAVA
    // survived the update.
    EXPECT_EQ(linhas(), QStringLiteral("0100101=PNEUS NOVOS/9 0100200=CAMARAS/9"));
    // Saving an alteration returns to consultation, not to idle, which is why Alteração can be
    // clicked again right away.
    EXPECT_EQ(tela->Modo, QStringLiteral("C"));

    // A code taken by another row is refused by the key, and reported.
    clicar(tela->btnAlteracao);
    tela->edtCodigo->setText(QStringLiteral("0100200"));
    dialogos.limpar();
    clicar(tela->btnOk);
    // Asserted rather than expected because first() below needs a non-empty list. Only the opening
    // of the message is compared; what follows the carriage return is left open.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Falha ao atualizar o código CEST.\r")));
    EXPECT_EQ(tela->Modo, QStringLiteral("C"));

    dialogos.limpar();
    // The answer is queued before the deletion starts, since the confirmation is answered while
    // the click on OK is still being handled.
    dialogos.responder(true);
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F4);
    digitar(tela->edtCodigo, QStringLiteral("100200"));
    clicar(tela->btnOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma a exclusão do registro?"),
                                               QStringLiteral("Registro excluído com sucesso!")));
    // The refused change of code had left CAMARAS in place, so it is there to be deleted, and only
    // the renamed row remains.
    EXPECT_EQ(linhas(), QStringLiteral("0100101=PNEUS NOVOS/9"));
    EXPECT_TRUE(tela->Modo.isEmpty());
}

TEST_F(FCadCest, NivelDeConsultaPesquisaEListaSemGravar)
{
    cests({{"0100100", "PNEUS NOVOS"}, {"0100200", "CAMARAS DE AR"}});
    // Set before abrir, so that the level "1" passed there decides which buttons are enabled.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");  // ADMIN has every level
    abrir(QStringLiteral("1"));
    for (QPushButton* b : {tela->btnInclusao, tela->btnAlteracao, tela->btnExclusao}) {
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    }
    EXPECT_TRUE(tela->btnConsulta->isEnabled());
    EXPECT_TRUE(tela->btnPesquisa->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->btnConsulta);

    tecla(Qt::Key_F8);
    EXPECT_TRUE(tela->pnlPesquisa->isVisible());
    EXPECT_EQ(tela->focusWidget(), tela->edtPesquisa);
    // The search ignores both the quotes and the case: "camaras" in quotes finds CAMARAS DE AR.
    // The row count is asserted next because item(0, 0) would be null on an empty grid.
    digitar(tela->edtPesquisa, QStringLiteral("\"camaras\""));
    ASSERT_EQ(tela->grdPesquisa->rowCount(), 1);
    EXPECT_EQ(tela->grdPesquisa->item(0, 0)->text(), QStringLiteral("0100200"));
    // Return on the grid picks the row, hides the panel and loads the code in consultation.
    QTest::keyClick(tela->grdPesquisa, Qt::Key_Return);
    EXPECT_FALSE(tela->pnlPesquisa->isVisible());
    EXPECT_EQ(tela->Modo, QStringLiteral("C"));
    EXPECT_EQ(tela->edtCodigo->text(), QStringLiteral("0100200"));
    // Having a record loaded does not lift the limit of the consulting level.
    EXPECT_FALSE(tela->btnAlteracao->isEnabled());
    EXPECT_FALSE(tela->btnExclusao->isEnabled());

    PreviaCest previa;
    // The preview is declared before its substitution, so it outlives the object that points to
    // it.
    const Registro<IImpressaoDesenhada>::Substituicao registro(&previa);
    tecla(Qt::Key_Escape);
    clicar(tela->btnLista);
    EXPECT_THAT(previa.chamadas,
                ElementsAre(QStringLiteral("Código Especificador da Substituição Tributária (CEST)|1")));
    EXPECT_TRUE(tela->Modo.isEmpty());
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

// As the product register opens them: the register through Executar and
// the pick-list through Pesquisar, both fitting a 1366×768 desktop.
class CestPelaTela : public JanelaRegistrosTeste {
protected:
    CestPelaTela() : JanelaRegistrosTeste({}) {}
};

TEST_F(CestPelaTela, RegistroEListaDeEscolhaPelosPontosDeEntrada)
{
    banco.executar("INSERT INTO CODCEST (CODIGO, DESCRICAO) VALUES ('0100100', 'PNEUS NOVOS')");
    // The period makes this code unusable in the pick-list. It also sorts before the digit 0, so
    // this row comes ahead of 0100100 in the grid.
    banco.executar("INSERT INTO CODCEST (CODIGO, DESCRICAO) VALUES ('01.002', 'CAMARAS DE AR')");
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    bool aberto = false;
    // The lambda takes the place of the modal loop: it drives the dialog and returns its result.
    // The flag aberto proves that it really met the register, because the checks inside would
    // otherwise be skipped without a failure.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* tela = qobject_cast<TfCadCEST*>(&d);
        if (!tela)
            return d.result();
        aberto = true;
        EXPECT_LE(d.minimumSizeHint().width(), kLarguraTela);
        EXPECT_LE(d.minimumSizeHint().height(), kAlturaUtil);
        EXPECT_EQ(d.windowTitle(), QStringLiteral("Cadastro de CEST (Código Especificador da Substituição Tributária)"));
        QTest::mouseClick(tela->btnConsulta, Qt::LeftButton);
        tela->edtCodigo->setText(QStringLiteral("100100"));
        QTest::keyClick(tela->edtCodigo, Qt::Key_Return);
        EXPECT_EQ(tela->mmoDescricao->toPlainText(), QStringLiteral("PNEUS NOVOS"));
        return d.result();
    });
    TfCadCEST::Executar(janela.get());
    EXPECT_TRUE(aberto);

    // The pick-list: an empty search lists every code; a code stored with
    // a non-digit cannot be chosen.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto* lista = qobject_cast<TfrmPesqCest*>(&d);
        if (!lista)
            return d.result();
        EXPECT_LE(d.minimumSizeHint().height(), kAlturaUtil);
        EXPECT_FALSE(lista->btnOk->isEnabled());
        QTest::mouseClick(lista->btnPesquisar, Qt::LeftButton);
        EXPECT_EQ(lista->grdCest->rowCount(), 2);
        EXPECT_EQ(lista->grdCest->item(0, 0)->text(), QStringLiteral("01.002"));
        // The description follows the first row straight after the search, without a click on the
        // grid.
        EXPECT_EQ(lista->mmoDescricao->toPlainText(), QStringLiteral("CAMARAS DE AR"));
        // Choosing 01.002 only brings up the warning and the dialog stays open, so the same window
        // can search again.
        QTest::mouseClick(lista->btnOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        lista->edtPesquisa->setText(QStringLiteral("pneus"));
        QTest::mouseClick(lista->btnPesquisar, Qt::LeftButton);
        EXPECT_EQ(lista->grdCest->rowCount(), 1);
        // This time the code is all digits, so the choice is accepted and Pesquisar returns true
        // with both texts filled.
        QTest::mouseClick(lista->btnOk, Qt::LeftButton);
        return d.result();
    });
    QString codigo, descricao;
    EXPECT_TRUE(TfrmPesqCest::Pesquisar(codigo, descricao));
    EXPECT_EQ(codigo, QStringLiteral("0100100"));
    EXPECT_EQ(descricao, QStringLiteral("PNEUS NOVOS"));
    // One message in total: the refused code gave it, and the valid choice added none.
    ASSERT_EQ(dialogos.textos().size(), 1);
    EXPECT_TRUE(dialogos.textos().first().startsWith(QStringLiteral("Este CEST não poderá ser utilizado")));
}

}  // namespace teste_registers_taxes_screens_f_cad_cest_test
