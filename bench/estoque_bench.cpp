// Stock movements per second: 10,000 movements written through
// PGRAVA_MVGERAL_COM_ID in one transaction (the stock triggers keep COMPPROD
// up to date on every row), next to 10,000 plain inserts into MVGERAL with
// the triggers switched off, and the ratio between the two: the two sides
// alternate over three rounds and each gives its median.
//
//   cmake -S . -B build-bench-release -G Ninja -DMOVANTA_BUILD_BENCH=ON -DMOVANTA_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
//   cmake --build build-bench-release --target estoque_bench
//   build-bench-release/bench/estoque_bench
#include "core/db/sql_connection.h"
#include "core/db/sql_query.h"
#include "dbupgrade/construtor_banco.h"

#include <QCoreApplication>
#include <QDate>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr int kMovimentos = 10000;
constexpr int kRodadas = 3;

void executar(TSQLConnection& cn, const QString& sql)
{
    TSQLQuery q(&cn);
    q.SQL() << sql;
    q.ExecSQL();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ESTOQUE.FDB"));
    ConstruirBancoNovo(caminho);

    TSQLConnection cn;
    cn.Params << QStringLiteral("Database=") + caminho << QStringLiteral("User_Name=SYSDBA");
    cn.Open();
    const QDate inicio(2000, 1, 1);
    const char* gatilhos[] = {"MVGERAL_BI0", "MVGERAL_AI0", "MVGERAL_BU0", "MVGERAL_AU0", "MVGERAL_AD0"};
    const auto ligarGatilhos = [&](bool Ligados) {
        for (const char* g : gatilhos)
            executar(cn, QStringLiteral("ALTER TRIGGER %1 %2")
                             .arg(QLatin1String(g), Ligados ? QStringLiteral("ACTIVE") : QStringLiteral("INACTIVE")));
    };

    // Through the movement writer, one movement a day so that each one is the
    // latest of its product, as in daily work.
    TSQLQuery grava(&cn);
    grava.SQL() << QStringLiteral(
        "EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID ('01', :PROD, '0000', :DT, 'C', '0001', :TIPO, :DOC, :QT, "
        ":CUSTO, 0, 0, '', '', 'N', 'N', 'I', :ITEM)");
    // Plain inserts of the same rows with the stock triggers off.
    TSQLQuery insere(&cn);
    insere.SQL() << QStringLiteral(
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, TIPOMOV, "
        "DOCUMENTO, QUANTIDADE, PRECOCUSTO, SEQUENCIA) VALUES ('01', :PROD, '0000', :DT, 'C', '0001', :TIPO, "
        ":DOC, :QT, :CUSTO, :SEQ)");

    // One side of a round: 10,000 movements of a product of its own, in one
    // transaction.
    const auto lado = [&](TSQLQuery& Comando, const QString& Produto, const QString& Contador) {
        executar(cn, QStringLiteral("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('%1', 'UN')").arg(Produto));
        QElapsedTimer relogio;
        cn.StartTransaction({});
        relogio.start();
        for (int i = 0; i < kMovimentos; ++i) {
            Comando.ParamByName(QStringLiteral("PROD")).SetAsString(Produto);
            Comando.ParamByName(QStringLiteral("DT")).SetAsDateTime(inicio.addDays(i).startOfDay());
            Comando.ParamByName(QStringLiteral("TIPO"))
                .SetAsString(i % 3 == 2 ? QStringLiteral("51") : QStringLiteral("01"));
            Comando.ParamByName(QStringLiteral("DOC")).SetAsString(QString::number(i));
            Comando.ParamByName(QStringLiteral("QT")).SetAsFloat(1 + i % 7);
            Comando.ParamByName(QStringLiteral("CUSTO")).SetAsFloat(5 + i % 3);
            Comando.ParamByName(Contador).SetAsInteger(i + 1);
            Comando.ExecSQL();
        }
        cn.Commit({});
        return relogio.nsecsElapsed() / 1e6;
    };

    // The two sides alternate, so that a load beside the run weighs on both
    // alike; each figure is the median of its rounds.
    std::vector<double> msGrava, msInsere;
    for (int rodada = 0; rodada < kRodadas; ++rodada) {
        msGrava.push_back(lado(grava, QStringLiteral("1%1").arg(rodada, 5, 10, QLatin1Char('0')),
                               QStringLiteral("ITEM")));
        ligarGatilhos(false);
        msInsere.push_back(lado(insere, QStringLiteral("2%1").arg(rodada, 5, 10, QLatin1Char('0')),
                                QStringLiteral("SEQ")));
        ligarGatilhos(true);
    }
    const auto mediana = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    const double grava50 = mediana(msGrava);
    const double insere50 = mediana(msInsere);

    std::printf("movimentos pelo PGRAVA_MVGERAL_COM_ID: %8.0f por segundo (%.0f ms, mediana de %d rodadas)\n",
                kMovimentos / (grava50 / 1000), grava50, kRodadas);
    std::printf("inserts simples sem gatilhos:          %8.0f por segundo (%.0f ms)\n",
                kMovimentos / (insere50 / 1000), insere50);
    std::printf("razao: %.2fx (meta <= 2x)\n", grava50 / insere50);
    return 0;
}
