/*
 * Drives the product group screen by keys and clicks, then checks the GRUPROD rows, the messages
 * shown and the integration rows left behind. A test seeds its rows and settings, opens the
 * screen, enters a mode with a function key and types a code. Answers to questions are queued
 * before the action that asks them, and are used in that order. One table of cases checks the
 * proposed code without any screen. The picture tests put their own functions in place of the file
 * picker and the modal loop, so that a dialog can be worked from inside the click that opens it.
 */
#include "model/produto/tabelas/screens/cad_grupo.h"

#include "core/conexao/db_movanta.h"
#include "core/db/database.h"
#include "core/funcoes/excecao.h"
#include "core/screens/num_edit.h"
#include "model/produto/tabelas/cadastro_tabela.h"
#include "core/screens/dialogo_arquivo.h"
#include "model/produto/comum/screens/cad_foto.h"
#include "model/produto/screens/cadastro_produto_teste.h"

#include <QBuffer>
#include <QCheckBox>
#include <QImage>
#include <QGroupBox>
#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_tabelas_screens_cad_grupo_test {

using ::testing::ElementsAre;

namespace {

// Adds to the common register fixture the means to seed GRUPROD and to read a description back
// without going through the screen.
class CadGrupo : public TesteCadastroProduto<TFCdGrupo> {
protected:
    // The values are spliced into the SQL text, so they must not contain a single quote.
    // Descriptions are read as UTF-8 and may carry accents; codes are plain digits.
    void grupos(std::initializer_list<std::pair<const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO GRUPROD (CODGRUPO, DESCRICAO) VALUES ('%1', '%2')")
                               .arg(QLatin1String(codigo), QString::fromUtf8(descricao)));
    }
    // Trimmed, so blanks at either end of the stored text do not show in a comparison. A group
    // that does not exist gives an empty string.
    QString descricao(const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT DESCRICAO FROM GRUPROD WHERE CODGRUPO = '%1'").arg(QLatin1String(Codigo)))
            .toString()
            .trimmed();
    }
};

// The proposal is the highest numeric code plus one, padded with zeros to the width: 005 beside
// ABC gives 006. When that no longer fits the width, the first free code from 1 upwards is taken,
// and an empty text means that none is left.
TEST(CodigoProposto, UmAMaisSemVoltarAZeroEIgnorandoCodigosComLetras)
{
    struct Caso {
        QStringList codigos;
        int largura;
        const char* proposto;
    };
    // Holds 01 to 99 and leaves 00 out. The empty proposal expected for this list therefore also
    // shows that 00 is not offered.
    QStringList todos;
    for (int i = 1; i <= 99; ++i)
        todos << QString::number(i).rightJustified(2, QLatin1Char('0'));
    const Caso casos[] = {
        {{}, 3, "001"},
        {{QStringLiteral("009")}, 3, "010"},
        {{QStringLiteral("005"), QStringLiteral("ABC")}, 3, "006"},
        {{QStringLiteral("ZZZ")}, 3, "001"},
        {{QStringLiteral("001"), QStringLiteral("999")}, 3, "002"},  // past 999: the first code free
        {{QStringLiteral("09")}, 2, "10"},
        {todos, 2, ""},  // every code taken: the user types one
        {{QStringLiteral("9999")}, 4, "0001"},
    };
    // The failing case's codes are added to the message, because all cases share one line number.
    for (const Caso& c : casos)
        EXPECT_EQ(cadastroTabela::ProximoCodigo(c.codigos, c.largura), QLatin1String(c.proposto)) << c.codigos.join(',').toStdString();
}

