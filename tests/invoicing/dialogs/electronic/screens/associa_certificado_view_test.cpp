// The certificate binding dialog driven headless over a scripted signer: a
// certificate of the branch's company closes it stored, another company's
// leaves it open with nothing stored.
#include "access/sessao/sessao.h"
#include "core/screens/dialogo_modal.h"
#include "invoicing/dialogs/electronic/amarra_certificado_bo.h"
#include "invoicing/dialogs/electronic/screens/associa_certificado_view.h"
#include "model/fiscal/certificado/certificado_digital_bo.h"
#include "support/banco_teste.h"
#include "support/dialogos_roteirizados.h"
#include "support/sessao_teste.h"
#include "support/tela_ativa.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace teste_invoicing_dialogs_electronic_screens_associa_certificado_view_test {

using namespace Qt::Literals::StringLiterals;

namespace {

// Replaces the external signer with a shell script and the modal loop with a function, so that one
// click runs the whole binding. A test first writes the signer's answer with resposta, then calls
// associa, which opens the dialog, sets the A3 box, clicks the button and reports how the dialog
// ended. The script copies the prepared answer to the ini file, and the outcome is read from
// NFECERT and the recorded messages.
class TelaAssociaCertificado : public TesteComBanco {
protected:
    SessaoDeTeste sessao{u"01"_s, u"ADMIN"_s};
    DialogosRoteirizados dialogos;

    void SetUp() override
    {
        // The instance is shared by the whole process; dropping it here and in TearDown keeps one
        // test's state out of the next.
        TCertificadoDigitalBO::destruirInstancia();
        banco.executar(u"UPDATE FILIAIS SET CGC = '12345678000195' WHERE CODEMPRESA = '01'"_s);
        TSessao::get()->DefineFilial(u"01"_s);
        QFile f(TAmarraCertificadoBO::ArquivoAssinador());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The script works in its own folder, so resposta.ini must lie beside the signer program.
        f.write("#!/bin/sh\nd=$(dirname \"$0\")\ncp \"$d/resposta.ini\" \"$d/QVD_NFe.ini\"\n");
        f.close();
        // Without the execute permission the script could not be started as a program.
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    void TearDown() override
    {
        // The registered function refers to local variables of associa, so it must not stay behind
        // for a later dialog.
        Registro<dialogoModal::Executor>::registrar({});
        TCertificadoDigitalBO::destruirInstancia();
    }
    void resposta(const QByteArray& Cnpj)
    {
        QFile f(banco.pasta().arquivo(u"resposta.ini"_s));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The company number follows the colon in the certificate name; this is the part that
        // differs between the two tests.
        f.write("[NFe]\r\nnomeCertificado=LOJA:" + Cnpj + "\r\nprazoCertificado=31/12/2027 10:00:00");
    }
    int associa(bool A3)
    {
        int resultado = -1;
        Registro<dialogoModal::Executor>::registrar([&](QDialog& d) {
            auto& t = static_cast<TfrmAmarraCertificadoView&>(d);
            mostrarAtiva(d);
            t.chkA3->setChecked(A3);
            QTest::mouseClick(t.btnAmarraCertificado, Qt::LeftButton);
            // A dialog still visible after the click has not been accepted or rejected, which is
            // reported as -1.
            resultado = d.isVisible() ? -1 : d.result();
            return d.result();
        });
        TfrmAmarraCertificadoView::Executar();
        return resultado;
    }
};

TEST_F(TelaAssociaCertificado, MesmaEmpresaFechaGravado)
{
    resposta("12345678000195");
    EXPECT_EQ(associa(true), QDialog::Accepted);
    EXPECT_EQ(banco.valor(u"SELECT CERTIFICADOA3 FROM NFECERT WHERE CODEMPRESA = '01'"_s).toString(), u"S"_s);
}

TEST_F(TelaAssociaCertificado, OutraEmpresaFicaAberta)
{
    resposta("99999999000100");
    EXPECT_EQ(associa(false), -1);
    EXPECT_EQ(banco.valor(u"SELECT COUNT(*) FROM NFECERT"_s).toInt(), 0);
    // Since associa also starts from -1, the single message is what shows that the click was
    // handled and refused.
    EXPECT_EQ(dialogos.textos().size(), 1);
}

}  // namespace

}  // namespace teste_invoicing_dialogs_electronic_screens_associa_certificado_view_test
