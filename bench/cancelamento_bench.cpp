// The billing cancellation of an order of 200 items paid with 12
// receivables, against the issuing form's billing of the same order, on the
// embedded engine and a new database. Each round bills the order (timed),
// then undoes that billing through the cancellation screen's run (timed), so
// the two alternate; prints the median and the slowest of each, the
// statements per item and the ratio of the medians (target: at most 2).
//
// Built with the tests (it runs on their fixture):
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target cancelamento_bench
//   build-bench/bench/cancelamento_bench
#include "medicao_bench.h"
#include "sales/billingcancel/faturamento_cancelado_teste.h"

#include <cstdio>
#include <vector>

namespace {

constexpr int kItens = 200;
const int kVezes = qEnvironmentVariableIsSet("MOVANTA_BENCH_VEZES") ? qEnvironmentVariableIntValue("MOVANTA_BENCH_VEZES")
                                                                    : 7;

class CancelamentoBench : public FaturamentoCanceladoTeste {
protected:
    // The order again as it stood before its first billing.
    void reabre()
    {
        for (const char* t : {"NFSAIDC", "NFSAIDI", "TRANSPNF", "COMPLNFE", "COMPLNF", "MVGERAL", "DOCUREC",
                              "MOVIREC", "MOVIMEN", "ENCEFAT", "MVINTEG"})
            banco.executar(QStringLiteral("DELETE FROM ") + QLatin1String(t));
        banco.executar(QStringLiteral("UPDATE PEDIDOC SET FATURADO = 'N'"));
        banco.executar(QStringLiteral("UPDATE NUMERACAOSERIENFE SET NUMERO = 0"));
    }
    // The entry form and the issuing form set up for the next billing.
    void preparaFaturamento()
    {
        reabre();
        // The issuing form bills as the branch's own run did (see faturar).
        banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = '2'"));
        QList<vendaImpostos::ProdutoImpostos> produtos;
        for (int i = 1; i <= kItens; ++i) {
            vendaImpostos::ProdutoImpostos p;
            p.codigo = QStringLiteral("%1").arg(i, 6, 10, QLatin1Char('0'));
            p.produto = {{QStringLiteral("CODTRIBUT00"), QStringLiteral("'000'")}};
            p.ncm = QStringLiteral("22011000");
            p.preco = 10;
            produtos << p;
        }
        carregaEntrada(produtos);
        entrada.cliente = TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001"));
        entrada.venda->vCabecalho->SetCliente(TClienteDao(cn.get()).RetornaCliente(QStringLiteral("00000001")));
        entrada.venda->GetTranspnf()->SetCodempresa(QStringLiteral("01"));
        motor.reset();
        TParametrosBO::destruirInstancia();
        criaMotor();
        motor->DefinirCdOperc(TCdopercDaoImpl(cn.get()).BuscaPorCodigo(cenario.codoper));
        motor->Preparacao().PPreencheComplementoNF();
        visao.DefinirTexto(QStringLiteral("NumOrdem"), QStringLiteral("00000001"));
        visao.DefinirTexto(QStringLiteral("CheckImprimir"), QStringLiteral("S"));
        visao.DefinirIndice(QStringLiteral("rgTipoNota"), 0);
        visao.Habilitar(QStringLiteral("btnFormaPagamento"), true);
        definirUsaNFe(*motor, false);
        visao.DefinirTexto(QStringLiteral("Dt_Emissao"), QStringLiteral("19/12/2026"));
        visao.DefinirTexto(QStringLiteral("ContaCxa"), QStringLiteral("1010001"));
        visao.DefinirTexto(QStringLiteral("ValorNotaFiscal"), formatoValor(kItens * 10.0));
        motor->Financeiro().DefinirFormaPagamento(std::make_unique<TFormaPagamentoMovanta>());
        motor->Financeiro().PCarregaFormasPagamento(QStringLiteral("51"), QStringLiteral("00000001"), {});
        TFormaPagamentoMovanta& forma = *motor->Financeiro().FFormaPagamento();
        forma.GetCondicao().SetCodPrazo(QStringLiteral("012"));
        forma.GetCondicao().SetValorTotal(kItens * 10.0);
    }
};

TEST_F(CancelamentoBench, CancelamentoContraFaturamento)
{
    // The registers, the order and a first billing, not timed.
    faturar(0, false, kItens);
    banco.executar(QStringLiteral("INSERT INTO CONDPAG (CODPRAZO, DESCRICAO, CODFORMA, NUMPARCELAS, PRAZO1, PRAZO2, "
                                  "PRAZO3, PRAZO4, PRAZO5, PRAZO6, PRAZO7, PRAZO8, PRAZO9, PRAZO10, PRAZO11, PRAZO12) "
                                  "VALUES ('012', '12 VEZES', '05', 12, 30, 60, 90, 120, 150, 180, 210, 240, 270, "
                                  "300, 330, 360)"));
    std::vector<Tempos> faturamentos, cancelamentos;
    for (int n = 0; n < kVezes; ++n) {
        faturamentos.push_back(medir(1, [&] { preparaFaturamento(); }, [&] { motor->Execucao().btOkClick(); }));
        ASSERT_EQ(conta(QStringLiteral("NFSAIDI")), kItens) << dialogos.textos().join(QStringLiteral("|")).toStdString();
        ASSERT_EQ(conta(QStringLiteral("DOCUREC")), 12);
        dialogos.limpar();
        dialogos.responder(true);
        const auto papel = [&] {
            banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = NULL"));
            TParametrosBO::destruirInstancia();
        };
        cancelamentos.push_back(medir(1, papel, [&] { ASSERT_TRUE(cancelar(opcoesDaTela(), {}, {})); }));
        ASSERT_EQ(conta(QStringLiteral("DOCUREC")), 0) << dialogos.textos().join(QStringLiteral("|")).toStdString();
        ASSERT_EQ(conta(QStringLiteral("MVGERAL")), 0);
        dialogos.limpar();
    }
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL")) {
        preparaFaturamento();
        motor->Execucao().btOkClick();
        banco.executar(QStringLiteral("UPDATE PARANFE SET TIPOAMBIENTE = NULL"));
        TParametrosBO::destruirInstancia();
        dialogos.responder(true);
        imprimirMaisExecutados("Cancelamento", 25, [&] { cancelar(opcoesDaTela(), {}, {}); });
        dialogos.limpar();
    }
    const Tempos f = mediana(faturamentos);
    const Tempos c = mediana(cancelamentos);
    const auto imprimir = [](const char* Titulo, const Tempos& T) {
        std::printf("%s:\n  mediana %9.3f ms   pior %9.3f ms   %.1f comandos por item (%.0f no total)\n", Titulo,
                    T.mediana, T.pior, T.comandos / kItens, T.comandos);
    };
    imprimir("Faturamento de 200 itens em 12 parcelas (btOkClick)", f);
    imprimir("Cancelamento do mesmo faturamento (FCancelaFaturamento)", c);
    std::printf("  razão das medianas: %.2f (meta: no máximo 2,00)\n", c.mediana / f.mediana);
    std::fflush(stdout);
}

}  // namespace
