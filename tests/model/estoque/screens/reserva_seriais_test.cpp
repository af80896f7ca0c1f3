// The serial reservation over a real CONTSER: the serials offered for one
// item (free, reserved elsewhere, blocked, in SERIALBLOQ, the item's own),
// the marks limited by the quantity, what OK and Cancel leave in the
// caller's data set, a pre-sale's other products, and the checks of a
// serial read in reader mode.
#include "core/conexao/conexao.h"
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/radio_group.h"
#include "model/estoque/screens/reserva_seriais.h"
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

namespace teste_model_estoque_screens_reserva_seriais_test {

using ::testing::ElementsAre;

namespace {

// Product 000777 of branch 01; the item is item 1 of invoice order
// 51/00000010.
class ReservaSeriais : public TesteComBanco {
protected:
    void SetUp() override
    {
        cn = banco.novaConexao();
        // Serial control is switched on both in the general parameters and on product 000777.
        // Product 000002 has it off, for the refusal test.
        banco.executar("UPDATE PARAFAT SET CONTROLESERIE = 'S'");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, CONTROLESERIE) "
                       "VALUES ('000777', 'TV', 'R', 0, 'S')");
        banco.executar("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD, GRADE, CONTROLESERIE) "
                       "VALUES ('000002', 'CAPA', 'R', 0, 'N')");
        // SN01 and SN02 are plain free entries, and the other rows depart from them in one
        // respect. SN03 is reserved for another document, SN04 has a block reason, SN05 is put in
        // SERIALBLOQ below, SN06 was already moved by the item itself, SN07 is in branch 02, SN08
        // is reserved for item 2 of the order, SN09 is not the current movement, and SN10 is
        // reserved for item 1.
        const struct {
            const char* serie;
            const char* empresa;
            const char* tipo;
            const char* documento;
            const char* atual;
            const char* dia;
            const char* extra;  // further columns and values
        } linhas[] = {
            {"SN01", "01", "01", "NFE1", "S", "2026-01-01", ""},
            {"SN02", "01", "01", "NFE1", "S", "2026-01-02", ""},
            {"SN03", "01", "01", "NFE1", "S", "2026-01-03", ", DOCTORESERVA, TIPODOCRESERVA|'00000099', '51'"},
            {"SN04", "01", "01", "NFE1", "S", "2026-01-04", ", MOTIVOBLOQUEIO|'AVARIA'"},
            {"SN05", "01", "01", "NFE1", "S", "2026-01-05", ""},
            {"SN06", "01", "51", "00000010", "S", "2026-01-06", ", ID_ITEM|1"},
            {"SN07", "02", "01", "NFE2", "S", "2026-01-07", ""},
            {"SN08", "01", "01", "NFE1", "S", "2026-01-08",
             ", DOCTORESERVA, TIPODOCRESERVA, ID_ITEM_RESERVA|'00000010', '51', 2"},
            {"SN09", "01", "01", "NFE1", "N", "2026-01-09", ""},
            {"SN10", "01", "01", "NFE1", "S", "2026-01-10", ", DOCTORESERVA, TIPODOCRESERVA, ID_ITEM_RESERVA|'00000010', '51', 1"},
        };
        for (const auto& l : linhas) {
            // Text before the bar extends the column list and text after it the values. For SN06,
            // ", ID_ITEM|1" adds the column ID_ITEM and the value 1. An empty extra splits into
            // one empty part, so neither list grows.
            const QStringList extra = QString::fromLatin1(l.extra).split(QLatin1Char('|'));
            banco.executar(QStringLiteral("INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, "
                                          "CODIGOAGENTE, MOVATUAL, DT_MOVIMENTO%1) VALUES ('%2', '000777', '%3', '%4', "
                                          "'%5', 'F1', '%6', '%7'%8)")
                               .arg(extra.value(0), QLatin1String(l.serie), QLatin1String(l.empresa),
                                    QLatin1String(l.tipo), QLatin1String(l.documento), QLatin1String(l.atual),
                                    QLatin1String(l.dia),
                                    extra.size() > 1 ? QStringLiteral(", ") + extra.value(1) : QString()));
        }
        banco.executar("INSERT INTO SERIALBLOQ (CODPROD, NUMSERIE) VALUES ('000777', 'SN05')");
    }
    void TearDown() override
    {
        // The registered lambda refers to the script passed to reservar(), which no longer exists
        // after that call.
        Registro<dialogoModal::Executor>::registrar({});
        TConexao::destruirInstancia();
    }

