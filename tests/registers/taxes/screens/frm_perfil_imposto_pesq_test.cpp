// The tax-profile search as the tax-profile screen shows it, over the main
// window of the running program: each filter against a real database, the
// code checks on Enter, the single-branch lock, and the choice handed back.
#include "registers/taxes/screens/frm_perfil_imposto_pesq.h"

#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/itens/produto_bo.h"
#include "registers/screens/janela_registros_teste.h"
#include "shell/pesquisa/screens/pesq_produto.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_registers_taxes_screens_frm_perfil_imposto_pesq_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Three profiles are seeded so that every filter tells profiles 1 and 2 apart: they differ in
// description, branch, operation, product, classification and segment. A new filter needs a value
// that only one of the two carries, or its case in the first test proves nothing.
class PesquisaPerfil : public JanelaRegistrosTeste {
protected:
    // No menu item is named to the base here: the tests build the dialog themselves in abrir(),
    // with the main window only as its parent.
    PesquisaPerfil() : JanelaRegistrosTeste({}) {}

    void SetUp() override
    {
        // The base goes first: the tests count on an active branch 01 named MATRIZ, which this
        // fixture does not insert.
        JanelaRegistrosTeste::SetUp();
        // Branches go in by UPDATE OR INSERT, so a row already there is overwritten; the plain
        // INSERTs need their keys to be free. Branch 03 has FILIALATIVA 'N', so it must stay out
        // of the branch lookup and be refused as a code. The configuration row turns
        // classification and segment on, without which their filters are hidden.
        for (const char* sql : {
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, FILIALATIVA) VALUES ('02', 'FILIAL "
                 "RIO', 'RJ', 'S') MATCHING (CODEMPRESA)",
                 "UPDATE OR INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, ESTADO, FILIALATIVA) VALUES ('03', 'FECHADA', "
                 "'MG', 'N') MATCHING (CODEMPRESA)",
                 "INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('001', '5102', 'VENDA', "
                 "'2', 'S')",
                 "INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('005', '5405', 'VENDA ST', "
                 "'2', 'S')",
                 "INSERT INTO CLASFISC (CODCLASFIS, CODNBM, ALIQIPI, CODIGONCM) VALUES ('0001', '22', 0, "
                 "'22021000')",
                 "INSERT INTO CADSEGM (CODSEGMENTO, DESCRICAO, RETEMPISCOFINS) VALUES ('001', 'ATACADO', 'N')",
                 "INSERT INTO PRODUTO (CODPROD, DESCRICAO, DESCRICAO2, DESCRICAO3) VALUES ('000001', 'REFRIGERANTE', "
                 "'COLA', '2L')",
                 "INSERT INTO PERFILIMPOSTO_CONFIG (OBRIGAPERFILIMPOSTO, USACLASSIFICACAOFISCAL, USASEGMENTO) "
                 "VALUES (0, 1, 1)",
             })
            banco.executar(QString::fromUtf8(sql));
        // 1: branch 01, operation 001, the classification's taxation and the
        // product; 2: branch 02, operation 005, the segment's taxation;
        // 3: no taxation, never listed.
        perfil(1, "PERFIL VAREJO", "01", "001", "0001", "");
        banco.executar("INSERT INTO PERFILIMPOSTO_ITENS (ID_PERFILIMPOSTO, CODPROD) VALUES (1, '000001')");
        // The blank classification is stored as an empty string, not as NULL, and likewise the
        // blank segment of profile 1.
        perfil(2, "PERFIL ATACADO", "02", "005", "", "001");
        // Description, branch and operation match filters that must list profile 1 alone. For
        // instance "VARE" is also part of this text, so a search that let profile 3 in would give
        // a second row and fail the case.
        banco.executar("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (3, 0, 'PERFIL VAREJO INCOMPLETO')");
        banco.executar("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (3, '01')");
        banco.executar("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (3, '001')");
    }
    // Writes a complete profile: its own row, one branch, one operation and two taxations, the
    // standard one (PADRAO 1) and a specific one (PADRAO 0) that carries the classification and
    // segment. Taxation keys derive from the profile's, so Id 2 takes 20 and 21, and distinct
    // profiles cannot collide. The linked product is left to the caller.
    void perfil(int Id, const char* Descricao, const char* Filial, const char* Operacao, const char* Clas,
                const char* Segmento)
    {
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO (ID, ATIVO, DESCRICAO) VALUES (%1, 1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(Descricao)));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_FILIAL (ID_PERFILIMPOSTO, CODEMPRESA) VALUES (%1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(Filial)));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_OPERACAO (ID_PERFILIMPOSTO, CODOPER) VALUES (%1, '%2')")
                           .arg(Id)
                           .arg(QLatin1String(Operacao)));
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO) VALUES "
                                      "(%1, %2, 1)")
                           .arg(Id * 10)
                           .arg(Id));
        // The chained calls fill the lowest marker left, first %1 and then %2. The two texts go in
        // one call, so what replaces %3 is not itself searched for %4.
        banco.executar(QStringLiteral("INSERT INTO PERFILIMPOSTO_TRIBUTACAO (ID, ID_PERFILIMPOSTO, PADRAO, "
                                      "CODCLASSIFICACAOFISCAL, CODSEGMENTO) VALUES (%1, %2, 0, '%3', '%4')")
                           .arg(Id * 10 + 1)
                           .arg(Id)
                           .arg(QLatin1String(Clas), QLatin1String(Segmento)));
    }

    // Both instances go before the base cleans up, so that neither survives into the next test
    // with a connection that belonged to this one.
    void TearDown() override
    {
        // The product look-up's business objects hold this test's connection.
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
        JanelaRegistrosTeste::TearDown();
    }

    // The dialog has the main window as parent, yet the returned pointer owns it. As a local of
    // the test it is destroyed before TearDown, and a QObject leaves its parent on destruction, so
    // it is not deleted twice. It is shown with show() and not run modally, so the test keeps
    // control; the pending events are handled before the first check.
    std::unique_ptr<TfrmPerfilImpostoPesq> abrir()
    {
        auto d = std::make_unique<TfrmPerfilImpostoPesq>(janela.get());
        d->show();
        QApplication::processEvents();
        return d;
    }
    // The focus comes first because Enter checks the field being left. setText replaces the whole
    // text without consulting a validator, so a check of which characters are accepted has to use
    // keyClicks instead.
    static void enter(QLineEdit* Campo, const QString& Texto)
    {
        Campo->setFocus();
        Campo->setText(Texto);
        QTest::keyClick(Campo, Qt::Key_Return);
    }
    // Gives one text per grid row, the code and the active column joined by a slash: profile 1
    // with ATIVO 1 reads "1/Sim". Both cells must be filled in each row, since item() gives null
    // for an unset cell.
    static QStringList codigos(const TfrmPerfilImpostoPesq& d)
    {
        QStringList c;
        for (int i = 0; i < d.dbgPerfilImposto->rowCount(); ++i)
            c << d.dbgPerfilImposto->item(i, 0)->text() + QLatin1Char('/')
                     + d.dbgPerfilImposto->item(i, 2)->text();
        return c;
    }
};

}  // namespace

