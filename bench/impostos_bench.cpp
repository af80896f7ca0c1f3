// The tax engine: the apportioning of the header's discount, freight, other
// expenses and insurance over a sale of 2,000 items (limit 50 ms), and the
// taxes of an interstate invoice of goods items (300 when the command line
// gives no count; limit 2 s for 300), with the statements the calculation
// runs and prepares per item. Prints the median and the slowest of several
// runs.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target impostos_bench
//   build-bench-release/bench/impostos_bench 1000
#include "banco_novo_bench.h"
#include "medicao_bench.h"
#include "nota_interestadual_bench.h"

#include "core/db/comando.h"
#include "core/funcoes/excecao.h"
#include "model/impostos/motor/imposto_bo.h"
#include "model/impostos/motor/venda_nf.h"
#include "model/pedidos/itens/item.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/produto/cadastro/produto.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <vector>

namespace {

constexpr int kItensRateio = 2000;
constexpr int kItensPadrao = 300;
constexpr int kExecucoes = 11;
constexpr int kCalculos = 3;
constexpr double kLimiteRateioMs = 50;
constexpr double kLimiteCalculoMs = 2000;

// An invoicing sale whose header carries a discount, freight, other
// expenses and insurance, with kItens items of random values; every tenth
// item a service, every fiftieth cancelled.
std::unique_ptr<TVendaNF> vendaEmMemoria(int kItens)
{
    std::mt19937 gerador(11);
    std::uniform_int_distribution<int> centavos(1, 99999);
    std::uniform_int_distribution<int> dado(1, 9);
    auto venda = std::make_unique<TVendaNF>();
    TPedidoc& cab = *venda->vCabecalho;
    cab.SetDescontoperc(3);
    cab.SetDescontovlr(125.37);
    cab.SetFrete(987.65);
    cab.SetOutrasdespesas(43.21);
    cab.SetSeguro(55.55);
    auto mercadoria = std::make_shared<TProduto>();
    mercadoria->SetTipoprod(QStringLiteral("R"));
    auto servico = std::make_shared<TProduto>();
    servico->SetTipoprod(QStringLiteral("S"));
    for (int i = 0; i < kItens; ++i) {
        auto item = std::make_shared<TItem>();
        item->SetProduto(i % 10 == 9 ? servico : mercadoria);
        item->SetPrecoVenda(centavos(gerador) / 100.0);
        item->SetQuantidade(dado(gerador));
        item->SetTruncaValorItem(i % 3 == 0);
        if (i % 50 == 49)
            item->SetStatus(tsCancelado);
        venda->vItens->Adiciona(item);
    }
    return venda;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int kItensCalculo = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kItensPadrao;
    BancoNovoBench banco(QStringLiteral("impostos_bench.fdb"));
    gerarCadastrosInterestaduais(banco, kItensCalculo);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TImpostoBO* bo = TImpostoBO::getInstancia(&banco.cn, QStringLiteral("01"));
    int falhas = 0;

    std::unique_ptr<TVendaNF> grande = vendaEmMemoria(kItensRateio);
    const Tempos rateio = medir(kExecucoes, [] {}, [&] { bo->RatearValores(*grande, true); });
    std::printf("rateio do cabeçalho em %d itens, %d execuções:\n", kItensRateio, kExecucoes);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)\n", rateio.mediana, rateio.pior,
                kLimiteRateioMs);
    if (rateio.mediana > kLimiteRateioMs)
        ++falhas;

    std::unique_ptr<TVendaNF> nota = vendaInterestadual(&banco.cn);
    const int itens = nota->vItens->Count();
    quint64 comandos = 0;
    quint64 preparos = 0;
    QString erro;
    const auto calcular = [&] {
        if (!erro.isEmpty())
            return;
        const quint64 antes = db::Comando::executados();
        const quint64 preparadosAntes = db::Comando::preparados();
        try {
            bo->CalcularImpostos(*nota, true);
        } catch (const std::exception& e) {
            erro = MensagemDe(e);
        }
        comandos = db::Comando::executados() - antes;
        preparos = db::Comando::preparados() - preparadosAntes;
    };
    const Tempos calculo = medir(kCalculos, [] {}, calcular);
    std::printf("impostos de uma nota interestadual de %d itens:\n", itens);
    if (!erro.isEmpty()) {
        std::printf("  o cálculo parou: %s\n", qPrintable(QString(erro).replace(QLatin1Char('\r'), QLatin1Char(' '))));
        std::printf("  comandos até parar: %llu\n", static_cast<unsigned long long>(comandos));
        TImpostoBO::destruirInstancia();
        return falhas;
    }
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite %.0f ms)\n", calculo.mediana, calculo.pior,
                kLimiteCalculoMs);
    std::printf("  %.3f ms por item\n", calculo.mediana / std::max(itens, 1));
    std::printf("  comandos: %llu por nota, %.2f por item; preparos: %llu por nota, %.2f por item\n",
                static_cast<unsigned long long>(comandos), static_cast<double>(comandos) / std::max(itens, 1),
                static_cast<unsigned long long>(preparos), static_cast<double>(preparos) / std::max(itens, 1));
    if (kItensCalculo == kItensPadrao && calculo.mediana > kLimiteCalculoMs)
        ++falhas;
    if (qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL"))
        imprimirMaisExecutados("cálculo", 15, [&] { bo->CalcularImpostos(*nota, true); });
    TImpostoBO::destruirInstancia();
    return falhas;
}
