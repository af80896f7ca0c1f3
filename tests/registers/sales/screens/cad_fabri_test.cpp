// The manufacturers register through its real widgets: the code it gives,
// the CNPJ's checks and the lookup by CNPJ, the search grid's type-ahead by
// the beginning of the description and the deletions it refuses.
#include "registers/sales/screens/cad_fabri.h"

#include "model/produto/screens/cadastro_produto_teste.h"
#include "registers/sales/cadastro_fabricantes_bo.h"

#include <QStandardItemModel>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_sales_screens_cad_fabri_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Plays the manufacturers screen through its widgets and compares the CADFABR rows, the dialogs
// and the integration rows with what each step should leave. The fixture only writes and reads the
// table; opening, typing and clicking come from the shared base. Rows are inserted before the
// screen opens, and the tests then go from mode to mode, with Esc taking them back to idle. Dialog
// texts add up within a test unless limpar is called.
class CadFabri : public TesteCadastroProduto<TFCdFabri> {
protected:
    // The CNPJ is given with its punctuation, the form in which the screen saves it, or as an
    // empty text for none. Codes need their five digits.
    void fabricantes(std::initializer_list<std::tuple<const char*, const char*, const char*>> Linhas)
    {
        for (const auto& [codigo, descricao, cnpj] : Linhas)
            banco.executar(
                QStringLiteral("INSERT INTO CADFABR (CODFABRIC, DESCRICAO, CGCCPF) VALUES ('%1', '%2', '%3')")
                    .arg(QLatin1String(codigo), QString::fromUtf8(descricao), QLatin1String(cnpj)));
    }
    // Gives the whole table as one text in code order, such as "00001=ACME/
    // 00002=BETA/11.222.333/0001-81", so one comparison also catches a row too many. Without
    // COALESCE a null CNPJ would make its whole entry null, and LIST would leave that row out.
    QString linhas() const
    {
        return banco.valor("SELECT LIST(TRIM(CODFABRIC) || '=' || TRIM(DESCRICAO) || '/' || COALESCE(CGCCPF, ''), "
                           "' ') FROM (SELECT * FROM CADFABR ORDER BY CODFABRIC)")
            .toString();
    }
};

}  // namespace