    // Runs the selection for item 1 of document 00000010. The defaults describe the invoice order,
    // and a test overrides the type for a pre-sale or the product for one without serial control.
    // The return value is the dialog's own answer, true after OK.
    bool reservar(int Quantidade, const std::function<void(TFReservaSeriais&)>& Roteiro, const char* Tipo = "51",
                  const char* Produto = "000777")
    {
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            // Counts the openings, so a test can prove that a request was refused before the
            // dialog appeared.
            ++mostrado;
            // The dialog is shown and activated before the script runs, because the scripts check
            // isVisible() and the focused widget and send keys to the grid.
            d.show();
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TFReservaSeriais&>(d));
            return d.result();
        });
        TFReservaSeriais t(cn.get());
        // selecionados goes in with the caller's earlier choice and comes back with the new one.
        // It is a fixture member, so several calls in one test build on each other.
        return t.FSelecionaSeriais(selecionados, QStringLiteral("01"), QLatin1String(Tipo),
                                   QStringLiteral("00000010"), QLatin1String(Produto), 1, Quantidade);
    }
    // Joins the mark and the serial of each row: "*SN01" is a marked row and "SN06" an unmarked
    // one. Missing cells read as empty text.
    static QStringList grade(const TFReservaSeriais& t)
    {
        QStringList r;
        for (int l = 0; l < t.SgSeriais->rowCount(); ++l) {
            const auto texto = [&](int c) { return t.SgSeriais->item(l, c) ? t.SgSeriais->item(l, c)->text() : QString(); };
            r << texto(0) + texto(1);
        }
        return r;
    }
    QStringList escolhidos()
    {
        QStringList r;
        for (selecionados.First(); !selecionados.Eof(); selecionados.Next()) {
            QString linha = selecionados.FieldByName("serial").AsString();
            // The product column exists just in the pre-sale layout, so it is looked for first and
            // then added to the line, as in "X1/000555".
            if (selecionados.FindField("CodProd"))
                linha += "/" + selecionados.FieldByName("CodProd").AsString();
            r << linha;
        }
        return r;
    }

    std::unique_ptr<TSQLConnection> cn;
    ConexaoDosParametros parametros;
    DialogosRoteirizados dialogos;
    TClientDataSet selecionados;
    int mostrado = 0;
};

}  // namespace

