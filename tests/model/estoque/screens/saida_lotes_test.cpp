// The exit lot dialog driven through its grid and buttons over a real
// database: which lots are offered, typing and marking, the checks at OK and
// the movements handed back.
#include "core/db/sql_connection.h"
#include "core/interface/pesquisa/client_data_set.h"
#include "core/screens/dialogo_modal.h"
#include "model/estoque/lotes/lotemovbaixa.h"
#include "model/estoque/lotes/lotes.h"
#include "model/estoque/lotes/lotes_dao.h"
#include "model/estoque/screens/saida_lotes.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/lotes_teste.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <functional>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace teste_model_estoque_screens_saida_lotes_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// One grid row cut down to the four columns the tests compare. The defaulted equality also
// compares digitada exactly, so expected quantities should be values a double holds exactly, such
// as 0, 5 or 6.
struct LinhaSaida {
    QString lote;
    QString fornecedor;
    QString marcador;
    double digitada;
    bool operator==(const LinhaSaida&) const = default;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// LinhaSaida. A failed match then prints a row as "B2/000009 - SEMENTES DO SUL/N/0" instead of raw
// bytes.
void PrintTo(const LinhaSaida& l, std::ostream* os)
{
    *os << l.lote.toStdString() << "/" << l.fornecedor.toStdString() << "/" << l.marcador.toStdString() << "/"
        << l.digitada;
}

class SaidaLotes : public TesteComBanco {
protected:
    // The supplier row gives code 000009 its name; the grid joins the two as "000009 - SEMENTES DO
    // SUL", which the expected rows repeat.
    void SetUp() override
    {
        cn = banco.novaConexao();
        banco.executar("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000009', 'SEMENTES DO SUL')");
    }
    // The executor registered in selecionar captures that call's parameters by reference, and they
    // are gone once it returns. Registering an empty one keeps a later dialog from running a dead
    // script.
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }

    // Opens the dialog over the product's lots for Quantidade; the script
    // drives it and its own result is the answer.
    std::unique_ptr<TColLotemovbaixa> selecionar(double Quantidade, const std::function<void(TfrmSaidaLotes&)>& Roteiro,
                                                 bool PermiteDivergencia = false, bool Editavel = true,
                                                 const QStringList* PreSelecionados = nullptr)
    {
        // Stands in for the modal loop: the script runs to its end and the dialog's result goes
        // back to FSelecionaLotes. The cast is unchecked, so the dialog arriving here has to be a
        // TfrmSaidaLotes. A script that neither accepts nor rejects leaves QDialog's initial
        // result, which equals Rejected.
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            // The scripts send keys to QApplication::focusWidget(), which is null while no window
            // of the application is active. Activating the dialog and processing the pending
            // events lets the focus settle first.
            QApplication::setActiveWindow(&d);
            QApplication::processEvents();
            Roteiro(static_cast<TfrmSaidaLotes&>(d));
            return d.result();
        });
        // A list the test has already loaded is kept, so a test can alter lots in memory before
        // the dialog sees them; resetting the member forces a new read. Being a member, the list
        // also outlives the dialog, and the returned movements can be compared with it.
        if (!lotes)
            lotes = TLotesDaoImpl(cn.get()).RetornarLista(TCondicaoSQL(QStringLiteral("WHERE CODPROD = '000001'")));
        // The client 000123, kind 51, document 0 and item 2 are fixed here and come back in every
        // movement, where OkDevolveUmMovimentoPorLoteMarcado looks for them.
        return TfrmSaidaLotes::FSelecionaLotes(lotes.get(), QStringLiteral("000123"), Quantidade, PreSelecionados,
                                               QStringLiteral("51"), QStringLiteral("0"), 2, QStringLiteral("N"),
                                               nullptr, Editavel, PermiteDivergencia, cn.get());
    }

    // Reads the dataset behind the grid by row index, so the result is what the dialog holds and
    // not what a cell happens to paint.
    static QList<LinhaSaida> linhas(TfrmSaidaLotes& t)
    {
        QList<LinhaSaida> r;
        TClientDataSet& d = *t.cdsLotes;
        for (int l = 0; l < d.RecordCount(); ++l)
            r << LinhaSaida{d.ValorNaLinha(l, TfrmSaidaLotes::colCodLote).toString(),
                            d.ValorNaLinha(l, TfrmSaidaLotes::colFornecedor).toString(),
                            d.ValorNaLinha(l, TfrmSaidaLotes::colMarcador).toString(),
                            d.ValorNaLinha(l, TfrmSaidaLotes::colQtdeDigitada).toDouble()};
        return r;
    }
    // Types the text into "Qtde. Digitada" of the row through the cell's
    // editor and presses Enter.
    static void digitar(TfrmSaidaLotes& t, int Linha, const QString& Texto)
    {
        // The cell must be current and the grid focused before the first key, since that key is
        // what opens the editor.
        t.gridLotes->setFocus();
        t.gridLotes->setCurrentIndex(t.gridLotes->model()->index(Linha, TfrmSaidaLotes::colQtdeDigitada));
        // The focus widget is asked for again at each character: the first key goes to the grid,
        // the following ones to the editor it opened.
        for (const QChar c : Texto)
            QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    std::unique_ptr<TSQLConnection> cn;
    // Declared after cn and therefore destroyed before it.
    std::unique_ptr<TColLotes> lotes;
    DialogosRoteirizados dialogos;
};

}  // namespace

