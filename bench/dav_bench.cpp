// A new DAV saved by its document (header, items, mirrors, fiscal-device
// records, reservations, payment and closing rows, audit rows, in one
// transaction), and a stored DAV of as many items loaded into a whole sale
// (ConsultaDAV), on the embedded engine. The item count comes from the
// command line (300 when none). Prints the median and the slowest of three
// runs, the cost and the statements run and prepared per item; with
// MOVANTA_BENCH_SQL set, the statements each step runs most often.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target dav_bench
//   build-bench/bench/dav_bench 1000
#include "banco_novo_bench.h"
#include "medicao_bench.h"
#include "support/documento_dav_teste.h"

#include "core/db/comando.h"
#include "model/estoque/movimento/estoque_bo.h"
#include "model/impostos/motor/impostos_pedido.h"
#include "model/pagamentos/fechamento/col_pagamentos.h"
#include "model/pedidos/dav/documentos_dav.h"
#include "model/pedidos/itens/item_bo.h"
#include "model/pedidos/pedido/pedidoc.h"
#include "model/pedidos/pedido/pedidoc_dao.h"
#include "model/pedidos/venda/venda.h"
#include "model/pedidos/venda/venda_bo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kItensPadrao = 300;
constexpr int kGravacoes = 3;
constexpr int kLeituras = 3;

// A new DAV of that many items (2 units each at 10.00), paid in cash,
// entered through its document.
void novaVenda(TVenda& Venda, TSQLConnection* Conexao, int Itens)
{
    documentoDav::iniciar(Venda, Conexao, 0, QStringLiteral("D"), std::make_shared<TParamdav>());
    for (int i = 1; i <= Itens; ++i)
        documentoDav::entrarItem(Venda, i);
    Venda.vPagamentos->SetDinheiro(20.0 * Itens);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const int kItensGravados = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : kItensPadrao;
    const int kItensLidos = kItensGravados;
    const bool comandosMaisExecutados = qEnvironmentVariableIsSet("MOVANTA_BENCH_SQL");
    BancoNovoBench banco(QStringLiteral("DAV.FDB"));
    TSQLConnection& cn = banco.cn;
    cn.StartTransaction({});
    documentoDav::gravarCadastros([&](const QString& Sql) { banco.executar(Sql); }, kItensLidos);
    cn.Commit({});
    documentoDav::entrarNaFilial();
    TItemBO::DefinirEstoque([](TSQLConnection* Conexao) {
        return std::shared_ptr<IEstoquePedido>(TEstoqueBO::getInstancia(Conexao), [](IEstoquePedido*) {});
    });
    TItemBO::DefinirImpostos(std::make_shared<TImpostosPedido>());
    TItemBO::getInstancia(&cn, QStringLiteral("01"));
    RegistrarDocumentosDav();

    std::unique_ptr<TVenda> venda;
    const Tempos gravacao = medir(
        kGravacoes,
        [&] {
            venda = std::make_unique<TVenda>();
            novaVenda(*venda, &cn, kItensGravados);
        },
        [&] { venda->vDocumentoDAV->Gravar(*venda); });
    std::printf("DAV novo de %d itens gravado (%s), %d vezes:\n", kItensGravados,
                qPrintable(venda->vCabecalho->GetId_davpv()), kGravacoes);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   %.3f ms por item   %.2f comandos e %.2f preparos por item\n",
                gravacao.mediana, gravacao.pior, gravacao.mediana / kItensGravados, gravacao.comandos / kItensGravados,
                gravacao.preparos / kItensGravados);
    std::fflush(stdout);
    if (comandosMaisExecutados)
        imprimirMaisExecutados(
            "gravação", 30, [&] { venda->vDocumentoDAV->Gravar(*venda); },
            [&] {
                venda = std::make_unique<TVenda>();
                novaVenda(*venda, &cn, kItensGravados);
            });

    TVenda grande;
    novaVenda(grande, &cn, kItensLidos);
    grande.vDocumentoDAV->Gravar(grande);
    const QString codpedido = grande.vCabecalho->GetCodpedido();
    int itens = 0;
    TVendaBO bo(&cn);
    const auto carregar = [&] {
        cn.StartTransaction({});
        std::shared_ptr<TPedidoc> cabecalho =
            TPedidocDaoImpl(&cn).RetornaPedido(QStringLiteral("01"), QStringLiteral("55"), codpedido, true);
        std::shared_ptr<TVenda> lida = bo.ConsultaDAV(cabecalho);
        itens = lida && lida->vItens ? lida->vItens->Count() : 0;
        cn.Commit({});
    };
    const Tempos leitura = medir(kLeituras, [] {}, carregar);
    if (itens != kItensLidos) {
        std::fprintf(stderr, "o DAV trouxe %d itens em vez de %d\n", itens, kItensLidos);
        return 1;
    }
    std::printf("DAV de %d itens carregado (ConsultaDAV), %d leituras:\n", kItensLidos, kLeituras);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   %.3f ms por item   %.2f comandos e %.2f preparos por item\n",
                leitura.mediana, leitura.pior, leitura.mediana / kItensLidos, leitura.comandos / kItensLidos,
                leitura.preparos / kItensLidos);
    std::fflush(stdout);
    if (comandosMaisExecutados)
        imprimirMaisExecutados("carga", 30, carregar);

    RemoverDocumentosDav();
    TEstoqueBO::destruirInstancia();
    TItemBO::destruirInstancia();
    TItemBO::DefinirEstoque({});
    return 0;
}
