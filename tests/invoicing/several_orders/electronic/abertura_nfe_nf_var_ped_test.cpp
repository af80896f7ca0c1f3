// The NF-e checks of the several-orders screen's opening against a real
// database: the certificate, the notes pending at the authority, the
// certificate chain and the notes left in contingency.

#include "invoicing/several_orders/motor_teste.h"

#include "core/funcoes/excecao.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_electronic_abertura_nfe_nf_var_ped_test {

namespace {

// The NF-e windows as the several-orders engine asks for them.
class DialogosNFeNfVarPed : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString&) override { return false; }
    void MostrarContingenciaNFe(int Modo) override { chamadas << QStringLiteral("contingencia %1").arg(Modo); }
    void VerificaValidadeCertificado() override { chamadas << QStringLiteral("validade"); }
    bool ExibeNotasPendentes() override
    {
        chamadas << QStringLiteral("pendentes");
        if (falhaPendentes)
            throw Exception(QStringLiteral("lista indisponivel"));
        return pendentes;
    }
    void NotasPendentesSefaz() override { chamadas << QStringLiteral("lista"); }
    QString CaminhoCertutil() override { return QStringLiteral("/autoridades"); }
    void AtualizaCadeiaCertificado() override { chamadas << QStringLiteral("cadeia"); }
    QStringList chamadas;
    bool pendentes = false;
    bool falhaPendentes = false;
};

// The engine of the NF-e topic's tests.
class AberturaNFeNfVarPedTeste : public MotorNfVarPedTeste {};

}  // namespace

// Each activation warns of the certificate and shows the pending-NF-e
// button only while notes are pending (a list that cannot be asked hides
// it quietly); the chain is updated on the first activation only. A branch
// without NF-e or NFS-e asks nothing.
TEST_F(AberturaNFeNfVarPedTeste, ActivationChecksTheCertificateThePendingNotesAndTheChainOnce)
{
    DialogosNFeNfVarPed d;
    motor.FormCreate();
    motor.AberturaNFe().FormActivateNFe(d);
    EXPECT_TRUE(d.chamadas.isEmpty());
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnStatusNfe")));

    TMotorNfVarPed nfe{visao};
    banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARANFE (CODEMPRESA, TIPOAMBIENTE) VALUES ('01', '2') "
                                  "MATCHING (CODEMPRESA)"));
    TParametrosBO::destruirInstancia();
    nfe.FormCreate();
    d.pendentes = true;
    nfe.AberturaNFe().FormActivateNFe(d);
    EXPECT_EQ(d.chamadas, (QStringList{QStringLiteral("validade"), QStringLiteral("pendentes"), QStringLiteral("cadeia")}));
    EXPECT_TRUE(visao.Visivel(QStringLiteral("btnStatusNfe")));
    d.chamadas.clear();
    d.falhaPendentes = true;
    nfe.AberturaNFe().FormActivateNFe(d);
    EXPECT_EQ(d.chamadas, (QStringList{QStringLiteral("validade"), QStringLiteral("pendentes")}));
    EXPECT_FALSE(visao.Visivel(QStringLiteral("btnStatusNfe")));
    EXPECT_FALSE(dialogos.textos().contains(QStringLiteral("lista indisponivel")));
    nfe.AberturaNFe().btnStatusNfeClick(d);
    EXPECT_EQ(d.chamadas.last(), QStringLiteral("lista"));
    // No NF-e left in contingency: nothing opens on showing.
    d.chamadas.clear();
    nfe.AberturaNFe().FormShowNFe(d);
    EXPECT_TRUE(d.chamadas.isEmpty());
}

}  // namespace teste_invoicing_several_orders_electronic_abertura_nfe_nf_var_ped_test
