// The small sales registers over a large customer register: 200,000
// customers spread over 500 routes and 100 sale types, with 50,000 orders
// (half of them invoiced), in a fresh embedded database; then the routes
// register's "Calcula Nº de Clientes p/Todas as Rotas" (every route's
// customer count set afresh from the customers, in one statement), the
// single route's count, and the sale types register's deletion checks
// (customers, invoices, orders and progressive discount ranges of the type)
// for a type in use and for one nothing uses, timed, best of five runs each.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target registros_pequenos_bench
//   build-bench-release/bench/registros_pequenos_bench
#include "banco_novo_bench.h"

#include "core/db/sql_direto.h"
#include "registers/sales/cadastro_rotas_bo.h"
#include "registers/sales/cadastro_tipo_venda_bo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>

namespace {

constexpr int kClientes = 200000;
constexpr int kRotas = 500;
constexpr int kTiposVenda = 100;
constexpr int kPedidos = 50000;
constexpr int kRodadas = 5;

void preencher(BancoNovoBench& Banco)
{
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                  "INSERT INTO ROTAS (CODROTA, NOMEROTA, COMPOSICAO, NUMLOCALIDADES, NUMCLIENTES) "
                                  "VALUES (LPAD(:I, 5, '0'), 'ROTA ' || :I, 'BAIRROS DA ROTA ' || :I, 3, 0); "
                                  "I = I + 1; END END")
                       .arg(kRotas));
    // One customer in ten has no route; the others go round the routes (the
    // route's number made an integer: dialect 1 divides as a double).
    // One customer in four has no sale type; the others go round the types.
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I <= %1) DO BEGIN "
                                  "INSERT INTO TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO) "
                                  "VALUES (LPAD(:I, 4, '0'), 'TIPO ' || :I, 1); I = I + 1; END END")
                       .arg(kTiposVenda + 1));
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                  "INSERT INTO CLIENTE (CODCLIENTE, NOME, ATIVO, CODROTA, CODTVENDA) VALUES (LPAD(:I, 8, '0'), "
                                  "'CLIENTE ' || :I, 'S', IIF(MOD(:I, 10) = 0, NULL, LPAD(CAST(MOD(:I, %2) + 1 AS INTEGER), 5, '0')), "
                                  "IIF(MOD(:I, 4) = 0, NULL, LPAD(CAST(MOD(:I, %3) + 1 AS INTEGER), 4, '0'))); "
                                  "I = I + 1; END END")
                       .arg(kClientes)
                       .arg(kRotas)
                       .arg(kTiposVenda));
    Banco.executar(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
                                  "INSERT INTO PEDIDOC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, ID_DAVPV, CODTVENDA) "
                                  "VALUES ('01', 'P', LPAD(:I, 8, '0'), :I, LPAD(CAST(MOD(:I, %2) + 1 AS INTEGER), 4, '0')); "
                                  "IF (MOD(:I, 2) = 0) THEN INSERT INTO NFSAIDC (CODEMPRESA, TIPOPEDIDO, CODPEDIDO, NUMNF) "
                                  "VALUES ('01', 'P', LPAD(:I, 8, '0'), LPAD(:I, 6, '0')); "
                                  "I = I + 1; END END")
                       .arg(kPedidos)
                       .arg(kTiposVenda));
}

// The best of the runs, in milliseconds.
double melhor(const std::function<void()>& Passo)
{
    double r = 1e18;
    for (int i = 0; i < kRodadas; ++i) {
        QElapsedTimer t;
        t.start();
        Passo();
        r = std::min(r, t.nsecsElapsed() / 1e6);
    }
    return r;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("registros_pequenos_bench.fdb"));

    QElapsedTimer relogio;
    relogio.start();
    preencher(banco);
    std::printf("%d clientes em %d rotas gravados em %lld ms (%d com rota)\n", kClientes, kRotas,
                static_cast<long long>(relogio.elapsed()),
                db::PrimeiroValor(&banco.cn, QStringLiteral("SELECT COUNT(*) FROM CLIENTE WHERE CODROTA IS NOT NULL"))
                    .toInt());

    TCadastroRotasBO rotas(&banco.cn);
    const double todas = melhor([&] { rotas.RecalculaClientes(); });
    int conferidos = 0;
    const double uma = melhor([&] { conferidos = rotas.ClientesDaRota(QStringLiteral("00250")); });
    const auto rota = rotas.Retorna(QStringLiteral("00250"));
    std::printf("Calcula Nº de Clientes p/Todas as Rotas: %.1f ms (alvo < 2000 ms)%s\n", todas,
                todas < 2000 ? "" : "  ACIMA DO ALVO");
    std::printf("Calcula Nº de Clientes (uma rota): %.2f ms, %d clientes; gravado na rota: %d\n", uma, conferidos,
                rota ? rota->GetNumclientes() : -1);

    // Type 0050 is used by customers, orders and invoices; 0101 by nothing,
    // so every check reads to its end.
    TCadastroTipoVendaBO tipos(&banco.cn);
    QString aviso;
    const double usado = melhor([&] { aviso = tipos.UsoQueImpedeExclusao(QStringLiteral("0050")); });
    QString livre;
    const double naoUsado = melhor([&] { livre = tipos.UsoQueImpedeExclusao(QStringLiteral("0101")); });
    std::printf("Exclusão de tipo de venda, verificações (tipo usado): %.2f ms (alvo < 200 ms)%s\n", usado,
                usado < 200 ? "" : "  ACIMA DO ALVO");
    std::printf("Exclusão de tipo de venda, verificações (tipo sem uso): %.2f ms (alvo < 200 ms)%s; aviso %s\n",
                naoUsado, naoUsado < 200 ? "" : "  ACIMA DO ALVO", livre.isEmpty() ? "nenhum" : "INESPERADO");
    if (aviso.isEmpty())
        std::printf("O tipo usado não foi recusado: INESPERADO\n");
    return todas < 2000 && usado < 200 && naoUsado < 200 && !aviso.isEmpty() && livre.isEmpty() ? 0 : 1;
}