TEST_F(PesquisaPerfil, CadaFiltroContraOBanco)
{
    auto d = abrir();
    EXPECT_EQ(d->windowTitle(), QStringLiteral("Pesquisa de Perfil de Imposto"));
    EXPECT_LE(d->frameGeometry().width(), kLarguraTela);
    EXPECT_LE(d->frameGeometry().height(), kAlturaUtil);
    EXPECT_TRUE(d->edtCodClasFiscal->isVisible());
    EXPECT_TRUE(d->edtCodSegmento->isVisible());
    EXPECT_TRUE(d->edtCodEmpresa->isEnabled());  // two active branches
    EXPECT_EQ(d->cmbEmpresa->count(), 3);        // the blank one, 01 and 02

    // A null Campo stands for a search without filters. Normalizado is what the field must hold
    // once the entry is finished, and Esperado lists the rows in grid order.
    struct Caso {
        QLineEdit* Campo;
        QString Texto;
        QString Normalizado;
        QStringList Esperado;
    };
    // Each code is typed short and padded with zeros to the width of its own field: "1" becomes
    // 000001 for a product, 0001 for a classification and 001 for a segment.
    const std::vector<Caso> casos = {
        {nullptr, {}, {}, {QStringLiteral("1/Sim"), QStringLiteral("2/Sim")}},
        {d->edtDescricao, QStringLiteral("vare"), QStringLiteral("VARE"), {QStringLiteral("1/Sim")}},
        {d->edtCodEmpresa, QStringLiteral("2"), QStringLiteral("02"), {QStringLiteral("2/Sim")}},
        {d->edtCodOper, QStringLiteral("5"), QStringLiteral("005"), {QStringLiteral("2/Sim")}},
        {d->edtCodProd, QStringLiteral("1"), QStringLiteral("000001"), {QStringLiteral("1/Sim")}},
        {d->edtCodClasFiscal, QStringLiteral("1"), QStringLiteral("0001"), {QStringLiteral("1/Sim")}},
        {d->edtCodSegmento, QStringLiteral("1"), QStringLiteral("001"), {QStringLiteral("2/Sim")}},
    };
    for (const Caso& c : casos) {
        // Filters combine, so one left over from the previous case would narrow the next one, as
        // branch 02 followed by product 000001 would list nothing.
        d->btnLimparClick();
        // The description is free text with no code to check, so no Enter follows it. It matches
        // inside the text: "VARE" finds "PERFIL VAREJO".
        if (c.Campo == d->edtDescricao) {
            d->edtDescricao->setFocus();
            QTest::keyClicks(d->edtDescricao, c.Texto);  // typed in upper case
        } else if (c.Campo) {
            enter(c.Campo, c.Texto);
        }
        if (c.Campo) {
            EXPECT_EQ(c.Campo->text(), c.Normalizado) << c.Texto.toStdString();
        }
        QTest::mouseClick(d->btnFiltrar, Qt::LeftButton);
        EXPECT_EQ(codigos(*d), c.Esperado) << (c.Campo ? c.Campo->objectName().toStdString() : "sem filtro");
        // A search that finds something moves on to the grid with its first row current, so that a
        // choice can be made from the keyboard at once.
        EXPECT_EQ(d->focusWidget(), d->dbgPerfilImposto);
        EXPECT_EQ(d->dbgPerfilImposto->currentRow(), 0);
    }
    // The product case had filled this text, so it is blank here only if clearing the filters
    // empties it along with the code.
    EXPECT_EQ(d->edtDescricaoProd->text(), QString());
    EXPECT_THAT(dialogos.textos(), IsEmpty());

    // The filters together, none matching: the warning, focus on the description.
    d->btnLimparClick();
    // Branch 01 belongs to profile 1 and segment 001 to profile 2. Each finds a row alone, but
    // both must hold for the same profile, so the result is empty.
    enter(d->edtCodEmpresa, QStringLiteral("01"));
    enter(d->edtCodSegmento, QStringLiteral("001"));
    QTest::mouseClick(d->btnFiltrar, Qt::LeftButton);
    EXPECT_THAT(codigos(*d), IsEmpty());
    // A search without result leaves the typed filters in place to be corrected. Of the six texts
    // the second is the branch and the last the segment.
    EXPECT_EQ(d->FiltrosMantidos(), (QStringList{{}, QStringLiteral("01"), {}, {}, {}, QStringLiteral("001")}));
    EXPECT_EQ(d->focusWidget(), d->edtDescricao);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhum Perfil de Imposto encontrado para estes filtros.")));
}

