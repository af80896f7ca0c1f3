// The supplier types register through its real widgets: the code proposed
// and the inclusions that follow, the two Oks of an alteration, the search
// led by the description, the empty-table warnings, the deletions it
// refuses for a type in use, the levels, the listing in the register's
// order, and its opening by the form name in a 1366×768 main window.
#include "registers/partners/screens/cad_tip_for.h"
#include "registers/screens/janela_registros_teste.h"
#include "shell/menu/screens/menu_itens.h"

#include "model/produto/screens/cadastro_produto_teste.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_partners_screens_cad_tip_for_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Compared character by character with the dialog's text, so the carriage return between the two
// sentences is part of the expected message.
const QString kEmUso = QStringLiteral("Existe um ou mais fornecedor(es) associado(s) a este tipo.\r"
                                      "A exclusão não será permitida.");
const QString kConfirma = QStringLiteral("Confirma Exclusão deste Tipo de Fornecedor ?");

// Drives the supplier types register on a real database, with helpers that seed types, tie a
// supplier to one and read a description back from the table rather than from the form. Tests seed
// rows and set the session values first, then call abrir, then act through keys and clicks. Dialog
// texts and integration entries are gathered along the way and compared as whole ordered lists, so
// an extra message or entry fails the test too.
class CadTipFor : public TesteCadastroProduto<TCadTipFor> {
protected:
    // Rows go in exactly in the order given, which the listing test uses to tell code order from
    // insertion order.
    void tipos(std::initializer_list<std::pair<const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO TIPOFOR (CODTIPO, DESCTIPO) VALUES ('%1', '%2')")
                               .arg(QLatin1String(codigo), QString::fromUtf8(descricao)));
    }
    QString descricao(const char* Codigo) const
    {
        return banco
            .valor(QStringLiteral("SELECT DESCTIPO FROM TIPOFOR WHERE CODTIPO = '%1'").arg(QLatin1String(Codigo)))
            .toString();
    }
    // The supplier code is fixed, so this is meant for one call per test.
    void fornecedorDoTipo(const char* Tipo)
    {
        banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME, CODTIPO) VALUES ('000001', 'ACME', '%1')")
                           .arg(QLatin1String(Tipo)));
    }
};

}  // namespace

TEST_F(CadTipFor, InclusaoPropoeCodigoESegueComOProximo)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Tipos de Fornecedores"));
    EXPECT_FALSE(tela->CodTipo->isEnabled());
    EXPECT_FALSE(tela->DescTipo->isEnabled());
    EXPECT_EQ(tela->CodTipo->maxLength(), 3);
    EXPECT_EQ(tela->DescTipo->maxLength(), 20);
    tecla(Qt::Key_F2);
    // An empty table proposes 1, padded to the three digits of the code.
    EXPECT_EQ(tela->CodTipo->text(), QStringLiteral("001"));
    QTest::keyClicks(tela->DescTipo, QStringLiteral("fabricante"));
    EXPECT_EQ(tela->DescTipo->text(), QStringLiteral("FABRICANTE"));
    clicar(tela->BtOk);
    // Saving does not leave the inclusion: the next code is proposed and the description cleared,
    // so several types can be entered in a row.
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->CodTipo->text(), QStringLiteral("002"));
    EXPECT_TRUE(tela->DescTipo->text().isEmpty());
    // Blank description, then a code already there.
    clicar(tela->BtOk);
    // A code of 1 is padded to 001 before the lookup, so it clashes with the type just saved and
    // the proposed 002 is replaced by a refused one.
    tela->CodTipo->setText(QStringLiteral("1"));
    tela->DescTipo->setText(QStringLiteral("OUTRO"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("001"), QStringLiteral("FABRICANTE"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPOFOR"), 1);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Descrição não pode ficar em branco !"),
                                               QStringLiteral("Código já Cadastrado !")));
    // Still one entry after three Oks: the two refused ones left none.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TIPOFOR 001 I")));
}

