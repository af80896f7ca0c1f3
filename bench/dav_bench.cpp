// A new DAV of 100 items saved by its document (header, items, mirrors,
// fiscal-device records, reservations, payment and closing rows, audit
// rows, in one transaction), and a stored DAV of 200 items loaded into a
// whole sale (ConsultaDAV), on the embedded engine. Prints the median and
// the slowest of several runs and the statements run per item.
//
//   cmake -S . -B build-bench -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo
//   cmake --build build-bench --target dav_bench
//   build-bench/bench/dav_bench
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

constexpr int kItensGravados = 100;
constexpr int kGravacoes = 7;
constexpr int kItensLidos = 200;
constexpr int kLeituras = 11;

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
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite 2000 ms)   %.1f comandos por item\n", gravacao.mediana,
                gravacao.pior, gravacao.comandos / kItensGravados);
    std::fflush(stdout);

    TVenda grande;
    novaVenda(grande, &cn, kItensLidos);
    grande.vDocumentoDAV->Gravar(grande);
    const QString codpedido = grande.vCabecalho->GetCodpedido();
    int itens = 0;
    TVendaBO bo(&cn);
    const Tempos leitura = medir(
        kLeituras, [] {},
        [&] {
            cn.StartTransaction({});
            std::shared_ptr<TPedidoc> cabecalho =
                TPedidocDaoImpl(&cn).RetornaPedido(QStringLiteral("01"), QStringLiteral("55"), codpedido, true);
            std::shared_ptr<TVenda> lida = bo.ConsultaDAV(cabecalho);
            itens = lida && lida->vItens ? lida->vItens->Count() : 0;
            cn.Commit({});
        });
    if (itens != kItensLidos) {
        std::fprintf(stderr, "o DAV trouxe %d itens em vez de %d\n", itens, kItensLidos);
        return 1;
    }
    std::printf("DAV de %d itens carregado (ConsultaDAV), %d leituras:\n", kItensLidos, kLeituras);
    std::printf("  mediana %8.3f ms   pior %8.3f ms   (limite 1000 ms)   %.1f comandos por item\n", leitura.mediana,
                leitura.pior, leitura.comandos / kItensLidos);
    std::fflush(stdout);

    RemoverDocumentosDav();
    TEstoqueBO::destruirInstancia();
    TItemBO::destruirInstancia();
    TItemBO::DefinirEstoque({});
    return 0;
}
