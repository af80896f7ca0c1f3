// The free-serial scan of the serial reservation: 10,000 CONTSER rows of
// one product (free entries, entries reserved for other documents, blocked
// ones, exits and older rows), and the one statement that lists the serials
// free for an item. Target: under 300 ms.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target serial_bench
//   build-bench-release/bench/serial_bench
#include "banco_novo_bench.h"
#include "model/estoque/series/informacoes_pedido.h"
#include "model/estoque/series/reserva_seriais_dao.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

namespace {

constexpr int kSeriais = 10000;
constexpr int kRepeticoes = 5;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("SERIAIS.FDB"));
    banco.executar(QStringLiteral("INSERT INTO PRODUTO (CODPROD, DESCRICAO, CONTROLESERIE) VALUES ('000777', 'TV', 'S')"));
    // One row in ten reserved elsewhere, one in twenty blocked, one in ten
    // already sold, one in ten an older row of its serial.
    banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO CONTSER (NUMSERIE, CODPROD, CODEMPRESA, TIPOMOV, DOCUMENTO, CODIGOAGENTE, MOVATUAL, "
        "DT_MOVIMENTO, DOCTORESERVA, TIPODOCRESERVA, MOTIVOBLOQUEIO, ID_ITEM) VALUES ("
        "'SN' || LPAD(:I, 6, '0'), '000777', '01', IIF(MOD(:I, 10) = 3, '51', '01'), 'NFE' || MOD(:I, 97), "
        "'F0001', IIF(MOD(:I, 10) = 7, 'N', 'S'), CAST('2025-01-01' AS TIMESTAMP) + MOD(:I, 365), "
        "IIF(MOD(:I, 10) = 5, '00000099', NULL), IIF(MOD(:I, 10) = 5, '51', NULL), "
        "IIF(MOD(:I, 20) = 9, 'AVARIA', NULL), 0); I = I + 1; END END")
                       .arg(kSeriais));
    for (int i = 0; i < 50; ++i)
        banco.executar(QStringLiteral("INSERT INTO SERIALBLOQ (CODPROD, NUMSERIE) VALUES ('000777', 'SN%1')")
                           .arg(i * 13, 6, 10, QLatin1Char('0')));

    TColecaoInformacoesPedido pedidos;
    pedidos.Adiciona(QStringLiteral("01"), QStringLiteral("51"), QStringLiteral("00000010"));
    TReservaSeriaisDao dao(&banco.cn);
    QElapsedTimer relogio;
    double melhor = 1e12;
    int achados = 0;
    for (int r = 0; r < kRepeticoes; ++r) {
        relogio.start();
        achados = dao.SeriaisDisponiveis(QStringLiteral("000777"), 1, pedidos).size();
        melhor = std::min(melhor, relogio.nsecsElapsed() / 1e6);
    }
    std::printf("free-serial scan over %d CONTSER rows: %d offered, best of %d runs %.1f ms (target < 300 ms)\n",
                kSeriais, achados, kRepeticoes, melhor);
    return 0;
}
