// The revenue nature register and its search through their real widgets:
// an inclusion saving the code whole, the deletion a classification's use
// refuses, Próximo at the last nature, the search screen picking a row, the
// list against its page file, and the register opened under its form name
// as the product register opens it.
#include "registers/taxes/screens/f_nat_receita.h"

#include "access/sessao/sessao.h"
#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/screens/janela_registros_teste.h"
#include "registers/taxes/screens/f_pesq_nat_receita.h"
#include "shell/menu/screens/menu_itens.h"

#include <QPlainTextEdit>
#include <QTableWidget>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_f_nat_receita_test {

// Readable failures for the texts compared here.
[[maybe_unused]] static void PrintTo(const QString& Texto, std::ostream* os)
{
    *os << '"' << Texto.toStdString() << '"';
}

using ::testing::ElementsAre;

namespace {

// Drives the register screen with keys, typed text and clicks against a test database, then
// compares the dialog texts, the state of the widgets and the stored rows. A test seeds NATRECEITA
// first, opens the screen, acts on it, and reads the table back as one string. Dialog texts pile
// up until they are cleared, so a test with several stages clears them between stages. The search
// dialog and the opening by form name run through a registered executor that stands in for the
// modal loop.
class FNatReceita : public TesteCadastroProduto<TFNatReceita> {
protected:
    // Inserts the rows in the order given, with a null ID; the tests count on the database
    // numbering them 1, 2, 3, so reordering a list changes the expected IDs. The texts are pasted
    // between quotes, so the caller doubles an apostrophe: "D''AGUA" is stored as D'AGUA.
    void naturezas(std::initializer_list<std::tuple<const char*, const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao, tabela] : Linhas)
            banco.executar(QStringLiteral("INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA, TABELA) VALUES (NULL, "
                                          "'%1', '%2', '%3')")
                               .arg(QLatin1String(codigo), QLatin1String(descricao), QLatin1String(tabela)));
    }
    // Flattens the table into one string in ID order, such as "1=007/LIVROS/T1 2=102/AGUA/T2", so
    // a single comparison covers both contents and row count. COALESCE is needed because joining a
    // null TABELA would make the whole row null, and LIST would drop it silently. An empty table
    // gives an empty string.
    QString linhas() const
    {
        return banco.valor("SELECT LIST(ID || '=' || CODRECEITA || '/' || CAST(DESCRECEITA AS VARCHAR(200)) || '/' || "
                           "COALESCE(TABELA, ''), ' ') FROM (SELECT * FROM NATRECEITA ORDER BY ID)")
            .toString();
    }
    // Reads the expected page as raw bytes. A file that cannot be opened gives a marker text, so
    // the comparison fails with a readable cause and cannot match an empty print by accident.
    static QByteArray pagina(const char* Arquivo)
    {
        QFile f(QStringLiteral(MOVANTA_DADOS_TESTE "/registers/taxes/screens/dados/") + QLatin1String(Arquivo));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(sem arquivo)");
    }
};

}  // namespace

TEST_F(FNatReceita, InclusaoGravaNaturezaCompletaERecomeca)
{
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Natureza da Receita"));
    EXPECT_FALSE(tela->EdtId->isEnabled());
    EXPECT_FALSE(tela->BtOk->isEnabled());
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_EQ(tela->focusWidget(), tela->EdtCodNat);
    EXPECT_FALSE(tela->EdtId->isEnabled());
    // The field takes digits: the "a" is dropped while typing. The short code stays "7" on screen;
    // padding shows up in the saved row.
    QTest::keyClicks(tela->EdtCodNat, QStringLiteral("7a"));
    EXPECT_EQ(tela->EdtCodNat->text(), QStringLiteral("7"));
    // Ok is pressed with the code filled and the description empty, which yields the first of the
    // two messages checked below. The typing can go on afterwards, so the refusal keeps the
    // inclusion open.
    clicar(tela->BtOk);
    QTest::keyClicks(tela->EdtDescricao, QStringLiteral("venda de livros"));
    EXPECT_EQ(tela->EdtDescricao->toPlainText(), QStringLiteral("VENDA DE LIVROS"));
    QTest::keyClicks(tela->EdtTabela, QStringLiteral("tabela 4.3.10"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Preencha a descrição da receita!"),
                                               QStringLiteral("Registros salvos com sucesso.")));
    // Code "7" is stored as "007", and the refused first Ok left no row behind, since the saved
    // one has ID 1 and stands alone.
    EXPECT_EQ(linhas(), QStringLiteral("1=007/VENDA DE LIVROS/TABELA 4.3.10"));
    // The inclusion starts again with empty fields.
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    EXPECT_TRUE(tela->EdtCodNat->text().isEmpty());
    EXPECT_TRUE(tela->EdtDescricao->toPlainText().isEmpty());
    EXPECT_EQ(tela->focusWidget(), tela->EdtCodNat);
}

