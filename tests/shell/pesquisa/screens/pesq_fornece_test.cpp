/*
 * Three search screens are exercised here: suppliers, product groups and manufacturers. The
 * supplier tests use a fixture that opens the screen and searches through its widgets, and the
 * chosen supplier comes back in the shared ResultadoPesqFornece. The two small filters instead
 * write to a TRespostaFiltro given to their constructor, which must outlive the screen. The
 * screens differ in what Enter and Esc do, so the tests send real keys to the widget in question
 * and then check the focus, the result and the answer.
 */
#include "core/interface/pesquisa/client_data_set.h"
#include "core/interface/pesquisa/colunas_pesquisa.h"
#include "core/screens/dialogo_modal.h"
#include "core/interface/pesquisa/screens/grade_pesquisa.h"
#include "core/screens/radio_group.h"
#include "core/sessao/valores_login.h"
#include "shell/pesquisa/pesquisa_fornecedor.h"
#include "shell/pesquisa/screens/filtro_fabr.h"
#include "shell/pesquisa/screens/filtro_gr.h"
#include "shell/pesquisa/screens/pesq_fornece.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_shell_pesquisa_screens_pesq_fornece_test {

using ::testing::ElementsAre;

namespace {

// Reads one column of the result as text, from the first row to the last. A closed result gives an
// empty list and a null value gives an empty string, which the tests below use to check for both.
QStringList coluna(TClientDataSet* ds, const char* campo)
{
    QStringList r;
    for (int i = 0; ds->Active() && i < ds->RecordCount(); ++i)
        r << ds->ValorNaLinha(i, ds->FieldByName(QLatin1String(campo)).Index()).toString();
    return r;
}

class PesqFornece : public TesteComBanco {
protected:
    void SetUp() override
    {
        // Supplier 2 has a null ATIVO and must still be found, while 3 is marked 'N' and must not.
        // Supplier 2 also has type '002', for which TIPOFOR gets no row, so its type description
        // has nothing to join to.
        const char* fornecedores[] = {
            "'000001', 'D''ANGELO TINTAS', 'ANGELO', '12345678000190', 'S', '001'",
            "'000002', 'DISTRIBUIDORA CENTRAL', 'CENTRAL', '98765432000110', NULL, '002'",
            "'000003', 'DESATIVADA LTDA', 'DESAT', '11111111000111', 'N', NULL",
            "'000004', 'ATACADO DO CENTRO', 'CENTRO ATAC', '22222222000122', 'S', '001'",
        };
        for (const char* f : fornecedores)
            banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, NOMEFANTASIA, CGCCPF, ATIVO, CODTIPO) VALUES (%1)")
                               .arg(QLatin1String(f)));
        banco.executar("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('001', 'INDUSTRIA')");
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        // The answer is shared by the process, so it is emptied before the test as well as after
        // it.
        ResultadoPesqFornece() = {};
    }
    void TearDown() override
    {
        // The screen goes first, while its connection is still registered. The pointer is null if
        // the screen has already been deleted.
        if (form)
            delete form.data();
        Registro<dialogoModal::Executor>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        ValoresLogin() = TValoresLogin{};
        ResultadoPesqFornece() = {};
        TabelaPesquisa().clear();
    }
    TFPesqFornece* abrir()
    {
        form = new TFPesqFornece;
        mostrarAtiva(*form);
        return form;
    }
    // One Enter in the field starts the search here; there is no button in between. The focus is
    // not checked, because it ends in the grid when rows are found and back in the field when
    // there are none.
    void buscar(int campo, int tipo, const QString& texto)
    {
        form->cbCampo->setCurrentIndex(campo);
        form->rgTipoFiltro->SetItemIndex(tipo);
        form->edtPesquisa->setFocus();
        form->edtPesquisa->setText(texto);
        QTest::keyClick(form->edtPesquisa, Qt::Key_Return);
    }

    ConexaoDosParametros conexaoDosParametros;
    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
    QPointer<TFPesqFornece> form;
};

