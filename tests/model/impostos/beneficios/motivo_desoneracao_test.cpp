// Relief motives and the question every tax run asks per goods item: must
// relieved ICMS be computed for it?
#include "model/impostos/beneficios/motivo_desoneracao_controller.h"

#include "model/pedidos/parceiros/clientes/cliente.h"
#include "support/filial_tributaria_teste.h"

#include <QStringList>
#include <algorithm>
#include <gtest/gtest.h>
#include <optional>

namespace teste_model_impostos_beneficios_motivo_desoneracao_test {

namespace {

// Asks the shared controller which relief motives exist and whether relieved ICMS must be computed
// for an item. The answer depends on the logged-in branch, the list of states kept under this key,
// the operation's flag, the CST with its rates, and the customer. Most of the rules sit in one
// table of cases, run through ExigeIcmsDesonerado after branch and parameter have been set.
// Further tests cover the motive register, the broader question of whether relief is in use at
// all, and changes made between two calls.
const QString kUfExige = QStringLiteral("UF_EXIGE_ICMSDESONERADO");

class MotivoDesoneracao : public TesteFilialTributaria {
protected:
    // Drops the shared controller along with the branch set-up, so that the next test starts with
    // a new one.
    void liberar() override
    {
        TesteFilialTributaria::liberar();
        TMotivoDesoneracaoController::destruirInstancia();
    }
    TMotivoDesoneracaoController* controller() { return TMotivoDesoneracaoController::get(); }
};

TEST_F(MotivoDesoneracao, UmBancoNovoTrazOsMotivosDoLeiauteEAChaveVazia)
{
    auto motivos = controller()->RetornaMotivos();
    ASSERT_TRUE(motivos);
    ASSERT_EQ(motivos->Count(), 13);
    // This condition has no WHERE, while the one in the next test starts with it. RetornaMotivos
    // accepts both forms.
    auto seis = controller()->RetornaMotivos(
        TCondicaoSQL(QStringLiteral("CODIGO_MOTIVO = :CODIGO"), {{QStringLiteral("CODIGO"), 6}}));
    ASSERT_TRUE(seis);
    EXPECT_EQ(seis->GetItem(0)->GetDescricaoMotivo(),
              QStringLiteral("Utilitários e Motocicletas da Amazônia Ocidental e Áreas de Livre Comércio"));
    EXPECT_EQ(seis->GetItem(0)->GetCodigosTributarios(), QStringLiteral("30,40,41,50"));
    EXPECT_EQ(banco.valor(QStringLiteral("SELECT CAMPOSTRING FROM PARADIV WHERE ID_DESCRICAO = "
                                         "'UF_EXIGE_ICMSDESONERADO'")).toString(),
              QString());
}

TEST_F(MotivoDesoneracao, FiltrosComESemWhereENenhumaLinha)
{
    // What the screens ask: the motives a CST may take.
    auto cst20 = controller()->RetornaMotivos(TCondicaoSQL(
        QStringLiteral("where MOTIVO_DESONERACAO.CODIGOS_TRIBUTARIOS CONTAINING :CST"), {{QStringLiteral("CST"), "20"}}));
    ASSERT_TRUE(cst20);
    QList<int> codigos;
    for (const TMotivoDesoneracao* m : cst20->Itens())
        codigos << m->GetCodigoMotivo();
    // No order was asked for, so the codes are sorted before the comparison.
    std::sort(codigos.begin(), codigos.end());
    EXPECT_EQ(codigos, (QList<int>{3, 9, 12}));

    // Motive 2 is not in the register, and the answer is empty rather than a list of zero items.
    EXPECT_FALSE(controller()->RetornaMotivos(
        TCondicaoSQL(QStringLiteral("CODIGO_MOTIVO = :CODIGO"), {{QStringLiteral("CODIGO"), 2}})));
    // A condition of blanks counts as none and brings all 13 motives.
    EXPECT_EQ(controller()->RetornaMotivos(TCondicaoSQL(QStringLiteral("   ")))->Count(), 13);
}

TEST_F(MotivoDesoneracao, CodigosTributariosSaoAsListasDistintasUnidasPorVirgula)
{
    const QString codigos = controller()->RetornaCodigosTributarios();
    const QStringList listas{QStringLiteral("40,41,50"), QStringLiteral("20,40,41,50,70,90"),
                             QStringLiteral("30,40,41,50"), QStringLiteral("20,30,40,41,50,70,90"),
                             QStringLiteral("20,70,90")};
    // Starts with the four commas that join five lists. With their 8, 17, 11, 20 and 8 characters
    // the total is 68. contains() alone would not do, as "40,41,50" is also part of longer lists.
    // The exact length rules out a repeated or extra list, whatever their order.
    qsizetype tamanho = listas.size() - 1;
    for (const QString& l : listas) {
        EXPECT_TRUE(codigos.contains(l)) << l.toStdString();
        tamanho += l.size();
    }
    EXPECT_EQ(codigos.size(), tamanho);

    banco.executar(QStringLiteral("DELETE FROM MOTIVO_DESONERACAO"));
    // With no motives left the text is empty, without a stray comma.
    EXPECT_EQ(controller()->RetornaCodigosTributarios(), QString());
}

struct CasoDesoneracao {
    const char* caso;
    const char* estadoFilial;
    const char* regime;
    const char* crt;
    const char* ufExige;
    // 1 when the operation itself asks for relief, which can replace a state missing from the
    // list.
    int geraIcmsDesonerado;
    const char* cst;
    double aliquota;
    // The share of the value that is taxed, so 100 means no reduction.
    double basePerc;
    double basePercSt;
    // Without a value the controller gets a null customer.
    std::optional<std::pair<const char*, const char*>> cliente;  // Estado, Estadoent
    // Asks about branch and operation alone, so the CST may be empty.
    bool somenteOperacao;
    bool exige;
};

// Either Simples mark rules relief out. Rates are compared with a tolerance: 0.00005 counts as
// zero and 99.99995 as 100, while 61.11 is a real reduction. An ST base of 100 drops the relief
// when the goods stay in the branch's state, and a delivery state, if filled, counts before the
// customer's own: PR with delivery in SC is outside, SP with delivery in PR is inside. The last
// case shows that this customer rule does not apply when relief comes from the operation and not
// from the state list.
const CasoDesoneracao kCasos[] = {
    // The branch and the operation.
    {"regime Simples", "PR", "S", "3", "PR", 1, "040", 0, 0, 0, {}, false, false},
    {"CRT Simples", "PR", "N", "1", "PR", 1, "040", 0, 0, 0, {}, false, false},
    {"estado fora, operação sem desoneração", "SP", "N", "3", "PR,RJ", 0, "040", 0, 0, 0, {}, false, false},
    {"estado fora, operação com desoneração", "SP", "N", "3", "PR,RJ", 1, "040", 0, 0, 0, {}, false, true},
    {"parâmetro vazio, operação com desoneração", "SP", "N", "3", "", 1, "040", 0, 0, 0, {}, false, true},
    {"somente a operação, CST vazio", "PR", "N", "3", "PR", 0, "", 0, 0, 0, {}, true, true},
    {"somente a operação numa filial Simples", "PR", "S", "1", "PR", 1, "", 0, 0, 0, {}, true, false},
    {"CST vazio", "PR", "N", "3", "PR", 0, "", 0, 0, 0, {}, false, false},
    // The item: CSTs that no motive lists never carry relief.
    {"CST 00", "PR", "N", "3", "PR", 0, "000", 0, 0, 0, {}, false, false},
    {"CST 10", "PR", "N", "3", "PR", 0, "010", 0, 0, 0, {}, false, false},
    {"CST 40 isento", "PR", "N", "3", "PR", 0, "040", 0, 0, 0, {}, false, true},
    {"CST 40 de origem 2, com brancos", "PR", "N", "3", "PR", 0, " 240 ", 0, 0, 0, {}, false, true},
    {"CST 40 com alíquota", "PR", "N", "3", "PR", 0, "040", 18, 0, 0, {}, false, false},
    {"CST 41 com percentual de base", "PR", "N", "3", "PR", 0, "041", 0, 100, 0, {}, false, false},
    {"CST 40 com alíquota abaixo da tolerância", "PR", "N", "3", "PR", 0, "040", 0.00005, 0, 0, {}, false, true},
    {"CST 20 sem redução", "PR", "N", "3", "PR", 0, "020", 18, 100, 0, {}, false, false},
    {"CST 20 quase sem redução", "PR", "N", "3", "PR", 0, "020", 18, 99.99995, 0, {}, false, false},
    {"CST 20 com redução", "PR", "N", "3", "PR", 0, "020", 18, 61.11, 0, {}, false, true},
    {"CST 70 com redução", "PR", "N", "3", "PR", 0, "070", 18, 41.67, 0, {}, false, true},
    // The customer, in a state that always requires relief.
    {"ST sem redução, cliente do estado", "PR", "N", "3", "PR", 0, "040", 0, 0, 100, {{"PR", ""}}, false, false},
    {"ST sem redução, cliente de fora", "PR", "N", "3", "PR", 0, "040", 0, 0, 100, {{"SP", ""}}, false, true},
    {"ST sem redução, entrega fora", "PR", "N", "3", "PR", 0, "040", 0, 0, 100, {{"PR", "SC"}}, false, true},
    {"ST sem redução, entrega no estado", "PR", "N", "3", "PR", 0, "040", 0, 0, 100, {{"SP", "PR"}}, false, false},
    {"sem percentual de ST, cliente do estado", "PR", "N", "3", "PR", 0, "040", 0, 0, 0, {{"PR", ""}}, false, true},
    {"estado fora pela operação, cliente do estado", "SP", "N", "3", "PR", 1, "040", 0, 0, 100, {{"SP", ""}}, false,
     true},
};

TEST_F(MotivoDesoneracao, ExigeIcmsDesonerado)
{
    for (const CasoDesoneracao& c : kCasos) {
        SCOPED_TRACE(c.caso);
        filial(QLatin1String(c.estadoFilial), QLatin1String(c.regime), QLatin1String(c.crt));
        parametro(kUfExige, QLatin1String(c.ufExige));
        // A new customer per case, so no state is carried over from the one before.
        TCliente cliente;
        if (c.cliente) {
            cliente.SetEstado(QLatin1String(c.cliente->first));
            cliente.SetEstadoent(QLatin1String(c.cliente->second));
        }
        EXPECT_EQ(controller()->ExigeIcmsDesonerado(QString::fromUtf8(c.cst), c.geraIcmsDesonerado,
                                                    c.cliente ? &cliente : nullptr, c.aliquota, c.basePerc,
                                                    c.basePercSt, c.somenteOperacao),
                  c.exige);
    }
}

TEST_F(MotivoDesoneracao, UtilizaIcmsDesonerado)
{
    filial(QStringLiteral("SP"));
    EXPECT_FALSE(controller()->UtilizaIcmsDesonerado());  // no state listed, no operation

    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, GERAICMSDESONERADO) VALUES ('501', 1)"));
    // One operation with the flag is enough, even with SP in no list.
    EXPECT_TRUE(controller()->UtilizaIcmsDesonerado());