TEST_F(CadFabri, InclusaoDaOCodigoEConfereOCnpj)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Cadastro de Fabricantes"));
    for (QPushButton* b : {tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa})
        clicar(b);
    EXPECT_EQ(dialogos.textos(), QStringList(4, QStringLiteral("Não existe nenhum fabricante cadastrado!")));
    // Drops the four warnings, so the list checked at the end holds only the CNPJ messages.
    dialogos.limpar();

    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->CodFabric->text(), QStringLiteral("00001"));
    EXPECT_FALSE(tela->CodFabric->isEnabled());  // the code is the register's
    EXPECT_EQ(tela->focusWidget(), tela->CGCCPF);
    tela->Descricao->setText(QStringLiteral("ACME"));
    clicar(tela->BtOk);  // an empty CNPJ passes
    EXPECT_EQ(tela->CodFabric->text(), QStringLiteral("00002"));

    digitar(tela->CGCCPF, QStringLiteral("1122233300018"));  // 13 digits
    // An incomplete CNPJ keeps both the focus and the digits typed, so the user can finish it.
    EXPECT_EQ(tela->focusWidget(), tela->CGCCPF);
    // Only the digits are compared, whatever punctuation the field shows.
    EXPECT_EQ(TCadastroFabricantesBO::Digitos(tela->CGCCPF->text()), QStringLiteral("1122233300018"));
    digitar(tela->CGCCPF, QStringLiteral("11222333000182"));  // wrong check digits: cleared
    EXPECT_TRUE(TCadastroFabricantesBO::Digitos(tela->CGCCPF->text()).isEmpty());
    digitar(tela->CGCCPF, QStringLiteral("11222333000181"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("BETA"));
    clicar(tela->BtOk);
    // setText goes round the check made when the field is committed, so here it is Ok that has to
    // find the repeated CNPJ.
    tela->CGCCPF->setText(QStringLiteral("11222333000181"));
    tela->Descricao->setText(QStringLiteral("GAMA"));
    clicar(tela->BtOk);  // the same CNPJ again
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("CNPJ incompleto!"), QStringLiteral("CNPJ inválido!"),
                                               QStringLiteral("CNPJ já cadastrado!")));
    EXPECT_EQ(dialogos.mensagens().at(1).titulo, QStringLiteral("Atenção"));
    // The CNPJ typed as bare digits is stored with punctuation, and GAMA was not saved.
    EXPECT_EQ(linhas(), QStringLiteral("00001=ACME/ 00002=BETA/11.222.333/0001-81"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CADFABR 00001 I"), QStringLiteral("CADFABR 00002 I")));
}

TEST_F(CadFabri, F5NaAlteracaoBuscaPeloCnpjEAlteraSoAquele)
{
    ValoresSistema().UsaIntegracao = true;
    fabricantes({{"00001", "ACME", "11.222.333/0001-81"}, {"00002", "BETA", "11.444.777/0001-61"}});
    abrir();
    tecla(Qt::Key_F3);
    EXPECT_TRUE(tela->CGCCPF->isEnabled());
    // Inside an alteration F5 does not open the consultation: it makes the CNPJ the field to
    // search by.
    tecla(Qt::Key_F5);
    EXPECT_TRUE(tela->PesquisaPorCNPJ());
    digitar(tela->CGCCPF, QStringLiteral("11444777000161"));
    EXPECT_EQ(tela->CodFabric->text(), QStringLiteral("00002"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("BETA"));
    EXPECT_FALSE(tela->CodFabric->isEnabled());
    EXPECT_TRUE(tela->Descricao->isEnabled());
    // The search ends once a manufacturer is found. From here the CNPJ belongs to the row being
    // altered, and its code is locked.
    EXPECT_FALSE(tela->PesquisaPorCNPJ());
    tela->Descricao->setText(QStringLiteral("BETA NOVA"));
    clicar(tela->BtOk);
    // The other manufacturer must come out untouched.
    EXPECT_EQ(linhas(), QStringLiteral("00001=ACME/11.222.333/0001-81 00002=BETA NOVA/11.444.777/0001-61"));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CADFABR 00002 A")));
    // Back on the manufacturer just saved.
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));
    EXPECT_EQ(tela->CodFabric->text(), QStringLiteral("00002"));

    // A CNPJ no manufacturer has is told and cleared.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    tecla(Qt::Key_F5);
    // The check digits are right, so the number passes as a CNPJ and it is the search that fails.
    digitar(tela->CGCCPF, QStringLiteral("00000000000191"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhum fabricante cadastrado com este CNPJ!")));

    // Without F5 the first Ok of a typed code loads it, the second saves.
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F3);
    tela->CodFabric->setText(QStringLiteral("1"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("ACME"));
    clicar(tela->BtOk);
    // The second F3 saved 00001 after 00002, yet it is listed first: the order is not that of the
    // saves. The Ok that only loaded the row added nothing.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("CADFABR 00001 A"), QStringLiteral("CADFABR 00002 A")));
}

TEST_F(CadFabri, FabricanteDeProdutoNaoEExcluidoEPesquisaPeloInicio)
{
    // Inserted so that code order and description order differ: in the grid they stand as ACME,
    // ALFA, BETA.
    fabricantes({{"00001", "ACME", ""}, {"00002", "BETA", ""}, {"00003", "ALFA", ""}});
    // This product is what holds manufacturer 00001; the other two can be deleted.
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODFABRIC) VALUES ('000001', 'PARAFUSO', '00001')");
    abrir();
    tecla(Qt::Key_F4);
    digitar(tela->CodFabric, QStringLiteral("1"));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    digitar(tela->CodFabric, QStringLiteral("1"));
    // The same refusal as by F4, now from the consultation, and the row stays on the screen.
    clicar(tela->BtExcluir);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CADFABR"), 3);
    const QString emUso = QStringLiteral("Este Fabricante está sendo utilizado no Cadastro de Produto,\rnão é possível "
                                         "excluí-lo!");
    EXPECT_THAT(dialogos.textos(), ElementsAre(emUso, emUso));
    EXPECT_EQ(tela->CodFabric->text(), QStringLiteral("00001"));  // still shown
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F8);
    ASSERT_TRUE(tela->GridPesq->isVisible());
    const auto* modelo = tela->GridPesq->model();
    EXPECT_EQ(modelo->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Descricao"));
    EXPECT_EQ(modelo->index(0, 1).data().toString(), QStringLiteral("ACME"));
    // The letters add up: "a" alone would fit ACME on row 0, and "al" moves on to ALFA. The text
    // is kept in capitals.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("al"));
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 1);  // ALFA
    EXPECT_EQ(tela->TextoBusca(), QStringLiteral("AL"));
    QTest::keyClicks(tela->GridPesq, QStringLiteral("x"));  // no description begins with "ALX"
    // With no match the grid goes back to its first row and forgets the text, so the next letter
    // starts a new search. Otherwise the "b" below would be looked for as "ALXB".
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 0);
    EXPECT_TRUE(tela->TextoBusca().isEmpty());
    QTest::keyClicks(tela->GridPesq, QStringLiteral("b"));
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);  // no deletion from this grid
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CADFABR"), 3);
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    // "b" had led to BETA, and Delete neither removed it nor moved the grid away from it.
    EXPECT_EQ(tela->CodFabric->text(), QStringLiteral("00002"));
    dialogos.responder(true);
    clicar(tela->BtExcluir);
    // Nothing uses 00002, so after the yes the three rows become two.
    EXPECT_EQ(contar("SELECT COUNT(*) FROM CADFABR"), 2);
    EXPECT_EQ(tela->Status(), QStringLiteral("Consulta"));  // the manufacturer now current
    EXPECT_FALSE(tela->CodFabric->text().isEmpty());
}

TEST_F(CadFabri, SemNivelProprioTudoDesligado)
{
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    fabricantes({{"00001", "ACME", ""}});
    // With the access table empty and the screen built here, not by abrir, the user is left with
    // no level at all.
    TabelaAcessos().Limpar();
    tela = new TFCdFabri;
    mostrarAtiva(*tela);
    for (QPushButton* b : {tela->BtIncluir, tela->BtAlterar, tela->BtExcluir, tela->BtConsulta, tela->BtPesquisa,
                           tela->BtLista, tela->BtOk})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    // Opening without a level is silent: the buttons are off and no dialog says why.
    EXPECT_THAT(dialogos.textos(), IsEmpty());
}

}  // namespace teste_registers_sales_screens_cad_fabri_test