// Takes one group through inclusion, alteration and deletion. Each step relies on the row left by
// the one before, so the order cannot be changed.
TEST_F(CadGrupo, IncluiAlteraEExcluiComAsLinhasDeIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    grupos({{"001", "BEBIDAS"}});
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Grupo de Produtos"));
    EXPECT_FALSE(tela->pnlMarkup->isVisibleTo(tela));  // sale prices do not come from markups here

    // With 001 as the highest code the screen proposes 002, and Return accepts it and moves on to
    // the description.
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("002"));
    EXPECT_EQ(tela->focusWidget(), tela->CodGrupo);
    tecla(Qt::Key_Return);
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    QTest::keyClicks(tela->Descricao, QStringLiteral("limpeza"));
    tela->ndtDescontoMaximo->SetValue(5);
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("002"), QStringLiteral("LIMPEZA"));
    EXPECT_DOUBLE_EQ(banco.valor("SELECT DESCONTOMAXIMOGRUPO FROM GRUPROD WHERE CODGRUPO = '002'").toDouble(), 5);
    // Saving does not leave the inclusion: the next code, 003, is already proposed. That is why
    // Escape is needed before another mode.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("003"));
    tecla(Qt::Key_Escape);

    // The first Ok only brings the group; the second saves it.
    tecla(Qt::Key_F3);
    // A short code is completed with zeros, so 2 finds group 002.
    tela->CodGrupo->setText(QStringLiteral("2"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("002"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("LIMPEZA"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("LIMPEZA GERAL"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("002"), QStringLiteral("LIMPEZA GERAL"));
    // No group was on display when F3 was pressed, so after saving the screen stays in alteration
    // and waits for another code.
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));
    EXPECT_TRUE(tela->CodGrupo->text().isEmpty());
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F4);
    // The first deletion is declined and the second confirmed. Both answers are queued here, and
    // one is taken by each of the two codes typed below.
    dialogos.responder(false).responder(true);
    digitar(tela->CodGrupo, QStringLiteral("2"));
    EXPECT_EQ(descricao("002"), QStringLiteral("LIMPEZA GERAL"));
    // Declining leaves the deletion mode on, so the code is typed again without pressing F4.
    digitar(tela->CodGrupo, QStringLiteral("2"));
    EXPECT_TRUE(banco.valor("SELECT CODGRUPO FROM GRUPROD WHERE CODGRUPO = '002'").isNull());
    EXPECT_EQ(tela->Opcao, QStringLiteral("E"));
    // The operations ran as inclusion, alteration and deletion, but the lines come back ordered by
    // their text: A, E, I. The declined deletion adds no line of its own.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("GRUPROD 002 A"), QStringLiteral("GRUPROD 002 E"),
                                           QStringLiteral("GRUPROD 002 I")));
    EXPECT_THAT(dialogos.textos(TipoMensagem::Pergunta),
                ElementsAre(QStringLiteral("Confirma Exclusão?"), QStringLiteral("Confirma Exclusão?")));
    // Checked on the connection the application shares, where a transaction left open would carry
    // over into later work.
    EXPECT_FALSE(dbMovanta::atual()->InTransaction());
}

// Each group is held by a different kind of row, a product for 001 and a subgroup for 002, so both
// refusals and their texts are covered.
TEST_F(CadGrupo, GrupoEmUsoNaoEExcluidoNemDeixaLinhaDeIntegracao)
{
    ValoresSistema().UsaIntegracao = true;
    grupos({{"001", "BEBIDAS"}, {"002", "LIMPEZA"}});
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODGRUPO) VALUES ('000001', 'AGUA', '001')");
    banco.executar("INSERT INTO SUBGRUP (CODGRUPO, CODSUBGRUPO, DESCRICAO) VALUES ('002', '001', 'SABAO')");
    abrir();
    // F4 is pressed in each pass because a refusal leaves the deletion mode, unlike a declined
    // confirmation.
    for (const char* codigo : {"1", "2"}) {
        tecla(Qt::Key_F4);
        digitar(tela->CodGrupo, QLatin1String(codigo));
        EXPECT_EQ(tela->Opcao, QString());  // back to the initial state
    }
    // The whole list of messages is compared, so it also shows that no confirmation is asked: the
    // search for dependants comes before the question.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O Grupo 001 - BEBIDAS não poderá ser excluído pois existe(m) Produto(s) "
                                           "utilizando o mesmo."),
                            QStringLiteral("O Grupo 002 - LIMPEZA não poderá ser excluído pois existe(m) SubGrupo(s) "
                                           "utilizando o mesmo.")));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM GRUPROD"), 2);
    // Integration is switched on in this test, so the empty list means that a refused deletion
    // records nothing.
    EXPECT_TRUE(integracoes().isEmpty());
}