TEST_F(PesquisaPerfil, CodigosConferidosAoSairComEnter)
{
    auto d = abrir();
    enter(d->edtCodOper, QStringLiteral("5"));
    EXPECT_EQ(d->edtCodOper->text(), QStringLiteral("005"));
    EXPECT_EQ(d->cmbTipoOperacao->currentText(), QStringLiteral("VENDA ST"));
    EXPECT_EQ(d->focusWidget(), d->cmbTipoOperacao);
    d->cmbTipoOperacao->hidePopup();
    // Choosing in the lookup copies its key into the code.
    d->cmbTipoOperacao->setCurrentIndex(1);
    // setCurrentIndex called from code does not emit activated, which Qt keeps for a choice by the
    // user, so the signal is sent by hand.
    emit d->cmbTipoOperacao->activated(1);
    EXPECT_EQ(d->edtCodOper->text(), QStringLiteral("001"));

    // A blank product code opens the product search; nothing chosen keeps the focus.
    ResultadoPesqProduto() = TResultadoPesqProduto();
    enter(d->edtCodProd, QString());
    EXPECT_EQ(d->focusWidget(), d->edtCodProd);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    enter(d->edtCodProd, QStringLiteral("1"));
    // The description is put together from the three description columns of the product, with a
    // space between them.
    EXPECT_EQ(d->edtDescricaoProd->text(), QStringLiteral("REFRIGERANTE COLA 2L"));
    // No Enter is sent: the description must go as soon as the code changes, or it would describe
    // a product other than the one in the field.
    d->edtCodProd->setText(QStringLiteral("000002"));  // a change clears the description
    EXPECT_TRUE(d->edtDescricaoProd->text().isEmpty());

    struct Caso {
        QLineEdit* Campo;
        QString Texto;
        QString Aviso;
    };
    // Branch "3" does exist as 03, but being inactive it gets the same warning as an unknown one.
    // A blank classification or segment is refused on Enter, whereas the blank product above opens
    // its search.
    const std::vector<Caso> casos = {
        {d->edtCodOper, QStringLiteral("7"), QStringLiteral("Tipo de operação não cadastrada.")},
        {d->edtCodEmpresa, QStringLiteral("3"), QStringLiteral("Filial não cadastrada.")},  // inactive
        {d->edtCodProd, QStringLiteral("9"), QStringLiteral("Produto não encontrado.")},
        {d->edtCodClasFiscal, QStringLiteral("2"), QStringLiteral("Classificação Fiscal não cadastrada.")},
        {d->edtCodClasFiscal, QString(), QStringLiteral("Código Classificação Fiscal não pode ficar em branco.")},
        {d->edtCodSegmento, QStringLiteral("9"), QStringLiteral("Segmento de mercado não cadastrada.")},
        {d->edtCodSegmento, QString(),
         QStringLiteral("Código do \"Segmento de mercado\" não pode ficar em branco.")},
    };
    for (const Caso& c : casos) {
        dialogos.limpar();
        enter(c.Campo, c.Texto);
        EXPECT_THAT(dialogos.textos(), ElementsAre(c.Aviso));
        // A refused code is wiped and the focus held, so a wrong code cannot stay behind as a
        // filter.
        EXPECT_TRUE(c.Campo->text().isEmpty()) << c.Aviso.toStdString();
        EXPECT_EQ(d->focusWidget(), c.Campo) << c.Aviso.toStdString();
    }
    // Only digits in the numeric codes.
    d->edtCodOper->clear();
    d->edtCodOper->setFocus();
    // Typed key by key so that each character is filtered on entry: "a" and "b" are dropped and
    // only the digit stays.
    QTest::keyClicks(d->edtCodOper, QStringLiteral("a1b"));
    EXPECT_EQ(d->edtCodOper->text(), QStringLiteral("1"));
}

