// Stock movements per second: 10,000 movements written through
// PGRAVA_MVGERAL_COM_ID in one transaction (the stock triggers keep COMPPROD
// up to date on every row), next to 10,000 plain inserts into MVGERAL with
// the triggers switched off, and the ratio between the two.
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
#include <cstdio>

namespace {

constexpr int kMovimentos = 10000;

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
    executar(cn, QStringLiteral("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000001', 'UN')"));
    executar(cn, QStringLiteral("INSERT INTO PRODUTO (CODPROD, UNIDADESAIDA) VALUES ('000002', 'UN')"));

    const QDate inicio(2000, 1, 1);
    QElapsedTimer relogio;

    // Through the movement writer, one movement a day so that each one is the
    // latest of its product, as in daily work.
    TSQLQuery grava(&cn);
    grava.SQL() << QStringLiteral(
        "EXECUTE PROCEDURE PGRAVA_MVGERAL_COM_ID ('01', '000001', '0000', :DT, 'C', '0001', :TIPO, :DOC, :QT, "
        ":CUSTO, 0, 0, '', '', 'N', 'N', 'I', :ITEM)");
    cn.StartTransaction({});
    relogio.start();
    for (int i = 0; i < kMovimentos; ++i) {
        grava.ParamByName(QStringLiteral("DT")).SetAsDateTime(inicio.addDays(i).startOfDay());
        grava.ParamByName(QStringLiteral("TIPO")).SetAsString(i % 3 == 2 ? QStringLiteral("51") : QStringLiteral("01"));
        grava.ParamByName(QStringLiteral("DOC")).SetAsString(QString::number(i));
        grava.ParamByName(QStringLiteral("QT")).SetAsFloat(1 + i % 7);
        grava.ParamByName(QStringLiteral("CUSTO")).SetAsFloat(5 + i % 3);
        grava.ParamByName(QStringLiteral("ITEM")).SetAsInteger(i + 1);
        grava.ExecSQL();
    }
    cn.Commit({});
    const double msGrava = relogio.nsecsElapsed() / 1e6;

    // Plain inserts of the same rows with the stock triggers off.
    const char* gatilhos[] = {"MVGERAL_BI0", "MVGERAL_AI0", "MVGERAL_BU0", "MVGERAL_AU0", "MVGERAL_AD0"};
    for (const char* g : gatilhos)
        executar(cn, QStringLiteral("ALTER TRIGGER %1 INACTIVE").arg(QLatin1String(g)));
    TSQLQuery insere(&cn);
    insere.SQL() << QStringLiteral(
        "INSERT INTO MVGERAL (CODEMPRESA, CODPROD, CODGRADE, DT_MOVIMENTO, TIPOAGENTE, CODIGOAGENTE, TIPOMOV, "
        "DOCUMENTO, QUANTIDADE, PRECOCUSTO, SEQUENCIA) VALUES ('01', '000002', '0000', :DT, 'C', '0001', :TIPO, "
        ":DOC, :QT, :CUSTO, :SEQ)");
    cn.StartTransaction({});
    relogio.restart();
    for (int i = 0; i < kMovimentos; ++i) {
        insere.ParamByName(QStringLiteral("DT")).SetAsDateTime(inicio.addDays(i).startOfDay());
        insere.ParamByName(QStringLiteral("TIPO")).SetAsString(i % 3 == 2 ? QStringLiteral("51") : QStringLiteral("01"));
        insere.ParamByName(QStringLiteral("DOC")).SetAsString(QString::number(i));
        insere.ParamByName(QStringLiteral("QT")).SetAsFloat(1 + i % 7);
        insere.ParamByName(QStringLiteral("CUSTO")).SetAsFloat(5 + i % 3);
        insere.ParamByName(QStringLiteral("SEQ")).SetAsInteger(i + 1);
        insere.ExecSQL();
    }
    cn.Commit({});
    const double msInsere = relogio.nsecsElapsed() / 1e6;
    for (const char* g : gatilhos)
        executar(cn, QStringLiteral("ALTER TRIGGER %1 ACTIVE").arg(QLatin1String(g)));

    std::printf("movimentos pelo PGRAVA_MVGERAL_COM_ID: %8.0f por segundo (%.0f ms)\n", kMovimentos / (msGrava / 1000),
                msGrava);
    std::printf("inserts simples sem gatilhos:          %8.0f por segundo (%.0f ms)\n", kMovimentos / (msInsere / 1000),
                msInsere);
    std::printf("razao: %.1fx\n", msGrava / msInsere);
    return 0;
}