TEST_F(SaidaLotes, OfereceOsLotesComQuantidadeLivre)
{
    // Free quantity is entered minus taken minus reserved: A1 has 10 - 9.999 = 0.001, B2 has 10 -
    // 9.9989 = 0.0011 and C3 has 10 - 4 = 6.
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10, .baixada = 9.999});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 10, .baixada = 9.9989});
    gravarEntradaDeLote(banco, {.documento = "NF3", .lote = "C3", .quantidade = 10, .reservada = 4});
    // Loaded here and not in selecionar because the next line has to change a lot first. Only the
    // object in memory loses its supplier, which brings up the fallback text in the grid.
    lotes = TLotesDaoImpl(cn.get()).RetornarLista(TCondicaoSQL(QStringLiteral("WHERE CODPROD = '000001'")));
    lotes->GetItem(2)->SetCodFornec(QString());
    // The first entry names the lot, and its trailing space must not prevent the match. The second
    // carries the quantity 5 in name=value form. B2 is in neither, so it stays unmarked with 0.
    const QStringList preSelecionados{QStringLiteral("C3 "), QStringLiteral("C32=5")};
    selecionar(10, [](TfrmSaidaLotes& t) {
        EXPECT_EQ(t.windowTitle(), QStringLiteral("Lotes"));
        // 0.001 free is not offered; 0.0011 is. The pre-selected lot comes
        // marked with the quantity given for its position.
        EXPECT_THAT(linhas(t), ElementsAre(LinhaSaida{"B2", "000009 - SEMENTES DO SUL", "N", 0},
                                           LinhaSaida{"C3", "LOTE SEM INFORMAÇÃO DE FORNECEDOR.", "S", 5}));
        EXPECT_EQ(t.cdsLotes->TextoNaLinha(1, TfrmSaidaLotes::colQuantDisponivel), QStringLiteral("6"));
        // The label adds up the typed quantities, here just the 5 that came with the
        // pre-selection.
        EXPECT_EQ(t.lblQtdeDigitada->text(), QStringLiteral("5"));
        t.reject();
    }, false, true, &preSelecionados);
}

