// The origin-document search of a sale return over 500 invoices of one
// customer, 5 lines of 2 units each, none returned yet: the invoices found with every
// line and what it can still give back, as the return screen asks for them
// when the clerk types no document. Prints the median and the slowest of
// several searches.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target origem_devolucao_bench
//   build-bench-release/bench/origem_devolucao_bench
#include "banco_novo_bench.h"

#include "model/estoque/movimento/estoque_bo.h"
#include "model/pedidos/devolucoes/devolucao_venda_bo.h"
#include "model/pedidos/devolucoes/documento_origem.h"
#include "model/pedidos/itens/produto_bo.h"
#include "model/pedidos/devolucoes/selecao_docto_origem_filtro.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kNotas = 500;
constexpr int kLinhas = 5;
constexpr int kBuscas = 5;

void gerarNotas(BancoNovoBench& banco)
{
    banco.executar(QStringLiteral("UPDATE FILIAIS SET CGC = '11222333000181', SERIESINTEGRA = '5' WHERE CODEMPRESA = '01'"));
    banco.executar(QStringLiteral("UPDATE PARATLM SET MASCQUANT = '#,##0.000', DEVOLSEMPRECREDITO = 'N'"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME, CGCCPF) VALUES ('00000001', 'MARIA', '12345678909')"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, TIPOPROD) VALUES ('000123', 'CAFE', 'R')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO) VALUES ('001', 'N', 'V')"));
    banco.executar(QStringLiteral("INSERT INTO CDOPERC (CODOPER, DEVVENDA, TPOPERACAO) VALUES ('002', 'S', 'D')"));
    banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; DECLARE N VARCHAR(8); BEGIN "
        "WHILE (I < %1) DO BEGIN N = LPAD(I + 1000, 8, '0'); "
        "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, CODCLIENTE, CODOPER, FATURADO) "
        "VALUES ('01', '51', :N, '00000001', '001', 'S'); "
        "INSERT INTO NFSAIDC (CODEMPRESA, NUMNF, SERIE, CODCLIENTE, CODOPER, CANCELADO, TIPOPEDIDO, "
        "CODPEDIDO) VALUES ('01', :N, '03', '00000001', '001', 'N', '51', :N); J = 1; "
        "WHILE (J <= %2) DO BEGIN INSERT INTO NFSAIDI (CODEMPRESA, NUMNF, SERIE, CODPROD, CODGRADE, "
        "ID_ITEM, QUANTIDADE, PRECOUNIT) VALUES ('01', :N, '03', '000123', '0000', :J, 2, 10); "
        "J = J + 1; END I = I + 1; END END")
                       .arg(kNotas)
                       .arg(kLinhas));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("ORIGEM.FDB"));
    gerarNotas(banco);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));

    TSelecaoDoctoOrigemFiltro filtro;
    filtro.SetCodempresa(QStringLiteral("01"));
    filtro.SetCodcliente(QStringLiteral("00000001"));
    filtro.SetTipoDoctoOrigem(QStringLiteral("NF"));
    filtro.SetSeriePdv(QStringLiteral("3"));

    std::vector<double> tempos;
    for (int i = 0; i < kBuscas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        const auto lista = TDevolucaoVendaBO::getInstancia()->RetornaDocumentosOrigem(filtro, 0, {});
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        if (!lista || lista->Count() != kNotas || lista->Total() != kNotas * kLinhas * 2) {
            std::fprintf(stderr, "a busca trouxe %d notas (total %.2f)\n", lista ? lista->Count() : 0,
                         lista ? lista->Total() : 0.0);
            return 1;
        }
        // Each search starts from nothing read, as a new return does.
        TDevolucaoVendaBO::destruirInstancia();
        TProdutoBO::destruirInstancia();
        TEstoqueBO::destruirInstancia();
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("busca de origem em %d notas de %d linhas, %d buscas:\n", kNotas, kLinhas, kBuscas);
    std::printf("  mediana %9.1f ms   pior %9.1f ms   (limite 3000 ms)\n", tempos[tempos.size() / 2], tempos.back());
    return 0;
}
