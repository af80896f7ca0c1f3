/*
 * Drives the service-order page and the photo page of the customer history against a real database
 * and checks what their widgets show. A test inserts its rows, builds the page on the shared
 * estado, calls Carregar and then looks up the controls by object name. The connection has to be
 * registered before a page loads, and rows have to be in place before the load that should show
 * them. Grids are compared as lists of cell texts, so a wrong filter and a wrong order both fail,
 * while photos are compared by the colour displayed.
 */
#include "finance/history/screens/pagina_historico_fotos.h"
#include "finance/history/screens/pagina_historico_os.h"

#include "core/db/sql_query.h"
#include "core/funcoes/registro.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/frm_basico.h"
#include "support/banco_dbmovanta.h"
#include "support/imagem_exibida_teste.h"
#include "support/imagens_teste.h"

#include <QCheckBox>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_finance_history_screens_paginas_os_fotos_test {

using namespace Qt::Literals::StringLiterals;
using ::testing::ElementsAre;

namespace {

// The pages on their own, for customer 000001 logged at branch 01, on the
// main window's connection and database.
class PaginasOSFotos : public TesteComDbMovanta {
protected:
    void SetUp() override
    {
        TesteComDbMovanta::SetUp();
        conexao = banco.novaConexao();
        // The registry gets a raw pointer while conexao keeps ownership, so the entry must not
        // outlive this fixture.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(conexao.get());
        estado.CodCliente = u"000001"_s;
    }
    void TearDown() override
    {
        // Cleared before the fixture and its connection are destroyed, so that no later test finds
        // a dangling pointer in the registry.
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        TesteComDbMovanta::TearDown();
    }

    // Stores one photo for customer 000001. The bytes travel as a blob parameter, so binary
    // content needs no quoting inside the SQL text.
    void foto(const QByteArray& bytes)
    {
        TSQLQuery q(conexao.get());
        q.SQL() << u"INSERT INTO FOTOCLIENTE (CODCLIENTE, SEQUENCIA, FOTO) VALUES ('000001', :S, :F)"_s;
        // Incremented before use: the first photo of a test gets SEQUENCIA 1, the second 2.
        // GoogleTest builds a new fixture for each test, so the count starts over.
        q.ParamByName(u"S"_s).SetAsInteger(++sequencia);
        q.ParamByName(u"F"_s).SetAsBlob(bytes);
        q.ExecSQL();
    }

    int sequencia = 0;

    // Finds a control by object name and type. A missing one is reported under its name but does
    // not stop the test, and the null pointer is still returned.
    template <typename T>
    T* filho(IPaginaHistorico& pagina, const char* nome)
    {
        T* w = pagina.Widget()->findChild<T*>(QLatin1String(nome));
        EXPECT_NE(w, nullptr) << nome;
        return w;
    }

    // Texts of one column from the top row down, so that ElementsAre checks the order as well as
    // the content.
    static QStringList coluna(TGradePesquisa* grade, int c)
    {
        QStringList r;
        for (int l = 0; l < grade->model()->rowCount(); ++l)
            r << grade->TextoCelula(l, c);
        return r;
    }