TEST_F(SaidaLotes, DigitarMarcaDesmarcaERecusaValorInvalido)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10});
    selecionar(10, [](TfrmSaidaLotes& t) {
        digitar(t, 0, QStringLiteral("5"));
        EXPECT_THAT(linhas(t), ElementsAre(LinhaSaida{"A1", "000009 - SEMENTES DO SUL", "S", 5}));
        digitar(t, 0, QStringLiteral("0"));
        EXPECT_THAT(linhas(t), ElementsAre(LinhaSaida{"A1", "000009 - SEMENTES DO SUL", "N", 0}));
        // Each text follows a valid 7, so ending with "N" and 0 shows that a refused value clears
        // the earlier quantity and mark instead of leaving them. The first text has two
        // separators, the second is a plain number that is too large.
        for (const char* texto : {"1,2,3", "1000000000"}) {
            t.DigitarQuantidade(QStringLiteral("7"));
            t.DigitarQuantidade(QLatin1String(texto));
            EXPECT_THAT(linhas(t), ElementsAre(LinhaSaida{"A1", "000009 - SEMENTES DO SUL", "N", 0})) << texto;
        }
        t.reject();
    });
    // One message for each refused text; the valid 5, 0 and 7 raise none.
    EXPECT_THAT(dialogos.textos(), ElementsAre("Valor inválido para o campo.", "Valor inválido para o campo."));
}

TEST_F(SaidaLotes, OkDevolveUmMovimentoPorLoteMarcado)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 10});
    gravarEntradaDeLote(banco, {.documento = "NF3", .lote = "C3", .quantidade = 10});
    // 4 + 6 matches the item's 10, so OK has nothing to object to. B2, between the two, is left
    // alone.
    auto movs = selecionar(10, [](TfrmSaidaLotes& t) {
        digitar(t, 0, QStringLiteral("4"));
        digitar(t, 2, QStringLiteral("6"));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    });
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    ASSERT_TRUE(movs);
    ASSERT_EQ(movs->Count(), 2);
    // Index 1 is C3, although it is the third lot in the grid, because the unmarked B2 yields no
    // movement.
    const TLotemovbaixa& c3 = *movs->GetItem(1);
    EXPECT_EQ(movs->GetItem(0)->GetQuantidade(), 4);
    EXPECT_EQ(c3.GetCodlote(), "C3");
    EXPECT_EQ(c3.GetQuantidade(), 6);
    EXPECT_EQ(c3.GetId_item(), 2);
    EXPECT_EQ(c3.GetQuantPrevista(), 10);
    EXPECT_EQ(c3.GetTipomov(), "51");
    EXPECT_EQ(c3.GetDocumento(), "0");
    EXPECT_EQ(c3.GetCodCliente(), "000123");
    ASSERT_TRUE(c3.GetLote());
    // The movement carries the lot it came from: NF3 is the document that brought the lot in,
    // while the movement's own document is "0".
    EXPECT_EQ(c3.GetLote()->GetDocumento(), "NF3");
    EXPECT_EQ(c3.GetID_Lote(), lotes->GetItem(2)->GetID());
}