TEST_F(CadGrupo, ChecagensDoCodigoEDosCampos)
{
    grupos({{"007", "FERRAGENS"}});
    // This setting brings up the markup panel, which stays hidden in the test that does not set
    // it.
    banco.executar("UPDATE PARAFAT SET CALCULAPRECOMARKUP = 1");
    abrir();
    ASSERT_TRUE(tela->pnlMarkup->isVisibleTo(tela));

    tecla(Qt::Key_F3);
    // The three entries fail in three ways, in the order of the messages checked below: a letter
    // in the code, a code without a group and an empty field.
    digitar(tela->CodGrupo, QStringLiteral("7A"));
    digitar(tela->CodGrupo, QStringLiteral("8"));
    digitar(tela->CodGrupo, QString());
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F2);
    // In inclusion the check is reversed. 7 becomes 007, which exists, so it is refused and the
    // focus stays on the code.
    digitar(tela->CodGrupo, QStringLiteral("7"));
    EXPECT_EQ(tela->focusWidget(), tela->CodGrupo);
    digitar(tela->CodGrupo, QStringLiteral("10"));
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("010"));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código inválido."), QStringLiteral("Código não cadastrado."),
                            QStringLiteral("O campo do código não pode ficar em branco."),
                            QStringLiteral("Código já cadastrado.")));
    // Starts the list afresh, so that the positions used below count from the first refusal at Ok.
    dialogos.limpar();

    // Each refusal at Ok keeps what was typed and focuses its field.
    tela->Descricao->setText(QStringLiteral("ELETRICA"));
    // Outside the 0 to 99 that the message gives. The discount is put right before the markups are
    // tried, so each Ok meets one refusal.
    tela->ndtDescontoMaximo->SetValue(120);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->ndtDescontoMaximo);
    tela->ndtDescontoMaximo->SetValue(10);
    // Both ends of the markup's range are tried: -1 is too low and 100 too high. The 99.99 set
    // afterwards is the largest value allowed, and it is stored.
    tela->edtMarkupPco2->SetValue(-1);
    clicar(tela->BtOk);
    tela->edtMarkupPco2->SetValue(100);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->focusWidget(), tela->edtMarkupPco2);
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("ELETRICA"));
    tela->edtMarkupPco2->SetValue(99.99);
    tela->Descricao->setText(QStringLiteral("  ELÉTRICA & CIA"));
    // The no answers the question raised by the next Ok. It does not stop the save, since the
    // group is found below with its description and markup.
    dialogos.responder(false);
    clicar(tela->BtOk);
    // The accent and the & are dropped, and the blanks that stood on both sides of the & remain as
    // two. The leading blanks cannot be judged here, because descricao() trims.
    EXPECT_EQ(descricao("010"), QStringLiteral("ELETRICA  CIA"));  // signs dropped, blanks kept
    EXPECT_DOUBLE_EQ(banco.valor("SELECT MARKUPPRECO2 FROM GRUPROD WHERE CODGRUPO = '010'").toDouble(), 99.99);
    const QStringList t = dialogos.textos();
    // An assertion and not an expectation, because the lines below index up to t[4] and would read
    // past the end of a shorter list.
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0], QStringLiteral("Entre com um valor entre 0 e 99."));
    EXPECT_EQ(t[1], QStringLiteral("O valor de Markup do preço 2 não pode ser menor que zero."));
    EXPECT_EQ(t[2], QStringLiteral("O valor de Markup do preço 2 não pode ser maior que 99,99."));
    EXPECT_TRUE(t[3].startsWith(QStringLiteral("Atenção. Todos os produtos pertencentes a este grupo")));
    EXPECT_TRUE(t[4].startsWith(QStringLiteral("Não é permitido utilizar nenhum dos caracteres abaixo na descrição do grupo:\r")));
}