    filial(QStringLiteral("SP"), QStringLiteral("N"), QStringLiteral("1"));
    // CRT 1 outweighs the operation, which is still there.
    EXPECT_FALSE(controller()->UtilizaIcmsDesonerado());

    // With the operations gone, the state list alone can give the next yes. It is split at
    // semicolons too.
    banco.executar(QStringLiteral("DELETE FROM CDOPERC"));
    filial(QStringLiteral("PR"));
    parametro(kUfExige, QStringLiteral("RJ;PR"));
    EXPECT_TRUE(controller()->UtilizaIcmsDesonerado());
    filial(QStringLiteral("PR"), QStringLiteral("S"));
    EXPECT_FALSE(controller()->UtilizaIcmsDesonerado());
}

// The controller keeps nothing: a switch of branch or a changed parameter
// counts at the next call of the same instance.
TEST_F(MotivoDesoneracao, SegueATrocaDeFilialEDeParametro)
{
    // Branch 02 has to exist before the session can switch to it. The second call leaves the PR
    // branch logged in.
    filial(QStringLiteral("SP"), QStringLiteral("N"), QStringLiteral("3"), QStringLiteral("02"));
    filial(QStringLiteral("PR"));
    parametro(kUfExige, QStringLiteral("PR"));
    TMotivoDesoneracaoController* c = controller();
    EXPECT_TRUE(c->ExigeIcmsDesonerado(QStringLiteral("040"), 0, nullptr, 0, 0, 0, false));

    TSessao::get()->DefineFilial(QStringLiteral("02"));
    // SP is not in the list "PR" and the operation flag is 0, so nothing asks for relief.
    EXPECT_FALSE(c->ExigeIcmsDesonerado(QStringLiteral("040"), 0, nullptr, 0, 0, 0, false));

    parametro(kUfExige, QStringLiteral("PR,SP"));
    EXPECT_TRUE(c->ExigeIcmsDesonerado(QStringLiteral("040"), 0, nullptr, 0, 0, 0, false));
    // Written straight to the table, without telling the session or the controller. The next
    // answer still changes, so the CRT is read at the time of the call.
    banco.executar(QStringLiteral("UPDATE PARANFE SET CODREGTRIBUT = '1' WHERE CODEMPRESA = '02'"));
    EXPECT_FALSE(c->ExigeIcmsDesonerado(QStringLiteral("040"), 0, nullptr, 0, 0, 0, false));
    // Proves that the answers above came from one instance, not from a new one per change.
    EXPECT_EQ(controller(), c);
}

TEST_F(MotivoDesoneracao, SemFilialLogadaFalhaComOErroDaSessao)
{
    try {
        // No branch was set in this test. The flag of 1 does not help: the branch is needed before
        // the operation counts, and the session's own message must arrive unchanged.
        controller()->ExigeIcmsDesonerado(QStringLiteral("040"), 1, nullptr, 0, 0, 0, false);
        FAIL() << "sem filial";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Filial Logada não definida.");
    }
}

}  // namespace

}  // namespace teste_model_impostos_beneficios_motivo_desoneracao_test
