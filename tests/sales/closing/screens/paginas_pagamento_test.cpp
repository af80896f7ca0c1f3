#include "tela_fechamento_teste.h"

#include "sales/closing/screens/f_par_lanc.h"
#include "core/screens/dialogo_modal.h"
#include "sales/closing/dialogo_par_lanc.h"

#include <QComboBox>
#include <QDialog>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace teste_sales_closing_screens_paginas_pagamento_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// The closing over a store with a bank account for deposits, a financing
// company with its plans, a convênio card and the proposal's minimum
// profit: every page of the closing can be opened from its key.
class PaginasPagamento : public TelaFechamentoTeste {
protected:
    void SetUp() override
    {
        TelaFechamentoTeste::SetUp();
        banco.executar(u"INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO UM')"_s);
        banco.executar(u"INSERT INTO AGENCIA (CODBANCO, CODAGEN, NOMEAGEN) VALUES ('0001', '00012', 'CENTRO')"_s);
        banco.executar(u"INSERT INTO CONTAS (CODBANCO, CODAGEN, CONTA, CONTAREDU, CODEMPRESA) "
                       "VALUES ('0001', '00012', '12345-6', 77, '01')"_s);
        banco.executar(u"INSERT INTO TIPOLAN (CODIGO, DESCRICAO, TIPO) VALUES ('010', 'DEPOSITO', 'C')"_s);
        parametro(u"PARAFAT"_s, u"TIPOLANDEPOSITOPDV"_s, u"'010'"_s);
        banco.executar(u"INSERT INTO FINANCEIRA (CODFINANCEIRA, DESCRICAO, GERACXA, GERAREC, CODEMPRESACXA, "
                       "CODCLIENTE) VALUES ('01', 'FINANCEIRA UM', 'N', 'N', '01', '00000123')"_s);
        banco.executar(u"INSERT INTO PLANOSFINANC (CODFINANCEIRA, CODFORMAPGTO, CODPLANO, COEFICIENTE00, TAC, "
                       "ENTRADA, NUMPARC) VALUES ('01', '01', 1, 0.25, 0, 'N', 5)"_s);
        banco.executar(u"INSERT INTO CARTCON (CODIGO, NOME, DIAVENCIMENTO, DESATIVADO) VALUES ('0001', 'SAUDE', 10, "
                       "'N')"_s);
        parametro(u"PARAFAT"_s, u"EXIBIRLUCROPDV"_s, u"1"_s);
        parametro(u"PARAFAT"_s, u"LUCROMINIMOPROPOSTA"_s, u"10"_s);
    }
    static QTabWidget* paginas(TFPDVEnc& Tela) { return Tela.findChild<QTabWidget*>(u"PageEnc"_s); }
};

// F8, a same-day cheque typed field by field and OK: the cheque joins the
// closing's list and pays the sale; F12 records it as a cheque received.
TEST_F(PaginasPagamento, ChequeDigitadoEntraNaListaEF12OGrava)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    teclaFechamento(*tela, Qt::Key_F8);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabCheque"_s) << mensagens().toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"ValorCh"_s), u"20,00"_s);
    EXPECT_TRUE(campo(*tela, u"Dt_Emissao"_s)->hasFocus());
    digitar(*tela, u"Dt_Emissao"_s, u"10122026"_s);
    digitar(*tela, u"Dt_Entrada"_s, u"10122026"_s);
    EXPECT_EQ(tela->Controles().Texto(u"Pagamento"_s), u"A VISTA"_s);
    for (const auto& [nome, texto] : {std::pair{u"Sacado"_s, u"MARIA"_s}, {u"CodBanco"_s, u"0001"_s},
                                      {u"Banco"_s, u"BANCO UM"_s}, {u"CodAgen"_s, u"00123"_s},
                                      {u"Conta"_s, u"4567"_s}, {u"NumCheque"_s, u"101"_s}})
        digitar(*tela, nome, texto);
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    clicar(*tela, u"BtOkCh"_s);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_FALSE(tela->Controles().Visivel(u"TabCheque"_s));
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"20,00"_s);
    ASSERT_EQ(tela->Motor().Estado().ListaCheques.size(), 1);
    EXPECT_DOUBLE_EQ(tela->Motor().Estado().ValorChequeVista, 20);

    QPointer<TFPDVEnc> aberta = tela;
    teclaFechamento(*tela, Qt::Key_F12);
    EXPECT_TRUE(telaFechada(aberta)) << mensagens().toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM PRETERC WHERE NUMCHEQUE = '101' AND VLRCHEQUE = 20"_s), 1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT WHERE VLRCHEQUE = 20"_s), 1);
}