// Codes and descriptions are in different orders here, so browsing by code can be told from
// browsing by description: 003 is LIMPEZA, the middle one by name.
TEST_F(CadGrupo, ConsultaNavegaEmVoltaEPesquisaPelaDescricao)
{
    grupos({{"001", "TINTAS"}, {"002", "BEBIDAS"}, {"003", "LIMPEZA"}});
    abrir();
    tecla(Qt::Key_F5);
    // A code found in consultation starts the browsing state: the fields are locked, the focus
    // goes to the next button and alteration is offered for the group shown.
    digitar(tela->CodGrupo, QStringLiteral("3"));
    EXPECT_TRUE(tela->Navegando());
    EXPECT_EQ(tela->focusWidget(), tela->BtProximo);
    EXPECT_FALSE(tela->Descricao->isEnabled());
    EXPECT_TRUE(tela->BtAlterar->isEnabled());
    clicar(tela->BtProximo);  // past the last: the first
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("001"));
    // Wraps the other way too: before the first group comes the last.
    clicar(tela->BtAnterior);
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("003"));
    tecla(Qt::Key_Escape);
    EXPECT_FALSE(tela->Navegando());

    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_FALSE(tela->BtIncluir->isVisible());
    // The letters go to the grid itself, which keeps them as typed. Lower case li still finds
    // LIMPEZA, and Return brings that row to the screen.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("li"));
    EXPECT_EQ(tela->TextoBusca(), QStringLiteral("li"));
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_FALSE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("003"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("P"));

    // Altering the group on display comes back to it.
    tecla(Qt::Key_F3);
    // With a group already on display F3 asks for no code. The focus goes straight to the
    // description and a single Ok saves, where a typed code needs one Ok to load and another to
    // save.
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("LIMPEZA PESADA"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("003"), QStringLiteral("LIMPEZA PESADA"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->CodGrupo->text(), QStringLiteral("003"));
}

TEST_F(CadGrupo, TabelaVaziaRecusaOsModosQueLeem)
{
    abrir();
    // The buttons are clicked in the order of the messages below. The consultation's text is the
    // one without a final full stop.
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Não existe nenhum grupo cadastrado."),
                            QStringLiteral("Não existe nenhum grupo cadastrado."),
                            QStringLiteral("Não existe nenhum grupo cadastrado"),
                            QStringLiteral("Não existe nenhum grupo cadastrado.")));
    // None of the four refused modes was entered.
    EXPECT_EQ(tela->Opcao, QString());
}

// Closes the screen with a code typed but nothing saved. The existing group must survive and no
// row may appear for 002.
TEST_F(CadGrupo, FecharEmInclusaoNaoApagaNada)
{
    grupos({{"001", "TINTAS"}});
    abrir();
    tecla(Qt::Key_F2);
    digitar(tela->CodGrupo, QStringLiteral("002"));
    tela->close();
    // Lets the events left by the close run before the table is read.
    QApplication::processEvents();
    EXPECT_EQ(contar("SELECT COUNT(*) FROM GRUPROD"), 1);
    EXPECT_EQ(descricao("001"), QStringLiteral("TINTAS"));
}

