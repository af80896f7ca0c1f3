/*
 * Checks how invoice numbers are drawn and when a gap in them needs a manager's release, against a
 * real test database. The fixture binds the numbering object to a fake dialog interface that
 * records each release request and answers with a preset flag, while message texts are captured
 * separately. Tests write rows for the counter, parameters and invoices, call the numbering code,
 * then compare the returned number, the stored counter and the recorded requests. The parameter
 * singleton outlives a single test, so it is destroyed after each one and also after a parameter
 * changes midway.
 */
#include "core/funcoes/excecao.h"
#include "invoicing/several_orders/engine/dialogos_nf_var_ped.h"
#include "invoicing/several_orders/billing/numeracao_nf_var_ped.h"
#include "params/parametros_bo.h"
#include "support/banco_teste.h"
#include "support/consultas_teste.h"
#include "support/dialogos_roteirizados.h"

#include <gtest/gtest.h>

namespace teste_invoicing_several_orders_billing_numeracao_nf_var_ped_test {

namespace {

class DialogosFalsos : public IDialogosNfVarPed {
public:
    bool FLiberaParametro(const QString& NomeForm) override
    {
        // The request is recorded before the answer, so refused releases count in the list too.
        pedidos << NomeForm;
        return libera;
    }
    bool libera = false;
    QStringList pedidos;
};

class NumeracaoNfVarPedTeste : public TesteComConexao {
protected:
    DialogosFalsos dialogos;
    DialogosRoteirizados mensagens;
    // Declared after dialogos because it is constructed with a reference to it.
    TNumeracaoNfVarPed numeracao{dialogos};

    void TearDown() override { TParametrosBO::destruirInstancia(); }
    QString proximo()
    {
        QString n;
        // The number is drawn inside a transaction and carried out through the captured n.
        cn->ExecutarEmTransacao([&] { n = numeracao.FProximoNumNF(cn.get(), QStringLiteral("01")); });
        return n;
    }
    QString falhaDoProximo()
    {
        try {
            proximo();
        } catch (const std::exception& e) {
            return MensagemDe(e);
        }
        // An empty text means nothing was thrown, so a comparison with an expected message fails.
        return {};
    }
    void nota(const char* Numero, const char* Serie = "1")
    {
        banco.executar(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE) VALUES ('01', '%1', '%2')")
                           .arg(QLatin1String(Numero), QLatin1String(Serie)));
    }
};

// The counter of the branch: missing, empty, at 123; the generator when the
// installation numbers by it, leaving the counter alone.
TEST_F(NumeracaoNfVarPedTeste, TheNextNumberComesFromTheCounterOrTheGenerator)
{
    EXPECT_EQ(falhaDoProximo(), QStringLiteral("Ocorreu um erro ao gerar o número da NF:\r"
                                               "Não achou o registro em NumerNf para esta empresa."));
    // A NULL counter counts as zero: the first number is 1, padded to eight digits, and 1 is
    // written back to the row.
    banco.executar(QStringLiteral("INSERT INTO NUMERNF (CODEMPRESA, NUMNF) VALUES ('01', NULL)"));
    EXPECT_EQ(proximo(), QStringLiteral("00000001"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF FROM NUMERNF")).toInt(), 1);
    banco.executar(QStringLiteral("UPDATE NUMERNF SET NUMNF = 123"));
    EXPECT_EQ(proximo(), QStringLiteral("00000124"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF FROM NUMERNF")).toInt(), 124);

    banco.executar(QStringLiteral("UPDATE PARATLM SET USARGENERATORNUMNF = 'S'"));
    // Drops the loaded parameters so that the next draw sees the changed PARATLM.
    TParametrosBO::destruirInstancia();
    banco.executar(QStringLiteral("ALTER SEQUENCE G_NUMNF RESTART WITH 40"));
    EXPECT_EQ(proximo(), QStringLiteral("00000041"));
    // Still 124 from the earlier draw, which shows that the generator path did not touch NUMERNF.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT NUMNF FROM NUMERNF")).toInt(), 124);
}

TEST_F(NumeracaoNfVarPedTeste, ServiceNumbersComeFromTheBranchsGeneratorOnly)
{
    EXPECT_EQ(TNumeracaoNfVarPed::FProximoNumNFServico(cn.get(), QStringLiteral("01")), QStringLiteral("00000001"));
    // A branch code that is too short, carries extra text or holds a letter must throw; the
    // streamed code tells which one did not.
    for (const char* filial : {"0", "01; X", "a1"})
        EXPECT_ANY_THROW(TNumeracaoNfVarPed::FProximoNumNFServico(cn.get(), QString::fromLatin1(filial))) << filial;
}

// A number whose predecessor is missing asks the manager once per
// selection; number 1 and a number after a stored one pass.
TEST_F(NumeracaoNfVarPedTeste, AGapAsksTheManagerOnce)
{
    // With only 4 stored, 5 has its predecessor, while 7 lacks 6 and 9 lacks 8.
    nota("00000004");
    const auto salto = [&](const char* Numero) {
        return numeracao.FVerificaSaltoNumeracao(cn.get(), QStringLiteral("01"), QString::fromLatin1(Numero),
                                                 QStringLiteral("1"), QStringLiteral("00000001"), false, false);
    };
    EXPECT_FALSE(salto("00000001"));
    // A billing of services only is not checked.
    EXPECT_FALSE(numeracao.FVerificaSaltoNumeracao(cn.get(), QStringLiteral("01"), QStringLiteral("00000007"),
                                                   QStringLiteral("1"), QStringLiteral("00000001"), false, true));
    EXPECT_TRUE(mensagens.textos().isEmpty());
    // True means the gap stands and was not released.
    EXPECT_TRUE(salto("00000007"));
    EXPECT_EQ(mensagens.textos(),
              QStringList{QStringLiteral("Houve salto na numeração da nota fiscal.\rInforme a senha de gerente.")});
    EXPECT_EQ(dialogos.pedidos, QStringList{QStringLiteral("FNfVarPed")});
    dialogos.libera = true;
    // The earlier refusal was not remembered, so 7 asks again; this approval is, so 9 passes
    // without a third request.
    EXPECT_FALSE(salto("00000007"));
    EXPECT_FALSE(salto("00000009"));
    EXPECT_EQ(dialogos.pedidos.size(), 2);

    numeracao.Limpar();
    // Limpar forgets the approval, yet 5 passes unasked because 4 is stored.
    EXPECT_FALSE(salto("00000005"));
    EXPECT_EQ(dialogos.pedidos.size(), 2);
    // Branch 1 finds the row stored under 01, whereas the same number in series 2 is not found.
    EXPECT_TRUE(TNumeracaoNfVarPed::FMontaSqlNfSaidC(cn.get(), QStringLiteral("1"), QStringLiteral("00000004"),
                                                     QStringLiteral("1")));
    EXPECT_FALSE(TNumeracaoNfVarPed::FMontaSqlNfSaidC(cn.get(), QStringLiteral("01"), QStringLiteral("00000004"),
                                                      QStringLiteral("2")));
}

}  // namespace

}  // namespace teste_invoicing_several_orders_billing_numeracao_nf_var_ped_test