// F11, the store's account typed with its codes and a document: OK pays
// the sale by deposit, and F12 writes the bank row of the order.
TEST_F(PaginasPagamento, DepositoDigitadoPagaEF12GravaOBanco)
{
    TFPDVEnc* tela = vender();
    ASSERT_TRUE(tela);
    teclaFechamento(*tela, Qt::Key_F11);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabDeposito"_s) << mensagens().toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"ValorDeposito"_s), u"20,00"_s);
    EXPECT_TRUE(campo(*tela, u"CodBancoDep"_s)->hasFocus());
    digitar(*tela, u"CodBancoDep"_s, u"1"_s);
    EXPECT_EQ(campo(*tela, u"CodBancoDep"_s)->text(), u"0001"_s);
    digitar(*tela, u"CodAgenDep"_s, u"12"_s);
    EXPECT_EQ(campo(*tela, u"CodAgenDep"_s)->text(), u"00012"_s);
    digitar(*tela, u"ContaDep"_s, u"12345-6"_s);
    digitar(*tela, u"NumDoc"_s, u"d55"_s);
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    clicar(*tela, u"BtOkDeposito"_s);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"20,00"_s);
    EXPECT_TRUE(tela->Motor().Estado().DepositoInformado);

    QPointer<TFPDVEnc> aberta = tela;
    teclaFechamento(*tela, Qt::Key_F12);
    EXPECT_TRUE(telaFechada(aberta)) << mensagens().toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM MOVIBAN WHERE CODBANCO = '0001' AND CONTA = '12345-6' AND NUMDOC = "
                     "'D55' AND VALORMOV = 20"_s),
              1);
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT WHERE VLRBANCO = 20"_s), 1);
}

// F7, the company and its plan typed: the coefficient of the plan shows,
// OK finances the sale and F12 records the financed value.
TEST_F(PaginasPagamento, FinanciamentoDigitadoPagaEF12OGrava)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    teclaFechamento(*tela, Qt::Key_F7);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabFinanciamento"_s) << mensagens().toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"VlrFinanciar"_s), u"20,00"_s);
    EXPECT_TRUE(campo(*tela, u"CodFinanc"_s)->hasFocus());
    digitar(*tela, u"CodFinanc"_s, u"1"_s);
    EXPECT_EQ(campo<QComboBox>(*tela, u"MostraFinanc"_s)->currentText(), u"FINANCEIRA UM"_s);
    digitar(*tela, u"CodPlano"_s, u"1"_s);
    EXPECT_EQ(tela->Controles().Texto(u"Coeficiente00"_s), u"0,2500"_s);
    ASSERT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    clicar(*tela, u"btOkFinanc"_s);
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    EXPECT_TRUE(tela->Motor().Estado().FinanciamentoInformado);
    EXPECT_EQ(tela->Controles().Texto(u"ValorPago"_s), u"20,00"_s);

    QPointer<TFPDVEnc> aberta = tela;
    teclaFechamento(*tela, Qt::Key_F12);
    EXPECT_TRUE(telaFechada(aberta)) << mensagens().toStdString();
    EXPECT_EQ(linhas(u"SELECT COUNT(*) FROM ENCEFAT WHERE VLRFINANC = 20"_s), 1);
}

