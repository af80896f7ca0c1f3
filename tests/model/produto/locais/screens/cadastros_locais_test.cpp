/*
 * Drives the two location registers, over LOCPROD and LOCALPROD, by keys, buttons and search grid,
 * and then checks the stored rows, the messages and the integration records. Each fixture adds a
 * helper that inserts its own rows to a shared register fixture, whose tecla, digitar and clicar
 * act on the screen that abrir opened. Messages pile up in dialogos in the order they appear, so a
 * long run of steps is checked against one list at the end. An answer to a question has to be
 * queued before the step that asks it.
 */
#include "model/produto/locais/screens/cd_loc_prod.h"
#include "model/produto/locais/screens/cd_local_prod.h"

#include "model/produto/screens/cadastro_produto_teste.h"

#include <QCheckBox>
#include <QTableView>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_produto_locais_screens_cadastros_locais_test {

using ::testing::ElementsAre;

namespace {

// A product whose stock moved, placed at the location itself or through
// the branch row of another branch.
void movimentoNoLocal(const BancoDeTeste& Banco, const QString& Produto, const QString& Local, bool PorFilial)
{
    // The location can sit in two places: PRODUTO.CODLOCAL, or COMPPROD.CODLOCAL of branch 02 with
    // the product row left without one. Either way the movement is in branch 02, so a check has to
    // follow both paths.
    if (PorFilial) {
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO) VALUES ('%1', 'P')").arg(Produto));
        Banco.executar(QStringLiteral("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODLOCAL) VALUES ('02', '%1', '%2')")
                             .arg(Produto, Local));
    } else {
        Banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODLOCAL) VALUES ('%1', 'P', '%2')")
                             .arg(Produto, Local));
    }
    Banco.executar(QStringLiteral("INSERT INTO MVGERAL (CODEMPRESA, TIPOAGENTE, CODIGOAGENTE, DOCUMENTO, CODPROD, "
                                    "CODGRADE, DT_MOVIMENTO, TIPOMOV, QUANTIDADE) VALUES ('02', 'C', '0001', 'NF1', "
                                    "'%1', '0000', '2026-03-01', '51', 1)")
                         .arg(Produto));
}

class CadLocalizacao : public TesteCadastroProduto<TCdLocProd> {
protected:
    void localizacao(const char* Codigo, const char* Descricao, const char* Apelido = " ")
    {
        banco.executar(QStringLiteral("INSERT INTO LOCPROD (CODLOCAL, DESCRICAO, APELIDO) VALUES ('%1', '%2', '%3')")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao), QLatin1String(Apelido)));
    }
    void variasLocalizacoes() { banco.executar("UPDATE PARATLM SET MULTIPLASLOCALIZACOESPRODUTO = 1"); }
    QString descricao(const char* Codigo) const
    {
        return banco.valor(QStringLiteral("SELECT DESCRICAO FROM LOCPROD WHERE CODLOCAL = '%1'").arg(QLatin1String(Codigo)))
            .toString()
            .trimmed();
    }
};

TEST_F(CadLocalizacao, IncluiAlteraEConsultaComOsAvisosDoCodigo)
{
    ValoresSistema().UsaIntegracao = true;
    variasLocalizacoes();
    localizacao("A01", "CORREDOR A");
    abrir();
    EXPECT_TRUE(tela->Apelido->isVisibleTo(tela));
    tecla(Qt::Key_F2);
    EXPECT_TRUE(tela->Ativo->isChecked());
    // Typed in lower case, a01 is still matched with the stored A01: the already registered
    // message comes and the field is emptied. B01 is free and lets the cursor through to the
    // description.
    digitar(tela->CodLocal, QStringLiteral("a01"));
    EXPECT_TRUE(tela->CodLocal->text().isEmpty());
    digitar(tela->CodLocal, QStringLiteral("B01"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    clicar(tela->BtOk);  // no description
    tela->Descricao->setText(QStringLiteral("PRATELEIRA B"));
    tela->Apelido->setText(QStringLiteral("PB"));
    tela->Ativo->setChecked(false);
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Opcao, QStringLiteral("I"));
    EXPECT_EQ(banco.valor("SELECT APELIDO || ATIVO FROM LOCPROD WHERE CODLOCAL = 'B01'").toString(), QStringLiteral("PB0"));
    tecla(Qt::Key_Escape);

    tecla(Qt::Key_F3);
    // Z9 does not exist, so the message comes and the field takes another code without F3 being
    // pressed again. Once A01 is found its code is locked until the save.
    digitar(tela->CodLocal, QStringLiteral("Z9"));
    digitar(tela->CodLocal, QStringLiteral("A01"));
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    EXPECT_FALSE(tela->CodLocal->isEnabled());
    tela->Descricao->setText(QStringLiteral("CORREDOR AA"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("A01"), QStringLiteral("CORREDOR AA"));
    EXPECT_EQ(tela->Opcao, QStringLiteral("A"));
    EXPECT_TRUE(tela->CodLocal->isEnabled());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Código já cadastrado!"), QStringLiteral("Descrição não pode ficar em branco!"),
                            QStringLiteral("Código não cadastrado!")));
    // A01 is listed before B01 although B01 was saved first, so this list does not follow the
    // order of saving.
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("LOCPROD A01 A"), QStringLiteral("LOCPROD B01 I")));
}

