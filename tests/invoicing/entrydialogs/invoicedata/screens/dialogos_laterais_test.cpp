// The entry form's side dialogs, driven headless through their widgets.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/entrydialogs/invoicedata/screens/dialogos_laterais.h"
#include "model/fiscal/emissao/municipionfse.h"
#include "model/fiscal/notas/nota_produto_rural.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_entrydialogs_invoicedata_screens_dialogos_laterais_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Three side dialogs of the entry form (observation lines, the producer's note and the city of the
// service) run here without a user. A test first hands its steps to roteiro, which registers them
// as the executor; the dialog's static function, called next, passes its window to that executor.
// The steps work the widgets, and the result they leave decides what the caller gets back. The
// session's movement date is pinned for each test, because the producer's note starts from it and
// is checked against it.
class DialogosLateraisTela : public TesteComConexao {
protected:
    DialogosRoteirizados dialogos;
    QDateTime movimentoAnterior;
    void SetUp() override
    {
        TesteComConexao::SetUp();
        // The session is one shared instance, so its date is saved before being replaced and
        // TearDown can put it back.
        movimentoAnterior = TSessao::getInstancia()->RetornaDataMovimento();
        // With the movement at 20/12/2026, 21/12 is too late and 05/12 is accepted on whatever day
        // the tests run.
        TSessao::getInstancia()->DefineDataMovimento(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
    }
    void TearDown() override
    {
        // An empty executor drops this test's steps, so they cannot run on a dialog opened by a
        // later test.
        Registro<dialogoModal::Executor>::registrar({});
        TSessao::getInstancia()->DefineDataMovimento(movimentoAnterior);
        TesteComConexao::TearDown();
    }
    template <typename F>
    void roteiro(F&& Passos)
    {
        // Passos is captured by copy, since the lambda given to roteiro is a temporary that is
        // gone before the dialog opens. The result is read after the steps, so the last button
        // that closed the dialog counts; steps that close nothing leave it at Rejected.
        Registro<dialogoModal::Executor>::registrar([Passos](QDialog& d) {
            Passos(d);
            return d.result();
        });
    }
};

TEST_F(DialogosLateraisTela, ObservacaoGuardaTresLinhas)
{
    // The middle line is left blank on purpose: the memo must open with the two filled lines
    // joined, without an empty row between them.
    QString l1 = u"um"_s, l2, l3 = u"tres"_s;
    roteiro([](QDialog& d) {
        auto& f = static_cast<TFObsEmNf&>(d);
        EXPECT_EQ(f.MObs->toPlainText(), u"um\ntres"_s);
        f.MObs->clear();
        // Text set in one go is cut as well: of the four lines x, y, z and w only the first three
        // remain.
        f.MObs->setPlainText(u"x\ny\nz\nw"_s);
        EXPECT_EQ(f.MObs->toPlainText(), u"x\ny\nz"_s);
        f.MObs->clear();
        QTest::keyClicks(f.MObs, u"a"_s);
        for (const QString& l : {u"b"_s, u"c"_s}) {
            QTest::keyClick(f.MObs, Qt::Key_Return);
            QTest::keyClicks(f.MObs, l);
        }
        QTest::keyClick(f.MObs, Qt::Key_Return);  // a fourth line goes at once
        EXPECT_EQ(f.MObs->toPlainText(), u"a\nb\nc"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    // The lines go in by reference, so the same variables carry the text into the dialog and back.
    // The later runs in this test start from what this one left.
    TFObsEmNf::Executar(l1, l2, l3);
    EXPECT_EQ(QStringList({l1, l2, l3}), QStringList({u"a"_s, u"b"_s, u"c"_s}));

    // an empty memo on OK keeps the lines; Esc after typing keeps them too
    roteiro([](QDialog& d) {
        auto& f = static_cast<TFObsEmNf&>(d);
        f.MObs->clear();
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    TFObsEmNf::Executar(l1, l2, l3);
    roteiro([](QDialog& d) {
        auto& f = static_cast<TFObsEmNf&>(d);
        QTest::keyClicks(f.MObs, u"x"_s);
        // Esc empties the memo but not the caller's lines, which are compared after the run.
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(f.MObs->toPlainText().isEmpty());
    });
    TFObsEmNf::Executar(l1, l2, l3);
    EXPECT_EQ(QStringList({l1, l2, l3}), QStringList({u"a"_s, u"b"_s, u"c"_s}));

    roteiro([](QDialog& d) {
        auto& f = static_cast<TFObsEmNf&>(d);
        // Clearing by the button goes further than Esc: the caller's three lines come back empty
        // even though the dialog is then left by Cancel.
        QTest::mouseClick(f.btnLimpar, Qt::LeftButton);
        EXPECT_TRUE(f.MObs->toPlainText().isEmpty());
        QTest::mouseClick(f.btnCancelar, Qt::LeftButton);
    });
    TFObsEmNf::Executar(l1, l2, l3);
    EXPECT_EQ(QStringList({l1, l2, l3}), QStringList({QString(), QString(), QString()}));
}

TEST_F(DialogosLateraisTela, NotaDoProdutorNormalizadaNoOk)
{
    TNotaProdutoRural nota;
    roteiro([](QDialog& d) {
        auto& f = static_cast<TfrmCadProdRural&>(d);
        // A note without data opens with the movement date and model 04 already filled in.
        EXPECT_EQ(f.edtDataEmissao->text(), u"20/12/2026"_s);
        EXPECT_EQ(f.edtModelo->text(), u"04"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);  // number blank
        // A refused OK must leave the dialog unaccepted, so the result is still Rejected and the
        // steps can go on with the same window.
        EXPECT_EQ(d.result(), QDialog::Rejected);
        // These values are off their stored form on purpose: 000123 is kept as 123, 00 as 0, and
        // model 1 is padded to 01.
        f.edtNumero->setText(u"000123"_s);
        f.edtSerie->setText(u"00"_s);
        f.edtModelo->setText(u"1"_s);
        f.edtDataEmissao->setText(u"21/12/2026"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);  // date after the movement
        EXPECT_EQ(d.result(), QDialog::Rejected);
        f.edtDataEmissao->setText(u"05/12/2026"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(TfrmCadProdRural::InformaNota(nota, u"PR"_s));
    EXPECT_EQ(nota.GetNumNfProdutor(), u"123"_s);
    EXPECT_EQ(nota.GetSerieNfProdutor(), u"0"_s);
    EXPECT_EQ(nota.GetModeloNfProdutor(), u"01"_s);
    EXPECT_EQ(nota.GetDtEmissaoNfProdutor().date(), QDate(2026, 12, 5));
    // One message per refused OK, in the order of the attempts; the third OK adds none.
    EXPECT_EQ(dialogos.textos(), QStringList({u"Número não pode ficar em branco."_s,
                                              u"A data de emissão da nota do produtor deve ser "
                                              u"menor ou igual a data de emissão da "
                                              u"nota de entrada."_s}));

    // Esc empties the fields and stays; Sair leaves the note as it was
    roteiro([](QDialog& d) {
        auto& f = static_cast<TfrmCadProdRural&>(d);
        // The second run opens on the same note object, so it shows the number as normalized by
        // the first run.
        EXPECT_EQ(f.edtNumero->text(), u"123"_s);
        QTest::keyClick(&d, Qt::Key_Escape);
        EXPECT_TRUE(d.isVisible());
        EXPECT_TRUE(f.edtNumero->text().isEmpty());
        EXPECT_TRUE(f.edtModelo->text().isEmpty());
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
    });
    EXPECT_FALSE(TfrmCadProdRural::InformaNota(nota, u"PR"_s));
    EXPECT_EQ(nota.GetNumNfProdutor(), u"123"_s);
}

TEST_F(DialogosLateraisTela, MunicipioDoServico)
{
    banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('SP', 18)"_s);
    banco.executar(u"INSERT INTO ESTADOS (ESTADO, ALIQICM) VALUES ('RJ', 20)"_s);
    banco.executar(
        u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
        u"VALUES ('00012', 'SANTOS', 'SP', '3548500')"_s);
    // The second SP city sorts before SANTOS though it is inserted after it, which shows that the
    // list goes by name. The RJ city below gives a code that exists but belongs to another state.
    banco.executar(
        u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
        u"VALUES ('00013', 'CAMPINAS', 'SP', '3509502')"_s);
    banco.executar(
        u"INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO) "
        u"VALUES ('00020', 'NITEROI', 'RJ', '3303302')"_s);

    TMunicipionfse municipio;
    roteiro([](QDialog& d) {
        auto& f = static_cast<TfrmMunicipioNFSe&>(d);
        // the customer's state and city are offered, its cities listed by name
        EXPECT_EQ(f.edtEstado->text(), u"SP"_s);
        EXPECT_EQ(f.cmbMostraCidade->itemText(0), u"CAMPINAS"_s);
        EXPECT_EQ(f.cmbMostraCidade->currentText(), u"SANTOS"_s);
        // 20 stands for 00020, which is registered under RJ; with SP in the state field OK must
        // refuse it.
        f.edtCodCidade->setText(u"20"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
        EXPECT_EQ(d.result(), QDialog::Rejected);
        f.edtCodCidade->clear();
        // Key clicks emit textEdited, which setText does not. Typing 13 moves the list to
        // CAMPINAS, code 00013, before OK is pressed.
        QTest::keyClicks(f.edtCodCidade, u"13"_s);
        EXPECT_EQ(f.cmbMostraCidade->currentText(), u"CAMPINAS"_s);
        QTest::mouseClick(f.btnOk, Qt::LeftButton);
    });
    EXPECT_TRUE(TfrmMunicipioNFSe::InformaMunicipio(cn.get(), municipio, u"SP"_s, u"00012"_s));
    EXPECT_EQ(municipio.GetUf(), u"SP"_s);
    // The short code typed as 13 is stored with its five digits.
    EXPECT_EQ(municipio.GetCodcidade(), u"00013"_s);
    EXPECT_EQ(municipio.GetDescricaoCidade(), u"CAMPINAS / SP"_s);
    EXPECT_EQ(dialogos.textos(), QStringList({u"Esta cidade não está cadastrado para o estado informado."_s}));

    // the object's own values win; Sair asks, and No keeps the dialog open
    dialogos.limpar();
    // Answers are queued before the dialog opens and used in order: the first Sair gets No, the
    // second gets Yes.
    dialogos.responder(false).responder(true);
    roteiro([](QDialog& d) {
        auto& f = static_cast<TfrmMunicipioNFSe&>(d);
        EXPECT_EQ(f.edtCodCidade->text(), u"00013"_s);
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
        EXPECT_TRUE(d.isVisible());
        QTest::mouseClick(f.btnSair, Qt::LeftButton);
    });
    // RJ and 00020 are passed as the customer's values, yet the object already holds 00013 from
    // the first run, and that is what the dialog shows.
    EXPECT_FALSE(TfrmMunicipioNFSe::InformaMunicipio(cn.get(), municipio, u"RJ"_s, u"00020"_s));
    EXPECT_EQ(municipio.GetCodcidade(), u"00013"_s);
    // The list constructor repeats the text twice, one question for each click on Sair.
    EXPECT_EQ(dialogos.textos(), QStringList(2, u"Deseja sair sem salvar as informações?"_s));
}

}  // namespace

}  // namespace teste_invoicing_entrydialogs_invoicedata_screens_dialogos_laterais_test