// Makes the integration row fail and expects the group row to be gone as well, which holds if both
// are written in one transaction.
TEST_F(CadGrupo, FalhaAoGravarDesfazTudoENaoDeixaTransacaoAberta)
{
    // Must be on: the trigger below sits on MVINTEG, and without integration nothing would be
    // inserted there to make the save fail.
    ValoresSistema().UsaIntegracao = true;
    banco.executar("CREATE EXCEPTION E_TESTE 'gravação recusada'");
    banco.executar("CREATE TRIGGER T_TESTE FOR MVINTEG BEFORE INSERT AS BEGIN EXCEPTION E_TESTE; END");
    abrir();
    tecla(Qt::Key_F2);
    tecla(Qt::Key_Return);
    tela->Descricao->setText(QStringLiteral("TINTAS"));
    clicar(tela->BtOk);
    ASSERT_EQ(dialogos.textos(TipoMensagem::Erro).size(), 1);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM GRUPROD"), 0);
    EXPECT_FALSE(dbMovanta::atual()->InTransaction());
    // After the failure the screen keeps its mode and the typed text, so the user can press Ok
    // again.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("TINTAS"));
}

// A failure of the catalogue count comes back with the database's text and
// the failure's own class name.
TEST_F(CadGrupo, FalhaDaContagemDoCatalogoTrazOTextoEAClasse)
{
    // Runs an action and returns the message of what it throws. If nothing is thrown the result is
    // empty, which then fails the check on the beginning of the message.
    auto texto = [](auto&& Acao) {
        try {
            Acao();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        return QString();
    };
    banco.executar("UPDATE PARACAD SET USAINTEGRACAOCOMCATALOGODIGITAL = 1");
    grupos({{"001", "BEBIDAS"}});
    abrir();
    ASSERT_TRUE(tela->chkCatalogoDigital->isVisibleTo(tela));
    tecla(Qt::Key_F3);
    digitar(tela->CodGrupo, QStringLiteral("1"));
    // setChecked() does not emit clicked(), so this only prepares the state. The handler is called
    // by hand further down.
    tela->chkCatalogoDigital->setChecked(false);
    // The index goes first, because a column cannot be dropped while an index uses it. Both are
    // dropped after the group is loaded, so the failure falls on the count and not on opening the
    // screen.
    banco.executar("DROP INDEX PRODUTO_INTEGRACATALOGODIGITAL");
    banco.executar("ALTER TABLE PRODUTO DROP INTEGRACATALOGODIGITAL");
    // Called directly, so the exception reaches the lambda. Thrown from a slot it would have to
    // cross Qt's event delivery, which does not support that.
    const QString contagem = texto([&] { tela->chkCatalogoDigitalClick(); });
    EXPECT_TRUE(contagem.startsWith(QStringLiteral("Houve um erro ao verificar se existem produtos que usam esse "
                                                   "grupo para catalogo digital.\r")))
        << contagem.toStdString();
    EXPECT_TRUE(contagem.endsWith(QStringLiteral("\rEDatabaseError"))) << contagem.toStdString();
    // The opening text ends with a line break and the class name starts with one. With a single
    // break they would be the same one, leaving no room for the database's text between them.
    EXPECT_GT(contagem.count(QLatin1Char('\r')), 1);
}

TEST_F(CadGrupo, ListaPorCodigo)
{
    // Inserted out of order, so the printed list cannot come out sorted just by following the
    // inserts.
    grupos({{"002", "LIMPEZA"}, {"001", "BEBIDAS"}});
    abrir();
    EXPECT_EQ(imprimirLista(), esperado("lista_grupos.txt"));
    EXPECT_EQ(tela->Opcao, QString());
}

}  // namespace

