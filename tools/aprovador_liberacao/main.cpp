// Approves a release request as the manager's station does: the request of
// that number (of every kind and branch unless they are given) still
// requested (STATUS "R") becomes approved (STATUS "A").
//
//   aprovador_liberacao BANCO CODLIBERACAO [TIPOPEDIDO [CODEMPRESA]]
//
// BANCO is a database file (embedded engine) or "host:path"; the login is
// ISC_USER and ISC_PASSWORD from the environment. CODLIBERACAO is padded
// with zeros to 8 digits. Exit 0 when a request was approved, 1 with the
// reason on stderr.
#include "core/db/anexo.h"
#include "core/db/comando.h"
#include "core/db/transacao.h"
#include "core/funcoes/excecao.h"

#include <QCoreApplication>
#include <QTextStream>

#include <exception>

namespace {

int falha(const QString& Motivo)
{
    QTextStream(stderr) << Motivo << '\n';
    return 1;
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() < 3)
        return falha(QStringLiteral("uso: aprovador_liberacao BANCO CODLIBERACAO [TIPOPEDIDO [CODEMPRESA]]"));
    bool ok = false;
    const int numero = a[2].toInt(&ok);
    if (!ok || numero <= 0 || a[2].size() > 8)
        return falha(QStringLiteral("número de liberação inválido: ") + a[2]);
    const QString tipo = a.size() > 3 ? a[3] : QString();
    const QString empresa = a.size() > 4 ? a[4] : QString();
    try {
        db::Anexo anexo({a[1], qEnvironmentVariable("ISC_USER", QStringLiteral("SYSDBA")),
                         qEnvironmentVariable("ISC_PASSWORD")});
        db::Transacao t(anexo);
        QString sql = QStringLiteral("UPDATE LIBERAPEDIDO SET STATUS = 'A' WHERE CODLIBERACAO = :L AND STATUS = 'R'");
        if (!tipo.isEmpty())
            sql += QStringLiteral(" AND TIPOPEDIDO = :T");
        if (!empresa.isEmpty())
            sql += QStringLiteral(" AND CODEMPRESA = :E");
        db::Comando aprova(anexo, sql);
        aprova.definir(QStringLiteral("L"), QStringLiteral("%1").arg(numero, 8, 10, QLatin1Char('0')));
        if (!tipo.isEmpty())
            aprova.definir(QStringLiteral("T"), tipo);
        if (!empresa.isEmpty())
            aprova.definir(QStringLiteral("E"), empresa);
        aprova.executar(t);
        const int aprovadas = aprova.linhasAfetadas();
        t.confirmar();
        if (aprovadas == 0)
            return falha(QStringLiteral("nenhuma requisição pendente com esse número"));
    } catch (const std::exception& e) {
        return falha(MensagemDe(e));
    }
    return 0;
}
