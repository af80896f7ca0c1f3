// Whether the bank slips of a billed invoice are issued: the payment's
// term, the installation's slip-after-billing setting (the installation's
// or the branch's), the terms that never issue slips; then the bank choice
// of the slip printer for the invoice's receivables.
#include "invoicing/issuing/boletos_fatura.h"

#include "model/pagamentos/boleto/servicos_boleto.h"
#include "model/pagamentos/formas/condicao_pagamento.h"
#include "model/pagamentos/formas/forma_pagamento_movanta.h"
#include "motor_fatura_teste.h"

#include <gmock/gmock.h>
#include <optional>
#include <gtest/gtest.h>

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The bank choice the clerk cancels; what it was asked is kept.
struct ServicosBoletoFalsos : IServicosBoleto {
    QStringList escolhas;
    // The account chosen; none: the clerk cancels.
    std::optional<TContaBoleto> conta;
    // Conta is written only when an account was set. The call is noted in either case, so a
    // cancelled choice is enough to show that the slip step got as far as asking for a bank.
    bool FEscolheConta(const QString& CodDocto, int Modo, TContaBoleto& Conta) override
    {
        escolhas << CodDocto + QLatin1Char('|') + QString::number(Modo);
        if (conta)
            Conta = *conta;
        return conta.has_value();
    }
    // This and the two methods below give fixed answers and record nothing, so no test here can
    // tell whether slips were printed or mailed.
    QString EscolheDestino() override { return QStringLiteral("C"); }
    QStringList EnviarEmails(const QList<TEmailBoleto>&) override { return {}; }
    void ImprimirBoletos(const std::vector<TgbTitulo>&, const QString&, bool) override {}
};

// Gives each test an engine with a one-item order and a payment of term 003, type NF and number
// 00000007; the tests then vary the settings around it.
class BoletosFatura : public MotorFaturaTeste {
protected:
    void SetUp() override
    {
        // The order matters: the base set-up comes first, the order must exist before the engine
        // is created, and the payment is placed in the engine that results.
        MotorFaturaTeste::SetUp();
        pedido(1);
        criaMotor();
        motor->FFormaPagamento = std::make_unique<TFormaPagamentoMovanta>();
        TCondicaoPagamento& c = motor->FFormaPagamento->GetCondicao();
        c.SetCodPrazo(QStringLiteral("003"));
        c.SetTipoDocto(QStringLiteral("NF"));
        c.SetNumDocumento(QStringLiteral("00000007"));
    }
    ServicosBoletoFalsos servicos;
    // Declared after servicos and therefore destroyed before it, so the registry never points at a
    // service that is already gone.
    Registro<IServicosBoleto>::Substituicao registro{&servicos};
};

TEST_F(BoletosFatura, OsBoletosSaemSoQuandoDevidos)
{
    // The first row is the case where slips are issued, and the others change the conditions
    // around it. The last two set the branch against the installation: N with branch value 0
    // issues, S with branch value 1 does not, so the branch wins when it has a setting. Note that
    // 0 is the value that issues.
    const struct {
        const char* nome;
        const char* prazo;
        const char* aposFaturar;  // PARAFAT
        const char* aVista;       // PARANF
        int porFilial;            // PARAFAT: branch settings; -1 none
        // Passed straight to PImprimeBoleta; when false, no bank is asked for even though the
        // settings equal those of the first row.
        bool imprimir;
        bool escolhe;
    } casos[] = {
        {"a prazo, depois de faturar", "003", "S", "N", -1, true, true},
        {"sem receber", "003", "S", "N", -1, false, false},
        {"instalacao nao imprime", "003", "N", "N", -1, true, false},
        {"a vista sem boleto a vista", "000", "S", "N", -1, true, false},
        {"a vista com boleto a vista", "000", "S", "S", -1, true, true},
        {"filial imprime", "003", "N", "N", 0, true, true},
        {"filial nao imprime", "003", "S", "N", 1, true, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The fixture lives through the whole table, so recorded choices and branch rows from the
        // previous case must be removed first.
        servicos.escolhas.clear();
        banco.executar(QStringLiteral("DELETE FROM PARAFATEMP"));
        parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = '%1', USAPARAMPORFILIAL = %2")
                                                  .arg(QLatin1String(c.aposFaturar))
                                                  .arg(c.porFilial >= 0 ? 1 : 0));
        // USAPARAMPORFILIAL is turned on only together with this row, so -1 tests the
        // installation's setting alone.
        if (c.porFilial >= 0)
            banco.executar(QStringLiteral("INSERT INTO PARAFATEMP (CODEMPRESA, IMPBOLETOAPOSFATURAR) VALUES ('01', %1)")
                               .arg(c.porFilial));
        parametros(QStringLiteral("PARANF"), QStringLiteral("EMITEBOLETANFVISTA = '%1'").arg(QLatin1String(c.aVista)));
        motor->FFormaPagamento->GetCondicao().SetCodPrazo(QLatin1String(c.prazo));

        // A new object for each case keeps anything it may hold from reaching the next one.
        TBoletosFatura(*motor).PImprimeBoleta(c.imprimir);

        // The expected entry is the payment's number followed by a percent sign, then mode 0. No
        // account is set in this test, so the choice is cancelled, and that must not raise a
        // message.
        if (c.escolhe)
            EXPECT_THAT(servicos.escolhas, ElementsAre(QStringLiteral("00000007%|0")));
        else
            EXPECT_THAT(servicos.escolhas, IsEmpty());
        EXPECT_THAT(dialogos.textos(), IsEmpty());
    }
}