namespace {

// The group's picture: a file of at most 300 KB (307,200 bytes) and
// between 75 and 300 pixels a side is taken and kept at once.
class FotoDoGrupo : public CadGrupo {
protected:
    // A 300 x 300 bitmap padded to the size given.
    QString bitmap(const char* Nome, int Bytes, int Lado = 300)
    {
        // 300 x 300 pixels at 3 bytes each make about 270,000 bytes, below the 307,200 limit, so
        // padding can bring the file to exactly the limit or one byte over it.
        QImage imagem(Lado, Lado, QImage::Format_RGB888);
        imagem.fill(Qt::red);
        QByteArray dados;
        QBuffer b(&dados);
        b.open(QIODevice::WriteOnly);
        imagem.save(&b, "BMP");
        // Zeros are added after the pixel data, so the picture itself is unchanged. A smaller
        // Bytes, such as 0, leaves the file at its natural size; it is never cut.
        if (Bytes > dados.size())
            dados.append(QByteArray(Bytes - static_cast<int>(dados.size()), '\0'));
        const QString caminho = banco.pasta().arquivo(QLatin1String(Nome));
        // The file is closed when f goes out of scope at the return, so its content is written out
        // before the caller uses the path.
        QFile f(caminho);
        f.open(QIODevice::WriteOnly);
        f.write(dados);
        return caminho;
    }
    // Takes away the file picker registered by the test, which would otherwise go on returning
    // this test's path, and then lets the base class finish.
    void TearDown() override
    {
        Registro<dialogoArquivo::Abridor>::registrar({});
        CadGrupo::TearDown();
    }
};

TEST_F(FotoDoGrupo, LimitesDeTamanhoEGravacao)
{
    struct Caso {
        const char* arquivo;
        int bytes;
        int lado;
        bool aceito;
    };
    // The accepted file comes first, so the refused ones can be shown to leave it in place.
    // 307,200 bytes pass and 307,201 do not, and 74 pixels fall one short of the minimum. foto.png
    // holds the same bitmap data as the others, so its name is what sets it apart.
    const Caso casos[] = {
        {"limite.bmp", 307200, 300, true},
        {"grande.bmp", 307201, 300, false},
        {"pequena.bmp", 0, 74, false},
        {"foto.png", 0, 300, false},
    };
    grupos({{"001", "BEBIDAS"}});
    abrir();
    for (const Caso& c : casos) {
        dialogos.limpar();
        const QString caminho = bitmap(c.arquivo, c.bytes, c.lado);
        // Answers the request for a file with this path and no dialog. The path is captured by
        // value because the function is called later, from inside the picture dialog.
        Registro<dialogoArquivo::Abridor>::registrar([caminho](const dialogoArquivo::PedidoAbrir&) { return caminho; });
        bool gravarLigado = false;
        // Runs in place of the dialog's modal loop, while the click on BtIncluirFoto is still in
        // progress. The flag can be captured by reference because that click ends within this pass
        // of the loop.
        Registro<dialogoModal::Executor>::registrar([&gravarLigado](QDialog& d) {
            auto& foto = static_cast<TfCadFoto&>(d);
            EXPECT_EQ(foto.windowTitle(), QStringLiteral("Inclusão de Imagens de Grupos"));
            foto.BtSelecImgClick();
            // Noted before the click, as the sign that the file was taken. A refused picture
            // leaves the save button disabled.
            gravarLigado = foto.BtGravar->isEnabled();
            if (gravarLigado)
                foto.BtGravar->click();
            return d.result();
        });
        tecla(Qt::Key_F3);
        digitar(tela->CodGrupo, QStringLiteral("1"));
        clicar(tela->BtIncluirFoto);
        EXPECT_EQ(gravarLigado, c.aceito) << c.arquivo;
        // A message must appear exactly when the file is refused, which is why the dialogs are
        // cleared at the start of each pass.
        EXPECT_EQ(dialogos.textos().isEmpty(), c.aceito) << c.arquivo;
        tecla(Qt::Key_Escape);
    }
    // Still the size of the first file, so the three refusals neither replaced nor removed the
    // stored picture.
    EXPECT_EQ(banco.valor("SELECT OCTET_LENGTH(FOTO) FROM GRUPRODIMG WHERE CODGRUPO = '001'").toInt(), 307200);
}

}  // namespace

}  // namespace teste_model_produto_tabelas_screens_cad_grupo_test
