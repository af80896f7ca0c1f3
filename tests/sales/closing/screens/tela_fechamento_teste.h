#pragma once

#include "../../quickorder/lancamento_teste.h"
#include "sales/closing/gravacao_pdv_enc.h"
#include "sales/closing/screens/f_pdv_enc.h"
#include "sales/quickorder/screens/f_lanca.h"
#include "shell/menu/screens/menu_itens.h"
#include "support/tela_ativa.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// "Lançamentos" opened from its menu entry with the closing registered as
// the program registers it, the branch's cash open on the movement date:
// a sale of 20,00 typed and F12 open "Finalizar Venda".
class TelaFechamentoTeste : public LancamentoTeste {
protected:
    QPointer<QWidget> lanca;

    void SetUp() override
    {
        LancamentoTeste::SetUp();
        regFechamento.reset();
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(cn.get());
        parametro(QStringLiteral("PARAPED"), QStringLiteral("MERCCONTCX"), QStringLiteral("'001'"));
        banco.executar(QStringLiteral("INSERT INTO SALDOST (CODEMPRESA, DATASALDO, SALDOINICIAL, SALDO) VALUES "
                                      "('01', '2026-01-01', 'S', 0)"));
        banco.executar(QStringLiteral(
            "INSERT INTO PERICXA (CODEMPRESA, DATAINI, DATAFIM) VALUES ('01', '2026-12-01', '2026-12-31')"));
        TFLanca::Registrar();
        TFPDVEnc::Registrar();
        regDialogos.emplace(&dlg);
        lanca = TelaMenu(QStringLiteral("Lanca"))();
        ASSERT_TRUE(lanca);
        mostrarAtiva(*lanca);
    }
    void TearDown() override
    {
        delete TFPDVEnc::Atual();
        delete lanca.data();
        RemoverTelaMenu(QStringLiteral("Lanca"));
        Registro<IFechamentoLanca>::registrar(nullptr);
        Registro<TGravacaoPDVEnc::TPerguntaCopias>::registrar({});
        Registro<TFrmBasico::TConexaoPrincipal>::registrar(nullptr);
        LancamentoTeste::TearDown();
    }
    QLineEdit* campoLanca(const QString& Nome) { return lanca->findChild<QLineEdit*>(Nome); }
    // A key pressed where the focus is, and its consequences run.
    void tecla(Qt::Key Tecla)
    {
        QTest::keyClick(QApplication::focusWidget(), Tecla);
        QApplication::processEvents();
    }
    // F2, the customer (the walk-in one by default), product 000001 in
    // quantity 2 and F12: the closing shown as the active window.
    TFPDVEnc* vender(const QString& Cliente = QStringLiteral("99999999"))
    {
        tecla(Qt::Key_F2);
        campoLanca(QStringLiteral("CodCliente"))->setFocus();
        campoLanca(QStringLiteral("CodCliente"))->setText(Cliente);
        tecla(Qt::Key_Return);
        if (Cliente == QStringLiteral("99999999")) {
            // The walk-in customer's panel confirmed without registering him.
            campoLanca(QStringLiteral("NomeCliente"))->setText(QStringLiteral("CONSUMIDOR"));
            static_cast<TFLanca*>(lanca.data())->DefinirTexto(QStringLiteral("CBTP"), QStringLiteral("F"));
            dialogos.responder(false);
            QTest::mouseClick(lanca->findChild<QPushButton*>(QStringLiteral("btOkClie")), Qt::LeftButton);
        }
        campoLanca(QStringLiteral("CodVendedor"))->setText(QStringLiteral("1"));
        auto* grade = lanca->findChild<QTableWidget*>(QStringLiteral("GridProd"));
        grade->setFocus();
        grade->setCurrentCell(0, 0);
        grade->item(0, 0)->setText(QStringLiteral("000001"));
        QTest::keyClick(grade, Qt::Key_Return);
        QApplication::processEvents();
        grade->item(0, 3)->setText(QStringLiteral("2"));
        QTest::keyClick(grade, Qt::Key_Return);
        QApplication::processEvents();
        tecla(Qt::Key_F12);
        if (TFPDVEnc* tela = TFPDVEnc::Atual()) {
            mostrarAtiva(*tela);
            // What the counter screen said on the way is not the closing's.
            dialogos.limpar();
            return tela;
        }
        ADD_FAILURE() << "the closing did not open: " << dialogos.textos().join(u'|').toStdString();
        return nullptr;
    }
    template <class W = QLineEdit>
    static W* campo(TFPDVEnc& Tela, const QString& Nome)
    {
        return Tela.findChild<W*>(Nome);
    }
    // A key of the closing's main page, pressed in its cash box.
    static void teclaFechamento(TFPDVEnc& Tela, Qt::Key Tecla)
    {
        QLineEdit* entrada = campo(Tela, QStringLiteral("Entrada"));
        entrada->setFocus();
        QTest::keyClick(entrada, Tecla);
        QApplication::processEvents();
    }
    // The box focused, its text typed and left with Enter.
    static void digitar(TFPDVEnc& Tela, const QString& Nome, const QString& Texto)
    {
        QLineEdit* e = campo(Tela, Nome);
        e->setFocus();
        e->selectAll();
        QTest::keyClicks(e, Texto);
        QTest::keyClick(e, Qt::Key_Return);
        QApplication::processEvents();
    }
    static void clicar(TFPDVEnc& Tela, const QString& Botao)
    {
        QTest::mouseClick(campo<QPushButton>(Tela, Botao), Qt::LeftButton);
        QApplication::processEvents();
    }
    QString mensagens() const { return dialogos.textos().join(u'|'); }
};