TEST_F(BoletosFatura, PrazoQueNaoGeraBoletoAvisaENaoEscolheBanco)
{
    // With this setting and term 003 a bank would be asked for, as in the first row of the table
    // above; the row in PRAZONAOGERABOLETO is what stops it.
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S'"));
    banco.executar(QStringLiteral("INSERT INTO PRAZONAOGERABOLETO (CODPRAZO) VALUES ('003')"));
    TBoletosFatura(*motor).PImprimeBoleta(true);
    EXPECT_THAT(servicos.escolhas, IsEmpty());
    EXPECT_THAT(dialogos.textos(),
                ElementsAre(QStringLiteral("O(s) boleto(s) para esta nota fiscal não serão emitidos.\rMotivo: prazo de "
                                           "pagamento configurado para não emissão de boleto.")));
}

// After slips of bank 422 the account's range of numbers is looked at.
TEST_F(BoletosFatura, BancoSafraAvisaOFimDaFaixa)
{
    parametros(QStringLiteral("PARAFAT"), QStringLiteral("IMPBOLETAAPOSFATURAR = 'S'"));
    // Bank, branch office and account match the account chosen below, which ties the chosen
    // account to this number range.
    banco.executar(QStringLiteral("INSERT INTO PARAMREM (CODEMPRESA, CODBANCO, AGENCIA, CONTA, RANGENOSSONUMERO, "
                                  "ATUALIZARANGEAUTOMATICO) VALUES ('01', '0422', '0001', '9', '0001-9999', 0)"));
    banco.executar(QStringLiteral("CREATE SEQUENCE G_NNUMEROSAFRA01"));
    // Sets the remaining count in the message: the range ends at 9999 and the sequence stands at
    // 9000, so 9999 - 9000 = 999.
    banco.executar(QStringLiteral("ALTER SEQUENCE G_NNUMEROSAFRA01 RESTART WITH 9000"));
    TContaBoleto safra;
    safra.CodBanco = QStringLiteral("0422");
    safra.Agencia = QStringLiteral("0001");
    safra.Conta = QStringLiteral("9");
    // With an account set the choice succeeds, so the step continues past the point where the
    // earlier tests cancel.
    servicos.conta = safra;

    TBoletosFatura(*motor).PImprimeBoleta(true);

    EXPECT_THAT(dialogos.textos(), ElementsAre(QStringLiteral("Atenção! Faltam 999 emissões de boleto para o fim do "
                                                              "range 0001-9999. Solicite outro range junto ao banco "
                                                              "Safra.")));
}

