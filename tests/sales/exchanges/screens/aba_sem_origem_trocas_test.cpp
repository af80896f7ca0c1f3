#include "sales/exchanges/screens/frm_lancamento_de_trocas.h"

#include "../sem_origem_trocas_teste.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/frm_basico.h"
#include "model/produto/cadastro/screens/fre_produto.h"
#include "sales/exchanges/impressao_trocas.h"
#include "sales/exchanges/leiautes_impressao_trocas.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_sales_exchanges_screens_aba_sem_origem {

using namespace Qt::Literals::StringLiterals;

// The entry form over the tab's products, on the test database, in
// include mode with the reasons listed, the tab without origin shown.
class AbaSemOrigemTrocas : public SemOrigemTrocasTeste {
protected:
    std::unique_ptr<TFrmLancamentoDeTrocas> tela;
    // No window of the test opens another: one that would is refused.
    QStringList modais;
    Registro<dialogoModal::Executor>::Substituicao semModais{[this](QDialog& d) {
        modais << d.objectName();
        return int(QDialog::Rejected);
    }};

    void SetUp() override
    {
        SemOrigemTrocasTeste::SetUp();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(TConexao::get()->GetConexao());
        tela = std::make_unique<TFrmLancamentoDeTrocas>();
        // The exchange grid and the first tab's product are other parts of
        // the form: stand-ins while they are not on it.
        if (!tela->Controles().Tem(u"grdItensTroca"_s))
            tela->Controles().Registrar(u"grdItensTroca"_s, new QTableView(tela.get()));
        if (!tela->Controles().Tem(u"vProduto.edCodProd"_s))
            tela->Controles().Registrar(u"vProduto.edCodProd"_s, new QLineEdit(tela.get()));
        QApplication::processEvents();
        TContextoLancamentoTrocas& c = tela->Motor().Contexto();
        c.RelerParamTrocas();
        c.FOperacao = modoTroca::Inclusao;
        c.cdsMotivos.DisableControls();
        c.cdsMotivos.CreateDataSet();
        c.cdsMotivos.AppendRecord({1, u"DEFEITO"_s});
        c.cdsMotivos.EnableControls();
        tela->show();
        QApplication::setActiveWindow(tela.get());
        tela->AtivarAba(u"SemDoctoOrigem"_s);
        QApplication::processEvents();
        // What the form's other topics answer on the change of tab is theirs.
        dialogos.limpar();
    }
    void TearDown() override
    {
        tela.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        SemOrigemTrocasTeste::TearDown();
    }
    template <class W>
    W* w(const char* Nome)
    {
        W* achado = tela->findChild<W*>(QString::fromLatin1(Nome));
        EXPECT_NE(achado, nullptr) << Nome;
        return achado;
    }
    // Focus to the widget, the text typed, the focus moved on.
    void digitaESai(QWidget* Campo, const QString& Texto, QWidget* Proximo)
    {
        Campo->setFocus();
        QApplication::processEvents();
        QTest::keyClicks(Campo, Texto);
        Proximo->setFocus();
        QApplication::processEvents();
    }
};