TEST_F(SaidaLotes, ConferenciasDoOk)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10});
    gravarEntradaDeLote(banco, {.documento = "NF2", .lote = "B2", .quantidade = 10});
    struct Caso {
        const char* nome;
        // a1 is typed for A1. A b2 of -1 leaves B2 untouched; from zero up, B2 is marked by double
        // click and no quantity is typed for it.
        double a1, b2;
        bool divergencia;
        int movimentos;  // -1: the dialog stays open
        QStringList mensagens;
        // The two rows expected after OK. It may be empty only for cases that close the dialog,
        // because the open branch reads entries 0 and 1 without checking.
        QList<LinhaSaida> depois;
    };
    const QString f = QStringLiteral("000009 - SEMENTES DO SUL");
    // The item asks for 10 and each lot has 10 available. So 10 fits, 8 differs from the item and
    // 12 exceeds the lot. After 8 the mark and figure remain for correction, after 12 the row is
    // back to "N" and 0. With divergence allowed, both pass without a message.
    const QList<Caso> casos{
        {"lote marcado com zero", 10, 0, false, 1,
         {"A quantidade digitada para o lote está correta. \rPorém, existem lotes que foram marcados mas estão com "
          "quantidade zerada. Esses lotes serão desconsiderados."},
         {{"A1", f, "S", 10}, {"B2", f, "N", 0}}},
        {"total divergente", 8, -1, false, -1,
         {"A quantidade informada para o(s) lote(s) está divergente da quantidade do item."},
         {{"A1", f, "S", 8}, {"B2", f, "N", 0}}},
        {"total divergente permitido", 8, -1, true, 1, {}, {}},
        {"acima do disponível", 12, -1, false, -1,
         {"A quantidade digitada não pode ser maior que a quantidade disponível do lote."},
         {{"A1", f, "N", 0}, {"B2", f, "N", 0}}},
        {"acima do disponível permitido", 12, -1, true, 1, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Makes selecionar read the lots again, so a case does not start from the list the
        // previous dialog worked on.
        lotes.reset();
        dialogos.limpar();
        bool aberto = false;
        auto movs = selecionar(10, [&](TfrmSaidaLotes& t) {
            // DigitarQuantidade works on the current record, so the case moves to A1 first.
            t.cdsLotes->First();
            t.DigitarQuantidade(QString::number(c.a1));
            if (c.b2 >= 0) {
                t.cdsLotes->Last();
                // The double click acts on the selected column, so the marker column is chosen
                // before it. The check that follows proves the mark was set, without which the
                // zero-quantity message would have no cause.
                t.SelecionarColuna(TfrmSaidaLotes::colMarcador);
                t.gridLotesDblClick();
                EXPECT_EQ(t.cdsLotes->ValorNaLinha(1, TfrmSaidaLotes::colMarcador).toString(), "S");
            }
            t.btnOkClick();
            aberto = t.result() != QDialog::Accepted;
            if (aberto) {
                EXPECT_THAT(linhas(t), ElementsAre(c.depois[0], c.depois[1]));
                // Closes the dialog that OK left open, so selecionar returns no movements.
                t.reject();
            } else if (!c.depois.isEmpty()) {
                EXPECT_THAT(linhas(t), ElementsAre(c.depois[0], c.depois[1]));
            }
        }, c.divergencia);
        EXPECT_EQ(dialogos.textos(), c.mensagens);
        EXPECT_EQ(aberto, c.movimentos < 0);
        if (c.movimentos >= 0) {
            ASSERT_TRUE(movs);
            EXPECT_EQ(movs->Count(), c.movimentos);
        } else {
            EXPECT_FALSE(movs);
        }
    }
}

TEST_F(SaidaLotes, OkSemLoteMarcadoPerguntaSeSai)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10});
    // The answers are used in order: No at the first click keeps the dialog open, Yes at the
    // second closes it without movements.
    dialogos.responder(false).responder(true);
    auto movs = selecionar(10, [](TfrmSaidaLotes& t) {
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
        EXPECT_TRUE(t.isVisible());
        QTest::mouseClick(t.btnOk, Qt::LeftButton);
    });
    EXPECT_FALSE(movs);
    EXPECT_THAT(dialogos.textos(), ElementsAre("Nenhum lote selecionado. Deseja sair dessa tela?",
                                               "Nenhum lote selecionado. Deseja sair dessa tela?"));
}

TEST_F(SaidaLotes, SemEdicaoSoDeixaOlharECancelar)
{
    gravarEntradaDeLote(banco, {.documento = "NF1", .lote = "A1", .quantidade = 10});
    selecionar(10, [](TfrmSaidaLotes& t) {
        EXPECT_FALSE(t.btnOk->isEnabled());
        EXPECT_FALSE(t.btnDesmarcar->isEnabled());
        EXPECT_TRUE(t.btnCancelar->isEnabled());
        // The grid stays enabled so the lots can be browsed; the typing below must still leave the
        // quantity at 0.
        EXPECT_TRUE(t.gridLotes->isEnabled());
        digitar(t, 0, QStringLiteral("5"));
        EXPECT_EQ(t.cdsLotes->ValorNaLinha(0, TfrmSaidaLotes::colQtdeDigitada).toDouble(), 0);
        // Down on the last row appends nothing.
        QTest::keyClick(t.gridLotes, Qt::Key_Down);
        EXPECT_EQ(t.cdsLotes->RecordCount(), 1);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F5);
    }, false, false);
}

}  // namespace teste_model_estoque_screens_saida_lotes_test
