// What a new database costs: the time to build one with the whole compiled-in
// schema (the program's first start and the test template), the time of one
// dictionary pass over it (every upgrade), and the time of the copy each
// database test makes of the template. Targets on the development machine:
// the first two under 10 s, the copy under 20 ms.
//
//   construtor_bench [dictionary file]
//
// With a file, that dictionary stands for the compiled-in one (to measure a
// dictionary of the full size before it is merged).

#include "core/db/sql_connection.h"
#include "dbupgrade/atualizacao_base_dados.h"
#include "dbupgrade/construtor_banco.h"
#include "support/copia_arquivo.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    QTemporaryDir pasta;
    if (!pasta.isValid())
        return 1;
    qputenv("MOVANTA_HOME", pasta.path().toLocal8Bit());
    const QString modelo = pasta.filePath(QStringLiteral("MODELO.FDB"));

    try {
        EsquemaBanco esquema = EsquemaBanco::doPrograma();
        if (argc > 1) {
            QFile arquivo(QString::fromLocal8Bit(argv[1]));
            if (!arquivo.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "não foi possível ler %s\n", argv[1]);
                return 1;
            }
            esquema.dicionario = arquivo.readAll();
        }
        QElapsedTimer t;
        t.start();
        ConstruirBancoNovo(modelo, esquema);
        const qint64 construcao = t.elapsed();

        TSQLConnection conexao;
        conexao.Params << QStringLiteral("Database=") + modelo << QStringLiteral("User_Name=SYSDBA");
        conexao.Open();
        int erros = 0;
        TAtualizacaoBaseDados upgrader(
            &conexao, {}, [&](const QString&, const QString&) { ++erros; }, true);
        upgrader.DefinirDicionario(esquema.dicionario);
        t.restart();
        upgrader.PAtualizaEstruturaDicionario();
        const qint64 passe = t.elapsed();
        conexao.Close();

        // The per-test copy: the fixture's kernel copy against the plain
        // copy loop, alternating, median of each.
        const QString copia = pasta.filePath(QStringLiteral("COPIA.FDB"));
        std::vector<double> nucleo, simples;
        for (int i = 0; i < 15; ++i) {
            for (int lado = 0; lado < 2; ++lado) {
                QFile::remove(copia);
                QElapsedTimer c;
                c.start();
                const bool ok = lado == 0 ? copiarArquivo(modelo, copia) : QFile::copy(modelo, copia);
                if (!ok)
                    throw std::runtime_error("a copia do banco falhou");
                (lado == 0 ? nucleo : simples).push_back(static_cast<double>(c.nsecsElapsed()) / 1e6);
            }
        }
        const auto mediana = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v[v.size() / 2];
        };

        std::printf("banco novo com o dicionario inteiro: %lld ms\n", static_cast<long long>(construcao));
        std::printf("um passe do dicionario:              %lld ms (%d erros)\n", static_cast<long long>(passe), erros);
        std::printf("copia por teste (%lld KiB):          %.1f ms (meta <= 20 ms; copia simples %.1f ms)\n",
                    static_cast<long long>(QFile(copia).size() / 1024), mediana(nucleo), mediana(simples));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falhou: %s\n", e.what());
        return 1;
    }
    return 0;
}