TEST_F(PesquisaPerfil, UmaFilialAtivaPreencheETravaOFiltro)
{
    // Both updates come before abrir(), so the dialog is built with branch 01 as the only active
    // one and with classification and segment turned off.
    banco.executar("UPDATE FILIAIS SET FILIALATIVA = 'N' WHERE CODEMPRESA = '02'");
    banco.executar("UPDATE PERFILIMPOSTO_CONFIG SET USACLASSIFICACAOFISCAL = 0, USASEGMENTO = 0");
    auto d = abrir();
    EXPECT_FALSE(d->edtCodClasFiscal->isVisible());
    EXPECT_FALSE(d->cmbSegmento->isVisible());
    // The second pass runs after btnLimpar and repeats the same checks: clearing must leave the
    // fixed branch filled in and locked, not blank it like the other filters. Profile 2 is still
    // in the database, so listing only profile 1 shows that the locked branch does filter.
    for (int vez = 0; vez < 2; ++vez) {
        EXPECT_EQ(d->edtCodEmpresa->text(), QStringLiteral("01"));
        EXPECT_EQ(d->cmbEmpresa->currentText(), QStringLiteral("MATRIZ"));
        EXPECT_FALSE(d->edtCodEmpresa->isEnabled());
        EXPECT_FALSE(d->cmbEmpresa->isEnabled());
        QTest::mouseClick(d->btnFiltrar, Qt::LeftButton);
        EXPECT_EQ(codigos(*d), QStringList{QStringLiteral("1/Sim")});
        QTest::mouseClick(d->btnLimpar, Qt::LeftButton);
        EXPECT_THAT(codigos(*d), IsEmpty());
    }
}

