// The serial-number entry dialog driven through its grid and buttons over a
// real database: typed serials checked for repeats, size and stock, the
// picker's choice, and what OK and cancel answer.
#include "core/conexao/conexao.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "core/sessao/valores_login.h"
#include "model/estoque/series/col_serial.h"
#include "model/estoque/screens/inf_series.h"
#include "model/estoque/screens/reserva_seriais.h"
#include "model/estoque/screens/seletor_seriais.h"
#include "support/banco_teste.h"
#include "support/conexao_parametros.h"
#include "support/dialogos_roteirizados.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <memory>

namespace teste_model_estoque_screens_inf_series_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Stands in for the picker: it records what the dialog asked for and answers with the serials the
// test chose.
struct SeletorFalso : ISeletorSeriais {
    QStringList escolhidos;
    // Starts at -1, a quantity the dialog has no reason to ask for, so a picker that was not
    // called is told apart from one asked for some amount.
    double pedidos = -1;
    QString pedido;
    void SelecionarSeriais(TClientDataSet& DataSet, const QString&, const QString&, const QString& TipoPedido,
                           const QString& CodPedido, const QString&, const QString&, double Quantidade) override
    {
        pedidos = Quantidade;
        pedido = TipoPedido + CodPedido;
        // Repeated serials are appended as they are, so dropping duplicates is left to the dialog.
        for (const QString& s : escolhidos)
            DataSet.AppendRecord({s, QString()});
    }
};

