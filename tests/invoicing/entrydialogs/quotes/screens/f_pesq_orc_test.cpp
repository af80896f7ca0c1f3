// "Pesquisa de Orçamento" driven headless.
#include "core/funcoes/relogio.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "invoicing/entrydialogs/quotes/screens/f_pesq_orc.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_quotes_screens_f_pesq_orc_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Branch 01: quote 1 of yesterday, 2 of today (billing code "0000"), 3 of
// today already billed, 4 of five days ago; quote 5 of today at branch 02.
class PesquisaOrcamentoTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    void SetUp() override
    {
        // The base SetUp runs first, since the inserts below need the database it prepares.
        TesteComConexao::SetUp();
        banco.executar(u"INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"_s);
        // The days count from today, so the default period finds the same quotes whenever the test
        // runs. Quotes 3, 4 and 5 each miss one condition: not billed, recent enough, or of branch
        // 01.
        orcamento(u"01"_s, u"00000001"_s, -1, u""_s);
        orcamento(u"01"_s, u"00000002"_s, 0, u"0000"_s);
        orcamento(u"01"_s, u"00000003"_s, 0, u"0012"_s);
        orcamento(u"01"_s, u"00000004"_s, -5, u""_s);
        orcamento(u"02"_s, u"00000005"_s, 0, u""_s);
    }
    void TearDown() override
    {
        // The executors capture the test's locals by reference, so the registered one is dropped
        // before the base class tears down.
        Registro<dialogoModal::Executor>::registrar({});
        TesteComConexao::TearDown();
    }
    // Dias is added to today's date, so -1 means yesterday. Each quote belongs to customer
    // 00000001, which SetUp inserts beforehand.
    void orcamento(const QString& Empresa, const QString& Codigo, int Dias, const QString& Feed)
    {
        banco.executar(u"INSERT INTO ORCCABE (CODEMPRESA, CODORC, CODCLIENTE, DATAORCAMENTO, TOTALORCAMENTO, "
                       "CODIGOFEED, CONTATO) VALUES ('%1', '%2', '00000001', '%3', 12.5, '%4', 'JOSÉ')"_s
                           .arg(Empresa, Codigo, relogio::hoje().addDays(Dias).toString(u"yyyy-MM-dd"_s), Feed));
    }
    // Column 1 holds the quote code. Each row must have a cell there, since the pointer from
    // item() is used unchecked.
    static QStringList codigos(const QTableWidget& Grade)
    {
        QStringList r;
        for (int i = 0; i < Grade.rowCount(); ++i)
            r << Grade.item(i, 1)->text();
        return r;
    }
};

// Searching without typing lists the branch's open quotes of yesterday and
// today, in either order; Enter on the list hands the current one back.
TEST_F(PesquisaOrcamentoTela, PeriodoPadraoOrdemEEscolha)
{
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& t = static_cast<TFPesqOrc&>(d);
        QTest::keyClick(&t, Qt::Key_F9);
        // Quote 2 is listed although it has a billing code, so "0000" counts as not billed, unlike
        // the "0012" of quote 3.
        EXPECT_EQ(codigos(*t.GridPesqOrc), (QStringList{u"00000001"_s, u"00000002"_s}));
        EXPECT_EQ(t.GridPesqOrc->item(0, 3)->text(), u"12.50"_s);
        EXPECT_EQ(t.GridPesqOrc->item(0, 5)->text(), u"JOSÉ"_s);
        t.rgRgOrdem->SetItemIndex(1);
        QTest::mouseClick(t.BtConfPesq, Qt::LeftButton);
        EXPECT_EQ(codigos(*t.GridPesqOrc), (QStringList{u"00000002"_s, u"00000001"_s}));
        // After the reordering, row 1 holds quote 1. Choosing it rather than the first row shows
        // that Enter takes the current row.
        t.GridPesqOrc->setCurrentCell(1, 1);
        QTest::keyClick(t.GridPesqOrc, Qt::Key_Return);
        return d.result();
    });
    QString codigo;
    EXPECT_TRUE(TFPesqOrc::SelecionaOrcamento(cn.get(), u"01"_s, codigo));
    EXPECT_EQ(codigo, u"00000001"_s);
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

// An unknown customer is refused padded; nothing found names the branch
// and clears the dialog; leaving gives no code.
TEST_F(PesquisaOrcamentoTela, ClienteDesconhecidoENadaEncontrado)
{
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        auto& t = static_cast<TFPesqOrc&>(d);
        t.CodCliente->setFocus();
        QTest::keyClicks(t.CodCliente, u"7"_s);
        QTest::keyClick(t.CodCliente, Qt::Key_Return);
        // The typed 7 is padded to eight digits before the lookup is refused, and the padded text
        // stays in the field.
        EXPECT_EQ(t.CodCliente->text(), u"00000007"_s);
        EXPECT_EQ(dialogos.textos(), QStringList{u"Cliente não cadastrado!"_s});
        // Dropping the first message lets the next comparison see only what the search reports.
        dialogos.limpar();
        t.DataIni->setText(u"01/01/2020"_s);
        t.DataFim->setText(u"02/01/2020"_s);
        QTest::mouseClick(t.BtConfPesq, Qt::LeftButton);
        // The branch in the message is the 03 passed to SelecionaOrcamento below, for which the
        // fixture has no quotes.
        EXPECT_EQ(dialogos.textos(),
                  QStringList{u"Não há registro(s) para empresa 03 no período de 01/01/2020 até 02/01/2020."_s});
        EXPECT_TRUE(t.CodCliente->text().isEmpty());
        EXPECT_TRUE(t.DataIni->text().isEmpty());
        QTest::keyClick(&t, Qt::Key_Escape);
        return d.result();
    });
    // Starting from "x" shows that the call itself empties the code when nothing is chosen.
    QString codigo = u"x"_s;
    EXPECT_FALSE(TFPesqOrc::SelecionaOrcamento(cn.get(), u"03"_s, codigo));
    EXPECT_TRUE(codigo.isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_quotes_screens_f_pesq_orc_test