TEST_F(PesquisaPerfil, EscolhaDevolvidaAoHospedeiro)
{
    auto d = abrir();
    // Ok with an empty grid keeps the dialog open.
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Nenhum registro de Perfil de Imposto selecionado.")));
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->focusWidget(), d->edtDescricao);

    // Enter in the grid goes to Ok; Ok hands the row back and closes.
    QTest::mouseClick(d->btnFiltrar, Qt::LeftButton);
    // The search without filters lists profile 1 and then profile 2, so row 1 is profile 2.
    d->dbgPerfilImposto->selectRow(1);
    QTest::keyClick(d->dbgPerfilImposto, Qt::Key_Return);
    EXPECT_EQ(d->focusWidget(), d->btnOK);
    QTest::mouseClick(d->btnOK, Qt::LeftButton);
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(d->result(), QDialog::Accepted);
    EXPECT_EQ(d->IdPerfilSelecionado, 2);
    EXPECT_EQ(d->DescricaoPerfilSelecionado, QStringLiteral("PERFIL ATACADO"));
    // Closing cleared the filters and the grid.
    EXPECT_EQ(d->dbgPerfilImposto->rowCount(), 0);

    // The host resets the choice and shows the same dialog again; Sair gives 0.
    d->IdPerfilSelecionado = 0;
    d->show();
    QTest::mouseClick(d->btnFiltrar, Qt::LeftButton);
    // The double click is sent as the signal itself; it takes the row directly, without passing
    // through btnOK.
    emit d->dbgPerfilImposto->cellDoubleClicked(0, 0);
    EXPECT_EQ(d->IdPerfilSelecionado, 1);
    d->show();
    // The choice is still 1 from the double click and the host has not reset it, so the 0 must
    // come from btnSair. A host can therefore read 0 as nothing chosen.
    QTest::mouseClick(d->btnSair, Qt::LeftButton);
    EXPECT_EQ(d->IdPerfilSelecionado, 0);
    EXPECT_EQ(d->result(), QDialog::Rejected);

    // Esc asks first.
    d->show();
    dialogos.limpar();
    // Answers are given ahead of the key press because the question is asked and answered within
    // it: no keeps the dialog open, yes closes it.
    dialogos.responder(false);
    QTest::keyClick(d->edtDescricao, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());
    dialogos.responder(true);
    QTest::keyClick(d->edtDescricao, Qt::Key_Escape);
    EXPECT_FALSE(d->isVisible());
    // Two equal texts, one for each Esc: the refused question must not suppress the next one.
    EXPECT_EQ(dialogos.textos(), QStringList(2, QStringLiteral("Deseja sair da rotina?")));
}

}  // namespace teste_registers_taxes_screens_frm_perfil_imposto_pesq_test
