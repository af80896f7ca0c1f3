// The operation types at the size of a large installation: 1,000,000 rows
// spread over issued invoices, orders, received invoices, receivables and
// payables, under 50 operation types. Times the in-use checks that a
// deletion of a type runs (limit 100 ms), the in-use check of a CFOP (limit
// 100 ms) and the load of a type as its register shows it (limit 200 ms).
// Each check is timed on the worst case, a code nobody uses (so every table
// is asked), and the deletion's also on a used type. Then the save of a new
// type with its accounts for 20 branches (resale and service each) and an
// accounting-entry template, in its one transaction (limit 300 ms). Prints
// the median and the slowest of several runs.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench --target cdoperc_bench
//   build-bench/bench/cdoperc_bench
#include "banco_novo_bench.h"
#include "medicao_bench.h"

#include "core/conexao/conexao.h"
#include "core/funcoes/excecao.h"
#include "params/faturamento/cdoperc.h"
#include "params/parametros_bo.h"
#include "core/sessao/valores_login.h"
#include "registers/operations/consultas_operacoes.h"
#include "registers/operations/contabilidade_tipo_operacao.h"
#include "registers/operations/contas_filial_tipo_operacao.h"
#include "registers/operations/gravacao_tipo_operacao.h"
#include "registers/operations/lancamentos_contabeis_tipo_operacao.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kLinhasPorTabela = 200000;  // five tables: 1,000,000 rows
constexpr int kTipos = 50;
constexpr int kExecucoes = 11;
constexpr double kLimiteEmUsoMs = 100;
constexpr double kLimiteCfopMs = 100;
constexpr double kLimiteMostraMs = 200;
constexpr double kLimiteGravaMs = 300;
constexpr int kFiliais = 20;

// 50 types "001" to "050", one unused type "099"; each table holds the
// same number of rows of each of the 50 codes.
void gerarCdopercBench(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
        "INSERT INTO CDOPERC (CODOPER, NOP, NOP2, DESCRICAO, TPOPERACAO, ATIVO) VALUES (LPAD(:I, 3, '0'), "
        "'5102/6102', '5405/6405', 'TIPO ' || LPAD(:I, 3, '0'), '2', 'S'); "
        "I = I + 1; END END")
                       .arg(kTipos));
    Banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, NOP, DESCRICAO, TPOPERACAO, ATIVO) VALUES ('099', "
                                  "'1949', 'SEM USO', '9', 'S')"));
    // Each type's rows in turn: T its code, N the row's number.
    const auto bloco = [&](const QString& Insercao) {
        Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE T VARCHAR(3); DECLARE J INTEGER; DECLARE N INTEGER = 0; "
                                      "BEGIN FOR SELECT CODOPER FROM CDOPERC WHERE CODOPER <> '099' INTO :T DO BEGIN "
                                      "J = 0; WHILE (J < %1) DO BEGIN N = N + 1; %2; J = J + 1; END END END")
                           .arg(kLinhasPorTabela / kTipos)
                           .arg(Insercao));
    };
    const QString codigo = QStringLiteral(":T");
    const QString nop = QStringLiteral("'5102/6102'");
    bloco(QStringLiteral("INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODOPER, NOP, NOP2) VALUES ('01', "
                         "LPAD(:N, 10, '0'), '1', %1, %2, '5405/6405')")
              .arg(codigo, nop));
    bloco(QStringLiteral("INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODOPER) VALUES ('01', "
                         "'P', LPAD(:N, 8, '0'), :N, %1)")
              .arg(codigo));
    bloco(QStringLiteral("INSERT INTO NFENTRC (CODEMPRESA, CODOPER, NOP) VALUES ('01', %1, "
                         "'1102')")
              .arg(codigo));
    bloco(QStringLiteral("INSERT INTO MOVIREC (CODEMPRESA, CODOPER) VALUES ('01', %1)").arg(codigo));
    bloco(QStringLiteral("INSERT INTO MOVIPAG (CODEMPRESA, TIPODOCTO, CODDOCTO, CODFORNEC, NUMORD, TIPOMOV, CODOPER) "
                         "VALUES ('01', 'D', LPAD(:N, 10, '0'), '1', :N, 'E', %1)")
              .arg(codigo));
    for (const char* indice : {"NFSAIDC_IDX_CODOPER", "PEDIDOC_IDX_CODOPER", "NFENTRC_IDX_CODOPER",
                               "MOVIREC_IDX_CODOPER", "MOVIPAG_IDX_CODOPER", "NFSAIDC_IDX_NOP_1", "NFSAIDC_IDX_NOP_2",
                               "NFSAIDC_IDX_NOP2_1", "NFSAIDC_IDX_NOP2_2", "NFENTRC_IDX_NOP_1", "NFENTRC_IDX_NOP_2",
                               "NFENTRC_IDX_NOP2_1", "NFENTRC_IDX_NOP2_2"})
        Banco.executar(QStringLiteral("SET STATISTICS INDEX %1").arg(QLatin1String(indice)));
}