    std::unique_ptr<TSQLConnection> conexao;
    // Tests change this after the page is built, and the next Carregar is expected to follow the
    // change.
    TEstadoHistorico estado;
};

// The boxes reload the page: cancelled orders and expired quotes appear;
// moving to another order shows its services on the "Serviços" sub-page.
TEST_F(PaginasOSFotos, OrdensDeServicoComAsCaixasEOsServicosDaAtual)
{
    // Each single arg() call fills the lowest marker left, so the three calls give the order's
    // number, STATUSOS and FATURARSERVICOSPOR in that sequence.
    const QString os = u"INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, CODEMPRESA, CODCLIENTE, STATUSOS, "
                       u"FATURARSERVICOSPOR) VALUES (%1, '01', '000001', %2, %3)"_s;
    // Status 4 is listed from the start, 7 is the expired quote and 11 the cancelled order, as the
    // texts of column 3 confirm below.
    banco.executar(os.arg(1).arg(4).arg(0));
    banco.executar(os.arg(2).arg(7).arg(1));
    banco.executar(os.arg(3).arg(11).arg(0));
    // Belongs to order 2, the one with FATURARSERVICOSPOR 1. Its total is 90 × 20/60 = 30 for one,
    // times 3 = 90,00.
    banco.executar(u"INSERT INTO OS_OSSERVICO (IDOS_OSSERVICO, IDOS_OSCABECALHO, CODPROD, DESCRICAO, QUANTIDADE, "
                   u"TEMPOPADRAO, PRECOALTERADO) VALUES (21, 2, '000010', 'REVISAO', 3, 20, 90)"_s);

    TPaginaHistoricoOS pagina(estado, nullptr);
    EXPECT_EQ(pagina.Widget()->objectName(), u"PageOS"_s);
    EXPECT_EQ(pagina.Titulo(), u"O.S's"_s);
    pagina.Carregar();
    auto* grid = filho<TGradePesquisa>(pagina, "GridOs");
    EXPECT_THAT(coluna(grid, 1), ElementsAre(u"1"_s));

    auto* cancelados = filho<QCheckBox>(pagina, "cbOsCanc");
    auto* vencidos = filho<QCheckBox>(pagina, "cbOrcVenc");
    EXPECT_EQ(cancelados->text(), u"Exibir O.S.'s cancelados"_s);
    EXPECT_EQ(vencidos->text(), u"Exibir orçamentos com validade vencida"_s);
    // No call to Carregar follows: the click itself has to reload the grid. It brings order 3 and
    // leaves the expired quote 2 out.
    cancelados->click();
    EXPECT_THAT(coluna(grid, 1), ElementsAre(u"1"_s, u"3"_s));
    vencidos->click();
    EXPECT_THAT(coluna(grid, 1), ElementsAre(u"1"_s, u"2"_s, u"3"_s));
    EXPECT_THAT(coluna(grid, 3), ElementsAre(u"Em execução"_s, u"Orçamento com validade vencida"_s,
                                             u"O.S. Cancelada"_s));

    auto* servicos = filho<TGradePesquisa>(pagina, "GridServicos");
    auto* abas = filho<QTabWidget>(pagina, "PageControlOS");
    // The cursor is on order 1, which has no services.
    EXPECT_EQ(servicos->model()->rowCount(), 0);
    abas->setCurrentIndex(1);
    // Row 1 is order 2 only because both boxes are ticked by now and the grid lists 1, 2, 3.
    grid->setCurrentIndex(grid->model()->index(1, 0));
    // By time: 90 an hour for 20 minutes, three times.
    EXPECT_THAT(coluna(servicos, 5), ElementsAre(u"90,00"_s));
    EXPECT_EQ(abas->tabText(abas->currentIndex()), u"Serviços"_s);
}

// Without a customer the page keeps what it showed.
TEST_F(PaginasOSFotos, SemClienteNadaELido)
{
    banco.executar(u"INSERT INTO OS_OSCABECALHO (IDOS_OSCABECALHO, CODEMPRESA, CODCLIENTE, STATUSOS) "
                   u"VALUES (1, '01', '000001', 0)"_s);
    TPaginaHistoricoOS pagina(estado, nullptr);
    pagina.Carregar();
    estado.CodCliente.clear();
    // The table is emptied behind the page, so a second read would leave no rows. The one row
    // still counted below shows that nothing was read.
    banco.executar(u"DELETE FROM OS_OSCABECALHO"_s);
    pagina.Carregar();
    EXPECT_EQ(filho<TGradePesquisa>(pagina, "GridOs")->model()->rowCount(), 1);
}

// With a single photo there is nowhere to navigate, so both buttons stay hidden and no message
// appears.
TEST_F(PaginasOSFotos, UmaFotoSemBotoes)
{
    foto(imagemDeTeste(Qt::red, "JPEG"));
    TPaginaHistoricoFotos pagina(estado, nullptr);
    EXPECT_EQ(pagina.Widget()->objectName(), u"PageFotos"_s);
    pagina.Widget()->resize(200, 200);
    // isVisible() is false for every child of a window not shown, so without this the button
    // checks below would hold whatever the page did.
    pagina.Widget()->show();
    pagina.Carregar();
    EXPECT_EQ(corExibida(*filho<QLabel>(pagina, "Imagem")), u"vermelho"_s);
    EXPECT_FALSE(filho<QToolButton>(pagina, "BtAnterior")->isVisible());
    EXPECT_FALSE(filho<QToolButton>(pagina, "BtProximo")->isVisible());
    EXPECT_TRUE(dialogos.mensagens().isEmpty());
}

// A bitmap and a JPEG picture of one customer; the buttons wrap at both
// ends.
TEST_F(PaginasOSFotos, NavegacaoCircular)
{
    foto(imagemDeTeste(Qt::red, "JPEG"));
    foto(imagemDeTeste(Qt::blue, "BMP"));
    TPaginaHistoricoFotos pagina(estado, nullptr);
    pagina.Widget()->resize(200, 200);
    pagina.Widget()->show();
    pagina.Carregar();
    auto* imagem = filho<QLabel>(pagina, "Imagem");
    auto* anterior = filho<QToolButton>(pagina, "BtAnterior");
    auto* proximo = filho<QToolButton>(pagina, "BtProximo");
    EXPECT_TRUE(anterior->isVisible());
    EXPECT_EQ(anterior->toolTip(), u"Anterior"_s);
    EXPECT_EQ(proximo->toolTip(), u"Próximo"_s);
    // The test does not assume which photo comes first: it reads the colour shown and derives the
    // other from it.
    const QString primeira = corExibida(*imagem);
    const QString segunda = primeira == u"vermelho"_s ? u"azul"_s : u"vermelho"_s;
    // Guards the derivation above: if the image were empty, primeira would be "nada" and this
    // match would fail.
    EXPECT_THAT((QStringList{primeira, segunda}), ::testing::UnorderedElementsAre(u"vermelho"_s, u"azul"_s));
    QTest::mouseClick(proximo, Qt::LeftButton);
    EXPECT_EQ(corExibida(*imagem), segunda);
    // With two photos the second step forward passes the end and returns to the first.
    QTest::mouseClick(proximo, Qt::LeftButton);
    EXPECT_EQ(corExibida(*imagem), primeira);
    // Going back from the first photo has to land on the last, which is segunda.
    QTest::mouseClick(anterior, Qt::LeftButton);
    EXPECT_EQ(corExibida(*imagem), segunda);
}

// Bytes that are neither a bitmap nor a JPEG picture: the user is told and
// the image stays empty.
TEST_F(PaginasOSFotos, ImagemInvalida)
{
    foto(QByteArray("isto nao e uma imagem"));
    TPaginaHistoricoFotos pagina(estado, nullptr);
    pagina.Carregar();
    // The whole list is compared, so exactly one message, with this kind, text and title, is
    // accepted.
    EXPECT_THAT(dialogos.mensagens(),
                ElementsAre(DialogosRoteirizados::Mensagem(
                    TipoMensagem::Alerta, u"Não foi possível carregar a imagem!"_s, u"Atenção"_s)));
    EXPECT_EQ(corExibida(*filho<QLabel>(pagina, "Imagem")), u"nada"_s);
}

}  // namespace

}  // namespace teste_finance_history_screens_paginas_os_fotos_test