TEST_F(CadLocalizacao, ExclusaoRecusadaComMovimentoOuMapeamento)
{
    variasLocalizacoes();
    localizacao("A01", "CORREDOR A");
    localizacao("B01", "CORREDOR B");
    localizacao("C01", "CORREDOR C");
    localizacao("D01", "CORREDOR D");
    // Three locations each have one reason to stay: A01 through the product's own row, B01 through
    // a branch row, C01 through a mapping. D01 has none and is the one that can go.
    movimentoNoLocal(banco, QStringLiteral("000001"), QStringLiteral("A01"), false);
    movimentoNoLocal(banco, QStringLiteral("000002"), QStringLiteral("B01"), true);
    banco.executar("INSERT INTO LOCALIZACAOESTOQUEFILIAL (CODEMPRESA, ID_LOCALIZACAO, CODLOCALIZACAO) VALUES ('01', 1, 'C01')");
    abrir();
    for (const char* c : {"A01", "B01", "C01"}) {
        tecla(Qt::Key_F4);
        digitar(tela->CodLocal, QLatin1String(c));
    }
    // The mapped location cannot be altered either.
    tecla(Qt::Key_F3);
    digitar(tela->CodLocal, QStringLiteral("C01"));
    clicar(tela->BtOk);
    EXPECT_EQ(tela->Opcao, QString());
    // From the search grid the same checks; D01 goes after the yes.
    tecla(Qt::Key_F8);
    // Rows follow the code order A01 to D01, so Down is pressed before each Delete except the
    // first. The yes is queued only for the fourth row, the only one that reaches the question.
    for (int i = 0; i < 4; ++i) {
        if (i > 0)
            QTest::keyClick(tela->GridPesq, Qt::Key_Down);
        if (i == 3)
            dialogos.responder(true);
        QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    }
    EXPECT_TRUE(tela->GridPesq->isVisible());
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LOCPROD"), 3);
    EXPECT_EQ(descricao("D01"), QString());
    const QString movimento = QStringLiteral("Não é permitida á exclusão de localização que tenham movimentações.");
    const QString mapeada = QStringLiteral("Exclusão não permitida, localização já incluída em um mapeamento.");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(movimento, movimento, mapeada,
                            QStringLiteral("Alteração não permitida, localização já incluída em um mapeamento."),
                            movimento, movimento, mapeada, QStringLiteral("Confirma exclusão?")));
}