// 20 active branches "01" to "20", each with a resale account 1.1 and a
// service account 1.2 in its chart, accounts kept per branch.
void gerarFiliaisBench(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral("DELETE FROM FILIAIS"));
    for (int f = 1; f <= kFiliais; ++f) {
        const QString filial = QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
        Banco.executar(QStringLiteral("INSERT INTO FILIAIS (CODEMPRESA, NOMEEMPRESA, FILIALATIVA) VALUES ('%1', "
                                      "'FILIAL %1', 'S')")
                           .arg(filial));
        for (int c = 1; c <= 2; ++c)
            Banco.executar(QStringLiteral("INSERT INTO CONTACT (CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, "
                                          "ANALSINT, NATLANCAMENTOS) VALUES (%1, '1.%2', '%3', 'CONTA %2', 'A', 'I')")
                               .arg(f * 10 + c)
                               .arg(c)
                               .arg(filial));
    }
    Banco.executar(QStringLiteral("UPDATE OR INSERT INTO PARACTB (CONTASPORFILIAL) VALUES ('S') MATCHING "
                                  "(CONTASPORFILIAL)"));
    Banco.executar(QStringLiteral("UPDATE PARACTB SET CONTASPORFILIAL = 'S'"));
}

int informarCdoperc(const char* Nome, const Tempos& T, double Limite)
{
    std::printf("%s:\n  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   comandos %.0f\n", Nome, T.mediana,
                T.pior, Limite, T.comandos);
    return T.mediana > Limite ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("cdoperc_bench.fdb"));
    int falhas = 0;
    try {
        gerarCdopercBench(banco);
        TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();
        operacoes::TConsultasOperacoes consultas(conexao);
        bool emUso = false;
        falhas += informarCdoperc("tipo sem uso: verificação de uso da exclusão (seis tabelas)",
                                  medir(kExecucoes, [] {}, [&] { emUso = consultas.OperacaoEmUso(QStringLiteral("099")); }),
                                  kLimiteEmUsoMs);
        std::printf("  em uso: %s\n", emUso ? "sim" : "não");
        falhas += informarCdoperc("tipo usado: verificação de uso da exclusão",
                                  medir(kExecucoes, [] {}, [&] { emUso = consultas.OperacaoEmUso(QStringLiteral("050")); }),
                                  kLimiteEmUsoMs);
        std::printf("  em uso: %s\n", emUso ? "sim" : "não");
        falhas += informarCdoperc("CFOP sem uso: verificação de uso (notas e tipos)",
                                  medir(kExecucoes, [] {}, [&] { emUso = consultas.CfopEmUso(QStringLiteral("5949")); }),
                                  kLimiteCfopMs);
        std::printf("  em uso: %s\n", emUso ? "sim" : "não");
        int lidos = 0;
        falhas += informarCdoperc("tipo mostrado: leitura do registro pelos parâmetros",
                                  medir(kExecucoes, [] {}, [&] {
                                      lidos += TParametrosBO::getInstancia(conexao)->BuscaCdoperc(QStringLiteral("025"))
                                                   ? 1
                                                   : 0;
                                  }),
                                  kLimiteMostraMs);
        std::printf("  %d de %d lidos\n", lidos, kExecucoes);

        gerarFiliaisBench(banco);
        ValoresLogin().UsuarioLogado = QStringLiteral("ADMIN");
        ValoresLogin().FilialLogada = QStringLiteral("01");
        int gravados = 0;
        int proximo = 700;
        std::unique_ptr<TContasFilialTipoOperacao> contas;
        std::unique_ptr<TLancamentosContabeisTipoOperacao> lancamentos;
        TCdoperc nova;
        const bool porFilial = ContasContabeisPorFilial(conexao);
        falhas += informarCdoperc(
            "tipo gravado: inclusão com contas de 20 filiais e um lançamento, uma transação",
            medir(
                kExecucoes,
                [&] {
                    // What the screen holds when OK is pressed.
                    contas = std::make_unique<TContasFilialTipoOperacao>(conexao);
                    for (int f = 1; f <= kFiliais; ++f) {
                        const QString filial = QStringLiteral("%1").arg(f, 2, 10, QLatin1Char('0'));
                        contas->AdicionaConta(filial, QStringLiteral("1.1"), false);
                        contas->AdicionaConta(filial, QStringLiteral("1.2"), true);
                    }
                    lancamentos = std::make_unique<TLancamentosContabeisTipoOperacao>(conexao, true,
                                                                                     QStringLiteral("01"));
                    TCamposLancamento campos;
                    campos.ContaDeb = QStringLiteral("11");
                    lancamentos->Inclui(campos);
                    nova = TCdoperc();
                    nova.SetCodoper(QString::number(++proximo));
                    nova.SetDescricao(QStringLiteral("REVENDA E SERVICO"));
                    nova.SetTpoperacao(QStringLiteral("4"));
                    nova.SetNop(QStringLiteral("5102/5933"));
                },
                [&] {
                    TGravacaoTipoOperacao gravacao(conexao, nullptr);
                    LigaContabilidadeNaGravacao(gravacao, *contas, *lancamentos, porFilial,
                                                [] { return TEstadoContabilTipoOperacao{true, QStringLiteral("4")}; });
                    gravados += gravacao.Grava(nova, true, QString()) ? 1 : 0;
                }),
            kLimiteGravaMs);
        std::printf("  %d de %d gravados\n", gravados, kExecucoes);
    } catch (const std::exception& e) {
        std::printf("falhou: %s\n", MensagemDe(e).toLocal8Bit().constData());
        return 2;
    }
    return falhas;
}
