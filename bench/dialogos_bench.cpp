// The lookups of the invoicing dialogs over large tables: the entry
// invoices carrying one supplier invoice number among 100,000 entry
// invoices of a branch (both the branch-wide and the supplier-bound
// lookup), and the fiscal coupons of a three-day period among 100,000 ECF
// coupons; and the import of an insurer's service order of 100 lines into
// the registers (each run in a transaction rolled back). Prints the median
// and the slowest of several runs.
//
//   cmake -S . -B build -G Ninja -DMOVANTA_BUILD_BENCH=ON
//   cmake --build build --target dialogos_bench
//   build/bench/dialogos_bench
#include "banco_novo_bench.h"

#include "core/db/sql_query.h"
#include "invoicing/dialogs/imports/class_porto_seguro.h"
#include "invoicing/dialogs/imports/importa_cupom_fiscal_bo.h"
#include "invoicing/documents/notas_mesmo_num_bo.h"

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

    PortoCAPS::buscarDAV os;
    PortoCAPS::cliente cliente;
    cliente.CPF = QStringLiteral("12345678909");
    cliente.xNome = QStringLiteral("CLIENTE DA OS");
    cliente.cMun = 3550308;
    cliente.xMun = QStringLiteral("SAO PAULO");
    cliente.UF = QStringLiteral("SP");
    os.cliente = cliente;
    QList<PortoCAPS::produto> linhas;
    for (int i = 0; i < 100; ++i) {
        PortoCAPS::produto p;
        p.cProd = QStringLiteral("PC-%1").arg(i);
        p.xProd = QStringLiteral("PECA %1").arg(i);
        p.clas = i % 5 == 0 ? QStringLiteral("S") : QStringLiteral("P");
        p.NCM = i % 5 == 0 ? QString() : QStringLiteral("8708%1").arg(i % 20, 4, 10, QLatin1Char('0'));
        p.codServico = i % 5 == 0 ? QStringLiteral("1401") : QString();
        p.codSubItemServico = i % 5 == 0 ? QStringLiteral("14.01") : QString();
        linhas << p;
    }
    os.produto = linhas;
    TClassPortoSeguro parceiro(conexao, QStringLiteral("01"), QStringLiteral("19/12/2026"));
    mede("importação de OS de 100 linhas", 100, [&] {
        conexao->StartTransaction(TTransactionDesc{});
        parceiro.PImportaCadastrosPortoSeguro(os);
        TSQLQuery q(conexao);
        q.SQL() << QStringLiteral("SELECT COUNT(*) FROM PRODUTO WHERE REFERENCIA STARTING WITH 'PC-'");
        q.Open();
        const int n = q.Fields(0).AsInteger();
        q.Close();
        conexao->Rollback(TTransactionDesc{});
        return n;
    }, 2000);
    return 0;
}
