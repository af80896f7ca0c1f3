// The issuing form's refresh of the totals (FAtualizaTotaisNota) of an
// interstate invoice of 200 goods items, "Emitir NF" marked on a single
// series, on the embedded engine and a new database, over the recording
// fake screen and entry form of the tests (limit 300 ms), and the form's
// Create on the same order (limit 1 s). Prints the median and the slowest of
// several runs and the statements run per item.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target faturamento_totais_bench
//   build-bench/bench/faturamento_totais_bench
#include "banco_novo_bench.h"
#include "invoicing/issuing/documento_entrada_falso.h"
#include "invoicing/issuing/visao_fatura_falsa.h"
#include "invoicing/issuing/setup/preparacao_fatura.h"
#include "medicao_bench.h"
#include "mensagens_bench.h"
#include "nota_interestadual_bench.h"

#include "core/texto/formato_br.h"
#include "invoicing/issuing/motor_fatura.h"
#include "invoicing/issuing/taxes/totais_fatura.h"
#include "model/fiscal/emissao/emissor_nf_bo.h"
#include "model/impostos/motor/digitacao_emissao_nf_bo.h"
#include "model/impostos/motor/imposto_bo.h"

#include <QCoreApplication>
#include <cstdio>

namespace {

constexpr int kItens = 200;
constexpr int kExecucoes = 11;
constexpr double kLimiteMs = 300;
constexpr double kLimiteCriacaoMs = 1000;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("faturamento_totais_bench.fdb"));
    gerarCadastrosInterestaduais(banco, kItens);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    Mensagens mensagens;

    DocumentoEntradaFalso entrada;
    entrada.campos.CodPedido = QStringLiteral("00000001");
    entrada.campos.CodCliente = QStringLiteral("00000001");
    entrada.campos.CodOper = QStringLiteral("500");
    entrada.venda = vendaInterestadual(&banco.cn);
    entrada.documento = std::make_unique<TDigitacaoEmissaoNfBO>(&banco.cn);
    VisaoFaturaFalsa visao;
    visao.textos[QStringLiteral("CheckImprimir")] = QStringLiteral("S");
    visao.indices[QStringLiteral("rgTipoNota")] = 0;
    visao.indices[QStringLiteral("TipoFrete")] = 0;
    for (const char* edit : {"Frete", "OutrasDespesas", "DescontoVlr", "DescontoPerc", "Seguro"})
        visao.textos[QString::fromLatin1(edit)] = formatoBR::numero(0, 2);
    visao.textos[QStringLiteral("Frete")] = formatoBR::numero(150, 2);
    visao.textos[QStringLiteral("DescontoPerc")] = formatoBR::numero(3, 2);

    TMotorFatura motor(visao, entrada, &banco.cn);
    motor.DefinirDocumentoDigitacao(entrada.documento.get());
    bool certo = true;
    const Tempos t = medir(kExecucoes, [] {}, [&] { certo = motor.Totais().FAtualizaTotaisNota() && certo; });
    const int itens = entrada.venda->vItens->Count();
    std::printf("totais de uma nota interestadual de %d itens (Emitir NF, série única), %d execuções:\n", itens,
                kExecucoes);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   %.1f comandos por item\n", t.mediana,
                t.pior, kLimiteMs, t.comandos / std::max(itens, 1));
    std::printf("  valor da nota: %s\n", qPrintable(visao.textos.value(QStringLiteral("ValorNotaFiscal"))));

    // The form's set-up on the same order: the operation, the documents,
    // the carrier, the payment forms, the texts and the totals.
    const Tempos criacao = medir(kExecucoes, [] {}, [&] {
        TMotorFatura m(visao, entrada, &banco.cn);
        m.DefinirDocumentoDigitacao(entrada.documento.get());
        m.Preparacao().Create();
    });
    std::printf("Create do formulário sobre a mesma nota:\n");
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)   %.1f comandos por item\n", criacao.mediana,
                criacao.pior, kLimiteCriacaoMs, criacao.comandos / std::max(itens, 1));
    TEmissorNFBO::destruirInstancia();
    TImpostoBO::destruirInstancia();
    if (mensagens.quantas > 0)
        std::fprintf(stderr, "%d mensagens\n", mensagens.quantas);
    return (certo && mensagens.quantas == 0 && t.mediana <= kLimiteMs && criacao.mediana <= kLimiteCriacaoMs) ? 0 : 1;
}
