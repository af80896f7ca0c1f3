// What a new database costs: the time to build one with the whole compiled-in
// schema (the program's first start and the test template), the time of one
// dictionary pass over it (every upgrade), and the time of the copy each
// database test makes of the template. Targets on the development machine:
// the first two under 10 s, the copy under 50 ms.
//
//   construtor_bench [dictionary file]
//
// With a file, that dictionary stands for the compiled-in one (to measure a
// dictionary of the full size before it is merged).

#include "core/db/sql_connection.h"
#include "dbupgrade/atualizacao_base_dados.h"
#include "dbupgrade/construtor_banco.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QIODevice>
#include <QTemporaryDir>
#include <cstdio>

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

        const QString copia = pasta.filePath(QStringLiteral("COPIA.FDB"));
        t.restart();
        QFile::copy(modelo, copia);
        const qint64 copiaMs = t.elapsed();

        std::printf("banco novo com o dicionario inteiro: %lld ms\n", static_cast<long long>(construcao));
        std::printf("um passe do dicionario:              %lld ms (%d erros)\n", static_cast<long long>(passe), erros);
        std::printf("copia por teste (%lld KiB):          %lld ms\n",
                    static_cast<long long>(QFile(copia).size() / 1024), static_cast<long long>(copiaMs));
    } catch (const std::exception& e) {
        std::fprintf(stderr, "falhou: %s\n", e.what());
        return 1;
    }
    return 0;
}