TEST_F(CadTipFor, AlteracaoCarregaNoPrimeiroOkEGravaNoSegundo)
{
    ValoresSistema().UsaIntegracao = true;
    tipos({{"001", "FABRICANTE"}});
    abrir();
    tecla(Qt::Key_F3);
    tela->CodTipo->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->DescTipo->text(), QStringLiteral("FABRICANTE"));
    // Once the type is loaded its code is locked, so the second Ok saves to the type that the
    // first one read.
    EXPECT_FALSE(tela->CodTipo->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->DescTipo);
    // The first Ok only reads, so it must leave no integration entry.
    EXPECT_THAT(integracoes(), IsEmpty());
    tela->DescTipo->setText(QStringLiteral("INDUSTRIA"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("001"), QStringLiteral("INDUSTRIA"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TIPOFOR 001 A")));
    // A code not there.
    tela->CodTipo->setText(QStringLiteral("9"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Código não cadastrado !")));
}

TEST_F(CadTipFor, TabelaVaziaAvisaSemEspacoSoNaAlteracao)
{
    abrir();
    const QString comEspaco = QStringLiteral("Não existe nenhum tipo de fornecedor cadastrado !");
    // The two warnings differ only by the space before the exclamation mark; F3 is the one key
    // expected to give this form.
    const QString semEspaco = QStringLiteral("Não existe nenhum tipo de fornecedor cadastrado!");
    struct Caso {
        Qt::Key tecla;
        QString aviso;
    };
    for (const Caso& c : {Caso{Qt::Key_F3, semEspaco}, Caso{Qt::Key_F4, comEspaco}, Caso{Qt::Key_F5, comEspaco},
                          Caso{Qt::Key_F8, comEspaco}}) {
        // Each round must see only its own warning, so the previous one is removed first.
        dialogos.limpar();
        tecla(c.tecla);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.aviso)) << c.tecla;
        // An empty Opcao shows that the refused operation was not started.
        EXPECT_TRUE(tela->Opcao.isEmpty());
    }
}

TEST_F(CadTipFor, TipoEmUsoFicaPorExclusaoEPelaGrade)
{
    ValoresSistema().UsaIntegracao = true;
    tipos({{"001", "VAREJO"}, {"002", "ATACADO"}, {"003", "INDUSTRIA"}});
    // Type 002 is the one that cannot go; 001 and 003 have no supplier.
    fornecedorDoTipo("002");
    abrir();
    // Exclusão by a typed code.
    tecla(Qt::Key_F4);
    // The typed 2 stands for 002. No answer is queued, because a type in use is refused before any
    // question.
    digitar(tela->CodTipo, QStringLiteral("2"));
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPOFOR"), 3);
    // Leaves the deletion before F8 starts the search.
    tecla(Qt::Key_Escape);

    // The search by description; Delete in the grid on the type in use.
    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(tela->GridPesq->objectName(), QStringLiteral("GridTipoFor"));
    const auto* modelo = tela->GridPesq->model();
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descrição"));
    EXPECT_EQ(modelo->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Código"));
    // Rows follow the description: ATACADO, INDUSTRIA, VAREJO. Row 0 is therefore type 002, and
    // Delete on it meets the same refusal as the typed code.
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QStringLiteral("ATACADO"));
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPOFOR"), 3);
    // Type-ahead to the nearest description, then the type shown.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("in"));
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 1);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodTipo->text(), QStringLiteral("003"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    // A type free of suppliers goes after the yes.
    dialogos.responder(true);
    clicar(tela->BtExcluir);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPOFOR WHERE CODTIPO = '003'"), 0);
    // Two refusals and a single question: the confirmation came only for the type without
    // suppliers, and only that one left an integration entry.
    EXPECT_THAT(dialogos.textos(), ElementsAre(kEmUso, kEmUso, kConfirma));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("TIPOFOR 003 E")));
}