// The tab's controls stand under the engine's names; a product of grades
// typed lists them in the grade box, a grade chosen with the keyboard
// prices it, and "&Selecionar item" writes the row and clears the tab.
TEST_F(AbaSemOrigemTrocas, ProdutoGradeESelecao)
{
    for (const char* nome : {"vProdutoSemOrig", "vProdutoSemOrig.edCodProd", "vProdutoSemOrig.edMostraProd", "cmbGrade",
                             "cmbUnidade", "edtQtdeSemOrig", "edtPrecoSemOrig", "edtTotalSemOrig", "edtVlrCredito",
                             "lblVlrCredito", "edtCodMotivo", "cmbMotivos", "edtJustificativaSemOrig", "lblContador",
                             "btnSelecionarItem", "btnLimparSemOrig"})
        EXPECT_TRUE(tela->Controles().Tem(QString::fromLatin1(nome))) << nome;
    EXPECT_EQ(w<QPushButton>("btnSelecionarItem")->text(), u"&Selecionar item"_s);
    EXPECT_EQ(w<QPushButton>("btnLimparSemOrig")->text(), u"&Limpar"_s);
    EXPECT_FALSE(w<QLineEdit>("edtPrecoSemOrig")->isEnabled());

    auto* cmbGrade = w<QComboBox>("cmbGrade");
    auto* qtde = w<QLineEdit>("edtQtdeSemOrig");
    digitaESai(tela->vProdutoSemOrig->edCodProd, u"000002"_s, cmbGrade);
    ASSERT_EQ(cmbGrade->count(), 2);
    EXPECT_EQ(cmbGrade->itemText(0), u"0001 - AZUL"_s);
    EXPECT_TRUE(cmbGrade->isEnabled());
    EXPECT_EQ(w<QComboBox>("cmbUnidade")->currentText(), u"UN"_s);

    cmbGrade->setFocus();
    QTest::keyClick(cmbGrade, Qt::Key_Down);
    QApplication::processEvents();
    EXPECT_EQ(cmbGrade->currentText(), u"0001 - AZUL"_s);
    EXPECT_EQ(w<QLineEdit>("edtPrecoSemOrig")->text(), u"90,00"_s);

    digitaESai(qtde, u"2"_s, w<QLineEdit>("edtCodMotivo"));
    EXPECT_EQ(w<QLineEdit>("edtTotalSemOrig")->text(), u"180,00"_s);
    auto* motivo = w<QLineEdit>("edtCodMotivo");
    QTest::keyClicks(motivo, u"1x"_s);
    EXPECT_EQ(motivo->text(), u"1"_s);
    tela->Motor().Contexto().FUltimaTecla = 13;
    w<QPlainTextEdit>("edtJustificativaSemOrig")->setFocus();
    QApplication::processEvents();
    tela->Motor().Contexto().FUltimaTecla = 0;
    EXPECT_EQ(w<QComboBox>("cmbMotivos")->currentText(), u"DEFEITO"_s);
    QTest::keyClicks(w<QPlainTextEdit>("edtJustificativaSemOrig"), u"Rasgada"_s);
    EXPECT_EQ(w<QLabel>("lblContador")->text(), u"Restam 243/250 caracteres."_s);

    QTest::mouseClick(w<QPushButton>("btnSelecionarItem"), Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(dialogos.textos().isEmpty()) << dialogos.textos().join(u'|').toStdString();
    TClientDataSet& t = tela->Motor().Contexto().cdsTrocas;
    ASSERT_EQ(t.RecordCount(), 1);
    EXPECT_EQ(t.FieldByName(u"Codgrade"_s).AsString(), u"0001"_s);
    EXPECT_DOUBLE_EQ(t.FieldByName(u"Valor"_s).AsFloat(), 180);
    EXPECT_EQ(t.FieldByName(u"Justificativa"_s).AsString(), u"Rasgada"_s);
    EXPECT_EQ(tela->vProdutoSemOrig->edCodProd->text(), QString());
    EXPECT_EQ(cmbGrade->count(), 0);
    EXPECT_EQ(w<QLabel>("lblContador")->text(), u"Restam 250/250 caracteres."_s);
    EXPECT_TRUE(modais.isEmpty());
}

// The printouts draw on a real page device: the receipt on one page of the
// roll's width, the landscape listing on A4.
TEST_F(AbaSemOrigemTrocas, ImpressoesDesenhadas)
{
    impressaoTrocas::TComprovante c;
    c.Idtroca = u"00000001"_s;
    c.Datatroca = QDate(2026, 3, 15);
    impressaoTrocas::TLinha l;
    l.Codprod = u"000001"_s;
    l.Descricao = u"CAMISA"_s;
    l.Codgrade = u"0000"_s;
    const impressaoTrocas::TPaginas recibo = impressaoTrocas::Comprovante(c, {l}, {});
    EXPECT_DOUBLE_EQ(recibo.Tamanho.width(), 70);
    QTemporaryDir pasta;
    {
        QPdfWriter pdf(pasta.filePath(u"recibo.pdf"_s));
        EXPECT_EQ(impressaoTrocas::Desenhar(pdf, recibo), 1);
    }
    QList<impressaoTrocas::TLinha> muitas(40, l);
    const impressaoTrocas::TPaginas lista = impressaoTrocas::Listagem({}, muitas, {}, {}, false);
    ASSERT_GT(lista.Paginas.size(), 1);
    EXPECT_TRUE(impressaoTrocas::Texto(lista).contains(u"Página: 2/%1"_s.arg(lista.Paginas.size())));
    QPdfWriter pdf(pasta.filePath(u"lista.pdf"_s));
    EXPECT_EQ(impressaoTrocas::Desenhar(pdf, lista), lista.Paginas.size());
    EXPECT_TRUE(impressaoTrocas::Listagem({}, {}, {}, {}, true).Paginas.isEmpty());
}

}  // namespace teste_sales_exchanges_screens_aba_sem_origem