TEST_F(PesqFornece, CadaCampoETipoDeFiltroAchaOsAtivos)
{
    struct Caso {
        int campo;
        int tipo;
        const char* texto;
        QStringList esperados;
    };
    // Type 0 matches the start of the field and type 1 any part of it. "D" finds codes 1 and 2 but
    // not the deactivated 3, and "432/0001" loses its slash and is found inside 98765432000110.
    // The trade name case expects 4 before 2: the rows follow the supplier's name, ATACADO before
    // DISTRIBUIDORA, even though CENTRAL sorts before CENTRO ATAC.
    const Caso casos[] = {
        {pesqFornece::cpfNome, 0, "D'ANG", {QStringLiteral("000001")}},  // apostrophe as typed
        {pesqFornece::cpfNome, 0, "D", {QStringLiteral("000001"), QStringLiteral("000002")}},
        {pesqFornece::cpfNome, 1, "CENTR", {QStringLiteral("000004"), QStringLiteral("000002")}},
        {pesqFornece::cpfNomeFantasia, 0, "CENTR", {QStringLiteral("000004"), QStringLiteral("000002")}},
        {pesqFornece::cpfCgcCpf, 0, "98.765.432/0001-10", {QStringLiteral("000002")}},
        {pesqFornece::cpfCgcCpf, 1, "432/0001", {QStringLiteral("000002")}},
    };
    abrir();
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pesquisa de Fornecedores"));
    EXPECT_EQ(form->DbGridFornece->TituloColuna(0), QStringLiteral("Nome"));
    // Without an installation setting the filter starts at "begins with"; the next test changes
    // that default.
    EXPECT_EQ(form->rgTipoFiltro->ItemIndex(), 0);
    for (const auto& c : casos) {
        buscar(c.campo, c.tipo, QString::fromUtf8(c.texto));
        EXPECT_EQ(coluna(form->Resultado(), "CODFORNEC"), c.esperados) << c.texto;
        // A search with rows puts the focus in the grid, so the user can choose with the arrows
        // and Enter at once.
        EXPECT_EQ(form->focusWidget(), form->DbGridFornece);
    }
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(PesqFornece, ContendoPadraoPelaInstalacao)
{
    // The file is written before abrir, because the starting filter type is taken from it when the
    // screen opens.
    banco.pasta().escrever(QStringLiteral("Quenvar.ini"), QStringLiteral("[FPesqFornece]\nFiltroContendo=S\n"));
    abrir();
    EXPECT_EQ(form->rgTipoFiltro->ItemIndex(), 1);
}

TEST_F(PesqFornece, EnterNaGradeDevolveCodigoENomeEscNuncaDevolve)
{
    abrir();
    buscar(pesqFornece::cpfNome, 0, QStringLiteral("DIST"));
    QTest::keyClick(form->DbGridFornece, Qt::Key_Return);
    EXPECT_TRUE(telaFechada(form));
    EXPECT_EQ(ResultadoPesqFornece().CodFornecPesq, QStringLiteral("000002"));
    EXPECT_EQ(ResultadoPesqFornece().NomeFornecPesq, QStringLiteral("DISTRIBUIDORA CENTRAL"));

    // Esc with a result clears it, the next Esc closes: and the answer goes.
    abrir();
    // The answer still holds supplier 2 from the first round. Leaving without a choice must blank
    // it, otherwise the caller would take the old supplier for a new one.
    buscar(pesqFornece::cpfNome, 0, QStringLiteral("DIST"));
    QTest::keyClick(form->DbGridFornece, Qt::Key_Escape);
    // The first Esc only closes the result. A fatal check is used because the lines after it still
    // use the open screen.
    ASSERT_FALSE(telaFechada(form));
    EXPECT_FALSE(form->Resultado()->Active());
    QTest::keyClick(form->edtPesquisa, Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(form));
    EXPECT_TRUE(ResultadoPesqFornece().CodFornecPesq.isEmpty());
    EXPECT_TRUE(ResultadoPesqFornece().NomeFornecPesq.isEmpty());
}

TEST_F(PesqFornece, NadaEncontradoAvisaEEnterSemResultadoNaoFecha)
{
    abrir();
    buscar(pesqFornece::cpfNome, 0, QStringLiteral("ZZZ"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem fornecedores cadastrados com essas iniciais.")));
    EXPECT_TRUE(form->edtPesquisa->text().isEmpty());
    EXPECT_EQ(form->focusWidget(), form->edtPesquisa);
    // The message of the failed search is dropped, so that the size check below counts only what
    // the Enter in the empty grid produces.
    dialogos.limpar();
    form->DbGridFornece->setFocus();
    QTest::keyClick(form->DbGridFornece, Qt::Key_Return);
    ASSERT_FALSE(telaFechada(form)) << "the close is refused";
    ASSERT_EQ(dialogos.mensagens().size(), 1);
    // The whole message is compared, with its type and title as well as its text.
    EXPECT_EQ(dialogos.mensagens().first(),
              DialogosRoteirizados::Mensagem(TipoMensagem::Alerta, QStringLiteral("Nenhum fornecedor foi selecionado!"),
                                             QStringLiteral("Atenção! ")));
}

TEST_F(PesqFornece, ColunasConfiguradasComCodigoPrimeiroEConfiguracaoSoParaQuemPode)
{
    // The field list ends each name with '#'. It leaves out CODFORNEC, yet the grid has it as
    // column 0, with the configured fields shifted one place to the right.
    banco.executar("INSERT INTO CONFPESQUISA (TABELA, CAMPOS) VALUES ('COMBOFORNECE', 'NOME#DESCTIPO#NAOEXISTE#')");
    abrir();
    EXPECT_EQ(form->DbGridFornece->Coluna(0).Campo, QStringLiteral("CODFORNEC"));
    EXPECT_EQ(form->DbGridFornece->Coluna(1).Campo, QStringLiteral("NOME"));
    EXPECT_EQ(form->DbGridFornece->Coluna(2).Campo, QStringLiteral("DESCTIPO"));
    buscar(pesqFornece::cpfNome, 1, QStringLiteral("CENTR"));
    // ATACADO has type '001' and shows INDUSTRIA. DISTRIBUIDORA has a type without a row in
    // TIPOFOR and must stay in the list with an empty description instead of vanishing through the
    // join.
    EXPECT_THAT(coluna(form->Resultado(), "DESCTIPO"), ElementsAre(QStringLiteral("INDUSTRIA"), QString()));
    EXPECT_TRUE(form->DbGridFornece->TextoCelula(0, 3).isEmpty()) << "an unknown name stays out of the statement";

    banco.executar("INSERT INTO CADUSUA (USUARIO, NOME, GERENTE) VALUES ('JOAO', 'JOAO', 'N')");
    // The user changes after the screen has opened, so the right to configure must be looked up
    // when the menu action is triggered. JOAO is stored with GERENTE 'N' and is refused.
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    form->PopupGrid->actions().first()->trigger();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Você não tem acesso a configuração dos campos de pesquisa.")));
}

// Holds the groups and manufacturers for the two small filters. The tests keep the screens
// themselves and have to close them, since this TearDown only clears the connection.
class FiltrosGrupoFabricante : public TesteComBanco {
protected:
    void SetUp() override
    {
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('001', 'CALCADOS')");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('002', 'CAMISAS')");
        banco.executar("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('003', 'BOLSAS')");
        banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00001', 'ACME')");
        banco.executar("INSERT INTO CADFABR (CODFABRIC, DESCRICAO) VALUES ('00002', 'BETA')");
        cn = banco.novaConexao();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
    }
    void TearDown() override { Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr); }

    DialogosRoteirizados dialogos;
    std::unique_ptr<TSQLConnection> cn;
};

TEST_F(FiltrosGrupoFabricante, GrupoPeloInicioEEscDepoisDaConsultaDevolveALinha)
{
    TRespostaFiltro resposta;
    QPointer<TFFiltroGr> f = new TFFiltroGr(resposta);
    mostrarAtiva(*f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Localiza Grupo"));
    f->edtPesquisa->setFocus();
    QTest::keyClicks(f->edtPesquisa, QStringLiteral("ca"));
    // Enter in the field moves to BtConsulta without searching, and a second Enter runs the query.
    // "ca" then finds CALCADOS and CAMISAS but not BOLSAS.
    QTest::keyClick(f->edtPesquisa, Qt::Key_Return);
    EXPECT_EQ(f->focusWidget(), f->BtConsulta);
    QTest::keyClick(f->BtConsulta, Qt::Key_Return);
    EXPECT_THAT(coluna(f->Resultado(), "CODGRUPO"), ElementsAre(QStringLiteral("001"), QStringLiteral("002")));
    EXPECT_EQ(f->focusWidget(), f->GridGrupos);
    QTest::keyClick(f->GridGrupos, Qt::Key_Down);
    // Once the query has rows, Esc in the grid also returns the current one, here the second. This
    // is the opposite of the supplier screen, where Esc leaves the answer empty.
    QTest::keyClick(f->GridGrupos, Qt::Key_Escape);
    EXPECT_TRUE(telaFechada(f));
    EXPECT_EQ(resposta.Codigo, QStringLiteral("002"));
    EXPECT_EQ(resposta.Descricao, QStringLiteral("CAMISAS"));

    // Nothing found: the message, and a close without a result answers nothing.
    f = new TFFiltroGr(resposta);
    mostrarAtiva(*f);
    // The same answer object is reused and still held group 002, so the constructor itself must
    // have emptied it.
    EXPECT_TRUE(resposta.Codigo.isEmpty()) << "cleared when created";
    f->edtPesquisa->setText(QStringLiteral("X"));
    // The search is called directly; the focus steps were already covered above.
    f->Consulta();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem Grupos cadastrados com essas iniciais")));
    QTest::mouseClick(f->BtSair, Qt::LeftButton);
    EXPECT_TRUE(telaFechada(f));
    EXPECT_TRUE(resposta.Codigo.isEmpty());
}

TEST_F(FiltrosGrupoFabricante, FabricanteVazioListaTodosENaoAchadoLimpa)
{
    TRespostaFiltro resposta;
    QPointer<TFFiltroFabr> f = new TFFiltroFabr(resposta);
    mostrarAtiva(*f);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Localiza Fabricante"));
    f->edtPesquisa->setFocus();
    // For manufacturers one Enter is enough, and a blank text lists them all.
    QTest::keyClick(f->edtPesquisa, Qt::Key_Return);
    EXPECT_THAT(coluna(f->Resultado(), "CODFABRIC"), ElementsAre(QStringLiteral("00001"), QStringLiteral("00002")));
    f->edtPesquisa->setText(QStringLiteral("ZZ"));
    f->Pesquisar();
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existem fabricantes cadastrados com essas iniciais!")));
    // The failed search also closes the earlier result, so the two rows listed before cannot be
    // chosen by mistake.
    EXPECT_FALSE(f->Resultado()->Active());
    EXPECT_EQ(f->focusWidget(), f->edtPesquisa);
    // The blanks around the letter are ignored: " B " finds BETA, and Enter returns it as the only
    // row.
    f->edtPesquisa->setText(QStringLiteral(" B "));
    f->Pesquisar();
    QTest::keyClick(f->GridFabricantes, Qt::Key_Return);
    EXPECT_TRUE(telaFechada(f));
    EXPECT_EQ(resposta.Codigo, QStringLiteral("00002"));
    EXPECT_EQ(resposta.Descricao, QStringLiteral("BETA"));
}

}  // namespace

}  // namespace teste_shell_pesquisa_screens_pesq_fornece_test