TEST_F(CadLocalizacao, NavegaEPesquisaPeloCodigoMaisProximo)
{
    localizacao("A01", "CORREDOR A");
    localizacao("A05", "CORREDOR A5");
    localizacao("B01", "CORREDOR B");
    abrir();
    tecla(Qt::Key_F5);
    digitar(tela->CodLocal, QStringLiteral("B01"));
    EXPECT_TRUE(tela->Navegando());
    // B01 is the last of three codes, so next wraps around to A01 and previous wraps back to B01.
    clicar(tela->BtProximo);
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("A01"));
    clicar(tela->BtAnterior);
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("B01"));

    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F8);
    // Keys typed in the grid build up a search text. A0 stops at A01; adding 2 makes A02, which
    // does not exist, and the cursor goes to the next higher code, A05, which Return then shows.
    QTest::keyClicks(tela->GridPesq, QStringLiteral("A0"));
    EXPECT_EQ(tela->GridPesq->currentIndex().row(), 0);
    QTest::keyClicks(tela->GridPesq, QStringLiteral("2"));
    EXPECT_EQ(tela->TextoBusca(), QStringLiteral("A02"));
    QTest::keyClick(tela->GridPesq, Qt::Key_Return);
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("A05"));
    EXPECT_FALSE(tela->GridPesq->isVisible());
    // Alteração on the row shown, then back to it.
    clicar(tela->BtAlterar);
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("CORREDOR A CINCO"));
    clicar(tela->BtOk);
    EXPECT_EQ(descricao("A05"), QStringLiteral("CORREDOR A CINCO"));
    // After saving, the screen goes back to browsing instead of staying in the alteration, since
    // it was started from a row on show.
    EXPECT_TRUE(tela->Navegando());
    EXPECT_TRUE(tela->BtProximo->isEnabled());
}

TEST_F(CadLocalizacao, NivelDeConsultaSoConsultaEPesquisa)
{
    localizacao("A01", "CORREDOR A");
    ValoresLogin().UsuarioLogado = QStringLiteral("JOAO");
    // Opens with access level 1: the four buttons tested are disabled, and Delete in the grid is
    // ignored with no message, so the row must still be counted.
    abrir(QStringLiteral("1"));
    EXPECT_EQ(tela->focusWidget(), tela->BtConsulta);
    for (QPushButton* b : {tela->BtIncluir, tela->BtAlterar, tela->BtExcluir, tela->BtLista})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(tela->BtPesquisa->isEnabled());
    tecla(Qt::Key_F8);
    QTest::keyClick(tela->GridPesq, Qt::Key_Delete);
    EXPECT_EQ(contar("SELECT COUNT(*) FROM LOCPROD"), 1);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(CadLocalizacao, ListaCodigoDescricaoEApelido)
{
    localizacao("A01", "CORREDOR A", "CA");
    localizacao("B01", "CORREDOR B", "CB");
    abrir();
    // Compares the whole printed list with a stored text, so a change in columns or layout needs
    // that text updated too.
    EXPECT_EQ(imprimirLista(), esperado("lista_localizacoes.txt"));
}

class CadLocal : public TesteCadastroProduto<TCdLocalProd> {
protected:
    void local(const char* Codigo, const char* Descricao)
    {
        banco.executar(QStringLiteral("INSERT INTO LOCALPROD (CODLOCAL, DESCRICAO) VALUES ('%1', '%2')")
                           .arg(QLatin1String(Codigo), QLatin1String(Descricao)));
    }
    // Reads through a connection of its own, so the rows seen are those stored in the database and
    // not the screen's state. The order by code gives the assertions a fixed sequence.
    QStringList locais() const
    {
        QStringList r;
        auto cn = banco.novaConexao();
        TSQLQuery q(cn.get());
        q.SQL() << QStringLiteral("SELECT CODLOCAL || ' ' || DESCRICAO AS L FROM LOCALPROD ORDER BY CODLOCAL");
        q.Open();
        for (; !q.Eof(); q.Next())
            r << q.FieldByName(QStringLiteral("L")).AsString().trimmed();
        return r;
    }
};

TEST_F(CadLocal, CodigoPropostoERecalculadoAoGravar)
{
    ValoresSistema().UsaIntegracao = true;
    abrir();
    // The table is empty, so BtAlterar just reports that no local is registered; this is the one
    // message expected at the end.
    clicar(tela->BtAlterar);
    tecla(Qt::Key_F2);
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("00000001"));
    EXPECT_FALSE(tela->CodLocal->isEnabled());
    EXPECT_EQ(tela->focusWidget(), tela->Descricao);
    tela->Descricao->setText(QStringLiteral("DEPOSITO"));
    clicar(tela->BtOk);
    // Another workstation saves 00000041 meanwhile; a code with letters is
    // passed over.
    EXPECT_EQ(tela->CodLocal->text(), QStringLiteral("00000002"));
    // The screen has 00000002 on display, but saving works out the code again from the highest
    // numeric one: 41 is now stored, so VITRINE gets 42. ABC does not take part.
    local("00000041", "LOJA");
    local("ABC", "VELHO");
    tela->Descricao->setText(QStringLiteral("VITRINE"));
    clicar(tela->BtOk);
    EXPECT_THAT(locais(), ElementsAre(QStringLiteral("00000001 DEPOSITO"), QStringLiteral("00000041 LOJA"),
                                      QStringLiteral("00000042 VITRINE"), QStringLiteral("ABC VELHO")));
    tecla(Qt::Key_Escape);
    tecla(Qt::Key_F5);
    // 41 is padded with zeros to the eight digits of 00000041 before the search.
    digitar(tela->CodLocal, QStringLiteral("41"));
    EXPECT_EQ(tela->Descricao->text(), QStringLiteral("LOJA"));
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Não existe nenhum local cadastrado.")));
    EXPECT_THAT(integracoes(),
                ElementsAre(QStringLiteral("LOCALPROD 00000001 I"), QStringLiteral("LOCALPROD 00000042 I")));
}