TEST_F(CadTipFor, NiveisDeAcesso)
{
    tipos({{"001", "VAREJO"}});
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    struct Caso {
        const char* nivel;
        bool altera;
        bool exclui;
    };
    // Level 3 may alter and delete, 2 may only alter and 1 may do neither. Level 1 has to stay
    // last, because the check after the loop reuses the window it leaves open.
    for (const Caso& c : {Caso{"3", true, true}, Caso{"2", true, false}, Caso{"1", false, false}}) {
        SCOPED_TRACE(c.nivel);
        // The level is given on opening, so each round needs a new window. On a null pointer
        // delete does nothing.
        delete tela.data();
        abrir(QLatin1String(c.nivel));
        tecla(Qt::Key_F5);
        digitar(tela->CodTipo, QStringLiteral("1"));
        EXPECT_EQ(tela->BtAlterar->isEnabled(), c.altera);
        EXPECT_EQ(tela->BtExcluir->isEnabled(), c.exclui);
        tecla(Qt::Key_Escape);
    }
    // Level "1": Delete in the grid does nothing.
    dialogos.limpar();
    tecla(Qt::Key_F8);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM TIPOFOR"), 1);
    // No text at all means that the key was ignored, with neither a question nor a refusal.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

TEST_F(CadTipFor, VoltarDeOutraJanelaMantemAInclusao)
{
    tipos({{"001", "VAREJO"}});
    abrir();
    tecla(Qt::Key_F2);
    tela->DescTipo->setText(QStringLiteral("ATACADO"));
    QWidget outra;
    // Showing another window takes the activation away from the register, and the next line gives
    // it back. Being activated again must not restart the form, or the proposed code and the
    // unsaved description would be lost.
    mostrarAtiva(outra);
    mostrarAtiva(*tela);
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(tela->CodTipo->text(), QStringLiteral("002"));
    EXPECT_EQ(tela->DescTipo->text(), QStringLiteral("ATACADO"));
}

TEST_F(CadTipFor, ListagemNaOrdemDoMomento)
{
    // Inserted with 002 first, and ATACADO also comes first alphabetically, so finding 001 ahead
    // in the listing can only come from ordering by code.
    tipos({{"002", "ATACADO"}, {"001", "VAREJO"}});
    abrir();
    const QByteArray lista = imprimirLista();
    EXPECT_TRUE(lista.contains("Relatorio Tipo de Fornecedor")) << lista.constData();
    // The three-character code and 47 blanks put the description 50 characters after the start of
    // the code.
    const qsizetype varejo = lista.indexOf("001" + QByteArray(47, ' ') + "VAREJO");
    const qsizetype atacado = lista.indexOf("002" + QByteArray(47, ' ') + "ATACADO");
    // indexOf gives -1 for text not found, which would pass the order check below, so both
    // positions are verified first.
    ASSERT_GE(varejo, 0) << lista.constData();
    ASSERT_GE(atacado, 0);
    EXPECT_LT(varejo, atacado);  // code order
}

namespace {

// Opens the register through the main window by its form name, unlike the tests above, which work
// on the form directly.
class TelaTiposFornecedor : public JanelaRegistrosTeste {
protected:
    TelaTiposFornecedor() : JanelaRegistrosTeste({}, {TCadTipFor::NomeForm()}) {}
    void prepararLogin() override { ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN"); }
};

}  // namespace

TEST_F(TelaTiposFornecedor, AbertaPeloNomeDoFormCabeEm1366)
{
    AbrirTelaForm(QStringLiteral("CadTipFor"));
    auto* tela = qobject_cast<TCadTipFor*>(janela->TelaAberta(QStringLiteral("form:CadTipFor")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Tipos de Fornecedores"));
    // The form sits inside an MDI sub-window, and it is this parent that gets maximized.
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showMaximized();
    QApplication::processEvents();
    // Takes the sub-window's frame, the difference between its width and the form's, off the
    // visible area; the form must fit in what is left.
    const int disponivel = janela->AreaMdi()->viewport()->width() - (sub->width() - tela->width());
    // A form cannot shrink below its layout's hint or an explicit minimum, so the larger of the
    // two is compared.
    EXPECT_LE(qMax(tela->minimumSizeHint().width(), tela->minimumWidth()), disponivel);
    EXPECT_LE(tela->minimumSizeHint().height(), kAlturaUtil - 120);
    // Asking for the same name again must bring back the open window, not create a second one.
    AbrirTelaForm(QStringLiteral("CadTipFor"));
    EXPECT_EQ(janela->TelaAberta(QStringLiteral("form:CadTipFor")), tela);
}

}  // namespace teste_registers_partners_screens_cad_tip_for_test
