// The lookups of the invoicing dialogs over large tables: the entry
// invoices carrying one supplier invoice number among 100,000 entry
// invoices of a branch (both the branch-wide and the supplier-bound
// lookup), and the fiscal coupons of a three-day period among 100,000 ECF
// coupons. Prints the median and the slowest of several runs.
//
//   cmake -S . -B build -G Ninja -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target dialogos_bench
//   build/bench/dialogos_bench
#include "banco_novo_bench.h"

#include "invoicing/dialogs/importa_cupom_fiscal_bo.h"
#include "invoicing/dialogs/notas_mesmo_num_bo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr int kLinhas = 100000;
constexpr int kRodadas = 7;

void gerarDados(BancoNovoBench& banco)
{
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000001', 'ALFA')"));
    banco.executar(QStringLiteral("INSERT INTO FORNECE (CODFORNEC, NOME) VALUES ('000002', 'BETA')"));
    banco.executar(QStringLiteral("INSERT INTO CLIENTE (CODCLIENTE, NOME) VALUES ('00000001', 'MARIA')"));
    // Supplier numbers 1..50,000 twice (one per supplier), so that each
    // lookup finds two entries.
    banco.executar(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE J INTEGER; BEGIN WHILE (I < %1) DO BEGIN J = BIN_SHR(I, 1) + 1; "
        "INSERT INTO NFENTRC (CODEMPRESA, NUMERONF, CODFORNEC, SERIE, NUMERONFORIGINAL, DT_EMISSAO, DT_ENTRADA, "
        "TOTALNF) VALUES ('01', LPAD(:I, 6, '0'), IIF(MOD(:I, 2) = 0, '000001', '000002'), '1', "
        "CAST(:J AS VARCHAR(10)), '2026-12-01', '2026-12-02', 10); "
        "INSERT INTO ENCERRA (CUPOM, PDV, CODEMPRESA, CODCLIENTE, DT_MOVIMENTO, TOTALVENDA, FLAG) VALUES "
        "(LPAD(MOD(:I, 1000000), 6, '0'), LPAD(MOD(:I, 50) + 1, 4, '0'), '01', '00000001', "
        "CAST('2026-12-19' AS TIMESTAMP) - MOD(:I, 1000), 10, 'S'); "
        "I = I + 1; END END")
                       .arg(kLinhas));
}

void mede(const char* Nome, int Esperado, const std::function<int()>& Rodada, double Limite)
{
    std::vector<double> tempos;
    for (int i = 0; i < kRodadas; ++i) {
        QElapsedTimer relogio;
        relogio.start();
        const int achados = Rodada();
        tempos.push_back(relogio.nsecsElapsed() / 1e6);
        if (achados != Esperado) {
            std::fprintf(stderr, "%s: %d linhas, esperadas %d\n", Nome, achados, Esperado);
            std::exit(1);
        }
    }
    std::sort(tempos.begin(), tempos.end());
    std::printf("%-44s mediana %8.1f ms   pior %8.1f ms   (limite %.0f ms)\n", Nome, tempos[tempos.size() / 2],
                tempos.back(), Limite);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    BancoNovoBench banco(QStringLiteral("DIALOGOS.FDB"));
    gerarDados(banco);
    TSessao::getInstancia()->DefineFilial(QStringLiteral("01"));
    TSQLConnection* conexao = TConexao::getInstancia()->GetConexao();

    TNotasMesmoNumBO notas(conexao);
    std::printf("%d notas de entrada, %d cupons ECF:\n", kLinhas, kLinhas);
    mede("notas de mesmo número, filial", 2,
         [&] { return int(notas.NotasDoNumero(QStringLiteral("12345"), QStringLiteral("01")).size()); }, 50);
    mede("notas de mesmo número, fornecedor", 1, [&] {
        return int(notas.NotasDoNumero(QStringLiteral("12345"), QStringLiteral("01"), QStringLiteral("1")).size());
    }, 50);
    TImportaCupomFiscalBO cupons(conexao, QStringLiteral("001"));
    mede("cupons ECF de 3 dias", 400, [&] {
        return cupons.CarregaCupons(TTipoCupomFiscal::ECF, QDate(2026, 12, 16), QDate(2026, 12, 19));
    }, 2000);
    return 0;
}