TEST_F(FNatReceita, ConsultaProximoEExclusaoRecusadaPelaClassificacao)
{
    naturezas({{"007", "LIVROS", "T1"}, {"102", "AGUA", "T2"}});
    // The classification refers to the nature by its code, 102, and not by its ID, 2. Nature 007
    // has no such reference, which makes it the one that can be deleted at the end.
    banco.executar("INSERT INTO CLASFISC (CODCLASFIS, CODNATRECEITA) VALUES ('0001', '102')");
    abrir();
    // Alteration by typed code: the record opens with its code locked.
    tecla(Qt::Key_F3);
    digitar(tela->EdtId, QStringLiteral("1"));
    EXPECT_FALSE(tela->EdtId->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->EdtCodNat);
    tela->EdtTabela->setText(QStringLiteral("T1 NOVA"));
    clicar(tela->BtOk);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Registros atualizados com sucesso.")));
    EXPECT_EQ(linhas(), QStringLiteral("1=007/LIVROS/T1 NOVA 2=102/AGUA/T2"));
    // After saving, the screen stays in alteration with the ID field open again, ready for another
    // code. That is why the test cancels before it switches to consultation.
    EXPECT_EQ(tela->Status(), QStringLiteral("Alteração"));
    EXPECT_TRUE(tela->EdtId->isEnabled());
    clicar(tela->BtCancelar);
    // Drops the texts collected so far; ElementsAre compares the whole list, so an old message
    // would break the next check.
    dialogos.limpar();

    tecla(Qt::Key_F5);
    EXPECT_EQ(tela->focusWidget(), tela->EdtId);
    digitar(tela->EdtId, QStringLiteral("9"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Natureza da receita não cadastrada!")));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_TRUE(tela->EdtId->isEnabled());
    dialogos.limpar();
    digitar(tela->EdtId, QStringLiteral("1"));
    EXPECT_EQ(tela->EdtCodNat->text(), QStringLiteral("007"));
    EXPECT_TRUE(tela->BtProximo->isEnabled());
    EXPECT_FALSE(tela->BtInc->isEnabled());
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->EdtId->text(), QStringLiteral("2"));
    // ID 2 is the last nature, so the record on screen stays and just the message appears.
    clicar(tela->BtProximo);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Natureza da receita posterior não encontrada.")));
    EXPECT_EQ(tela->EdtId->text(), QStringLiteral("2"));

    // A nature some classification uses stays, shown in consultation.
    dialogos.limpar();
    clicar(tela->BtExc);
    // The refusal is the sole dialog: use by a classification is checked before the confirmation
    // is asked, so no answer has to be queued here.
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Esta Natureza está sendo utilizada no Cadastro de\r"
                                                              "Classificação Fiscal, não é possível excluí-la!")));
    EXPECT_EQ(tela->Operacao, QStringLiteral("C"));
    EXPECT_EQ(tela->EdtCodNat->text(), QStringLiteral("102"));
    clicar(tela->BtAnterior);
    dialogos.limpar();
    // The answer is queued before the click because the question is asked and answered while the
    // click is being handled.
    dialogos.responder(true);
    clicar(tela->BtExc);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Confirma a exclusão da natureza da receita?")));
    EXPECT_EQ(linhas(), QStringLiteral("2=102/AGUA/T2"));
    EXPECT_EQ(tela->Status(), QStringLiteral("Exclusão"));
    EXPECT_TRUE(tela->EdtId->isEnabled());
}

