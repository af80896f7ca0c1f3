// The saving of a counter order of 100 items (PGravaPedido with the billing
// flag, stock moved for every item) in the closing's one transaction, on
// the embedded engine and a new database (limit 1 s). Prints the median
// and the slowest of several runs and the statements of the last one.
//
//   cmake -S . -B build -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target lancamento_bench
//   build/bench/lancamento_bench
#include "sales/quickorder/controles_lancamento.h"
#include "banco_novo_bench.h"
#include "pedido_balcao_bench.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"

#include "core/sessao/valores_login.h"
#include "model/produto/cadastro/complementos/compprod_dao.h"
#include "sales/quickorder/motor_lancamento.h"
#include "sales/quickorder/totais_lancamento.h"
#include "support/sessao_teste.h"
#include "support/visao_controles_falsa.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kItens = 100;
constexpr int kExecucoes = 7;
constexpr double kLimiteMs = 1000;
constexpr int kLancamentos = 3000;
constexpr double kLimiteTotaisMs = 10000;

class FechamentoBench : public IFechamentoLanca {
public:
    void DesabilitarBotoes(const QStringList&) override {}
    void Receber(const TEntrega&) override {}
    void Mostrar() override {}
};

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The stock routines the saving moves the items through, as the program registers them.
    TCompprodDaoImpl::RegistrarNasRotinas();
    BancoNovoBench banco(QStringLiteral("lancamento_bench.fdb"));
    SessaoDeTeste sessao(QStringLiteral("01"));
    ValoresLogin().FilialLogada = QStringLiteral("01");
    ValoresLogin().DataMovimento = QStringLiteral("10/12/2026");
    Mensagens mensagens;
    FechamentoBench fechamento;
    Registro<IFechamentoLanca>::Substituicao regFechamento(&fechamento);

    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, TPOPERACAO, ATUALEST) VALUES ('001', '1', 'S')"));
    banco.executar(QStringLiteral("UPDATE PARAPED SET CODOPERLANC = '001', CASASDECIMAISVALOR = 2"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO) VALUES ('00000001', 'MARIA', 'S')"));
    banco.executar(QStringLiteral("INSERT INTO VENDEND (CODVENDEDOR, NOME) VALUES ('0001', 'CARLOS')"));
    InserirProdutosBench(banco, kItens);
    TParametrosBO::destruirInstancia();

    VisaoLancaBench visao;
    std::unique_ptr<TMotorLancamento> motor;
    bool certo = true;
    const auto preparar = [&] {
        motor = std::make_unique<TMotorLancamento>(visao, &banco.cn);
        certo = DigitarPedidoBench(*motor, visao, kItens) && certo;
        motor->DefinirFaturando(true);
    };
    const Tempos t = medir(kExecucoes, preparar, [&] {
        banco.cn.ExecutarEmTransacao([&] { motor->PGravaPedido(); });
    });
    std::printf("lancamento_bench: pedido de balcão de %d itens gravado (com estoque)\n", kItens);
    std::printf("  mediana %.1f ms, pior %.1f ms, %.0f comandos (%.0f preparados) na última\n", t.mediana, t.pior,
                t.comandos, t.preparos);
    bool dentro = certo && t.mediana < kLimiteMs;
    std::printf("  limite %.0f ms: %s\n", kLimiteMs, dentro ? "dentro" : "FORA");

    // The day's totals of 3,000 closed launches, every tenth code missing,
    // with the numbering check.
    banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1000; BEGIN WHILE (I < 1000 + %1) DO BEGIN "
                                  "IF (MOD(I, 10) <> 0) THEN BEGIN INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, "
                                  "CODPEDIDO, CODCLIENTE, DATAPEDIDO, FATURADO, TOTALPEDIDO, FRETE, CODVENDEDOR) "
                                  "VALUES ('01', '55', LPAD(:I, 8, '0'), '00000001', '2026-12-10', 'S', 10, 0, '0001'); "
                                  "INSERT INTO ENCEFAT (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, DT_MOVIMENTO, CODVENDEDOR, "
                                  "VLRDINHEIRO, CODPRAZO) VALUES ('01', '55', LPAD(:I, 8, '0'), '2026-12-10', '0001', 10, "
                                  "'000'); END I = I + 1; END END")
                       .arg(kLancamentos * 10 / 9));
    TListagemTotaisLancamento listagem(&banco.cn, QStringLiteral("01"));
    TFiltrosTotaisLancamento filtros;
    filtros.DataIni = filtros.DataFim = QStringLiteral("10/12/2026");
    filtros.ChecaAusentes = true;
    qsizetype linhas = 0;
    const Tempos totais = medir(3, [] {}, [&] { linhas = listagem.Gerar(filtros).size(); });
    std::printf("lancamento_bench: somatória de cerca de %d lançamentos (%lld linhas)\n", kLancamentos,
                static_cast<long long>(linhas));
    std::printf("  mediana %.1f ms, pior %.1f ms, %.0f comandos na última\n", totais.mediana, totais.pior,
                totais.comandos);
    const bool totaisDentro = totais.mediana < kLimiteTotaisMs;
    std::printf("  limite %.0f ms: %s\n", kLimiteTotaisMs, totaisDentro ? "dentro" : "FORA");
    dentro = dentro && totaisDentro;
    return dentro ? 0 : 1;
}
