// "Dados para Transporte" driven headless over real carrier and vehicle
// rows: a registered vehicle fills and locks its state and RNTRC, the
// volumes follow the carrier, and OK alone writes the transport object.
#include "core/conexao/conexao.h"
#include "core/screens/dialogo_modal.h"
#include "core/screens/num_edit.h"
#include "invoicing/dialogs/invoicedata/screens/f_dados_transp.h"
#include "model/fiscal/notas/transpnf.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/tela_ativa.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gmock/gmock.h>

namespace teste_invoicing_dialogs_invoicedata_screens_f_dados_transp_test {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Opens the transport dialog over seeded carriers, a city and a vehicle, and compares the
// transport object before and after. The abrir helper registers an executor that shows the dialog,
// runs the test's actions on it and returns its result, then builds the dialog around the shared
// transporte member. Messages raised on the way are collected by dialogos and checked once the
// dialog is gone. One test follows a registered vehicle through to OK, the other goes through the
// refusals and ends by cancelling.
class TelaDadosTransp : public TesteComBanco {
protected:
    DialogosRoteirizados dialogos;
    // Handed to the dialog by pointer; as a fixture member it outlives the dialog and can be read
    // after abrir returns.
    TTranspnf transporte;

    void SetUp() override
    {
        // Carrier 0001 has a state registration and a plate. Carrier 0002 below has neither, which
        // is what triggers the refusal with EmitirNF on.
        banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, INSCEST, PLACA, "
                                      "TRANSPORTEPROPRIO) VALUES ('0001', 'RAPIDO', 'SP', '123', 'ABC1234', 'N')"));
        banco.executar(QStringLiteral("INSERT INTO TRANSPT (CODTRANSPT, NOME, ESTADO, TRANSPORTEPROPRIO) VALUES "
                                      "('0002', 'SEM IE', 'PR', 'N')"));
        // The city is in PR while carrier 0001 is in SP, so the test can tell the vehicle's state
        // from the carrier's.
        banco.executar(QStringLiteral("INSERT INTO CIDADES (CODCIDADE, CIDADE, ESTADO) VALUES ('00001', 'CURITIBA', "
                                      "'PR')"));
        banco.executar(QStringLiteral("INSERT INTO VEICULOS (PLACA, RNTC, CODCIDADE) VALUES ('ABC1234', "
                                      "'12-34-56/12345678', '00001')"));
    }
    void TearDown() override { Registro<dialogoModal::Executor>::registrar({}); }
    // Acao is captured by value because the executor stays registered until TearDown, after this
    // call has ended. The returned value is whatever result the clicks left in the dialog.
    int abrir(bool EmitirNF, double Calculados, std::function<void(TFDadosTransp&)> Acao)
    {
        Registro<dialogoModal::Executor>::registrar([Acao](QDialog& d) {
            mostrarAtiva(d);
            Acao(static_cast<TFDadosTransp&>(d));
            return d.result();
        });
        TFDadosTransp dialogo(TConexao::get()->GetConexao(), EmitirNF, &transporte);
        // Set between construction and execution, so the volumes are known before the first
        // carrier is typed.
        dialogo.QtdVolumesCalculada = Calculados;
        return dialogoModal::executar(dialogo);
    }
    // Selecting everything first makes the typed text replace the old content. Return commits the
    // field; passing false for Enter leaves it with the keystrokes alone.
    static void digita(QLineEdit* Campo, const QString& Texto, bool Enter = true)
    {
        Campo->setFocus();
        Campo->selectAll();
        QTest::keyClicks(Campo, Texto);
        if (Enter)
            QTest::keyClick(Campo, Qt::Key_Return);
    }
};