TEST_F(FNatReceita, PesquisaVaziaListaTodasEEscolhidaVaiAConsulta)
{
    naturezas({{"007", "LIVROS", "T1"}, {"102", "D''AGUA", "T2"}, {"103", "OUTRA", "T3"}});
    abrir();
    QStringList ids;
    // Replaces the modal loop: the steps run inside the F8 key press, so ids is filled by the time
    // tecla returns. Another kind of dialog is left alone and gives back its own result.
    Registro<dialogoModal::Executor>::registrar([&ids](QDialog& d) {
        auto* p = qobject_cast<TFPesqNatReceita*>(&d);
        if (!p)
            return d.result();
        // Searching with an empty description lists the three natures, whose IDs are collected
        // before the second search replaces the rows.
        QTest::mouseClick(p->BtOk, Qt::LeftButton);
        for (int i = 0; i < p->Lista->rowCount(); ++i)
            ids << p->Lista->item(i, 0)->text();
        // An apostrophe is searched like any other text.
        p->Descricao->setPlainText(QStringLiteral("d'agua"));
        QTest::mouseClick(p->BtOk, Qt::LeftButton);
        // Lower case "d'agua" finds the stored "D'AGUA" alone, and focus moves to the list, so
        // Enter can pick the row at once.
        EXPECT_EQ(p->Lista->rowCount(), 1);
        EXPECT_EQ(p->focusWidget(), p->Lista);
        QTest::keyClick(p->Lista, Qt::Key_Return);
        return d.result();
    });
    tecla(Qt::Key_F8);
    EXPECT_EQ(ids, (QStringList{"1", "2", "3"}));
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->EdtId->text(), QStringLiteral("2"));
    EXPECT_EQ(tela->EdtDescricao->toPlainText(), QStringLiteral("D'AGUA"));
    EXPECT_FALSE(tela->EdtId->isEnabled());
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(FNatReceita, ListaNaLarguraDe90)
{
    const QString tabela = QStringLiteral("TABELA 4.3.13 - PRODUTOS SUJEITOS A ALIQUOTA ZERO DA CONTRIBUICAO LEIS");
    // Guards the premise of the page file: the TABELA text must be exactly 70 characters long, or
    // the expected layout no longer applies.
    ASSERT_EQ(tabela.size(), 70);
    // The line feeds give the description three lines. This row gets ID 1 with code 102 and the
    // next gets ID 2 with code 007, so ordering by ID and ordering by code would print different
    // lists.
    banco.executar(QStringLiteral("INSERT INTO NATRECEITA (ID, CODRECEITA, DESCRECEITA, TABELA) VALUES (NULL, '102', 'AGUA "
                                  "MINERAL' || ASCII_CHAR(10) || 'EM GARRAFAS' || ASCII_CHAR(10) || 'ATE 10 LITROS', "
                                  "'%1')")
                       .arg(tabela));
    naturezas({{"007", "LIVROS", "TABELA 4.3.10"}});
    TSessao::getInstancia()->DefineUsuario(QStringLiteral("ADMIN"));
    ValoresLogin().NomeFilial = QStringLiteral("MERCADO MODELO");
    abrir();
    const QByteArray impresso = imprimirLista();
    // User and branch name are shared by the whole process, so they are reset as soon as the print
    // is taken, before the comparisons.
    TSessao::destruirInstancia();
    ValoresLogin().NomeFilial.clear();
    EXPECT_FALSE(impresso.isEmpty());
    EXPECT_EQ(impresso, pagina("lista_natreceita.txt"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
    EXPECT_TRUE(tela->Status().isEmpty());
}

// As the product register opens it: under its form name, one child window
// of the main window that fits a 1366×768 desktop.
class FNatReceitaPelaTela : public JanelaRegistrosTeste {
protected:
    FNatReceitaPelaTela() : JanelaRegistrosTeste({}, {TFNatReceita::NomeForm()}) {}
};

TEST_F(FNatReceitaPelaTela, AbrePeloNomeDoFormularioECabeNaTela)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
    AbrirTelaForm(TFNatReceita::NomeForm());
    auto* tela = aberta<TFNatReceita>();
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(cabe(*tela, janela->AreaMdi()->viewport()->width()));
    // Opening the same form name a second time must give back the existing window, not a second
    // one; comparing the pointers shows it.
    AbrirTelaForm(TFNatReceita::NomeForm());
    EXPECT_EQ(aberta<TFNatReceita>(), tela);
    QTest::mouseClick(tela->BtInc, Qt::LeftButton);
    EXPECT_EQ(tela->Status(), QStringLiteral("Inclusão"));
    // The search screen fits too.
    Registro<dialogoModal::Executor>::registrar([this](QDialog& d) {
        // The dialog is not shown here, so its minimum size hint is measured instead of a frame.
        // Returning Rejected means no nature is picked, and the status is still empty afterwards.
        EXPECT_LE(d.minimumSizeHint().width(), kLarguraTela);
        EXPECT_LE(d.minimumSizeHint().height(), kAlturaUtil);
        return QDialog::Rejected;
    });
    QTest::mouseClick(tela->BtCancelar, Qt::LeftButton);
    QTest::mouseClick(tela->BtPesq, Qt::LeftButton);
    EXPECT_TRUE(tela->Status().isEmpty());
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join('\n').toStdString();
}

}  // namespace teste_registers_taxes_screens_f_nat_receita_test