TEST_F(CadLocal, ExclusaoTiraOLocalDosProdutosPelaChave)
{
    ValoresSistema().UsaIntegracao = true;
    // porEmpresa selects where a product's location is kept: 0 in PRODUTO, 1 in COMPPROD per
    // branch. consulta counts the rows that must have lost the location in that mode.
    struct Caso {
        int porEmpresa;
        const char* consulta;
    };
    for (const Caso& c : {Caso{0, "SELECT COUNT(*) FROM PRODUTO WHERE CODLOCAL = '00000003'"},
                          Caso{1, "SELECT COUNT(*) FROM COMPPROD WHERE CODLOCAL = '00000003'"}}) {
        // The parameters instance is dropped after each change so that the screen opened below
        // works in the new mode.
        banco.executar(QStringLiteral("UPDATE PARACAD SET LOCALIZAPRODUTOPOREMPRESA = %1").arg(c.porEmpresa));
        TParametrosBO::destruirInstancia();
        banco.executar("DELETE FROM MVGERAL");
        banco.executar("DELETE FROM COMPPROD");
        banco.executar("DELETE FROM PRODUTO");
        banco.executar("DELETE FROM LOCALPROD");
        local("00000001", "DEPOSITO");
        local("00000003", "LOJA");
        // Places the movement where the mode looks for it, so 00000001 is refused in both rounds.
        movimentoNoLocal(banco, QStringLiteral("000001"), QStringLiteral("00000001"), c.porEmpresa == 1);
        // Product 000009 has the location in both tables, so each round can tell which of the two
        // was cleared.
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CODLOCAL) VALUES ('000009', 'X', '00000003')");
        banco.executar("INSERT INTO COMPPROD (CODEMPRESA, CODPROD, CODLOCAL) VALUES ('01', '000009', '00000003')");
        abrir();
        tecla(Qt::Key_F4);
        digitar(tela->CodLocal, QStringLiteral("1"));
        dialogos.responder(true);
        // Typed without another F4: the refusal of 1 leaves the exclusion open. The yes queued
        // above is used here, as a refusal asks nothing.
        digitar(tela->CodLocal, QStringLiteral("3"));
        EXPECT_EQ(contar(QLatin1String(c.consulta)), 0) << c.porEmpresa;
        EXPECT_THAT(locais(), ElementsAre(QStringLiteral("00000001 DEPOSITO")));
        EXPECT_EQ(tela->Opcao, QStringLiteral("E"));
        // Ends this round's screen so that the next abrir starts a new one under the other mode.
        delete tela.data();
    }
    EXPECT_EQ(contar("SELECT COUNT(*) FROM PRODUTO WHERE CODLOCAL = '00000003'"), 1);  // left by the per-branch run
    const QString movimento = QStringLiteral("Não é permitida a exclusão de local que tenha movimentações.");
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(movimento, QStringLiteral("Confirma exclusão?"), movimento, QStringLiteral("Confirma exclusão?")));
    EXPECT_THAT(integracoes(), ElementsAre(QStringLiteral("LOCALPROD 00000003 E"), QStringLiteral("LOCALPROD 00000003 E")));
}

TEST_F(CadLocal, ListaOsLocais)
{
    local("00000001", "DEPOSITO");
    local("00000002", "LOJA");
    abrir();
    EXPECT_EQ(imprimirLista(), esperado("lista_locais.txt"));
}

}  // namespace

}  // namespace teste_model_produto_locais_screens_cadastros_locais_test