struct CasoPagina {
    Qt::Key tecla;
    const char* pagina;
    const char* botaoDoEsc;  // the button Esc clicks; "" when it goes back to the main page
    const char* foco;        // where the clerk stands when pressing Esc; "" where the page put him
};

class PaginaDoFechamento : public PaginasPagamento, public ::testing::WithParamInterface<CasoPagina> {
protected:
    TFPDVEnc* abrir()
    {
        TFPDVEnc* tela = vender(u"1"_s);
        if (!tela)
            return nullptr;
        teclaFechamento(*tela, GetParam().tecla);
        EXPECT_EQ(tela->PaginaAtiva(), QString::fromLatin1(GetParam().pagina)) << mensagens().toStdString();
        return tela;
    }
};

// Each page, shown, fits the closing's fixed window, which itself fits the
// smallest screen the counters use.
TEST_P(PaginaDoFechamento, CabeNaJanela)
{
    TFPDVEnc* tela = abrir();
    ASSERT_TRUE(tela);
    const QSize fixo = tela->size();
    QWidget* pagina = paginas(*tela)->currentWidget();
    EXPECT_EQ(tela->size(), fixo);
    EXPECT_LE(pagina->minimumSizeHint().width(), pagina->width());
    EXPECT_LE(pagina->minimumSizeHint().height(), pagina->height());
    EXPECT_LE(tela->frameGeometry().width(), 1366);
    EXPECT_LE(tela->frameGeometry().height(), 768);
}

// Esc on a page leaves it as its key table says, the screen staying open.
TEST_P(PaginaDoFechamento, EscSaiDaPagina)
{
    TFPDVEnc* tela = abrir();
    ASSERT_TRUE(tela);
    const QString botao = QString::fromLatin1(GetParam().botaoDoEsc);
    int cliques = 0;
    if (!botao.isEmpty())
        QObject::connect(campo<QPushButton>(*tela, botao), &QPushButton::clicked, [&cliques] { ++cliques; });
    if (*GetParam().foco)
        campo<QWidget>(*tela, QString::fromLatin1(GetParam().foco))->setFocus();
    QPointer<TFPDVEnc> aberta = tela;
    tecla(Qt::Key_Escape);
    ASSERT_FALSE(telaFechada(aberta));
    if (botao.isEmpty()) {
        EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
        EXPECT_FALSE(tela->Controles().Visivel(QString::fromLatin1(GetParam().pagina)));
    } else {
        EXPECT_EQ(cliques, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Casos, PaginaDoFechamento,
                         ::testing::Values(CasoPagina{Qt::Key_F8, "TabCheque", "", ""},
                                           CasoPagina{Qt::Key_F9, "TabReceber", "", "ValorRec"},
                                           CasoPagina{Qt::Key_F6, "TabConvenio", "", ""},
                                           CasoPagina{Qt::Key_F11, "TabDeposito", "", ""},
                                           CasoPagina{Qt::Key_F5, "TabProposta", "btCancelarProposta", ""},
                                           CasoPagina{Qt::Key_F7, "TabFinanciamento", "btCancelFinanc", ""}));

// Esc in the receivables' term lookup empties the term and moves on to the
// value, the page staying open; Esc in the term's code box leaves the page.
TEST_F(PaginasPagamento, EscNoPrazoLimpaEVaiAoValor)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    teclaFechamento(*tela, Qt::Key_F9);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabReceber"_s) << mensagens().toStdString();
    QLineEdit* prazo = campo(*tela, u"CodPrazo"_s);
    ASSERT_TRUE(prazo->hasFocus());
    QTest::keyClicks(prazo, u"000"_s);
    auto* lista = tela->findChild<QComboBox*>(u"MostraPrazo"_s);
    ASSERT_TRUE(lista);
    lista->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(prazo->text(), QString());
    EXPECT_TRUE(campo(*tela, u"ValorRec"_s)->hasFocus());
    EXPECT_EQ(tela->PaginaAtiva(), u"TabReceber"_s);
    prazo->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
}

// Esc cancels an open convênio: its card code is emptied with the page.
TEST_F(PaginasPagamento, EscCancelaOConvenio)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    teclaFechamento(*tela, Qt::Key_F6);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabConvenio"_s) << mensagens().toStdString();
    campo(*tela, u"Codigo"_s)->setText(u"0001"_s);
    campo(*tela, u"Matricula"_s)->setFocus();
    tecla(Qt::Key_Escape);
    EXPECT_EQ(campo(*tela, u"Codigo"_s)->text(), QString());
    EXPECT_DOUBLE_EQ(tela->Motor().Valor(u"ValorConv"_s), 0);
}