// Product 000001 in branch 01: S1 in stock, S2 held by order P9, S3 held by
// this order P1, S4 sold, S5 blocked.
class InfSeries : public TesteComBanco {
protected:
    void SetUp() override
    {
        // The columns are the serial, TIPOMOV, the blocked flag, TIPODOCRESERVA and DOCTORESERVA.
        // S2 and S3 differ only in the order that holds them.
        const char* linhas[][5] = {{"S1", "01", "N", "", ""}, {"S2", "01", "N", "51", "P9"},
                                   {"S3", "01", "N", "51", "P1"}, {"S4", "55", "N", "", ""},
                                   {"S5", "01", "S", "", ""}};
        // The optional values bring their own quotes, so that an empty string becomes a real NULL
        // and not the text 'NULL'. For S1 the last three values are all NULL.
        for (const auto& l : linhas)
            banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                          "CODIGOAGENTE, MOVATUAL, MOTIVOBLOQUEIO, TIPODOCRESERVA, DOCTORESERVA) "
                                          "VALUES ('%1', '000001', '01', '%2', 'NF1', '0001', 'S', %3, %4, %5)")
                               .arg(QLatin1String(l[0]), QLatin1String(l[1]),
                                    QLatin1String(*l[2] == 'S' ? "'AVARIA'" : "NULL"),
                                    *l[3] ? QStringLiteral("'%1'").arg(QLatin1String(l[3])) : QStringLiteral("NULL"),
                                    *l[4] ? QStringLiteral("'%1'").arg(QLatin1String(l[4])) : QStringLiteral("NULL")));
        ValoresLogin().FilialLogada = QStringLiteral("01");
    }
    // The executor and the picker are registered for the whole process but refer to objects local
    // to a test, so both are cleared before the next one runs.
    void TearDown() override
    {
        Registro<dialogoModal::Executor>::registrar({});
        Registro<ISeletorSeriais>::registrar(nullptr);
        ValoresLogin() = TValoresLogin();
        TConexao::destruirInstancia();
    }

    // Runs the dialog for 000001 with the quantity; the script drives it and
    // the dialog's own result is the answer.
    TColSerial* executar(TFInfSeries& t, double Qtde, TColSerial* Series, const std::function<void(TFInfSeries&)>& Roteiro)
    {
        // The product and the quantity go into the dialog's own fields before Executar runs, since
        // Executar itself receives only the serials and the order.
        t.CodProd->setText(QStringLiteral("000001"));
        t.MostraProd->setText(QStringLiteral("Café"));
        t.Quantidade->SetValue(Qtde);
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TFInfSeries&>(d));
            return d.result();
        });
        // P1 is the order being served. It makes S3, held by P1, available and S2, held by P9,
        // not.
        return t.Executar(Series, QStringLiteral("P1"));
    }
    // Types the text into the current cell through its editor and presses Enter.
    static void digitar(TFInfSeries& t, const QString& Texto)
    {
        // The first key opens the cell's editor, which takes the focus, so the focused widget is
        // looked up again for every key. With an empty text only Enter is sent, and it goes to the
        // grid itself.
        t.GridSeries->setFocus();
        for (const QChar c : Texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    static QStringList celulas(const TFInfSeries& t)
    {
        QStringList c;
        // A cell without an item and a cell with empty text both read as "", so the lists checked
        // in the tests don't tell the two apart.
        for (int i = 0; i < t.GridSeries->rowCount(); ++i)
            c << (t.GridSeries->item(i, 0) ? t.GridSeries->item(i, 0)->text() : QString());
        return c;
    }

    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(InfSeries, SeriaisDigitadosConferidosComOEstoque)
{
    TFInfSeries t;
    EXPECT_EQ(t.windowTitle(), QStringLiteral("Controle de Série"));
    EXPECT_EQ(t.GridSeries->horizontalHeaderItem(0)->text(), QStringLiteral("Séries"));
    TColSerial dadas;
    // Three serials are asked for, so after S1 is accepted the grid opens a second row and moves
    // to it.
    TColSerial* resposta = executar(t, 3, &dadas, [&](TFInfSeries& d) {
        digitar(d, "S1");
        EXPECT_THAT(celulas(d), ElementsAre("S1", ""));
        EXPECT_EQ(d.GridSeries->currentRow(), 1);

        // Five entries are refused in turn: a repeat, one held by another order, one sold, one
        // blocked and one of 21 characters. Each leaves the row empty, so the next can be typed in
        // the same place.
        digitar(d, "S1");
        digitar(d, "S2");
        digitar(d, "S4");
        digitar(d, "S5");
        digitar(d, "ABCDEFGHIJKLMNOPQRSTU");
        EXPECT_THAT(celulas(d), ElementsAre("S1", ""));
        EXPECT_THAT(dialogos.textos(),
                    ElementsAre("O Serial S1 já foi informado para o Produto.",
                                "O Serial S2 não está disponível para este Produto.",
                                "O Serial S4 não está disponível para este Produto.",
                                "O Serial S5 não está disponível para este Produto.",
                                "O Serial informado é Inválido. O tamanho máximo do Serial deve ser 20."));
        // The two kinds of refusal differ: a serial that is not available is a warning, a repeated
        // one only information.
        EXPECT_EQ(dialogos.mensagens().at(1).tipo, TipoMensagem::Alerta);
        EXPECT_EQ(dialogos.mensagens().at(0).tipo, TipoMensagem::Informacao);
        // Twenty characters is the longest serial accepted, one fewer than the one refused above.
        EXPECT_TRUE(d.SerialValido(QStringLiteral("ABCDEFGHIJKLMNOPQRST")));
        // The recorded messages pile up, so they are cleared before each step whose messages are
        // checked on their own.
        dialogos.limpar();

        // Held by this order: the clerk may give it.
        digitar(d, "S3");
        EXPECT_THAT(celulas(d), ElementsAre("S1", "S3", ""));
        // Leaving an empty row is refused, and the key does not move it.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
        EXPECT_EQ(d.GridSeries->currentRow(), 2);
        EXPECT_THAT(dialogos.textos(), ElementsAre("O número de Série não pode ficar vazio."));
        dialogos.limpar();

        // Two serials out of three: OK refuses and the dialog stays visible. The empty third row
        // is not counted, and the message shows the product name in capitals.
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        EXPECT_THAT(dialogos.textos(), ElementsAre("Não foram informados todos os Seriais para o Produto CAFÉ\r"
                                                   "Total de Seriais: 3\rTotal informado: 2"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    });
    // The very pointer passed in comes back, so the caller gets no new list to free and resposta
    // stays a plain pointer.
    EXPECT_EQ(resposta, &dadas) << "cancelar devolve a lista recebida";
}

TEST_F(InfSeries, QuantidadeFracionadaPedeSoAParteInteira)
{
    // Of the quantity 2.7 only the whole part counts, so two serials complete the entry.
    TFInfSeries t;
    TColSerial dadas;
    auto* s = new TSeries;
    s->SetNumSerie(QStringLiteral("S3"));
    dadas.Adicionar(s);
    // OK answers with a new list that belongs to the caller, hence the unique_ptr around the
    // result.
    std::unique_ptr<TColSerial> resposta(executar(t, 2.7, &dadas, [&](TFInfSeries& d) {
        // The serials received fill the grid when it opens, and no empty row follows although one
        // serial is still missing.
        EXPECT_THAT(celulas(d), ElementsAre("S3"));
        d.GridSeries->setCurrentCell(0, 0);
        digitar(d, "");  // Enter on the filled row opens the next one
        EXPECT_THAT(celulas(d), ElementsAre("S3", ""));
        digitar(d, "S1");
        EXPECT_THAT(celulas(d), ElementsAre("S3", "S1")) << "com dois seriais não abre outra linha";
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    // The answer is a separate list. The one passed in still has its single serial, as the last
    // check confirms.
    ASSERT_NE(resposta.get(), &dadas);
    ASSERT_EQ(resposta->Count(), 2);
    EXPECT_EQ(resposta->GetItem(0)->GetNumSerie(), QStringLiteral("S3"));
    EXPECT_EQ(resposta->GetItem(1)->GetNumSerie(), QStringLiteral("S1"));
    EXPECT_EQ(dadas.Count(), 1);
}

TEST_F(InfSeries, EnterNumaLinhaVaziaAbreOSeletor)
{
    SeletorFalso seletor;
    TFInfSeries t;
    // No list is passed in, so cancelling gives back null, which the unique_ptr can hold without
    // harm.
    std::unique_ptr<TColSerial> resposta(executar(t, 3, nullptr, [&](TFInfSeries& d) {
        // No picker: nothing chosen.
        digitar(d, "");
        EXPECT_THAT(dialogos.textos(), ElementsAre("O número de Série não pode ficar vazio."));
        dialogos.limpar();

        Registro<ISeletorSeriais>::registrar(&seletor);
        // S1 is given twice on purpose: the second one is refused with a message while S3, which
        // follows it, is still taken.
        seletor.escolhidos = {QStringLiteral("S1"), QStringLiteral("S1"), QStringLiteral("S3")};
        digitar(d, "");
        // Nothing is filled in yet, so the picker is asked for all 3.
        EXPECT_DOUBLE_EQ(seletor.pedidos, 3.0);
        // The order type 51 and the order number P1 reach the picker as separate arguments. The
        // fake joins them so that one check covers both.
        EXPECT_EQ(seletor.pedido, QStringLiteral("51P1"));
        EXPECT_THAT(dialogos.textos(), ElementsAre("O Serial S1 já foi informado para o Produto."));
        EXPECT_THAT(celulas(d), ElementsAre("S1", "S3", "")) << "falta um: a linha vazia fica";
        dialogos.limpar();

        // S9 does not exist in the table. It still enters the grid, because the picker's choices
        // are not checked against the stock at this point.
        seletor.escolhidos = {QStringLiteral("S9")};
        digitar(d, "");
        // Two of the three serials are in place, so only 3 - 2 = 1 is asked for.
        EXPECT_DOUBLE_EQ(seletor.pedidos, 1.0);
        EXPECT_THAT(celulas(d), ElementsAre("S1", "S3", "S9"));
        // OK checks the stock again: S9 is no serial of the branch.
        QTest::mouseClick(d.BtOk, Qt::LeftButton);
        EXPECT_THAT(dialogos.textos(), ElementsAre("O Serial S9 não está disponível para este Produto."));
        // The refused serial is taken out of its row, while the two good ones stay.
        EXPECT_THAT(celulas(d), ElementsAre("S1", "S3", ""));
        dialogos.limpar();
        // Goes back to the emptied third row and types S9 by hand. The messages this brings are
        // discarded unchecked, and Escape then ends the dialog.
        d.GridSeries->setCurrentCell(2, 0);
        digitar(d, "S9");
        dialogos.limpar();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    }));
    EXPECT_EQ(resposta, nullptr);
}

// The program's own picker: Enter on an empty cell opens the serial
// reservation captioned "Seriais" for what is still missing, and the serials
// marked there fill the grid.
TEST_F(InfSeries, EnterNumaLinhaVaziaAbreAReservaDeSeriaisDoPrograma)
{
    banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, CONTROLESERIE) "
                   "VALUES ('000001', 'CAFE', 'R', 0, 'S')");
    ConexaoDosParametros parametros;
    // Registers the reservation dialog as the picker, in the place the fake had in the previous
    // test.
    TFReservaSeriais::Registrar();
    QStringList titulos, oferecidos;
    QString quantidade;
    TFInfSeries t;
    t.CodProd->setText(QStringLiteral("000001"));
    t.MostraProd->setText(QStringLiteral("Café"));
    t.Quantidade->SetValue(2);
    // The reservation dialog opens from inside the entry dialog's script, so this executor is
    // entered a second time and tells the two apart by type. That is why the test registers its
    // own and doesn't use executar.
    Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
        QApplication::setActiveWindow(&d);
        QApplication::processEvents();
        if (auto* r = qobject_cast<TFReservaSeriais*>(&d)) {
            titulos << r->windowTitle();
            quantidade = r->EQuant->text();
            // Every serial on offer is recorded and then marked. There are two of them and two are
            // wanted, so marking them all meets the quantity.
            for (int l = 0; l < r->SgSeriais->rowCount(); ++l) {
                oferecidos << r->SgSeriais->item(l, 1)->text();
                r->AlternaMarca(l);
            }
            QTest::mouseClick(r->BtOk, Qt::LeftButton);
            return r->result();
        }
        auto& e = static_cast<TFInfSeries&>(d);
        // By the time this returns, the reservation has run and been confirmed, and the grid holds
        // its serials, so OK can follow at once.
        digitar(e, "");
        QTest::mouseClick(e.BtOk, Qt::LeftButton);
        return e.result();
    });
    std::unique_ptr<TColSerial> resposta(t.Executar(nullptr, QStringLiteral("P1")));
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_THAT(titulos, ElementsAre("Seriais"));
    // No serial was entered before, so the reservation shows the full quantity of 2.
    EXPECT_EQ(quantidade, QStringLiteral("2"));
    // Free in stock or held by this order; not S2, held by another.
    EXPECT_THAT(oferecidos, ElementsAre("S1", "S3"));
    ASSERT_NE(resposta, nullptr);
    ASSERT_EQ(resposta->Count(), 2);
    EXPECT_EQ(resposta->GetItem(0)->GetNumSerie(), QStringLiteral("S1"));
    EXPECT_EQ(resposta->GetItem(1)->GetNumSerie(), QStringLiteral("S3"));
}

}  // namespace teste_model_estoque_screens_inf_series_test
