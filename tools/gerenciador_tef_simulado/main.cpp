// Answers the card-payment requests that the program leaves in a TEF
// manager's request folder, as a manager program does:
//
//   gerenciador_tef_simulado PASTA_REQ PASTA_RESP MODO [PASTA_REGISTRO]
//
// It looks for PASTA_REQ/INTPOS.001 every 50 ms, takes it (deletes it), writes
// the status file PASTA_RESP/INTPOS.STS and then, by MODO:
//   aprova        approves every transaction (CRT, CNC, CHQ, ADM, PAG) with a
//                 receipt of three lines;
//   recusa        refuses them (status 5);
//   sem_resposta  takes the requests but never answers them;
//   inativo       takes nothing: a manager that is not running.
// ATV, CNF and NCN get the status file only. With PASTA_REGISTRO, each request
// taken is kept there as NNN-COMANDO.001 (NNN going on from
// the requests already kept there). It prints "pronto" once it looks, and
// runs until it is stopped.
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTextStream>
#include <QTimer>

namespace {

struct Estado {
    QString req;
    QString resp;
    QString modo;
    QString registro;
    int pedidos = 0;
    int nsu = 123455;
};

// The value of a line "NNN-NNN = value".
QString valor(const QStringList& Linhas, const QString& Campo)
{
    for (const QString& l : Linhas)
        if (l.startsWith(Campo))
            return l.mid(10);
    return {};
}

// Written beside and renamed, so the driver never reads half a file.
void gravar(const QString& Pasta, const QString& Nome, const QStringList& Linhas)
{
    const QString temporario = Pasta + QStringLiteral("/") + Nome + QStringLiteral(".tmp");
    {
        QFile f(temporario);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return;
        f.write((Linhas.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1());
    }
    const QString final = Pasta + QStringLiteral("/") + Nome;
    QFile::remove(final);
    QFile::rename(temporario, final);
}

QStringList resposta(Estado& E, const QString& Comando, const QStringList& Pedido)
{
    const QString id = valor(Pedido, QStringLiteral("001-000"));
    const QString quantia = valor(Pedido, QStringLiteral("003-000"));
    QStringList r{QStringLiteral("000-000 = ") + Comando, QStringLiteral("001-000 = ") + id,
                  QStringLiteral("002-000 = ") + valor(Pedido, QStringLiteral("002-000")),
                  QStringLiteral("003-000 = ") + quantia};
    if (E.modo == QStringLiteral("recusa")) {
        r << QStringLiteral("009-000 = 5") << QStringLiteral("028-000 = 0")
          << QStringLiteral("030-000 = TRANSACAO NEGADA") << QStringLiteral("999-999 = 0");
        return r;
    }
    const QString nsu = QString::number(++E.nsu);
    const QString autorizacao = QStringLiteral("AUT") + QString::number(E.pedidos).rightJustified(3, QLatin1Char('0'));
    const QDateTime agora = QDateTime::currentDateTime();
    r << QStringLiteral("009-000 = 0") << QStringLiteral("010-000 = REDE SIMULADA")
      << QStringLiteral("012-000 = ") + nsu << QStringLiteral("013-000 = ") + autorizacao
      << QStringLiteral("022-000 = ") + agora.toString(QStringLiteral("ddMMyyyy"))
      << QStringLiteral("023-000 = ") + agora.toString(QStringLiteral("hhmmss"))
      << QStringLiteral("027-000 = FIN") + nsu << QStringLiteral("028-000 = 3")
      << QStringLiteral("029-001 = \"REDE SIMULADA\"")
      << QStringLiteral("029-002 = \"DOC:") + nsu + QStringLiteral(" AUT:") + autorizacao + QStringLiteral("\"")
      << QStringLiteral("029-003 = \"VALOR ") + quantia + QStringLiteral("\"")
      << (Comando == QStringLiteral("CNC") ? QStringLiteral("030-000 = CANCELAMENTO APROVADO")
                                           : QStringLiteral("030-000 = TRANSACAO APROVADA"))
      << QStringLiteral("999-999 = 0");
    return r;
}

void verificar(Estado& E)
{
    if (E.modo == QStringLiteral("inativo"))
        return;
    QFile f(E.req + QStringLiteral("/INTPOS.001"));
    if (!f.exists() || !f.open(QIODevice::ReadOnly))
        return;
    const QString texto = QString::fromLatin1(f.readAll());
    f.close();
    // Still being copied.
    if (!texto.contains(QStringLiteral("999-999 = 0")))
        return;
    QFile::remove(f.fileName());
    QStringList pedido = texto.split(QStringLiteral("\r\n"));
    const QString comando = valor(pedido, QStringLiteral("000-000")).trimmed();
    ++E.pedidos;
    if (!E.registro.isEmpty()) {
        QFile copia(E.registro + QStringLiteral("/") + QString::number(E.pedidos).rightJustified(3, QLatin1Char('0'))
                    + QStringLiteral("-") + comando + QStringLiteral(".001"));
        if (copia.open(QIODevice::WriteOnly | QIODevice::Truncate))
            copia.write(texto.toLatin1());
    }
    gravar(E.resp, QStringLiteral("INTPOS.STS"),
           {QStringLiteral("000-000 = ") + comando,
            QStringLiteral("001-000 = ") + valor(pedido, QStringLiteral("001-000")), QStringLiteral("999-999 = 0")});
    static const QStringList semResposta{QStringLiteral("ATV"), QStringLiteral("CNF"), QStringLiteral("NCN")};
    if (semResposta.contains(comando) || E.modo == QStringLiteral("sem_resposta"))
        return;
    gravar(E.resp, QStringLiteral("INTPOS.001"), resposta(E, comando, pedido));
}

}  // namespace

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList a = app.arguments();
    static const QStringList modos{QStringLiteral("aprova"), QStringLiteral("recusa"), QStringLiteral("sem_resposta"),
                                   QStringLiteral("inativo")};
    if (a.size() < 4 || !modos.contains(a[3])) {
        QTextStream(stderr) << "uso: gerenciador_tef_simulado PASTA_REQ PASTA_RESP "
                               "aprova|recusa|sem_resposta|inativo [PASTA_REGISTRO]\n";
        return 1;
    }
    Estado estado{a[1], a[2], a[3], a.size() > 4 ? a[4] : QString()};
    for (const QString& pasta : {estado.req, estado.resp, estado.registro})
        if (!pasta.isEmpty())
            QDir().mkpath(pasta);
    // A manager started again goes on counting the requests kept.
    if (!estado.registro.isEmpty())
        estado.pedidos = static_cast<int>(QDir(estado.registro).entryList(QDir::Files).size());
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&estado] { verificar(estado); });
    relogio.start(50);
    // Whoever started it may go on from here.
    QTextStream(stdout) << "pronto" << Qt::endl;
    return app.exec();
}