// Enter moves on from a field it accepts, Up goes back to where it was.
TEST_F(PaginasPagamento, EnterAvancaESetaParaCimaVolta)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    teclaFechamento(*tela, Qt::Key_F8);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabCheque"_s);
    QLineEdit* sacado = campo(*tela, u"Sacado"_s);
    digitar(*tela, u"Sacado"_s, u"MARIA"_s);
    EXPECT_TRUE(campo(*tela, u"CodBanco"_s)->hasFocus());
    tecla(Qt::Key_Up);
    EXPECT_TRUE(sacado->hasFocus());
    // Up is no Enter: the bank code left blank is not checked.
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().toStdString();
}

// A proposal below the minimum profit asks the release password; Esc or Up
// close that group and give the proposal box the focus back.
TEST_F(PaginasPagamento, EscESetaParaCimaFechamALiberacaoDaProposta)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    for (Qt::Key fecha : {Qt::Key_Escape, Qt::Key_Up}) {
        teclaFechamento(*tela, Qt::Key_F5);
        ASSERT_EQ(tela->PaginaAtiva(), u"TabProposta"_s) << mensagens().toStdString();
        dialogos.limpar();
        digitar(*tela, u"VlrProposta"_s, u"15"_s);
        ASSERT_TRUE(campo(*tela, u"SenhaProposta"_s)->isVisible()) << mensagens().toStdString();
        EXPECT_TRUE(campo(*tela, u"SenhaProposta"_s)->hasFocus());
        QTest::keyClicks(campo(*tela, u"SenhaProposta"_s), u"abc"_s);
        tecla(fecha);
        EXPECT_FALSE(campo(*tela, u"SenhaProposta"_s)->isVisible());
        EXPECT_EQ(campo(*tela, u"SenhaProposta"_s)->text(), QString());
        EXPECT_TRUE(campo(*tela, u"VlrProposta"_s)->hasFocus());
        EXPECT_EQ(tela->PaginaAtiva(), u"TabProposta"_s);
        clicar(*tela, u"btCancelarProposta"_s);
        ASSERT_EQ(tela->PaginaAtiva(), u"TabEncerra"_s);
    }
}

// "Inf. Parcelas" of the receivables page opens the installments screen
// over the closing.
TEST_F(PaginasPagamento, InfParcelasAbreAsParcelas)
{
    TFPDVEnc* tela = vender(u"1"_s);
    ASSERT_TRUE(tela);
    TFParLanc::Registrar();
    QStringList abertas;
    Registro<dialogoModal::Executor>::Substituicao modal([&abertas](QDialog& D) {
        abertas << D.objectName();
        return int(QDialog::Rejected);
    });
    teclaFechamento(*tela, Qt::Key_F9);
    ASSERT_EQ(tela->PaginaAtiva(), u"TabReceber"_s) << mensagens().toStdString();
    EXPECT_EQ(tela->Controles().Texto(u"ValorRec"_s), u"20,00"_s);
    campo(*tela, u"CodPrazo"_s)->clear();
    clicar(*tela, u"BtParcelas"_s);
    EXPECT_EQ(abertas, QStringList{u"FParLanc"_s}) << mensagens().toStdString();
    Registro<IDialogoParLanc>::registrar(nullptr);
}

}  // namespace

}  // namespace teste_sales_closing_screens_paginas_pagamento_test