// The receivables of the invoice as the slip step reads and writes them:
// by due date, the term's surcharge and the chosen bank on every one, the
// bank number on one.
TEST_F(BoletosFatura, GravaAcrescimoBancoENossoNumeroNoReceberDaNota)
{
    // Term 003 is the one SetUp puts on the payment, so its 2.5 is the surcharge expected on the
    // receivables.
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, TXEMISSAOBOLETO) VALUES ('003', 'PRAZO', "
                                  "2.5)"));
    // The later due date is inserted first, so finding NF/1-A at the front below cannot come from
    // insertion order.
    for (const auto& [docto, vencimento] : {std::pair{"NF/1-B", "2027-02-01"}, std::pair{"NF/1-A", "2027-01-01"}})
        banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                      "VALORDOCTO, SITUACAO, DT_VENCIMENTO) VALUES ('01', '00000001', 'NF', '%1', "
                                      "'5100000001', 10, '1', '%2')")
                           .arg(QLatin1String(docto), QLatin1String(vencimento)));
    // Has the same origin number but another client: a write that matched on the number alone
    // would change this row too.
    banco.executar(QStringLiteral("INSERT INTO DOCUREC (CODEMPRESA, CODCLIENTE, TIPODOCTO, CODDOCTO, NUMDOCORIG, "
                                  "VALORDOCTO, SITUACAO) VALUES ('01', '00000002', 'NF', 'OUTRO', '5100000001', 10, '1')"));
    TBoletosFatura b(*motor);

    // The origin number is passed in two parts here and in the next call: 51 followed by 00000001
    // makes the 5100000001 stored in NUMDOCORIG. PAbreDocuRec takes it already joined.
    b.GravaAcrescimoBoleto(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                           QStringLiteral("00000001"));
    b.GravaAgenciaConta(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("51"),
                        QStringLiteral("00000001"), QStringLiteral("1234"), QStringLiteral("56789"),
                        QStringLiteral("0001"), QStringLiteral("17"));
    // Bank and wallet arrive in a looser form, "1" and " 17", yet the row must be found and still
    // read 0001 and "17 " afterwards.
    b.PGravaNossoNumero(QStringLiteral("1"), QStringLiteral(" 17"), QStringLiteral("00012345"),
                        QStringLiteral("NF/1-A"), QStringLiteral("NF"), QStringLiteral("00000001"),
                        QStringLiteral("01"));
    // Without a number the receivable must stay without one, while its bank and wallet remain as
    // written before.
    b.PGravaNossoNumero(QStringLiteral("0001"), QStringLiteral("17"), QString(), QStringLiteral("NF/1-B"),
                        QStringLiteral("NF"), QStringLiteral("00000001"), QStringLiteral("01"));
    // Opened after the four writes, so the list checked below shows what they stored.
    b.PAbreDocuRec(QStringLiteral("01"), QStringLiteral("00000001"), QStringLiteral("5100000001"));

    // The rows are indexed below, so a wrong size must stop the test; two also means the other
    // client's receivable was left out.
    ASSERT_EQ(b.QDocRec().size(), 2);
    EXPECT_EQ(b.QDocRec()[0].CodDocto, QStringLiteral("NF/1-A"));
    for (const TBoletosFatura::TDocRec& r : b.QDocRec()) {
        EXPECT_DOUBLE_EQ(r.AcrescimoBoleto, 2.5);
        EXPECT_EQ(r.Agencia, QStringLiteral("1234"));
        EXPECT_EQ(r.Conta, QStringLiteral("56789"));
        EXPECT_EQ(r.CodBanco, QStringLiteral("0001"));
        // Written as "17" and read back with a trailing blank, three characters wide.
        EXPECT_EQ(r.CodCart, QStringLiteral("17 "));
    }
    EXPECT_EQ(b.QDocRec()[0].NossoNumero, QStringLiteral("00012345"));
    EXPECT_TRUE(b.QDocRec()[1].NossoNumero.isEmpty());
    // COALESCE lets an untouched NULL count as 0, so only a surcharge written to the other
    // client's row fails here.
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT COALESCE(ACRESCIMOBOLETO, 0) FROM DOCUREC WHERE CODDOCTO = 'OUTRO'"))
                  .toDouble(),
              0);
    EXPECT_THAT(dialogos.textos(), ::testing::IsEmpty());
}

// The bank and wallet boxes check their codes only after an Enter.
TEST_F(BoletosFatura, BancoECarteiraInexistentesVoltamAoCampo)
{
    banco.executar(QStringLiteral("INSERT INTO BANCOS (CODBANCO, NOMEBANCO) VALUES ('0001', 'BANCO')"));
    banco.executar(QStringLiteral("INSERT INTO CARTEIR (CODCART) VALUES ('17')"));
    struct Caso {
        const char* banco;
        const char* carteira;
        bool enter;
        const char* foco;
        const char* mensagem;
    };
    // The boxes hold a code with or without a description: "0001 - BANCO" must match the stored
    // 0001. A valid bank moves the focus on to the wallet, an unknown code brings it back to its
    // own box with a message, and without Enter neither focus nor message may appear.
    const Caso casos[] = {
        {"0001 - BANCO", "17 - SIMPLES", true, "CbxCarteira", nullptr},
        {"0999 - OUTRO", "17", true, "CBxBanco", "Banco não existente no cadastro. Favor informar um banco correto."},
        {"0999 - OUTRO", "99", false, "", nullptr},
        {"", "99 - NADA", true, "CbxCarteira",
         "Carteira não existente no cadastro. Favor infomar uma carteira correta."},
    };
    TBoletosFatura b(*motor);
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        dialogos.limpar();
        // Focus and messages outlast a case, so they are cleared; otherwise an old focus could
        // pass for a new one.
        visao.foco.clear();
        visao.DefinirTexto(QStringLiteral("CBxBanco"), QLatin1String(c.banco));
        visao.DefinirTexto(QStringLiteral("CbxCarteira"), QLatin1String(c.carteira));
        b.CBxBancoExit(c.enter);
        // The wallet's exit runs only in the cases that expect the focus in its box, the first and
        // the last; the two with bank 0999 exercise the bank box alone.
        if (QString::fromUtf8(c.foco) == QLatin1String("CbxCarteira"))
            b.CbxCarteiraExit(c.enter);
        EXPECT_EQ(visao.foco, QString::fromUtf8(c.foco));
        EXPECT_EQ(dialogos.textos(), c.mensagem ? QStringList{QString::fromUtf8(c.mensagem)} : QStringList{});
    }
    // A disabled bank box is not checked.
    visao.DefinirTexto(QStringLiteral("CBxBanco"), QStringLiteral("0999"));
    // Code 0999 is not in BANCOS, so the true result below must come from the box being disabled
    // and not from a match.
    visao.Habilitar(QStringLiteral("CBxBanco"), false);
    EXPECT_TRUE(b.BancoExit2());
}

}  // namespace