TEST_F(ReservaSeriais, OfereceSoOsSeriaisLivresParaOItem)
{
    EXPECT_TRUE(reservar(2, [](TFReservaSeriais& t) {
        EXPECT_EQ(t.EProduto->text(), "000777 - TV");
        EXPECT_EQ(t.EPedido->text(), "00000010");
        // Free entries, the item's own and its own reservation; not those
        // reserved elsewhere or for another item, blocked, in SERIALBLOQ,
        // of another branch or old rows.
        EXPECT_THAT(grade(t), ElementsAre("SN01", "SN02", "SN06", "SN10"));
        // The third column shows the movement date, here the 2026-01-01 stored for SN01.
        EXPECT_EQ(t.SgSeriais->item(0, 2)->text(), "01/01/2026");
        // Marks stop at the quantity.
        for (int l : {0, 1, 2})
            t.AlternaMarca(l);
        // With a quantity of 2, the third call, on SN06, has no effect and raises no message.
        EXPECT_THAT(grade(t), ElementsAre("*SN01", "*SN02", "SN06", "SN10"));
        // Unmarking SN01 frees a place, which SN10 in row 3 then takes. The result is SN02 and
        // SN10.
        t.AlternaMarca(0);
        t.AlternaMarca(3);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(escolhidos(), ElementsAre("SN02", "SN10"));
    EXPECT_TRUE(dialogos.textos().isEmpty());
}

TEST_F(ReservaSeriais, CancelarENadaMarcadoDeixamOsSeriaisDoChamador)
{
    // The caller's data set has the serial field alone, as for an invoice order, and already holds
    // three serials.
    selecionados.AddField("serial");
    selecionados.CreateDataSet();
    for (const char* s : {"SN01", "SN02", "SN06"})
        selecionados.AppendRecord({QString::fromLatin1(s)});

    // Three chosen for a quantity of 2: only the first two stay marked.
    EXPECT_FALSE(reservar(2, [](TFReservaSeriais& t) {
        EXPECT_THAT(grade(t), ElementsAre("*SN01", "*SN02", "SN06", "SN10"));
        // The marks are removed first, so the check after Cancel shows that changes on screen do
        // not reach the caller's data set.
        t.BtDesmarcarClick();
        QTest::mouseClick(t.BtCancel, Qt::LeftButton);
    }));
    EXPECT_THAT(escolhidos(), ElementsAre("SN01", "SN02", "SN06"));

    // OK with nothing marked is accepted and returns true, yet the caller's three serials stay as
    // they were.
    EXPECT_TRUE(reservar(2, [](TFReservaSeriais& t) {
        t.BtDesmarcarClick();
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(escolhidos(), ElementsAre("SN01", "SN02", "SN06"));

    // A count that does not match keeps the dialog open.
    EXPECT_TRUE(reservar(2, [](TFReservaSeriais& t) {
        t.BtDesmarcarClick();
        // One mark for a quantity of 2 is neither zero nor complete, so OK is refused.
        t.AlternaMarca(2);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
        // This option with BtProcessar marks serials from the top up to the quantity, here SN01
        // and SN02, and the OK that follows replaces the caller's three serials with these two.
        t.RdSelecionar->SetItemIndex(1);
        QTest::mouseClick(t.BtProcessar, Qt::LeftButton);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(dialogos.textos(),
                ElementsAre("O número de seriais selecionados está diferente da quantidade informada para o produto!"));
    EXPECT_THAT(escolhidos(), ElementsAre("SN01", "SN02"));
}

TEST_F(ReservaSeriais, RecusasAntesDeAbrir)
{
    // The scripts are empty because none of the three requests gets as far as opening the dialog:
    // no quantity, a product without serial control, and more than is available.
    EXPECT_FALSE(reservar(0, [](TFReservaSeriais&) {}));
    EXPECT_FALSE(reservar(1, [](TFReservaSeriais&) {}, "51", "000002"));
    // Five are asked for, but just SN01, SN02, SN06 and SN10 can be offered to this item, hence
    // the 4 in the message.
    EXPECT_FALSE(reservar(5, [](TFReservaSeriais&) {}));
    EXPECT_EQ(mostrado, 0);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Informe a quantidade de itens do produto!",
                                               "O produto CAPA não possui controle de serie!",
                                               "Existe(m) apenas 4 serial(is) disponível(is)!"));
}

TEST_F(ReservaSeriais, PreVendaMantemOsSeriaisDeOutrosProdutos)
{
    selecionados.AddField("serial");
    selecionados.AddField("CodProd");
    selecionados.CreateDataSet();
    // X1 belongs to another product of the same pre-sale and has to pass through the selection
    // untouched.
    selecionados.AppendRecord({"X1", "000555"});
    selecionados.AppendRecord({"SN01", "000777"});
    EXPECT_TRUE(reservar(1, [](TFReservaSeriais& t) {
        // The item's own moves and reservations are of the invoice order.
        EXPECT_THAT(grade(t), ElementsAre("*SN01", "SN02"));
        // The quantity is 1, so SN01 has to be unmarked before SN02 can be marked.
        t.AlternaMarca(0);
        t.AlternaMarca(1);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }, "55"));
    // OK replaced the rows of 000777 alone: SN01 gave way to SN02 and X1 stayed.
    EXPECT_THAT(escolhidos(), ElementsAre("X1/000555", "SN02/000777"));
}

TEST_F(ReservaSeriais, LeitorOpticoConfereOSerialLido)
{
    EXPECT_TRUE(reservar(1, [](TFReservaSeriais& t) {
        // Reader mode clears the offered list and leaves one blank row to read into.
        t.RdSelecionar->SetItemIndex(2);
        EXPECT_THAT(grade(t), ElementsAre(""));
        // Imitates a reader, which delivers the serial followed by Enter. The text goes into the
        // last row, and the key sent to the grid starts the check.
        const auto ler = [&](const QString& Serial) {
            t.SgSeriais->setCurrentCell(t.SgSeriais->rowCount() - 1, 1);
            t.SgSeriais->setItem(t.SgSeriais->rowCount() - 1, 1, new QTableWidgetItem(Serial));
            t.SgSeriais->setFocus();
            QTest::keyClick(t.SgSeriais, Qt::Key_Return);
        };
        // SN03 exists in CONTSER but is reserved elsewhere, so it is not among the serials offered
        // and gets the message. Its row is used again for SN02, which is why the grid ends with a
        // single line.
        ler("SN03");
        ler("SN02");
        EXPECT_THAT(grade(t), ElementsAre("*SN02"));
        // The one serial wanted has been read, so the focus moves on to OK.
        EXPECT_EQ(t.focusWidget(), t.BtOk);
        QTest::mouseClick(t.BtOk, Qt::LeftButton);
    }));
    EXPECT_THAT(dialogos.textos(), ElementsAre("Serial informado não cadastrado!"));
    EXPECT_THAT(escolhidos(), ElementsAre("SN02"));
}

TEST_F(ReservaSeriais, SituacaoDoSerialDigitado)
{
    EXPECT_FALSE(reservar(1, [](TFReservaSeriais& t) {
        // Each serial stands for one reason to refuse. SN05 is blocked through SERIALBLOQ, which
        // holds no reason here, so its message ends without the "Motivo" part that SN04 has from
        // its own row.
        const struct {
            const char* serial;
            const char* aviso;
        } casos[] = {
            {"SN03", "O serial SN03 está reservado para o documento 00000099."},
            {"SN04", "O serial SN04 está bloqueado. \rMotivo: AVARIA."},
            {"SN05", "O serial SN05 está bloqueado. "},
            {"ZZ99", "Número de serial informado não encontrado!"},
        };
        for (const auto& c : casos) {
            // The four serials are written one after another into the same cell and checked by a
            // direct call, so no key press or mark is involved.
            t.SgSeriais->setItem(0, 1, new QTableWidgetItem(QLatin1String(c.serial)));
            EXPECT_FALSE(t.FValidaLinha(0)) << c.serial;
        }
        QTest::mouseClick(t.BtCancel, Qt::LeftButton);
    }));
    // One message per serial in the order tried, so a refusal stops at the first reason found.
    EXPECT_THAT(dialogos.textos(), ElementsAre("O serial SN03 está reservado para o documento 00000099.",
                                               "O serial SN04 está bloqueado. \rMotivo: AVARIA.",
                                               "O serial SN05 está bloqueado. ",
                                               "Número de serial informado não encontrado!"));
}

}  // namespace teste_model_estoque_screens_reserva_seriais_test