TEST_F(TelaDadosTransp, ARegisteredVehicleLocksItsStateAndRntrc)
{
    const int r = abrir(true, 4, [](TFDadosTransp& f) {
        // The code is completed to four digits on Return, and the carrier's plate then leads to
        // the vehicle: ABC1234 is registered in CURITIBA, hence PR rather than SP.
        digita(f.CodTranspt, QStringLiteral("1"));
        EXPECT_EQ(f.CodTranspt->text(), QStringLiteral("0001"));
        EXPECT_EQ(f.MostraTransportadora->currentText(), QStringLiteral("RAPIDO"));
        EXPECT_EQ(f.UFTransp->text(), QStringLiteral("SP"));
        EXPECT_EQ(f.Placa->text(), QStringLiteral("ABC1234"));  // the carrier's, 7 characters
        EXPECT_EQ(f.UFVeiculo->text(), QStringLiteral("PR"));
        EXPECT_FALSE(f.MERntRc->isEnabled());
        EXPECT_EQ(f.MERntRc->text(), QStringLiteral("12-34-56/12345678"));
        EXPECT_DOUBLE_EQ(f.QtdVolumes->Value(), 4);
        f.CodTranspt->clear();  // no carrier: no volumes; the carrier again brings them back
        EXPECT_DOUBLE_EQ(f.QtdVolumes->Value(), 0);
        f.CodTranspt->setText(QStringLiteral("0001"));
        EXPECT_DOUBLE_EQ(f.QtdVolumes->Value(), 4);
        digita(f.Especie, QStringLiteral("CAIXÃO"), false);
        QTest::mouseClick(f.btOk, Qt::LeftButton);
    });
    EXPECT_EQ(r, QDialog::Accepted);
    EXPECT_THAT(dialogos.textos(), IsEmpty());
    EXPECT_EQ(transporte.GetCodtransp(), QStringLiteral("0001"));
    EXPECT_EQ(transporte.GetPlaca(), QStringLiteral("ABC1234"));
    EXPECT_EQ(transporte.GetUfplaca(), QStringLiteral("PR"));
    EXPECT_EQ(transporte.GetRntc(), QStringLiteral("12-34-56/12345678"));
    // The accent typed in CAIXÃO is gone by the time the value reaches the object.
    EXPECT_EQ(transporte.GetEspecie(), QStringLiteral("CAIXAO"));
    EXPECT_DOUBLE_EQ(transporte.GetQtdvolumes(), 4);
}

TEST_F(TelaDadosTransp, RefusalsAndCancelLeaveTheObject)
{
    const int r = abrir(true, 0, [](TFDadosTransp& f) {
        digita(f.CodTranspt, QStringLiteral("2"));  // no state registration with "Emitir NF"
        f.Placa->setText(QString());
        digita(f.Placa, QStringLiteral("A1B"), false);  // letters first: the digit is refused
        EXPECT_EQ(f.Placa->text(), QStringLiteral("AB"));
        f.Placa->clear();
        // OK checks the carrier again, so the message already given on Return is expected twice in
        // the list.
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        f.CodTranspt->setText(QStringLiteral("0001"));
        // Six characters make the plate invalid, while SP is a valid state, so this refusal comes
        // from the plate alone.
        f.Placa->setText(QStringLiteral("QQQ123"));
        QTest::keyClicks(f.UFVeiculo, QStringLiteral("SP"));
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        f.Placa->setText(QStringLiteral("QQQ1234"));  // not registered: the state is typed
        EXPECT_TRUE(f.UFVeiculo->isEnabled());
        QTest::keyClicks(f.UFVeiculo, QStringLiteral("XX"));
        QTest::mouseClick(f.btOk, Qt::LeftButton);
        // None of the refused OK clicks has closed the dialog.
        EXPECT_TRUE(f.isVisible());
        QTest::mouseClick(f.btCanc, Qt::LeftButton);
    });
    EXPECT_EQ(r, QDialog::Rejected);
    // The order matters: one message on leaving the carrier, then one for each of the three
    // refused clicks.
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora."),
                            QStringLiteral("Inscrição estadual deve ser informada no cadastro da transportadora."),
                            QStringLiteral("Placa inválida!"),
                            QStringLiteral("Estado informado para o veículo inválido.")));
    // Carrier 0001 was in the field when the dialog was cancelled, yet its code never reached the
    // object.
    EXPECT_TRUE(transporte.GetCodtransp().isEmpty());
}

}  // namespace

}  // namespace teste_invoicing_dialogs_invoicedata_screens_f_dados_transp_test
